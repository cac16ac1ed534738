#pragma once

#include "core/geometry/ZPoint2D.h"
#include "core/model/GeoreferenceFile.h"

#include <QList>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;
class ZFDModel;

// The fields of a georeference panel as the georeference and new-model dialogs show them: the
// method, the azimuth with the lower-left corner, and the four grid corners (longitude or X,
// latitude or Y). The dialogs own the widgets; this reads, fills and applies them.
struct GeoreferenceFields
{
    QComboBox* method = nullptr;
    QLineEdit* azimuth = nullptr;
    QLineEdit* longitude = nullptr;
    QLineEdit* latitude = nullptr;
    QLineEdit* longitudeUL = nullptr;
    QLineEdit* latitudeUL = nullptr;
    QLineEdit* longitudeUR = nullptr;
    QLineEdit* latitudeUR = nullptr;
    QLineEdit* longitudeLL = nullptr;
    QLineEdit* latitudeLL = nullptr;
    QLineEdit* longitudeLR = nullptr;
    QLineEdit* latitudeLR = nullptr;

    // Renames the panel's axis labels for a Cartesian project: "X:" and "   Y:" beside the
    // lower-left corner, "X" and "Y" over the corner columns (built as longitude and latitude).
    static void labelCartesianAxes(QLabel* x, QLabel* y, const QList<QLabel*>& cornerHeadings);
    // The point (x from the longitude field, y from the latitude field); unreadable text is 0.
    static ZPoint2D pointOf(const QLineEdit* x, const QLineEdit* y);

    // The file dialogs of the georeference dialogs' Save and Load buttons, starting in the last
    // folder kept in the settings file.
    static QString askFileToSave(QWidget* parent, const QString& settingsFile);
    static QString askFileToOpen(QWidget* parent, const QString& settingsFile);
    // Writes the file (its folder is kept as the last one in the settings file); nothing for an
    // empty name, a message over parent when it cannot be opened.
    static void saveFile(const QString& fileName, const GeoreferenceFile::Fields& fields, bool geographic,
                         QWidget* parent, const QString& settingsFile);
    // Reads a georeference file; problems (unreadable, no georeference data) are shown over
    // parent, false then or when it cannot be opened.
    static bool readFile(const QString& fileName, GeoreferenceFile::Fields& fields, QWidget* parent);

    // Reads a georeference file into the fields; a value the file leaves out keeps its text.
    // Problems are shown over parent; false when nothing was read.
    bool load(const QString& fileName, QWidget* parent, bool geographic) const;
    // Method, azimuth, lower-left corner, the corners (upper-left, upper-right, lower-right,
    // lower-left) and the actual azimuth: with four corners the lower edge's direction measured
    // clockwise from north (or the y axis), as the typed azimuth is.
    void writeTo(ZFDModel& model, bool geographic) const;
};

/*
 * Moves a grid placement between text fields, a georeference file and a model. A load has to open,
 * parse and match the project's kind of coordinates before a single field changes. Texts become
 * numbers only when the placement is written to the model, where text that is no number arrives as
 * 0, so fields need checking before that step.
 */
#include "gui/model/GeoreferenceFields.h"

#include "gui/app/LastFolder.h"
#include "core/model/ZFDModel.h"
#include "core/geometry/Geodesy.h"
#include "gui/widgets/MessageFunctions.h"
#include "core/geometry/PlaneGeometry.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

ZPoint2D GeoreferenceFields::pointOf(const QLineEdit* x, const QLineEdit* y)
{
    return ZPoint2D(x->text().toDouble(), y->text().toDouble());
}

QString GeoreferenceFields::askFileToSave(QWidget* parent, const QString& settingsFile)
{
    return QFileDialog::getSaveFileName(parent, "Save", LastFolder(settingsFile).path(), "Georeference Files (*.txt)");
}

QString GeoreferenceFields::askFileToOpen(QWidget* parent, const QString& settingsFile)
{
    return QFileDialog::getOpenFileName(parent, "Open", LastFolder(settingsFile).path(), "Georeference Files (*.txt);; All files (*)");
}

void GeoreferenceFields::saveFile(const QString& fileName, const GeoreferenceFile::Fields& fields, bool geographic,
                                  QWidget* parent, const QString& settingsFile)
{
    if (fileName.isEmpty())
        return;
    // The folder is remembered before the file is opened, so the next file dialog starts there
    // even when the write fails.
    LastFolder(settingsFile).remember(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        showMessageBox("Could not open the selected file for writing.\n", parent);
        return;
    }
    file.write(GeoreferenceFile::compose(fields, geographic));
}

bool GeoreferenceFields::readFile(const QString& fileName, GeoreferenceFile::Fields& fields, QWidget* parent)
{
    const QFileInfo info(fileName);
    // A file that does not exist gets past this check and ends at the open below, which returns
    // false without a message.
    if (info.exists() && !info.isReadable()) {
        showMessageBox("Cannot read the selected file!", parent);
        return false;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (!GeoreferenceFile::read(file, fields)) {
        showMessageBox("The selected file does not contain\nvalid georeferencing data!", parent);
        return false;
    }
    return true;
}

bool GeoreferenceFields::load(const QString& fileName, QWidget* parent, bool geographic) const
{
    GeoreferenceFile::Fields f;
    if (!readFile(fileName, f, parent))
        return false;
    // Map coordinates typed into latitude and longitude fields (or the reverse) would put the
    // grid somewhere else entirely.
    if (f.geographic != -1 && f.geographic != (geographic ? 1 : 0)) {
        showMessageBox(geographic ? "The selected file holds Cartesian (X, Y) coordinates,\nbut the project uses geographic coordinates."
                                  : "The selected file holds geographic (latitude, longitude) coordinates,\nbut the project uses Cartesian coordinates.",
                       parent);
        return false;
    }
    // From here on the widgets change, so every check that can reject the file has to stay above.
    // Any method other than 1 selects the first entry.
    method->setCurrentIndex(f.method == 1 ? 1 : 0);
    const QList<QPair<QLineEdit*, QString>> texts = {
        {azimuth, f.azimuth},
        {latitude, f.origin.latitude}, {longitude, f.origin.longitude},
        {latitudeUL, f.upperLeft.latitude}, {longitudeUL, f.upperLeft.longitude},
        {latitudeUR, f.upperRight.latitude}, {longitudeUR, f.upperRight.longitude},
        {latitudeLL, f.lowerLeft.latitude}, {longitudeLL, f.lowerLeft.longitude},
        {latitudeLR, f.lowerRight.latitude}, {longitudeLR, f.lowerRight.longitude}};
    // A null text means the file left the value out. An empty text that is not null does get set
    // and clears its field.
    for (const auto& text : texts)
        if (!text.second.isNull())
            text.first->setText(text.second);
    return true;
}

void GeoreferenceFields::writeTo(ZFDModel& model, bool geographic) const
{
    model.GeoreferencingMethod = method->currentIndex();
    model.GridAzimuth = azimuth->text().trimmed().toDouble();
    model.GridLatitude = latitude->text().toDouble();
    model.GridLongitude = longitude->text().toDouble();
    const ZPoint2D ll = pointOf(longitudeLL, latitudeLL);
    const ZPoint2D lr = pointOf(longitudeLR, latitudeLR);
    // The corners run clockwise from the upper left, so the lower-right one comes before the
    // lower-left one.
    model.Corners = {pointOf(longitudeUL, latitudeUL), pointOf(longitudeUR, latitudeUR), lr, ll};
    model.ActualGridAzimuth = model.GridAzimuth;
    // Four corners make the typed azimuth irrelevant to the actual one, which follows the edge
    // from lower left to lower right. In Cartesian mode, corners (0, 0) and (100, 0) give an edge
    // along the x axis, a quarter turn clockwise from the y axis.
    if (model.GeoreferencingMethod == 1)
        model.ActualGridAzimuth = geographic ? computeBearing(ll, lr) : cartesianAzimuth(ll, lr);
}

void GeoreferenceFields::labelCartesianAxes(QLabel* x, QLabel* y, const QList<QLabel*>& cornerHeadings)
{
    x->setText("X:");
    y->setText("   Y:");
    // The headings must come in pairs, X before Y: indexes 0, 2, 4 become "X" and 1, 3, 5 become
    // "Y".
    for (int i = 0; i < cornerHeadings.size(); ++i)
        cornerHeadings[i]->setText(i % 2 == 0 ? "X" : "Y");
}

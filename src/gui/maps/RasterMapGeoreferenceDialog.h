#pragma once

#include "gui/widgets/XDialog.h"
#include "core/geometry/ZPoint2D.h"

#include <QList>

class QAction;
class QDoubleValidator;
class QLabel;
class QLineEdit;
class QPushButton;
class ZRasterMapData;

// The four corners of a raster map typed as latitudes and longitudes (geographic projects) or
// as X and Y (Cartesian projects). Apply places the picture at once; OK hands the corners to the
// caller; Save and Load exchange the typed texts with a georeference file.
class RasterMapGeoreferenceDialog : public XDialog
{
    Q_OBJECT

public:
    // corners: lower-left, upper-left, upper-right, lower-right in map coordinates; a geographic
    // project shows them as longitudes and latitudes.
    RasterMapGeoreferenceDialog(QWidget* parent, ZRasterMapData* data, const QList<ZPoint2D>& corners, bool geographic,
                                QString settingsFile);

    // The corner list: as passed in, or the accepted corners after OK.
    QList<ZPoint2D> corners() const { return m_corners; }
    bool CheckCorners();

    // Opens the dialog over `parent` on the raster map's corners; accepted, the map takes the new
    // corners and the result is true. The dialog keeps its place in settingsFile.
    static bool edit(QWidget* parent, ZRasterMapData& data, bool geographic, const QString& settingsFile);

    QLineEdit* leLongitudeUL = nullptr;
    QLineEdit* leLatitudeUL = nullptr;
    QLineEdit* leLongitudeUR = nullptr;
    QLineEdit* leLatitudeUR = nullptr;
    QLineEdit* leLongitudeLL = nullptr;
    QLineEdit* leLatitudeLL = nullptr;
    QLineEdit* leLongitudeLR = nullptr;
    QLineEdit* leLatitudeLR = nullptr;
    QPushButton* pbMoreActions = nullptr;
    QPushButton* pbApply = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;
    QAction* actionSave = nullptr;
    QAction* actionLoad = nullptr;

public slots:
    void ApplyClicked();
    void accept() override;
    virtual void SaveClicked();
    virtual void LoadClicked();

protected:
    // The file choices; an empty name means the person cancelled.
    virtual QString saveFileName();
    virtual QString openFileName();

private:
    void buildForm();
    void fillFields();
    // The typed corners in map coordinates (lower-left, upper-left, upper-right, lower-right);
    // false when a geographic corner does not convert.
    bool readCorners(QList<ZPoint2D>& corners) const;
    // (longitude edit, latitude edit) per corner in the corner list's order.
    QList<QPair<QLineEdit*, QLineEdit*>> cornerEdits() const;

    ZRasterMapData* m_data;
    QList<ZPoint2D> m_corners;
    bool m_geographic;
    QList<QLabel*> m_headings;
};

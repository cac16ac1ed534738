#pragma once

#include "core/geometry/LocationConversions.h"
#include "gui/widgets/XDialog.h"
#include "core/geometry/ZPoint2D.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class MapView;
class ZModflowData;

// Names a place to zoom the map to: a cell of the model, or a coordinate pair in geographic,
// Mercator or UTM coordinates on one of three datums. The numbers are converted as the user
// switches systems or datums; the last system, numbers, zone, hemisphere and datum stay in the
// map view's remembered locations, the last cell in the model. Without a saved location the
// dialog starts at the centre of the map view (the map origin while it has no canvas); without
// a view it neither starts at a place nor remembers one.
class LocationDialog : public XDialog
{
    Q_OBJECT
public:
    enum Tab { ModelCellTab = 0, LocationTab = 1 };

    // The tab last shown is kept in the settings file.
    LocationDialog(QWidget* parent, ZModflowData* model, MapView* view, QString settingsFile);

    // The point of the "Location" tab in map coordinates; ok (when given) tells whether the
    // numbers could be converted.
    ZPoint2D getLocation(bool* ok = nullptr) const;

    void restoreState() override;

    QTabWidget* tabWidget = nullptr;
    QSpinBox* sbRow = nullptr;
    QSpinBox* sbColumn = nullptr;
    QGroupBox* projGroup = nullptr;
    QComboBox* cbProjection = nullptr;
    QComboBox* cbDatum = nullptr;
    QGroupBox* UTMParametersGroup = nullptr;
    QComboBox* cbUTMZone = nullptr;
    QComboBox* cbHemisphere = nullptr;
    QLabel* labelX = nullptr;
    QLabel* labelY = nullptr;
    QLineEdit* leX = nullptr;
    QLineEdit* leY = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void accept() override;
    virtual void projectionChanged(int index);
    virtual void datumChanged(int index);

private:
    void setupForm();
    QWidget* createCellTab();
    QWidget* createLocationTab();
    void initLocation();
    void initCell();
    LocationConversions::Location fieldLocation() const;
    void showLocation(const LocationConversions::Location& location, int decimals);
    void enableUtmControls(bool on);
    // The systems, numbers, datum, zone and hemisphere now shown become the remembered ones.
    void rememberLocation();
    bool isGeographicProject() const;

    ZModflowData* m_Model;
    MapView* m_view;
};

#pragma once

#include "widgets/XDialog.h"
#include "model/GeoreferenceFields.h"

class QComboBox;
class QDoubleValidator;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class ZModflowData;

// Places a model's grid on the map, either by its lower-left corner and azimuth or by its four
// corners, in longitudes and latitudes (geographic mode) or plain X and Y (Cartesian mode).
// The model changes only on OK; Save and Load exchange the typed texts with a georeference file.
class GeoreferenceDialog : public XDialog
{
    Q_OBJECT

public:
    // It keeps its place in the settings file it is handed.
    GeoreferenceDialog(QWidget* parent, const QString& settingsFile, ZModflowData* model);
    // Opens the dialog on the model as a tool window (title bar, system menu, minimise and
    // maximise buttons, no close button); accepted, the model's georeference is applied and the
    // result is true.
    static bool edit(ZModflowData& model, const QString& settingsFile);

    bool ValidateCoordinates();

    QComboBox* cbGeoreferecingMethod = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QLineEdit* leAzimuth = nullptr;
    QLineEdit* leLongitude = nullptr;
    QLineEdit* leLatitude = nullptr;
    QLineEdit* leLongitudeUL = nullptr;
    QLineEdit* leLatitudeUL = nullptr;
    QLineEdit* leLongitudeUR = nullptr;
    QLineEdit* leLatitudeUR = nullptr;
    QLineEdit* leLongitudeLL = nullptr;
    QLineEdit* leLatitudeLL = nullptr;
    QLineEdit* leLongitudeLR = nullptr;
    QLineEdit* leLatitudeLR = nullptr;
    QPushButton* pbMoreActions = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;
    QAction* actionSave = nullptr;
    QAction* actionLoad = nullptr;

public slots:
    void GeoreferencingMethodChanged(int index);
    void SaveClicked();
    void LoadClicked();
    void accept() override;
    void finalize(ZModflowData* model);

protected:
    // The file choices; an empty name means the user cancelled.
    virtual QString saveFileName();
    virtual QString openFileName();

private:
    GeoreferenceFields fields() const;
    void buildForm();
    void attachValidators();
    void fillFromModel();
    bool azimuthAcceptable() const;

    ZModflowData* m_model;
    bool m_geographic;
    QDoubleValidator* m_coordinateValidator = nullptr;
    QDoubleValidator* m_latitudeValidator = nullptr;
    QDoubleValidator* m_longitudeValidator = nullptr;
    QDoubleValidator* m_azimuthValidator = nullptr;
    QLabel* m_labelX = nullptr;
    QLabel* m_labelY = nullptr;
    QList<QLabel*> m_cornerHeadings;
};

#pragma once

#include "gui/widgets/XDialog.h"
#include "gui/model/GeoreferenceFields.h"

#include <functional>

class QComboBox;
class QDoubleValidator;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class ZFDModel;

// Places a model's grid on the map, either by its lower-left corner and azimuth or by its four
// corners, in longitudes and latitudes (geographic mode) or plain X and Y (Cartesian mode).
// The model changes only on OK; Save and Load exchange the typed texts with a georeference file.
class GeoreferenceDialog : public XDialog
{
    Q_OBJECT

public:
    // What applies an accepted placement to the whole model (its grid and the map follow it).
    using Apply = std::function<void()>;
    // The dialog on a model's stored placement, in geographic or Cartesian mode; it keeps its
    // place in the settings file it is handed.
    GeoreferenceDialog(QWidget* parent, const QString& settingsFile, ZFDModel* model, bool geographic, Apply apply);
    // Opens the dialog on the model as a tool window (title bar, system menu, minimise and
    // maximise buttons, no close button); accepted, the placement is applied and the result is
    // true.
    static bool edit(ZFDModel& model, bool geographic, const Apply& apply, const QString& settingsFile);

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
    void finalize(ZFDModel* model);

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

    ZFDModel* m_model;
    bool m_geographic;
    Apply m_apply;
    QDoubleValidator* m_coordinateValidator = nullptr;
    QDoubleValidator* m_latitudeValidator = nullptr;
    QDoubleValidator* m_longitudeValidator = nullptr;
    QDoubleValidator* m_azimuthValidator = nullptr;
    QLabel* m_labelX = nullptr;
    QLabel* m_labelY = nullptr;
    QList<QLabel*> m_cornerHeadings;
};

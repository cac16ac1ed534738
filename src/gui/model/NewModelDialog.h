#pragma once

#include "gui/widgets/TypedNumberBox.h"
#include "gui/model/GeoreferenceFields.h"
#include "core/model/NewModelValues.h"
#include "core/model/UnitConversionNote.h"

#include <QDialog>
#include <QHash>

#include <array>
#include <utility>

class MapView;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QDoubleValidator;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTimeEdit;
class ZModflowData;

// The dialog in which the user defines a new flow model: default flow package, start date and
// time, simulation length with its stress periods and time steps, units, grid size and extent,
// georeference and the default aquifer values. It fills from the model with initialize, checks
// its values on OK and writes them into the model and its discretization with finalize, which
// the caller runs only after acceptance; the caller builds the model from them.
class NewModelDialog : public QDialog
{
    Q_OBJECT

public:
    // A geographic project enters the georeference as longitudes and latitudes.
    explicit NewModelDialog(QWidget* parent, bool geographic,
                            Qt::WindowFlags flags = Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                | Qt::WindowContextHelpButtonHint | Qt::WindowStaysOnTopHint);

    // The map whose view a new grid's centre and "Fit" follow; none: the centre is 0, 0 and
    // "Fit" does nothing. Given before initialize.
    void setMapView(MapView* view) { m_mapView = view; }
    // The settings file whose last folder the file dialogs start in and keep (none: they start
    // in the default and keep nothing).
    void setSettingsFile(const QString& settingsFile) { m_settingsFile = settingsFile; }
    const QString& settingsFile() const { return m_settingsFile; }
    // Whether the last check passed.
    bool valuesAccepted() const { return m_accepted; }
    QLineEdit* defaultValueEdit(NewModelValues::Field field) const { return m_defaults[field]; }

    QComboBox* cbPrimaryFlowPackage = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;
    QTabWidget* tabWidget = nullptr;
    // Time.
    QDateEdit* dateEdit = nullptr;
    QTimeEdit* timeEdit = nullptr;
    QLineEdit* leSimulationLength = nullptr;
    QComboBox* cbTimeUnit = nullptr;
    XTypedSpinBox* sbNumberStressPeriods = nullptr;
    XTypedDoubleSpinBox* dsbStressPeriodMultiplier = nullptr;
    XTypedSpinBox* sbNumberTimeSteps = nullptr;
    XTypedDoubleSpinBox* dsbTimeStepMultiplier = nullptr;
    // Grid.
    QComboBox* cbLengthUnit = nullptr;
    XTypedSpinBox* sbNumberOfColumns = nullptr;
    XTypedDoubleSpinBox* dsbModelWidthColumns = nullptr;
    XTypedSpinBox* sbNumberOfRows = nullptr;
    XTypedDoubleSpinBox* dsbModelWidthRows = nullptr;
    XTypedSpinBox* sbNumberOfLayers = nullptr;
    XTypedDoubleSpinBox* dsbModelWidthLayers = nullptr;
    XTypedDoubleSpinBox* dsbModelTopElevation = nullptr;
    // Georeference.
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
    QPushButton* pbLoad = nullptr;
    QPushButton* pbFit = nullptr;
    // Default values.
    QCheckBox* cbAutoUpdate = nullptr;
    // Above the buttons, seen from every tab: what the last change of unit converted, until the
    // person types in a field it can convert or Fit measures the grid; hidden when it converted
    // nothing.
    QLabel* conversionNote = nullptr;

public slots:
    virtual void OK_Clicked();
    virtual void UnitChanged();
    virtual void Fit_Clicked();
    // The check run by OK: simulation length, then the default values in their order.
    virtual void DefaultValueChanged();
    virtual void initialize(ZModflowData* pData);
    virtual void finalize(ZModflowData* pData);
    virtual void GeoreferencingMethodChanged();
    void LoadClicked();

protected:
    // The georeference file to load; empty when the user cancelled.
    virtual QString openFileName();
    GeoreferenceFields georeferenceFields() const;
    bool geographic() const { return m_geographic; }
    void warn(const QString& text, QWidget* field, int tab);
    // Both units set by the program at once: the passes they cause are said in one note.
    void setUnitsTogether(int timeUnit, int lengthUnit);
    // Besides the default values, a unit change re-expresses the simulation length (on a time
    // change) and, in geographic mode, the grid geometry (on a length change); each field it
    // converts is added to the note. The import dialog shows these as read and converts none.
    virtual void convertOwnFields(int fromTime, int toTime, int fromLength, int toLength, UnitConversionNote& note);

private:
    QWidget* buildTimeTab();
    QWidget* buildGridTab();
    QWidget* buildGeoreferenceGroup();
    QWidget* buildDefaultValuesTab();
    void attachCoordinateFilters();
    NewModelValues::Texts defaultTexts() const;
    // The first number field of the Time and Grid tabs, in tab order, whose text is not a
    // number in its range: warned about with the field named, on its tab; false then.
    bool numberFieldsAccepted();
    bool coordinatesAccepted();
    void scaleGridGeometry(double factor, int fromLength, int toLength, UnitConversionNote& note);
    // The grid geometry's boxes with the names the note gives them.
    QList<std::pair<QDoubleSpinBox*, const char*>> gridGeometryBoxes() const;
    void clearConversionNoteOnTyping();
    void forgetConverted(const QString& field);
    void showConversionNote();
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool m_geographic;
    MapView* m_mapView = nullptr;
    QString m_settingsFile;
    bool m_accepted = false;
    int m_timeUnit = 0;
    int m_lengthUnit = 1;
    std::array<QLineEdit*, NewModelValues::FieldCount> m_defaults{};
    QLabel* m_labelX = nullptr;
    QLabel* m_labelY = nullptr;
    QList<QLabel*> m_cornerHeadings;
    UnitConversionNote m_note;
    QHash<QLineEdit*, QString> m_noteFields;  // the converted fields' edits and the note's names for them
    bool m_mergeNote = false;  // the units are set together: a pass adds to the note
};

#pragma once

#include "gui/widgets/XPropertyTableWidget.h"

class QDateTimeEdit;
class XCheckboxPushButton;
struct DefaultPropertyValues;
class XModflowItem;
class ZModflowData;

// The model's page in the Settings dock: name, ID, notes and array wrapping; georeference and
// start date; the active flow package, wetting and the basic package's options STOPERROR, CHTOCH
// and PRINTTIME; and the twelve default aquifer
// values, in four collapsible groups. Every edit goes to the model at once.
class XModflowSettingTable : public XPropertyTableWidget
{
    Q_OBJECT

public:
    enum Row {
        GeneralHeader = 0, Name, ModelId, Notes, WrapArrays,
        SpaceTimeHeader, Georeference, StartDate,
        FlowHeader, ActivePackage, Wetting, StopError, ConstantHeadFlows, PrintTime,
        DefaultsHeader, FirstDefault, LastDefault = FirstDefault + 11,
        RowCount
    };

    XModflowSettingTable(XModflowItem* item, QWidget* parent);

    bool isGeoreferenceWidgetChecked() const;
    // The message a default value's text gets refused with; empty when the value is accepted.
    static QString defaultValueProblem(int row, const QString& text);

public slots:
    void CellClicked(int row, int column) override;
    virtual void ValueChanged(int row, int column);
    void startDateTimeEditFinished();
    void DisplayModelNotes();
    void GeorefernceWidgetStateChanged(int state);

private:
    void fillRows();
    void setGroupHeader(int row, const QString& text, bool open, const QString& toolTip = QString());
    void setMemberLabel(int row, const QString& text, const QString& toolTip);
    void showGroup(int header, bool open);
    void applyFlowPackageEnabling();
    void renameModelId();
    void showStoredId();
    double defaultValue(int row) const;
    // The default of a new property array the row shows (not the porosity or retardation rows),
    // among values.
    static double& defaultPropertyValue(DefaultPropertyValues& values, int row);
    void storeDefaultPropertyValue(int row, double value);
    void showDefaultValue(int row);
    bool wettingSettingsExist() const;
    // A check box row of a basic package option the model holds.
    void setOptionRow(int row, const QString& label, bool checked, const QString& toolTip);
    // The option's check as the row shows it, into the model's flag; the basic file is rebuilt.
    void takeOptionRow(int row, bool& option);

    XModflowItem* m_modelItem;
    ZModflowData* m_model;
    XCheckboxPushButton* m_georeference = nullptr;
    QDateTimeEdit* m_startDate = nullptr;
};

#pragma once

#include "core/gsflow/GsflowSettings.h"
#include "gui/gsflow/PrmsParameterEditor.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QComboBox;
class QTableWidget;

// The dialogs that distribute a climate value (precipitation, temperature) over the HRUs: the
// module choice above a common tab and one tab per module (only the chosen one open). Beside the
// rows whose "Edit..." opens a table editor (which stores at its own OK), value cells hold
// basin-wide numbers and stations of the settings. Those are edited on a copy: OK takes them
// and the module into the settings and stores them, Cancel leaves the settings as they were.
class ClimateDistributionDialog : public PrmsModuleDialog
{
    Q_OBJECT
public:
    // A value cell bound to one settings member: a real or whole-number spin box (its step a
    // tenth of the maximum) or a station choice.
    struct SettingsCell
    {
        double GsflowSettings::*real = nullptr;
        int GsflowSettings::*whole = nullptr;
        QString GsflowSettings::*station = nullptr;
        double minimum = 0.0;
        double maximum = 0.0;
        int decimals = 0;
        int stationType = -1;

        static SettingsCell realValue(double GsflowSettings::*member, double minimum, double maximum, int decimals);
        static SettingsCell wholeValue(int GsflowSettings::*member, int minimum, int maximum);
        static SettingsCell stationChoice(QString GsflowSettings::*member, int stationType);
    };

    // A tab: its rows and editors (a settings row has no data type), the value cells by row.
    // Tab 0's header layout is the dialog's "TableState"; a module tab's is kept under its
    // state key, or not at all without one.
    struct Tab
    {
        PrmsParameterTab parameters;
        QMap<int, SettingsCell> cells;
    };

    // The dialog's own description: its name, title and size, the module choice and the
    // settings member holding the chosen module, and its tabs (common first, then one per module).
    struct Form
    {
        QString className;
        QString title;
        QSize size;
        QString moduleLabel;
        QStringList modules;
        int GsflowSettings::*module;
        QList<Tab> tabs;
    };

    // A parameter row: bare name, shown text, data type (-1 for a settings row), description and,
    // when they differ from it, tool tip and What's This help.
    static ParameterRow row(const QString& name, const QString& text, int dataType, const QString& description,
                            const QString& toolTip = QString(), const QString& whatsThis = QString());

    // The six rows x_add, x_div, y_add, y_div, z_add and z_div of the station-coordinate
    // transformation, their descriptions ending in the given text, and their value cells from
    // the first row on.
    static QList<ParameterRow> coordinateRows(const QString& ending, const QString& meanYAxis);
    static QMap<int, SettingsCell> coordinateCells(int firstRow);

    QComboBox* cbModule = nullptr;
    QTableWidget* table = nullptr;
    QTableWidget* table_1sta = nullptr;
    QTableWidget* table_laps = nullptr;
    QTableWidget* table_dist2 = nullptr;
    QTableWidget* table_xyz_dist = nullptr;
    QTableWidget* table_ide_dist = nullptr;
    QTableWidget* table_climate_hru = nullptr;

    // The values the dialog is editing, for the settings at OK.
    const GsflowSettings& editedSettings() const { return m_edited; }

public slots:
    void accept() override;
    virtual void ValueChanged(int row, int column);
    virtual void _1sta_ValueChanged(int row, int column);
    virtual void _laps_ValueChanged(int row, int column);
    virtual void _dist2_ValueChanged(int row, int column);
    virtual void _xyz_ValueChanged(int row, int column);
    virtual void _ide_ValueChanged(int row, int column);
    virtual void _climate_hru_ValueChanged(int row, int column);
    void ModuleChanged();

protected:
    ClimateDistributionDialog(QWidget* parent, ZModflowData* model, QString settingsFile, const Form& form);

private:
    void buildTab(const Tab& tab);
    void placeSettingsCells(QTableWidget* tabTable, const Tab& tab);
    void connectTables();
    void updateRowMarks(int tab);
    void editCell(int tab, int row, int column);
    void commitSettingsCells();

    const Form& m_form;
    GsflowSettings* m_settings;
    GsflowSettings m_edited;
    QList<QTableWidget*> m_tables;
};

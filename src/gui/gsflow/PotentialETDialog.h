#pragma once

#include "gui/gsflow/PrmsModuleDialog.h"

#include <QList>

class GsflowSettings;
class QComboBox;
class QTableWidget;

// The PRMS potential-ET module: the module choice (the settings' PotetModule,
// stored at OK) and a tab of per-HRU, monthly and station parameters for each
// module beside the common one; only the chosen module's tab opens. The editors
// store the parameters whatever the dialog's outcome.
class PotentialETDialog : public PrmsModuleDialog
{
    Q_OBJECT
public:
    PotentialETDialog(QWidget* parent, ZModflowData* model, QString settingsFile);

    QComboBox* cbModule = nullptr;
    QTableWidget* table_common = nullptr;
    QTableWidget* table_hamon = nullptr;
    QTableWidget* table_hs = nullptr;
    QTableWidget* table_jh = nullptr;
    QTableWidget* table_pan = nullptr;
    QTableWidget* table_pm_sta = nullptr;
    QTableWidget* table_pt = nullptr;
    QTableWidget* table_climate_hru = nullptr;

public slots:
    void accept() override;
    void _common_ValueChanged(int row, int column);
    void _hamon_ValueChanged(int row, int column);
    void _hs_ValueChanged(int row, int column);
    void _jh_ValueChanged(int row, int column);
    void _pan_ValueChanged(int row, int column);
    void _pmsta_ValueChanged(int row, int column);
    void _pt_ValueChanged(int row, int column);
    void _climate_hru_ValueChanged(int row, int column);
    void ModuleChanged();

private:
    void buildTables();
    void connectTables();
    void updateRowMarks(int tab);
    void editRow(int tab, int row, int column);

    GsflowSettings* m_settings;
    QList<QTableWidget*> m_tables;
};

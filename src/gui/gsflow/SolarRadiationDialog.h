#pragma once

#include "gui/gsflow/PrmsModuleDialog.h"

#include <QList>
#include <QString>

class GsflowSettings;
class QComboBox;
class QTableWidget;

// The PRMS solar-radiation module: the module choice and the basin station, both settings
// values that reach the settings only with OK, and the per-HRU and monthly parameters of the
// common, degree-day and cloud-cover tabs, which their editors store whatever the outcome.
class SolarRadiationDialog : public PrmsModuleDialog
{
    Q_OBJECT
public:
    SolarRadiationDialog(QWidget* parent, ZModflowData* model, QString settingsFile);

    QComboBox* cbModule = nullptr;
    QTableWidget* table = nullptr;
    QTableWidget* table_ddsolrad = nullptr;
    QTableWidget* table_ccsolrad = nullptr;

public slots:
    void accept() override;
    virtual void ValueChanged(int row, int column);
    virtual void DD_ValueChanged(int row, int column);
    virtual void CC_ValueChanged(int row, int column);
    void ModuleChanged();

private:
    void buildTables();
    void updateRowMarks(int tab);
    void editRow(int tab, int row, int column);

    GsflowSettings* m_settings;
    QList<QTableWidget*> m_tables;
    // The basin station chosen here; the settings take it at OK.
    QString m_basinSolsta;
};

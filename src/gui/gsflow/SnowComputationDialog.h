#pragma once

#include "gui/gsflow/PrmsModuleDialog.h"

class GsflowSettings;
class QTableWidget;

// The PRMS snow module: eight basin-wide values of the settings, edited in place and taken into
// the settings only with OK, and ten per-HRU, monthly or depletion-curve parameters that their
// editors store. The depletion-curve count shown in the table sizes the curve editors at once.
class SnowComputationDialog : public PrmsModuleDialog
{
    Q_OBJECT
public:
    SnowComputationDialog(QWidget* parent, ZModflowData* model, QString settingsFile);

    QTableWidget* table = nullptr;

public slots:
    void accept() override;
    virtual void ValueChanged(int row, int column);

protected:
    void initTable();
    void updateRowMarks();

private:
    int curveCount() const;
    void openEditor(int row);

    GsflowSettings* m_settings = nullptr;
};

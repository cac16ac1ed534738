#pragma once

#include "gui/gsflow/PrmsModuleDialog.h"

class QTableWidget;

// The PRMS interception module: the cover type, the summer and winter cover densities and the
// three interception storage capacities, each one value per HRU in the per-HRU editor, whose
// defaults are the engine's (GsflowParameterDefaults).
class InterceptionDialog : public PrmsModuleDialog
{
    Q_OBJECT
public:
    InterceptionDialog(QWidget* parent, ZModflowData* model, QString settingsFile);

    QTableWidget* table = nullptr;

public slots:
    virtual void ValueChanged(int row, int column);

protected:
    void initTable();
    void updateRowMarks();
};

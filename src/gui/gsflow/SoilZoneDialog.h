#pragma once

#include "gui/gsflow/PrmsModuleDialog.h"

class QTableWidget;

// The PRMS soil-zone module: fourteen parameters of one value per HRU, each
// edited in the per-HRU editor with the engine's default
// (GsflowParameterDefaults). The parameters are edited alone: no order between
// them is enforced.
class SoilZoneDialog : public PrmsModuleDialog
{
    Q_OBJECT
public:
    SoilZoneDialog(QWidget* parent, ZModflowData* model, QString settingsFile);

    QTableWidget* table = nullptr;

public slots:
    void accept() override;
    void ValueChanged(int row, int column);

protected:
    void initTable();
    void updateRowMarks();
};

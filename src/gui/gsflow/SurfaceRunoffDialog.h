#pragma once

#include "gui/gsflow/PrmsModuleChoiceDialog.h"

class QCheckBox;

// The PRMS surface-runoff process: srunoff_carea (linear contributing area) or srunoff_smidx
// (non-linear), with the common runoff values and, when simulated, surface-depression storage.
class SurfaceRunoffDialog : public PrmsModuleChoiceDialog
{
    Q_OBJECT
public:
    SurfaceRunoffDialog(QWidget* parent, ZModflowData* model, QString settingsFile);

    QCheckBox* cbdprst_flag = nullptr;
    QTableWidget* table = nullptr;
    QTableWidget* table_surfaceDepression = nullptr;
    QTableWidget* table_carea = nullptr;
    QTableWidget* table_smidx = nullptr;

public slots:
    void accept() override;
    virtual void ValueChanged(int row, int column);
    virtual void Carea_ValueChanged(int row, int column);
    virtual void Smidx_ValueChanged(int row, int column);
    virtual void Depression_ValueChanged(int row, int column);
    void dprst_flag_changed();

private:
    void InitTables();
    void placeAreaOption();
    void UpdateCommonMarks();
    void UpdateSmidxMarks();
    void UpdateCareaMarks();
    void UpdateDepressionMarks();
};

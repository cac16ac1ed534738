#pragma once

#include "gui/packages/list/ModflowRecordCellDialog.h"
#include "core/packages/wel/ZModflowWELCell.h"

// The wells of one cell: flow rate, PEST parameter number, fluid density, name and the
// concentrations of the injected fluid, the well record's cell form. Only the fields a person
// changes are written back, so a value shown rounded and a concentration never given keep what
// they were.
class ModflowWELDialog : public ModflowRecordCellDialog<ZModflowWELCell>
{
    Q_OBJECT

public:
    ModflowWELDialog(ZModflowPackage* package, const QList<ZModflowWELCell>& instances, int layer, int row, int column,
                      QWidget* parent, const QString& settingsFile);

    // Copies of the instances whose rate is not 0, with cell indices from their location.
    QList<ZModflowWELCell> GetCells() const { return keptRecords(); }

    bool ValidateInput() override { return CheckInjectionRate() && CheckFluidDensity(); }
    virtual bool CheckInjectionRate() { return checkRecordField(leInjectionRate); }
    virtual bool CheckFluidDensity() { return checkRecordField(leFluidDensity); }

    QLineEdit* leInjectionRate = nullptr;
    QLineEdit* leFluidDensity = nullptr;
    QLineEdit* leWellName = nullptr;
    QPushButton* pbConc = nullptr;

public slots:
    virtual void ConcClicked() { editCurrentConcentrations(); }
};

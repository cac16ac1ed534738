#pragma once

#include "gui/packages/list/ModflowRecordCellDialog.h"
#include "core/packages/drn/ZModflowDRNCell.h"

// The drains of one cell: conductance, elevation, the SEAWAT bottom elevation and the PEST
// parameter number, the drain record's cell form. Drains carry no concentrations, so the
// transport settings are not shown. Only the fields a person changes are written back.
class ModflowDRNDialog : public ModflowRecordCellDialog<ZModflowDRNCell>
{
    Q_OBJECT

public:
    ModflowDRNDialog(ZModflowPackage* package, const QList<ZModflowDRNCell>& instances, int layer, int row, int column,
                     QWidget* parent, const QString& settingsFile);

    void SetResetMode(bool on) { SetApplyScopeVisible(on); }
    // Copies of the instances whose conductance is positive, with cell indices from their location.
    QList<ZModflowDRNCell> GetCells() const { return keptRecords(); }

    bool ValidateInput() override { return CheckInput(); }
    virtual bool CheckInput() { return CheckConductance() && CheckElevation() && CheckBottomElevation(); }
    virtual bool CheckConductance() { return checkRecordField(leCd); }
    virtual bool CheckElevation() { return checkRecordField(leElevation); }
    virtual bool CheckBottomElevation() { return checkRecordField(leBottomElevation); }

    QLineEdit* leCd = nullptr;
    QLineEdit* leElevation = nullptr;
    QLineEdit* leBottomElevation = nullptr;
};

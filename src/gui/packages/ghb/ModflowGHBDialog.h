#pragma once

#include "gui/packages/list/ModflowRecordCellDialog.h"
#include "core/packages/ghb/ZModflowGHBCell.h"

// The general-head boundary entries of one cell: conductance, head on the boundary, PEST
// parameter number, SEAWAT elevation and density and the source concentrations, the GHB
// record's cell form. Only the fields a person changes are written back, so a value shown
// rounded and a concentration never given keep what they were.
class ModflowGHBDialog : public ModflowRecordCellDialog<ZModflowGHBCell>
{
    Q_OBJECT

public:
    ModflowGHBDialog(ZModflowPackage* package, const QList<ZModflowGHBCell>& instances, int layer, int row, int column,
                     QWidget* parent, const QString& settingsFile);

    // Copies of the instances whose conductance is positive, with cell indices from their location.
    QList<ZModflowGHBCell> GetValidCells() const { return keptRecords(); }
    // Reset: the scope list shown, the instance navigation hidden.
    void SetResetMode(bool on) { SetApplyScopeVisible(on); }

    bool ValidateInput() override { return CheckCd() && CheckHead() && CheckGHBElevation() && CheckWaterDensity(); }
    virtual bool CheckCd() { return checkRecordField(leCd); }
    virtual bool CheckHead() { return checkRecordField(leHead); }
    virtual bool CheckGHBElevation() { return checkRecordField(leGHBElevation); }
    virtual bool CheckWaterDensity() { return checkRecordField(leWaterDensity); }

    QLineEdit* leCd = nullptr;
    QLineEdit* leHead = nullptr;
    QLineEdit* leGHBElevation = nullptr;
    QLineEdit* leWaterDensity = nullptr;
    QPushButton* pbConc = nullptr;

public slots:
    virtual void ConcClicked() { editCurrentConcentrations(); }
};

#pragma once

#include "gui/packages/list/ModflowRecordCellDialog.h"
#include "core/packages/riv/ZModflowRIVCell.h"

// The river reaches of one cell: riverbed conductance, stage, riverbed bottom, the SEAWAT
// thickness and density, the PEST parameter number and the reach's concentrations, the river
// record's cell form. Only the fields a person changes are written back, and a concentration
// never given stays unset.
class ModflowRIVDialog : public ModflowRecordCellDialog<ZModflowRIVCell>
{
    Q_OBJECT

public:
    ModflowRIVDialog(ZModflowPackage* package, const QList<ZModflowRIVCell>& instances, int layer, int row,
                     int column, QWidget* parent, const QString& settingsFile);

    // Reset: the scope list shown, the instance navigation hidden.
    void SetResetMode(bool on) { SetApplyScopeVisible(on); }
    // Copies of the instances whose conductance is positive, with cell indices from their location.
    QList<ZModflowRIVCell> GetCells() const { return keptRecords(); }

    bool ValidateInput() override { return CheckInput(); }
    virtual bool CheckInput()
    {
        return CheckConductance() && CheckStage() && CheckRiverbedBottom() && CheckRiverbedThickness()
               && CheckWaterDensity();
    }
    virtual bool CheckConductance() { return checkRecordField(leCd); }
    virtual bool CheckStage() { return checkRecordField(leStage); }
    virtual bool CheckRiverbedBottom() { return checkRecordField(leRiverbedBottomElevation); }
    virtual bool CheckRiverbedThickness() { return checkRecordField(leRiverbedThickness); }
    virtual bool CheckWaterDensity() { return checkRecordField(leRiverWaterDensity); }

    QLineEdit* leCd = nullptr;
    QLineEdit* leStage = nullptr;
    QLineEdit* leRiverbedBottomElevation = nullptr;
    QLineEdit* leRiverbedThickness = nullptr;
    QLineEdit* leRiverWaterDensity = nullptr;
    QPushButton* pbConc = nullptr;

public slots:
    virtual void ConcClicked() { editCurrentConcentrations(); }
};

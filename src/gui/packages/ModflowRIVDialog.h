#pragma once

#include "packages/ModflowRecordCellDialog.h"
#include "packages/ZModflowRiverCell.h"

#include <QList>

#include <QLineEdit>

// The river reaches of one cell: riverbed conductance, stage, riverbed bottom, the SEAWAT
// thickness and density, the PEST parameter number and the reach's concentrations. Only the
// fields a person changes are written back, and a concentration never given stays unset.
class ModflowRIVDialog : public ModflowRecordCellDialog<ZModflowRiverCell>
{
    Q_OBJECT

public:
    ModflowRIVDialog(ZModflowData* model, const QList<ZModflowRiverCell>& instances, int layer, int row, int column,
                     QWidget* parent = nullptr);

    // Reset: the scope list shown, the instance navigation hidden.
    void SetResetMode(bool on) { SetApplyScopeVisible(on); }
    // Copies of the instances whose conductance is positive, with cell indices from their location.
    QList<ZModflowRiverCell> GetCells() const;

    bool ValidateInput() override { return CheckInput(); }
    virtual bool CheckInput();
    virtual bool CheckConductance();
    virtual bool CheckStage();
    virtual bool CheckRiverbedBottom();
    virtual bool CheckRiverbedThickness();
    virtual bool CheckWaterDensity();

    QLineEdit* leCd = nullptr;
    QLineEdit* leStage = nullptr;
    QLineEdit* leRiverbedBottomElevation = nullptr;
    QLineEdit* leRiverbedThickness = nullptr;
    QLineEdit* leRiverWaterDensity = nullptr;
    QPushButton* pbConc = nullptr;

public slots:
    virtual void ConcClicked();

protected:
    void showFields(int index) override;
    void saveFields(int index) override;
    void appendNewInstance() override;
    QWidget* firstField() override { return leCd; }

private:
    void buildFields();
};

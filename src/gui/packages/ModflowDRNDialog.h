#pragma once

#include "packages/ModflowRecordCellDialog.h"
#include "packages/ZModflowDRNCell.h"

#include <QList>

#include <QLineEdit>

// The drains of one cell: conductance, elevation, the SEAWAT bottom elevation and the PEST
// parameter number. Drains carry no concentrations, so the transport settings are not shown.
// Only the fields a person changes are written back.
class ModflowDRNDialog : public ModflowRecordCellDialog<ZModflowDRNCell>
{
    Q_OBJECT

public:
    ModflowDRNDialog(ZModflowData* model, const QList<ZModflowDRNCell>& instances, int layer, int row, int column,
                     QWidget* parent = nullptr);

    void SetResetMode(bool on) { SetApplyScopeVisible(on); }
    // Copies of the instances whose conductance is positive, with cell indices from their location.
    QList<ZModflowDRNCell> GetCells() const;

    bool ValidateInput() override { return CheckInput(); }
    virtual bool CheckInput();
    virtual bool CheckConductance();
    virtual bool CheckElevation();
    virtual bool CheckBottomElevation();

    QLineEdit* leCd = nullptr;
    QLineEdit* leElevation = nullptr;
    QLineEdit* leBottomElevation = nullptr;

protected:
    void showFields(int index) override;
    void saveFields(int index) override;
    void appendNewInstance() override;
    QWidget* firstField() override { return leCd; }

private:
    void buildFields();
};

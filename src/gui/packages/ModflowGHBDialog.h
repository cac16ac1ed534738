#pragma once

#include "packages/ModflowRecordCellDialog.h"
#include "packages/ZModflowGHBCell.h"

#include <QList>
#include <QString>

class QLineEdit;

// The general-head boundary entries of one cell: conductance, head on the boundary, PEST
// parameter number, SEAWAT elevation and density and the source concentrations. Only the fields
// a person changes are written back, so a value shown rounded and a concentration never given
// keep what they were.
class ModflowGHBDialog : public ModflowRecordCellDialog<ZModflowGHBCell>
{
    Q_OBJECT

public:
    ModflowGHBDialog(ZModflowData* model, const QList<ZModflowGHBCell>& instances, int layer, int row, int column,
                     QWidget* parent = nullptr);

    // Copies of the instances whose conductance is positive, with cell indices from their location.
    QList<ZModflowGHBCell> GetValidCells() const;
    // Reset: the scope list shown, the instance navigation hidden.
    void SetResetMode(bool on) { SetApplyScopeVisible(on); }

    bool ValidateInput() override;
    virtual bool CheckCd();
    virtual bool CheckHead();
    virtual bool CheckGHBElevation();
    virtual bool CheckWaterDensity();

    QLineEdit* leCd = nullptr;
    QLineEdit* leHead = nullptr;
    QLineEdit* leGHBElevation = nullptr;
    QLineEdit* leWaterDensity = nullptr;
    QPushButton* pbConc = nullptr;

public slots:
    virtual void ConcClicked();

protected:
    void showFields(int index) override;
    void saveFields(int index) override;
    void appendNewInstance() override;
    QWidget* firstField() override;

private:
    void buildFields();
};

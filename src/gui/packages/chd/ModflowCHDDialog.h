#pragma once

#include "gui/packages/list/ModflowRecordCellDialog.h"
#include "core/packages/chd/ZModflowCHDCell.h"

// The specified-head instances of one cell: flag, start and end head and SEAWAT's head
// conversion option and density, the specified-head record's cell form. Only the fields a
// person changes are written back, so a value shown rounded keeps what it was.
class ModflowCHDDialog : public ModflowRecordCellDialog<ZModflowCHDCell>
{
    Q_OBJECT

public:
    ModflowCHDDialog(ZModflowPackage* package, const QList<ZModflowCHDCell>& instances, int layer, int row, int column,
                     QWidget* parent, const QString& settingsFile);

    // Copies of the instances whose flag is not 0, with cell indices from their location.
    QList<ZModflowCHDCell> GetCells() const { return keptRecords(); }

    bool ValidateInput() override { return CheckFlag() && CheckStartHead() && CheckEndHead() && CheckWaterDensity(); }
    virtual bool CheckFlag() { return checkRecordField(leFlag); }
    virtual bool CheckStartHead() { return checkRecordField(leStartHead); }
    virtual bool CheckEndHead() { return checkRecordField(leEndHead); }
    // The density counts only under option 1.
    virtual bool CheckWaterDensity() { return cbHeadConversionOption->currentIndex() != 1 || checkRecordField(leWaterDensity); }

    QLineEdit* leFlag = nullptr;
    QLineEdit* leStartHead = nullptr;
    QLineEdit* leEndHead = nullptr;
    QComboBox* cbHeadConversionOption = nullptr;
    QLineEdit* leWaterDensity = nullptr;

public slots:
    // The density field is open only for option 1, "Use the specified water density value".
    virtual void HeadConversionOptionChanged() { leWaterDensity->setEnabled(cbHeadConversionOption->currentIndex() == 1); }

protected:
    void showFields(int index) override;
};

#pragma once

#include "packages/ModflowRecordCellDialog.h"
#include "packages/ZModflowCHDCell.h"

#include <QList>
#include <QString>

class QComboBox;
class QLineEdit;

// The specified-head instances of one cell: flag, start and end head and SEAWAT's head
// conversion option and density. Only the fields a person changes are written back, so a value
// shown rounded keeps what it was.
class ModflowCHDDialog : public ModflowRecordCellDialog<ZModflowCHDCell>
{
    Q_OBJECT

public:
    ModflowCHDDialog(ZModflowData* model, const QList<ZModflowCHDCell>& instances, int layer, int row, int column,
                     QWidget* parent = nullptr);

    // Copies of the instances whose flag is not 0, with cell indices from their location.
    QList<ZModflowCHDCell> GetCells() const;

    bool ValidateInput() override;
    virtual bool CheckFlag();
    virtual bool CheckStartHead();
    virtual bool CheckEndHead();
    virtual bool CheckWaterDensity();

    QLineEdit* leFlag = nullptr;
    QLineEdit* leStartHead = nullptr;
    QLineEdit* leEndHead = nullptr;
    QComboBox* cbHeadConversionOption = nullptr;
    QLineEdit* leWaterDensity = nullptr;

public slots:
    // The density field is open only for option 1, "Use the specified water density value".
    virtual void HeadConversionOptionChanged();

protected:
    void showFields(int index) override;
    void saveFields(int index) override;
    void appendNewInstance() override;
    QWidget* firstField() override;

private:
    void buildFields();
};

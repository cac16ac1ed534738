#pragma once

#include "gui/packages/list/ModflowRecordShapeDialog.h"
#include "core/packages/chd/ZModflowCHDPackage.h"

// What the CHD polygon and polyline-vertex dialogs share: the specified-head record's shape
// rows (flag, start and end head, head conversion option, density). A vertex's flag is a whole
// number, and the density counts only under option 1.
class ModflowCHDShapeDialog : public ModflowRecordShapeDialog<ZModflowCHDCell>
{
    Q_OBJECT

public:
    // The package's shape editor: the polygon or the vertex dialog on the request, modal over
    // the main window. After OK a value whose text was left as shown keeps its stored value
    // (the no-value mark reads 0).
    static bool edit(ZModflowListPackage<ZModflowCHDCell>& package, Request& request, QWidget* parent);

    // Flag, start head, end head, density, option; false (nothing shown) with fewer than five.
    bool SetValues(const QList<double>& values);
    virtual bool ValidateInput() { return leFlag && CheckFlag() && CheckStartHead() && CheckEndHead() && CheckWaterDensity(); }
    virtual bool CheckFlag() { return checkRecordField(leFlag); }
    virtual bool CheckStartHead() { return checkRecordField(leStartHead); }
    virtual bool CheckEndHead() { return checkRecordField(leEndHead); }
    virtual bool CheckWaterDensity() { return cbHeadConversionOption->currentIndex() != 1 || checkRecordField(leWaterDensity); }
    virtual void ShowValues();

    QLineEdit* leFlag = nullptr;
    QLineEdit* leStartHead = nullptr;
    QLineEdit* leEndHead = nullptr;
    QComboBox* cbHeadConversionOption = nullptr;
    QLineEdit* leWaterDensity = nullptr;
    QPushButton* pbApplyFlag = nullptr;
    QPushButton* pbApplyStartHead = nullptr;
    QPushButton* pbApplyEndHead = nullptr;
    QPushButton* pbApplyHeadConversionOption = nullptr;
    QPushButton* pbApplyWaterDensity = nullptr;

public slots:
    void HeadConversionOptionChanged() { leWaterDensity->setEnabled(cbHeadConversionOption->currentIndex() == 1); }
    void ApplyFlagClicked() { applyRecordField(leFlag); }
    void ApplyStartHeadClicked() { applyRecordField(leStartHead); }
    void ApplyEndHeadClicked() { applyRecordField(leEndHead); }
    void ApplyHeadConversionOptionClicked() { applyValue(4, double(cbHeadConversionOption->currentIndex())); }
    void ApplyWaterDensityClicked() { applyRecordField(leWaterDensity); }

protected:
    // Without a CHD package in the package set the dialog has no widgets.
    ModflowCHDShapeDialog(ModelPackageSet* packages, Shape shape, QWidget* parent, const QString& settingsFile);

    bool inputValid() override { return ValidateInput(); }
};

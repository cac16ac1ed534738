#pragma once

#include "packages/ModflowListShapeDialog.h"
#include "packages/ZModflowCHDPackage.h"

#include <QList>

class QComboBox;
class QLineEdit;

// What the CHD polygon and polyline-vertex dialogs share: flag, start and end head, head
// conversion option and density of a shape, and the checks.
class ModflowCHDShapeDialog : public ModflowListShapeDialog
{
    Q_OBJECT

public:
    // The package's shape editor: the polygon or the vertex dialog on the request, modal over
    // the main window. After OK a value whose text was left as shown keeps its stored value
    // (the no-value mark reads 0).
    static bool edit(ZModflowListPackage<ZModflowCHDCell>& package, ZModflowCHDPackage::ShapeEditRequest& request);

    // Flag, start head, end head, density, option; false (nothing shown) with fewer than five.
    bool SetValues(const QList<double>& values);
    virtual bool ValidateInput();
    virtual bool CheckFlag();
    virtual bool CheckStartHead();
    virtual bool CheckEndHead();
    virtual bool CheckWaterDensity();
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
    void HeadConversionOptionChanged();
    void ApplyFlagClicked();
    void ApplyStartHeadClicked();
    void ApplyEndHeadClicked();
    void ApplyHeadConversionOptionClicked();
    void ApplyWaterDensityClicked();

protected:
    // Without a CHD package in the model the dialog has no widgets.
    ModflowCHDShapeDialog(ZModflowData* model, Shape shape, QWidget* parent);

    bool inputValid() override { return ValidateInput(); }

private:
    // The form of the dialog's shape, with the texts of its row in ListShapeTexts.
    void buildForm(const ShapeTexts& texts);
    void addValueRows(const QString& lastOption);
    bool checkDensityField();

    QList<double> m_values;  // flag, start head, end head, density
    int m_option = 0;
    bool m_wholeFlag = false;
};

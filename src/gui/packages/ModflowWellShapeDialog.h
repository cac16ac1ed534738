#pragma once

#include "packages/ModflowListShapeDialog.h"
#include "packages/ZModflowWELPackage.h"

#include <QList>

class QLineEdit;

// What the well polygon and polyline-vertex dialogs share: the flow rate, the parameter number,
// the density and the concentrations of a shape, the transport check box and the checks.
class ModflowWellShapeDialog : public ModflowListShapeDialog
{
    Q_OBJECT

public:
    // The package's shape editor: the polygon or the vertex dialog on the request, modal over
    // the main window. After OK a value whose text was left as shown keeps its stored value
    // (the no-value mark reads 0), and concentrations not edited stay as they were.
    static bool edit(ZModflowListPackage<ZModflowWell>& package, ZModflowWELPackage::ShapeEditRequest& request);

    virtual bool ValidateInput();
    virtual bool ShowValues();
    virtual bool CheckInjectionRate();
    virtual bool CheckFluidDensity();
    void SetApplyButtonsVisible(bool visible);

    QLineEdit* leInjectionRate = nullptr;
    QLineEdit* leFluidDensity = nullptr;
    QPushButton* pbApplyQ = nullptr;
    QPushButton* pbApplyD = nullptr;

public slots:
    void ApplyQClicked();
    void ApplyDClicked();

protected:
    // Without a well package in the model the dialog has no widgets.
    ModflowWellShapeDialog(ZModflowData* model, Shape shape, const QList<double>& conc, double rate, double density,
                           int parameterNumber, QWidget* parent);

    bool inputValid() override { return ValidateInput(); }

private:
    // The form of the dialog's shape, with the texts of its row in ListShapeTexts.
    void buildForm(const ShapeTexts& texts);
    void addValueRows(const QString& rateLabel, const QString& densityTip);

    double m_rate = 0.0;
    double m_density = 0.0;
    int m_parameterNumber = 0;
};

#pragma once

#include "gui/packages/list/ModflowRecordShapeDialog.h"
#include "core/packages/wel/ZModflowWELPackage.h"

// What the well polygon and polyline-vertex dialogs share: the well record's shape rows (flow
// rate, parameter number, density, concentrations) and the transport check box.
class ModflowWELShapeDialog : public ModflowRecordShapeDialog<ZModflowWELCell>
{
    Q_OBJECT

public:
    // The package's shape editor: the polygon or the vertex dialog on the request, modal over
    // the main window. After OK a value whose text was left as shown keeps its stored value
    // (the no-value mark reads 0), and concentrations not edited stay as they were.
    static bool edit(ZModflowListPackage<ZModflowWELCell>& package, Request& request, QWidget* parent);

    // Flow rate, parameter number, density.
    bool SetValues(const QList<double>& values) { return takeValues(values) && ShowValues(); }
    virtual bool ValidateInput() { return leInjectionRate && CheckInjectionRate() && CheckFluidDensity(); }
    virtual bool ShowValues();
    virtual bool CheckInjectionRate() { return checkRecordField(leInjectionRate); }
    virtual bool CheckFluidDensity() { return checkRecordField(leFluidDensity); }
    void SetApplyButtonsVisible(bool visible);

    QLineEdit* leInjectionRate = nullptr;
    QLineEdit* leFluidDensity = nullptr;
    QPushButton* pbApplyQ = nullptr;
    QPushButton* pbApplyD = nullptr;

public slots:
    void ApplyQClicked() { applyRecordField(leInjectionRate); }
    void ApplyDClicked() { applyRecordField(leFluidDensity); }

protected:
    // Without a well package in the package set the dialog has no widgets.
    ModflowWELShapeDialog(ModelPackageSet* packages, Shape shape, const QList<double>& conc, double rate,
                           double density, int parameterNumber, QWidget* parent, const QString& settingsFile);

    bool inputValid() override { return ValidateInput(); }
};

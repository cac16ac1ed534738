#pragma once

#include "gui/packages/list/ModflowRecordShapeDialog.h"
#include "core/packages/ghb/ZModflowGHBPackage.h"

class QGroupBox;

// What the polygon and the polyline-vertex dialogs of the GHB package share: the GHB record's
// shape rows (five values and the concentrations) and the auto-layer and transport check boxes.
class ModflowGHBShapeDialog : public ModflowRecordShapeDialog<ZModflowGHBCell>
{
    Q_OBJECT

public:
    // The package's shape editor: the polygon or the vertex dialog on the request, modal over
    // the main window; true with the request's values, concentrations and boxes after OK (the
    // concentrations as shown, an entry without a value as 0).
    static bool edit(ZModflowListPackage<ZModflowGHBCell>& package, Request& request, QWidget* parent);

    // Conductance, head, parameter number, GHB elevation, density; false (nothing shown) with
    // fewer than five values.
    bool SetValues(const QList<double>& values) { return takeValues(values) && ShowValues(); }
    virtual bool ShowValues();

    virtual bool CheckInputData() { return leCd && CheckCd() && CheckHead() && CheckGHBElevation() && CheckWaterDensity(); }
    virtual bool CheckCd() { return checkRecordField(leCd); }
    virtual bool CheckHead() { return checkRecordField(leHead); }
    virtual bool CheckGHBElevation() { return checkRecordField(leGHBElevation); }
    virtual bool CheckWaterDensity() { return checkRecordField(leWaterDensity); }

    QGroupBox* groupBox_5 = nullptr;
    QLineEdit* leCd = nullptr;
    QLineEdit* leHead = nullptr;
    QLineEdit* leGHBElevation = nullptr;
    QLineEdit* leWaterDensity = nullptr;
    QPushButton* pbApplyCd = nullptr;
    QPushButton* pbApplyHead = nullptr;
    QPushButton* pbApplyGHBElevation = nullptr;
    QPushButton* pbApplyWaterDensity = nullptr;

public slots:
    void ApplyCdClicked() { applyRecordField(leCd); }
    void ApplyHeadClicked() { applyRecordField(leHead); }
    void ApplyGHBElevationClicked() { applyRecordField(leGHBElevation); }
    void ApplyWaterDensityClicked() { applyRecordField(leWaterDensity); }

protected:
    // The shape's concentrations, one per species slot. Without a GHB package in the package
    // set the dialog has no widgets.
    ModflowGHBShapeDialog(ModelPackageSet* packages, Shape shape, const QList<double>& conc, QWidget* parent,
                          const QString& settingsFile);

    bool inputValid() override { return CheckInputData(); }
};

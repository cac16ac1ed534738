#pragma once

#include "gui/packages/list/ModflowRecordShapeDialog.h"
#include "core/packages/riv/ZModflowRIVPackage.h"

class QGroupBox;

// What the polygon and the polyline-vertex dialogs of the river package share: the river
// record's shape rows (the reach's six values and the concentrations) and the auto-layer and
// transport check boxes.
class ModflowRIVShapeDialog : public ModflowRecordShapeDialog<ZModflowRIVCell>, public ZModflowRIVCell::Values
{
    Q_OBJECT

public:
    // A river shape's values are the reach's (Values), then its concentrations.
    static constexpr int Concentrations = ParameterNumber + 1;

    // The package's shape editor: the polygon or the vertex dialog on the request, modal over
    // the main window; true with the request's values 0 to 5, concentrations and boxes after OK.
    static bool edit(ZModflowListPackage<ZModflowRIVCell>& package, Request& request, QWidget* parent);

    // Conductance, stage, riverbed bottom, parameter number, sediment thickness, water density;
    // false (nothing shown) with fewer than six values. Concentrations without a value stay
    // without one: the concentration editor shows them as 0, and only an edit there changes them.
    bool SetValues(const QList<double>& values) { return takeValues(values) && UpdateDialog(); }
    virtual bool UpdateDialog() { return !leCd || showTakenValues(); }

    virtual bool CheckInput() { return leCd && checkRecordFields(); }
    virtual bool CheckConductance() { return checkRecordField(leCd); }
    virtual bool CheckStage() { return checkRecordField(leStage); }
    virtual bool CheckRiverbedBottom() { return checkRecordField(leRiverbedBottomElevation); }
    virtual bool CheckRiverbedThickness() { return checkRecordField(leRiverbedThickness); }
    virtual bool CheckWaterDensity() { return checkRecordField(leRiverWaterDensity); }

    QGroupBox* groupBox_6 = nullptr;
    QGroupBox* groupBox_4 = nullptr;
    QLineEdit* leCd = nullptr;
    QLineEdit* leStage = nullptr;
    QLineEdit* leRiverbedBottomElevation = nullptr;
    QLineEdit* leRiverbedThickness = nullptr;
    QLineEdit* leRiverWaterDensity = nullptr;
    QPushButton* pbApplyCd = nullptr;
    QPushButton* pbApplyStage = nullptr;
    QPushButton* pbApplyRiverbedBottomElevation = nullptr;
    QPushButton* pbApplyRiverbedThickness = nullptr;
    QPushButton* pbApplyRiverWaterDensity = nullptr;

public slots:
    virtual void ApplyCdClicked() { applyRecordField(leCd); }
    virtual void ApplyStageClicked() { applyRecordField(leStage); }
    virtual void ApplyRiverbedBottomElevationClicked() { applyRecordField(leRiverbedBottomElevation); }
    virtual void ApplyRiverbedThicknessClicked() { applyRecordField(leRiverbedThickness); }
    virtual void ApplyRiverWaterDensityClicked() { applyRecordField(leRiverWaterDensity); }

protected:
    // Without a river package in the package set the dialog has no widgets.
    ModflowRIVShapeDialog(ModelPackageSet* packages, Shape shape, const QList<double>& conc, QWidget* parent,
                          const QString& settingsFile);

    bool inputValid() override { return CheckInput(); }
};

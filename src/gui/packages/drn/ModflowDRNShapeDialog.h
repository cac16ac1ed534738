#pragma once

#include "gui/packages/list/ModflowRecordShapeDialog.h"
#include "core/packages/drn/ZModflowDRNPackage.h"

class QGroupBox;

// What the polygon and the polyline-vertex dialogs of the drain package share: the drain
// record's shape rows (conductance, elevation, bottom elevation, parameter number) and the
// auto-layer check box. Drain shapes carry no concentrations.
class ModflowDRNShapeDialog : public ModflowRecordShapeDialog<ZModflowDRNCell>, public ZModflowDRNCell::Values
{
    Q_OBJECT

public:
    // The package's shape editor: the polygon or the vertex dialog on the request, modal over
    // the main window; true with the request's values 0 to 3 and the check box after OK.
    static bool edit(ZModflowListPackage<ZModflowDRNCell>& package, Request& request, QWidget* parent);

    // Conductance, elevation, parameter number, bottom elevation; false (nothing shown) with
    // fewer than four values.
    bool SetValues(const QList<double>& values) { return takeValues(values) && UpdateDialog(); }
    virtual bool UpdateDialog() { return !leCd || showTakenValues(); }

    virtual bool CheckInput() { return leCd && CheckConductance() && CheckElevation() && CheckBottomElevation(); }
    virtual bool CheckConductance() { return checkRecordField(leCd); }
    virtual bool CheckElevation() { return checkRecordField(leElevation); }
    virtual bool CheckBottomElevation() { return checkRecordField(leBottomElevation); }

    QGroupBox* groupBox_4 = nullptr;  // the polyline's check-box group
    QGroupBox* groupBox_5 = nullptr;  // the values
    QLineEdit* leCd = nullptr;
    QLineEdit* leElevation = nullptr;
    QLineEdit* leBottomElevation = nullptr;
    QPushButton* pbApplyCd = nullptr;
    QPushButton* pbApplyElevation = nullptr;
    QPushButton* pbApplyBottomElevation = nullptr;

public slots:
    virtual void ApplyCdClicked() { applyRecordField(leCd); }
    virtual void ApplyElevationClicked() { applyRecordField(leElevation); }
    virtual void ApplyBottomElevationClicked() { applyRecordField(leBottomElevation); }

protected:
    // Without a drain package in the package set the dialog has no widgets.
    ModflowDRNShapeDialog(ModelPackageSet* packages, Shape shape, QWidget* parent, const QString& settingsFile);

    bool inputValid() override { return CheckInput(); }
};

#pragma once

#include "gui/packages/list/ModflowRecordShapeDialog.h"
#include "core/packages/drt/ZModflowDRTPackage.h"

class QDoubleSpinBox;
class QShowEvent;

// What the polygon and the polyline-vertex dialogs of the drain-return package share: the
// package's two options, the drain record's shape rows (conductance per area or length,
// elevation, bottom elevation, parameter number) and the return flow (the recipient cell shown
// from 1, its proportion and the concentrations). The values come and go in the record's shape
// layout (ZModflowDRTCell::ShapeValue); each apply button sets one of them on the drains under
// the shape at once.
class ModflowDRTShapeDialog : public ModflowRecordShapeDialog<ZModflowDRTCell>
{
    Q_OBJECT

public:
    using ShapeValue = ZModflowDRTCell::ShapeValue;

    // The package's shape editor: the polygon or the vertex dialog on the request, modal over
    // the main window; after OK the shown values, the concentrations, the check boxes and the
    // RETURNFLOW option go back into the request, and a polyline's return-flow switch into its
    // first property.
    static bool edit(ZModflowListPackage<ZModflowDRTCell>& package, Request& request, QWidget* parent);

    // Entries 0 ... 8 of the shape layout (a vertex: 0 ... 7); false, nothing shown, with fewer.
    bool SetValues(const QList<double>& values);
    virtual bool ShowValues();

    virtual bool CheckValues() { return leCd && CheckCd() && CheckElevation() && CheckBottomElevation(); }
    virtual bool CheckCd() { return checkRecordField(leCd); }
    virtual bool CheckElevation() { return checkRecordField(leElevation); }
    virtual bool CheckBottomElevation() { return checkRecordField(leBottomElevation); }

    QCheckBox* cbActivateReturnFlow = nullptr;
    QCheckBox* cbIsReturnFlowOn = nullptr;
    QLineEdit* leCd = nullptr;
    QLineEdit* leElevation = nullptr;
    QLineEdit* leBottomElevation = nullptr;
    QPushButton* pbApplyCd = nullptr;
    QPushButton* pbApplyElevation = nullptr;
    QPushButton* pbApplyBottomElevation = nullptr;
    QGroupBox* gbReturnFlow = nullptr;
    QSpinBox* sbLayer = nullptr;
    QSpinBox* sbRow = nullptr;
    QSpinBox* sbColumn = nullptr;
    QDoubleSpinBox* sbFactor = nullptr;
    QPushButton* pbApplyReturnFlow = nullptr;

    int m_ReturnColumn = 0;  // the recipient, 0-based
    int m_ReturnRow = 0;
    int m_ReturnLayer = 0;
    double m_ReturnProportion = 0.0;
    bool m_IsReturnFlowOn = false;

public slots:
    // Polygon: the return-flow group is enabled while both return-flow boxes are checked.
    // Polyline: the polyline's box and the recipient's boxes follow the package's option.
    virtual void ActivateReturnFlowStateChanged(int state);
    virtual void ApplyCdClicked() { applyRecordField(leCd); }
    virtual void ApplyElevationClicked() { applyRecordField(leElevation); }
    virtual void ApplyBottomElevationClicked() { applyRecordField(leBottomElevation); }
    // The recipient's layer, row and column (0-based), then the proportion: four applications.
    virtual void ApplyReturnFlowClicked();

protected:
    // Without a drain-return package in the package set the dialog has no widgets. A polyline's
    // return-flow switch is the first of its properties (on where it is not 0).
    ModflowDRTShapeDialog(ModelPackageSet* packages, Shape shape, const QList<double>& conc,
                          const QList<double>& polylineProperties, QWidget* parent, const QString& settingsFile);

    bool inputValid() override { return CheckValues(); }
    // The return-flow rule holds from the start, whatever the caller checked before.
    void showEvent(QShowEvent* event) override;

private:
    void buildForm(const ShapeTexts& texts);
    QGroupBox* createReturnFlowGroup();
    // The shown values in the shape layout; unchanged fields keep the stored value's digits.
    QList<double> shownValues(const QList<double>& stored) const;
    QString applyTip() const;
};

#pragma once

#include "packages/ModflowListShapeDialog.h"
#include "packages/ZModflowGHBPackage.h"

#include <QList>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;

// What the polygon and the polyline-vertex dialogs of the GHB package share: the five values and
// the concentrations of a shape, the auto-layer and transport check boxes, and the checks.
class ModflowGHBShapeDialog : public ModflowListShapeDialog
{
    Q_OBJECT

public:
    // The package's shape editor: the polygon or the vertex dialog on the request, modal over
    // the main window; true with the request's values, concentrations and boxes after OK.
    static bool edit(ZModflowListPackage<ZModflowGHBCell>& package, ZModflowGHBPackage::ShapeEditRequest& request);

    // Conductance, head, parameter number, GHB elevation, density; false (nothing shown) with
    // fewer than five values.
    bool SetValues(const QList<double>& values);
    virtual bool ShowValues();
    // The shown values in the package's shape order: conductance, head, elevation, density,
    // parameter number (texts that are not numbers read as 0).
    QList<double> shapeValues() const;

    virtual bool CheckInputData();
    virtual bool CheckCd();
    virtual bool CheckHead();
    virtual bool CheckGHBElevation();
    virtual bool CheckWaterDensity();

    QGroupBox* groupBox_5 = nullptr;
    QLabel* conductanceLabel = nullptr;
    QLineEdit* leCd = nullptr;
    QLineEdit* leHead = nullptr;
    QLineEdit* leGHBElevation = nullptr;
    QLineEdit* leWaterDensity = nullptr;
    QPushButton* pbApplyCd = nullptr;
    QPushButton* pbApplyHead = nullptr;
    QPushButton* pbApplyGHBElevation = nullptr;
    QPushButton* pbApplyWaterDensity = nullptr;

public slots:
    void ApplyCdClicked();
    void ApplyHeadClicked();
    void ApplyGHBElevationClicked();
    void ApplyWaterDensityClicked();

protected:
    // The shape's concentrations, one per species slot. Without a GHB package in the model the
    // dialog has no widgets.
    ModflowGHBShapeDialog(ZModflowData* model, Shape shape, const QList<double>& conc, QWidget* parent);

    bool inputValid() override { return CheckInputData(); }

private:
    // The form of the dialog's shape, with the texts of its row in ListShapeTexts.
    void buildForm(const ShapeTexts& texts);
    void addValueRows(const ShapeTexts& texts);

    double m_cd = 0.0;
    double m_head = 0.0;
    int m_parameterNumber = 0;
    double m_elevation = 0.0;
    double m_density = 0.0;
};

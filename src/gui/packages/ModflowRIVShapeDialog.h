#pragma once

#include "packages/ModflowListShapeDialog.h"
#include "packages/ZModflowRIVPackage.h"

#include <QList>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;

// What the polygon and the polyline-vertex dialogs of the river package share: the six values
// and the concentrations of a shape, the auto-layer and transport check boxes, and the checks.
class ModflowRIVShapeDialog : public ModflowListShapeDialog, public ZModflowRiverCell::Values
{
    Q_OBJECT

public:
    // A river shape's values are the reach's (Values), then its concentrations.
    static constexpr int Concentrations = ParameterNumber + 1;

    // The package's shape editor: the polygon or the vertex dialog on the request, modal over
    // the main window; true with the request's values 0 to 5, concentrations and boxes after OK.
    static bool edit(ZModflowListPackage<ZModflowRiverCell>& package,
                     ZModflowRIVPackage::ShapeEditRequest& request);

    // Conductance, stage, riverbed bottom, parameter number, sediment thickness, water density;
    // false (nothing shown) with fewer than six values.
    bool SetValues(const QList<double>& values);
    virtual bool UpdateDialog();

    virtual bool CheckInput();
    virtual bool CheckConductance();
    virtual bool CheckStage();
    virtual bool CheckRiverbedBottom();
    virtual bool CheckRiverbedThickness();
    virtual bool CheckWaterDensity();

    QGroupBox* groupBox_6 = nullptr;
    QGroupBox* groupBox_4 = nullptr;
    QLabel* conductanceLabel = nullptr;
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
    virtual void ApplyCdClicked();
    virtual void ApplyStageClicked();
    virtual void ApplyRiverbedBottomElevationClicked();
    virtual void ApplyRiverbedThicknessClicked();
    virtual void ApplyRiverWaterDensityClicked();

protected:
    // Without a river package in the model the dialog has no widgets.
    ModflowRIVShapeDialog(ZModflowData* model, Shape shape, const QList<double>& conc, QWidget* parent);

    bool inputValid() override { return CheckInput(); }

private:
    // The form of the dialog's shape, with the texts of its row in ListShapeTexts.
    void buildForm(const ShapeTexts& texts);
    void addValueRows(const ShapeTexts& texts);

    double m_conductance = 0.0;
    double m_stage = 0.0;
    double m_riverbedBottom = 0.0;
    double m_waterDensity = 0.0;
    double m_sedimentThickness = 0.0;
    int m_parameterNumber = 0;
};

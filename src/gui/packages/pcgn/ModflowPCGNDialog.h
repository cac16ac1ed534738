#pragma once

#include "gui/packages/solver/SolverDialog.h"

class QCheckBox;
class ZModflowPCGNPackage;

// "PCGN Package": the settings of the model's PCG solver with improved nonlinear control.
class ModflowPCGNDialog : public SolverDialog
{
    Q_OBJECT

public:
    // The dialog over the package; without one the form keeps its defaults and stores nothing.
    ModflowPCGNDialog(QWidget* parent, ZModflowPCGNPackage* package, const QString& settingsFile);

    QSpinBox* sbOuterIteration;
    QSpinBox* sbInnerIteration;
    QDoubleSpinBox* sbRelax;
    QComboBox* cbFillLevel;
    QLineEdit* leHCLOSE;
    QLineEdit* leRCLOSE;
    QComboBox* cbACNVG;
    QDoubleSpinBox* sbCNVGLB;
    QSpinBox* sbMCNVG;
    QDoubleSpinBox* sbRate_C;
    QComboBox* cbAdamp;
    QDoubleSpinBox* sbDamp;
    QDoubleSpinBox* sbDampLB;
    QDoubleSpinBox* sbCHGLIMIT;
    QDoubleSpinBox* sbRate_D;
    QCheckBox* cbIPUNIT;

protected:
    ZModflowSolverPackage* package() const override;
    bool fieldsAcceptable() override;
    void storeToPackage() override;

private:
    ZModflowPCGNPackage* pcgn() const { return m_pcgn; }

    ZModflowPCGNPackage* m_pcgn = nullptr;
};

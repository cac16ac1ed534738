#pragma once

#include "gui/packages/solver/SolverDialog.h"

class ZModflowGMGPackage;

// "GMG Package": the settings of the model's Geometric Multigrid solver. The adaptive-damping
// fields serve IADAMP 2 only and RELAX serves ISC 4 only; the others are disabled.
class ModflowGMGDialog : public SolverDialog
{
    Q_OBJECT

public:
    // The dialog over the package; without one the form keeps its defaults and stores nothing.
    ModflowGMGDialog(QWidget* parent, ZModflowGMGPackage* package, const QString& settingsFile);

    QComboBox* cbISM;
    QComboBox* cbISC;
    QDoubleSpinBox* sbRelaxationParameter;
    QSpinBox* sbMXITER;
    QSpinBox* sbIITER;
    QLineEdit* leHCLOSE;
    QLineEdit* leRCLOSE;
    QComboBox* cbIADAMP;
    QDoubleSpinBox* sbDAMP;
    QDoubleSpinBox* sbDUP;
    QDoubleSpinBox* sbDLOW;
    QDoubleSpinBox* sbCHGLIMIT;
    QComboBox* cbPrintoutOption;

public slots:
    void IADAMPChanged(int index);
    void ISCChanged(int index);

protected:
    ZModflowSolverPackage* package() const override;
    bool fieldsAcceptable() override;
    void storeToPackage() override;

private:
    ZModflowGMGPackage* gmg() const { return m_gmg; }

    ZModflowGMGPackage* m_gmg = nullptr;
    QLabel* lRelaxationParameter = nullptr;
    QLabel* lDUP = nullptr;
    QLabel* lDLOW = nullptr;
    QLabel* lCHGLIMIT = nullptr;
};

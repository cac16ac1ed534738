#pragma once

#include "gui/packages/solver/SolverDialog.h"

class ZModflowSIPPackage;

// "SIP Package": the settings of the model's Strongly Implicit Procedure solver.
class ModflowSIPDialog : public SolverDialog
{
    Q_OBJECT

public:
    // The dialog over the package; without one the form keeps its defaults and stores nothing.
    ModflowSIPDialog(QWidget* parent, ZModflowSIPPackage* package, const QString& settingsFile);

    QSpinBox* sbMXITER;
    QSpinBox* sbNPARM;
    QDoubleSpinBox* sbACCL;
    QLineEdit* leHCLOSE;
    QSpinBox* sbPrintoutInterval;

protected:
    ZModflowSolverPackage* package() const override;
    bool fieldsAcceptable() override;
    void storeToPackage() override;

private:
    ZModflowSIPPackage* sip() const { return m_sip; }

    ZModflowSIPPackage* m_sip = nullptr;
};

#pragma once

#include "packages/SolverDialog.h"

class ZModflowSIPPackage;

// "SIP Package": the settings of the model's Strongly Implicit Procedure solver.
class ModflowSIPDialog : public SolverDialog
{
    Q_OBJECT

public:
    ModflowSIPDialog(QWidget* parent, ZModflowData* model);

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
    ZModflowSIPPackage* sip() const;
};

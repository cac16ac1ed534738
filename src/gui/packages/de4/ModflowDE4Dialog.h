#pragma once

#include "gui/packages/solver/SolverDialog.h"

class ZModflowDE4Package;

// "DE4 Package": the settings of the model's direct solver.
class ModflowDE4Dialog : public SolverDialog
{
    Q_OBJECT

public:
    // The dialog over the package; without one the form keeps its defaults and stores nothing.
    ModflowDE4Dialog(QWidget* parent, ZModflowDE4Package* package, const QString& settingsFile);

    QComboBox* cbProblemType;
    QSpinBox* sbITMX;
    QSpinBox* sbMXUP;
    QSpinBox* sbMXLOW;
    QSpinBox* sbMXBW;
    QDoubleSpinBox* sbRelaxationParameter;
    QLineEdit* leHCLOSE;
    QComboBox* cbPrintoutOption;
    QSpinBox* sbPrintoutInterval;

protected:
    ZModflowSolverPackage* package() const override;
    bool fieldsAcceptable() override;
    void storeToPackage() override;

private:
    void fillFromPackage();
    ZModflowDE4Package* de4() const { return m_de4; }

    ZModflowDE4Package* m_de4 = nullptr;
};

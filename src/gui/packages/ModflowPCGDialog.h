#pragma once

#include "widgets/XDialog.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class ZModflowData;

// The settings of the model's PCG solver.
class ModflowPCGDialog : public XDialog
{
    Q_OBJECT

public:
    ModflowPCGDialog(QWidget* parent, ZModflowData* model);

    // The MODFLOW menu's PCG command: the dialog for the model's PCG package (made when missing);
    // accepting stores the settings and selects PCG as the model's solver. True when accepted.
    static bool editModelSolver(QWidget* parent, ZModflowData& model);

    QComboBox* cbPreconditioningMethod = nullptr;
    QCheckBox* cbCalculateMaximumEigenvalue = nullptr;
    QSpinBox* sbOuterIteration = nullptr;
    QSpinBox* sbInnerIteration = nullptr;
    QDoubleSpinBox* sbRelaxationParameter = nullptr;
    QDoubleSpinBox* sbDampingParameter = nullptr;
    QLineEdit* leHCLOSE = nullptr;
    QLineEdit* leRCLOSE = nullptr;
    QComboBox* cbPrintoutOption = nullptr;
    QSpinBox* sbPrintoutInterval = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void accept() override;
    void PreconditioningMethodChanged_slot(int index);

private:
    void buildForm();
    void fillFromPackage();
    // The criterion text must be a number above 0; else the message, and the field keeps focus.
    bool checkCriterion(QLineEdit* field, const QString& message);

    ZModflowData* m_model = nullptr;
};

#pragma once

#include "core/model/ModelChangeMark.h"
#include "gui/widgets/XDialog.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class ZModflowPCGPackage;

// The settings of the model's PCG solver.
class ModflowPCGDialog : public XDialog
{
    Q_OBJECT

public:
    // The dialog over the package (without one the form keeps its defaults and stores nothing);
    // accepting raises the change mark.
    ModflowPCGDialog(QWidget* parent, ZModflowPCGPackage* package, const ModelChangeMark& changed,
                     const QString& settingsFile);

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

    ZModflowPCGPackage* m_pcg = nullptr;
    ModelChangeMark m_changed;
};

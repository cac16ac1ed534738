#pragma once

#include "gui/widgets/XTableStateDialog.h"
#include "core/packages/swi2/ZModflowSWI2Package.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class XPropertyTableWidget;

// The editor of the seawater-intrusion package: the surfaces, tip and toe control, density
// option and zone densities, the SWI2 solver and the adaptive time steps, with ISOURCE and the
// zeta elevation of every surface at one place. OK writes the settings and NU into the package;
// the caller takes the place's values from GetValues (ISOURCE, then zeta of surfaces 1 to 10).
// Without an SWI2 package in the package set the dialog has no widgets.
class ModflowSWI2Dialog : public XTableStateDialog
{
    Q_OBJECT

public:
    ModflowSWI2Dialog(ModelPackageSet* packages, QWidget* parent, const QString& settingsFile);

    // The package's editor over the main window; Reset greys the settings that apply to the
    // whole simulation.
    static bool edit(ZModflowSWI2Package& package, ZModflowSWI2Package::EditRequest& request, QWidget* parent);

    void ShowApplyButtons(bool show);
    // Fills every widget from the values and the package; false, nothing changed, for fewer than
    // 11 values. hideCellLabel: the place is a shape, not a cell.
    bool SetValues(const QList<double>& values, bool hideCellLabel);
    QList<double> GetValues() const;
    // Greys the simulation settings and the Solver and Options tabs, as Reset shows them.
    void ShowAsReset();
    virtual bool CheckValues();

    QList<double> densities;  // the working copy of NU

    QTabWidget* tabWidget = nullptr;
    QGroupBox* gpSimulationSettings = nullptr;
    QSpinBox* sbNSRF = nullptr;
    QDoubleSpinBox* dsToeslope = nullptr;
    QDoubleSpinBox* dsTipslope = nullptr;
    QDoubleSpinBox* dsAlpha = nullptr;
    QDoubleSpinBox* dsBeta = nullptr;
    QComboBox* cbIstrat = nullptr;
    QPushButton* pbDensity = nullptr;
    QGroupBox* Values = nullptr;
    QSpinBox* sbISource = nullptr;
    QPushButton* pbApplyISource = nullptr;
    XPropertyTableWidget* table = nullptr;
    QPushButton* pbApplyZETA = nullptr;
    QComboBox* cbNsolver = nullptr;
    QComboBox* cbPrintoutOption = nullptr;
    QSpinBox* sbPrintoutInterval = nullptr;
    QGroupBox* gbPCG = nullptr;
    QComboBox* cbPreconditioningMethod = nullptr;
    QCheckBox* cbNBPOL = nullptr;
    QSpinBox* sbOuterIteration = nullptr;
    QSpinBox* sbInnerIteration = nullptr;
    QDoubleSpinBox* sbRelaxationParameter = nullptr;
    QDoubleSpinBox* sbDAMP = nullptr;
    QDoubleSpinBox* sbDAMPT = nullptr;
    QLineEdit* leHCLOSE = nullptr;
    QLineEdit* leRCLOSE = nullptr;
    QGroupBox* gbAdaptive = nullptr;
    QSpinBox* sbNADPTMX = nullptr;
    QSpinBox* sbNADPTMN = nullptr;
    QDoubleSpinBox* sbADPTFCT = nullptr;
    QLabel* label = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void accept() override;
    void reject() override;
    void ISTRATChanged() {}
    virtual void CurrentCellChanged(int row, int column, int previousRow, int previousColumn);
    void UpdateTable();
    void ApplyISourceClicked();
    void ApplyZETAClicked();
    void DensityClicked();
    void SolverChanged();

private:
    void buildForm();
    QWidget* buildDataTab();
    QWidget* buildSolverTab();
    QWidget* buildOptionsTab();
    void updateNbpol();
    void writeSettings();

    ZModflowSWI2Package* m_package = nullptr;
};

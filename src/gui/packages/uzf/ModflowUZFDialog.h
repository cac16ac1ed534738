#pragma once

#include "gui/widgets/XDialog.h"
#include "gui/packages/areal/ArealFieldForm.h"
#include "core/packages/uzf/ZModflowUZFPackage.h"

#include <QList>
#include <QPair>
#include <QVector>

#include <memory>

class ArealDialogRows;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class UZFFileSettingsTab;
class XPropertyTableWidget;

// The editor of the unsaturated-zone flow package at one place (the current cell, a polygon, a
// polyline vertex, or every cell for a reset): 22 values, the twelve cell values in the UZF value
// order followed by NUZTOP (0-based), SURFDEP, NTRAIL2, NSETS2, NOSURFLEAK, SPECIFYTHTI,
// SPECIFYTHTR, IETFLG, IUZFOPT and IRUNFLG. The tab of the budget units, the file's options and
// the gages (UZFFileSettingsTab) edits the package itself: OK hands them to it. Without a UZF
// package in the package set the dialog has no widgets.
class ModflowUZFDialog : public XDialog
{
    Q_OBJECT

public:
    // The Options table's rows.
    enum OptionRow { IuzfoptRow, IrunflgRow, IetflgRow, Ntrail2Row, Nsets2Row, SurfdepRow, NosurfleakRow,
                     SpecifythtrRow, SpecifythtiRow, OptionRowCount };

    ModflowUZFDialog(ModelPackageSet* packages, const QList<double>& values, QWidget* parent,
                     const QString& settingsFile);
    ~ModflowUZFDialog() override;

    virtual void SetValues(const QList<double>& values);
    QList<double> GetValues() const;
    void ShowApplyButtons(bool show);
    // The package's editor: the dialog over the main window in the request's role; true with the
    // request's values replaced when it was accepted.
    static bool edit(ZModflowUZFPackage& package, ZModflowUZFPackage::EditRequest& request, QWidget* parent);

    QTabWidget* tabWidget = nullptr;
    QGroupBox* Values = nullptr;  // "Cell Properties"
    QLabel* labelCell = nullptr;
    QComboBox* cbConnectionOption = nullptr;
    QSpinBox* sbIUZFBND = nullptr;
    QSpinBox* sbIRUNBND = nullptr;
    QLineEdit* leVKS = nullptr;
    QLineEdit* leEPS = nullptr;
    QLineEdit* leTHTS = nullptr;
    QLineEdit* leTHTR = nullptr;
    QLineEdit* leTHTI = nullptr;
    QLineEdit* leFINF = nullptr;
    QLineEdit* lePET = nullptr;
    QLineEdit* leEXTDP = nullptr;
    QLineEdit* leEXTWC = nullptr;
    QSpinBox* sbParameterNumber = nullptr;
    XPropertyTableWidget* table = nullptr;
    UZFFileSettingsTab* fileSettings = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;
    // The apply buttons in the UZF value order (pbApplyBND ... pbApplyIRUNBND).
    QList<QPushButton*> applyButtons;

public slots:
    void accept() override;
    void reject() override;
    void ApplyIUZFBNDClicked() { applyValue(ZModflowUZFPackage::BoundaryVariable); }
    void ApplyIRUNBDNClicked() { applyValue(ZModflowUZFPackage::RunoffVariable); }
    void ApplyVKSClicked() { applyValue(ZModflowUZFPackage::VksVariable); }
    void ApplyEPSClicked() { applyValue(ZModflowUZFPackage::EpsVariable); }
    void ApplyTHTSClicked() { applyValue(ZModflowUZFPackage::ThtsVariable); }
    void ApplyTHTRClicked() { applyValue(ZModflowUZFPackage::ThtrVariable); }
    void ApplyTHTIClicked() { applyValue(ZModflowUZFPackage::ThtiVariable); }
    void ApplyFINFClicked() { applyValue(ZModflowUZFPackage::InfiltrationVariable); }
    void ApplyPETClicked() { applyValue(ZModflowUZFPackage::PetVariable); }
    void ApplyEXTDPClicked() { applyValue(ZModflowUZFPackage::ExtinctionDepthVariable); }
    void ApplyEXTWCClicked() { applyValue(ZModflowUZFPackage::ExtinctionWaterContentVariable); }
    void ApplyPNClicked() { applyValue(ZModflowUZFPackage::ParameterVariable); }
    void TableValueChanged(int row, int column);

private:
    void buildForm();
    QWidget* buildDataTab();
    void buildOptionsTable();
    // A values group's rows into its grid, each named by the package's words; their labels and
    // apply buttons are kept by value index.
    std::unique_ptr<ArealDialogRows> valueRows(const QVector<ArealFieldForm>& forms, QGridLayout* grid);
    // The control of a value index and its value as a double.
    QWidget* controlOf(int variable) const;
    double valueOf(int variable) const;
    void applyValue(int variable);
    // Enables a Data row: label, control and apply button.
    void enableRow(int variable, bool enabled);
    bool optionOn(int row) const;
    bool readsThti() const;
    // The table's yes-or-no rows with the names of their editor options.
    static QVector<QPair<int, QString>> switchRows();
    void updateEnabledRows(int row);
    void checkSurfaceDepth();

    ZModflowUZFPackage* m_package = nullptr;
    QList<double> m_openingValues;
    std::unique_ptr<ArealDialogRows> m_packageRows;
    std::unique_ptr<ArealDialogRows> m_cellRows;
    QList<QLabel*> m_valueLabels;  // in the UZF value order
    bool m_restoringSurfaceDepth = false;
};

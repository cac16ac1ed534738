#pragma once

#include "gui/widgets/XTableStateDialog.h"

class QCheckBox;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class ZModflowOCPackage;
class ZModflowPackage;

// The output-control settings with the model's HNOFLOW, HDRY and IPHDRY. OK marks the packages
// whose input files hold a changed value.
class ModflowOCDialog : public XTableStateDialog
{
    Q_OBJECT

public:
    // The settings of the output control package `oc` (none, or one made without a model: the
    // dialog shows its defaults and OK stores nothing), the dialog's place kept in settingsFile.
    ModflowOCDialog(QWidget* parent, ZModflowOCPackage* oc, const QString& settingsFile);

    // The table's rows.
    enum Row {
        PrintInput, PrintHead, PrintDrawdown, SaveHead, SaveDrawdown, SaveFlow, SaveUnsatZoneET, STROutput,
        SFR2Output, CompactFormat, LinkMT3D, LinkLAK, LinkSFR, IPHDRY, HNOFLOW, HDRY, RowCount
    };

    virtual bool CheckValues();

    QTabWidget* tabWidget = nullptr;
    QTableWidget* table = nullptr;
    // One row per time step of the model: its stress period, its step and whether the drawdown
    // reference is reset to the heads at its end (DDREFERENCE).
    enum ReferenceColumn { ReferencePeriod, ReferenceStep, ResetReference, ReferenceColumnCount };
    QTableWidget* referenceTable = nullptr;
    QSpinBox* sbPeriod = nullptr;
    QSpinBox* sbTimestep = nullptr;
    QCheckBox* cbIncludeFirstTimeStep = nullptr;
    QCheckBox* cbIncludeLastTimeStep = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void accept() override;

private:
    void buildForm();
    QWidget* buildReferenceTab();
    void fillFromPackage();
    void fillReferenceTable();
    QList<QPair<int, int>> checkedReferenceSteps() const;
    void storeToPackage();
    // Status 6 for a package of the model, when it exists.
    void markModified(ZModflowPackage* package);

    // The package belongs to a model, whose grid, packages and run settings the dialog shows.
    bool ownedByModel() const;

    ZModflowOCPackage* m_oc = nullptr;
};

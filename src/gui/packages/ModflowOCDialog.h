#pragma once

#include "widgets/XTableStateDialog.h"

class QCheckBox;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class ZModflowData;
class ZModflowOCPackage;
class ZModflowPackage;

// The output-control settings with the model's HNOFLOW, HDRY and IPHDRY. OK marks the packages
// whose input files hold a changed value.
class ModflowOCDialog : public XTableStateDialog
{
    Q_OBJECT

public:
    ModflowOCDialog(QWidget* parent, ZModflowData* model);

    // The table's rows.
    enum Row {
        PrintInput, PrintHead, PrintDrawdown, SaveHead, SaveDrawdown, SaveFlow, SaveUnsatZoneET, STROutput,
        SFR2Output, CompactFormat, LinkMT3D, LinkLAK, LinkSFR, IPHDRY, HNOFLOW, HDRY, RowCount
    };

    virtual bool CheckValues();

    QTabWidget* tabWidget = nullptr;
    QTableWidget* table = nullptr;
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
    void fillFromPackage();
    void storeToPackage();
    // Status 6 for a package of the model, when it exists.
    void markModified(ZModflowPackage* package);

    ZModflowData* m_model = nullptr;
    ZModflowOCPackage* m_oc = nullptr;
};

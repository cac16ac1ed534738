#pragma once

#include "gui/widgets/PeriodicEvents.h"
#include "gui/widgets/XTableStateDialog.h"

struct ImportOutcome;
class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class XComboBox;
class XDiscretizationMenu;
class XModflowItem;
class XTableWidget;
class ZModflowData;
class ZMt3dData;

// The transport settings of one model: the engine (MT3D-USGS, MT3DMS or SEAWAT), the active
// packages, the species with their density and viscosity coefficients, the sorption and
// reaction options, the SEAWAT density (VDF) and viscosity (VSC) variables, the stream transport
// solver and the MT3D options; More Actions imports whole MT3D or SEAWAT models and single ADV,
// SFT and LKT files. Nothing reaches the transport model before OK, which stores everything;
// Cancel re-reads it from the project.
class TransportDialog : public XTableStateDialog
{
    Q_OBJECT

public:
    enum Page { ModelPage, SpeciesPage, RCTPage, VDFPage, VSCPage, SFTPage, MT3DPage };
    enum PackageRow { ADVRow, DSPRow, RCTRow, SSMRow, VDFRow, VSCRow, SFTRow, LKTRow, PackageRowCount };
    enum SpeciesColumn {
        ActiveColumn, NameColumn, YieldColumn, DensityColumn, DRHODCColumn, CRHOREFColumn, ViscosityColumn,
        DMUDCColumn, CMUREFColumn, SpeciesColumnCount
    };
    enum ControlRow {
        MODFLOWSTYLEARRAYRow, DRYCELLRow, NOWETDRYPRINTRow, OMITDRYCELLBUDGETRow, ALTWTSORBRow, CINACTRow,
        THKMINRow, NOCROSSRow, ControlRowCount
    };
    enum VdfRow {
        IWTABLERow, MFNADVFDRow, NSWTCPLRow, DNSCRITRow, DENSEREFRow, DENSEMINRow, DENSEMAXRow, DRHODPRHDRow,
        PRHDREFRow, FIRSTDTRow, DRNBELEVRow, DRTBELEVRow, GHBDENSRow, GHBELEVRow, RIVDENRow, RBDTHKRow, WELDENSRow,
        VdfRowCount
    };
    enum VscRow { VISCMINRow, VISCMAXRow, VISCREFRow, MUTEMPOPTRow, MTMUTEMPSPECRow, A1Row, VscRowCount = A1Row + 5 };
    static constexpr int kTableStateVersion = 4;

    TransportDialog(QWidget* parent, ZModflowData* model, const QString& settingsFile);

    // The Discretization menu's "MT3D Settings": the dialog on the active model, run modally;
    // the menu's species selector then lists the active species as they are.
    static void editActiveModel(XModflowItem& active, XDiscretizationMenu& selectors);


    // The form.
    QTabWidget* TabWidget = nullptr;
    QComboBox* cbTransportModel = nullptr;
    QTableWidget* PackageTable = nullptr;
    XTableWidget* SpeciesTable = nullptr;
    QComboBox* cbIsothm = nullptr;
    QCheckBox* cbGetsc = nullptr;
    QComboBox* cbIreact = nullptr;
    QGroupBox* gp_CustomReaction = nullptr;
    QComboBox* cbIreaction = nullptr;
    QLabel* labelED = nullptr;
    QComboBox* cbED = nullptr;
    QLabel* labelEA = nullptr;
    QComboBox* cbEA = nullptr;
    QLabel* labelF = nullptr;
    QLineEdit* leF = nullptr;
    QLabel* labelRecFilename = nullptr;
    QLineEdit* leRecFilename = nullptr;
    QPushButton* pbRecFilename = nullptr;
    QTableWidget* VDFTable = nullptr;
    QTableWidget* VSCTable = nullptr;
    QDoubleSpinBox* dsWIMP = nullptr;
    QDoubleSpinBox* dsWUPS = nullptr;
    QSpinBox* sbMXITERSF = nullptr;
    QLineEdit* leCCLOSESF = nullptr;
    QComboBox* cbPrintoutOptionSFT = nullptr;
    QTableWidget* ControlDataTable = nullptr;
    QPushButton* pbMoreActions = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

    // What the dialog adds to the form.
    XComboBox* cbMTMUTEMPSPEC = nullptr;
    QMenu* moreActionsMenu = nullptr;
    QAction* importMt3dAction = nullptr;
    QAction* importSeawatAction = nullptr;
    QAction* importAdvAction = nullptr;
    QAction* importSftAction = nullptr;
    QAction* importLktAction = nullptr;

    // Edits since the dialog opened, by table; they decide which packages OK marks modified.
    bool speciesChanged = false;
    bool vdfChanged = false;
    bool vscChanged = false;
    bool controlChanged = false;

public slots:
    void accept() override;
    void reject() override;
    void import_mt3d_slot();
    void import_seawat_slot();
    void import_sft_slot();
    void import_lkt_slot();
    void import_adv_slot();
    void TransportModelChangedSlot();
    void PackageTableValueChanged(int row, int column);
    void SpeciesTableValueChanged(int row, int column);
    void ControlTableValueChanged(int row, int column);
    void VDFTableValueChanged(int row, int column);
    void VSCTableValueChanged(int row, int column);
    void Isotherm_Changed_slot();
    void Ireaction_Changed_slot();
    void SelectFileSlot();

private:
    // Raises the change mark of the model's session; nothing without a model.
    void markModelChanged() const;
    // The form (TransportDialogForm.cpp).
    void setupForm();
    QWidget* buildModelPage();
    QWidget* buildSpeciesPage();
    QWidget* buildReactionPage();
    QWidget* buildStreamPage();
    QWidget* tablePage(const char* objectName, QTableWidget* table);
    QLayout* buildButtonRow();

    void createImportActions();
    // Asks the offer of an import's log; true when the import read its file.
    bool offerImportLog(const ImportOutcome& outcome);
    void connectWidgets(bool on);
    void loadFromTransportModel();
    void fillPackageTable();
    void fillSpeciesTable();
    void fillReactionPage();
    void fillControlTable();
    void fillVdfTable();
    void fillVscTable();
    void fillSorptionTypes(int engine, bool reconnect);
    void fillReactionTypes(int engine, bool reconnect);
    void showViscosityRows(int option);
    void setSpeciesCoefficientCells(int firstColumn, bool enabled);
    void rebuildSpeciesChoices();
    int currentEngine() const;
    bool packageChecked(int row) const;
    // Shows the warning (with two line breaks) and puts the stored value back into the cell.
    void refuseCell(QTableWidget* table, int row, int column, const QString& warning, double stored);
    bool checkF();
    bool checkCclosesf();
    bool checkReactionFile();
    void writeToTransportModel();

    ZModflowData* modflowData = nullptr;
    ZMt3dData* mt3dData = nullptr;
    PeriodicEvents m_importEvents;  // the tick of the transport imports: the window stays drawn
    // The sorption (reaction) type the engine's compatibility rule has just chosen; kNoType when none.
    static constexpr int kNoType = -1000;
    int switchedIsothm = kNoType;
    int switchedIreact = kNoType;
};

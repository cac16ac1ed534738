/*
 * Edits the transport settings of a model in a tabbed dialog whose widgets work on copies of the
 * values in mt3dData. Loading fills the tables and combo boxes with the change handlers
 * disconnected, then applies the rules of the chosen engine, which show or hide packages, pages
 * and reaction types. While the dialog is open, edits set change flags and unreadable numbers are
 * put back to the stored value. OK checks the input, copies the widgets into mt3dData, marks the
 * affected packages as changed and writes the XML; Cancel reads the XML again. Imports change
 * mt3dData directly and may refill the widgets from it.
 */
#include "gui/transport/TransportDialog.h"

#include "gui/widgets/FileOfferPrompt.h"
#include "gui/widgets/FileChoices.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/QInt32Item.h"
#include "gui/widgets/TableCellHelpers.h"
#include "core/interaction/UserInteraction.h"
#include "core/values/ValueFunctions.h"
#include "gui/widgets/XComboBox.h"
#include "gui/widgets/XTableWidget.h"
#include "gui/widgets/XDiscretizationMenu.h"
#include "gui/model/ModelSelection.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ModelParts.h"
#include "core/model/ModelSessionLink.h"
#include "core/model/ZMt3dData.h"
#include "core/transport/Mt3dADVPackage.h"
#include "core/transport/Mt3dBTNPackage.h"
#include "core/transport/Mt3dDSPPackage.h"
#include "core/transport/Mt3dGCGPackage.h"
#include "core/transport/Mt3dLKTPackage.h"
#include "core/transport/Mt3dRCTPackage.h"
#include "core/transport/Mt3dSFTPackage.h"
#include "core/transport/Mt3dSSMPackage.h"
#include "core/transport/SeawatVDFPackage.h"
#include "core/transport/SeawatVSCPackage.h"
#include "gui/transport/TransportTables.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include <initializer_list>
#include <limits>

using TransportTables::numberText;

namespace {

// The combo boxes carry type as item data, because the position of an entry is not its type and
// can shift with the engine. Monod Kinetic Reaction has type 2 but sits at index 4 under
// MT3D-USGS, and at index 3 under the other engines, where the chain reaction before it is left
// out.
struct TypeItem {
    const char* text;
    int type;
};

// The sorption types; the last one only under MT3D-USGS.
const TypeItem kSorptionTypes[] = {
    {"No Sorption", 0},
    {"Linear Isotherm", 1},
    {"Freundlich Isotherm", 2},
    {"Langmuir Isotherm", 3},
    {"First-order Kinetic Sorption", 4},
    {"Dual-Domain Mass Transfer (without Sorption)", 5},
    {"Dual-Domain Mass Transfer (with Sorption)", 6},
    {"Dual-Domain Mass Transfer (with Different Sorption Coefficients in Mobile and Immobile Domains)", -6},
};
// Offered under MT3D-USGS alone; changing to SEAWAT while it is selected replaces it with
// kDualDomainWithSorption.
constexpr int kDualDomainDifferentSorption = -6;
constexpr int kDualDomainWithSorption = 6;

// The kinetic reaction types; the chain reaction only under MT3D-USGS.
const TypeItem kReactionTypes[] = {
    {"No Kinetic Rate Reaction", 0},   {"Zero-order Reaction", 100},  {"First-order Irreversible Reaction", 1},
    {"First-order Chain Reaction", 3}, {"Monod Kinetic Reaction", 2},
};
// Needs at least two active species, which accept() checks. Changing to SEAWAT while it is
// selected replaces it with kFirstOrderIrreversible.
constexpr int kChainReaction = 3;
constexpr int kFirstOrderIrreversible = 1;

// Selects by item data, not by position. When data is not in the list, the box goes to its first
// entry if firstWhenMissing is set and there is one; otherwise it is left without a selection
// (index -1) instead of showing a value that was not stored.
void selectByData(QComboBox* combo, const QVariant& data, bool firstWhenMissing)
{
    const int found = combo->findData(data);
    combo->setCurrentIndex(found >= 0 ? found : (firstWhenMissing && combo->count() > 0 ? 0 : -1));
}

// A box without a selection gives 0, the same number as "No Sorption" and "No Kinetic Rate
// Reaction". Use hasCurrentType() where the two cases must be told apart.
int currentType(const QComboBox* combo)
{
    const QVariant data = combo->currentData();
    return data.isValid() ? data.toInt() : 0;
}

// Unlike currentType(), a box without a selection matches no type here, not even 0.
bool hasCurrentType(const QComboBox* combo, int type)
{
    const QVariant data = combo->currentData();
    return data.isValid() && data.toInt() == type;
}

// Null entries are skipped, so callers can list packages without testing each one.
void markTransportPackagesModified(std::initializer_list<ZModflowPackage*> packages)
{
    for (ZModflowPackage* package : packages)
        if (package)
            package->setStatus(ZModflowPackage::DataChanged);
}

// Does nothing for a cell that has no item yet. Changing the flags of an item makes the table emit
// cellChanged, so callers that only restyle cells have to block the signals of the table.
void setFlags(QTableWidget* table, int row, int column, Qt::ItemFlags flags)
{
    if (QTableWidgetItem* item = table->item(row, column))
        item->setFlags(flags);
}

}  // namespace

// The order matters: the viscosity species box and the import actions must exist before
// loadFromTransportModel(), which fills the one and enables or disables the others. Without a
// model mt3dData stays null, nothing is loaded and the edit handlers are not connected.
TransportDialog::TransportDialog(QWidget* parent, ZModflowData* model, const QString& settingsFile)
    : XTableStateDialog(parent, kTableStateVersion, settingsFile), modflowData(model)
{
    m_SettingsGroup = QStringLiteral("Dialogs/TransportDialog");
    bool waitSet = setWaitCursor();
    setupForm();
    // Created once here and reused by each load: fillSpeciesTable() refills it, and fillVscTable()
    // puts it into its cell of VSCTable.
    cbMTMUTEMPSPEC = new XComboBox(VSCTable, MTMUTEMPSPECRow, 1);
    cbMTMUTEMPSPEC->setObjectName(QStringLiteral("cbMTMUTEMPSPEC"));
    keepTableStateUnder(PackageTable, QStringLiteral("PackageTable"));
    keepTableStateUnder(VDFTable, QStringLiteral("VDFTable"));
    keepTableStateUnder(VSCTable, QStringLiteral("VSCTable"));
    keepTableStateUnder(SpeciesTable, QStringLiteral("SpeciesTable"));
    keepTableStateUnder(ControlDataTable, QStringLiteral("MT3DControlDataTable"));
    mt3dData = model ? transportOf(model) : nullptr;
    if (mt3dData)
        mt3dData->readXML();
    createImportActions();
    connect(importMt3dAction, &QAction::triggered, this, &TransportDialog::import_mt3d_slot);
    connect(importSeawatAction, &QAction::triggered, this, &TransportDialog::import_seawat_slot);
    connect(importAdvAction, &QAction::triggered, this, &TransportDialog::import_adv_slot);
    connect(importSftAction, &QAction::triggered, this, &TransportDialog::import_sft_slot);
    connect(importLktAction, &QAction::triggered, this, &TransportDialog::import_lkt_slot);
    connect(pbCancel, &QPushButton::clicked, this, &TransportDialog::reject);
    connect(pbOK, &QPushButton::clicked, this, &TransportDialog::accept);
    loadFromTransportModel();
    // From here on the flags stand for edits made by the user. writeToTransportModel() uses them
    // to decide which packages to mark as changed. A later reload after an import leaves them as
    // they are, so edits made before it still count.
    speciesChanged = vdfChanged = vscChanged = controlChanged = false;
    restoreState();
    restoreWaitCursor(waitSet);
}

// Blocks until the dialog is closed. The species selector is refreshed after Cancel as well as
// after OK, since the result of exec() is not looked at. Without an active model no dialog is
// opened.
void TransportDialog::editActiveModel(XModflowItem& active, XDiscretizationMenu& selectors)
{
    if (!active.model())
        return;
    TransportDialog dialog(active.dialogWindow(), active.model(), active.settingsFilePath());
    dialog.exec();
    selectors.updateSpeciesComboBox();
}

// The actions and the menu have the dialog as parent and are deleted with it. Which of the three
// package imports can be used is decided later, in TransportModelChangedSlot().
void TransportDialog::createImportActions()
{
    importMt3dAction = new QAction(QStringLiteral("Import MT3D Model..."), this);
    importSeawatAction = new QAction(QStringLiteral("Import SEAWAT Model..."), this);
    importAdvAction = new QAction(QStringLiteral("Import ADV Package..."), this);
    importSftAction = new QAction(QStringLiteral("Import SFT Package..."), this);
    importLktAction = new QAction(QStringLiteral("Import LKT Package..."), this);
    moreActionsMenu = new QMenu(this);
    moreActionsMenu->addAction(importMt3dAction);
    moreActionsMenu->addAction(importSeawatAction);
    moreActionsMenu->addSeparator();
    moreActionsMenu->addAction(importAdvAction);
    moreActionsMenu->addAction(importSftAction);
    moreActionsMenu->addAction(importLktAction);
    pbMoreActions->setMenu(moreActionsMenu);
}

// The connections that filling the widgets must not reach.
void TransportDialog::connectWidgets(bool on)
{
    // One helper both connects and disconnects, so the two lists cannot drift apart.
    // UniqueConnection matters because fillSorptionTypes() may already have connected cbIsothm
    // during loading; a second plain connection would run Isotherm_Changed_slot() twice for each
    // change.
    auto link = [on](auto* sender, auto signal, auto* receiver, auto slot) {
        if (on)
            QObject::connect(sender, signal, receiver, slot, Qt::UniqueConnection);
        else
            QObject::disconnect(sender, signal, receiver, slot);
    };
    link(cbTransportModel, qOverload<int>(&QComboBox::currentIndexChanged), this,
         &TransportDialog::TransportModelChangedSlot);
    link(cbIsothm, qOverload<int>(&QComboBox::currentIndexChanged), this, &TransportDialog::Isotherm_Changed_slot);
    link(cbIreaction, qOverload<int>(&QComboBox::currentIndexChanged), this, &TransportDialog::Ireaction_Changed_slot);
    link(pbRecFilename, &QPushButton::clicked, this, &TransportDialog::SelectFileSlot);
    link(PackageTable, &QTableWidget::cellChanged, this, &TransportDialog::PackageTableValueChanged);
    link(SpeciesTable, &QTableWidget::cellChanged, this, &TransportDialog::SpeciesTableValueChanged);
    link(ControlDataTable, &QTableWidget::cellChanged, this, &TransportDialog::ControlTableValueChanged);
    link(VDFTable, &QTableWidget::cellChanged, this, &TransportDialog::VDFTableValueChanged);
    link(VSCTable, &QTableWidget::cellChanged, this, &TransportDialog::VSCTableValueChanged);
}

// ---- Loading ----

void TransportDialog::loadFromTransportModel()
{
    // Returning before connectWidgets() keeps the edit handlers unconnected when there is no
    // transport data. Handlers such as VDFTableValueChanged() read mt3dData without testing it and
    // rely on this.
    if (!mt3dData)
        return;
    // Filling a cell emits cellChanged just as typing does. With the handlers connected, a reload
    // would mark the project as changed and set the change flags without any edit.
    connectWidgets(false);
    cbTransportModel->clear();
    cbTransportModel->addItem(QStringLiteral("Constant Density Transport (MT3D-USGS)"), int(ZMt3dData::MT3DUSGS));
    cbTransportModel->addItem(QStringLiteral("Constant Density Transport (MT3DMS)"), int(ZMt3dData::MT3DMS));
    cbTransportModel->addItem(QStringLiteral("Variable Density Flow and Transport (SEAWAT)"), int(ZMt3dData::SEAWAT));
    selectByData(cbTransportModel, mt3dData->TransportModel, false);
    fillPackageTable();
    // Must come before fillReactionPage() and fillVscTable(): it fills cbED and cbEA with the
    // active species, and the reaction page then selects the stored ones among them.
    fillSpeciesTable();
    fillReactionPage();
    const Mt3dSFTPackage& sft = *mt3dData->sft;
    dsWIMP->setValue(sft.wimp);
    dsWUPS->setValue(sft.wups);
    sbMXITERSF->setValue(sft.mxitersf);
    leCCLOSESF->setText(numberText(sft.cclosesf));
    cbPrintoutOptionSFT->setCurrentIndex(sft.iprtxmd);
    fillControlTable();
    fillVdfTable();
    fillVscTable();
    // Reads the option back from the table cell, so it has to follow fillVscTable(), which creates
    // that combo box.
    showViscosityRows(getCellComboBoxIndex(VSCTable, MUTEMPOPTRow, 1));
    // Called directly because its connection is off at this point. It needs the package checks,
    // the species rows and the reaction boxes to be filled, so it comes last before the handlers
    // are connected.
    TransportModelChangedSlot();
    connectWidgets(true);
}

void TransportDialog::fillPackageTable()
{
    // The order must match the row numbers of PackageTable (ADV, DSP, RCT, SSM, VDF, VSC, SFT,
    // LKT) and the same list in writeToTransportModel(). If one of them is reordered alone, a
    // check is stored in the wrong package.
    const ZModflowPackage* packages[PackageRowCount] = {mt3dData->adv, mt3dData->dsp, mt3dData->rct, mt3dData->ssm,
                                                        mt3dData->vdf, mt3dData->vsc, mt3dData->sft, mt3dData->lkt};
    for (int row = 0; row < PackageRowCount; ++row)
        setCellCheckItem(PackageTable, row, 1, packages[row] && packages[row]->Active);
    auto* header = new QTableWidgetItem(QIcon(QStringLiteral(":/images/gv/power32.png")), QString());
    PackageTable->setHorizontalHeaderItem(1, header);
    PackageTable->setColumnWidth(0, 160);
    PackageTable->setColumnWidth(1, 32);
    TransportTables::lockNameAndDescription(PackageTable, 26);
}

// Row n of the table stands for entry n of speciesList, and the edit handler,
// rebuildSpeciesChoices() and writeToTransportModel() rely on that. The table must therefore not
// be sorted or have rows inserted without changing them too.
void TransportDialog::fillSpeciesTable()
{
    cbMTMUTEMPSPEC->clear();
    cbED->clear();
    cbEA->clear();
    SpeciesTable->clearContents();
    SpeciesTable->setRowCount(mt3dData->speciesList.size());
    for (int row = 0; row < mt3dData->speciesList.size(); ++row) {
        const species& s = *mt3dData->speciesList.at(row);
        setCellCheckItem(SpeciesTable, row, ActiveColumn, s.isActive);
        setCellEditableText(SpeciesTable, row, NameColumn, s.displayName);
        setCellEditableText(SpeciesTable, row, YieldColumn, numberText(s.Yield));
        setCellCheckItem(SpeciesTable, row, DensityColumn, s.densityOn);
        setCellEditableText(SpeciesTable, row, DRHODCColumn, numberText(s.drhodc));
        setCellEditableText(SpeciesTable, row, CRHOREFColumn, numberText(s.crhoref));
        setCellCheckItem(SpeciesTable, row, ViscosityColumn, s.viscosityOn);
        setCellEditableText(SpeciesTable, row, DMUDCColumn, numberText(s.dmudc));
        setCellEditableText(SpeciesTable, row, CMUREFColumn, numberText(s.cmuref));
        // Inactive species stay in the table but cannot be chosen in the three species boxes. The
        // cast gives the braced list a single element type, which the loop needs because
        // cbMTMUTEMPSPEC is declared with a derived class.
        if (s.isActive)
            for (QComboBox* combo : {static_cast<QComboBox*>(cbMTMUTEMPSPEC), cbED, cbEA})
                combo->addItem(s.displayName, s.id);
    }
    // The stored species is found by its id, not by its name or position, so renaming it keeps the
    // choice. If it is no longer active, the first active species is selected.
    selectByData(cbMTMUTEMPSPEC, mt3dData->V_MTMUTEMPSPEC_ID, true);
    SpeciesTable->setColumnWidth(ActiveColumn, 28);
    SpeciesTable->setColumnWidth(NameColumn, 250);
    for (int column = YieldColumn; column < SpeciesColumnCount; ++column)
        SpeciesTable->setColumnWidth(column, 60);
    for (int row = 0; row < SpeciesTable->rowCount(); ++row)
        SpeciesTable->setRowHeight(row, 26);
}

void TransportDialog::fillReactionPage()
{
    const int engine = mt3dData->TransportModel;
    fillSorptionTypes(engine, false);
    fillReactionTypes(engine, false);
    const Mt3dRCTPackage& rct = *mt3dData->rct;
    // This box stores its plain index, unlike cbIreact and cbIsothm, which go by item data.
    cbIreaction->setCurrentIndex(rct.Ireaction);
    selectByData(cbEA, rct.EA_ID, true);
    selectByData(cbED, rct.ED_ID, true);
    leF->setText(numberText(rct.F));
    leRecFilename->setText(rct.Rec_Filename);
    // The handlers are disconnected while loading, so both slots are called by hand to enable or
    // disable the widgets that depend on the selected entries.
    Isotherm_Changed_slot();
    Ireaction_Changed_slot();
}

// Gathers settings from two places: NOCROSS belongs to the DSP package, the others to the
// transport data itself. A missing DSP package shows NOCROSS as unchecked.
void TransportDialog::fillControlTable()
{
    const ZMt3dData& t = *mt3dData;
    const std::pair<ControlRow, bool> checks[] = {{MODFLOWSTYLEARRAYRow, t.ModflowStyleArrays},
                                                  {DRYCELLRow, t.DryCell},
                                                  {NOWETDRYPRINTRow, t.NoWetdryPrint},
                                                  {OMITDRYCELLBUDGETRow, t.OmitDryCellBudget},
                                                  {ALTWTSORBRow, t.AltWTSORB},
                                                  {NOCROSSRow, t.dsp && t.dsp->NOCROSS}};
    for (const auto& [row, on] : checks)
        setCellCheckItem(ControlDataTable, row, 1, on);
    setCellEditableText(ControlDataTable, CINACTRow, 1, numberText(t.CINACT, 12));
    setCellEditableText(ControlDataTable, THKMINRow, 1, numberText(t.THKMIN, 12));
    TransportTables::lockNameAndDescription(ControlDataTable, 26);
}

void TransportDialog::fillVdfTable()
{
    const ZMt3dData& t = *mt3dData;
    VDFTable->setColumnWidth(1, 200);
    setCellCheckItem(VDFTable, IWTABLERow, 1, t.IWTABLE);
    // For the combo boxes of this table the index of the entry is the stored value, so a new
    // choice has to go at the end; inserting one earlier would change the meaning of settings
    // already saved.
    setCellComboBox(VDFTable, MFNADVFDRow, 1, t.MFNADVFD,
                    {QStringLiteral("Central-in-space"), QStringLiteral("Upstream weighting")});
    setCellSpinBox(VDFTable, NSWTCPLRow, 1, t.NSWTCPL, -1, 9999999);
    // Seven values for seven consecutive rows starting at DNSCRITRow, the last being FIRSTDT in
    // row DNSCRITRow + 6. writeToTransportModel() reads them back in the same order, so rows, this
    // list and that one must change together.
    const double reals[] = {t.DNSCRIT, t.DENSEREF, t.DENSEMIN, t.DENSEMAX, t.DRHODPRHD, t.PRHDREF, t.FIRSTDT};
    for (int i = 0; i < 7; ++i)
        setCellEditableText(VDFTable, DNSCRITRow + i, 1, numberText(reals[i]));
    const QString cellCenter = QStringLiteral("Elevation of model cell center");
    const QString cellDensity = QStringLiteral("Density of model cell");
    setCellComboBox(VDFTable, DRNBELEVRow, 1, t.DRNBELEV,
                    {cellCenter, QStringLiteral("User-specified in the DRN package")});
    setCellComboBox(VDFTable, DRTBELEVRow, 1, t.DRTBELEV,
                    {cellCenter, QStringLiteral("User-specified in the DRT package")});
    setCellComboBox(VDFTable, GHBDENSRow, 1, t.GHBDENS,
                    {cellDensity, QStringLiteral("User-specified in the GHB package")});
    setCellComboBox(VDFTable, GHBELEVRow, 1, t.GHBELEV,
                    {cellCenter, QStringLiteral("User-specified in the GHB package")});
    setCellComboBox(VDFTable, RIVDENRow, 1, t.RIVDEN,
                    {cellDensity, QStringLiteral("User-specified in the RIV package")});
    setCellComboBox(VDFTable, RBDTHKRow, 1, t.RBDTHK,
                    {QStringLiteral("Difference between river bottom elevation and cell center"),
                     QStringLiteral("User-specified in the RIV package")});
    setCellComboBox(VDFTable, WELDENSRow, 1, t.WELDENS,
                    {QStringLiteral("DENSEREF"), QStringLiteral("User-specified in the WEL package")});
    TransportTables::lockNameAndDescription(VDFTable, 26);
}

void TransportDialog::fillVscTable()
{
    const ZMt3dData& t = *mt3dData;
    VSCTable->setColumnWidth(1, 200);
    // Indexed by the row number itself, so VISCMIN, VISCMAX and VISCREF have to stay the first
    // three rows of the table, in this order.
    const double limits[] = {t.V_VISCMIN, t.V_VISCMAX, t.V_VISCREF};
    for (int row = VISCMINRow; row <= VISCREFRow; ++row)
        setCellEditableText(VSCTable, row, 1, numberText(limits[row]));
    setCellComboBox(VSCTable, MUTEMPOPTRow, 1, t.V_MUTEMPOPT,
                    {QStringLiteral("0: none or linear"), QStringLiteral("1: Equation 18"),
                     QStringLiteral("2: Equation 19"), QStringLiteral("3: Equation 20")});
    // A cell widget set again on its own cell would be deleted by the table.
    if (VSCTable->cellWidget(MTMUTEMPSPECRow, 1) != cbMTMUTEMPSPEC)
        setCellWidgetAndResizeRow(VSCTable, MTMUTEMPSPECRow, 1, cbMTMUTEMPSPEC);
    // A1 to A5 take five consecutive rows from A1Row on; showViscosityRows() and
    // writeToTransportModel() count on the same layout.
    const double coefficients[] = {t.V_A1, t.V_A2, t.V_A3, t.V_A4, t.V_A5};
    for (int i = 0; i < 5; ++i)
        setCellEditableText(VSCTable, A1Row + i, 1, numberText(coefficients[i]));
    TransportTables::lockNameAndDescription(VSCTable, 26);
}

// Lists the sorption types the engine offers and selects one. With reconnect the change handler is
// cut off during the refill and connected afterwards, even if it was not connected before, as
// happens while loading.
void TransportDialog::fillSorptionTypes(int engine, bool reconnect)
{
    if (reconnect)
        disconnect(cbIsothm, qOverload<int>(&QComboBox::currentIndexChanged), this,
                   &TransportDialog::Isotherm_Changed_slot);
    {
        const QSignalBlocker quiet(cbIsothm);
        cbIsothm->clear();
        for (const TypeItem& item : kSorptionTypes)
            if (item.type != kDualDomainDifferentSorption || engine == ZMt3dData::MT3DUSGS)
                cbIsothm->addItem(QCoreApplication::translate("TransportDialog", item.text), item.type);
        // A type switched for SEAWAT takes precedence over the stored one. With a stored -6, for
        // example, the list built for SEAWAT has no such entry and looking it up would leave the
        // box empty; switchedIsothm holds 6 at that moment, so the replacement is selected.
        selectByData(cbIsothm, switchedIsothm != kNoType ? switchedIsothm : mt3dData->rct->Isothm, false);
    }
    if (reconnect)
        connect(cbIsothm, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &TransportDialog::Isotherm_Changed_slot, Qt::UniqueConnection);
}

// Works like fillSorptionTypes(), but the second argument is ignored: connectWidgets() connects
// nothing to cbIreact, so there is no connection to take off and put back.
void TransportDialog::fillReactionTypes(int engine, bool)
{
    const QSignalBlocker quiet(cbIreact);
    cbIreact->clear();
    for (const TypeItem& item : kReactionTypes)
        if (item.type != kChainReaction || engine == ZMt3dData::MT3DUSGS)
            cbIreact->addItem(QCoreApplication::translate("TransportDialog", item.text), item.type);
    selectByData(cbIreact, switchedIreact != kNoType ? switchedIreact : mt3dData->rct->Ireact, false);
}

void TransportDialog::showViscosityRows(int option)
{
    // Maps the viscosity option to the last row that stays visible. Option 0 hides the species and
    // all coefficients, option 1 shows A1 to A4, option 2 A1 to A5 and option 3 just A1 and A2.
    // Hidden cells keep their values and are still stored on OK.
    static const QMap<int, int> lastShownRow = {{0, MUTEMPOPTRow}, {1, A1Row + 3}, {2, A1Row + 4}, {3, A1Row + 1}};
    // An option outside 0 to 3, such as -1 for an empty box, leaves the rows as they are.
    if (!lastShownRow.contains(option))
        return;
    for (int row = MTMUTEMPSPECRow; row < VscRowCount; ++row)
        VSCTable->setRowHidden(row, row > lastShownRow.value(option));
}

// ---- Engine and package rules ----

int TransportDialog::currentEngine() const
{
    const QVariant data = cbTransportModel->currentData();
    return data.isValid() ? data.toInt() : ZMt3dData::MT3DMS;
}

bool TransportDialog::packageChecked(int row) const
{
    return getCellCheckItem(PackageTable, row, 1) != 0;
}

// Density (firstColumn DensityColumn) or viscosity (ViscosityColumn) cells of every species row:
// the check and the two coefficients after it.
void TransportDialog::setSpeciesCoefficientCells(int firstColumn, bool enabled)
{
    for (int row = 0; row < SpeciesTable->rowCount(); ++row) {
        // The check box cell keeps ItemIsUserCheckable when disabled, so it stays a check cell
        // that merely cannot be clicked. For DensityColumn the two cells after it are DRHODC and
        // CRHOREF, for ViscosityColumn DMUDC and CMUREF.
        setFlags(SpeciesTable, row, firstColumn,
                 enabled ? Qt::ItemIsUserCheckable | Qt::ItemIsEnabled : Qt::ItemIsUserCheckable);
        for (int column : {firstColumn + 1, firstColumn + 2})
            setFlags(SpeciesTable, row, column, enabled ? Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::NoItemFlags);
    }
}

// Brings packages, pages, import actions and reaction types in line with the engine and the
// package checks. Runs when the engine changes, when a package is ticked or unticked, and at the
// end of loading, so it must give the same result when it is repeated with the same input.
void TransportDialog::TransportModelChangedSlot()
{
    const int engine = currentEngine();
    // setSpeciesCoefficientCells() changes item flags, which would emit cellChanged and make
    // SpeciesTableValueChanged() record an edit of the species that nobody made.
    const QSignalBlocker quiet(SpeciesTable);
    // Starts from the state in which the engine-dependent rows are hidden, then shows those that
    // apply. Hiding does not clear a check: VDF ticked under SEAWAT remains ticked after changing
    // to MT3DMS, and writeToTransportModel() stores it as active.
    for (int row : {VDFRow, VSCRow, SFTRow, LKTRow})
        PackageTable->hideRow(row);
    TabWidget->setTabEnabled(SFTPage, false);
    importSftAction->setEnabled(false);
    importLktAction->setEnabled(false);
    importAdvAction->setEnabled(packageChecked(ADVRow));
    if (engine == ZMt3dData::MT3DUSGS) {
        PackageTable->showRow(SFTRow);
        PackageTable->showRow(LKTRow);
        importSftAction->setEnabled(packageChecked(SFTRow));
        TabWidget->setTabEnabled(SFTPage, packageChecked(SFTRow));
        importLktAction->setEnabled(packageChecked(LKTRow));
    }
    if (engine == ZMt3dData::SEAWAT) {
        gp_CustomReaction->setEnabled(false);
        // SEAWAT has no entry for this type, so the selection is moved to the closest one and the
        // user is told. This has to happen before the lists are refilled below, because the refill
        // removes the entry that is tested here.
        if (hasCurrentType(cbIsothm, kDualDomainDifferentSorption)) {
            switchedIsothm = kDualDomainWithSorption;
            selectByData(cbIsothm, switchedIsothm, false);
            showMessageBox(tr("For compatibility reasons, the sorption type is switched to\n"
                              "Dual-Domain Mass Transfer (with Sorption)"),
                           this);
        }
        if (hasCurrentType(cbIreact, kChainReaction)) {
            switchedIreact = kFirstOrderIrreversible;
            selectByData(cbIreact, switchedIreact, false);
            showMessageBox(tr("For compatibility reasons, the reaction type is switched to\n"
                              "First-order Irreversible Reaction"),
                           this);
        }
        PackageTable->showRow(VDFRow);
        PackageTable->showRow(VSCRow);
        TabWidget->setTabEnabled(RCTPage, packageChecked(RCTRow));
        TabWidget->setTabEnabled(VDFPage, packageChecked(VDFRow));
        TabWidget->setTabEnabled(VSCPage, packageChecked(VSCRow));
        setSpeciesCoefficientCells(DensityColumn, packageChecked(VDFRow));
        setSpeciesCoefficientCells(ViscosityColumn, packageChecked(VSCRow));
    } else {
        gp_CustomReaction->setEnabled(true);
        TabWidget->setTabEnabled(RCTPage, packageChecked(RCTRow));
        TabWidget->setTabEnabled(VDFPage, false);
        TabWidget->setTabEnabled(VSCPage, false);
        setSpeciesCoefficientCells(DensityColumn, false);
        setSpeciesCoefficientCells(ViscosityColumn, false);
    }
    // The refills use the new engine and the switched types set above. Those are reset right
    // after, so that they apply to this refill alone and later ones go by the stored types again.
    fillSorptionTypes(engine, true);
    fillReactionTypes(engine, true);
    switchedIsothm = switchedIreact = kNoType;
}

void TransportDialog::Isotherm_Changed_slot()
{
    // The initial concentration choice applies to the kinetic sorption and dual-domain types 4, 5,
    // 6 and -6; for 0 to 3 and for an empty box cbGetsc is disabled.
    const int type = currentType(cbIsothm);
    cbGetsc->setEnabled(cbIsothm->currentIndex() >= 0 && (type == 4 || type == 5 || type == kDualDomainWithSorption ||
                                                          type == kDualDomainDifferentSorption));
}

void TransportDialog::Ireaction_Changed_slot()
{
    // The first entry and an empty box (index -1) both count as no custom reaction and disable its
    // widgets.
    const bool custom = cbIreaction->currentIndex() > 0;
    for (QWidget* widget : std::initializer_list<QWidget*>{labelED, cbED, labelEA, cbEA, labelF, leF, labelRecFilename,
                                                           leRecFilename, pbRecFilename})
        widget->setEnabled(custom);
}

// ---- Edits in the tables ----

void TransportDialog::refuseCell(QTableWidget* table, int row, int column, const QString& warning, double stored)
{
    showMessageBox(warning + QStringLiteral("\n\n"), this);
    const QSignalBlocker quiet(table);
    setCellEditableText(table, row, column, numberText(stored));
}

void TransportDialog::PackageTableValueChanged(int, int column)
{
    // Column 1 holds the check; changes in the name and description columns have no effect on the
    // rules.
    if (column != 1)
        return;
    markModelChanged();
    TransportModelChangedSlot();
}

void TransportDialog::SpeciesTableValueChanged(int row, int column)
{
    markModelChanged();
    speciesChanged = true;
    // Activating or deactivating a species changes what the species boxes may offer, and no number
    // has to be checked in this column.
    if (column == ActiveColumn) {
        rebuildSpeciesChoices();
        return;
    }
    if (row < 0 || row >= mt3dData->speciesList.size())
        return;
    const species& s = *mt3dData->speciesList.at(row);
    // Only the numeric columns are listed, each with its message and the value to fall back on.
    // The name and the check columns are not in the map and are accepted as they are.
    const QMap<int, std::pair<const char*, double>> checked = {
        {YieldColumn, {"Yield must be a numeric value.", s.Yield}},
        {DRHODCColumn, {"DRHODC must be a numeric value.", s.drhodc}},
        {CRHOREFColumn, {"CRHOREF must be a numeric value.", s.crhoref}},
        {DMUDCColumn, {"DMUDC must be a numeric value.", s.dmudc}},
        {CMUREFColumn, {"CMUREF must be a numeric value.", s.cmuref}},
    };
    if (!checked.contains(column) || TransportTables::isNumber(getCellText(SpeciesTable, row, column)))
        return;
    refuseCell(SpeciesTable, row, column, tr(checked.value(column).first), checked.value(column).second);
}

void TransportDialog::rebuildSpeciesChoices()
{
    for (QComboBox* combo : {static_cast<QComboBox*>(cbMTMUTEMPSPEC), cbED, cbEA}) {
        // The id is remembered before clear() discards the selection. With species A, B and C
        // active and B selected, unticking C keeps B; unticking B selects A, the first one left.
        const QVariant selected = combo->currentData();
        combo->clear();
        // Names and checks come from the table, so unsaved edits are respected, while the id comes
        // from the list entry with the same row number.
        for (int row = 0; row < SpeciesTable->rowCount() && row < mt3dData->speciesList.size(); ++row)
            if (getCellCheckItem(SpeciesTable, row, ActiveColumn) != 0)
                combo->addItem(getCellText(SpeciesTable, row, NameColumn), mt3dData->speciesList.at(row)->id);
        selectByData(combo, selected, true);
    }
}

void TransportDialog::ControlTableValueChanged(int row, int column)
{
    if (column != 1)
        return;
    markModelChanged();
    controlChanged = true;
    if (row == CINACTRow && !TransportTables::isNumber(getCellText(ControlDataTable, row, 1)))
        refuseCell(ControlDataTable, row, 1, tr("CINACT must be a numeric value."), mt3dData->CINACT);
    else if (row == THKMINRow && !TransportTables::isNumber(getCellText(ControlDataTable, row, 1)))
        refuseCell(ControlDataTable, row, 1, tr("THKMIN must be  a numeric value."), mt3dData->THKMIN);
}

void TransportDialog::VDFTableValueChanged(int row, int column)
{
    if (column != 1)
        return;
    vdfChanged = true;
    const ZMt3dData& t = *mt3dData;
    const QString text = getCellText(VDFTable, row, 1);
    const QMap<int, std::pair<const char*, double>> checked = {
        {DNSCRITRow, {"DNSCRIT must be a numeric value.", t.DNSCRIT}},
        {DENSEREFRow, {"DENSEREF must be a numeric value.", t.DENSEREF}},
        {DENSEMINRow, {"DENSEMIN must be a numeric value.", t.DENSEMIN}},
        {DENSEMAXRow, {"DENSEMAX must be a numeric value.", t.DENSEMAX}},
        {DRHODPRHDRow, {"DRHODPRHD must be a numeric value.", t.DRHODPRHD}},
        {PRHDREFRow, {"PRHDREF must be a numeric value.", t.PRHDREF}},
    };
    if (checked.contains(row) && !TransportTables::isNumber(text)) {
        refuseCell(VDFTable, row, 1, tr(checked.value(row).first), checked.value(row).second);
        return;
    }
    // FIRSTDT must also be greater than 0, so it is tested here and not in the map of plain
    // numbers above.
    if (row == FIRSTDTRow && !isPositiveDouble(text, std::numeric_limits<double>::max())) {
        refuseCell(VDFTable, row, 1, tr("FIRSTDT must be a number > 0."), t.FIRSTDT);
        return;
    }
    markModelChanged();
}

void TransportDialog::VSCTableValueChanged(int row, int column)
{
    if (column != 1)
        return;
    vscChanged = true;
    const ZMt3dData& t = *mt3dData;
    const QMap<int, std::pair<const char*, double>> checked = {
        {VISCMINRow, {"VISCMIN must be a numeric value.", t.V_VISCMIN}},
        {VISCMAXRow, {"VISCMAX must be a numeric value.", t.V_VISCMAX}},
        {VISCREFRow, {"VISCREF must be a numeric value.", t.V_VISCREF}},
        {A1Row, {"A1 must be a numeric value.", t.V_A1}},
        {A1Row + 1, {"A2 must be a numeric value.", t.V_A2}},
        {A1Row + 2, {"A3 must be a numeric value.", t.V_A3}},
        {A1Row + 3, {"A4 must be a numeric value.", t.V_A4}},
        {A1Row + 4, {"A5 must be a numeric value.", t.V_A5}},
    };
    if (checked.contains(row) && !TransportTables::isNumber(getCellText(VSCTable, row, 1))) {
        refuseCell(VSCTable, row, 1, tr(checked.value(row).first), checked.value(row).second);
        return;
    }
    // The choice of the equation decides which coefficient rows are needed, so they are shown or
    // hidden at once.
    if (row == MUTEMPOPTRow)
        showViscosityRows(getCellComboBoxIndex(VSCTable, MUTEMPOPTRow, 1));
    markModelChanged();
}

void TransportDialog::SelectFileSlot()
{
    const QString fileName =
        UserInteraction::current().openFileName(QStringLiteral("Open File"), QStringLiteral("All Files(*)"));
    // The engine reads the file of that name in the model folder.
    if (!fileName.isEmpty())
        leRecFilename->setText(QFileInfo(fileName).fileName());
}

// ---- OK and Cancel ----

bool TransportDialog::checkF()
{
    if (TransportTables::isNumber(leF->text()))
        return true;
    showMessageBox(tr("F must be a numeric value."), this);
    leF->selectAll();
    leF->setFocus();
    return false;
}

bool TransportDialog::checkCclosesf()
{
    if (isPositiveDouble(leCCLOSESF->text(), std::numeric_limits<double>::max()))
        return true;
    showMessageBox(tr("CCLOSESF must be > 0."), this);
    leCCLOSESF->selectAll();
    leCCLOSESF->setFocus();
    return false;
}

// A name the project would not open with is refused here, with the reason.
bool TransportDialog::checkReactionFile()
{
    // An empty answer means the name can be used; otherwise the text is the reason, shown after
    // switching to the page that holds the field.
    const QString refused = Mt3dRCTPackage::reactionFileProblem(leRecFilename->text());
    if (refused.isEmpty())
        return true;
    TabWidget->setCurrentIndex(RCTPage);
    showMessageBox(refused, this);
    leRecFilename->selectAll();
    leRecFilename->setFocus();
    return false;
}

// All checks come before the first write, so a refused OK leaves mt3dData untouched and the dialog
// open. The checks stop at the first failure, which means one message at a time with the focus on
// the field concerned.
void TransportDialog::accept()
{
    int activeCount = 0;
    for (int row = 0; row < SpeciesTable->rowCount(); ++row)
        activeCount += getCellCheckItem(SpeciesTable, row, ActiveColumn) != 0 ? 1 : 0;
    if (hasCurrentType(cbIreact, kChainReaction) && activeCount < 2) {
        showMessageBox(tr("More than one active species are required for the \nselected First-order Chain Reaction."),
                       this);
        TabWidget->setCurrentIndex(SpeciesPage);
        return;
    }
    if (!checkF() || !checkCclosesf() || !checkReactionFile())
        return;
    writeToTransportModel();
    XTableStateDialog::accept();
}

// Imports and their follow-up steps change mt3dData while the dialog is open. Reading the XML
// again replaces those values in memory with the stored ones; edits in the widgets have not
// reached mt3dData and simply go with the dialog.
void TransportDialog::reject()
{
    if (mt3dData)
        mt3dData->readXML();
    XTableStateDialog::reject();
}

// Copies every page into mt3dData and saves it. It does no checking of its own and relies on
// accept() having done so.
void TransportDialog::writeToTransportModel()
{
    if (!mt3dData)
        return;
    ZMt3dData& t = *mt3dData;
    const int engine = currentEngine();
    // Must be taken before the next line overwrites the stored engine, otherwise a change of
    // engine would go unnoticed and the packages would not be marked.
    const bool engineChanged = engine != t.TransportModel;
    t.TransportModel = engine;

    ZModflowPackage* rowPackages[PackageRowCount] = {t.adv, t.dsp, t.rct, t.ssm, t.vdf, t.vsc, t.sft, t.lkt};
    for (int row = 0; row < PackageRowCount; ++row)
        rowPackages[row]->Active = packageChecked(row);
    // GCG has no row in PackageTable, so the user cannot switch it off; it is activated with every
    // OK.
    t.gcg->Active = true;

    // Both flags are worked out anew from the species: each becomes -1 as soon as one active
    // species has the matching check. A species with density ticked that is itself inactive does
    // not count and leaves MT3DRHOFLG at 0.
    t.MT3DRHOFLG = 0;
    t.MT3DMUFLG = 0;
    for (int row = 0; row < t.speciesList.size() && row < SpeciesTable->rowCount(); ++row) {
        species& s = *t.speciesList[row];
        s.isActive = getCellCheckItem(SpeciesTable, row, ActiveColumn) != 0;
        s.displayName = getCellText(SpeciesTable, row, NameColumn);
        s.Yield = getCellDouble(SpeciesTable, row, YieldColumn);
        s.densityOn = getCellCheckItem(SpeciesTable, row, DensityColumn) != 0;
        s.drhodc = getCellDouble(SpeciesTable, row, DRHODCColumn);
        s.crhoref = getCellDouble(SpeciesTable, row, CRHOREFColumn);
        s.viscosityOn = getCellCheckItem(SpeciesTable, row, ViscosityColumn) != 0;
        s.dmudc = getCellDouble(SpeciesTable, row, DMUDCColumn);
        s.cmuref = getCellDouble(SpeciesTable, row, CMUREFColumn);
        if (s.isActive && s.viscosityOn)
            t.MT3DMUFLG = -1;
        if (s.isActive && s.densityOn)
            t.MT3DRHOFLG = -1;
    }

    // A change of species or engine marks all packages listed here, not just the one whose table
    // was edited.
    if (speciesChanged || engineChanged)
        markTransportPackagesModified({t.adv, t.btn, t.rct, t.dsp, t.ssm, t.vdf, t.vsc, t.sft, t.lkt});
    if (controlChanged)
        markTransportPackagesModified({t.btn});
    auto controlChecked = [this](ControlRow row) { return getCellCheckItem(ControlDataTable, row, 1) != 0; };
    // Compares the check with the stored setting, so it has to stay above the assignment that
    // follows; after it the two would be equal and the packages would not be marked.
    if (controlChecked(MODFLOWSTYLEARRAYRow) != t.ModflowStyleArrays)
        markTransportPackagesModified({t.btn, t.rct, t.dsp, t.ssm, t.sft, t.lkt});
    t.ModflowStyleArrays = controlChecked(MODFLOWSTYLEARRAYRow);
    t.DryCell = controlChecked(DRYCELLRow);
    t.NoWetdryPrint = controlChecked(NOWETDRYPRINTRow);
    t.OmitDryCellBudget = controlChecked(OMITDRYCELLBUDGETRow);
    t.AltWTSORB = controlChecked(ALTWTSORBRow);
    t.CINACT = getCellDouble(ControlDataTable, CINACTRow, 1);
    t.THKMIN = getCellDouble(ControlDataTable, THKMINRow, 1);
    t.dsp->NOCROSS = controlChecked(NOCROSSRow);

    // BTN, RCT and SFT are marked on every OK without looking at what was edited; VDF and VSC
    // further down depend on their own flags.
    t.btn->setStatus(ZModflowPackage::DataChanged);
    Mt3dRCTPackage& rct = *t.rct;
    rct.setStatus(ZModflowPackage::DataChanged);
    rct.setModifiedFlags();
    rct.setModifiedDateTime(QDateTime::currentDateTimeUtc());
    rct.Isothm = currentType(cbIsothm);
    rct.Ireact = currentType(cbIreact);
    rct.Igetsc = cbGetsc->isChecked();
    rct.Ireaction = cbIreaction->currentIndex();
    // The ids are stored instead of the positions, since the boxes list active species and
    // positions shift when one is deactivated. Without an active species there is no item data and
    // the id becomes empty.
    rct.EA_ID = cbEA->currentData().toString();
    rct.ED_ID = cbED->currentData().toString();
    rct.F = toDoubleOrZero(leF->text());
    rct.enterReactionFile(leRecFilename->text());  // checked by accept()

    Mt3dSFTPackage& sft = *t.sft;
    sft.setStatus(ZModflowPackage::DataChanged);
    sft.wimp = dsWIMP->value();
    sft.wups = dsWUPS->value();
    sft.mxitersf = sbMXITERSF->value();
    sft.cclosesf = toDoubleOrZero(leCCLOSESF->text());
    sft.iprtxmd = cbPrintoutOptionSFT->currentIndex();

    t.IWTABLE = getCellCheckItem(VDFTable, IWTABLERow, 1) != 0;
    t.MFNADVFD = getCellComboBoxIndex(VDFTable, MFNADVFDRow, 1);
    t.NSWTCPL = getCellSpinBoxValue(VDFTable, NSWTCPLRow, 1);
    // Same order as the list in fillVdfTable(), with pointers so that a single loop can write the
    // fields.
    double* reals[] = {&t.DNSCRIT, &t.DENSEREF, &t.DENSEMIN, &t.DENSEMAX, &t.DRHODPRHD, &t.PRHDREF, &t.FIRSTDT};
    for (int i = 0; i < 7; ++i)
        *reals[i] = getCellDouble(VDFTable, DNSCRITRow + i, 1);
    t.DRNBELEV = getCellComboBoxIndex(VDFTable, DRNBELEVRow, 1);
    t.DRTBELEV = getCellComboBoxIndex(VDFTable, DRTBELEVRow, 1);
    t.GHBDENS = getCellComboBoxIndex(VDFTable, GHBDENSRow, 1);
    t.GHBELEV = getCellComboBoxIndex(VDFTable, GHBELEVRow, 1);
    t.RIVDEN = getCellComboBoxIndex(VDFTable, RIVDENRow, 1);
    t.RBDTHK = getCellComboBoxIndex(VDFTable, RBDTHKRow, 1);
    t.WELDENS = getCellComboBoxIndex(VDFTable, WELDENSRow, 1);
    if (vdfChanged)
        t.vdf->setStatus(ZModflowPackage::DataChanged);

    t.V_MUTEMPOPT = getCellComboBoxIndex(VSCTable, MUTEMPOPTRow, 1);
    t.V_MTMUTEMPSPEC_ID = cbMTMUTEMPSPEC->currentData().toString();
    t.V_VISCMIN = getCellDouble(VSCTable, VISCMINRow, 1);
    t.V_VISCMAX = getCellDouble(VSCTable, VISCMAXRow, 1);
    t.V_VISCREF = getCellDouble(VSCTable, VISCREFRow, 1);
    double* coefficients[] = {&t.V_A1, &t.V_A2, &t.V_A3, &t.V_A4, &t.V_A5};
    for (int i = 0; i < 5; ++i)
        *coefficients[i] = getCellDouble(VSCTable, A1Row + i, 1);
    if (vscChanged)
        t.vsc->setStatus(ZModflowPackage::DataChanged);

    // Saved after all fields are set, so that the XML holds the complete state and a later
    // readXML() brings back these values.
    t.writeXML();
    markModelChanged();
}

// ---- Imports ----

bool TransportDialog::offerImportLog(const ImportOutcome& outcome)
{
    if (mt3dData && mt3dData->model)
        FileOfferPrompt::offerModelLog(treeItemOf(mt3dData->model), outcome.log);
    return outcome.imported;
}

// No reload follows, unlike the other imports: the settings of this package are not shown here,
// apart from its check in PackageTable.
void TransportDialog::import_adv_slot()
{
    if (mt3dData)
        offerImportLog(mt3dData->importADVFile(FileChoices::openTransportPackageFile(QStringLiteral("ADV")), &m_importEvents));
}

void TransportDialog::import_lkt_slot()
{
    // The reload runs only after a successful import. It refills all pages from mt3dData, so edits
    // not yet stored by OK are replaced as well.
    if (mt3dData && offerImportLog(mt3dData->importLKTFile(FileChoices::openTransportPackageFile(QStringLiteral("LKT")), &m_importEvents)))
        loadFromTransportModel();
}

void TransportDialog::import_sft_slot()
{
    if (mt3dData && offerImportLog(mt3dData->importSFTFile(FileChoices::openTransportPackageFile(QStringLiteral("SFT")), &m_importEvents)))
        loadFromTransportModel();
}

// Needs two name files, first that of the flow model, then that of the MT3D model. Cancelling
// either choice ends the import before mt3dData is touched.
void TransportDialog::import_mt3d_slot()
{
    if (!mt3dData)
        return;
    UserInteraction& person = UserInteraction::current();
    person.message(tr("To import the MT3D data sets. You need to \n(1) select the name file of the MODFLOW model, and "
                      "then \n(2) select the name file of the MT3D model."),
                   UserInteraction::Kind::Information);
    const QString flowNameFile =
        person.openFileName(tr("Name File of the MODFLOW Model"), tr("Name Files (*.nam *.mfn);;All Files (*)"));
    if (flowNameFile.isEmpty())
        return;
    const QString mt3dNameFile =
        person.openFileName(tr("Name File of the MT3D Model"), tr("Name Files (*.nam *.mtn);;All Files (*)"));
    if (mt3dNameFile.isEmpty())
        return;
    if (!offerImportLog(mt3dData->importMt3dModel(flowNameFile, mt3dNameFile, &m_importEvents)))
        return;
    // SFT and LKT are offered by this dialog under MT3D-USGS alone, so one of them being active
    // selects that engine; with neither active the model is taken as MT3DMS. Set before the
    // reload, which selects the engine from this value.
    mt3dData->TransportModel = mt3dData->sft->Active || mt3dData->lkt->Active ? ZMt3dData::MT3DUSGS : ZMt3dData::MT3DMS;
    mt3dData->markPackagesModified();
    loadFromTransportModel();
}

void TransportDialog::import_seawat_slot()
{
    if (!mt3dData)
        return;
    UserInteraction& person = UserInteraction::current();
    person.message(tr("To import the SEAWAT data sets. You need to select the name file\nof the SEAWAT model. Only the "
                      "SEAWAT related files will be\nimported."),
                   UserInteraction::Kind::Information);
    const QString nameFile =
        person.openFileName(tr("Open Name File of the SEAWAT Model"), tr("Name Files (*.nam);;All Files (*)"));
    if (nameFile.isEmpty() || !offerImportLog(mt3dData->importSeawatModel(nameFile, &m_importEvents)))
        return;
    // The engine follows from the kind of import, so no package has to be examined. It must be set
    // before the reload, which builds the reaction lists and shows the VDF and VSC rows by it.
    mt3dData->TransportModel = ZMt3dData::SEAWAT;
    mt3dData->markPackagesModified();
    loadFromTransportModel();
}

// Does nothing when the model has no session, so callers need not test for one.
void TransportDialog::markModelChanged() const
{
    if (ModelSessionLink* session = sessionOf(modflowData))
        session->markProjectChanged();
}

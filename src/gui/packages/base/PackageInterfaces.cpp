/*
 * Keeps a table with one row per package kind that ties the kind to its dialogs, field words,
 * captions, tree item, setting table and map display. The table is built on first use, and
 * building it registers nothing: the editor entries are functions that install() runs later, and
 * these put the dialogs into PackageRecordEdits. The other entries are factories and words that
 * callers fetch through of() or ofType(). install() also hands over the source of the result
 * contour options and the function that brings stored package items back. A row replaced through
 * set() after install() does not have its editors registered by that call.
 */
#include "gui/packages/base/PackageInterfaces.h"

#include "gui/forms/DataToolVariables.h"
#include "core/model/ModelChangeMark.h"
#include "gui/model/ModelChildItemKinds.h"
#include "core/project/ProjectChangeKept.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModelParts.h"
#include "gui/model/PackageRequestEditors.h"
#include "gui/model/XModflowItem.h"
#include "gui/packages/areal/ArealFieldForms.h"
#include "gui/packages/drn/DRNFieldForms.h"
#include "gui/packages/drt/DRTFieldForms.h"
#include "gui/packages/fhb/FHBFieldForms.h"
#include "gui/packages/ghb/GHBFieldForms.h"
#include "gui/packages/hfb/HFBFieldForms.h"
#include "gui/packages/ibs/IBSWords.h"
#include "gui/packages/lak/LAKWords.h"
#include "gui/packages/list/ListCellEditors.h"
#include "gui/packages/mnw1/MNW1FieldForms.h"
#include "gui/packages/mnw2/MNW2Words.h"
#include "gui/packages/riv/RIVFieldForms.h"
#include "gui/packages/str/STRFieldForms.h"
#include "gui/packages/sub/SUBWords.h"
#include "gui/packages/swi2/SWI2Words.h"
#include "gui/packages/sfr2/SFR2FieldForms.h"
#include "gui/packages/chd/CHDFieldForms.h"
#include "gui/packages/chd/ModflowCHDDialog.h"
#include "gui/packages/chd/ModflowCHDShapeDialog.h"
#include "gui/packages/de4/ModflowDE4Dialog.h"
#include "core/packages/de4/ZModflowDE4Package.h"
#include "core/packages/gmg/ZModflowGMGPackage.h"
#include "core/packages/pcgn/ZModflowPCGNPackage.h"
#include "core/packages/pcg/ZModflowPCGPackage.h"
#include "core/packages/sip/ZModflowSIPPackage.h"
#include "gui/packages/drn/ModflowDRNDialog.h"
#include "gui/packages/drn/ModflowDRNShapeDialog.h"
#include "gui/packages/fhb/ModflowFHBDialog.h"
#include "gui/packages/fhb/ModflowFHBShapeDialog.h"
#include "gui/packages/hfb/ModflowHFBDialog.h"
#include "gui/packages/hfb/ModflowHFBPolylineDialog.h"
#include "gui/packages/drt/ModflowDRTDialog.h"
#include "gui/packages/drt/ModflowDRTShapeDialog.h"
#include "gui/packages/ets/ModflowETSDialog.h"
#include "gui/packages/evt/ModflowEVTDialog.h"
#include "gui/model/XContourFolder.h"
#include "gui/model/XParameterContourFolder.h"
#include "gui/packages/sub/ModflowSUBDialog.h"
#include "gui/packages/swi2/ModflowSWI2Dialog.h"
#include "gui/packages/uzf/ModflowUZFDialog.h"
#include "gui/packages/ghb/ModflowGHBDialog.h"
#include "gui/packages/ghb/ModflowGHBShapeDialog.h"
#include "gui/packages/gmg/ModflowGMGDialog.h"
#include "gui/packages/ibs/ModflowIBSDialog.h"
#include "gui/packages/lak/ModflowLAKDialog.h"
#include "gui/packages/nwt/ModflowNWTDialog.h"
#include "gui/packages/oc/ModflowOCDialog.h"
#include "gui/packages/pcg/ModflowPCGDialog.h"
#include "gui/packages/pcgn/ModflowPCGNDialog.h"
#include "gui/packages/rch/ModflowRCHDialog.h"
#include "gui/packages/res/ModflowRESDialog.h"
#include "gui/packages/res/ModflowRESPolygonDialog.h"
#include "gui/packages/res/RESFieldForms.h"
#include "gui/packages/riv/ModflowRIVDialog.h"
#include "gui/packages/riv/ModflowRIVShapeDialog.h"
#include "gui/packages/sip/ModflowSIPDialog.h"
#include "gui/packages/str/ModflowSTRDialog.h"
#include "gui/packages/str/ModflowSTRPolylineDialog.h"
#include "gui/packages/mnw1/ModflowMNW1Dialog.h"
#include "gui/packages/mnw2/ModflowMNW2Dialog.h"
#include "gui/packages/wel/ModflowWELDialog.h"
#include "gui/packages/wel/ModflowWELShapeDialog.h"
#include "gui/packages/wel/WELFieldForms.h"
#include "gui/packages/wetting/ModflowWettingDialog.h"
#include "gui/packages/base/PackageDialogParts.h"
#include "gui/packages/chd/XModflowModelCHDItem.h"
#include "gui/packages/chd/XModflowModelCHDSettingTable.h"
#include "gui/packages/drn/XModflowModelDRNItem.h"
#include "gui/packages/drn/XModflowModelDRNSettingTable.h"
#include "gui/packages/hfb/XModflowModelHFBItem.h"
#include "gui/packages/hfb/XModflowModelHFBSettingTable.h"
#include "gui/packages/hfb/VModflowModelHFB.h"
#include "gui/packages/drt/XModflowModelDRTItem.h"
#include "gui/packages/drt/XModflowModelDRTSettingTable.h"
#include "gui/packages/ets/XModflowModelETSItem.h"
#include "gui/packages/evt/XModflowModelEVTItem.h"
#include "gui/packages/sub/XModflowModelSUBItem.h"
#include "gui/packages/uzf/XModflowModelUZFItem.h"
#include "gui/packages/uzf/XModflowModelUZFSettingTable.h"
#include "gui/packages/ghb/XModflowModelGHBItem.h"
#include "gui/packages/ghb/XModflowModelGHBSettingTable.h"
#include "gui/packages/list/VModflowListPackage.h"
#include "gui/packages/fhb/XModflowModelFHBItem.h"
#include "gui/packages/fhb/XModflowModelFHBProperty.h"
#include "gui/packages/ibs/XModflowModelIBSItem.h"
#include "gui/packages/ibs/XModflowModelIBSSettingTable.h"
#include "gui/packages/swi2/XModflowModelSWI2Item.h"
#include "gui/packages/lak/XModflowModelLAKItem.h"
#include "gui/packages/lak/XModflowModelLAKSettingTable.h"
#include "gui/packages/rch/XModflowModelRCHItem.h"
#include "gui/packages/res/XModflowModelRESItem.h"
#include "gui/packages/riv/XModflowModelRIVItem.h"
#include "gui/packages/riv/XModflowModelRIVSettingTable.h"
#include "gui/packages/str/XModflowModelSTRItem.h"
#include "gui/packages/str/XModflowModelSTRSettingTable.h"
#include "gui/packages/sfr2/XModflowModelSFR2Item.h"
#include "gui/packages/mnw1/XModflowModelMNW1Item.h"
#include "gui/packages/mnw1/XModflowModelMNW1SettingTable.h"
#include "gui/packages/mnw2/XModflowModelMNW2Item.h"
#include "gui/packages/mnw2/XModflowModelMNW2SettingTable.h"
#include "gui/packages/wel/XModflowModelWELItem.h"
#include "gui/packages/wel/XModflowModelWELSettingTable.h"
#include "gui/packages/wetting/XModflowModelWettingItem.h"
#include "gui/packages/lak/VModflowLAKPackage.h"
#include "gui/packages/mnw2/VModflowMNW2Package.h"
#include "core/packages/lak/ZModflowLAKPackage.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/packages/rch/ZModflowRCHPackage.h"
#include "core/packages/res/ZModflowRESPackage.h"
#include "core/packages/swi2/ZModflowSWI2Package.h"
#include "core/packages/wetting/ZModflowWetting.h"
#include "gui/packages/sfr2/ModflowSFR2Dialog.h"
#include "gui/packages/sfr2/ModflowSFR2PolylineDialog.h"
#include "core/model/ZModflowData.h"

#include <QApplication>
#include <QComboBox>
#include <QSpinBox>

#include <array>

namespace {

using Kind = PackageKind;
using Row = PackageInterfaces::Row;
using Installer = PackageInterfaces::Installer;

// setWindowFlags replaces the whole set of flags, so the dialog type and the title hints are
// listed together with the context help button.
constexpr Qt::WindowFlags kHelpDialogFlags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint;

// The wetting dialog over `parent`; it offers the layer choice or the Apply button as the edit
// asks.
bool editWetting(ZModflowWetting& wetting, ZModflowWetting::EditRequest& request, QWidget* parent)
{
    // belongsToModel() is tested first, as the package set is asked for only when the package has
    // a model. The dialog gets the grid only if that model holds a wetting package, and null
    // otherwise.
    const bool modelHasWetting =
        wetting.modelServices().belongsToModel() && wetting.packageSet().typedPackage(Kind::Wetting);
    ModflowWettingDialog dialog(modelHasWetting ? &wetting.grid() : nullptr, request.values, parent,
                                packageSettingsFile(&wetting));
    dialog.setWindowTitle(QStringLiteral("Wetting Capability"));
    dialog.setWindowFlags(kHelpDialogFlags);
    dialog.setModal(true);
    // A dialog without the combo box is left as it was built, and the scope below then becomes 0.
    if (dialog.comboBox) {
        dialog.comboBox->setVisible(request.withScope);
        if (request.withApply)
            dialog.bindApply(request.apply);
        if (!request.thresholdFocus)
            dialog.sbIWETIT->setFocus();
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The request is written only after OK, so a cancelled dialog leaves its values and scope as
    // the caller passed them.
    request.values = dialog.GetValues();
    request.scope = dialog.comboBox ? dialog.comboBox->currentIndex() : 0;
    return true;
}

// The reach editor of the stream package, its place kept in the package's settings file.
bool editStreamReaches(ZModflowSFR2Package& package, ZModflowSFR2Package::ReachEditRequest& request, QWidget* parent)
{
    // The wrapper adds the settings file argument, which gives the call the three-parameter form
    // that cellRequestDialog takes.
    return ModflowSFR2Dialog::edit(package, request, parent, packageSettingsFile(&package));
}

// The model's output control, made when missing.
std::unique_ptr<QDialog> outputControlDialog(QWidget* parent, ZModflowData* model, const QString& settingsFile)
{
    // This comes before the lookup so that a package made here is the one the dialog gets. Without
    // a model nothing is made and the dialog receives null.
    if (model)
        packageCreatedOnUse(model, PackageKind::OC);
    ZModflowOCPackage* oc = model ? packagesOf(model)->packageAs<ZModflowOCPackage>(PackageKind::OC) : nullptr;
    auto dialog = std::make_unique<ModflowOCDialog>(parent, oc, settingsFile);
    dialog->setWindowFlags(kHelpDialogFlags);
    dialog->setModal(true);
    return dialog;
}

// ---- Pieces of the rows ----

template <class Record, class Dialog, QList<Record> (Dialog::*storedCells)() const, bool transportBox>
Installer listCellEditor(Kind kind)
{
    // Returns the registration instead of doing it, so building the table has no side effects
    // until install() runs the function. The dialog's method that yields the edited records is a
    // template argument because its name differs by dialog, as with GetCells, GetValidCells and
    // GetInstances; each must be const and return a QList of the record.
    return [kind] { PackageRecordEdits::set(kind, editListCells<Dialog, Record, storedCells, transportBox>); };
}

// The record type is named by the caller, while the type of the edit function is deduced from the
// argument.
template <class Record, class Dialog>
Installer listShapeDialog(Kind kind, const Dialog& dialog)
{
    return [kind, dialog] { PackageRecordEdits::setShapeEditor(kind, listShapeEditor<Record>(dialog)); };
}

// The dialog of a kind whose package offers its cell or shape edits as requests (a cell
// dialog that does not take the section windows' cells leaves them to the package).
template <class Package, class Request>
Installer cellRequestDialog(Kind kind, bool (*dialog)(Package&, Request&, QWidget*), bool takesSections = true)
{
    // Package and Request are deduced from the dialog function's own parameters, so a row can't
    // pair a dialog with the request type of another package. The kind is not tied to them by
    // type, however, and must be given to match.
    return [kind, dialog, takesSections] {
        PackageRecordEdits::set(kind, requestCellEditor<Package, Request>(dialog), takesSections);
    };
}

// The shape counterpart of cellRequestDialog. One edit function can serve both when the package
// uses the same request for cells and shapes, as the recharge and evapotranspiration rows do.
template <class Package, class Request>
Installer shapeRequestDialog(Kind kind, bool (*dialog)(Package&, Request&, QWidget*))
{
    return [kind, dialog] { PackageRecordEdits::setShapeEditor(kind, requestShapeEditor<Package, Request>(dialog)); };
}

// The lambda states the base class as its return type, so that each table class gives a factory of
// the same signature. The table is made under the given parent.
template <class Table>
PackageInterfaces::SettingTableFactory settingTableOf()
{
    return [](QWidget* parent, XItem* item) -> XPropertyTableWidget* { return new Table(parent, item); };
}

// A solver's dialog over the model's package of the kind (null when it has none).
template <class Dialog, class Package>
PackageInterfaces::DialogFactory solverDialogOf(Kind kind)
{
    // The package is looked up each time the factory runs and not when the table is built, so the
    // dialog sees the package the model holds at that moment.
    return [kind](QWidget* parent, ZModflowData* model, const QString& settingsFile) -> std::unique_ptr<QDialog> {
        return std::make_unique<Dialog>(parent, model ? packagesOf(model)->packageAs<Package>(kind) : nullptr,
                                        settingsFile);
    };
}

// A function of its own, as this dialog also takes the model's change mark, which solverDialogOf
// does not pass. A missing model gives a null package, but the mark is still asked for.
std::unique_ptr<QDialog> pcgDialog(QWidget* parent, ZModflowData* model, const QString& settingsFile)
{
    ZModflowPCGPackage* pcg = model ? packagesOf(model)->packageAs<ZModflowPCGPackage>(Kind::PCG) : nullptr;
    return std::make_unique<ModflowPCGDialog>(parent, pcg, ModelChangeMark::of(model), settingsFile);
}

// ---- The rows ----

void addListRows(std::array<Row, PackageKindTable::kCount>& rows)
{
    // The kind appears both as the index of the row and as an argument of its editors, and the two
    // must agree: the index decides where the row is found, the argument decides which kind the
    // dialog is registered for. A copied block with one of them unchanged would replace the editor
    // of another kind.
    Row& wel = rows[int(Kind::WEL)];
    wel.cellEditor = listCellEditor<ZModflowWELCell, ModflowWELDialog, &ModflowWELDialog::GetCells, true>(Kind::WEL);
    wel.shapeEditor = listShapeDialog<ZModflowWELCell>(Kind::WEL, ModflowWELShapeDialog::edit);
    wel.fieldForms = &WELFieldForms::forms;
    // The markers are filled in later with the cell's position. The list packages' captions take
    // three numbers, while kinds edited by row and column, such as recharge, take two.
    wel.propertyCaptions = {"Wells at [%1, %2, %3]"};
    wel.treeItem = packageItemFactoryOf<XModflowModelWELItem>();
    wel.settingTable = settingTableOf<XModflowModelWELSettingTable>();

    Row& mnw1 = rows[int(Kind::MNW1)];
    // No shape editor is set for this kind; install() skips the empty entry. The records are read
    // through GetResultCells, which fills the same template slot as GetCells in the well row.
    mnw1.cellEditor = listCellEditor<ZModflowMNW1Cell, ModflowMNW1Dialog, &ModflowMNW1Dialog::GetResultCells, true>(Kind::MNW1);
    mnw1.fieldForms = &MNW1FieldForms::forms;
    mnw1.valueWords = &MNW1FieldForms::values;
    mnw1.propertyCaptions = {"Multinode Wells at [%1, %2, %3]"};
    mnw1.treeItem = packageItemFactoryOf<XModflowModelMNW1Item>();
    mnw1.settingTable = settingTableOf<XModflowModelMNW1SettingTable>();

    Row& mnw2 = rows[int(Kind::MNW2)];
    mnw2.treeItem = packageItemFactoryOf<XModflowModelMNW2Item>();
    mnw2.settingTable = settingTableOf<XModflowModelMNW2SettingTable>();
    // This kind goes through an edit request like the rows of addOtherRows, not through
    // listCellEditor, so it names no record type here.
    mnw2.cellEditor = cellRequestDialog(Kind::MNW2, ModflowMNW2Dialog::edit);
    mnw2.valueWords = &MNW2Words::values;
    mnw2.propertyCaptions = {"Multi-node Wells at [%1, %2, %3]"};
    // The factory takes the general package type and returns the general display type, so each
    // kind can supply its own map display behind one signature.
    mnw2.display = [](ZModflowPackage& package, MapView* view) -> std::unique_ptr<ZModflowPackageDisplay> {
        return std::make_unique<VModflowMNW2Package>(package, view);
    };

    Row& ghb = rows[int(Kind::GHB)];
    ghb.cellEditor = listCellEditor<ZModflowGHBCell, ModflowGHBDialog, &ModflowGHBDialog::GetValidCells, true>(Kind::GHB);
    ghb.shapeEditor = listShapeDialog<ZModflowGHBCell>(Kind::GHB, ModflowGHBShapeDialog::edit);
    ghb.fieldForms = &GHBFieldForms::forms;
    ghb.propertyCaptions = {"GHB at [%1, %2, %3]"};
    ghb.treeItem = packageItemFactoryOf<XModflowModelGHBItem>();
    ghb.settingTable = settingTableOf<XModflowModelGHBSettingTable>();

    Row& chd = rows[int(Kind::CHD)];
    // The last template argument is false for this kind and for HFB, and true for the other kinds
    // that use listCellEditor.
    chd.cellEditor = listCellEditor<ZModflowCHDCell, ModflowCHDDialog, &ModflowCHDDialog::GetCells, false>(Kind::CHD);
    chd.shapeEditor = listShapeDialog<ZModflowCHDCell>(Kind::CHD, ModflowCHDShapeDialog::edit);
    chd.fieldForms = &CHDFieldForms::forms;
    chd.propertyCaptions = {"CHD at [%1, %2, %3]"};
    chd.treeItem = packageItemFactoryOf<XModflowModelCHDItem>();
    chd.settingTable = settingTableOf<XModflowModelCHDSettingTable>();

    Row& riv = rows[int(Kind::RIV)];
    riv.cellEditor = listCellEditor<ZModflowRIVCell, ModflowRIVDialog, &ModflowRIVDialog::GetCells, true>(Kind::RIV);
    riv.shapeEditor = listShapeDialog<ZModflowRIVCell>(Kind::RIV, ModflowRIVShapeDialog::edit);
    riv.fieldForms = &RIVFieldForms::forms;
    riv.propertyCaptions = {"Rivers at [%1, %2, %3]"};
    riv.treeItem = packageItemFactoryOf<XModflowModelRIVItem>();
    riv.settingTable = settingTableOf<XModflowModelRIVSettingTable>();

    Row& drn = rows[int(Kind::DRN)];
    drn.cellEditor = listCellEditor<ZModflowDRNCell, ModflowDRNDialog, &ModflowDRNDialog::GetCells, true>(Kind::DRN);
    drn.shapeEditor = listShapeDialog<ZModflowDRNCell>(Kind::DRN, ModflowDRNShapeDialog::edit);
    drn.fieldForms = &DRNFieldForms::forms;
    // The second caption has a single marker for the instance's number. Among these rows it is
    // given for DRN and DRT.
    drn.propertyCaptions = {"DRN at [%1, %2, %3]", "Instance %1"};
    drn.treeItem = packageItemFactoryOf<XModflowModelDRNItem>();
    drn.settingTable = settingTableOf<XModflowModelDRNSettingTable>();

    Row& hfb = rows[int(Kind::HFB)];
    hfb.cellEditor = listCellEditor<ZModflowHFBCell, ModflowHFBDialog, &ModflowHFBDialog::GetCells, false>(Kind::HFB);
    hfb.shapeEditor = listShapeDialog<ZModflowHFBCell>(Kind::HFB, ModflowHFBPolylineDialog::edit);
    hfb.fieldForms = &HFBFieldForms::forms;
    hfb.propertyCaptions = {"HFB at [%1, %2, %3]"};
    hfb.treeItem = packageItemFactoryOf<XModflowModelHFBItem>();
    hfb.settingTable = settingTableOf<XModflowModelHFBSettingTable>();
    hfb.display = [](ZModflowPackage& package, MapView* view) -> std::unique_ptr<ZModflowPackageDisplay> {
        return std::make_unique<VModflowModelHFB>(package, view);
    };

    Row& drt = rows[int(Kind::DRT)];
    drt.cellEditor = listCellEditor<ZModflowDRTCell, ModflowDRTDialog, &ModflowDRTDialog::GetInstances, true>(Kind::DRT);
    drt.shapeEditor = listShapeDialog<ZModflowDRTCell>(Kind::DRT, ModflowDRTShapeDialog::edit);
    drt.fieldForms = &DRTFieldForms::forms;
    drt.propertyCaptions = {"DRT at [%1, %2, %3]", "Instance %1"};
    drt.treeItem = packageItemFactoryOf<XModflowModelDRTItem>();
    drt.settingTable = settingTableOf<XModflowModelDRTSettingTable>();
}

void addOtherRows(std::array<Row, PackageKindTable::kCount>& rows)
{
    Row& rch = rows[int(Kind::RCH)];
    // The same edit function is registered for cells and for shapes; the request carries the role
    // that tells the dialog which one is being edited.
    rch.cellEditor = cellRequestDialog(Kind::RCH, ModflowRCHDialog::edit);
    rch.shapeEditor = shapeRequestDialog(Kind::RCH, ModflowRCHDialog::edit);
    rch.treeItem = packageItemFactoryOf<XModflowModelRCHItem>();
    rch.propertyCaptions = {"Recharge at [%1, %2]"};
    rch.valueWords = &ArealFieldForms::rchWords;
    rch.propertyCaptions = {"Recharge at [%1, %2]"};

    Row& res = rows[int(Kind::RES)];
    res.cellEditor = cellRequestDialog(Kind::RES, ModflowRESDialog::edit);
    // Here the shape editor is a separate polygon dialog, whereas the recharge row uses one dialog
    // for both.
    res.shapeEditor = shapeRequestDialog(Kind::RES, ModflowRESPolygonDialog::edit);
    res.fieldForms = &RESFieldForms::forms;
    res.valueWords = &RESFieldForms::values;
    res.propertyCaptions = {"Reservoir at [%1, %2]"};
    res.treeItem = packageItemFactoryOf<XModflowModelRESItem>();

    Row& str = rows[int(Kind::STR)];
    str.cellEditor = cellRequestDialog(Kind::STR, ModflowSTRDialog::edit);
    str.shapeEditor = shapeRequestDialog(Kind::STR, ModflowSTRPolylineDialog::edit);
    str.fieldForms = &STRFieldForms::all;
    str.propertyCaptions = {"Reaches at [%1, %2, %3]"};
    str.treeItem = packageItemFactoryOf<XModflowModelSTRItem>();
    str.settingTable = settingTableOf<XModflowModelSTRSettingTable>();

    Row& lak = rows[int(Kind::LAK)];
    // Lakes get a cell editor but no shape editor, so install() registers one dialog for this
    // kind.
    lak.cellEditor = cellRequestDialog(Kind::LAK, ModflowLAKDialog::edit);
    lak.valueWords = &LAKWords::values;
    lak.propertyCaptions = {"Lake at [%1, %2, %3]"};
    lak.treeItem = packageItemFactoryOf<XModflowModelLAKItem>();
    lak.settingTable = settingTableOf<XModflowModelLAKSettingTable>();
    lak.display = [](ZModflowPackage& package, MapView* view) -> std::unique_ptr<ZModflowPackageDisplay> {
        return std::make_unique<VModflowLAKPackage>(package, view);
    };

    Row& evt = rows[int(Kind::EVT)];
    evt.cellEditor = cellRequestDialog(Kind::EVT, ModflowEVTDialog::edit);
    evt.shapeEditor = shapeRequestDialog(Kind::EVT, ModflowEVTDialog::edit);
    evt.treeItem = packageItemFactoryOf<XModflowModelEVTItem>();
    evt.valueWords = &ArealFieldForms::evtWords;
    evt.propertyCaptions = {"EVT at [%1, %2]"};

    Row& ets = rows[int(Kind::ETS)];
    ets.cellEditor = cellRequestDialog(Kind::ETS, ModflowETSDialog::edit);
    ets.shapeEditor = shapeRequestDialog(Kind::ETS, ModflowETSDialog::edit);
    ets.treeItem = packageItemFactoryOf<XModflowModelETSItem>();
    // The words are stored as a function's address and not as a built object, so filling the table
    // does not build the word lists.
    ets.valueWords = &ArealFieldForms::etsWords;
    ets.propertyCaptions = {"ETS at [%1, %2]"};

    Row& sub = rows[int(Kind::SUB)];
    sub.treeItem = packageItemFactoryOf<XModflowModelSUBItem>();
    sub.cellEditor = [] {
        // The trailing call matters: cellRequestDialog only returns an installer, and this lambda
        // is itself the installer that install() runs. Without the call the dialog would never be
        // registered, while the contour source below still would be.
        cellRequestDialog(Kind::SUB, ModflowSUBDialog::edit)();
        XParameterContourFolder::setSubArraySource([](const ZModflowData& model) {
            // The package is looked up in the model passed at each call, so the list follows the
            // model being asked about. A model without this package gives an empty list.
            auto* sub = model.packageSet().packageAs<ZModflowSUBPackage>(Kind::SUB);
            return sub ? DataToolVariables::of(sub) : ZObjectData::KeyLabelList();
        });
    };
    sub.valueWords = &SUBWords::values;
    sub.propertyCaptions = {"SUB at [%1, %2]"};
    Row& swi2 = rows[int(Kind::SWI2)];
    swi2.treeItem = packageItemFactoryOf<XModflowModelSWI2Item>();
    swi2.cellEditor = cellRequestDialog(Kind::SWI2, ModflowSWI2Dialog::edit);
    swi2.shapeEditor = shapeRequestDialog(Kind::SWI2, ModflowSWI2Dialog::edit);
    swi2.valueWords = &SWI2Words::values;
    swi2.propertyCaptions = {"SWI2 at [%1, %2, %3]"};
    Row& fhb = rows[int(Kind::FHB)];
    fhb.treeItem = packageItemFactoryOf<XModflowModelFHBItem>();
    fhb.fieldForms = &FHBFieldForms::forms;
    fhb.propertyCaptions = {"FHB at [%1, %2, %3]"};
    fhb.settingTable = settingTableOf<XModflowModelFHBProperty>();
    // Cells and shapes have different dialogs here, and each is adapted by the request type its
    // own edit function takes.
    fhb.cellEditor = cellRequestDialog(Kind::FHB, ModflowFHBDialog::edit);
    fhb.shapeEditor = shapeRequestDialog(Kind::FHB, ModflowFHBShapeDialog::edit);
    fhb.display = [](ZModflowPackage& package, MapView* view) -> std::unique_ptr<ZModflowPackageDisplay> {
        return std::make_unique<VModflowListPackage>(package, view);
    };
    Row& ibs = rows[int(Kind::IBS)];
    ibs.treeItem = packageItemFactoryOf<XModflowModelIBSItem>();
    ibs.settingTable = settingTableOf<XModflowModelIBSSettingTable>();
    ibs.cellEditor = cellRequestDialog(Kind::IBS, ModflowIBSDialog::edit);
    ibs.shapeEditor = shapeRequestDialog(Kind::IBS, ModflowIBSDialog::edit);
    ibs.valueWords = &IBSWords::values;
    ibs.propertyCaptions = {"IBS at [%1, %2, %3]"};

    Row& uzf = rows[int(Kind::UZF)];
    uzf.cellEditor = cellRequestDialog(Kind::UZF, ModflowUZFDialog::edit);
    uzf.shapeEditor = shapeRequestDialog(Kind::UZF, ModflowUZFDialog::edit);
    uzf.treeItem = packageItemFactoryOf<XModflowModelUZFItem>();
    uzf.valueWords = &ArealFieldForms::uzfWords;
    uzf.propertyCaptions = {"UZF at [%1, %2]"};
    uzf.settingTable = settingTableOf<XModflowModelUZFSettingTable>();

    Row& wetting = rows[int(Kind::Wetting)];
    // The false leaves the section windows' cells to the package, because this dialog does not
    // take them. It is the one row here that passes it; the others keep the default of true.
    wetting.cellEditor = cellRequestDialog(Kind::Wetting, editWetting, false);
    wetting.shapeEditor = shapeRequestDialog(Kind::Wetting, editWetting);
    wetting.treeItem = packageItemFactoryOf<XModflowModelWettingItem>();

    Row& sfr2 = rows[int(Kind::SFR2)];
    sfr2.treeItem = packageItemFactoryOf<XModflowModelSFR2Item>();
    // Reaches are edited through the local wrapper, which supplies the settings file, while shapes
    // go directly to the polyline dialog.
    sfr2.cellEditor = cellRequestDialog(Kind::SFR2, editStreamReaches);
    sfr2.shapeEditor = shapeRequestDialog(Kind::SFR2, ModflowSFR2PolylineDialog::edit);
    sfr2.fieldForms = &SFR2FieldForms::forms;
    sfr2.valueWords = &SFR2FieldForms::values;
    sfr2.propertyCaptions = {"Reaches at [%1, %2, %3]"};

    // From here on the rows hold just a settings dialog. With no cell or shape editor, install()
    // has nothing to run for them.
    rows[int(Kind::OC)].settingsDialog = outputControlDialog;

    rows[int(Kind::DE4)].settingsDialog = solverDialogOf<ModflowDE4Dialog, ZModflowDE4Package>(Kind::DE4);
    rows[int(Kind::GMG)].settingsDialog = solverDialogOf<ModflowGMGDialog, ZModflowGMGPackage>(Kind::GMG);
    // This dialog takes the model itself and not a package, so solverDialogOf does not fit and no
    // lookup is made here.
    rows[int(Kind::NWT)].settingsDialog = [](QWidget* parent, ZModflowData* model,
                                             const QString& settingsFile) -> std::unique_ptr<QDialog> {
        return std::make_unique<ModflowNWTDialog>(parent, model, settingsFile);
    };
    rows[int(Kind::PCG)].settingsDialog = pcgDialog;
    rows[int(Kind::PCGN)].settingsDialog = solverDialogOf<ModflowPCGNDialog, ZModflowPCGNPackage>(Kind::PCGN);
    rows[int(Kind::SIP)].settingsDialog = solverDialogOf<ModflowSIPDialog, ZModflowSIPPackage>(Kind::SIP);
}

std::array<Row, PackageKindTable::kCount>& interfaceRows()
{
    // Built once, on the first call from anywhere, so of() works before install() has run. The
    // reference returned is not const because set() writes through it.
    static std::array<Row, PackageKindTable::kCount> rows = [] {
        std::array<Row, PackageKindTable::kCount> built;
        // The two functions fill different kinds, so their order does not matter. A kind added to
        // both would keep the entries written last, mixed with those of the first that were not
        // overwritten.
        addListRows(built);
        addOtherRows(built);
        return built;
    }();
    return rows;
}

// The package results "Result Contours" offers: what the packages' output switches save.
XContourFolder::ResultOutputOptions resultOutputOptions(const ZModflowData& model)
{
    // A package the model lacks leaves its options at their defaults. With SUB present and IBS
    // absent, for example, just the three SUB options are taken from output switches.
    XContourFolder::ResultOutputOptions options;
    if (const auto* sub = model.packageSet().packageAs<ZModflowSUBPackage>(Kind::SUB)) {
        options.subSubsidence = sub->saveSubsidence();
        options.subCompaction = sub->saveCompaction();
        options.subDisplacement = sub->saveVerticalDisplacement();
    }
    if (const auto* ibs = model.packageSet().packageAs<ZModflowIBSPackage>(Kind::IBS)) {
        options.ibsSubsidence = ibs->saveSubsidence;
        options.ibsCompaction = ibs->saveCompaction;
        options.ibsCriticalHead = ibs->savePreconsolidationHead;
    }
    // This option takes the package's NSRF value, unlike the SUB and IBS options above, which take
    // save switches.
    if (const auto* swi = model.packageSet().packageAs<ZModflowSWI2Package>(Kind::SWI2))
        options.zetaSurfaces = swi->NSRF;
    return options;
}

// A stored package comes back as its kind's tree item; a model that holds the package already
// (an imported one, or one its model document made again at open) gets the item of that package,
// not a second package read from the store, and the item shows the package's state: an inactive
// one unchecked, as its restored item would.
XItem* restoredPackageItem(const ModelChildItemRequest& request)
{
    const Row* row = PackageInterfaces::ofType(request.dataType);
    // Null covers a type that belongs to no package kind, a kind whose row names no tree item, and
    // a request without a model item. The row is tested first, since the next test reads it.
    if (!row || !row->treeItem || !request.modelItem)
        return nullptr;
    ZModflowData* model = request.modelItem->model();
    PackageKind kind;
    // kindOfType fills in kind, and the lookup uses it only when that call succeeded. Without a
    // model the chain stops earlier and held stays null.
    const ZModflowPackage* held =
        model && PackageKindTable::kindOfType(request.dataType, kind) ? model->packageSet().typedPackage(kind) : nullptr;
    // With no package in the model, the item is restored from the store by the request's key. The
    // create call below takes no key, as the package is already there.
    if (!held)
        return row->treeItem.restore(request.modelItem, request.parent, request.key);
    XItem* item = row->treeItem.create(request.modelItem, request.parent);
    if (item && !held->Active) {
        // The object must outlive the setCheckState call, so it is a named local that ends with
        // this block. Written as an unnamed temporary it would be gone before the box is
        // unchecked. The item is tested for null above because its session is read here.
        const ProjectChangeKept kept(item->session());
        item->setCheckState(0, Qt::Unchecked);
    }
    return item;
}

}  // namespace

const PackageInterfaces::Row& PackageInterfaces::of(Kind kind)
{
    // The reference stays valid for the whole run, since the rows are a static array. It refers to
    // the live row, so a later set() for the same kind changes what it shows; copy the row to keep
    // the old one.
    return interfaceRows()[int(kind)];
}

const PackageInterfaces::Row* PackageInterfaces::ofType(int dataType)
{
    Kind kind;
    // kind is read only after kindOfType has succeeded and set it. The pointer is to the row in
    // the table, so the caller must not delete it.
    return PackageKindTable::kindOfType(dataType, kind) ? &of(kind) : nullptr;
}

void PackageInterfaces::set(Kind kind, const Row& row)
{
    // The whole row is replaced, including entries left empty in the new one. To change one entry,
    // copy the row from of(), alter the copy and pass that. Editors in the new row take effect
    // when install() runs afterwards.
    interfaceRows()[int(kind)] = row;
}

void PackageInterfaces::install()
{
    XContourFolder::setResultOutputSource(resultOutputOptions);
    for (const Row& row : interfaceRows())
        for (const Installer* install : {&row.cellEditor, &row.shapeEditor})
            if (*install)
                (*install)();
    // From this call on, a stored package item is brought back through restoredPackageItem, which
    // reads the tree item factory from the table at that time and not from a copy made here.
    registerModelChildItemFactory(ModelChildItemKind::Package, restoredPackageItem);
}

/*
 * Builds the transport sub-menu of a model and keeps its check marks, visibility and enabled
 * states in step with the model's stored data. Commands start from the active model: they open a
 * dialog, start a run, show a chart or listing, or write a report. The constructor creates the
 * actions first, and updateMenu then rewrites their states from the package flags, the stored
 * arrays and settings, and the files in the model folder. Entries that stand for an array are
 * registered under its data type, so the tables and loops here reach them by type and not by a
 * member of their own. A dialog that can change those states is followed by another updateMenu
 * when it is accepted.
 */
#include "gui/menus/Mt3dmsMenu.h"

#include "gui/widgets/FileOfferPrompt.h"
#include "gui/canvas/MapView.h"
#include "core/app/XEnum.h"
#include "core/runs/EnginePaths.h"
#include "gui/widgets/FileChoices.h"
#include "gui/widgets/SelectItemDialog.h"
#include "core/interaction/UserInteraction.h"
#include "gui/menus/DiscretizationMenu.h"
#include "gui/menus/ModelMenu.h"
#include "gui/model/ModelSelection.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ModelDataStore.h"
#include "gui/menus/PackageActivationPrompt.h"
#include "core/model/ZMt3dData.h"
#include "core/packages/wel/ZModflowWELPackage.h"
#include "core/results/ZMt3dConcResult.h"
#include "gui/transport/Mt3dADVDialog.h"
#include "core/transport/Mt3dADVPackage.h"
#include "core/transport/Mt3dDSPPackage.h"
#include "gui/transport/Mt3dGCGDialog.h"
#include "core/transport/Mt3dGCGPackage.h"
#include "core/transport/MassBudgetFile.h"
#include "gui/transport/Mt3dOCDialog.h"
#include "core/transport/Mt3dRCTPackage.h"
#include "core/transport/Mt3dSSMPackage.h"
#include "core/transport/ProductionConcentrationReport.h"
#include "core/transport/SeawatVDFPackage.h"
#include "core/transport/SeawatVSCPackage.h"
#include "gui/transport/TransportDialog.h"
#include "core/transport/ZMT3DMultiSpeciesData.h"
#include "core/transport/ZMt3dConcentrationReport.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QProcess>

namespace {

// A non-null result guarantees a non-null model, which is why the slots below use item->model()
// without testing it again. Null covers both no active item and an item that has no model, and
// each slot then does nothing.
XModflowItem* activeTransportItem(const ModelSelection& selection)
{
    XModflowItem* item = selection.activeModel();
    return item && item->model() ? item : nullptr;
}

// Looks only at whether the store has an entry under the type's name. It does not read the array,
// so a stored array counts whatever values it holds.
bool arrayStored(const ZModflowData& model, int dataType)
{
    return ModelDataStore::modelDataExists(&model, modelDataTypeName(dataType), -1, -1, -1);
}

// Settings live in the same store as the arrays, under the package key plus a fixed suffix. The
// suffix is part of the storage name: changing it here would make existing settings look absent.
bool settingsStored(const ZModflowData& model, const QString& key)
{
    return ModelDataStore::modelDataExists(&model, key + QStringLiteral("_BasicSettingsXML"), -1, -1, -1);
}

// Both conditions are needed: a package can be flagged active before any settings have been stored
// for it, and stored settings remain when a package is switched off. A null package counts as
// inactive, so callers can pass a lookup result directly.
bool activeWithSettings(const ZModflowData& model, const ZModflowPackage* package)
{
    return package && package->Active && settingsStored(model, package->key());
}

// The mark for data or settings that take effect. The icon is a function-local static, made once
// on the first call and shared afterwards; since the calls come from an existing menu, it is not
// built during static initialization, before the application object exists.
const QIcon& inUseMark()
{
    static const QIcon mark(QStringLiteral(":/images/check2.png"));
    return mark;
}

// The mark for something that is stored but currently switched off, such as an inactive package or
// a source array whose option is not set.
const QIcon& storedMark()
{
    static const QIcon mark(QStringLiteral(":/images/check1.png"));
    return mark;
}

// The argument can be a bare file name because the editor is started with the model folder as its
// working directory. It runs detached, so the program neither waits for it nor closes it. With no
// editor configured the call does nothing.
void startTextEditor(const EnginePaths& engines, const ZModflowData& model, const QString& argument)
{
    const QString editor = engines.textEditorProgram();
    if (!editor.isEmpty())
        QProcess::startDetached(editor, {argument}, model.GetModelFolder(false));
}

// The entries of the Reaction (RCT) sub-menu, the types of sorption (Isothm) and reaction
// (Ireact) that show them.
struct ReactionEntry
{
    // The type is the key under which the entry's action was registered. An empty list matches no
    // value, so a row with an empty isothm list depends on Ireact alone, and the reverse.
    int dataType;
    QList<int> isothm;
    QList<int> ireact;
};

// Visibility rules as data, read by updateReactionEntries and, for the types only, by updateMarks.
// Both use the action of each row without a null check, so a new row also needs its entry in
// buildPackagesMenu. No list contains 0, which lets 0 stand for "show nothing" when there is no
// reaction package.
const QList<ReactionEntry>& reactionEntries()
{
    static const QList<ReactionEntry> entries{
        {XEnum::MDT_MT3DRCT_SrconcSorb, {4}, {}},
        {XEnum::MDT_MT3DRCT_SrconcIm, {5, 6, -6}, {}},
        {XEnum::MDT_MT3DRCT_Kd, {1, 4, 6}, {}},
        {XEnum::MDT_MT3DRCT_Kdm, {-6}, {}},
        {XEnum::MDT_MT3DRCT_Kdim, {-6}, {}},
        {XEnum::MDT_MT3DRCT_Kf, {2}, {}},
        {XEnum::MDT_MT3DRCT_FreundlichA, {2}, {}},
        {XEnum::MDT_MT3DRCT_Kl, {3}, {}},
        {XEnum::MDT_MT3DRCT_SorptionCapacity, {3}, {}},
        {XEnum::MDT_MT3DRCT_PorosityIm, {5, 6, -6}, {}},
        {XEnum::MDT_MT3DRCT_1stMTR_DS, {4}, {}},
        {XEnum::MDT_MT3DRCT_1stMTR_DD, {5, 6, -6}, {}},
        {XEnum::MDT_MT3DRCT_RC11, {}, {1, 3}},
        {XEnum::MDT_MT3DRCT_RC21, {}, {1, 3}},
        {XEnum::MDT_MT3DRCT_RC14, {}, {100}},
        {XEnum::MDT_MT3DRCT_RC24, {}, {100}},
        {XEnum::MDT_MT3DRCT_RC12, {}, {2}},
        {XEnum::MDT_MT3DRCT_Ks, {}, {2}},
    };
    return entries;
}

// The source arrays of the Sink/Source Mixing (SSM) sub-menu, each with a mixing option.
const QList<int>& sourceTypes()
{
    static const QList<int> types{XEnum::MDT_MT3DSSM_EVT, XEnum::MDT_MT3DSSM_CGWET, XEnum::MDT_MT3DSSM_CONSTANT_HEAD,
                                  XEnum::MDT_MT3DSSM_RCH, XEnum::MDT_MT3DSSM_CUZRCH, XEnum::MDT_MT3DSSM_LAK,
                                  XEnum::MDT_MT3DSSM_MassLoading, XEnum::MDT_MT3DSSM_SPECIFIED_CONC};
    return types;
}

}  // namespace

// Actions are added in the order in which they appear. All of them must exist before the first
// updateMenu, which uses them unchecked; the constructor itself sets no marks or enabled states.
// The selectors pointer may be null and is tested before use, while dialogWindow becomes the
// parent of the dialogs opened by the commands.
Mt3dmsMenu::Mt3dmsMenu(QWidget* parent, ModelSelection& selection, MapView& mapView, const EnginePaths& engines,
                       const QString& settingsFile, QWidget* dialogWindow, DiscretizationMenu* selectors)
    : XMenu(QStringLiteral("MT3D/SEAWAT"), parent), m_selection(selection), m_mapView(mapView), m_engines(engines),
      m_settingsFile(settingsFile), m_dialogWindow(dialogWindow), m_selectors(selectors)
{
    settingsAction = addAction(QStringLiteral("Settings..."), this, &Mt3dmsMenu::SimulationSettings_slot);
    settingsAction->setToolTip(QStringLiteral("Configure settings for the transport model."));
    addSeparator();
    addArrayAction(this, XEnum::MDT_MT3DSCONC, QStringLiteral("Initial Concentration"),
                   QStringLiteral("Defines the starting concentration of individual species."),
                   &Mt3dmsMenu::InitialConcentration_slot);
    addSeparator();
    buildPackagesMenu();
    addSeparator();
    gcgAction = addAction(QStringLiteral("GCG Solver..."), this, &Mt3dmsMenu::GCG_slot);
    addSeparator();
    outputControlAction = addAction(QStringLiteral("Output Control..."), this, &Mt3dmsMenu::oc_slot);
    addSeparator();
    runAction = addAction(QStringLiteral("Run..."), this, &Mt3dmsMenu::run_slot);
    addSeparator();
    buildViewMenu();
}

// Creates the entry and also files it under its data type. An array entry added directly with
// addAction would work when clicked, but the updates by type could not find it to set its mark or
// state.
QAction* Mt3dmsMenu::addArrayAction(QMenu* menu, int dataType, const QString& text, const QString& toolTip,
                                    void (Mt3dmsMenu::*slot)())
{
    QAction* action = menu->addAction(text, this, slot);
    action->setToolTip(toolTip);
    m_arrayActions.insert(dataType, action);
    return action;
}

// Every sub-menu entry is created here, whatever the model's settings are. Later updates only
// hide, disable or mark entries, so the menu is never rebuilt when another model becomes active or
// an option changes.
void Mt3dmsMenu::buildPackagesMenu()
{
    packagesMenu = new XMenu(QStringLiteral("Packages"), this);
    addMenu(packagesMenu);
    advectionAction = packagesMenu->addAction(QStringLiteral("Advection (ADV)..."), this, &Mt3dmsMenu::Advection_slot);
    advectionAction->setToolTip(QStringLiteral("Defines the parameters for the Advection package."));

    dspMenu = new XMenu(QStringLiteral("Dispersion (DSP)"), this);
    packagesMenu->addMenu(dspMenu);
    addArrayAction(dspMenu, XEnum::MDT_MT3DDSP_AL, QStringLiteral("Longitudinal Dispersivity"),
                   QStringLiteral("Defines the longitudinal dispersivity for the Dispersion package. \nUse "
                                  "Discretization > Layer Property to specify the ratio of the \ntransverse dispersivity "
                                  "to the longitudinal dispersivity."),
                   &Mt3dmsMenu::DSP_AL_slot);
    addArrayAction(dspMenu, XEnum::MDT_MT3DDSP_DMCOEF, QStringLiteral("Diffusion Coefficient"),
                   QStringLiteral("Defines the species-dependent effective molecular \ndiffusion coefficient for the "
                                  "Dispersion package."),
                   &Mt3dmsMenu::DSP_DMCOEF_slot);

    rctMenu = new XMenu(QStringLiteral("Reaction (RCT)"), this);
    packagesMenu->addMenu(rctMenu);
    // Shortens the rows below by fixing the target menu. The texts are read as Latin-1, so a
    // character outside that set needs another conversion.
    const auto reaction = [this](int type, const char* text, const char* tip, void (Mt3dmsMenu::*slot)()) {
        addArrayAction(rctMenu, type, QString::fromLatin1(text), QString::fromLatin1(tip), slot);
    };
    reaction(XEnum::MDT_MT3DRCT_SrconcSorb, "Initial Concentration (Sorbed Phase)",
             "Defines the initial Concentration for the sorbed phase.", &Mt3dmsMenu::RCT_SrconcSorb_slot);
    reaction(XEnum::MDT_MT3DRCT_SrconcIm, "Initial Concentration (Immobile Liquid Phase)",
             "Defines the initial Concentration for the immobile liquid phase.", &Mt3dmsMenu::RCT_SrconcIm_slot);
    rctMenu->addSeparator();
    reaction(XEnum::MDT_MT3DRCT_Kd, "Distribution Coefficient", "Defines the distribution coefficient",
             &Mt3dmsMenu::RCT_Kd_slot);
    reaction(XEnum::MDT_MT3DRCT_Kdm, "Distribution Coefficient (Mobile Domain)",
             "Defines the distribution coefficient for the mobile domain", &Mt3dmsMenu::RCT_Kdm_slot);
    reaction(XEnum::MDT_MT3DRCT_Kdim, "Distribution Coefficient (Immobile Domain)",
             "Defines the distribution coefficient for the immobile domain", &Mt3dmsMenu::RCT_Kdim_slot);
    rctMenu->addSeparator();
    reaction(XEnum::MDT_MT3DRCT_Kf, "Freundlich equilibrium constant", "Defines the Freundlich equilibrium constant",
             &Mt3dmsMenu::RCT_Kf_slot);
    reaction(XEnum::MDT_MT3DRCT_FreundlichA, "Freundlich equilibrium exponent A)", "Defines the Freundlich exponent A",
             &Mt3dmsMenu::RCT_FreundlichA_slot);
    rctMenu->addSeparator();
    reaction(XEnum::MDT_MT3DRCT_Kl, "Langmuir equilibrium constant", "Defines the Langmuir equilibrium constant",
             &Mt3dmsMenu::RCT_Kl_slot);
    reaction(XEnum::MDT_MT3DRCT_SorptionCapacity, "Sorption Capacity",
             "Defines the Sorption Capacity for the Langmuir sorption", &Mt3dmsMenu::RCT_SorptionCapacity_slot);
    rctMenu->addSeparator();
    reaction(XEnum::MDT_MT3DRCT_PorosityIm, "Porosity (Immobile Domain)", "Defines the porosity of the immobile domain.",
             &Mt3dmsMenu::RCT_PorosityIm_slot);
    rctMenu->addSeparator();
    reaction(XEnum::MDT_MT3DRCT_1stMTR_DS, "Mass Transfer Rate (Between Phases)",
             "Defines the first-order mass transfer rate\nbetween dissolved and sorbed phases.",
             &Mt3dmsMenu::RCT_1stMTR_DS_slot);
    reaction(XEnum::MDT_MT3DRCT_1stMTR_DD, "Mass Transfer Rate (Between Domains)",
             "Defines the first-order mass transfer rate\nbetween mobile and immobile domains.",
             &Mt3dmsMenu::RCT_1stMTR_DD_slot);
    rctMenu->addSeparator();
    reaction(XEnum::MDT_MT3DRCT_RC11, "First-Order Reaction Rate (Dissolved Phase)",
             "Defines the first-order reaction rate for the dissolved phase.", &Mt3dmsMenu::RCT_RC11_slot);
    reaction(XEnum::MDT_MT3DRCT_RC21, "First-Order Reaction Rate (Sorbed Phase)",
             "Defines the first-order reaction rate for the sorbed phase.", &Mt3dmsMenu::RCT_RC21_slot);
    rctMenu->addSeparator();
    reaction(XEnum::MDT_MT3DRCT_RC14, "Zero-Order Reaction Rate (Dissolved Phase)",
             "Defines the zero-order reaction rate for the dissolved phase.", &Mt3dmsMenu::RCT_RC14_slot);
    reaction(XEnum::MDT_MT3DRCT_RC24, "Zero-Order Reaction Rate (Sorbed Phase)",
             "Defines the zero-order reaction rate for the sorbed phase.", &Mt3dmsMenu::RCT_RC24_slot);
    rctMenu->addSeparator();
    reaction(XEnum::MDT_MT3DRCT_RC12, "Bacterium Growth Rate (Monod kinetics)",
             "Defines the product of the total microbial concentration \nand maximum specific growth rate of the "
             "bacterium.",
             &Mt3dmsMenu::RCT_RC12_slot);
    reaction(XEnum::MDT_MT3DRCT_Ks, "Half-Saturation constant Ks (Monod kinetics)",
             "Defines the half-saturation constant Ks for Monod kinetics.", &Mt3dmsMenu::RCT_Ks_slot);

    ssmMenu = new XMenu(QStringLiteral("Sink/Source Mixing (SSM)"), this);
    packagesMenu->addMenu(ssmMenu);
    // The same shortening for the source arrays. The types passed here have to cover those listed
    // in sourceTypes, whose loop sets a mark on each one.
    const auto source = [this](int type, const char* text, const char* tip, void (Mt3dmsMenu::*slot)()) {
        addArrayAction(ssmMenu, type, QString::fromLatin1(text), QString::fromLatin1(tip), slot);
    };
    source(XEnum::MDT_MT3DSSM_EVT, "Evapotranspiration (EVT or ETS)",
           "Defines the concentration associated with the EVT or ETS (sink) flux.", &Mt3dmsMenu::SSC_EVT_slot);
    source(XEnum::MDT_MT3DSSM_CGWET, "Unsaturated Zone Seepage Flux",
           "Defines the concentration associated with\nthe UZF1 seepage (sink) flux.", &Mt3dmsMenu::SSC_GWET_slot);
    ssmMenu->addSeparator();
    source(XEnum::MDT_MT3DSSM_CONSTANT_HEAD, "Constant-Head Cells",
           "Defines the concentration associated with \nthe constant-head (source) flux.", &Mt3dmsMenu::SSC_FixedHead_slot);
    source(XEnum::MDT_MT3DSSM_RCH, "Recharge (RCH)", "Defines the concentration associated with \nthe RCH (source) flux.",
           &Mt3dmsMenu::SSC_RCH_slot);
    source(XEnum::MDT_MT3DSSM_CUZRCH, "Unsaturated Zone Infiltration Flux",
           "Defines the concentration associated with \nthe UZF1 infiltration (source) flux.", &Mt3dmsMenu::SSC_UZRCH_slot);
    source(XEnum::MDT_MT3DSSM_LAK, "Lake (LAK)", "Defines the concentration associated with \nthe lake (source) flux.",
           &Mt3dmsMenu::SSC_LAK_slot);
    ssmMenu->addSeparator();
    source(XEnum::MDT_MT3DSSM_MassLoading, "Mass-Loading Rate", "Defines mass-loading rate [M/T].",
           &Mt3dmsMenu::MassloadingRate_slot);
    source(XEnum::MDT_MT3DSSM_SPECIFIED_CONC, "Time Variant Constant-Concentration",
           "Defines the constant-concentration condition with \nspecified concentration values over time.",
           &Mt3dmsMenu::SSC_TimeVariantSpecifiedConc_slot);

    packagesMenu->addSeparator();
    vdfMenu = new XMenu(QStringLiteral("Variable-Density Flow (VDF)"), this);
    packagesMenu->addMenu(vdfMenu);
    // This entry and its parent menu are enabled by different tests: the parent needs a SEAWAT
    // model with an active package, the entry needs a density flag other than -1. The viscosity
    // pair below works the same way.
    addArrayAction(vdfMenu, XEnum::MDT_MT3DDensity, QStringLiteral("Prescribed Fluid Density"),
                   QStringLiteral("Defines the fluid density for SEAWAT. This option is available \nwhen the density "
                                  "effect of all species is turned off."),
                   &Mt3dmsMenu::PrescribedDensity_slot);
    vscMenu = new XMenu(QStringLiteral("Viscosity (VSC)"), this);
    packagesMenu->addMenu(vscMenu);
    addArrayAction(vscMenu, XEnum::MDT_MT3DViscosity, QStringLiteral("Prescribed Viscosity"),
                   QStringLiteral("Defines the fluid viscosity for SEAWAT. This option is available when \nthe effects "
                                  "of viscosity variations of all species is turned off."),
                   &Mt3dmsMenu::PrescribedViscosity_slot);
}

void Mt3dmsMenu::buildViewMenu()
{
    viewMenu = new XMenu(QStringLiteral("View"), this);
    addMenu(viewMenu);
    listingAction = viewMenu->addAction(QStringLiteral("Run Listing File..."), this, &Mt3dmsMenu::RunListing_slot);
    viewMenu->addSeparator();
    scatterChartAction =
        viewMenu->addAction(QStringLiteral("Scatter Chart..."), this, &Mt3dmsMenu::ConcentrationScattered_slot);
    scatterChartAction->setToolTip(QStringLiteral("Display the scatter chart based on the concentration data."));
    lineChartAction = viewMenu->addAction(QStringLiteral("Line Chart..."), this, &Mt3dmsMenu::ConcentraionLineChart_slot);
    lineChartAction->setToolTip(QStringLiteral("Display the line chart based on the concentration data."));
    viewMenu->addSeparator();
    massReportAction = viewMenu->addAction(QStringLiteral("Mass Budget Summary..."), this, &Mt3dmsMenu::MassReport_slot);
    concentrationReportAction =
        viewMenu->addAction(QStringLiteral("Concentration Summary..."), this, &Mt3dmsMenu::ConcentrationReport_slot);
    concentrationReportAction->setToolTip(
        QStringLiteral("create a time history of the average concentration of the model."));
    productionReportAction = viewMenu->addAction(QStringLiteral("Production Concentration Summary..."), this,
                                                 &Mt3dmsMenu::ProductionConcentration_Slot);
    productionReportAction->setToolTip(QStringLiteral("create a time history of the production rate based on the WEL "
                                                      "Package and rate-averaged concentration."));
}

// Hands the model menu two callbacks, so that it can create and update this menu through plain
// QMenu pointers without knowing the class. Neither lambda captures anything; all they need
// arrives as arguments, and they stay valid after this function returns.
void Mt3dmsMenu::registerInModelMenu()
{
    ModelMenu::EngineMenu menu;
    menu.create = [](QWidget* parent, ModelSelection& selection, const ModelMenu::EngineMenuParts& parts) -> QMenu* {
        return new Mt3dmsMenu(parent, selection, parts.mapView, parts.engines, parts.settingsFile, parts.dialogWindow,
                              parts.selectors);
    };
    // The update callback receives the general menu type. The checked cast makes it ignore a null
    // pointer or a menu of another class instead of calling into the wrong object.
    menu.update = [](QMenu* menu, XModflowItem* item) {
        if (auto* transport = qobject_cast<Mt3dmsMenu*>(menu))
            transport->updateMenu(item);
    };
    ModelMenu::registerEngineMenu(ModelMenu::Engine::Mt3dms, menu);
}

// ---------------------------------------------------------------------------------------------
// Marks and enabled states

void Mt3dmsMenu::updateMenu(XModflowItem* item)
{
    // Without a model the method leaves the menu exactly as it was, so marks of an earlier model
    // are not cleared. With a model, the transport data must exist, because it is dereferenced at
    // once here and in the helpers.
    ZModflowData* model = item ? item->model() : nullptr;
    if (!model)
        return;
    ZMt3dData& transport = *model->GetMt3dData();
    updateMarks(*model);
    updateReactionEntries(*model);
    updateSourceEntries(*model);
    // A flag of -1 disables the prescribed array, and any other value enables it. For example,
    // MT3DRHOFLG 0 with MT3DMUFLG -1 leaves density available and greys out viscosity.
    arrayAction(XEnum::MDT_MT3DDensity)->setEnabled(transport.MT3DRHOFLG != -1);
    arrayAction(XEnum::MDT_MT3DViscosity)->setEnabled(transport.MT3DMUFLG != -1);
    // While a run is in progress the whole View menu is disabled along with Run, so result files
    // cannot be opened from here while they may still be being written. The states return only at
    // the next update after the run ends.
    const bool running = item->IsRunning();
    runAction->setEnabled(!running);
    viewMenu->setEnabled(!running);
    const QString folder = model->GetModelFolder(false);
    listingAction->setEnabled(QFileInfo::exists(folder + "/mt3d.list") || QFileInfo::exists(folder + "/seawat.list"));
    // The enabled states of the package entries follow the Active flags, not the presence of
    // stored settings; the icons show the latter. A package that does not exist counts as
    // inactive.
    advectionAction->setEnabled(transport.adv && transport.adv->Active);
    dspMenu->setEnabled(transport.dsp && transport.dsp->Active);
    rctMenu->setEnabled(transport.rct && transport.rct->Active);
    ssmMenu->setEnabled(transport.ssm && transport.ssm->Active);
    // Density and viscosity apply to SEAWAT only. With another transport model both menus are grey
    // even if their packages are still flagged active, so switching back to SEAWAT makes them
    // available again without touching the flags.
    const bool seawat = transport.TransportModel == ZMt3dData::SEAWAT;
    vdfMenu->setEnabled(seawat && transport.vdf && transport.vdf->Active);
    vscMenu->setEnabled(seawat && transport.vsc && transport.vsc->Active);
    // Only the existence of the well package is required here; its Active flag and the result
    // files are not looked at. The files are tested when the command runs.
    productionReportAction->setEnabled(model->packageSet().typedPackage(PackageKind::WEL) != nullptr);
    // The concentration charts compare with the observation points' measurements.
    scatterChartAction->setEnabled(model->observationSet() != nullptr);
    lineChartAction->setEnabled(model->observationSet() != nullptr);
}

// Recomputes each icon from the store and flags, and sets an empty QIcon where nothing is stored.
// That explicit empty icon is what removes a mark left over from another model or from data
// deleted since.
void Mt3dmsMenu::updateMarks(ZModflowData& model)
{
    ZMt3dData& transport = *model.GetMt3dData();
    // The transport settings and the transport output control are stored together.
    const QIcon settingsMark = settingsStored(model, transport.typeName) ? inUseMark() : QIcon();
    settingsAction->setIcon(settingsMark);
    outputControlAction->setIcon(settingsMark);
    // These arrays have no switch of their own, so being stored is enough for the in-use mark. The
    // casts make the list one of plain int, the type the lookups work with.
    for (int type : {int(XEnum::MDT_MT3DSCONC), int(XEnum::MDT_MT3DDSP_AL), int(XEnum::MDT_MT3DDSP_DMCOEF)})
        arrayAction(type)->setIcon(arrayStored(model, type) ? inUseMark() : QIcon());
    for (const ReactionEntry& entry : reactionEntries())
        arrayAction(entry.dataType)->setIcon(arrayStored(model, entry.dataType) ? inUseMark() : QIcon());
    // Gives three results: no icon without stored settings, the in-use mark when the package is
    // active, and the stored mark when it is not. The null test comes first so that a model
    // lacking the package is simply unmarked.
    const auto packageMark = [&model](const Mt3dPackage* package) {
        if (!package || !package->hasBasicSettings())
            return QIcon();
        return package->Active ? inUseMark() : storedMark();
    };
    advectionAction->setIcon(packageMark(transport.adv));
    // The solver is marked as in use as soon as it has settings; its Active flag plays no part,
    // unlike for advection.
    gcgAction->setIcon(transport.gcg && transport.gcg->hasBasicSettings() ? inUseMark() : QIcon());
    for (int type : sourceTypes()) {
        QIcon mark;
        if (arrayStored(model, type)) {
            // A stored source array takes effect only if its mixing option is on. Example: a
            // stored recharge array with the option false gets the stored mark, and setting the
            // option to true turns it into the in-use mark. A type for which no flag is returned
            // is treated as switched off.
            const bool* option = ZMT3DMultiSpeciesData::sinkSourceFlag(transport, type);
            mark = option && *option ? inUseMark() : storedMark();
        }
        arrayAction(type)->setIcon(mark);
    }
    // A prescribed array can stay stored while the flag says it is not used. Stored with flag 0
    // gives the in-use mark, stored with flag -1 gives the stored mark, and not stored gives no
    // icon whatever the flag is.
    const auto prescribedMark = [&model](int type, int flag) {
        if (!arrayStored(model, type))
            return QIcon();
        return flag != -1 ? inUseMark() : storedMark();
    };
    arrayAction(XEnum::MDT_MT3DDensity)->setIcon(prescribedMark(XEnum::MDT_MT3DDensity, transport.MT3DRHOFLG));
    arrayAction(XEnum::MDT_MT3DViscosity)->setIcon(prescribedMark(XEnum::MDT_MT3DViscosity, transport.MT3DMUFLG));
}

// Entries are hidden here rather than disabled, so the sub-menu lists only the arrays that the
// chosen sorption and reaction types need. Hidden arrays keep their stored data and their marks.
void Mt3dmsMenu::updateReactionEntries(ZModflowData& model)
{
    const Mt3dRCTPackage* rct = model.GetMt3dData()->rct;
    const int isothm = rct ? rct->Isothm : 0;
    const int ireact = rct ? rct->Ireact : 0;
    // One match in either list is enough. With Isothm 4 and Ireact 1 the menu shows the
    // sorbed-phase concentration, Kd and the mass transfer rate between phases for the sorption,
    // plus RC11 and RC21 for the reaction. With Isothm -6 and Ireact 0, Kd is hidden while Kdm and
    // Kdim appear.
    for (const ReactionEntry& entry : reactionEntries())
        arrayAction(entry.dataType)->setVisible(entry.isothm.contains(isothm) || entry.ireact.contains(ireact));
}

// A source concentration is of use only when the flow model has the matching flux, so these states
// come from the flow packages and not from the transport data.
void Mt3dmsMenu::updateSourceEntries(ZModflowData& model)
{
    // One array serves both evapotranspiration packages, so either of them being active with
    // settings is sufficient.
    arrayAction(XEnum::MDT_MT3DSSM_EVT)
        ->setEnabled(activeWithSettings(model, model.packageSet().typedPackage(PackageKind::EVT)) || activeWithSettings(model, model.packageSet().typedPackage(PackageKind::ETS)));
    arrayAction(XEnum::MDT_MT3DSSM_RCH)->setEnabled(activeWithSettings(model, model.packageSet().typedPackage(PackageKind::RCH)));
    // The infiltration source and the seepage sink both belong to the unsaturated zone package, so
    // one test decides both entries.
    const bool uzf = activeWithSettings(model, model.packageSet().typedPackage(PackageKind::UZF));
    arrayAction(XEnum::MDT_MT3DSSM_CUZRCH)->setEnabled(uzf);
    arrayAction(XEnum::MDT_MT3DSSM_CGWET)->setEnabled(uzf);
    // These three do not depend on a flow package tested here, so they are available whenever the
    // sub-menu itself is.
    for (int type : {int(XEnum::MDT_MT3DSSM_CONSTANT_HEAD), int(XEnum::MDT_MT3DSSM_SPECIFIED_CONC),
                     int(XEnum::MDT_MT3DSSM_MassLoading)})
        arrayAction(type)->setEnabled(true);
}

// With no usable active model this passes null, which updateMenu ignores.
void Mt3dmsMenu::refresh()
{
    updateMenu(activeTransportItem(m_selection));
}

// ---------------------------------------------------------------------------------------------
// Commands

void Mt3dmsMenu::SimulationSettings_slot()
{
    XModflowItem* item = activeTransportItem(m_selection);
    if (!item)
        return;
    TransportDialog dialog(m_dialogWindow, item->model(), m_settingsFile);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The marks and states read the transport settings, so they are recomputed after acceptance; a
    // cancelled dialog returns earlier. The species selector is refreshed as well, because the
    // same dialog can leave it with an outdated list.
    updateMenu(item);
    if (DiscretizationMenu* menu = m_selectors)
        menu->updateSpeciesComboBox();
}

// A first use goes straight to the dialog. Once settings are stored, the user is asked first and
// can switch the package off without opening the dialog.
void Mt3dmsMenu::Advection_slot()
{
    XModflowItem* item = activeTransportItem(m_selection);
    if (!item)
        return;
    ZModflowData& model = *item->model();
    Mt3dADVPackage* adv = model.GetMt3dData()->adv;
    if (!adv)
        return;
    if (adv->hasBasicSettings()) {
        const UserInteraction::Answer answer = PackageActivationPrompt::askToActivateTransportPackage(adv->Active);
        if (answer == UserInteraction::Discard) {
            // The flag is cleared before the settings are written, so that the stored copy also
            // says inactive. In the opposite order the package would come back active when its
            // settings are next read.
            adv->Active = false;
            adv->SetBasicSettingsXML();
            updateMenu(item);
            return;
        }
        if (answer != UserInteraction::Yes && answer != UserInteraction::Save)
            return;
    }
    // Reached when nothing was stored yet or the answer was Yes or Save. Any other answer has
    // already returned with the package unchanged.
    Mt3dADVDialog dialog(m_dialogWindow, model.GetMt3dData(), model.modelItem(), m_settingsFile);
    if (dialog.exec() == QDialog::Accepted)
        updateMenu(item);
}

void Mt3dmsMenu::GCG_slot()
{
    XModflowItem* item = activeTransportItem(m_selection);
    if (!item)
        return;
    Mt3dGCGDialog dialog(m_dialogWindow, item->model(), m_settingsFile);
    if (dialog.exec() == QDialog::Accepted)
        updateMenu(item);
}

// The output control shares its stored settings with the transport settings, so the update after
// acceptance changes the marks of both entries together.
void Mt3dmsMenu::oc_slot()
{
    XModflowItem* item = activeTransportItem(m_selection);
    if (!item)
        return;
    ZModflowData* model = item->model();
    Mt3dOCDialog dialog(m_dialogWindow, model ? model->GetMt3dData() : nullptr, model ? &model->grid() : nullptr,
                        model ? &model->sessionLink() : nullptr, m_settingsFile);
    if (dialog.exec() == QDialog::Accepted)
        updateMenu(item);
}

// Only hands over to the model item, without waiting here for a result or updating the menu. A
// later updateMenu picks up the running state through IsRunning.
void Mt3dmsMenu::run_slot()
{
    if (XModflowItem* item = activeTransportItem(m_selection))
        item->RunMt3d();
}

void Mt3dmsMenu::RunListing_slot()
{
    XModflowItem* item = activeTransportItem(m_selection);
    if (!item)
        return;
    // The two engines write listings under different names, so the current transport model decides
    // which one to open. The name is relative to the model folder, where startTextEditor starts
    // the editor.
    const bool seawat = item->model()->GetMt3dData()->TransportModel == ZMt3dData::SEAWAT;
    startTextEditor(m_engines, *item->model(), seawat ? QStringLiteral("seawat.list") : QStringLiteral("mt3d.list"));
}

void Mt3dmsMenu::ConcentrationScattered_slot()
{
    if (XModflowItem* item = activeTransportItem(m_selection))
        item->ShowConcScatterChart();
}

void Mt3dmsMenu::ConcentraionLineChart_slot()
{
    if (XModflowItem* item = activeTransportItem(m_selection))
        item->ShowConcLineChart();
}

// Shared by the three report commands. The number is written only when the dialog is accepted; on
// false the caller's value is untouched and the command should stop.
bool Mt3dmsMenu::chooseSpecies(ZModflowData& model, int& number)
{
    SelectItemDialog dialog(m_dialogWindow, m_settingsFile);
    dialog.setWindowTitle(QStringLiteral("Select Species"));
    dialog.label->setText(QStringLiteral("Species:"));
    dialog.cbDataType->addItems(model.GetMt3dData()->activeSpeciesNames());
    dialog.setModal(true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The combo box counts from 0 and species from 1: choosing the first name gives 1 and the
    // third gives 3. This number goes into the result file names, so an offset here would open
    // another species' file.
    number = dialog.cbDataType->currentIndex() + 1;
    return true;
}

// The order of the two tests matters: the species dialog needs the model, and the short-circuit
// keeps it from opening when there is none.
void Mt3dmsMenu::MassReport_slot()
{
    XModflowItem* item = activeTransportItem(m_selection);
    int number = 0;
    if (!item || !chooseSpecies(*item->model(), number))
        return;
    // The mass budget file is separate for each species, so the path can be formed only after the
    // choice.
    const QString path =
        ZMt3dConcResult::modelFilePath(item->model()->GetModelFolder(false), ZMt3dConcResult::massBudgetFileName(number));
    if (!QFileInfo::exists(path)) {
        UserInteraction::warning(QStringLiteral(
            "The mass summary file of the selected species does not exist.\nCheck the CHKMAS box in MT3D/SEAWAT > "
            "Output Control, \n then run the model to generate the file. "));
        return;
    }
    // A file can exist and still hold nothing to show. The helper returns the reason as text, and
    // an empty string means that the file can be displayed.
    const QString empty = MassBudgetFile::emptyReason(path);
    if (!empty.isEmpty()) {
        UserInteraction::warning(empty);
        return;
    }
    // Showing the file goes through the current interaction object and not through
    // startTextEditor, because its result tells whether the file was shown. On failure the message
    // names the path, so the user can open it by hand.
    if (!UserInteraction::current().showTextFile(path))
        UserInteraction::warning(QStringLiteral("Could not show the mass budget file \"%1\": neither the text editor of "
                                                "File > Preferences nor a window of the program's own could open it.")
                                     .arg(path));
}

// Tests for the concentration file before asking for a report name, so the user is not asked where
// to save a report that cannot be made.
void Mt3dmsMenu::ConcentrationReport_slot()
{
    XModflowItem* item = activeTransportItem(m_selection);
    int number = 0;
    if (!item || !chooseSpecies(*item->model(), number))
        return;
    const QString path = ZMt3dConcResult::modelFilePath(item->model()->GetModelFolder(false),
                                                        ZMt3dConcResult::concentrationFileName(number, 0));
    if (!QFileInfo::exists(path)) {
        UserInteraction::warning(QStringLiteral(
            "The concentration file of the selected species does not exist.\nCheck the SAVUCN box in MT3D/SEAWAT > "
            "Output Control, \n then run the model to generate the file. "));
        return;
    }
    // An empty name means that the save dialog was cancelled, and then nothing is calculated.
    // Otherwise the report is made first, as an argument of the offer, and its result decides what
    // is offered.
    const QString report = FileChoices::saveReport(tr("Report File (*.csv)"));
    if (!report.isEmpty())
        FileOfferPrompt::offerReport(item->model()->GetModelFolder(false),
                                     ZMt3dConcentrationReport::concentrationReport(*item->model(), path, report),
                                     m_engines);
}

void Mt3dmsMenu::ProductionConcentration_Slot()
{
    XModflowItem* item = activeTransportItem(m_selection);
    // The lookup yields null both without an active model and without a well package. A non-null
    // value therefore also proves that item is set, which the following lines rely on.
    auto* wells = item ? item->model()->packageSet().packageAs<ZModflowWELPackage>(PackageKind::WEL) : nullptr;
    int number = 0;
    if (!wells || !chooseSpecies(*item->model(), number))
        return;
    // The test takes the wells as well as the species number, so it comes after the species
    // choice. When it fails, this method stops without a message of its own and no save dialog
    // appears.
    if (!ProductionConcentrationReport::resultFilesExist(*wells, number))
        return;
    const QString fileName = FileChoices::saveReport(tr("Report File (*.csv)"));
    if (!fileName.isEmpty())
        FileOfferPrompt::offerReport(item->model()->GetModelFolder(false),
                                     ProductionConcentrationReport::WriteProductionConcentrationReport(*wells, number, fileName),
                                     m_engines);
}

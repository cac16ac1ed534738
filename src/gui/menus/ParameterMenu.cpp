/*
 * Builds a menu of model arrays from a static table and opens the chosen array for editing on the
 * active model. A slot looks up its row with entry() and hands it to openArray(), which starts the
 * edit itself or passes a flow property on to openWithParameterNumbers(). The data type ties the
 * parts together: it selects the row, is stored in the action, and tells updateActions() which
 * stored data to look for. A new array therefore needs a table row, a slot, an action and a place
 * in arrayActions().
 */
#include "gui/menus/ParameterMenu.h"

#include "core/app/Preferences.h"
#include "core/app/XEnum.h"
#include "core/model/FlowPropertyUse.h"
#include "gui/model/ModelSelection.h"
#include "gui/model/XModflowItem.h"
#include "gui/model/XModflowPropertyTable.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelParts.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ZModflowData.h"
#include "gui/canvas/MapView.h"
#include "gui/forms/ModelUnitText.h"
#include "gui/menus/DataMenu.h"
#include "gui/menus/PackageMenu.h"
#include "gui/menus/ToolMenu.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"
#include "core/packages/flow/ZModflowAquiferPropertyEditWraper.h"

#include <QAction>
#include <QIcon>
#include <QMainWindow>
#include <QMenuBar>

#include <iterator>

// What a menu entry opens: the array's data type, names, default (a value of the model's
// defaults), value kind and range, and whether it holds one array set per stress period.
struct ParameterMenu::ArrayEntry {
    // Search key of entry(); the same value goes into the action's data, so it must be unique in
    // the table, where the first match wins.
    int dataType;
    // Serves both as the menu text and as the name of the array in edit. It is read as Latin-1, so
    // the literals must stay within that character set.
    const char* displayName;
    const char* description;
    // A function rather than a number, because the table is shared by all models while the default
    // belongs to the model being opened. It is called when the edit is set up.
    double (*defaultValue)(const ZModflowData&);
    // False marks an integer array; stop zone is the one row that uses it.
    bool realValued;
    double minimum;
    double maximum;
    // Goes together with the minimum: rows with false start their range just above zero, rows with
    // true have a range that includes it.
    bool zeroAllowed;
    bool periodDependent;
};

namespace {

// Default for arrays without a model-specific one: starting head, stop zone and the sandboxes. It
// takes the unused model so that it fits the type of ArrayEntry::defaultValue.
double zero(const ZModflowData&) { return 0.0; }

// Stands for "no practical limit"; with a minus sign it is also the lower end for arrays that may
// be negative, such as heads.
constexpr double kHuge = 1e30;
// Lower end for quantities that must be positive: the range excludes zero without setting a
// noticeable minimum.
constexpr double kTiny = 1e-30;

// One text serves the submenu and its three entries. The line breaks inside it wrap the tool tip.
const QString kStaticSandboxTip = QStringLiteral(
    "A Static Sandbox is a place where you can store time-independent \ndata for visualization purposes. "
    "The values specified under a \nStatic Sandbox will not be used in simulation.");
const QString kTransientSandboxTip = QStringLiteral(
    "A Transient Sandbox is a place where you can store time-dependent data \nfor visualization and animation "
    "purposes. The values specified under \nan Transient Sandbox will not be used in simulation.");

}  // namespace

// Finds the row by a linear search. The reference stays valid for the rest of the program because
// the table is static, so callers can pass it on without copying.
const ParameterMenu::ArrayEntry& ParameterMenu::entry(int dataType)
{
    // Rows are filled by position and must follow the field order of ArrayEntry. Horizontal
    // conductivity, for example, reads as real valued, 1e-30 to 1e30, zero not allowed, same for
    // all periods. Specific yield and porosity are fractions, so their range ends at 1.0. The
    // lambdas capture nothing, which is what lets them convert to plain function pointers.
    static const ArrayEntry table[] = {
        {XEnum::MDT_StartingHead, "Starting Hydraulic Head", "Hydraulic Head [L]", zero, true, -kHuge, kHuge, true,
         false},
        {XEnum::MDT_HK, "Horizontal Hydraulic Conductivity", "Horizontal Hydraulic Conductivity [L/T]",
         [](const ZModflowData& m) { return m.defaultValues().HK; }, true, kTiny, kHuge, false, false},
        {XEnum::MDT_VK, "Vertical Hydraulic Conductivity", "Vertical Hydraulic Conductivity [L/T]",
         [](const ZModflowData& m) { return m.defaultValues().VK; }, true, kTiny, kHuge, false, false},
        {XEnum::MDT_Ss, "Specific Storage", "Specific Storage [1/L]",
         [](const ZModflowData& m) { return m.defaultValues().Ss; }, true, kTiny, kHuge, false, false},
        {XEnum::MDT_S, "Storage Coefficient", "Storage Coefficient [-]",
         [](const ZModflowData& m) { return m.defaultValues().S; }, true, kTiny, kHuge, false, false},
        {XEnum::MDT_HANI, "Horizontal Anisotropy", "Horizontal Anisotropy [-]",
         [](const ZModflowData& m) { return m.defaultValues().HANI; }, true, kTiny, kHuge, false, false},
        {XEnum::MDT_VANI, "Vertical Anisotropy", "Vertical Anisotropy [-]",
         [](const ZModflowData& m) { return m.defaultValues().VANI; }, true, kTiny, kHuge, false, false},
        {XEnum::MDT_T, "Transmissivity", "Transmissivity [L^2/T]",
         [](const ZModflowData& m) { return m.defaultValues().T; }, true, kTiny, kHuge, false, false},
        {XEnum::MDT_VCONT, "Vertical Leakance", "Vertical Leakance [1/T]",
         [](const ZModflowData& m) { return m.defaultValues().VCONT; }, true, kTiny, kHuge, false, false},
        {XEnum::MDT_Sy, "Specific Yield", "Specific Yield [-]",
         [](const ZModflowData& m) { return m.defaultValues().Sy; }, true, kTiny, 1.0, false, false},
        {XEnum::MDT_Porosity, "Effective Porosity", "Effective Porosity [-]",
         [](const ZModflowData& m) { return m.defaultPorosity(); }, true, kTiny, 1.0, false, false},
        {XEnum::MDT_RetardationFactor, "Retardation Factor", "Retardation Factor [-]",
         [](const ZModflowData& m) { return m.defaultRetardationFactor(); }, true, 1e-10, 1e10, false, false},
        {XEnum::MDT_StopZone, "Stop Zone", "Stop Zone [-]", zero, false, 0, 9999, true, false},
        {XEnum::MDT_BulkDensity, "Bulk Density", "Bulk Density [M/L^3]",
         [](const ZModflowData& m) { return m.defaultValues().BulkDensity; }, true, kTiny, kHuge, false, false},
        {XEnum::MDT_SandBox1, "Static Sandbox 1", "Static Sandbox 1 [-]", zero, true, -kHuge, kHuge, true, false},
        {XEnum::MDT_SandBox2, "Static Sandbox 2", "Static Sandbox 2 [-]", zero, true, -kHuge, kHuge, true, false},
        {XEnum::MDT_SandBox3, "Static Sandbox 3", "Static Sandbox 3 [-]", zero, true, -kHuge, kHuge, true, false},
        {XEnum::MDT_TransientSandBox1, "Transient Sandbox 1", "Transient Sandbox 1 [-]", zero, true, -kHuge, kHuge,
         true, true},
        {XEnum::MDT_TransientSandBox2, "Transient Sandbox 2", "Transient Sandbox 2 [-]", zero, true, -kHuge, kHuge,
         true, true},
        {XEnum::MDT_TransientSandBox3, "Transient Sandbox 3", "Transient Sandbox 3 [-]", zero, true, -kHuge, kHuge,
         true, true},
    };
    for (const ArrayEntry& e : table)
        if (e.dataType == dataType)
            return e;
    // An unknown type falls back to the first row, so starting head has to stay at the top of the
    // table.
    return table[0];
}

// The order of the calls below is the order of the entries on screen. The selection, map view and
// preferences are kept as references and must outlive the menu.
ParameterMenu::ParameterMenu(const QString& title, QWidget* parent, ModelSelection& selection, MapView& mapView,
                             const Preferences& preferences)
    : XMenu(title, parent), m_selection(selection), m_mapView(mapView), m_preferences(preferences)
{
    // The two submenus are created here but join the menu further down, after bulk density, which
    // is what fixes their position.
    auto* staticSandboxes = new XMenu(QStringLiteral("Static Sandboxes"), this);
    staticSandboxes->setToolTip(kStaticSandboxTip);
    auto* transientSandboxes = new XMenu(QStringLiteral("Transient Sandboxes"), this);
    transientSandboxes->setToolTip(kTransientSandboxTip);

    // With any other kind of parent the menu is still complete, but the caller has to place it
    // somewhere itself.
    if (auto* window = qobject_cast<QMainWindow*>(parent))
        window->menuBar()->addMenu(this);

    initialHeadAction = addArrayAction(this, XEnum::MDT_StartingHead, &ParameterMenu::InitialHead_slot,
        QStringLiteral("Starting heads at constant head cells are used as prescribed head\nvalues and remain "
                       "constant throughout the flow simulation."));
    addSeparator();
    hkAction = addArrayAction(this, XEnum::MDT_HK, &ParameterMenu::HK,
        QStringLiteral("This is the horizontal hydraulic conductivity along model rows."));
    vkAction = addArrayAction(this, XEnum::MDT_VK, &ParameterMenu::VK);
    ssAction = addArrayAction(this, XEnum::MDT_Ss, &ParameterMenu::Ss);
    haniAction = addArrayAction(this, XEnum::MDT_HANI, &ParameterMenu::HANI,
        QStringLiteral("Horizontal Anisotropy is defined as the ratio of the (horizontal) hydraulic \nconductivity "
                       "along columns to the hydraulic conductivity along rows."));
    vaniAction = addArrayAction(this, XEnum::MDT_VANI, &ParameterMenu::VANI,
        QStringLiteral("Vertical Anisotropy is defined as the ratio of the horizontal hydraulic \nconductivity "
                       "along rows to the vertical hydraulic conductivity."));
    addSeparator();
    tAction = addArrayAction(this, XEnum::MDT_T, &ParameterMenu::T);
    leakanceAction = addArrayAction(this, XEnum::MDT_VCONT, &ParameterMenu::Leakance);
    sAction = addArrayAction(this, XEnum::MDT_S, &ParameterMenu::S);
    addSeparator();
    syAction = addArrayAction(this, XEnum::MDT_Sy, &ParameterMenu::Sy);
    addSeparator();
    porosityAction = addArrayAction(this, XEnum::MDT_Porosity, &ParameterMenu::Ne,
        QStringLiteral("Effective Porosity is used by MODPATH, \nMT3D, and other transport models."));
    retardationAction = addArrayAction(this, XEnum::MDT_RetardationFactor, &ParameterMenu::R,
        QStringLiteral("MODPATH uses retardation factor to simulate the effect of sorption \nby dividing the "
                       "velocity components by the retardation factor."));
    stopZoneAction = addArrayAction(this, XEnum::MDT_StopZone, &ParameterMenu::StopZone,
        QStringLiteral("In MODPATH, an positive stop zone value indicates \na stopping location for particles."));
    addSeparator();
    bulkDensityAction = addArrayAction(this, XEnum::MDT_BulkDensity, &ParameterMenu::BulkDensity,
        QStringLiteral("Bulk Density (of the aquifer medium) is used by the sorption component \nof the Reaction "
                       "package of MT3D (and other transport models)"));
    addSeparator();
    addMenu(staticSandboxes);
    addMenu(transientSandboxes);
    // The parent menu shows a submenu through its menuAction(), which has its own tips, so the
    // text set on the submenu widget has to be copied there.
    for (QMenu* sub : {static_cast<QMenu*>(staticSandboxes), static_cast<QMenu*>(transientSandboxes)}) {
        sub->menuAction()->setToolTip(sub->toolTip());
        sub->menuAction()->setStatusTip(sub->toolTip());
    }
    sandbox1Action = addArrayAction(staticSandboxes, XEnum::MDT_SandBox1, &ParameterMenu::Sandbox1Slot,
                                    kStaticSandboxTip);
    sandbox2Action = addArrayAction(staticSandboxes, XEnum::MDT_SandBox2, &ParameterMenu::Sandbox2Slot,
                                    kStaticSandboxTip);
    sandbox3Action = addArrayAction(staticSandboxes, XEnum::MDT_SandBox3, &ParameterMenu::Sandbox3Slot,
                                    kStaticSandboxTip);
    transientSandbox1Action = addArrayAction(transientSandboxes, XEnum::MDT_TransientSandBox1,
                                             &ParameterMenu::TransientSandbox1Slot, kTransientSandboxTip);
    transientSandbox2Action = addArrayAction(transientSandboxes, XEnum::MDT_TransientSandBox2,
                                             &ParameterMenu::TransientSandbox2Slot, kTransientSandboxTip);
    transientSandbox3Action = addArrayAction(transientSandboxes, XEnum::MDT_TransientSandBox3,
                                             &ParameterMenu::TransientSandbox3Slot, kTransientSandboxTip);
    // Has to come after the last addArrayAction() call: arrayActions() reads the member pointers,
    // which are null until then, and the loop dereferences them. Each action is registered under
    // the data type it carries.
    for (QAction* action : arrayActions())
        XModflowPropertyTable::setArrayEditAction(action->data().toInt(), action);

}

ParameterMenu::~ParameterMenu() = default;

// The slot is connected to this object even when the action sits in a sandbox submenu. The text
// comes from the table, so the type must have a row there, or the entry would be labelled as
// starting head.
QAction* ParameterMenu::addArrayAction(QMenu* menu, int dataType, void (ParameterMenu::*slot)(),
                                       const QString& tip)
{
    QAction* action = menu->addAction(QString::fromLatin1(entry(dataType).displayName), this, slot, QKeySequence());
    action->setData(dataType);  // the array whose stored data the check icon marks
    // Without a tip the action keeps Qt's default, a tool tip derived from its text.
    if (!tip.isEmpty()) {
        action->setStatusTip(tip);
        action->setToolTip(tip);
    }
    return action;
}

// The constructor and updateActions() both loop over this list. An action left out of it would not
// be registered with the property table and would never show a check icon.
QList<QAction*> ParameterMenu::arrayActions() const
{
    return {initialHeadAction, hkAction, vkAction, ssAction, haniAction, vaniAction, tAction, leakanceAction, sAction,
            porosityAction, retardationAction, stopZoneAction, syAction, bulkDensityAction, sandbox1Action,
            sandbox2Action, sandbox3Action, transientSandbox1Action, transientSandbox2Action,
            transientSandbox3Action};
}

namespace {

// An array in edit takes the Data commands; the Package commands are for packages only.
void setEditSubMenus(ToolMenu* tools)
{
    // The map view may have no tools menu, and that menu may lack either submenu; what is missing
    // is skipped.
    if (!tools)
        return;
    if (QMenu* data = tools->getDataMenu())
        data->setEnabled(true);
    if (PackageMenu* package = tools->getPackageMenu())
        package->setEnabled(false);
}

// The PEST parameter-number array edited together with a flow property; -1 for the others.
int parameterNumberType(int dataType)
{
    // For example, horizontal conductivity gives MDT_HK_PN, while porosity is not listed and gives
    // -1. The caller tests for >= 0, so a listed type selects the combined edit.
    static const QMap<int, int> companions{
        {XEnum::MDT_HK, XEnum::MDT_HK_PN},       {XEnum::MDT_VK, XEnum::MDT_VK_PN},
        {XEnum::MDT_HANI, XEnum::MDT_HANI_PN},   {XEnum::MDT_VANI, XEnum::MDT_VANI_PN},
        {XEnum::MDT_Ss, XEnum::MDT_Ss_PN},       {XEnum::MDT_Sy, XEnum::MDT_Sy_PN},
        {XEnum::MDT_T, XEnum::MDT_T_PN},         {XEnum::MDT_S, XEnum::MDT_S_PN},
        {XEnum::MDT_VCONT, XEnum::MDT_VCONT_PN},
    };
    return companions.value(dataType, -1);
}

}  // namespace

// Arrays with a parameter-number companion leave early for the combined edit; the rest, such as
// starting head, porosity and the sandboxes, are edited alone. For a transient sandbox the text
// announced at the end counts periods from one, so a currentStressPeriod of 0 is shown as "Stress
// Period: 1".
void ParameterMenu::openArray(const ArrayEntry& entry)
{
    XModflowItem* item = m_selection.activeModel();
    ZModflowData* model = item ? item->model() : nullptr;
    if (!model)
        return;
    // Testing the companion here keeps the slots uniform: HK and StopZone make the same call and
    // still end in different kinds of edit.
    if (const int numbers = parameterNumberType(entry.dataType); numbers >= 0) {
        openWithParameterNumbers(entry, numbers);
        return;
    }
    auto* array = new ZModflowAquiferProperty(entry.dataType, packagePartsOf(model), nullptr, QString::fromLatin1(entry.displayName),
        ModelUnitText::of(model).inBrackets(QString::fromLatin1(entry.description)), entry.defaultValue(*model), entry.realValued ? 1 : 0, entry.minimum,
        entry.maximum, QString(), entry.zeroAllowed);
    // Set before the edit starts: entering the edit mode reads it to offer the stress periods.
    array->setPeriodDependent(entry.periodDependent);
    // When the edit does not start, the array still belongs to this method and is deleted here.
    // Once it has started, the array is in use by the edit and must not be touched by this method.
    // The submenus are switched after this check, so a refused edit leaves them as they were.
    if (!item->StartPackageEditing(array, true)) {
        delete array;
        return;
    }
    setEditSubMenus(ToolMenu::of(m_mapView));
    // The sandboxes that vary by period name the period the edit mode has moved the model to.
    if (entry.periodDependent)
        m_selection.announceEditedDataKind(
            QStringLiteral("[3D, Stress Period: %1]").arg(gridOf(model)->currentStressPeriod + 1));
}

// Two models are involved: the enabled states follow the active model, the icons the model of
// item, which may be a different one or null. Starting head and stop zone are not switched here
// and keep the state they have.
void ParameterMenu::updateActions(XModflowItem* item)
{
    XModflowItem* active = m_selection.activeModel();
    const ZModflowData* activeModel = active ? active->model() : nullptr;
    if (!activeModel)
        return;

    // Works out from the grid and the run settings which flow properties the current configuration
    // reads; each of the nine flags drives one action below.
    const FlowPropertyUse use = FlowPropertyUse::of(activeModel->grid(), activeModel->runSettings());
    hkAction->setEnabled(use.HK);
    vkAction->setEnabled(use.VK);
    ssAction->setEnabled(use.Ss);
    haniAction->setEnabled(use.HANI);
    vaniAction->setEnabled(use.VANI);
    tAction->setEnabled(use.T);
    leakanceAction->setEnabled(use.VCONT);
    sAction->setEnabled(use.S);
    syAction->setEnabled(use.Sy);
    // These arrays do not depend on the flow configuration, so having an active model is enough.
    for (QAction* action : {porosityAction, retardationAction, bulkDensityAction, sandbox1Action, sandbox2Action,
                            sandbox3Action, transientSandbox1Action, transientSandbox2Action, transientSandbox3Action})
        action->setEnabled(true);

    // Stored data: a check, grey where the current configuration does not read the array.
    const QIcon storedAndUsed(QStringLiteral(":/images/check2.png"));
    const QIcon storedNotUsed(QStringLiteral(":/images/check1.png"));
    // Without a model no array counts as stored, and the loop clears icons left from an earlier
    // call.
    const ZModflowData* model = item ? item->model() : nullptr;
    for (QAction* action : arrayActions()) {
        const bool stored =
            model && ModelDataStore::modelDataExists(model, modelDataTypeName(action->data().toInt()), -1, -1, -1);
        // Reads the enabled state set above, so this loop must stay last. A stored transmissivity
        // array gets the second icon while use.T is false and the first once it is true; an array
        // without data gets an empty icon.
        action->setIcon(!stored ? QIcon() : action->isEnabled() ? storedAndUsed : storedNotUsed);
    }
}

// Each slot names its data type itself instead of reading it from the action. The type must match
// the one given to addArrayAction() in the constructor, otherwise the entry would open one array
// and show the check mark of another.
void ParameterMenu::InitialHead_slot() { openArray(entry(XEnum::MDT_StartingHead)); }
void ParameterMenu::HK() { openArray(entry(XEnum::MDT_HK)); }
void ParameterMenu::VK() { openArray(entry(XEnum::MDT_VK)); }
void ParameterMenu::Ss() { openArray(entry(XEnum::MDT_Ss)); }
void ParameterMenu::S() { openArray(entry(XEnum::MDT_S)); }
void ParameterMenu::HANI() { openArray(entry(XEnum::MDT_HANI)); }
void ParameterMenu::VANI() { openArray(entry(XEnum::MDT_VANI)); }
void ParameterMenu::T() { openArray(entry(XEnum::MDT_T)); }
void ParameterMenu::Leakance() { openArray(entry(XEnum::MDT_VCONT)); }
// The slot names do not always follow the type names: this one opens effective porosity, and R()
// below opens the retardation factor.
void ParameterMenu::Ne() { openArray(entry(XEnum::MDT_Porosity)); }
void ParameterMenu::R() { openArray(entry(XEnum::MDT_RetardationFactor)); }
void ParameterMenu::StopZone() { openArray(entry(XEnum::MDT_StopZone)); }
void ParameterMenu::Sy() { openArray(entry(XEnum::MDT_Sy)); }
void ParameterMenu::BulkDensity() { openArray(entry(XEnum::MDT_BulkDensity)); }
void ParameterMenu::Sandbox1Slot() { openArray(entry(XEnum::MDT_SandBox1)); }
void ParameterMenu::Sandbox2Slot() { openArray(entry(XEnum::MDT_SandBox2)); }
void ParameterMenu::Sandbox3Slot() { openArray(entry(XEnum::MDT_SandBox3)); }
// The transient sandboxes take the same path; the periodDependent field of their rows is what
// makes the edit offer stress periods.
void ParameterMenu::TransientSandbox1Slot() { openArray(entry(XEnum::MDT_TransientSandBox1)); }
void ParameterMenu::TransientSandbox2Slot() { openArray(entry(XEnum::MDT_TransientSandBox2)); }
void ParameterMenu::TransientSandbox3Slot() { openArray(entry(XEnum::MDT_TransientSandBox3)); }

// Puts two arrays into one wrapper and starts a single edit on it, so the property values and
// their parameter numbers are edited together. Real valued, zero not allowed and period
// independence are fixed here instead of being read from the entry; this agrees with the rows of
// the nine flow properties, and a companion for a row with other settings would need them passed
// on.
void ParameterMenu::openWithParameterNumbers(const ArrayEntry& entry, int numberType)
{
    XModflowItem* item = m_selection.activeModel();
    ZModflowData* model = item ? item->model() : nullptr;
    if (!model)
        return;
    const QString name = QString::fromLatin1(entry.displayName);
    auto* wrapper = new ZModflowAquiferPropertyEditWraper(packagePartsOf(model), entry.dataType, name, 2);
    // The property itself goes in first and the parameter numbers second.
    wrapper->AddProperty(new ZModflowAquiferProperty(entry.dataType, packagePartsOf(model), nullptr, name,
        ModelUnitText::of(model).inBrackets(QString::fromLatin1(entry.description)), entry.defaultValue(*model), 1, entry.minimum, entry.maximum, QString(),
        false));
    // Parameter numbers are integers starting at the default 0. The upper limit is read from the
    // preferences at each opening, so a changed slot count applies from the next edit on.
    wrapper->AddProperty(new ZModflowAquiferProperty(numberType, packagePartsOf(model), nullptr, QStringLiteral("Parameter Number"),
        QStringLiteral("Parameter Number [-]"), 0.0, 0, 0.0, m_preferences.parameterSlotCount, QString(), true));
    // Same rule as in openArray(): the wrapper is deleted here only if the edit did not start.
    if (!item->StartPackageEditing(wrapper, true)) {
        delete wrapper;
        return;
    }
    setEditSubMenus(ToolMenu::of(m_mapView));
}

/*
 * Checks the Parameters menu of a running main window: its layout and tips, which entries are
 * enabled for the chosen flow package, and what opens when an entry is triggered. The tests that
 * edit follow one path: add a model, trigger an entry, take the opened array from the model's
 * packageSet().editingData, and end with Finish Edit. Finishing sets editingData back to null and
 * enables the menu again, so an edit has to end before the next one starts. The effects are read
 * from the tool menu, the status labels, the map view's interaction mode and the icons on the
 * entries.
 */
#include "gui/canvas/MapView.h"
#include "support/RecordingInteraction.h"
#include "MainWindowProject.h"
#include "core/model/ModelTestProject.h"
#include "support/PopupChooser.h"
#include "support/FixedFilePrompts.h"
#include "gui/shell/FileMenu.h"
#include "gui/app/GAppData.h"
#include "gui/shell/Mainform.h"
#include "core/app/XEnum.h"
#include "gui/widgets/XStatusBarLabels.h"
#include "gui/menus/DataMenu.h"
#include "gui/menus/PackageMenu.h"
#include "gui/menus/ParameterMenu.h"
#include "gui/menus/ToolMenu.h"
#include "core/model/ShapeValueApplication.h"
#include "gui/model/XModflowFolder.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"
#include "core/packages/flow/ZModflowAquiferPropertyEditWraper.h"
#include "core/shapes/ZPolygon2D.h"
#include "gui/tree/XObjectDockWindow.h"
#include "gui/tree/XObjectList.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The main window over a saved project; models are added by the tests.
class ParameterMenuTest : public MainWindowProject
{
protected:
    void SetUp() override
    {
        // The base fixture comes first because the lookup below needs its window.
        MainWindowProject::SetUp();
        menu = window->findChild<ParameterMenu*>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use menu
        // without checking it again.
        ASSERT_NE(menu, nullptr);
    }

    void TearDown() override
    {
        MainWindowProject::TearDown();
    }

    // Gives null when there is no models folder, so the tests assert on the result before they use
    // it.
    XModflowItem* addModel(int layers, int periods)
    {
        return models() ? models()->AddNewModel(uniformGrid(6, 5, layers, periods)) : nullptr;
    }

    static QAction* action(QMenu* in, const QString& text) { return testsupport::entry(*in, text); }

    // QIcon has no comparison by content, so icons are rendered to 16 x 16 images and compared by
    // pixel. An entry without an icon gives a null image.
    static QImage picture(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }
    static bool shows(QAction* a, const char* resource) { return picture(a->icon()) == picture(QIcon(resource)); }

    // Ends the running edit as the user would. With keepChanges answering the save question,
    // changed values are stored, not dropped.
    void finishEdit() { toolMenu()->finishEditAction->trigger(); }

    ParameterMenu* menu = nullptr;
    // As a member it is in place before SetUp runs and is destroyed after TearDown, so it covers a
    // question asked while the window closes.
    testsupport::RecordingInteraction keepChanges;  // "Save the changes ...?" answered Yes
};

TEST_F(ParameterMenuTest, MenuListsTheArraysWithTheirTipsBetweenDiscretizationAndModels)
{
    QStringList bar;
    for (QAction* a : window->menuBar()->actions())
        bar << a->text();
    // Position plus one demands direct neighbours: an entry placed between the two menus fails the
    // check.
    EXPECT_EQ(bar.indexOf("&Parameters"), bar.indexOf("&Discretization") + 1) << bar.join("|").toStdString();
    EXPECT_EQ(bar.indexOf("&Models"), bar.indexOf("&Parameters") + 1);

    // The whole menu becomes one string with a dash for each separator, so a single comparison
    // covers names, order and grouping, and a failure prints the complete layout.
    QStringList layout;
    for (QAction* a : menu->actions())
        layout << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(layout.join("|"),
        "Starting Hydraulic Head|-|Horizontal Hydraulic Conductivity|Vertical Hydraulic Conductivity|Specific "
        "Storage|Horizontal Anisotropy|Vertical Anisotropy|-|Transmissivity|Vertical Leakance|Storage "
        "Coefficient|-|Specific Yield|-|Effective Porosity|Retardation Factor|Stop Zone|-|Bulk Density|-|Static "
        "Sandboxes|Transient Sandboxes");

    // The line breaks are part of the expected text. Both sandbox tips are used twice, for the
    // entry in the Parameters menu and for the submenu behind it.
    const QString staticTip = "A Static Sandbox is a place where you can store time-independent \ndata for "
                              "visualization purposes. The values specified under a \nStatic Sandbox will not be "
                              "used in simulation.";
    const QString transientTip = "A Transient Sandbox is a place where you can store time-dependent data \nfor "
                                 "visualization and animation purposes. The values specified under \nan Transient "
                                 "Sandbox will not be used in simulation.";
    struct Tip {
        const char* text;
        QString tip;
    };
    const Tip tips[] = {
        {"Starting Hydraulic Head", "Starting heads at constant head cells are used as prescribed head\nvalues and "
                                    "remain constant throughout the flow simulation."},
        {"Horizontal Hydraulic Conductivity", "This is the horizontal hydraulic conductivity along model rows."},
        {"Horizontal Anisotropy", "Horizontal Anisotropy is defined as the ratio of the (horizontal) hydraulic "
                                  "\nconductivity along columns to the hydraulic conductivity along rows."},
        {"Vertical Anisotropy", "Vertical Anisotropy is defined as the ratio of the horizontal hydraulic "
                                "\nconductivity along rows to the vertical hydraulic conductivity."},
        {"Effective Porosity", "Effective Porosity is used by MODPATH, \nMT3D, and other transport models."},
        {"Retardation Factor", "MODPATH uses retardation factor to simulate the effect of sorption \nby dividing "
                               "the velocity components by the retardation factor."},
        {"Stop Zone", "In MODPATH, an positive stop zone value indicates \na stopping location for particles."},
        {"Bulk Density", "Bulk Density (of the aquifer medium) is used by the sorption component \nof the Reaction "
                         "package of MT3D (and other transport models)"},
        {"Vertical Hydraulic Conductivity", ""},
        {"Transmissivity", ""},
        {"Static Sandboxes", staticTip},
        {"Transient Sandboxes", transientTip},
    };
    for (const Tip& t : tips) {
        QAction* a = action(menu, t.text);
        ASSERT_NE(a, nullptr) << t.text;
        EXPECT_EQ(a->statusTip(), t.tip) << t.text;
        // QAction::toolTip() falls back to the action's text when no tip is set, so for an entry
        // without a tip just the empty status tip is compared.
        if (!t.tip.isEmpty()) {
            EXPECT_EQ(a->toolTip(), t.tip) << t.text;
        }
    }
    const struct {
        const char* menu;
        const char* prefix;
        QString tip;
    } subMenus[] = {{"Static Sandboxes", "Static Sandbox ", staticTip},
                    {"Transient Sandboxes", "Transient Sandbox ", transientTip}};
    for (const auto& sub : subMenus) {
        QMenu* submenu = action(menu, sub.menu)->menu();
        ASSERT_NE(submenu, nullptr);
        EXPECT_EQ(submenu->toolTip(), sub.tip);
        ASSERT_EQ(submenu->actions().size(), 3);
        for (int i = 0; i < 3; ++i) {
            QAction* a = submenu->actions().at(i);
            // The names count from 1: index 0 is "Static Sandbox 1", index 2 is "Static Sandbox
            // 3".
            EXPECT_EQ(a->text(), sub.prefix + QString::number(i + 1));
            EXPECT_EQ(a->toolTip(), sub.tip);
            EXPECT_EQ(a->statusTip(), sub.tip);
        }
    }
    for (QAction* a : menu->arrayActions()) {
        EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
        EXPECT_FALSE(a->isCheckable());
        // The icon slot is reserved for the mark of a stored array, so it has to start empty.
        EXPECT_TRUE(a->icon().isNull());
    }
    EXPECT_FALSE(menu->isEnabled()) << "no model is active";
}

TEST_F(ParameterMenuTest, WithoutActiveModelTheEntriesAndTheUpdateDoNothing)
{
    // Disabling the menu leaves its actions enabled, as the loop below confirms, so trigger() does
    // reach their handlers and these have to cope with the absence of a model.
    for (QAction* a : menu->arrayActions())
        a->trigger();
    // Mode 0 means that no array is in edit; a running edit sets it to 1.
    EXPECT_EQ(appData.mapView().interactionMode, 0);
    EXPECT_FALSE(toolMenu()->polygonAction->isEnabled());
    menu->updateActions(nullptr);
    for (QAction* a : menu->arrayActions()) {
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
        EXPECT_TRUE(a->icon().isNull());
    }
}

TEST_F(ParameterMenuTest, HorizontalConductivityIsEditedWithItsParameterNumbersUntilFinishEdit)
{
    XModflowItem* item = addModel(2, 1);
    ASSERT_NE(item, nullptr);
    ZModflowData* model = item->model();
    DefaultPropertyValues defaults = model->defaultValues();
    // Changed before the entry is triggered, because a new array is filled with the default when
    // it opens. The 7.5 then shows up as the default value, in the loaded cells and outside the
    // polygon.
    defaults.HK = 7.5;
    model->setDefaultValues(defaults);
    ASSERT_TRUE(menu->isEnabled());
    ASSERT_TRUE(menu->hkAction->isEnabled());
    EXPECT_TRUE(menu->hkAction->icon().isNull());

    menu->hkAction->trigger();
    auto* wrapper = dynamic_cast<ZModflowAquiferPropertyEditWraper*>(model->packageSet().editingData);
    ASSERT_NE(wrapper, nullptr);
    // QPointer turns null when its object is deleted, so the end of the wrapper can be checked
    // after Finish Edit without touching a dangling pointer.
    QPointer<ZModflowAquiferPropertyEditWraper> watched(wrapper);
    // The cast would also accept a derived class; the class name pins the exact type.
    EXPECT_EQ(wrapper->metaObject()->className(), QByteArray("ZModflowAquiferPropertyEditWraper"));
    EXPECT_EQ(wrapper->key(), "MDT_HK");
    EXPECT_EQ(wrapper->shapeValueCount(), 2);
    ASSERT_EQ(wrapper->properties().size(), 2);
    // Index 0 is the conductivity and index 1 its parameter numbers. Neither pointer is read after
    // finishEdit(), which destroys the wrapper.
    const ZModflowAquiferProperty* hk = wrapper->properties()[0];
    const ZModflowAquiferProperty* numbers = wrapper->properties()[1];
    EXPECT_EQ(hk->m_Type, int(XEnum::MDT_HK));
    EXPECT_EQ(hk->m_qsDescription, "Horizontal Hydraulic Conductivity [m/s]") << "in the model's units";
    EXPECT_EQ(hk->defaultValue(), 7.5);
    EXPECT_TRUE(hk->isRealValued());
    // Zero is refused for a conductivity, hence the tiny positive minimum, while a parameter
    // number may be 0 and starts there.
    EXPECT_FALSE(hk->isZeroAllowed());
    EXPECT_EQ(hk->minimumValue(), 1e-30);
    EXPECT_EQ(hk->maximumValue(), 1e30);
    EXPECT_EQ(numbers->m_Type, int(XEnum::MDT_HK_PN));
    EXPECT_EQ(numbers->m_qsDescription, "Parameter Number [-]");
    EXPECT_FALSE(numbers->isRealValued());
    EXPECT_TRUE(numbers->isZeroAllowed());
    EXPECT_EQ(numbers->maximumValue(), 10000.0);
    ASSERT_FALSE(hk->currentValues().isEmpty()) << "the current layer is loaded";
    EXPECT_EQ(hk->currentValues().first(), 7.5);
    EXPECT_EQ(numbers->currentValues().first(), 0.0);
    EXPECT_FALSE(wrapper->isModified()) << "the defaults both arrays start from are no change";
    EXPECT_EQ(appData.mapView().interactionMode, 1);
    EXPECT_TRUE(toolMenu()->finishEditAction->isEnabled());
    EXPECT_FALSE(menu->isEnabled()) << "a second array waits for the end of this edit";
    EXPECT_TRUE(toolMenu()->getDataMenu()->isEnabled());
    EXPECT_FALSE(toolMenu()->getPackageMenu()->isEnabled()) << "arrays have no package commands";
    EXPECT_EQ(appData.statusLabels->m_pDataNameLabel->text(), "Horizontal Hydraulic Conductivity");
    EXPECT_EQ(appData.statusLabels->m_pDataTypeLabel->text(), "[3D, Time-independent]");

    // A polygon over the first two columns of row 0 carries a conductivity and a parameter number.
    ZPolygon2D polygon(QRectF(0, model->GetNumberOfRows() * 100.0, 200, 100), 0.5, 1);
    // The values follow the order of properties(): 0.5 goes to the conductivity, 3 to the
    // parameter number. The rectangle is 200 wide over columns of 100, so cells 0 and 1 change and
    // cell 2 keeps 7.5 and 0.
    polygon.values = {0.5, 3};
    wrapper->polygons = {polygon};
    // ApplyPolygonData takes no polygon argument and works on the pick, so the list is assigned
    // first, then index 0 is picked, then the values are applied.
    wrapper->setPickedVertex(0);
    wrapper->ApplyPolygonData(ShapeValueApplication::Replace);
    EXPECT_EQ(hk->currentValues().mid(0, 3), (QList<double>{0.5, 0.5, 7.5}));
    EXPECT_EQ(numbers->currentValues().mid(0, 3), (QList<double>{3, 3, 0}));

    finishEdit();
    EXPECT_EQ(model->packageSet().editingData, nullptr);
    EXPECT_TRUE(watched.isNull()) << "the temporary wrapper goes with its edit";
    EXPECT_EQ(appData.mapView().interactionMode, 0);
    // isHidden() tells the label's own state, whether or not the main window is on the screen.
    EXPECT_TRUE(appData.statusLabels->m_pDataNameLabel->isHidden()) << "nothing is in edit";
    EXPECT_TRUE(appData.statusLabels->m_pDataTypeLabel->isHidden());
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_TRUE(shows(menu->hkAction, ":/images/check2.png")) << "the saved array is marked";
    QList<double> stored;
    // Read from the data store, since the wrapper is gone. The parameter numbers are kept in a
    // list of their own, apart from the conductivity.
    ASSERT_TRUE(ModelDataStore::readDoubleList(model->m_id, "ModelData", "MDT_HK_PN", 0, -1, -1, stored));
    EXPECT_EQ(stored.mid(0, 3), (QList<double>{3, 3, 0}));
}

TEST_F(ParameterMenuTest, NinePropertiesOpenWithParameterNumbersAndTheOthersAlone)
{
    XModflowItem* item = addModel(1, 1);
    ASSERT_NE(item, nullptr);
    ZModflowData* model = item->model();
    const QList<QPair<QAction*, int>> paired{
        {menu->hkAction, XEnum::MDT_HK_PN},     {menu->vkAction, XEnum::MDT_VK_PN},
        {menu->haniAction, XEnum::MDT_HANI_PN}, {menu->vaniAction, XEnum::MDT_VANI_PN},
        {menu->ssAction, XEnum::MDT_Ss_PN},     {menu->syAction, XEnum::MDT_Sy_PN},
        {menu->tAction, XEnum::MDT_T_PN},       {menu->sAction, XEnum::MDT_S_PN},
        {menu->leakanceAction, XEnum::MDT_VCONT_PN}};
    for (const auto& [entry, numberType] : paired) {
        // Which entries are enabled depends on the flow package and the layer, and trigger() on a
        // disabled action does nothing. Enabling each by hand lets the loop reach all nine under
        // one setup.
        entry->setEnabled(true);
        entry->trigger();
        auto* wrapper = dynamic_cast<ZModflowAquiferPropertyEditWraper*>(model->packageSet().editingData);
        ASSERT_NE(wrapper, nullptr) << entry->text().toStdString();
        ASSERT_EQ(wrapper->properties().size(), 2);
        EXPECT_EQ(wrapper->properties()[1]->m_Type, numberType) << entry->text().toStdString();
        EXPECT_EQ(wrapper->m_qsDisplayName, entry->text());
        // Each pass has to end its edit, or the next entry would find an array still open.
        finishEdit();
    }
    model->lengthUnit = 0;  // foot: what the Reset and the other dialogs of the array name
    const QList<QPair<QAction*, QString>> alone{{menu->initialHeadAction, "Hydraulic Head [ft]"},
                                                {menu->porosityAction, "Effective Porosity [-]"},
                                                {menu->sandbox1Action, ""}};
    for (const auto& [entry, description] : alone) {
        entry->trigger();
        auto* edited = dynamic_cast<ZModflowAquiferProperty*>(model->packageSet().editingData);
        ASSERT_NE(edited, nullptr);
        // The exact class name shows that the array opened by itself, with no wrapper around it.
        EXPECT_EQ(QByteArray(edited->metaObject()->className()), QByteArray("ZModflowAquiferProperty"))
            << entry->text().toStdString();
        // An empty description means that the text is not compared, as for the sandbox.
        if (!description.isEmpty()) {
            EXPECT_EQ(edited->m_qsDescription, description);
        }
        finishEdit();
    }
}

TEST_F(ParameterMenuTest, EntriesFollowTheFlowPackageAndMarkStoredArraysItDoesNotRead)
{
    XModflowItem* item = addModel(1, 2);
    ASSERT_NE(item, nullptr);
    ZModflowData* model = item->model();
    ASSERT_NE(model->grid().discretization, nullptr);
    // A confined BCF layer with given transmissivity and storage, in a transient model.
    model->runSettings().PrimaryFlowPackage = 1;
    Layer& layer = model->grid().discretization->layers[0];
    layer.LAYTYP = 0;
    layer.LAY_T = 0;
    layer.LAY_S = 0;
    // MODFLOW uses storage in transient simulations, so one of the two periods is made unsteady to
    // bring in the storage entries.
    model->grid().discretization->periods[1].isSteady = false;
    // The settings were written straight into the model, so the menus have to be refreshed before
    // their states are read.
    window->updateModelMenus(item);
    // The enabled state expected of an entry under each flow package; the same table is checked
    // twice, once per package.
    struct State {
        QAction* action;
        bool bcf, lpf;
    };
    // Specific yield and vertical leakance are off under both packages: the one layer is confined
    // and has no layer below it to leak to.
    const State states[] = {
        {menu->tAction, true, false},          {menu->sAction, true, false},
        {menu->hkAction, false, true},         {menu->ssAction, false, true},
        // The LPF file carries the vertical conductivity of every layer, a lone one included.
        {menu->syAction, false, false},        {menu->vkAction, false, true},
        {menu->leakanceAction, false, false},  {menu->haniAction, false, false},
        {menu->vaniAction, false, false},      {menu->initialHeadAction, true, true},
        {menu->stopZoneAction, true, true},    {menu->porosityAction, true, true},
        {menu->bulkDensityAction, true, true}, {menu->transientSandbox3Action, true, true},
    };
    for (const State& s : states)
        EXPECT_EQ(s.action->isEnabled(), s.bcf) << "BCF: " << s.action->text().toStdString();

    // Done while BCF is chosen, since the entry is disabled under LPF and could not be triggered
    // there.
    menu->tAction->trigger();
    auto* transmissivity = dynamic_cast<ZModflowAquiferPropertyEditWraper*>(model->packageSet().editingData);
    ASSERT_NE(transmissivity, nullptr);
    // The value is set first and then written to the current cell. This makes a real change, so
    // Finish Edit has something to store and the entry gets its mark.
    transmissivity->properties()[0]->currentCellValue = 250;
    ASSERT_TRUE(transmissivity->SetCurrentCellValue()) << "a transmissivity given at a cell";
    finishEdit();
    // Fatal, because the change of icon checked further down means nothing unless the array was
    // stored here.
    ASSERT_TRUE(shows(menu->tAction, ":/images/check2.png"));

    model->runSettings().PrimaryFlowPackage = 0;
    window->updateModelMenus(item);
    for (const State& s : states)
        EXPECT_EQ(s.action->isEnabled(), s.lpf) << "LPF: " << s.action->text().toStdString();
    // The two icons tell stored arrays apart: check2 for one that the chosen package reads, check1
    // for one that it does not.
    EXPECT_TRUE(shows(menu->tAction, ":/images/check1.png")) << "stored, but LPF does not read it";
    // Enabled under LPF but never edited here, so it carries no mark: being enabled and being
    // stored are independent.
    EXPECT_TRUE(menu->hkAction->icon().isNull());

    // An item without a model clears the marks; the enabled states still follow the active model.
    menu->updateActions(nullptr);
    EXPECT_TRUE(menu->tAction->icon().isNull());
    EXPECT_TRUE(menu->hkAction->isEnabled());
}

TEST_F(ParameterMenuTest, TransientSandboxIsEditedPerStressPeriodAndStopZoneTakesZoneNumbers)
{
    XModflowItem* item = addModel(1, 4);
    ASSERT_NE(item, nullptr);
    ZModflowData* model = item->model();
    // Stress periods count from 0 in the model and from 1 on the screen: index 3, the last of
    // four, is shown as "Stress Period: 4". It is set before the sandbox opens.
    model->grid().currentStressPeriod = 3;
    menu->transientSandbox2Action->trigger();
    auto* sandbox = dynamic_cast<ZModflowAquiferProperty*>(model->packageSet().editingData);
    ASSERT_NE(sandbox, nullptr);
    EXPECT_EQ(sandbox->m_Type, int(XEnum::MDT_TransientSandBox2));
    EXPECT_TRUE(sandbox->isPeriodDependent());
    EXPECT_TRUE(sandbox->isZeroAllowed());
    EXPECT_EQ(appData.statusLabels->m_pDataNameLabel->text(), "Transient Sandbox 2");
    EXPECT_EQ(appData.statusLabels->m_pDataTypeLabel->text(), "[3D, Stress Period: 4]");
    finishEdit();
    // Fatal, because the stop zones below can open only after the sandbox edit has ended.
    ASSERT_EQ(model->packageSet().editingData, nullptr);

    menu->stopZoneAction->trigger();
    auto* zones = dynamic_cast<ZModflowAquiferProperty*>(model->packageSet().editingData);
    ASSERT_NE(zones, nullptr);
    EXPECT_EQ(zones->m_Type, int(XEnum::MDT_StopZone));
    EXPECT_FALSE(zones->isRealValued());
    EXPECT_TRUE(zones->isZeroAllowed());
    EXPECT_EQ(zones->minimumValue(), 0);
    // Zone numbers are whole numbers from 0 to 9999, so the upper limit is one below the 10000 of
    // the parameter numbers.
    EXPECT_EQ(zones->maximumValue(), 9999);
    EXPECT_FALSE(zones->isPeriodDependent());
    finishEdit();
    EXPECT_EQ(model->packageSet().editingData, nullptr);
}

}  // namespace

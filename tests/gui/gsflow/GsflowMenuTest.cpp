// The Models menu's GSFLOW entry: its entries and the marks of the data they edit.
#include "gui/gsflow/GsflowEditorTestModel.h"
#include "gui/shell/Shell.h"

#include "gui/menus/GsflowMenu.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

using Process = GsflowModuleMarks::Process;

// Writes each separator as "-", so one list comparison covers texts, order and grouping together.
QStringList entryTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

class GsflowMenuTest : public GsflowEditorTestModel
{
protected:
    // Writes 0.5 for HRUs 1, 2 and 10, which are all the HRUs of the test grid, so each stored
    // type has a value for every HRU.
    void store(std::initializer_list<int> dataTypes)
    {
        for (int type : dataTypes)
            ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), {{"1", 0.5}, {"2", 0.5}, {"10", 0.5}},
                                                      modelDataTypeName(type)));
    }
    // Compares the icons as 16-pixel images, since QIcon has no equality operator. The isNull
    // check makes an action without an icon count as unmarked, even if the picture could not be
    // loaded and both images were null.
    bool partialMark(Process process) const
    {
        const QImage shown = menu.moduleActions.value(process)->icon().pixmap(16).toImage();
        return !shown.isNull() && shown == QIcon(QStringLiteral(":/images/check2b.png")).pixmap(16).toImage();
    }
    bool completeMark(Process process) const
    {
        const QImage shown = menu.moduleActions.value(process)->icon().pixmap(16).toImage();
        return !shown.isNull() && shown == QIcon(QStringLiteral(":/images/check2.png")).pixmap(16).toImage();
    }

    // Declared before menu because members are constructed in this order and the menu takes parts
    // of the shell; destruction runs in reverse, so the menu goes first.
    Shell shell;
    GsflowMenu menu{nullptr, shell.parts().selection, shell.parts().session, shell.parts().mapView,
                    shell.parts().settingsFile, shell.parts().window};
};

TEST_F(GsflowMenuTest, EntriesInOrder)
{
    EXPECT_EQ(menu.title(), "GSFLOW");
    EXPECT_EQ(entryTexts(&menu),
              (QStringList{"Settings...", "-", "HRU Index", "HRU Type", "HRU Lake ID", "Cascading Flow Links", "-",
                           "Ground Surface Elevation", "-", "Modules", "-", "Output Control...", "-", "Run...", "-",
                           "View"}));
    EXPECT_EQ(entryTexts(menu.modulesMenu),
              (QStringList{"Interception...", "Potential Evapotranspiration...", "Precipitation Distribution...",
                           "Snow Computation...", "Soil Zone...", "Solar Radiation...", "Surface Runoff...",
                           "Temperature Distribution...", "Transpiration Period..."}));
    EXPECT_EQ(entryTexts(menu.viewMenu), (QStringList{"MODFLOW Run Listing File...", "-",
                                                       "GSFLOW Water Budget File...", "PRMS Water Budget File..."}));
    // Every module opens its dialog.
    QStringList enabled;
    // Collecting the enabled texts and comparing them with the full list names the module that is
    // disabled, which a plain count would not.
    for (QAction* action : menu.modulesMenu->actions())
        if (action->isEnabled())
            enabled << action->text();
    EXPECT_EQ(enabled, entryTexts(menu.modulesMenu));
}

TEST_F(GsflowMenuTest, AnEmptyProjectShowsNoMarks)
{
    // With false as second argument the entries follow the model's data and settings; the call
    // with true below disables View and Run.
    menu.updateActionsFor(model.get(), false);
    for (QAction* action : {menu.settingsAction, menu.hruTypeAction, menu.hruLakeAction, menu.cascadeAction,
                            menu.surfaceElevationAction})
        EXPECT_TRUE(action->icon().isNull()) << action->text().toStdString();
    for (QAction* action : menu.moduleActions)
        EXPECT_TRUE(action->icon().isNull()) << action->text().toStdString();
    EXPECT_TRUE(menu.cascadeAction->isEnabled());
    EXPECT_FALSE(menu.hruLakeAction->isEnabled());  // no lake package
    EXPECT_TRUE(menu.viewMenu->isEnabled());
    menu.updateActionsFor(model.get(), true);
    EXPECT_FALSE(menu.viewMenu->isEnabled());
    EXPECT_FALSE(menu.runAction->isEnabled());
    // A changed setting does not reach the menu by itself; the entry is only disabled by the next
    // updateActionsFor.
    settings().cascade_flag = false;
    menu.updateActionsFor(model.get(), false);
    EXPECT_FALSE(menu.cascadeAction->isEnabled());
}

TEST_F(GsflowMenuTest, TheRunoffMarkGrowsWithTheStoredDataAndDecidesTheDepressionFile)
{
    // With this runoff module the mark needs six parameters. The four stored first give the
    // partial mark, and the two smidx ones complete it.
    settings().RunoffModule = 1;
    store({XEnum::MDT_GSFLOW_carea_max, XEnum::MDT_GSFLOW_hru_percent_imperv, XEnum::MDT_GSFLOW_imperv_stor_max,
           XEnum::MDT_GSFLOW_snowinfil_max});
    menu.updateActionsFor(model.get(), false);
    EXPECT_TRUE(partialMark(Process::SurfaceRunoff));
    store({XEnum::MDT_GSFLOW_smidx_coef, XEnum::MDT_GSFLOW_smidx_exp});
    // Refreshes the mark directly, without updateActionsFor, so this narrower call must read the
    // stored data anew.
    menu.UpdateSurfaceRunoffMark(model.get());
    EXPECT_TRUE(completeMark(Process::SurfaceRunoff));

    settings().dprst_flag = true;
    // Turning depressions on asks for further data. All thirteen parameters are stored before the
    // update, which then has to set dprstDataComplete.
    settings().dprst_area_option = 0;
    store({XEnum::MDT_GSFLOW_dprst_area, XEnum::MDT_GSFLOW_dprst_depth_avg, XEnum::MDT_GSFLOW_dprst_et_coef,
           XEnum::MDT_GSFLOW_dprst_flow_coef, XEnum::MDT_GSFLOW_dprst_frac_init, XEnum::MDT_GSFLOW_dprst_frac_open,
           XEnum::MDT_GSFLOW_dprst_seep_rate_clos, XEnum::MDT_GSFLOW_dprst_seep_rate_open,
           XEnum::MDT_GSFLOW_op_flow_thres, XEnum::MDT_GSFLOW_sro_to_dprst_imperv, XEnum::MDT_GSFLOW_sro_to_dprst,
           XEnum::MDT_GSFLOW_va_clos_exp, XEnum::MDT_GSFLOW_va_open_exp});
    menu.updateActionsFor(model.get(), false);
    EXPECT_TRUE(settings().dprstDataComplete);
    // The depression data stays stored, yet dprstDataComplete must fall back to false: it depends
    // on the flag as well as on the data, and changes with the menu update.
    settings().dprst_flag = false;
    menu.updateActionsFor(model.get(), false);
    EXPECT_FALSE(settings().dprstDataComplete);
}

}  // namespace

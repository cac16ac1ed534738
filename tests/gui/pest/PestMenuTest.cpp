// The Models menu's PEST entry: its items, the check mark of stored settings, and the entries
// enabled by a run and by the result files that exist.
#include "gui/pest/PestWindowProject.h"
#include "core/model/ModelParts.h"
#include "gui/runs/RunSupport.h"
#include "core/model/GagedPackage.h"
#include "support/TestSupport.h"
#include "gui/menus/ModelMenu.h"
#include "gui/menus/PestMenu.h"
#include "gui/pest/PestDialog.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// Separators become "-", so one comparison covers the entries, their order and their grouping.
QStringList texts(const QMenu* menu)
{
    QStringList all;
    for (const QAction* action : menu->actions())
        all << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return all;
}

class PestMenuTest : public PestWindowProject
{
protected:
    // The base class comes first because it provides the window and the item. If the ASSERT fails,
    // GoogleTest does not run the test body, so the tests can use the menu without a null check.
    void SetUp() override
    {
        PestWindowProject::SetUp();
        item->setAsActiveModel();
        menu = qobject_cast<PestMenu*>(window->modelMenu()->engineMenu(ModelMenu::Engine::Pest));
        ASSERT_NE(menu, nullptr) << "the Models menu holds the PEST menu";
    }
    // The result follows the fixed order of this list, not the order in which entries were
    // enabled, so the expected lists must be written in the same order.
    QStringList enabledFileEntries() const
    {
        QStringList enabled;
        for (QAction* action : {menu->runRecordAction, menu->parameterValuesAction, menu->residualsAction,
                                menu->interimResidualsAction, menu->parameterSensitivitiesAction,
                                menu->observationSensitivitiesAction, menu->svdOutputAction})
            if (action->isEnabled())
                enabled << action->text();
        return enabled;
    }

    // Borrowed from the window's Models menu; the fixture does not delete it.
    PestMenu* menu = nullptr;
};

TEST_F(PestMenuTest, ItemsToolTipsAndSubMenus)
{
    EXPECT_EQ(menu->title(), "PEST");
    EXPECT_EQ(texts(menu), QStringList({"Settings...", "Build PEST Files...", "Export Agent Folder...", "-", "Run...", "-", "Run PESTCHEK...", "-", "View"}));
    EXPECT_EQ(menu->settingsAction->toolTip(), "Configure the estimable parameters and\nset the PEST input variables.");
    EXPECT_EQ(menu->buildAction->toolTip(), "Build the PEST input files without running PEST\nand name the programs a run still needs.");
    EXPECT_EQ(menu->runAction->toolTip(), "Start PEST or BeoPEST.");
    EXPECT_TRUE(menu->pestchekAction->toolTip().startsWith("Check the entire PEST input dataset\nfor correctness and consistency."));
    EXPECT_EQ(texts(menu->viewMenu),
              QStringList({"Run Record File...", "-", "Estimated Parameter Values...", "Residuals...", "Interim Residuals...",
                           "Composite Parameter Sensitivities...", "Composite Observation Sensitivities...",
                           "SVD Output File...", "-", "Scatter Chart", "Line Chart"}));
    for (const QMenu* charts : {menu->scatterChartMenu, menu->lineChartMenu})
        EXPECT_EQ(texts(charts), QStringList({"Head...", "Drawdown...", "Streamflow...", "Stage..."}));
}

TEST_F(PestMenuTest, SettingsGetTheCheckMarkOnceStored)
{
    menu->updateActions(item);
    EXPECT_TRUE(menu->settingsAction->icon().isNull());
    // The settings slot blocks in a modal dialog, so OK has to be clicked from a timer that fires
    // inside the dialog's own event loop.
    QTimer okClicker;
    QObject::connect(&okClicker, &QTimer::timeout, [] {
        // Until the dialog is up the cast gives null and the tick does nothing; the next one tries
        // again 20 ms later.
        if (auto* dialog = qobject_cast<PestDialog*>(QApplication::activeModalWidget()))
            dialog->pbOK->click();
    });
    okClicker.start(20);
    menu->SimulationSettings_slot();
    // Stopped at once, so that it cannot click in a later dialog.
    okClicker.stop();
    // The test does not call updateActions() after the dialog, so the icon must come from the slot
    // itself.
    EXPECT_FALSE(menu->settingsAction->icon().isNull()) << "refreshed as soon as the dialog closed";
}

TEST_F(PestMenuTest, RunsAndViewsFollowTheEngineAndTheFilesThatExist)
{
    activateRechargeParameter();
    menu->updateActions(item);
    EXPECT_TRUE(enabledFileEntries().isEmpty());
    EXPECT_FALSE(menu->pestchekAction->isEnabled());

    // A run that wrote its record and its parameter values.
    appData.engines.pest = writeScript(dir.filePath("pest.sh"),
                                   "echo record > pest.rec\necho values > pest.par\nwhile [ -f hold ]; do sleep 0.1; done\n");
    appData.engines.modflow2005 = writeScript(dir.filePath("mf2005.sh"), "exit 0\n");
    // The file must exist before the run starts. The script loops while it is there, which keeps
    // the run going for as long as the checks need.
    ASSERT_TRUE(writeWholeFile(modelFolder() + "hold", ""));
    {
        // The clicker answers the dialog that comes before the run and lives only for this call.
        RunDialogClicker clicker;
        item->RunPest();
    }
    // RunPest() returns while the script is still waiting, so the menu can be checked during a
    // run.
    ASSERT_TRUE(item->IsRunning());
    menu->updateActions(item);
    EXPECT_FALSE(menu->runAction->isEnabled());
    EXPECT_FALSE(menu->viewMenu->isEnabled());
    EXPECT_FALSE(menu->pestchekAction->isEnabled());
    // Settings stay open to the user during a run; running, viewing and checking do not.
    EXPECT_TRUE(menu->settingsAction->isEnabled());

    // The script sees this within about a tenth of a second and ends.
    QFile::remove(modelFolder() + "hold");
    QDeadlineTimer deadline(20000);
    // The wait handles events, without which the end of the process would not be noticed. The 20
    // seconds keep a stuck run from hanging the test.
    while (item->IsRunning() && !deadline.hasExpired())
        QTest::qWait(50);
    ASSERT_FALSE(item->IsRunning());
    menu->updateActions(item);
    EXPECT_TRUE(menu->runAction->isEnabled());
    EXPECT_TRUE(menu->viewMenu->isEnabled());
    // The script wrote only pest.rec and pest.par, so two of the seven file entries are enabled.
    EXPECT_EQ(enabledFileEntries(), QStringList({"Run Record File...", "Estimated Parameter Values..."}));

    // PESTCHEK once the build wrote "pestchek.bat" and the PESTCHEK of the preferences can run,
    // wherever it lies; the menu looks again each time it opens, and a disabled entry says why.
    appData.engines.pestchek = dir.filePath("tools/pestchek");
    // Emitting the signal stands for opening the menu. The build has written its files by now, but
    // the program's folder does not exist yet, so the missing program is the reason given.
    emit menu->aboutToShow();
    EXPECT_FALSE(menu->pestchekAction->isEnabled());
    EXPECT_EQ(menu->pestchekAction->toolTip(),
              PestMenu::pestchekToolTip() + "\n\nNot available: The executable file for Pestchek does not exist.\n"
                                            "Please check File > Preferences");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("tools")));
    writeScript(dir.filePath("tools/pestchek"), "exit 0\n");
    emit menu->aboutToShow();
    EXPECT_TRUE(menu->pestchekAction->isEnabled()) << "no PESTCHEK lies beside PEST";
    EXPECT_EQ(menu->pestchekAction->toolTip(), "Check the entire PEST input dataset\nfor correctness and consistency.");
    // Now the other condition fails: the program is there but the batch file is not, and the tool
    // tip must change its reason.
    QFile::remove(modelFolder() + "pestchek.bat");
    emit menu->aboutToShow();
    EXPECT_FALSE(menu->pestchekAction->isEnabled());
    EXPECT_TRUE(menu->pestchekAction->toolTip().contains("are not built yet")) << menu->pestchekAction->toolTip().toStdString();
}

}  // namespace

namespace {

// Before any run: "Build PEST Files..." writes the files, names the program of the model command
// that cannot be found, and PESTCHEK is offered on the files.
TEST_F(PestMenuTest, BuildPestFilesNamesWhatARunStillNeedsAndOffersPestchek)
{
    // This folder gets PEST but no mod2obs, while PESTCHEK lies outside it. The missing program is
    // then expected under PEST's folder, and PESTCHEK must be found by its own path.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("pestbin")));
    appData.engines.pest = writeScript(dir.filePath("pestbin/pest"), "exit 0\n");
    appData.engines.pestchek = writeScript(dir.filePath("pestchek"), "exit 0\n");
    appData.engines.modflow2005 = writeScript(dir.filePath("mf2005.sh"), "exit 0\n");
    activateRechargeParameter();
    addObservation("B1", ZObservation::Head);
    emit menu->aboutToShow();
    // The program can already run here, so only the files that are not built yet keep the entry
    // disabled.
    EXPECT_FALSE(menu->pestchekAction->isEnabled());
    EXPECT_TRUE(menu->pestchekAction->toolTip().endsWith("are not built yet: Build PEST Files... or Run... builds them."))
        << menu->pestchekAction->toolTip().toStdString();

    const QString built = "The PEST files are built in the model folder:\n" + modelFolder();
    const QString mod2obs = dir.filePath("pestbin/mod2obs");
    menu->buildAction->trigger();
    // Comparing the whole list demands a single message that holds both the success and the
    // warning.
    EXPECT_EQ(interaction.messages,
              QStringList{built + "\n\nA PEST run would be refused:\nThe model command \"modelrun.bat\" calls programs that "
                                  "were not found:\n" + mod2obs + "\nPEST cannot run the model without them."});
    // The missing program does not hold back the build; it only means that a run would be refused.
    EXPECT_TRUE(QFileInfo::exists(modelFolder() + "pest.pst"));
    emit menu->aboutToShow();
    EXPECT_TRUE(menu->pestchekAction->isEnabled()) << menu->pestchekAction->toolTip().toStdString();

    // Created at exactly the path the message named, so the second build has nothing left to
    // report.
    writeScript(mod2obs, "exit 0\n");
    interaction.messages.clear();
    menu->buildAction->trigger();
    EXPECT_EQ(interaction.messages, QStringList{built}) << "nothing is missing any more";
}

// A set-up that would estimate nothing (its one parameter switched off, as the parameters a
// search finds start) is built neither by "Build PEST Files..." nor by a run: each says why and
// where to change it, and no control file of NPAR 0 is written.
TEST_F(PestMenuTest, ASetUpWithoutAnActiveParameterIsNotBuiltAndTheMessageSaysWhy)
{
    appData.engines.pest = writeScript(dir.filePath("pest"), "exit 0\n");
    appData.engines.modflow2005 = writeScript(dir.filePath("mf2005.sh"), "exit 0\n");
    activateRechargeParameter();
    // Switched on and then off again, so the set-up lists a parameter that is inactive, which is
    // not the same as an empty list.
    storedParameters().first().isActive = 0;
    // With an observation in place, the inactive parameter is the only reason the message has to
    // give.
    addObservation("B1", ZObservation::Head);
    const QString why = "No PEST parameter is active, so PEST would have nothing to estimate.\n"
                        "Switch on at least one parameter in the first column of PEST > Settings... > Parameters.\n";
    const QString log = "Details are stored in the following log file\n" + modelFolder() + "pest_build_log.txt";

    menu->buildAction->trigger();
    EXPECT_EQ(interaction.messages, QStringList{"Not every PEST file could be built.\n" + why + log});
    EXPECT_FALSE(QFileInfo::exists(modelFolder() + "pest.pst"));

    // Cleared so that the run's own message is compared alone. It shares the reason and the log
    // path with the build's and differs in its first line.
    interaction.messages.clear();
    EXPECT_EQ(runWithRefusedBuild([this] { item->RunPest(); }), 1);
    EXPECT_FALSE(item->IsRunning());
    EXPECT_EQ(interaction.messages, QStringList{"Not every input file could be built; the engine is not started.\n" + why + log});
    EXPECT_FALSE(QFileInfo::exists(modelFolder() + "pest.pst"));
    // The refusal comes before the flow model's files are written, so a refused run leaves no
    // half-built input behind.
    EXPECT_FALSE(QFileInfo::exists(modelFolder() + "modflow.nam")) << "nor the flow files";
}

// A set-up without any observation is told once by the build; one observed at a lake's gage only
// needs no bores and is told nothing.
TEST_F(PestMenuTest, TheBuildSaysOnceAndOnlyWithoutAnyObservationThatNoBoreHasObservations)
{
    // Whole messages are counted below, so this text must match letter for letter.
    const QString noBores = "Could not find any observation boreholes within the model grid with vaild observation data.";
    appData.engines.pest = writeScript(dir.filePath("pest"), "exit 0\n");
    appData.engines.modflow2005 = writeScript(dir.filePath("mf2005.sh"), "exit 0\n");
    activateRechargeParameter();
    const struct {
        const char* what;
        bool lake;
        int told;
    } cases[] = {
        {"no observation", false, 1},
        {"a lake's stage", true, 0},
    };
    // Both cases use the same model and the second adds to it, so the case without observations
    // has to come first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.lake) {
            // The observation and the lake listed in the gage package share the name L1, which
            // ties the stage to that lake.
            addObservation("L1", ZObservation::Stage);
            (new GagedPackage(packagePartsOf(model()), PackageKind::LAK))->lakes << "L1";
        }
        interaction.messages.clear();
        menu->buildAction->trigger();
        // Only this message is counted, since the build may report other things, such as programs
        // it cannot find.
        EXPECT_EQ(interaction.messages.count(noBores), c.told) << interaction.messages.join('|').toStdString();
        // The control file names the lake stage observations in the second case only, which shows
        // that the silence there comes from an observation really used.
        EXPECT_EQ(readWholeFile(modelFolder() + "pest.pst").contains("lakestageobs"), c.lake);
    }
}

TEST_F(PestMenuTest, TheChartEntriesOpenTheModelsObservationCharts)
{
    ASSERT_NE(model()->observationSet(), nullptr);
    QStringList opened;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Each entry opens a modal dialog that blocks trigger(), so the timer notes the title and
        // closes it; only then can the loop go on to the next entry.
        if (auto* chart = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened << chart->windowTitle();
            chart->reject();
        }
    });
    poll.start(20);
    // The scatter entries are put first, and the index checks below rely on that.
    const QList<QAction*> entries = menu->scatterChartActions + menu->lineChartActions;
    for (QAction* entry : entries) {
        ASSERT_TRUE(entry->isEnabled()) << entry->text().toStdString();
        entry->trigger();
    }
    poll.stop();
    // Scatter then line entries, each Head, Drawdown, Streamflow, Stage.
    const QStringList quantities = {"Head", "Drawdown", "Streamflow", "Stage"};
    // Eight titles mean one dialog for each entry. The check has to stop the test on failure,
    // because the loop reads opened[0] to opened[7].
    ASSERT_EQ(opened.size(), 8) << opened.join('|').toStdString();
    for (int i = 0; i < 8; ++i) {
        // The quantity repeats every four entries and the first four are scatter charts: index 6
        // gives 6 % 4 = 2, a Streamflow chart without "Scatter" in its title.
        EXPECT_TRUE(opened[i].startsWith(quantities[i % 4])) << opened[i].toStdString();
        EXPECT_EQ(opened[i].contains("Scatter"), i < 4) << opened[i].toStdString();
    }
}

}  // namespace

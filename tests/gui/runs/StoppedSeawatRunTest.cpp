// A SEAWAT run that stops, met as a person meets it under a window manager: SEAWAT's box example,
// imported, runs on the real engine with a transport solver that cannot converge in the one
// iteration it is given. SEAWAT stops with exit code 0; the run window reports a failure in the
// engine's own words, and the concentration map of what the run wrote carries the run mark and
// says what its file lacks.
#include "gui/model/ImportedModelProject.h"
#include "gui/runs/RunSupport.h"
#include "support/EngineRun.h"

#include "gui/contours/XMt3dConcItem.h"
#include "core/model/ZMt3dData.h"
#include "gui/runs/ModflowOutputDialog.h"
#include "core/transport/Mt3dGCGPackage.h"

#include <QFile>
#include <QIcon>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class StoppedSeawatRunTest : public ImportedModelProject
{
protected:
    // The base is set up first: its tear-down, which runs after a skip too, needs it.
    void SetUp() override
    {
        ImportedModelProject::SetUp();
        if (qEnvironmentVariableIsEmpty("GV_WINDOW_MANAGER"))
            GTEST_SKIP() << "no window manager: these tests run in the entries gui_runs_<manager> "
                            "(tests/support/own-display.sh --window-manager)";
        GV_SKIP_WITHOUT_ENGINE("swt_v4");
    }

    // The map of the model's one species, drawing the concentrations of a whole earlier run.
    XMt3dConcItem* concentrationMap()
    {
        ZMt3dData& transport = *model()->GetMt3dData();
        if (transport.getActiveSpecies().size() != 1 ||
            !QFile::copy(dir.filePath("source/MT3D001.UCN"), modelFile("MT3D001.UCN")))
            return nullptr;
        auto* map = new XMt3dConcItem(modelItem, modelItem->childFolder("ContourFolder"), "Concentration [M/L^3]",
                                      transport.getActiveSpecies().first().id, 0);
        if (!map->m_bCreated)
            return nullptr;
        map->setOn(true);
        map->markForRefresh();
        map->updateObject(false);
        return map;
    }

    // The transport solver given one outer and one inner iteration to close to 1E-30: SEAWAT's
    // first transport step cannot converge.
    void starveTheTransportSolver()
    {
        Mt3dGCGPackage& gcg = *model()->GetMt3dData()->gcg;
        gcg.MXITER = 1;
        gcg.ITER1 = 1;
        gcg.CCLOSE = 1e-30;
        gcg.setRebuildWanted(true);
        gcg.SetBasicSettingsXML();
    }

    bool runToEnd()
    {
        RunDialogClicker clicker;
        QSignalSpy states(modelItem, &XModflowItem::RunStateChanged);
        modelItem->RunMt3d();
        return QTest::qWaitFor([&] { return states.count() >= 2 && !modelItem->IsRunning(); }, 120000);
    }
};

TEST_F(StoppedSeawatRunTest, IsReportedAsAFailureInTheEnginesWordsAndItsMapIsMarked)
{
    ASSERT_NE(importFixture("seawat/box1"), nullptr) << importNotes.join('|').toStdString();
    ASSERT_EQ(model()->GetMt3dData()->TransportModel, int(ZMt3dData::SEAWAT));
    appData.engines.seawat = enginePath("swt_v4");
    XMt3dConcItem* map = concentrationMap();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->incompleteResultsNote(), "") << "the earlier run's file is whole";
    ASSERT_FALSE(map->runMarked());

    starveTheTransportSolver();
    ASSERT_TRUE(runToEnd()) << interaction.messages.join('|').toStdString();
    EXPECT_EQ(QString::fromLatin1(readWholeFile(modelFile("mt3d.gcg"))).simplified().section(' ', 0, 1), "1 1")
        << "the run read the starved solver";

    // The run window, framed by the manager, ends the run as the failure it is.
    ModflowOutputDialog* console = modelItem->console();
    ASSERT_NE(console, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QWindow* handle = console->windowHandle();
        return console->isVisible() && handle && handle->isExposed() && handle->frameMargins().top() > 0;
    })) << "the run window is shown in a frame of its own";
    EXPECT_EQ(console->windowTitle(), "SEAWAT Output");
    EXPECT_TRUE(console->pbClose->isEnabled());
    EXPECT_FALSE(console->pbTerminate->isEnabled());
    const QString shown = console->textBox->toPlainText();
    const QString stop = "STOP. GCG SOLVER FAILED TO CONVERGE FOR ONE OR MORE SPECIES.";
    const QString failure = "The run failed: the engine ended without \"Normal termination of SEAWAT\".";
    EXPECT_TRUE(shown.contains(stop)) << shown.right(2000).toStdString();
    EXPECT_TRUE(shown.contains(failure)) << shown.right(2000).toStdString();
    EXPECT_FALSE(shown.contains("The run ended normally.")) << shown.right(2000).toStdString();
    EXPECT_EQ(modelItem->lastRunOutcome(), EngineProcess::Outcome::Failed);
    const QString outcome = modelItem->lastRunOutcomeText();
    EXPECT_TRUE(outcome.startsWith(failure)) << outcome.toStdString();
    EXPECT_TRUE(outcome.contains(stop)) << "the engine's own words are quoted: " << outcome.toStdString();
    EXPECT_TRUE(interaction.messages.join('|').contains(stop)) << "the run's message quotes them too: "
                                                               << interaction.messages.join('|').toStdString();

    // The map of what the stopped run wrote carries the mark and says what its file lacks.
    ASSERT_TRUE(QTest::qWaitFor([&] { return map->runMarked(); }, 10000));
    // The box saves every transport step (NPRS -1): the stopped run saved its first, at t = 0.001.
    const QString note = map->incompleteResultsNote();
    EXPECT_EQ(note, "Incomplete: the concentration file holds 1 time its transport run saved (every transport "
                    "step), the last at t = 0.001 of 50000: the run did not end normally.");
    EXPECT_FALSE(map->data(0, Qt::DecorationRole).value<QIcon>().isNull()) << "the warning sign";
    EXPECT_TRUE(map->data(0, Qt::ToolTipRole).toString().endsWith(note)) << map->data(0, Qt::ToolTipRole).toString().toStdString();
    EXPECT_TRUE(map->legendNotes().contains(note)) << map->legendNotes().join('|').toStdString();
}

}  // namespace

#pragma once

// The main window with a small GSFLOW model for the run tests: PRMS alone on a 3 x 2 grid of one-cell
// HRUs, the menu's Run started as a person starts it, and the engines of both releases.
#include "gui/model/MainWindowProject.h"
#include "core/gsflow/GsflowCoupledModel.h"
#include "core/gsflow/GsflowEngineModel.h"
#include "gui/runs/RunSupport.h"
#include "core/model/ModelTestProject.h"
#include "gui/model/ModelSelection.h"
#include "support/EngineRun.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"
#include "core/app/XEnum.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "gui/runs/GsflowRunDialog.h"
#include "gui/runs/GsflowRunModel.h"
#include "gui/runs/ModflowOutputDialog.h"
#include "core/runs/ModflowRunSteps.h"
#include "core/runs/ResultFilesAside.h"
#include "gui/runs/ModflowRunModel.h"
#include "core/model/ZModflowPackage.h"
#include "gui/menus/GsflowMenu.h"
#include "gui/menus/ModelMenu.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelTime.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/observations/GageOutputFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace gsflowruns {

using namespace testsupport;

class GsflowRunTest : public MainWindowProject
{
protected:
    void SetUp() override
    {
        MainWindowProject::SetUp();
        item = models()->AddNewModel(uniformGrid(3, 2, 1, 1));
        ASSERT_NE(item, nullptr);
        // One period of one day: the time step a coupled run takes.
        model()->timeUnit = 3;
        ModelTime::updatePeriodTimes(model()->grid().discretization->periods, model()->m_startDateTime, model()->timeUnit);
        appData.preferences().saveProjectFileOption = 1;
        // Every cell its own HRU, the ground sloping along the rows.
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model()->m_id, "ModelData",
                                                     modelDataTypeName(XEnum::MDT_GSFLOW_HRUIDXGRID), -1, -1, -1,
                                                     {1, 2, 3, 4, 5, 6}));
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model()->m_id, "ModelData",
                                                     modelDataTypeName(XEnum::MDT_GSFLOW_SurfaceElevation), -1, -1,
                                                     -1, {10, 9, 8, 10, 9, 8}));
        // PRMS alone, without cascades: no MODFLOW package or cascade link is asked for. The
        // coupled cases build their own (gsflowcoupled::build).
        GsflowSettings& settings = *model()->GetGsflowData()->GetSettings();
        settings.ModelMode = 1;
        settings.cascade_flag = false;
    }
    ZModflowData* model() const { return item->model(); }
    // A temperature station of the given days, in the metric model's degrees Celsius.
    void addTemperatures(int days)
    {
        gsflowengine::addSeries(*model(), ZObservation::Tmax, QVector<double>(days, 15.0).toList());
        gsflowengine::addSeries(*model(), ZObservation::Tmin, QVector<double>(days, 2.0).toList());
    }
    QString folder() const { return model()->GetModelFolderPath(true); }
    bool runToEnd(int limitMs = 30000, const std::function<void()>& start = {})
    {
        QSignalSpy states(item, &XModflowItem::RunStateChanged);
        start ? start() : item->RunGsflow();
        if (!item->IsRunning())
            return false;
        QDeadlineTimer deadline(limitMs);
        while (item->IsRunning() && !deadline.hasExpired())
            states.wait(200);
        return !item->IsRunning();
    }

    // Starts the GSFLOW menu's Run and waits for its end: the console's text, empty when the run
    // did not end.
    QString menuRunOutput()
    {
        auto* menu = qobject_cast<GsflowMenu*>(window->modelMenu()->engineMenu(ModelMenu::Engine::Gsflow));
        EXPECT_NE(menu, nullptr);
        RunDialogClicker clicker;
        const bool ended = menu && runToEnd(120000, [menu] { menu->runAction->trigger(); });
        EXPECT_TRUE(ended) << (interaction.messages + clicker.others).join('|').toStdString();
        if (!ended || !item->console())
            return QString();
        const QString output = item->console()->textBox->toPlainText();
        EXPECT_EQ(item->lastRunOutcome(), EngineProcess::Outcome::Normal) << output.right(3000).toStdString();
        return output;
    }

    // The menu's Run of a set-up its build refuses: the dialog stays open on the refused build
    // and the person closes it; one message names every part, and no engine started.
    void expectTheMenusRunRefused(const QStringList& parts)
    {
        auto* menu = qobject_cast<GsflowMenu*>(window->modelMenu()->engineMenu(ModelMenu::Engine::Gsflow));
        ASSERT_NE(menu, nullptr);
        interaction.messages.clear();
        RunDialogClicker clicker([](ModflowRunDialog& dialog) { QTimer::singleShot(0, &dialog, &QDialog::reject); });
        menu->runAction->trigger();
        EXPECT_FALSE(item->IsRunning());
        ASSERT_EQ(interaction.messages.size(), 1) << interaction.messages.join('|').toStdString();
        const QString& message = interaction.messages.first();
        EXPECT_TRUE(message.startsWith("Not every input file could be built; the engine is not started.\n"))
            << message.toStdString();
        for (const QString& part : parts)
            EXPECT_TRUE(message.contains(part)) << part.toStdString() << "\n" << message.toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder() + "gsflow.out")) << "no engine started";
    }

    XModflowItem* item = nullptr;
    RecordingInteraction interaction;
};

// The last "PERCENT DISCREPANCY" line of GSFLOW's volumetric budget: of the run and of the step.
inline QVector<double> lastDiscrepancies(const QString& budget)
{
    QVector<double> percents;
    for (const QString& line : budget.split('\n'))
        if (line.contains("PERCENT DISCREPANCY")) {
            percents.clear();
            for (const QString& part : line.split('=').mid(1))
                percents << part.simplified().split(' ').value(0).toDouble();
        }
    return percents;
}

// The engine runs below take the GSFLOW of GV_ENGINE_DIR (or PATH) and a second release from
// GV_ENGINE_DIR_ALT.
enum class Release { First, Second };

inline void PrintTo(Release release, std::ostream* out)
{
    *out << (release == Release::First ? "first" : "second") << " release";
}

class GsflowEngineRunTest : public GsflowRunTest, public ::testing::WithParamInterface<Release>
{
protected:
    void SetUp() override
    {
        GsflowRunTest::SetUp();
        if (GetParam() == Release::First) {
            GV_SKIP_WITHOUT_ENGINE("gsflow");
            engine = enginePath("gsflow");
        } else {
            GV_SKIP_WITHOUT_SECOND_RELEASE("gsflow");
            engine = secondReleasePath("gsflow");
        }
    }
    QString engine;
};

}  // namespace gsflowruns

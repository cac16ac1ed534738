// A parallel PEST++ run as the program starts it (the master and one local agent on the control
// file and agent folder the program writes) against the same number of plain runs of the same
// model command without PEST: what separates them is the time the master and the agent wait for
// each other (the agents' poll interval, which the program's control file sets).
#include "core/pest/PestGageTwin.h"
#include "core/model/ModelTestProject.h"
#include "support/BenchProject.h"
#include "support/PairedTiming.h"
#include "support/RecordingInteraction.h"

#include "core/runs/EnginePaths.h"
#include "core/runs/EngineProcess.h"
#include "core/runs/PestAgents.h"
#include "core/runs/PestRunSettings.h"
#include "core/runs/PestRunSteps.h"

#include <benchmark/benchmark.h>

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <memory>
#include <string>

namespace {

constexpr int kParallelRunLimitMs = 300000;
const QStringList kObservationOutputs = {"pest.streamoutput", "pest.lakeoutput"};

// The gage twin with its calibration (one PEST++ iteration) built for a parallel run of one agent.
struct ParallelRunTwin
{
    BenchProject project;
    testsupport::RecordingInteraction recorder;
    BasicPackageClasses classes;
    std::unique_ptr<ZModflowData> model;
    EnginePaths engines;
    PestRunSettings pestRun;
    QString modelFolder;
    std::string problem;

    void use() const { project.use(); }

    ParallelRunTwin()
    {
        engines.modflow2005 = testsupport::enginePath("mf2005");
        engines.pest = engines.beopest = testsupport::enginePath("pestpp-glm");
        if (engines.modflow2005.isEmpty() || engines.pest.isEmpty()) {
            problem = engines.pest.isEmpty() ? "no pestpp-glm in GV_ENGINE_DIR" : "no mf2005 in GV_ENGINE_DIR";
            return;
        }
        model = std::make_unique<ZModflowData>();
        model->m_id = "gagetwin";
        model->setProjectFolder(project.folder.path());
        if (!model->InitializeNewModel(uniformGrid(pesttwin::kGageColumns, pesttwin::kGageRows, 2, 1))) {
            problem = "the twin's model was not made";
            return;
        }
        pesttwin::shapeGageModel(*model);
        modelFolder = model->GetModelFolder(true);
        const pesttwin::GageValues known = knownValues();
        if (known.flows.isEmpty() || failed("the twin's plain run gave no gage values")) {
            problem = "the twin's plain run gave no gage values";
            return;
        }
        pesttwin::addGageCalibration(*model, known, 1);
        pestRun.version = PestRunSettings::kBeopest;
        pestRun.agents = 1;
        if (!model->BuildInputFiles() || failed("the twin's files were not built"))
            problem = "the twin's files were not built: " + recorder.messages.join('\n').toStdString();
    }

    // The gage outputs of a MODFLOW-2005 run of the model at the known values.
    pesttwin::GageValues knownValues()
    {
        if (!model->BuildInputFiles())
            return {};
        EngineProcess process;
        QStringList lines;
        const auto request = ModflowRunSteps::modflowRequest(modelFolder, model->projectFolderPath(), engines.modflow2005, 0);
        if (pesttwin::runToEnd(process, request, lines) != EngineProcess::Outcome::Normal)
            return {};
        return pesttwin::gageValues(*model);
    }

    // Whether a helper of the twin reported a failure (its assertions go to the ad hoc result).
    bool failed(const char* what)
    {
        if (!::testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed())
            return false;
        problem = what;
        return true;
    }

    // The control file written for a run on a fresh port; a positive `pollMs` rewrites the
    // agents' poll interval the program wrote to that one.
    bool buildPestFiles(int pollMs)
    {
        pestRun.port = pesttwin::freeLoopbackPort();
        if (!model->GetPestData()->BuildInputFiles(engines, pestRun))
            return false;
        if (pollMs <= 0)
            return true;
        const QString path = modelFolder + "/pest.pst";
        QString control = QString::fromLatin1(testsupport::readWholeFile(path));
        control.replace(QRegularExpression(R"(\+\+panther_poll_interval\([^)]*\))"),
                        QStringLiteral("++panther_poll_interval(%1)").arg(pollMs / 1000.0));
        return testsupport::writeWholeFile(path, control.toLatin1());
    }

    QString agentFolder() const { return PestRunSteps::agentFolder(modelFolder, 1); }

    // The program's parallel run: its agent folder made, the master and the agent started, until
    // the master has ended and the agent with it. Empty when it ended normally, else why not.
    QString parallelRun()
    {
        EngineProcess master;
        PestAgents agents;
        if (!master.start(PestRunSteps::beopestMasterRequest(engines.beopest, modelFolder, pestRun.port)))
            return "the master did not start";
        const PestRunSteps::AgentFolder made = PestRunSteps::makeAgentFolder(modelFolder, 1, [this](const QString& folder) {
            return model->GetPestData()->WriteAgentStartFiles(folder, engines, pestRun);
        });
        if (!made.fresh())
            return "the agent folder was not made: " + made.problems.join('\n');
        if (!agents.start({made.path}).isEmpty())
            return "the agent did not start";
        if (master.isRunning()) {
            QEventLoop loop;
            QObject::connect(&master, &EngineProcess::finished, &loop, &QEventLoop::quit);
            QTimer::singleShot(kParallelRunLimitMs, &loop, &QEventLoop::quit);
            loop.exec();
        }
        agents.stopAfter(15000);
        QDeadlineTimer deadline(30000);
        while (agents.runningCount() > 0 && !deadline.hasExpired()) {
            QEventLoop wait;
            QTimer::singleShot(5, &wait, &QEventLoop::quit);
            wait.exec();
        }
        if (master.outcome() != EngineProcess::Outcome::Normal)
            return "the master did not end normally: " + master.outcomeText();
        return agents.runningCount() == 0 ? QString() : "the agent did not end with its master";
    }

    // The model runs PEST++ counts in its run record.
    int pestppModelRuns() const
    {
        const QString record = QString::fromLatin1(testsupport::readWholeFile(modelFolder + "/pest.rec"));
        const auto match = QRegularExpression(R"(Number of forward model runs performed during optimi[sz]?ation:\s*(\d+))").match(record);
        return match.hasMatch() ? match.captured(1).toInt() : 0;
    }

    // The bare baseline: `runs` plain runs of the model command in the agent's folder, one after
    // the other. False when one did not end with status 0.
    bool plainRuns(int runs) const
    {
        for (int run = 0; run < runs; ++run) {
            QProcess command;
            command.setWorkingDirectory(agentFolder());
            command.start(agentFolder() + "/modelrun.bat", QStringList());
            if (!command.waitForFinished(kParallelRunLimitMs) || command.exitStatus() != QProcess::NormalExit || command.exitCode() != 0)
                return false;
        }
        return true;
    }

    QByteArray observationOutputs() const
    {
        QByteArray outputs;
        for (const QString& name : kObservationOutputs)
            outputs += testsupport::readWholeFile(agentFolder() + "/" + name);
        return outputs;
    }
};

// Argument: 0 for the control file as the program writes it, else the poll interval in ms
// written in its place (the same run at other intervals, for comparison).
void PestppParallelRunAgainstPlainRuns(benchmark::State& state)
{
    ParallelRunTwin& twin = keptFixture<ParallelRunTwin>();
    if (!twin.problem.empty()) {
        state.SkipWithError(twin.problem.c_str());
        return;
    }
    const int pollMs = int(state.range(0));
    paired_timing::Spent programTotal, bareTotal;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool built = twin.buildPestFiles(pollMs);
        state.ResumeTiming();
        if (!built) {
            state.SkipWithError("the PEST files were not built");
            return;
        }
        QString outcome;
        const paired_timing::Spent program = paired_timing::measure([&] { outcome = twin.parallelRun(); });
        if (!outcome.isEmpty()) {
            state.SkipWithError(outcome.toStdString().c_str());
            return;
        }
        runs = twin.pestppModelRuns();
        const QByteArray lastRunOutputs = twin.observationOutputs();
        if (runs <= 0 || lastRunOutputs.isEmpty()) {
            state.SkipWithError("PEST++'s record gives no model runs, or the agent's last run wrote no observations");
            return;
        }
        bool plain = false;
        const paired_timing::Spent bare = paired_timing::measure([&] { plain = twin.plainRuns(runs); });
        if (!plain) {
            state.SkipWithError("a plain run of the model command did not end with status 0");
            return;
        }
        if (twin.observationOutputs() != lastRunOutputs) {
            state.SkipWithError("the plain runs gave other observations than the agent's last run");
            return;
        }
        programTotal.cpu += program.cpu;
        programTotal.wall += program.wall;
        bareTotal.cpu += bare.cpu;
        bareTotal.wall += bare.wall;
    }
    paired_timing::report(state, programTotal, bareTotal);
    state.counters["model_runs"] = runs;
    state.counters["wall_wait_ms_per_run"] = 1e3 * (programTotal.wall - bareTotal.wall) / double(state.iterations()) / runs;
}
BENCHMARK(PestppParallelRunAgainstPlainRuns)->Arg(0)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

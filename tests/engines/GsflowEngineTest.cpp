// The GSFLOW files a build writes, run by the engine: it must read every one of them and report
// what the small model implies.
#include "core/gsflow/GsflowCoupledModel.h"
#include "support/UnitFileLinks.h"
#include "core/gsflow/GsflowEngineModel.h"
#include "core/gsflow/GsflowTestModel.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/gsflow/GsflowOCSettings.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/runs/EngineMessage.h"
#include "core/runs/EngineProcess.h"
#include "core/runs/ModflowRunSteps.h"
#include "support/EngineRun.h"
#include "OpenedFilesTrace.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>

#include <unistd.h>

namespace {

// Each test runs in the GSFLOW of GV_ENGINE_DIR (or PATH) and in a second release from
// GV_ENGINE_DIR_ALT: the releases read the files differently (GSFLOW 1.2.2 takes the HRU
// summary's warm-up from the parameter files, 2.x from the control file).
enum class Release { First, Second };

std::string releaseName(Release release)
{
    return release == Release::First ? "first" : "second";
}

void PrintTo(Release release, std::ostream* out)
{
    *out << releaseName(release) << " release";
}

// The days an HRU summary file holds (its lines after the header), or -1 when its first line is
// not the header of the date and the three HRUs ("Date,1,2,3"; GSFLOW 1.2.2 "Date ,     1,...").
int hruSummaryDays(const QString& path)
{
    static const QRegularExpression header(R"(^Date\s*(,\s*\d+){3}\s*$)");
    const QStringList lines = QString::fromLatin1(readWholeFile(path)).split('\n', Qt::SkipEmptyParts);
    if (lines.isEmpty() || !header.match(lines.first().trimmed()).hasMatch())
        return -1;
    return lines.size() - 1;
}

// Three HRUs of one hectare each.
class GsflowEngineModel : public GsflowTestModel
{
protected:
    void setUpIn(Release release)
    {
        if (release == Release::First) {
            GV_SKIP_WITHOUT_ENGINE("gsflow");
            program = testsupport::enginePath("gsflow");
        } else {
            GV_SKIP_WITHOUT_SECOND_RELEASE("gsflow");
            program = testsupport::secondReleasePath("gsflow");
        }
        makeModel(3, 1);
        storeHruGrid({1, 2, 3});
        storeSurface({100, 110, 120});
        gsflowengine::prepare(*model, {"1", "2", "3"});
    }
    void storeStations(int table, const QString& station)
    {
        GsflowData::ValueList stations;
        for (const char* key : {"1", "2", "3"})
            stations << qMakePair(QString(key), QVariant(station));
        ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), stations, modelDataTypeName(table)));
    }
    void storeMonthly(int table, double value)
    {
        const QList<QVariant> months = QVector<QVariant>(12, value).toList();
        ASSERT_TRUE(GsflowData::saveHRUTableToDB(hruOf(*model), {{"1", months}, {"2", months}, {"3", months}},
                                                  modelDataTypeName(table)));
    }
    void storePerHru(int table, double value)
    {
        ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), {{"1", value}, {"2", value}, {"3", value}},
                                                  modelDataTypeName(table)));
    }
    // Builds, runs the engine in PRMS mode and returns its basin summary.
    QString runToBudget()
    {
        EXPECT_TRUE(gsflow().BuildInputFiles()) << fileLines(modelFolder() + "gsflow_build_log.txt").join('\n').toStdString();
        const auto runs = testsupport::runEngine(program, {{modelFolder(), prmsControlFile()}}, 120000);
        if (runs.size() != 1 || !runs.first().started)
            return QString();
        const testsupport::EngineRun& run = runs.first();
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
        EXPECT_TRUE(run.output.contains("Normal completion of GSFLOW")) << run.output.toStdString();
        gsflowengine::expectNoRefusal(run.output);
        engineOutput = run.output;
        return gsflowengine::engineText(modelFolder() + "gsflow.prms.out");
    }
    // Whether the engine stopped on the temperature stations' elevations, which a set-up without
    // a station leaves without a value: in the module's declaration ("parameter tsta_elev declared
    // array size is not big enough"), or, in builds whose parameter reader first refuses a size of
    // 0, at that parameter's line of the temperature file ("incorrect parameter size; file is
    // gsflow.temperature; line number 75").
    bool stopsOnTemperatureStations(const QString& output) const
    {
        if (output.contains("parameter tsta_elev declared array size is not big enough"))
            return true;
        static const QRegularExpression sizeRefused(R"(incorrect parameter size; file is (gsflow\.temperature); line number (\d+))");
        const QRegularExpressionMatch match = sizeRefused.match(output);
        if (!match.hasMatch())
            return false;
        const QStringList lines = engineFileLines(modelFolder() + match.captured(1));
        // A parameter's block starts after a "####" line with its name (and the width of its
        // values); its dimensions and size stand below it.
        for (int i = match.captured(2).toInt() - 1; i > 0 && i < lines.size(); --i) {
            if (lines[i - 1].startsWith("####"))
                return lines[i].split(' ', Qt::SkipEmptyParts).value(0) == "tsta_elev";
        }
        return false;
    }
    // The modules of the engine's table of active modules ("Temperature Distribution  temp_laps  2016-05-12").
    QStringList activeModules() const
    {
        static const QRegularExpression row(R"(^\S.*?\s{2,}([a-z_0-9]+)\s+\d{4}-\d\d-\d\d$)");
        QStringList modules;
        for (const QString& line : engineOutput.split('\n')) {
            const QRegularExpressionMatch match = row.match(line.trimmed());
            if (match.hasMatch())
                modules << match.captured(1);
        }
        return modules;
    }

    QString program;  // the release's engine
    QString engineOutput;
    QString prmsControlFile()
    {
        QFile control(modelFolder() + "gsflow.control");
        EXPECT_TRUE(control.open(QIODevice::ReadOnly));
        QFile file(modelFolder() + "gsflow_prms.control");
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(gsflowengine::prmsControl(control.readAll()));
        return "gsflow_prms.control";
    }
};

class GsflowEngine : public GsflowEngineModel, public ::testing::WithParamInterface<Release>
{
protected:
    void SetUp() override { setUpIn(GetParam()); }
};

TEST_P(GsflowEngine, ReadsEveryFileOfABuildAndEchoesTheModel)
{
    ASSERT_TRUE(gsflow().BuildInputFiles()) << fileLines(modelFolder() + "gsflow_build_log.txt").join('\n').toStdString();
    const auto runs = testsupport::runEngine(program, {{modelFolder(), prmsControlFile()}}, 120000);
    ASSERT_EQ(runs.size(), 1);
    const testsupport::EngineRun& run = runs.first();
    ASSERT_TRUE(run.started);
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("Normal completion of GSFLOW")) << run.output.toStdString();
    gsflowengine::expectNoRefusal(run.output);
    // The period ends on the last of the ten days the data file holds.
    EXPECT_TRUE(run.output.contains("Simulation time period: 2000/01/01 - 2000/01/10")) << run.output.toStdString();

    const QString budget = gsflowengine::engineText(modelFolder() + "gsflow.prms.out");
    // Three HRUs of 100 m x 100 m: 3 x 2.47105 acres.
    EXPECT_TRUE(budget.contains(QRegularExpression(R"(Model domain area:\s+7\.41\s)"))) << budget.toStdString();
    gsflowengine::expectClosedBudget(budget);
}

// The per-HRU summary files GSFLOW writes at its control file's nhruOutBaseFileName, one per variable
// ("<base><variable>.csv"). A folder from someone else may hold a control file whose base leads out
// of the model folder: the engine would write there (shown on a copy in a folder of its own), and
// the program's run refuses it before the engine starts, so the victims' bytes stay as they were.
TEST_P(GsflowEngine, AnHruOutputBaseNameOutsideTheModelFolderIsNeverWritten)
{
    GsflowOCSettings& oc = *gsflow().GetOCSettings();
    oc.nhruOutON_OFF = true;
    oc.nhruOutBaseFileName = "hru_";
    oc.HRUVariables["hru_ppt"].selected = true;
    ASSERT_TRUE(oc.writeXML());
    ASSERT_TRUE(gsflow().BuildInputFiles()) << fileLines(modelFolder() + "gsflow_build_log.txt").join('\n').toStdString();
    const QString control = modelFolder() + ModflowRunSteps::kGsflowControlFile;
    const QByteArray built = gsflowengine::prmsControl(readWholeFile(control));
    ASSERT_TRUE(built.contains("\nhru_\n")) << built.toStdString();
    ASSERT_TRUE(writeWholeFile(control, built));
    const auto runProgramsWay = [&] {
        EngineProcess process;
        QSignalSpy finished(&process, &EngineProcess::finished);
        EXPECT_TRUE(process.start(ModflowRunSteps::gsflowRequest(model->GetModelFolder(true), model->projectFolderPath(), program, 0)));
        EXPECT_TRUE(finished.count() == 1 || finished.wait(testsupport::kEngineTimeoutMs));
        return std::make_pair(process.outcome(), process.outcomeText());
    };
    // The program's own name: the engine writes it in the model folder.
    const auto [ownOutcome, ownText] = runProgramsWay();
    ASSERT_EQ(ownOutcome, EngineProcess::Outcome::Normal) << ownText.toStdString();
    // Every day of the run, the warm-up being none.
    EXPECT_EQ(hruSummaryDays(modelFolder() + "hru_hru_ppt.csv"), gsflowengine::kDays)
        << "the engine takes the base name: " << readWholeFile(modelFolder() + "hru_hru_ppt.csv").toStdString();

    // Beside the model folder, and by an absolute path; each victim at the name the engine would write.
    const QTemporaryDir outside;
    const QString besideBase = QDir::cleanPath(modelFolder() + "../victim_");
    const QStringList bases = {"../victim_", outside.filePath("victim_")};
    const QStringList victims = {besideBase + "hru_ppt.csv", outside.filePath("victim_hru_ppt.csv")};
    for (const QString& victim : victims)
        ASSERT_TRUE(writeWholeFile(victim, "the person's own notes\n"));
    for (const QString& base : bases) {
        SCOPED_TRACE(base.toStdString());
        ASSERT_TRUE(writeWholeFile(control, QByteArray(built).replace("\nhru_\n", "\n" + base.toUtf8() + "\n")));
        const auto [outcome, text] = runProgramsWay();
        EXPECT_EQ(outcome, EngineProcess::Outcome::Refused);
        EXPECT_TRUE(text.contains(base + "* (a name that leads out of the model folder)")) << text.toStdString();
        for (const QString& victim : victims)
            EXPECT_EQ(readWholeFile(victim), "the person's own notes\n") << victim.toStdString();
    }

    // What the engine itself does with such a name, in a copy of the model folder of its own.
    const QTemporaryDir sandbox;
    ASSERT_TRUE(QDir().mkpath(sandbox.filePath("m")));
    for (const QString& name : QDir(modelFolder()).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(modelFolder() + name, sandbox.filePath("m/" + name)));
    ASSERT_TRUE(writeWholeFile(sandbox.filePath("m/gsflow.control"), QByteArray(built).replace("\nhru_\n", "\n../victim_\n")));
    const auto runs = testsupport::runEngine(program, {{sandbox.filePath("m"), "gsflow.control"}}, 120000);
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(hruSummaryDays(sandbox.filePath("victim_hru_ppt.csv")), gsflowengine::kDays)
        << "the engine writes where the base name leads: " << runs.first().output.toStdString();
}

// The HRU summary's warm-up is the person's in every release (GSFLOW 1.2.2 reads it from the
// parameter files, 2.x from the control file): on a run of ten days across a year's end, a
// warm-up of a year leaves the summary without a day, none writes every day, and one that
// outlasts the run is refused by the build, as the engine stops on it.
TEST_P(GsflowEngine, TheHruSummaryTakesTheWarmUpThePersonSet)
{
    model->m_startDateTime = QDateTime(QDate(1999, 12, 27), QTime(0, 0), Qt::UTC);
    settings().start_time = model->m_startDateTime;
    settings().end_time = model->m_startDateTime.addDays(gsflowengine::kDays);
    settings().periodSet = true;
    GsflowOCSettings& oc = *gsflow().GetOCSettings();
    oc.nhruOutON_OFF = true;
    oc.nhruOutBaseFileName = "hru_";
    oc.HRUVariables["hru_ppt"].selected = true;
    const struct {
        int warmUp;
        int days;  // -1: refused
    } cases[] = {{0, gsflowengine::kDays}, {1, 0}, {2, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.warmUp);
        oc.prms_warmup = c.warmUp;
        ASSERT_TRUE(oc.writeXML());
        QFile::remove(modelFolder() + "hru_hru_ppt.csv");
        EXPECT_EQ(gsflow().BuildInputFiles(), c.days >= 0);
        EXPECT_EQ(gsflow().warmUpProblem().isEmpty(), c.days >= 0) << gsflow().warmUpProblem().toStdString();
        const auto runs = testsupport::runEngine(program, {{modelFolder(), prmsControlFile()}}, 120000);
        ASSERT_EQ(runs.size(), 1);
        const QString& output = runs.first().output;
        if (c.days < 0) {
            EXPECT_TRUE(gsflow().warmUpProblem().startsWith(
                "The HRU summary's warm-up of 2 years outlasts the run, whose days lie in the years 1999 to 2000"))
                << gsflow().warmUpProblem().toStdString();
            EXPECT_TRUE(output.contains("prms_warmup > than simulation time period")) << output.toStdString();
            EXPECT_FALSE(output.contains("Normal completion of GSFLOW"));
            continue;
        }
        EXPECT_TRUE(output.contains("Normal completion of GSFLOW")) << output.toStdString();
        EXPECT_EQ(hruSummaryDays(modelFolder() + "hru_hru_ppt.csv"), c.days)
            << readWholeFile(modelFolder() + "hru_hru_ppt.csv").toStdString();
    }
}

// potet_pan without a pan evaporation station: the build refuses and says why, and the engine,
// given the files all the same, stops on exactly that, which a failed run quotes.
TEST_P(GsflowEngine, PanEvaporationWithoutAStationIsWhatTheBuildRefusesAndTheEngineStopsOn)
{
    settings().PotetModule = 3;
    ASSERT_EQ(gsflow().setUpProblems().size(), 1);
    EXPECT_TRUE(gsflow().setUpProblems().first().contains("potet_pan needs pan evaporation data"));
    EXPECT_FALSE(gsflow().BuildInputFiles());
    const auto runs = testsupport::runEngine(program, {{modelFolder(), prmsControlFile()}}, 120000);
    ASSERT_EQ(runs.size(), 1);
    ASSERT_TRUE(runs.first().started);
    EngineMessage message;
    for (const QString& line : runs.first().output.split('\n'))
        message.take(line, false);
    // The releases word it differently ("STOP ERROR, ...", "ERROR 3, ..."): the error line names the
    // module and the count of pan stations.
    EXPECT_TRUE(message.text().contains(QRegularExpression("^(STOP )?ERROR\\b.*potet_pan module selected, but nevap=0$")))
        << message.text().toStdString() << "\n" << runs.first().output.toStdString();
}

// temp_1sta without a temperature station: the build refuses and says what is missing and where
// to give it, and the engine, given the files all the same, stops on its station array.
TEST_P(GsflowEngine, TemperatureWithoutAStationIsWhatTheBuildRefusesAndTheEngineStopsOn)
{
    ObservationPoint& station = ZObservation::ofModel(model.get())->points["P1"];
    for (int kind : {ZObservation::Tmax, ZObservation::Tmin}) {
        ZObservation::observedSeries(station, kind)->clear();
        ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), ZObservation::typeKey(kind), {}, "P1", QString()));
    }
    ASSERT_EQ(settings().GetTempModule(), "temp_1sta");
    ASSERT_EQ(gsflow().setUpProblems().size(), 1) << gsflow().setUpProblems().join('\n').toStdString();
    EXPECT_TRUE(gsflow().setUpProblems().first().startsWith(
        "The temperature module temp_1sta needs a temperature station, but no observation point holds air temperatures"));
    EXPECT_FALSE(gsflow().BuildInputFiles());
    const auto runs = testsupport::runEngine(program, {{modelFolder(), prmsControlFile()}}, 120000);
    ASSERT_EQ(runs.size(), 1);
    ASSERT_TRUE(runs.first().started);
    EXPECT_TRUE(stopsOnTemperatureStations(runs.first().output)) << runs.first().output.toStdString();
    EXPECT_FALSE(runs.first().output.contains("Normal completion of GSFLOW"));
}

// Every file GSFLOW opens in the model folder of a fresh build (run as PRMS), or tries to, as
// strace sees it through the program's request, is among the run check's names (`OpenedFilesTrace.h`).
TEST_P(GsflowEngine, OpensOnlyTheFilesTheRunCheckHolds)
{
    if (openedfiles::straceProgram().isEmpty())
        GTEST_SKIP() << "strace not found: the files an engine opens cannot be traced";
    ASSERT_TRUE(gsflow().BuildInputFiles()) << fileLines(modelFolder() + "gsflow_build_log.txt").join('\n').toStdString();
    // The model of three HRUs has no cascades, which a coupled run needs: GSFLOW runs it as PRMS.
    const QString control = modelFolder() + ModflowRunSteps::kGsflowControlFile;
    ASSERT_TRUE(writeWholeFile(control, gsflowengine::prmsControl(readWholeFile(control))));
    const QTemporaryDir traces;
    QStringList opened, left;
    ASSERT_TRUE(openedfiles::runTraced(
        ModflowRunSteps::gsflowRequest(model->GetModelFolder(true), model->projectFolderPath(), program, 0),
        traces.filePath("trace.txt"), opened, left));
    EXPECT_TRUE(opened.contains(ModflowRunSteps::kGsflowControlFile)) << opened.join(", ").toStdString();
    EXPECT_TRUE(left.isEmpty()) << "opened, not in the run check's list: " << left.join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Releases, GsflowEngine, ::testing::Values(Release::First, Release::Second),
                         [](const ::testing::TestParamInfo<Release>& info) { return releaseName(info.param); });

// The small coupled model (GsflowCoupledModel.h), built, with its output control saving only the
// unsaturated zone's flows, which MODFLOW writes on the budget unit.
class GsflowCoupledEngine : public GsflowTestModel, public ::testing::WithParamInterface<Release>
{
protected:
    void SetUp() override
    {
        if (GetParam() == Release::First) {
            GV_SKIP_WITHOUT_ENGINE("gsflow");
            program = testsupport::enginePath("gsflow");
        } else {
            GV_SKIP_WITHOUT_SECOND_RELEASE("gsflow");
            program = testsupport::secondReleasePath("gsflow");
        }
        makeModel(gsflowcoupled::kColumns, gsflowcoupled::kRows);
        model->CreateRequiredPackages();
        gsflowcoupled::build(*model);
        auto* oc = model->packageSet().packageAs<ZModflowOCPackage>(PackageKind::OC);
        ASSERT_TRUE(oc);
        oc->SaveFlow = false;
        oc->SaveUnsatZoneETAndInfiltration = true;
        ASSERT_TRUE(oc->SetBasicSettingsXML());
        ASSERT_TRUE(gsflow().BuildInputFiles()) << fileLines(modelFolder() + "gsflow_build_log.txt").join('\n').toStdString();
        ASSERT_TRUE(model->BuildInputFiles());
    }
    EngineProcess::Request request() const
    {
        return ModflowRunSteps::gsflowRequest(model->GetModelFolder(true), model->projectFolderPath(), program, 0);
    }
    EngineProcess::Outcome run(QString& told)
    {
        EngineProcess process;
        QSignalSpy finished(&process, &EngineProcess::finished);
        if (!process.start(request()) || !(finished.count() == 1 || finished.wait(testsupport::kEngineTimeoutMs)))
            return EngineProcess::Outcome::None;
        told = process.outcomeText();
        return process.outcome();
    }

    QString program;
    BasicPackageClasses classes;
};

// Every file a coupled run opens in the model folder, PRMS's and MODFLOW's, or tries to, as strace
// sees it through the program's request, is among the run check's names (`OpenedFilesTrace.h`).
TEST_P(GsflowCoupledEngine, OpensOnlyTheFilesTheRunCheckHolds)
{
    if (openedfiles::straceProgram().isEmpty())
        GTEST_SKIP() << "strace not found: the files an engine opens cannot be traced";
    const QTemporaryDir traces;
    QStringList opened, left;
    ASSERT_TRUE(openedfiles::runTraced(request(), traces.filePath("trace.txt"), opened, left));
    for (const char* name : {"gsflow.control", "modflow.nam", "modflow.flow"})
        EXPECT_TRUE(opened.contains(name)) << name << " among " << opened.join(", ").toStdString();
    EXPECT_TRUE(left.isEmpty()) << "opened, not in the run check's list: " << left.join(", ").toStdString();
}

// A coupled run whose MODFLOW name file leaves the budget unit 508 out writes the budget to
// "fort.508": a symbolic link there from a folder of someone else's is refused before the run, a
// second name (hard link) of an outside file is made the folder's own; the outside file keeps its
// bytes either way.
TEST_P(GsflowCoupledEngine, TheBudgetOfAnUnlistedUnitNeverReachesAFileOutsideTheFolder)
{
    QTemporaryDir outside;
    const QString victim = outside.filePath("profile");
    const QString unit = modelFolder() + "fort.508";
    const QString nameFile = modelFolder() + "modflow.nam";
    const QByteArray built = readWholeFile(nameFile);
    ASSERT_TRUE(built.contains(" 508 modflow.flow")) << built.toStdString();
    ASSERT_TRUE(writeWholeFile(nameFile, QByteArray(built).replace(" 508 modflow.flow", " 999 modflow.flow")));
    const std::vector<testsupport::UnitFileLink> cases = testsupport::unitFileLinks(victim, unit);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeWholeFile(victim, "export PATH=/usr/bin\n"));
        ASSERT_TRUE(c.make());
        QString told;
        EXPECT_EQ(run(told), c.outcome) << told.toStdString();
        EXPECT_EQ(readWholeFile(victim), "export PATH=/usr/bin\n");
        if (c.outcome == EngineProcess::Outcome::Refused)
            EXPECT_TRUE(told.contains("fort.508 (a link to " + victim + ")")) << told.toStdString();
        else
            EXPECT_GT(QFileInfo(unit).size(), 100) << "the budget lands in the folder's own file; " << told.toStdString();
        QFile::remove(unit);
    }
}

INSTANTIATE_TEST_SUITE_P(Releases, GsflowCoupledEngine, ::testing::Values(Release::First, Release::Second),
                         [](const ::testing::TestParamInfo<Release>& info) { return releaseName(info.param); });

// Each module choice the engine reads with what one or two stations record, run once: the
// engine takes every file, ends normally and its basin balance closes.
class GsflowModuleChoice;

struct ModuleChoice
{
    const char* name;
    QStringList modules;       // active in the run
    const char* notice;        // a line the engine prints when it takes the choice, or null
    std::function<void(GsflowModuleChoice&, GsflowSettings&)> choose;
};

void PrintTo(const ModuleChoice& choice, std::ostream* out)
{
    *out << choice.name;
}

class GsflowModuleChoice : public GsflowEngineModel,
                           public ::testing::WithParamInterface<std::tuple<Release, ModuleChoice>>
{
public:
    using GsflowEngineModel::model;
    using GsflowEngineModel::storeMonthly;
    using GsflowEngineModel::storePerHru;
    using GsflowEngineModel::storeStations;

protected:
    void SetUp() override { setUpIn(std::get<0>(GetParam())); }
    const ModuleChoice& choice() const { return std::get<1>(GetParam()); }
};

TEST_P(GsflowModuleChoice, RunsToANormalEndWithAClosedBasinBalance)
{
    choice().choose(*this, settings());
    const QString budget = runToBudget();
    const QStringList active = activeModules();
    for (const QString& module : choice().modules)
        EXPECT_TRUE(active.contains(module)) << module.toStdString() << " not in " << active.join(' ').toStdString();
    if (choice().notice) {
        EXPECT_TRUE(engineOutput.contains(choice().notice)) << engineOutput.toStdString();
    }
    // A file of the choice's parameters is read, not passed over.
    EXPECT_FALSE(engineOutput.contains(QRegularExpression("not required; file is gsflow\\.(surfacedepressionstorage|cascade|temperature|precipitation|potentialevapotranspiration|solarradiation)")))
        << engineOutput.toStdString();
    gsflowengine::expectClosedBudget(budget);
}

// A second station recording the same days as the first.
void addSecondStation(ZModflowData& model)
{
    gsflowengine::addSeries(model, ZObservation::Precip, gsflowengine::precipitation(), "P2");
    gsflowengine::addSeries(model, ZObservation::Tmax, QVector<double>(gsflowengine::kDays, 62.0).toList(), "P2");
    gsflowengine::addSeries(model, ZObservation::Tmin, QVector<double>(gsflowengine::kDays, 33.0).toList(), "P2");
}

const ModuleChoice kModuleChoices[] = {
    // precip_laps lapses between two stations' monthly means: here in July, after the run's days,
    // so that the run's precipitation is the stations'.
    {"temp_laps_precip_laps", {"temp_laps", "precip_laps"}, nullptr,
     [](GsflowModuleChoice& t, GsflowSettings& s) {
         s.TempModule = 1;
         s.PrecipModule = 1;
         addSecondStation(*t.model);
         t.storeStations(XEnum::MDT_GSFLOW_hru_tlaps, "P1");
         t.storeStations(XEnum::MDT_GSFLOW_hru_plaps, "P2");
         QList<QVariant> lapse{"P2"};
         for (int month = 1; month <= 12; ++month)
             lapse << (month == 7 ? 1.5 : 1.0);
         ASSERT_TRUE(GsflowData::saveHRUTableToDB(hruOf(*t.model), {{"P2", lapse}}, "MDT_GSFLOW_pmn_mo"));
     }},
    {"temp_dist2_precip_dist2", {"temp_dist2", "precip_dist2"}, nullptr,  // these two need two stations
     [](GsflowModuleChoice& t, GsflowSettings& s) {
         s.TempModule = 2;
         s.PrecipModule = 2;
         addSecondStation(*t.model);
     }},
    {"climate_hru", {"climate_hru"}, nullptr,
     [](GsflowModuleChoice& t, GsflowSettings& s) {
         s.TempModule = 5;
         s.PrecipModule = 5;
         s.PotetModule = 6;
         s.SolradModule = 2;
         gsflowengine::addSeries(*t.model, ZObservation::Potet, QVector<double>(gsflowengine::kDays, 0.05).toList());
         gsflowengine::addSeries(*t.model, ZObservation::Solrad, QVector<double>(gsflowengine::kDays, 250.0).toList());
         t.storeStations(XEnum::MDT_GSFLOW_hru_potetsta, "P1");
         t.storeStations(XEnum::MDT_GSFLOW_hru_solsta, "P1");
     }},
    {"potet_hamon", {"potet_hamon"}, nullptr, [](GsflowModuleChoice&, GsflowSettings& s) { s.PotetModule = 0; }},
    {"potet_hs_ccsolrad", {"potet_hs", "ccsolrad"}, nullptr,
     [](GsflowModuleChoice&, GsflowSettings& s) {
         s.PotetModule = 1;
         s.SolradModule = 1;
     }},
    // GSFLOW 2.2 reads a humidity day file; 1.2.2 computes with its humidity, none without one.
    {"potet_pt", {"potet_pt"}, nullptr,
     [](GsflowModuleChoice& t, GsflowSettings& s) {
         s.PotetModule = 5;
         t.storeMonthly(XEnum::MDT_GSFLOW_humidity_percent, 50.0);
     }},
    {"transp_tindex_srunoff_smidx", {"transp_tindex", "srunoff_smidx"}, nullptr,
     [](GsflowModuleChoice&, GsflowSettings& s) {
         s.TranspModule = 1;
         s.RunoffModule = 1;
     }},
    {"depression_storage", {}, "Using dprst_frac_hru instead of dprst_area",
     [](GsflowModuleChoice& t, GsflowSettings& s) {
         s.dprst_flag = true;
         s.dprst_area_option = 1;  // a fraction of each HRU
         s.dprstDataComplete = true;
         t.storePerHru(XEnum::MDT_GSFLOW_dprst_frac_hru, 0.2);
         t.storePerHru(XEnum::MDT_GSFLOW_dprst_depth_avg, 20.0);
     }},
    {"cascades", {"cascade"}, nullptr,  // the engine routes cascades only with stream segments
     [](GsflowModuleChoice& t, GsflowSettings& s) {
         s.cascade_flag = true;
         gsflowcoupled::addStream(*t.model);
         // HRU 1 drains onto 2, 2 onto 3 and 3 into the stream.
         ASSERT_TRUE(GsflowData::saveHRUTableToDB(hruOf(*t.model),
                                                  {{"1", {1, 1.0, 2, 0}}, {"2", {2, 1.0, 3, 0}}, {"3", {3, 1.0, 0, 1}}},
                                                  modelDataTypeName(XEnum::MDT_GSFLOW_CascadeFlowLink)));
     }},
};

INSTANTIATE_TEST_SUITE_P(Choices, GsflowModuleChoice,
                         ::testing::Combine(::testing::Values(Release::First, Release::Second),
                                            ::testing::ValuesIn(kModuleChoices)),
                         [](const ::testing::TestParamInfo<std::tuple<Release, ModuleChoice>>& info) {
                             return std::string(std::get<1>(info.param).name) + "_" + releaseName(std::get<0>(info.param));
                         });

}  // namespace

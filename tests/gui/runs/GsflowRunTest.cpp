// GSFLOW runs: the checks before the pre-run dialog, the order of its builds, and the engine
// started on the control file with the console.
#include "gui/runs/GsflowRunFixture.h"

#include "core/packages/oc/ZModflowOCPackage.h"

#include <gtest/gtest.h>

using namespace gsflowruns;

namespace {

TEST_F(GsflowRunTest, AnOutdatedFileReadsUnknownHere)
{
    EXPECT_EQ(GsflowRunModel::gsflowStatusText(ZModflowPackage::FileOutOfDate), "Unknown");
    EXPECT_EQ(ModflowRunModel::statusText(ZModflowPackage::FileOutOfDate), "File Modified since Last Build");
    for (int status : {int(ZModflowPackage::FileMissing), int(ZModflowPackage::FileBuilt),
                       int(ZModflowPackage::DataChanged)})
        EXPECT_EQ(GsflowRunModel::gsflowStatusText(status), ModflowRunModel::statusText(status)) << status;
}

// The View entries open the files the control file names for them: GSFLOW's budget
// (gsflow_output_file) and PRMS's (model_output_file).
TEST_F(GsflowRunTest, TheViewEntriesOpenTheBudgetFilesTheEngineWrites)
{
    auto* menu = qobject_cast<GsflowMenu*>(window->modelMenu()->engineMenu(ModelMenu::Engine::Gsflow));
    ASSERT_NE(menu, nullptr);
    const struct {
        const char* entry;
        const char* file;
    } cases[] = {{"GSFLOW Water Budget File...", "gsflow.out"}, {"PRMS Water Budget File...", "gsflow.prms.out"}};
    for (const auto& c : cases) {
        QAction* entry = nullptr;
        for (QAction* action : menu->viewMenu->actions())
            if (action->text() == c.entry)
                entry = action;
        ASSERT_NE(entry, nullptr) << c.entry;
        interaction.messages.clear();
        entry->trigger();
        EXPECT_EQ(interaction.messages,
                  QStringList{"The file does not exist:\n" + model()->GetModelFolder(false) + "/" + c.file})
            << c.entry;
    }
}

TEST_F(GsflowRunTest, ChecksBeforeTheDialogRefuseTheRun)
{
    appData.engines.gsflow = dir.filePath("no-such-gsflow");
    item->RunGsflow();
    EXPECT_EQ(interaction.messages,
              QStringList{"The executable file for GSFLOW does not exist.\nPlease check File > Preferences"});

    interaction.messages.clear();
    appData.engines.gsflow = writeScript(dir.filePath("gsflow.sh"), "exit 0\n");
    const QString heads = folder() + model()->results().headFileName;
    writeWholeFile(heads, "old");
    QFile::setPermissions(heads, QFile::ReadOwner | QFile::ReadUser);
    RunDialogClicker clicker;
    item->RunGsflow();
    EXPECT_EQ(interaction.messages, QStringList{ModflowRunSteps::unwritableFilesMessage({heads})});
    EXPECT_EQ(clicker.opened, 0);
    EXPECT_FALSE(item->IsRunning());
}

TEST_F(GsflowRunTest, AFailedGsflowBuildKeepsTheDialogOpenAndSkipsModflow)
{
    // A folder where the build log belongs: the log cannot be opened.
    ASSERT_TRUE(QDir().mkpath(folder() + "gsflow_build_log.txt"));
    GsflowRunDialog dialog(nullptr, appData.settingsFilePath(), model(), appData.preferences());
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.pbRun->isEnabled());
    EXPECT_FALSE(QFileInfo::exists(folder() + "modflow.nam"));
    ASSERT_FALSE(interaction.messages.isEmpty());
    EXPECT_TRUE(interaction.messages[0].startsWith("Could not open the following log file for writing."));
}

TEST_F(GsflowRunTest, TheEngineStartsOnTheControlFileInTheModelFolder)
{
    model()->GetGsflowData()->GetSettings()->PotetModule = 2;  // the default potet_pan needs a pan station
    addTemperatures(1);  // and temp_1sta a temperature station
    {
        GsflowRunDialog built(nullptr, appData.settingsFilePath(), model(), appData.preferences());
        built.accept();
        ASSERT_EQ(built.result(), QDialog::Accepted)
            << readWholeFile(folder() + "gsflow_build_log.txt").toStdString() << interaction.messages.join('|').toStdString();
    }
    appData.engines.gsflow = writeScript(dir.filePath("gsflow.sh"), "echo \"$#:$1\" > received.txt\npwd >> received.txt\n");
    RunDialogClicker clicker;
    ASSERT_TRUE(runToEnd()) << (interaction.messages + clicker.others).join('|').toStdString();
    EXPECT_EQ(clicker.opened, 1);
    EXPECT_TRUE(QFileInfo::exists(folder() + "gsflow.control")) << "the dialog built the GSFLOW files";
    EXPECT_TRUE(QFileInfo::exists(folder() + "modflow.nam")) << "and then the MODFLOW files";
    const QStringList received = QString::fromUtf8(readWholeFile(folder() + "received.txt")).split('\n');
    EXPECT_EQ(received.value(0), "1:gsflow.control");
    EXPECT_EQ(QDir(received.value(1)).canonicalPath(), QDir(folder()).canonicalPath());
    ASSERT_NE(item->console(), nullptr);
    EXPECT_EQ(item->console()->windowTitle(), "GSFLOW Output");
}

// A stress period of one two-day step: the engine would stop on "Time steps must be equal: PRMS
// dtsec = 86400.0000 MODFLOW delt = 172800.0000". The Run menu's dialog refuses it before any
// engine starts, naming both steps, and the results of the run before stay.
TEST_F(GsflowRunTest, ATwoDayModflowStepIsRefusedBeforeTheRunNamingBothSteps)
{
    model()->GetGsflowData()->GetSettings()->PotetModule = 2;
    addTemperatures(2);
    StressPeriod& period = model()->grid().discretization->periods[0];
    period.Length = 2.0;
    period.nTimeSteps = 1;
    ModelTime::updatePeriodTimes(model()->grid().discretization->periods, model()->m_startDateTime, model()->timeUnit);
    const QString heads = folder() + model()->results().headFileName;
    ASSERT_TRUE(writeWholeFile(heads, "heads of the run before"));
    appData.engines.gsflow = writeScript(dir.filePath("gsflow.sh"), "touch started.txt\n");

    // The dialog stays open on its refused build; then the person closes it.
    RunDialogClicker clicker([](ModflowRunDialog& dialog) { QTimer::singleShot(0, &dialog, &QDialog::reject); });
    item->RunGsflow();
    EXPECT_EQ(clicker.opened, 1);
    EXPECT_FALSE(item->IsRunning());
    ASSERT_EQ(interaction.messages.size(), 1) << interaction.messages.join('|').toStdString();
    EXPECT_TRUE(interaction.messages[0].contains(
        "A coupled GSFLOW run takes each MODFLOW time step as one PRMS day of 86400 seconds: the MODFLOW time step of "
        "stress period 1 is 2 days (172800 seconds), and the engine stops on it."))
        << interaction.messages[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder() + "started.txt")) << "no engine started";
    EXPECT_EQ(readWholeFile(heads), "heads of the run before");
}

// A flow run that writes no result of its own (the engine stops after opening its files, which
// stay empty) leaves the results of the run before in their places and says so; a run that
// writes results replaces them, however it ends; nothing of the earlier run is left aside.
TEST_F(GsflowRunTest, AFailedRunKeepsTheResultsOfTheRunBeforeUnlessItWroteItsOwn)
{
    model()->GetGsflowData()->GetSettings()->PotetModule = 2;
    addTemperatures(1);
    const QString heads = folder() + model()->results().headFileName;
    const struct {
        const char* what;
        const char* engine;
        QByteArray headsAfter;
        bool told;
    } cases[] = {
        {"stopped after opening its files", ": > '%1'\necho 'Time steps must be equal'\nexit 1\n", "heads of the run before", true},
        {"failed after writing heads", "printf 'new heads' > '%1'\nexit 1\n", "new heads", false},
        {"ended normally", "printf 'new heads' > '%1'\necho 'Normal completion of GSFLOW'\n", "new heads", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeWholeFile(heads, "heads of the run before"));
        interaction.messages.clear();
        appData.engines.gsflow = writeScript(dir.filePath("gsflow.sh"), QString::fromLatin1(c.engine).arg(heads).toUtf8());
        RunDialogClicker clicker;
        ASSERT_TRUE(runToEnd()) << (interaction.messages + clicker.others).join('|').toStdString();
        EXPECT_EQ(readWholeFile(heads), c.headsAfter);
        EXPECT_FALSE(QFileInfo::exists(ResultFilesAside::asideName(heads)));
        const QString note = "This run wrote no results of its own; the results of the previous run stay as they were: modflow.head.";
        EXPECT_EQ(interaction.messages.join('|').contains(note), c.told) << interaction.messages.join('|').toStdString();
    }
}

// The run dialog refuses a set-up the engine cannot run and names what is missing and where to
// give it: no engine starts. The defaults, potet_pan and temp_1sta, read stations.
TEST_F(GsflowRunTest, ASetUpWhoseModuleLacksItsStationsIsRefusedBeforeTheRun)
{
    GsflowSettings& settings = *model()->GetGsflowData()->GetSettings();
    ASSERT_EQ(settings.GetPotetModule(), "potet_pan");
    ASSERT_EQ(settings.GetTempModule(), "temp_1sta");
    const struct {
        const char* what;
        int potetModule;
        int stationKind;
        QString lack;
    } cases[] = {
        {"potet_pan without a pan station", 3, ZObservation::Tmax,
         "The potential evapotranspiration module potet_pan needs pan evaporation data, but no observation point holds "
         "any (nevap = 0): give an observation point \"Pan Evaporation\" data (Observation Points), or choose another "
         "module in GSFLOW > Modules > Potential Evapotranspiration..."},
        {"temp_1sta without a temperature station", 2, ZObservation::Panevap,
         "The temperature module temp_1sta needs a temperature station, but no observation point holds air temperatures "
         "(ntemp = 0): give an observation point \"Maximum Air Temperature\" and \"Minimum Air Temperature\" data "
         "(Observation Points), or choose climate_hru in GSFLOW > Modules > Temperature Distribution..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        settings.PotetModule = c.potetModule;
        // A temperature station gives both temperatures.
        const QList<int> kinds = c.stationKind == ZObservation::Tmax ? QList<int>{ZObservation::Tmax, ZObservation::Tmin}
                                                                      : QList<int>{c.stationKind};
        for (int kind : kinds)
            gsflowengine::addSeries(*model(), kind, {1.0}, QString("S%1").arg(c.stationKind));
        interaction.messages.clear();
        GsflowRunDialog dialog(nullptr, appData.settingsFilePath(), model(), appData.preferences());
        dialog.pbRun->click();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(dialog.pbRun->isEnabled());
        ASSERT_EQ(interaction.messages.size(), 1) << interaction.messages.join('|').toStdString();
        EXPECT_TRUE(interaction.messages[0].startsWith("Not every input file could be built; the engine is not started.\n"
                                                       + c.lack + "\nDetails are stored"))
            << interaction.messages[0].toStdString();
        ObservationPoint& station = ZObservation::ofModel(model())->points[QString("S%1").arg(c.stationKind)];
        for (int kind : kinds) {
            ZObservation::observedSeries(station, kind)->clear();
            ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model(), ZObservation::typeKey(kind), {}, station.id, QString()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Releases, GsflowEngineRunTest, ::testing::Values(Release::First, Release::Second),
                         [](const ::testing::TestParamInfo<Release>& info) {
                             return std::string(info.param == Release::First ? "first" : "second");
                         });

// The menu's Run builds every file and starts the real engine on them. A wrapper hands the
// engine the control file it was given with the PRMS mode (see GsflowEngineModel.h).
TEST_P(GsflowEngineRunTest, TheMenusRunEndsNormallyInTheEngineAndTheBasinBalanceCloses)
{
    gsflowengine::prepare(*model(), {"1", "2", "3", "4", "5", "6"});
    const QByteArray toPrms =
        "awk '{ if ($0 ~ /^model_mode\\r?$/) m = NR; if (m && NR == m + 3) sub(/GSFLOW/, \"PRMS\"); print }' "
        "\"$1\" > prms_\"$1\" && exec '" + QFile::encodeName(engine) + "' prms_\"$1\"\n";
    appData.engines.gsflow = writeScript(dir.filePath("gsflow-prms.sh"), toPrms);
    ASSERT_EQ(selection().activeModel(), item);
    const QString output = menuRunOutput();
    EXPECT_TRUE(output.contains("Normal completion of GSFLOW")) << output.right(3000).toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder() + "prms_gsflow.control")) << "the engine was given gsflow.control";
    gsflowengine::expectClosedBudget(gsflowengine::engineText(folder() + "gsflow.prms.out"));
}


// The menu's Run of a coupled model: the dialog builds the GSFLOW and the MODFLOW files, the engine
// runs PRMS and MODFLOW together, and what leaves the basin is the stream's outflow as its gage
// writes it: the segment's inflow, the cascaded runoff and what the stream gains from the aquifer.
TEST_P(GsflowEngineRunTest, TheMenusRunOfACoupledModelRoutesTheBasinsStreamflowThroughSfr)
{
    gsflowcoupled::build(*model());
    appData.engines.gsflow = engine;
    const QString output = menuRunOutput();
    // The coupled run ends as MODFLOW does.
    ASSERT_TRUE(output.contains("Normal termination of simulation")) << output.right(3000).toStdString();
    EXPECT_TRUE(output.contains("Using NAME file: modflow.nam")) << output.right(3000).toStdString();
    gsflowengine::expectNoRefusal(output);

    const QVector<double> discrepancies = lastDiscrepancies(gsflowengine::engineText(folder() + "gsflow.out"));
    ASSERT_EQ(discrepancies.size(), 2);
    EXPECT_LT(std::fabs(discrepancies[0]), 0.5) << "the run's budget closes";
    EXPECT_LT(std::fabs(discrepancies[1]), 0.5) << "the last step's budget closes";

    QList<GageOutputFile::Gage> gages;
    ASSERT_TRUE(GageOutputFile::readStreamGages(folder() + model()->results().reachprobeFileName, gages,
                                                GageOutputFile::StreamValue::Outflow));
    ASSERT_EQ(gages.size(), 1);
    ASSERT_EQ(gages.first().rows.size(), gsflowengine::kDays);
    const double outflow = gages.first().rows.last().second;
    EXPECT_GT(outflow, gsflowcoupled::kSegmentInflow) << "the stream gains on its way";
    // The basin's streamflow out on the last day (m3/d, second column of the CSV budget).
    const QStringList days = gsflowengine::engineText(folder() + "gsflow.out.csv").trimmed().split('\n');
    ASSERT_EQ(days.size(), gsflowengine::kDays + 1);
    EXPECT_TRUE(days.first().startsWith("Date,StreamOut_Q"));
    EXPECT_NEAR(days.last().split(',').value(1).toDouble(), outflow, 1e-3 * outflow);
}

// The set-ups the GSFLOW menu allows on the small coupled model, built through the menu's Run as a
// person starts it: every potential-ET module, cascades linked, off or on without links, with UZF
// and SFR2 or without one of them, and one climate station or two (their HRU and basin choices
// given or not). Each runs to a normal end whose GSFLOW budget closes, or its build names every
// missing part before any engine starts.
enum class MenuCascades { Linked, Off, WithoutLinks };
enum class MenuPackages { Both, WithoutUzf, WithoutSfr2 };
enum class MenuStations { One, TwoChosen, TwoUnchosen };

struct MenuSetUp
{
    int potet;
    MenuCascades cascades;
    MenuPackages packages;
    MenuStations stations;

    // What the build must name, one part of its sentence each; none: the set-up runs.
    QStringList lacks() const
    {
        QStringList parts;
        if (cascades == MenuCascades::Off)
            parts << "but cascading flow is off";
        if (cascades == MenuCascades::WithoutLinks)
            parts << "but no cascading flow link is given";
        if (packages == MenuPackages::WithoutUzf)
            parts << "needs the MODFLOW package UZF";
        if (packages == MenuPackages::WithoutSfr2)
            parts << "needs the MODFLOW package SFR2";
        if (stations == MenuStations::TwoUnchosen)
            parts << "(hru_psta), but HRUs 1, 2, 3, 4, 5 and 6 name none of the 2 stations"
                  << "(hru_tsta), but HRUs 1, 2, 3, 4, 5 and 6 name none of the 2 stations"
                  << "(basin_tsta), but none of the 2 stations is chosen";
        return parts;
    }
    std::string name() const
    {
        return QString("potet %1, cascades %2, packages %3, stations %4")
            .arg(potet)
            .arg(int(cascades))
            .arg(int(packages))
            .arg(int(stations))
            .toStdString();
    }
};

TEST_P(GsflowEngineRunTest, EverySetUpTheMenuAllowsRunsOrIsNamedBeforeTheRun)
{
    gsflowcoupled::build(*model());
    appData.engines.gsflow = engine;
    GsflowSettings& settings = *model()->GetGsflowData()->GetSettings();
    // What every module reads at the one station: pan evaporation (potet_pan), humidity and wind
    // (potet_pm_sta), the potential ET itself (climate_hru), and each HRU's humidity (potet_pt).
    gsflowengine::addSeries(*model(), ZObservation::Panevap, QVector<double>(gsflowengine::kDays, 0.1).toList());
    gsflowengine::addSeries(*model(), ZObservation::Humidity, QVector<double>(gsflowengine::kDays, 50.0).toList());
    gsflowengine::addSeries(*model(), ZObservation::Windspeed, QVector<double>(gsflowengine::kDays, 5.0).toList());
    gsflowengine::addSeries(*model(), ZObservation::Potet, QVector<double>(gsflowengine::kDays, 0.05).toList());
    GsflowData::TableRows humidity;
    for (const QString& hru : gsflowcoupled::hruKeys())
        humidity << qMakePair(hru, QVector<QVariant>(12, 50.0).toList());
    ASSERT_TRUE(GsflowData::saveHRUTableToDB(hruOf(*model()), humidity, modelDataTypeName(XEnum::MDT_GSFLOW_humidity_percent)));
    ZModflowPackage* uzf = model()->packageSet().typedPackage(PackageKind::UZF);
    ZModflowPackage* sfr = model()->packageSet().typedPackage(PackageKind::SFR2);
    ASSERT_TRUE(uzf && sfr);

    int runs = 0, refused = 0;
    for (MenuStations stations : {MenuStations::One, MenuStations::TwoChosen, MenuStations::TwoUnchosen}) {
        if (stations == MenuStations::TwoChosen) {  // a second station recording other days' weather
            gsflowengine::addSeries(*model(), ZObservation::Precip, gsflowengine::precipitation(), "P2");
            gsflowengine::addSeries(*model(), ZObservation::Tmax, QVector<double>(gsflowengine::kDays, 62.0).toList(), "P2");
            gsflowengine::addSeries(*model(), ZObservation::Tmin, QVector<double>(gsflowengine::kDays, 33.0).toList(), "P2");
        }
        // One station serves every HRU and the basin unchosen; two need the person's choice.
        const bool chosen = stations == MenuStations::TwoChosen;
        GsflowData::ValueList choices;
        for (const QString& hru : gsflowcoupled::hruKeys())
            choices << qMakePair(hru, QVariant(QStringLiteral("P1")));
        for (int table : {XEnum::MDT_GSFLOW_hru_psta, XEnum::MDT_GSFLOW_hru_tsta})
            ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model()), chosen ? choices : GsflowData::ValueList(),
                                                      modelDataTypeName(table)));
        settings.basin_tsta = chosen ? "P1" : "";
        for (MenuCascades cascades : {MenuCascades::Linked, MenuCascades::Off, MenuCascades::WithoutLinks}) {
            settings.cascade_flag = cascades != MenuCascades::Off;
            if (cascades == MenuCascades::WithoutLinks)
                ASSERT_TRUE(GsflowData::saveHRUTableToDB(hruOf(*model()), {}, modelDataTypeName(XEnum::MDT_GSFLOW_CascadeFlowLink)));
            else
                gsflowcoupled::cascadeIntoTheStream(*model());
            for (MenuPackages packages : {MenuPackages::Both, MenuPackages::WithoutUzf, MenuPackages::WithoutSfr2}) {
                uzf->Active = packages != MenuPackages::WithoutUzf;
                sfr->Active = packages != MenuPackages::WithoutSfr2;
                for (int potet = 0; potet < 7; ++potet) {
                    const MenuSetUp setUp{potet, cascades, packages, stations};
                    SCOPED_TRACE(setUp.name());
                    settings.PotetModule = potet;
                    for (ZModflowPackage* package : model()->packageSet().packages)
                        package->setRebuildWanted(true);
                    QFile::remove(folder() + "gsflow.out");
                    interaction.messages.clear();
                    const QStringList lacks = setUp.lacks();
                    if (lacks.isEmpty()) {
                        ++runs;
                        const QString output = menuRunOutput();
                        EXPECT_TRUE(output.contains("Normal termination of simulation")) << output.right(2000).toStdString();
                        EXPECT_TRUE(output.contains(settings.GetPotetModule())) << "the module is active";
                        gsflowengine::expectNoRefusal(output);
                        const QVector<double> discrepancies =
                            lastDiscrepancies(gsflowengine::engineText(folder() + "gsflow.out"));
                        ASSERT_EQ(discrepancies.size(), 2);
                        EXPECT_LT(std::fabs(discrepancies[0]), 0.5) << "the run's budget closes";
                        continue;
                    }
                    ++refused;
                    // The refusal is the build's, before any release is started.
                    if (GetParam() == Release::Second)
                        continue;
                    expectTheMenusRunRefused(lacks);
                }
            }
        }
    }
    EXPECT_EQ(runs, 2 * 7);
    EXPECT_EQ(refused, 3 * 3 * 3 * 7 - runs);
}

// The MODFLOW part of a coupled run tells a word where a number belongs only in MODFLOW's listing
// and the engine stops without a line of success: the run failed, the message quotes the
// listing's line and names the listing, and every output of the good run before is put back.
TEST_P(GsflowEngineRunTest, AnErrorToldOnlyInTheModflowListingFailsTheRunAndIsQuoted)
{
    gsflowcoupled::build(*model());
    appData.engines.gsflow = engine;
    const QString goodOutput = menuRunOutput();
    ASSERT_FALSE(goodOutput.isEmpty());
    // The release as the engine's banner says it ("Version 1.2.2", "Version: 2.2.1").
    const QRegularExpressionMatch version = QRegularExpression(R"(Version:?\s+(\d[\d.]*))").match(goodOutput);
    ASSERT_TRUE(version.hasMatch()) << goodOutput.left(1000).toStdString();
    const QString gsflowVersion = version.captured(1);
    EXPECT_TRUE(goodOutput.contains("The engine's release: GSFLOW " + gsflowVersion + ".")) << goodOutput.right(500).toStdString();
    // The good run's outputs, which the failed run rewrites as it goes (the stream gage file, the
    // flow-transport link file, the budget summaries): each is put back byte for byte.
    const QStringList outputs = {"modflow.head", "modflow.drawdown", "modflow.flow", "modflow.reachprobeoutput",
                                 "modflow.linkmt3d", "gsflow.out", "gsflow.out.csv", "gsflow.prms.out"};
    QMap<QString, QByteArray> goodRun;
    for (const QString& name : outputs) {
        goodRun[name] = readWholeFile(folder() + name);
        EXPECT_FALSE(goodRun[name].isEmpty()) << name.toStdString();
    }
    ZModflowPackage* solver = model()->packageSet().typedPackage(PackageKind::PCG);
    ASSERT_NE(solver, nullptr);
    const QString solverFile = folder() + solver->m_qsOutputFileName;
    QStringList lines = QString::fromLatin1(readWholeFile(solverFile)).split('\n');
    const int item1 = lines.indexOf(QRegularExpression("^\\s*\\d.*"));
    ASSERT_GE(item1, 0);
    lines[item1].replace(QRegularExpression("^(\\s*)\\d+"), "\\1XX");
    ASSERT_TRUE(writeWholeFile(solverFile, lines.join('\n').toLatin1()));

    auto* menu = qobject_cast<GsflowMenu*>(window->modelMenu()->engineMenu(ModelMenu::Engine::Gsflow));
    ASSERT_NE(menu, nullptr);
    interaction.messages.clear();
    // The file spoiled outside the program is kept: its Build box unticked.
    RunDialogClicker clicker([solver](ModflowRunDialog& dialog) {
        const QModelIndex build = dialog.runModel()->index(dialog.runModel()->rowOfPackage(solver), ModflowRunModel::ColumnBuild);
        dialog.table->setCurrentIndex(build);
        if (build.data(Qt::CheckStateRole).toInt() == Qt::Checked)
            QTest::keyClick(dialog.table->viewport(), Qt::Key_Space);
        ASSERT_EQ(build.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    });
    ASSERT_TRUE(runToEnd(120000, [menu] { menu->runAction->trigger(); }));
    EXPECT_EQ(item->lastRunOutcome(), EngineProcess::Outcome::Failed);
    EXPECT_EQ(interaction.messages,
              QStringList{"The run failed: the engine ended without \"Normal termination of simulation\" or \"Normal "
                          "completion of GSFLOW\".\n"
                          "The engine reported in \"modflow.list\": FILE UNIT  501 : ERROR CONVERTING \"XX\" TO AN "
                          "INTEGER IN LINE: XX 30 1 -- 1. Data MXITER ITER1 NPCOND\n"
                          "The engine's release: GSFLOW " + gsflowVersion + ".\n\n"
                          "This run wrote no results of its own; the results of the previous run stay as they were: "
                          + outputs.join(", ") + "."})
        << item->console()->textBox->toPlainText().right(1500).toStdString() << interaction.messages.join('|').toStdString();
    for (const QString& name : outputs)
        EXPECT_EQ(readWholeFile(folder() + name), goodRun[name]) << name.toStdString();
    EXPECT_FALSE(QFileInfo::exists(ResultFilesAside::asideName(folder() + "gsflow.prms.out")));
}

// A coupled run that stops some days in after a good run (maximum temperatures no release takes,
// past max_missing days in a row) has written some of the outputs: those hold its days, were
// written by it, and the message names them; the output it did not write (the drawdowns, no
// longer saved) is the good run's, byte for byte, and named so. Every other file keeps its bytes
// but for what the person changed and the run's own logs; nothing is left aside.
TEST_P(GsflowEngineRunTest, AFailedCoupledRunAfterAGoodOneKeepsOrNamesEveryOutput)
{
    gsflowcoupled::build(*model());
    appData.engines.gsflow = engine;
    ASSERT_FALSE(menuRunOutput().isEmpty());
    QMap<QString, QByteArray> goodRun;
    for (const QString& name : QDir(folder()).entryList(QDir::Files))
        goodRun[name] = readWholeFile(folder() + name);

    QList<double> maxima = QVector<double>(gsflowengine::kDays, 60.0).toList();
    for (int day = 4; day < gsflowengine::kDays; ++day)
        maxima[day] = 250.0;  // above both releases' highest temperature
    ZObservation::ofModel(model())->points["P1"].tmaxObserved.clear();
    gsflowengine::addSeries(*model(), ZObservation::Tmax, maxima);
    auto* oc = model()->packageSet().packageAs<ZModflowOCPackage>(PackageKind::OC);
    ASSERT_NE(oc, nullptr);
    oc->SaveDrawdown = false;
    ASSERT_TRUE(oc->SetBasicSettingsXML());
    for (ZModflowPackage* package : model()->packageSet().packages)
        package->setRebuildWanted(true);
    interaction.messages.clear();
    auto* menu = qobject_cast<GsflowMenu*>(window->modelMenu()->engineMenu(ModelMenu::Engine::Gsflow));
    ASSERT_NE(menu, nullptr);
    const QDateTime started = QDateTime::currentDateTime();
    RunDialogClicker clicker;
    ASSERT_TRUE(runToEnd(120000, [menu] { menu->runAction->trigger(); }));
    EXPECT_EQ(item->lastRunOutcome(), EngineProcess::Outcome::Failed);
    ASSERT_EQ(interaction.messages.size(), 1) << interaction.messages.join('|').toStdString();
    const QString message = interaction.messages.first();
    EXPECT_TRUE(message.startsWith("The run failed")) << message.toStdString();
    EXPECT_TRUE(message.contains("too many consecutive bad temperatures")) << message.toStdString();

    // The days the failed run wrote, in its daily budget and in its heads alike.
    const int days = gsflowengine::engineText(folder() + "gsflow.out.csv").trimmed().split('\n').size() - 1;
    EXPECT_GT(days, 3);
    EXPECT_LT(days, gsflowengine::kDays);
    const QStringList rewritten = {"modflow.head",   "modflow.flow",   "modflow.reachprobeoutput", "modflow.linkmt3d",
                                   "gsflow.out",     "gsflow.out.csv", "gsflow.prms.out"};
    EXPECT_TRUE(message.endsWith(QString("\n\nThe results of this run end at stress period 1, time step %1 (of 1 "
                                         "periods).\nUp to where it stopped this run wrote ")
                                     .arg(days) +
                                 rewritten.join(", ") +
                                 ", which hold its results, not the previous run's. The previous run's modflow.drawdown, "
                                 "which this run did not write, stays as it was."))
        << message.toStdString();

    // The run's own logs, and the inputs the person's changes rebuilt (the output control's, and the
    // name file that lists no drawdown file now).
    const QStringList notCompared = {"modflow.list", "gsflow.log", "gsflow_build_log.txt", "modflow_build_log.txt",
                                     "modflow.oc", "modflow.nam"};
    for (auto it = goodRun.cbegin(); it != goodRun.cend(); ++it) {
        const QString& name = it.key();
        const QByteArray now = readWholeFile(folder() + name);
        if (notCompared.contains(name))
            continue;
        if (rewritten.contains(name)) {
            EXPECT_FALSE(now.isEmpty()) << name.toStdString();
            EXPECT_GE(QFileInfo(folder() + name).lastModified(), started) << name.toStdString() << " is the failed run's";
        } else if (name == "gsflow.observationdata") {
            EXPECT_NE(now, it.value()) << "the stations' new maxima";
        } else {
            EXPECT_EQ(now, it.value()) << name.toStdString() << " keeps the good run's bytes";
        }
    }
    EXPECT_LT(QFileInfo(folder() + "modflow.drawdown").lastModified(), started);
    for (const QString& name : QDir(folder()).entryList(QDir::Files))
        EXPECT_FALSE(name.endsWith(".previous")) << name.toStdString();
}

}  // namespace

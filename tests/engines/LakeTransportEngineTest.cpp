// MT3D-USGS reads the lake transport file we write, on the flow of the MODFLOW-2005 model l1a2k
// (its lake and the rest as we write them, run by MODFLOW-NWT; the specified-flow file left
// out): the flow engine
// saves the lake's flows in the link file, and the transport engine echoes the number of lakes,
// the boundary count and the initial lake concentration we gave. Damaged copies of that file,
// which the import refuses, MT3D-USGS does not complete either.
#include "core/model/ModelTestProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/FixtureImport.h"
#include "engines/Mt3dOutputs.h"
#include "engines/RunOutputs.h"
#include "engines/TransportRunFiles.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZMt3dData.h"
#include "core/packages/lak/ZModflowLAKPackage.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"
#include "support/TransportSpecies.h"
#include "core/transport/Mt3dADVPackage.h"
#include "core/transport/Mt3dBTNPackage.h"
#include "core/transport/Mt3dDSPPackage.h"
#include "core/transport/Mt3dGCGPackage.h"
#include "core/transport/Mt3dLKTPackage.h"
#include "core/transport/Mt3dSSMPackage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

constexpr double kInitialLakeConcentration = 7.5;
constexpr double kPrecipitationConcentration = 2.0;

// The name file without the lines of the given types.
void dropNameFileTypes(const QString& nameFile, const QStringList& types)
{
    QStringList kept;
    for (const QString& line : QString::fromLatin1(readWholeFile(nameFile)).split('\n'))
        if (!types.contains(line.simplified().section(' ', 0, 0).toUpper()))
            kept << line;
    writeWholeFile(nameFile, kept.join('\n').toLatin1());
}

class LakeTransportEngineTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // l1a2k imported with one active species, the lake's initial and rain concentrations set,
    // and the transport arrays every layer needs.
    bool importWithLakeTransport(const std::function<bool(const QString&)>& prepare = {})
    {
        const QString original = folder.filePath("l1a2k_original");
        if (!copyFixtureFolder("mf2005/l1a2k", original))
            return false;
        dropNameFileTypes(nameFileIn(original), {"FHB"});
        if (prepare && !prepare(original))
            return false;
        model = importFixtureModel(nameFileIn(original), "lkt_l1a2k", folder.path());
        if (!model)
            return false;
        transport = model->GetMt3dData();
        transport->TransportModel = ZMt3dData::MT3DUSGS;
        setActiveSpecies(*transport, {"C"});
        transport->NPRS = 0;
        const int cells = model->GetNumberOfColumns() * model->GetNumberOfRows();
        for (int layer = 0; layer < model->grid().GetNumberOfLayers(); ++layer) {
            model->writeStoredReals("MDT_ICBOUND", layer, -1, -1, filled(cells, 1.0));
            model->writeStoredReals("MDT_Porosity", layer, -1, -1, filled(cells, 0.3));
            model->writeStoredReals("MDT_MT3DSCONC", layer, -1, 0, filled(cells, 0.0));
            model->writeStoredReals("MDT_MT3DDSP_AL", layer, -1, -1, filled(cells, 0.0));
            model->writeStoredReals("MDT_MT3DDSP_DMCOEF", layer, -1, 0, filled(cells, 0.0));
        }
        transport->adv->MIXELM = Mt3dADVPackage::TVD;  // lake transport needs MIXELM <= 0

        lak = model->packageSet().packageAs<ZModflowLAKPackage>(PackageKind::LAK);
        if (!lak || !lak->LoadData(0, 0, -1, true, false) || lak->m_Lakes.size() != 1)
            return false;
        lak->m_Lakes[0].setConcentration(ZModflowLAKLake::Cinit, 0, kInitialLakeConcentration);
        lak->m_Lakes[0].setConcentration(ZModflowLAKLake::Cprecip, 0, kPrecipitationConcentration);
        return lak->SaveLakesToDatabaseXML(0);
    }

    // Our flow files (the link file asking for the lake's flows) and the transport files with
    // their name file.
    bool writeFiles()
    {
        auto* oc = dynamic_cast<ZModflowOCPackage*>(model->packageCreatedOnUse(PackageKind::OC));
        if (!oc)
            return false;
        oc->SaveLinkMT3D = true;
        oc->SaveLAK = true;
        for (ZModflowPackage* package : model->packageSet().packages)
            package->setRebuildWanted(true);
        if (!model->BuildInputFiles())
            return false;
        return writeTransportRunFiles(model->GetModelFolder(false), {transport->btn, transport->adv, transport->dsp,
                                                                     transport->gcg, transport->ssm, transport->lkt});
    }

    BasicPackageClasses classes;
    std::unique_ptr<ZModflowData> model;
    ZMt3dData* transport = nullptr;
    ZModflowLAKPackage* lak = nullptr;
};

// Beside the engine run: the file names one lake with its initial concentration and the rain's
// concentration as its one boundary.
TEST_F(LakeTransportEngineTest, TheLakeTransportFileCarriesTheLakeOfTheFlowModel)
{
    ASSERT_TRUE(importWithLakeTransport()) << messages.join('\n').toStdString();
    ASSERT_TRUE(writeFiles()) << messages.join('\n').toStdString();
    const QString run = model->GetModelFolder(false);
    const QStringList lines = QString::fromLatin1(readWholeFile(run + "/mt3d.lkt")).split("\r\n");
    EXPECT_EQ(lines.value(0), "1 1 0 0            -- 1. NLKINIT, MXLKBC, ICBCLK, IETLAK");
    EXPECT_TRUE(lines.value(1).contains("7.5")) << lines.value(1).toStdString();
    EXPECT_TRUE(lines.contains("1 1 2  -- 4. ILKBC, ILKBCTYP, (CBCLK(n), n=1, NCOMP)"))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(readWholeFile(run + "/modflow.lmt").contains("PACKAGE_FLOWS      LAK"));
    EXPECT_TRUE(readWholeFile(run + "/mt3d.nam").contains("mt3d.lkt"));
}

TEST_F(LakeTransportEngineTest, Mt3dUsgsReadsTheLakeTransportFileOnTheLakesFlows)
{
    GV_SKIP_WITHOUT_ENGINE("mfnwt");
    GV_SKIP_WITHOUT_ENGINE("mt3dusgs");
    ASSERT_TRUE(importWithLakeTransport()) << messages.join('\n').toStdString();
    ASSERT_TRUE(writeFiles()) << messages.join('\n').toStdString();
    const QString run = model->GetModelFolder(false);
    // MODFLOW-2005 1.12.01b leaves the lake flows' record of the link file unset, so that the
    // transport engine reads sizes of many gigabytes from it now and then; MODFLOW-NWT runs the
    // same files and writes it.
    const EngineRun flow = runEngine("mfnwt", {{run, "modflow.nam"}}).value(0);
    ASSERT_TRUE(flow.normalTermination()) << flow.output.right(2000).toStdString();
    ASSERT_TRUE(QFile::exists(run + "/modflow.linkmt3d"));

    const EngineRun result = runEngine("mt3dusgs", {{run, "mt3d.nam"}}).value(0);
    const QString listing = QString::fromLatin1(readWholeFile(run + "/mt3d.list"));
    ASSERT_TRUE(result.started && result.exitCode == 0 && result.output.contains("Program completed"))
        << result.output.right(2000).toStdString() << listing.right(3000).toStdString()
        << readWholeFile(run + "/mt3d.nam").toStdString();
    EXPECT_TRUE(listing.contains(QRegularExpression("NUMBER OF LAKES =\\s+1\\b"))) << listing.left(4000).toStdString();
    EXPECT_TRUE(listing.contains(QRegularExpression("MAXIMUM NUMBER OF LAKE BOUNDARY CONDITIONS =\\s+1\\b")));
    EXPECT_TRUE(listing.contains(QRegularExpression("LAKE INIT CONC COMP#\\s*001\\s*=\\s*7\\.5")))
        << listing.left(6000).toStdString();
}

// The files of `from` copied into `to` (no subfolders).
bool copyRunFolder(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    for (const QString& name : QDir(from).entryList(QDir::Files))
        if (!QFile::copy(from + "/" + name, to + "/" + name))
            return false;
    return true;
}

// What the lake transport import refuses (Mt3dLKTPackageTest), MT3D-USGS does not run through
// either; an undamaged copy it completes.
TEST_F(LakeTransportEngineTest, Mt3dUsgsCompletesNoneOfTheCopiesTheImportRefuses)
{
    GV_SKIP_WITHOUT_ENGINE("mfnwt");
    GV_SKIP_WITHOUT_ENGINE("mt3dusgs");
    ASSERT_TRUE(importWithLakeTransport()) << messages.join('\n').toStdString();
    ASSERT_TRUE(writeFiles()) << messages.join('\n').toStdString();
    const QString run = model->GetModelFolder(false);
    ASSERT_TRUE(runEngine("mfnwt", {{run, "modflow.nam"}}).value(0).normalTermination());
    const QStringList lines = QString::fromLatin1(readWholeFile(run + "/mt3d.lkt")).split("\r\n");
    const int record = lines.indexOf(QRegularExpression("^1 1 2 .*"));
    ASSERT_GT(record, 0) << lines.join('\n').toStdString();
    struct Case {
        const char* what;
        int line;  // from 0; -1: the name file lists the file, which is not there; -2: no damage
        QString replacement;
        bool engineRunsIt;
    };
    const Case cases[] = {
        {"OverflowingInitialConcentration", 1, "CONSTANT 1e400", false},
        {"Undamaged", -2, QString(), true},
        {"NaNInitialConcentration", 1, "CONSTANT nan", false},
        {"MoreLakesThanTheLakePackage", 0, "2 1 0 0", false},
        {"RoomForMoreBoundariesThanMemory", 0, "1 2147483647 0 0", false},
        {"LakeBeyondNLKINIT", record, "2 1 2", false},
        {"UnknownBoundaryType", record, "1 3 2", false},
        {"MoreBoundariesThanMXLKBC", record - 1, QString("%1").arg(2, 10), false},
        {"MissingLakeTransportFile", -1, QString(), false},
        {"InitialConcentrationOnAnUnlistedUnit", 1, "        55        1.(FREE)", false},
        {"InitialConcentrationOnUnitNinetyNine", 1, "        99        1.(FREE)", false},
        {"InitialConcentrationOfAnUnknownDescriptor", 1, "INTERNAL 1 (12Q3.0) -1\r\n7.5", false},
    };
    QVector<QPair<QString, QString>> runs;
    for (const Case& c : cases) {
        const QString copy = folder.filePath(QLatin1String(c.what));
        ASSERT_TRUE(copyRunFolder(run, copy));
        QStringList damaged = lines;
        if (c.line >= 0) {
            damaged[c.line] = c.replacement;
            ASSERT_TRUE(writeWholeFile(copy + "/mt3d.lkt", damaged.join("\r\n").toLatin1()));
        } else if (c.line == -1) {
            ASSERT_TRUE(QFile::remove(copy + "/mt3d.lkt"));
        }
        runs.append({copy, "mt3d.nam"});
    }
    const QVector<EngineRun> results = runEngine("mt3dusgs", runs, 120000);
    ASSERT_EQ(results.size(), int(std::size(cases)));
    for (int i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        const bool completed = results[i].started && results[i].exitCode == 0 &&
                               results[i].output.contains("Program completed");
        EXPECT_EQ(completed, cases[i].engineRunsIt) << results[i].output.right(1500).toStdString();
    }
}

// l1a2k in four stress periods of 1000 days and 5 steps: recharge and evapotranspiration of the
// first period kept, the lake's rates given anew in every period (its rain changing), so that
// each period has lake data.
bool makeFourPeriods(const QString& copy)
{
    const auto edit = [&](const QString& name, const std::function<void(QStringList&)>& change) {
        const QString path = copy + "/" + name;
        QStringList lines = QString::fromLatin1(readWholeFile(path)).split('\n');
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
            lines.removeLast();
        change(lines);
        return writeWholeFile(path, (lines.join('\n') + '\n').toLatin1());
    };
    return edit("l1a2k.dis",
                [](QStringList& l) {
                    l[0] = "    5   17   17    4    4    0  NLAY,NROW,NCOL,NPER,ITMUNI,LENUNI";
                    l.removeLast();
                    for (int p = 1; p <= 4; ++p)
                        l << " 1.000E+03         5 1.000E+00  TR";
                }) &&
           edit("l1a2k.rch", [](QStringList& l) { l << "        -1" << "        -1" << "        -1"; }) &&
           edit("l1a2k.evt",
                [](QStringList& l) {
                    for (int p = 2; p <= 4; ++p)
                        l << "        -1        -1        -1";
                }) &&
           edit("l1a2k.lak", [](QStringList& l) {
               for (const char* rain : {"    0.0150", "    0.0080", "    0.0116"})
                   l << "        -1         0         0" << QLatin1String(rain) + "    0.0103       0.0       0.0";
           });
}

// A lake transport file of four periods as a modeller writes it: rain of concentration 2 in
// period 1, none in period 2 (one boundary of concentration 0), 5 in period 3, and in period 4
// NTMP 0, which keeps period 3's; the lake budgets saved on unit 81 (ICBCLK), which the name
// file gives kLakeBudgetFile.
const char* const kLakeBudgetFile = "lake.cobs";
const char* const kFourPeriodLakeTransport =
    "1 1 81 0                   NLKINIT MXLKBC ICBCLK IETLAK\n"
    "         0       7.5       CINITLAK\n"
    "         1                 NTMP of period 1\n"
    "1 1 2.0\n"
    "         1                 NTMP of period 2\n"
    "1 1 0.0\n"
    "         1                 NTMP of period 3\n"
    "1 1 5.0\n"
    "         0                 NTMP of period 4\n";

// The numbers of a lake mass budget the transport listing prints, budget after budget.
QList<double> lakeBudgetNumbers(const QString& listing)
{
    static const QRegularExpression term(
        "^\\s+(LAKE DEPLETION|GW TO LAKE|PRECIPITATION|RUNOFF|TOTAL IN|LAKE ACCUMULATION|LAKE TO GW|WITHDRAWAL|"
        "TOTAL OUT|NET \\(IN - OUT\\)) =\\s*(\\S+)\\s+\\S.*=\\s*(\\S+)");
    QList<double> numbers;
    for (const QString& line : QString::fromLatin1(readWholeFile(listing)).split('\n')) {
        const auto match = term.match(line);
        if (match.hasMatch())
            numbers << match.captured(2).toDouble() << match.captured(3).toDouble();
    }
    return numbers;
}

// Whether a and b agree within 1e-5 of the larger magnitude of `scale` (or 1e-12 near zero).
bool closeTo(double a, double b, double scale)
{
    return std::fabs(a - b) <= 1e-5 * std::max(1e-7, scale);
}

class LakeTransportPeriodsTest : public LakeTransportEngineTest
{
protected:
    // The "original": the program's files of l1a2k in four periods with the lake transport file
    // above in place of its own. Then that original imported by the program and written again
    // ("ours").
    ::testing::AssertionResult writeOriginalAndOurs()
    {
        if (!importWithLakeTransport(makeFourPeriods) || !writeFiles())
            return ::testing::AssertionFailure() << "the original: " << messages.join('\n').toStdString();
        original = folder.filePath("original");
        if (!copyRunFolder(model->GetModelFolder(false), original) ||
            !writeWholeFile(original + "/mt3d.lkt", kFourPeriodLakeTransport) ||
            !writeWholeFile(original + "/mt3d.nam", readWholeFile(original + "/mt3d.nam") + "DATA 81 " +
                                                        QByteArray(kLakeBudgetFile) + "\r\n"))
            return ::testing::AssertionFailure() << "copying the original";
        model = importFixtureModel(original + "/modflow.nam", "lkt_ours", folder.path());
        if (!model)
            return ::testing::AssertionFailure() << "flow import: " << messages.join('\n').toStdString();
        transport = model->GetMt3dData();
        if (!transport->importMt3dModel(original + "/modflow.nam", original + "/mt3d.nam"))
            return ::testing::AssertionFailure() << "transport import: " << model->importFailure().toStdString();
        transport->TransportModel = ZMt3dData::MT3DUSGS;
        if (!writeFiles())
            return ::testing::AssertionFailure() << "ours: " << messages.join('\n').toStdString();
        ours = model->GetModelFolder(false);
        return ::testing::AssertionSuccess();
    }

    QString original, ours;
};

// Beside the engine run: each period's boundaries written as the engine is to read them; the
// period without rain concentration replaces period 1's by one boundary of concentration 0, since
// NTMP 0 would keep them, and period 4 gives period 3's again.
TEST_F(LakeTransportPeriodsTest, EachPeriodIsWrittenWithTheBoundariesTheEngineIsToHold)
{
    ASSERT_TRUE(writeOriginalAndOurs());
    QStringList records;
    for (const QString& line : QString::fromLatin1(readWholeFile(ours + "/mt3d.lkt")).split("\r\n"))
        records << line.section(" -- ", 0, 0).simplified();
    const int first = records.indexOf("1", 2);
    ASSERT_GT(first, 0) << records.join('\n').toStdString();
    EXPECT_EQ(records.mid(first, 8), (QStringList{"1", "1 1 2", "1", "1 1 0", "1", "1 1 5", "1", "1 1 5"}))
        << records.join('\n').toStdString();
}

// The original runs in MODFLOW-NWT (see above for MODFLOW-2005's link file) and MT3D-USGS; ours
// runs to the same concentrations at every saved time, the same mass budget lines and the same
// lake budgets, within 1e-5 of the largest of each.
TEST_F(LakeTransportPeriodsTest, FourPeriodsOfLakeBoundariesRunTheSameFromTheProgramsFiles)
{
    GV_SKIP_WITHOUT_ENGINE("mfnwt");
    GV_SKIP_WITHOUT_ENGINE("mt3dusgs");
    ASSERT_TRUE(writeOriginalAndOurs());
    const QDateTime runsStarted = QDateTime::currentDateTime();
    for (const QString& run : {original, ours}) {
        SCOPED_TRACE(run.toStdString());
        const EngineRun flow = runEngine("mfnwt", {{run, "modflow.nam"}}).value(0);
        ASSERT_TRUE(flow.normalTermination()) << flow.output.right(2000).toStdString();
        const EngineRun result = runEngine("mt3dusgs", {{run, "mt3d.nam"}}).value(0);
        ASSERT_TRUE(result.started && result.exitCode == 0 && result.output.contains("Program completed"))
            << result.output.right(2000).toStdString() << readWholeFile(run + "/mt3d.list").right(3000).toStdString();
    }
    const auto expectClose = [](const QList<double>& expected, const QList<double>& actual, const char* what) {
        ASSERT_FALSE(expected.isEmpty()) << what;
        ASSERT_EQ(expected.size(), actual.size()) << what;
        double scale = 0.0;
        for (double value : expected)
            scale = std::max(scale, std::fabs(value));
        for (int i = 0; i < expected.size(); ++i)
            ASSERT_TRUE(closeTo(expected.at(i), actual.at(i), scale))
                << what << " #" << i << ": " << expected.at(i) << " against " << actual.at(i);
    };
    const auto concentrations = [](const QString& run) {
        QList<double> values;
        for (const ConcentrationRecord& record : concentrationRecords(run + "/MT3D001.UCN"))
            for (float value : record.values)
                values << value;
        return values;
    };
    const auto massRows = [](const QString& run) {
        QList<double> values;
        for (const QList<double>& row : massBudgetRows(run + "/MT3D001.MAS"))
            values << row;
        return values;
    };
    expectClose(concentrations(original), concentrations(ours), "concentration");
    expectClose(massRows(original), massRows(ours), "mass budget");
    const QList<double> lakeBudgets = lakeBudgetNumbers(original + "/mt3d.list");
    expectClose(lakeBudgets, lakeBudgetNumbers(ours + "/mt3d.list"), "lake budget");
    // Every other output of the two runs has its partner and agrees: the lake budgets of ICBCLK
    // too (the listings aside, which are dated).
    const QRegularExpression notAListing("^(?!.*\\.list$)");
    QStringList unpaired;
    const QVector<runoutputs::OutputPair> pairs = runoutputs::pairOutputs(
        original, original + "/mt3d.nam", runoutputs::writtenSince(original, runsStarted).filter(notAListing), ours,
        ours + "/mt3d.nam", runoutputs::writtenSince(ours, runsStarted).filter(notAListing), unpaired);
    EXPECT_TRUE(unpaired.isEmpty()) << "written by the original only: " << unpaired.join(", ").toStdString();
    QStringList compared;
    for (const runoutputs::OutputPair& pair : pairs) {
        const QString difference = runoutputs::compareOutputs(original + "/" + pair.theirs, ours + "/" + pair.ours);
        EXPECT_TRUE(difference.isEmpty()) << pair.theirs.toStdString() << ": " << difference.toStdString();
        compared << (pair.theirs == pair.ours ? pair.theirs : pair.theirs + "/" + pair.ours);
    }
    EXPECT_TRUE(compared.contains(QString(kLakeBudgetFile) + "/" + Mt3dLKTPackage::budgetFileName()))
        << compared.join(", ").toStdString();
    std::printf("[ lake periods ] %lld concentration values, %lld lake budget numbers the same; outputs compared: %s\n",
                static_cast<long long>(concentrations(original).size()), static_cast<long long>(lakeBudgets.size()),
                qPrintable(compared.join(", ")));
}

}  // namespace

// MODFLOW-2005 runs the streamflow-routing file we write: a strip whose heads are held at both
// ends carries one stream segment of given depth, with a well under its last reach; the stream
// leakage the engine reports is the streambed conductance times the difference of stage and head,
// reach by reach, and the flow out of the segment's last reach, as its gage writes it, is the
// inflow less that leakage.
#include "core/model/ModelTestProject.h"
#include "core/model/ModelParts.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/FixtureImport.h"
#include "core/packages/sfr2/SFR2FromTest1tr.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/observations/GageOutputFile.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "core/packages/wel/ZModflowWELPackage.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"
#include "RunOutputs.h"
#include "StripModel.h"
#include "SubstitutionRuns.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <memory>

using namespace testsupport;

namespace {

class StreamflowRoutingEngineTest : public ::testing::Test, protected ModelTestProject
{
protected:
    static constexpr int kColumns = 11;
    BasicPackageClasses classes;
};

TEST_F(StreamflowRoutingEngineTest, StreamLeakageIsConductanceTimesStageAboveHead)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    auto model = makeStripModel("stream", folder.path(), kColumns);
    ASSERT_TRUE(model);
    // MODFLOW-2005 stops in its transport link when asked for the stream's flows; the link is
    // the transport model's business, not this run's.
    auto* oc = dynamic_cast<ZModflowOCPackage*>(model->packageCreatedOnUse(PackageKind::OC));
    ASSERT_NE(oc, nullptr);
    oc->SaveSFR = false;

    auto* sfr = new ZModflowSFR2Package(model->packageParts(), nullptr);  // owned by the model
    sfr->Active = true;
    const double strtop = 3.0, thick = 1.0, k = 0.5, length = 100.0, width = 4.0, depth = 1.0;
    for (int column = 2; column <= 6; ++column) {
        ZModflowSFR2Cell reach;
        reach.Column = column;
        reach.iseg = 1;
        reach.ireach = column - 1;
        reach.rchlen = length;
        reach.strtop = strtop;
        reach.slope = 0.001;
        reach.strthick = thick;
        reach.strhc1 = k;
        sfr->Reaches << reach;
    }
    sfr->Reaches.last().isObservationPoint = true;
    sfr->Tabfiles["1"] = {{0.0, 500.0}, {1.0e6, 500.0}};
    ZModflowSFR2Segment segment;
    segment.nseg = 1;
    segment.flow = 500.0;
    segment.width1 = segment.width2 = width;
    segment.depth1 = segment.depth2 = depth;
    sfr->m_PeriodData.segment_data = {segment};
    ASSERT_TRUE(sfr->SaveData(0, -1, -1));
    // A well under the last reach draws from the stream, which the weak aquifer alone would not.
    auto* wel = new ZModflowWELPackage(model->packageParts());  // owned by the model
    wel->Active = true;
    ASSERT_TRUE(wel->SaveCells(0, {ZModflowWELCell(0, 0, 6, -50.0, 1000)}, true));
    for (ZModflowPackage* package : model->packageSet().packages)
        package->setRebuildWanted(true);
    ASSERT_TRUE(model->BuildInputFiles());

    const QString run = model->GetModelFolder(false);
    const QVector<EngineRun> results = runMf2005({{run, "modflow.nam"}});
    ASSERT_EQ(results.size(), 1);
    ASSERT_TRUE(results[0].normalTermination()) << results[0].output.right(2000).toStdString();

    const QVector<double> solved = headFileValues(run + "/" + QFileInfo(model->results().headFileName).fileName());
    ASSERT_EQ(solved.size(), kColumns);
    double expectedNet = 0.0;  // into the aquifer
    for (int column = 2; column <= 6; ++column)
        expectedNet += k * width * length / thick * (strtop + depth - solved.at(column));
    const QString listing = run + "/" + nameFileEntries(run + "/modflow.nam").value("LIST").value(0);
    double in = 0.0, out = 0.0;
    int found = 0;
    const QRegularExpression rates("\\| RATES (IN|OUT) \\| STREAM LEAKAGE$");
    for (const BudgetEntry& entry : listingBudgets(listing)) {
        const auto match = rates.match(entry.label);
        if (!match.hasMatch())
            continue;
        (match.captured(1) == "IN" ? in : out) = entry.value;
        ++found;
    }
    ASSERT_EQ(found, 2) << "the listing's budget has the stream's terms";
    EXPECT_NEAR(in - out, expectedNet, 1e-4 * std::max(1.0, std::fabs(expectedNet)));

    // The gage of the segment's last reach, read back as the observations read it: the flow out
    // of the segment is its inflow less what it lost to the aquifer.
    QList<GageOutputFile::Gage> gages;
    ASSERT_TRUE(GageOutputFile::readStreamGages(run + "/" + model->results().reachprobeFileName, gages,
                                                GageOutputFile::StreamValue::Outflow));
    ASSERT_EQ(gages.size(), 1);
    EXPECT_EQ(gages.first().segment, 1);
    EXPECT_EQ(gages.first().reach, 5);
    ASSERT_FALSE(gages.first().rows.isEmpty());
    EXPECT_NEAR(gages.first().rows.last().second, segment.flow - (in - out), 1e-4);
}

// The same file read back by our import gives the reaches and the segment we wrote.
TEST_F(StreamflowRoutingEngineTest, TheWrittenFileImportsBackWithoutTheEngine)
{
    auto model = std::make_unique<ZModflowData>();
    model->m_id = "stream_file";
    model->setProjectFolder(folder.path());
    ASSERT_TRUE(model->InitializeNewModel(uniformGrid(kColumns, 1, 1, 1)));
    auto* sfr = new ZModflowSFR2Package(model->packageParts(), nullptr);  // owned by the model
    for (int column = 2; column <= 6; ++column) {
        ZModflowSFR2Cell reach;
        reach.Column = column;
        reach.iseg = 1;
        reach.ireach = column - 1;
        reach.rchlen = 100.0;
        reach.strtop = 3.0 - 0.01 * column;
        reach.slope = 0.001;  // the engine stops on a slope of 0
        reach.strthick = 1.0;
        reach.strhc1 = 0.5;
        sfr->Reaches << reach;
    }
    ZModflowSFR2Segment segment;
    segment.nseg = 1;
    segment.flow = 500.0;
    segment.width1 = segment.width2 = 4.0;
    segment.depth1 = segment.depth2 = 1.0;
    sfr->m_PeriodData.segment_data = {segment};
    ASSERT_TRUE(sfr->SaveData(0, -1, -1));
    const QList<ZModflowSFR2Cell> written = sfr->Reaches;
    const QString target = folder.filePath("built") + "/";
    QDir().mkpath(target);
    sfr->setRebuildWanted(true);
    ASSERT_EQ(sfr->WriteInputFile(nullptr, target), 1);

    QString log;
    QTextStream stream(&log);
    ASSERT_TRUE(sfr->ImportModflowFile(stream, target + "modflow.sfr2", 1, false)) << log.toStdString();
    ASSERT_EQ(sfr->Reaches.size(), written.size());
    for (int i = 0; i < written.size(); ++i) {
        EXPECT_EQ(sfr->Reaches.at(i).Column, written.at(i).Column);
        EXPECT_DOUBLE_EQ(sfr->Reaches.at(i).strtop, written.at(i).strtop);
    }
    bool found = false;
    const ZSFR2PeriodData period = sfr->ReadPeriodData(0, found);
    ASSERT_TRUE(found);
    ASSERT_EQ(period.segment_data.size(), 1);
    EXPECT_EQ(period.segment_data.first().flow, 500.0);
    EXPECT_EQ(period.segment_data.first().depth2, 1.0);
}

// test1tr with its streams given by reach (Sfr2FromTest1tr.h) and a third stress period that
// reuses the second: the copies `original` (the file as given) and `ours` (where our file takes
// its place), outputs removed.
class SFR2FileEngineTest : public ::testing::Test, protected ModelTestProject
{
protected:
    static QByteArray appended(const QByteArray& text, const QByteArray& lines)
    {
        QByteArray whole = text;
        while (whole.endsWith('\n') || whole.endsWith(' '))
            whole.chop(1);
        return whole + '\n' + lines;
    }

    bool makeCopy(const QString& copy)
    {
        if (!copyFixtureFolder("mf2005/test1tr", copy))
            return false;
        SubstitutionRuns::removeOutputs(copy, "test1tr.nam");
        const auto edit = [&](const char* file, const std::function<QByteArray(const QByteArray&)>& change) {
            const QString path = copy + "/" + file;
            return writeWholeFile(path, change(readWholeFile(path)));
        };
        return writeWholeFile(copy + "/test1tr.sfr", sfr2fromtest1tr::file()) &&
               edit("test1tr.dis",
                    [](const QByteArray& text) {
                        QByteArray three = text;
                        return appended(three.replace("        10   2   1   1", "        10   3   1   1"),
                                        " 1.577880E+09        10    1.10  TR            STRESS PERIOD 3\n");
                    }) &&
               edit("test1tr.wel", [](const QByteArray& text) { return appended(text, "-1 0\n"); }) &&
               edit("test1tr.ghb", [](const QByteArray& text) { return appended(text, "-1 0\n"); }) &&
               edit("test1tr.evt", [](const QByteArray& text) { return appended(text, "-1 -1 -1 -1\n"); }) &&
               edit("test1tr.rch", [](const QByteArray& text) { return appended(text, "-1 -1\n"); }) &&
               edit("test1tr.oc", [](const QByteArray& text) {
                   return appended(text, "PERIOD 3 STEP 10\n    PRINT BUDGET\n    PRINT HEAD\n    SAVE BUDGET\n");
               });
    }

    // Runs both copies; ours must give the original's budgets, heads and gage flows.
    static void runBothAndCompare(const QString& original, const QString& ours)
    {
        const QVector<EngineRun> runs = runMf2005({{original, "test1tr.nam"}, {ours, "test1tr.nam"}});
        ASSERT_EQ(runs.size(), 2);
        ASSERT_TRUE(runs.at(0).normalTermination()) << runs.at(0).output.right(2000).toStdString();
        ASSERT_TRUE(runs.at(1).normalTermination()) << runs.at(1).output.right(2000).toStdString();
        // Our file keeps the file's CONST with its roughness, and its DLEAK: every budget term
        // agrees, IN - OUT too, as the standing round trip's do.
        EXPECT_EQ(compareBudgets(listingBudgets(original + "/test1tr.lst"), listingBudgets(ours + "/test1tr.lst")).toStdString(),
                  "");
        EXPECT_EQ(compareHeadFiles(original + "/test1tr.hds", ours + "/test1tr.hds", 1e-4, 1e-3).toStdString(), "");
        // The stream flows at the nine gages (the diversion's among them), step by step.
        for (const char* gage : {"test1tr.sg1", "test1tr.sg2", "test1tr.sg3", "test1tr.sg4", "test1tr.sg5", "test1tr.sg6",
                                 "test1tr.sg7", "test1tr.sg8", "test1tr.dvsg9"}) {
            SCOPED_TRACE(gage);
            ASSERT_GT(QFileInfo(ours + "/" + gage).size(), 0);
            EXPECT_EQ(
                runoutputs::compareTextOutputs(original + "/" + gage, ours + "/" + gage, 1e-4, 1e-3).toStdString(), "");
        }
    }

    // Imports the model of `original`; null when the import fails.
    std::unique_ptr<ZModflowData> importCopy(const QString& original)
    {
        auto model = std::make_unique<ZModflowData>();
        model->m_id = "sfr2_of_test1tr";
        model->setProjectFolder(folder.path());
        if (!model->ImportBasicFiles(original + "/test1tr.nam", nullptr) || !model->ImportPackageFiles(nullptr)) {
            ADD_FAILURE() << model->importFailure().toStdString() << messages.join('\n').toStdString();
            return nullptr;
        }
        return model;
    }

    BasicPackageClasses classes;
};

TEST_F(SFR2FileEngineTest, SegmentsKeptFromPeriodToPeriodAndTheRunIsTheFilesOwn)
{
    const QString original = folder.filePath("original");
    const QString ours = folder.filePath("ours");
    ASSERT_TRUE(makeCopy(original) && makeCopy(ours));
    auto model = importCopy(original);
    ASSERT_TRUE(model);
    auto* sfr = model->packageSet().packageAs<ZModflowSFR2Package>(PackageKind::SFR2);
    ASSERT_NE(sfr, nullptr);
    ASSERT_EQ(sfr->Reaches.size(), 36);
    EXPECT_EQ(sfr->isfropt, 1);
    EXPECT_DOUBLE_EQ(sfr->Reaches.at(8).strtop, 1052.36);
    // Period 2 gives segments 1 and 7 anew; the engine keeps the other six as period 1 gave them.
    const auto segmentsOf = [&](int period) {
        bool found = false;
        QMap<int, ZModflowSFR2Segment> byNumber;
        for (const ZModflowSFR2Segment& segment : sfr->ReadPeriodData(period, found).segment_data)
            byNumber.insert(segment.nseg, segment);
        return found ? byNumber : QMap<int, ZModflowSFR2Segment>();
    };
    const QMap<int, ZModflowSFR2Segment> first = segmentsOf(0), second = segmentsOf(1);
    ASSERT_EQ(first.size(), 8);
    ASSERT_EQ(second.size(), 8);
    EXPECT_EQ(first.value(1).flow, 25.0);
    EXPECT_EQ(second.value(1).flow, 40.0);
    EXPECT_EQ(second.value(7).flow, 100.0);
    EXPECT_EQ(second.value(3).iupseg, 1) << "the diversion kept";
    EXPECT_EQ(second.value(3).flow, 10.0);
    EXPECT_EQ(second.value(5).roughch, 0.035) << "as the file gives it, for its CONST";
    EXPECT_EQ(sfr->m_Const, 1.486);
    EXPECT_EQ(second.value(8).eightpoint.value(0).second, 25.0);
    EXPECT_TRUE(segmentsOf(2).isEmpty()) << "period 3 reuses period 2";

    ASSERT_TRUE(SubstitutionRuns::writeInPlace(*model, *sfr, "sfr", ours));
    // Our file gives every segment in period 2 and lets period 3 reuse it.
    QStringList segmentCounts;
    for (const QString& line : QString::fromLatin1(readWholeFile(ours + "/test1tr.sfr")).split("\r\n"))
        if (line.contains("-- 5. ITMP"))
            segmentCounts << line.simplified().section(' ', 0, 0);
    EXPECT_EQ(segmentCounts.join(' ').toStdString(), "8 8 -1");

    if (mf2005Path().isEmpty())
        GTEST_SKIP() << missingEngineMessage("mf2005").toStdString();
    runBothAndCompare(original, ours);
}

// test1tr's own streams read by reach with ISFROPT 0 (their values given by segment ends), in
// its two periods: the import takes the absent ISFROPT as 0, as the engine does, and our file
// runs to the same budgets, heads and gage flows.
TEST_F(SFR2FileEngineTest, TheFixturesOwnStreamsByReachRunTheSame)
{
    const QString original = folder.filePath("original");
    const QString ours = folder.filePath("ours");
    for (const QString& copy : {original, ours}) {
        ASSERT_TRUE(copyFixtureFolder("mf2005/test1tr", copy));
        SubstitutionRuns::removeOutputs(copy, "test1tr.nam");
        const QString sfrFile = copy + "/test1tr.sfr";
        ASSERT_TRUE(writeWholeFile(sfrFile, sfr2fromtest1tr::ownFileByReach()(readWholeFile(sfrFile))));
    }
    auto model = importCopy(original);
    ASSERT_TRUE(model);
    auto* sfr = model->packageSet().packageAs<ZModflowSFR2Package>(PackageKind::SFR2);
    ASSERT_NE(sfr, nullptr);
    EXPECT_EQ(sfr->isfropt, 0);
    ASSERT_TRUE(SubstitutionRuns::writeInPlace(*model, *sfr, "sfr", ours));
    if (mf2005Path().isEmpty())
        GTEST_SKIP() << missingEngineMessage("mf2005").toStdString();
    runBothAndCompare(original, ours);
}

}  // namespace

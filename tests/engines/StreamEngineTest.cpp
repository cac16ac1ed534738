// MODFLOW-2005 runs the stream (STR) file we write: on a strip whose heads are held at both ends
// and, in each reach cell, by a general-head boundary of large conductance, two segments flow
// into a third and one of them diverts water into a second. The stream leakage the engine reports
// is the conductance times stage minus head, reach by reach, and the flow out of the last reach
// is the inflow less that leakage.
#include "core/model/ModelTestProject.h"
#include "core/model/ModelParts.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/packages/ghb/ZModflowGHBPackage.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/packages/str/ZModflowSTRPackage.h"
#include "core/results/ZModflowFlowResult.h"
#include "support/EngineRun.h"
#include "StreamListingBudget.h"
#include "StripModel.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using namespace testsupport;

namespace {

constexpr int kStrColumns = 11;
constexpr double kInflow = 100.0, kDiverted = 10.0, kStage = 5.0, kHeldHead = 4.0;

struct StreamReach {
    int column, segment, reach;
    double cond;
};
// Segment 1 (inflow 100) gives 10 to segment 2 by diversion; both flow into segment 3.
const StreamReach kStreamReaches[] = {{2, 1, 1, 1.0}, {3, 1, 2, 1.5}, {4, 2, 1, 2.0}, {6, 3, 1, 3.0}, {7, 3, 2, 0.5}};

// The stream of kStreamReaches on the strip, each reach cell held near kHeldHead.
std::unique_ptr<ZModflowData> streamStrip(const QString& id, const QString& folder, int icalc)
{
    auto model = makeStripModel(id, folder, kStrColumns);
    if (!model)
        return nullptr;
    auto* oc = dynamic_cast<ZModflowOCPackage*>(model->packageCreatedOnUse(PackageKind::OC));
    oc->SaveFlow = true;
    oc->SaveSFR = false;
    oc->STROutputOption = 0;
    oc->PrintInputValues = true;  // the listing echoes the reaches

    auto* ghb = dynamic_cast<ZModflowGHBPackage*>(model->packageCreatedOnUse(PackageKind::GHB));
    QVector<ZModflowGHBCell> held;
    for (const StreamReach& r : kStreamReaches)
        held << ZModflowGHBCell(0, r.column, 0, kHeldHead, 1.0e8, 0.0);
    ghb->Active = true;
    if (!ghb->writeCells(0, held, true))
        return nullptr;

    auto* str = new ZModflowSTRPackage(model->packageParts(), nullptr);  // owned by the model
    str->Active = true;
    str->NDIV = 1;
    str->ICALC = icalc;
    ZSTRPeriodData& data = str->m_PeriodData;
    for (const StreamReach& r : kStreamReaches) {
        ZModflowSTRCell reach(0, r.column, 0);
        reach.segment = r.segment;
        reach.reach = r.reach;
        // A negative flow into a segment with tributaries takes the sum of their outflows.
        reach.inflow = r.segment == 1 ? kInflow : r.segment == 2 ? kDiverted : -1.0;
        reach.stage = kStage;
        reach.Cond = r.cond;
        reach.sTop = 4.5;
        reach.sBottom = 3.5;
        reach.width = 5.0;
        reach.slope = 0.001;
        reach.rough = 0.03;
        data.Reaches << reach;
    }
    ZModflowSTRSegment first, diversion, joined;
    first.SegmentNumber = 1;
    diversion.SegmentNumber = 2;
    diversion.Iupseg = 1;
    joined.SegmentNumber = 3;
    joined.tribs[0] = 1;
    joined.tribs[1] = 2;
    data.Segments = {first, diversion, joined};
    if (!str->SaveData(0, -1, -1))
        return nullptr;
    for (ZModflowPackage* package : model->packageSet().packages)
        package->setRebuildWanted(true);
    return model->BuildInputFiles() ? std::move(model) : nullptr;
}

class StreamEngineTest : public ::testing::Test, protected ModelTestProject
{
protected:
    BasicPackageClasses classes;
};

// Without the engine: what the engine is given.
TEST_F(StreamEngineTest, TheBuiltFilesNameTheStreamAndItsStructure)
{
    auto model = streamStrip("stream_files", folder.path(), 0);
    ASSERT_TRUE(model);
    const QString run = model->GetModelFolder(false);
    const QStringList stream = nameFileEntries(run + "/modflow.nam").value("STR");
    ASSERT_EQ(stream, QStringList{"modflow.str"});
    QFile file(run + "/modflow.str");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(file.readAll()).split("\r\n");
    EXPECT_TRUE(lines.at(1).startsWith("         5          3         10          1          0 ")) << lines.at(1).toStdString();
    EXPECT_TRUE(lines.at(2).startsWith("         5         0         0")) << "five reaches, echoed";
    EXPECT_EQ(lines.mid(8, 3), (QStringList{"    0    0    0    0    0    0    0    0    0    0 ",
                                            "    0    0    0    0    0    0    0    0    0    0 ",
                                            "    1    2    0    0    0    0    0    0    0    0 "}));
    EXPECT_EQ(lines.mid(11, 3), (QStringList{"         0", "         1", "         0"}));
}

TEST_F(StreamEngineTest, LeakageAndRoutedFlowFollowTheReaches)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    auto model = streamStrip("stream_run", folder.path(), 0);
    ASSERT_TRUE(model);
    const QString run = model->GetModelFolder(false);
    const QVector<EngineRun> results = runMf2005({{run, "modflow.nam"}});
    ASSERT_EQ(results.size(), 1);
    ASSERT_TRUE(results[0].normalTermination()) << results[0].output.right(2000).toStdString();

    const QVector<double> heads = headFileValues(run + "/" + QFileInfo(model->results().headFileName).fileName());
    ASSERT_EQ(heads.size(), kStrColumns);
    double expectedLeakage = 0.0;  // out of the stream into the aquifer
    for (const StreamReach& r : kStreamReaches)
        expectedLeakage += r.cond * (kStage - heads.at(r.column));

    const QString listing = run + "/" + nameFileEntries(run + "/modflow.nam").value("LIST").value(0);
    double net = 0.0;
    ASSERT_TRUE(listedStreamLeakage(listing, net)) << "the listing's budget has the stream's terms";
    EXPECT_NEAR(net, expectedLeakage, 1e-4 * std::max(1.0, std::fabs(expectedLeakage)));

    // The listing echoes our reaches: each conductance in the line of its cell.
    QFile listed(listing);
    ASSERT_TRUE(listed.open(QIODevice::ReadOnly));
    const QString echo = QString::fromLatin1(listed.readAll());
    for (const StreamReach& r : kStreamReaches) {
        const QRegularExpression line(QStringLiteral("\\n\\s*1\\s+1\\s+%1\\s+%2\\s+%3\\s").arg(r.column + 1).arg(r.segment).arg(r.reach));
        EXPECT_TRUE(line.match(echo).hasMatch()) << "reach " << r.segment << "/" << r.reach;
    }

    ZModflowFlowResult budget(&model->grid(), run + "/" + QFileInfo(model->results().budgetFileName).fileName());
    ASSERT_TRUE(budget.ScanBudgetFile("STREAM FLOW OUT "));
    bool ok = false;
    const auto flowOut = budget.ReadTermRecord("STREAM FLOW OUT ", 1, 1, ok);
    ASSERT_TRUE(ok && flowOut);
    const int last = 7;  // the last reach of segment 3
    EXPECT_NEAR(flowOut[last], kInflow - expectedLeakage, 1e-4 * kInflow);
    const double divertedOut = kDiverted - 2.0 * (kStage - heads.at(4));
    EXPECT_NEAR(flowOut[4], divertedOut, 1e-4 * kInflow) << "the diversion takes its own flow";
}

TEST_F(StreamEngineTest, CalculatedStageEndsNormally)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    auto model = streamStrip("stream_icalc", folder.path(), 1);
    ASSERT_TRUE(model);
    const QVector<EngineRun> results = runMf2005({{model->GetModelFolder(false), "modflow.nam"}});
    ASSERT_EQ(results.size(), 1);
    EXPECT_TRUE(results[0].normalTermination()) << results[0].output.right(2000).toStdString();
}

}  // namespace

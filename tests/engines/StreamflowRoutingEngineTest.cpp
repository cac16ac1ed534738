// MODFLOW-2005 runs the streamflow-routing file we write: a strip whose heads are held at both
// ends carries one stream segment of given depth, with a well under its last reach; the stream
// leakage the engine reports is the streambed conductance times the difference of stage and head,
// reach by reach, and the flow out of the segment's last reach, as its gage writes it, is the
// inflow less that leakage.
#include "core/model/ModelTestProject.h"
#include "core/packages/BasicPackagesProject.h"
#include "model/ZModflowData.h"
#include "model/ZModflowDiscretization.h"
#include "observations/GageOutputFile.h"
#include "packages/ZModflowOCPackage.h"
#include "packages/ZModflowSFR2Package.h"
#include "packages/ZModflowWELPackage.h"
#include "support/EngineRun.h"
#include "StripModel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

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
    auto* oc = dynamic_cast<ZModflowOCPackage*>(model->packageCreatedOnUse(ZModflowData::PackageKind::OC));
    ASSERT_NE(oc, nullptr);
    oc->SaveSFR = false;

    auto* sfr = new ZModflowSFR2Package(model.get(), nullptr);  // owned by the model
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
    auto* wel = new ZModflowWELPackage(model.get());  // owned by the model
    wel->Active = true;
    ASSERT_TRUE(wel->SaveCells(0, {ZModflowWell(0, 0, 6, -50.0, 1000)}, true));
    for (ZModflowPackage* package : model->packages)
        package->rebuildInputFile = true;
    ASSERT_TRUE(model->BuildInputFiles());

    const QString run = model->GetModelFolder(false);
    const QVector<EngineRun> results = runMf2005({{run, "modflow.nam"}});
    ASSERT_EQ(results.size(), 1);
    ASSERT_TRUE(results[0].normalTermination()) << results[0].output.right(2000).toStdString();

    const QVector<double> solved = headFileValues(run + "/" + QFileInfo(model->headFileName).fileName());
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
    ASSERT_TRUE(GageOutputFile::readStreamGages(run + "/" + model->reachprobeFileName, gages,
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
    model->projectFolder = folder.path();
    ASSERT_TRUE(model->InitializeNewModel(uniformGrid(kColumns, 1, 1, 1)));
    auto* sfr = new ZModflowSFR2Package(model.get(), nullptr);  // owned by the model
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
    sfr->rebuildInputFile = true;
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

}  // namespace

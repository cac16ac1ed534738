// MODFLOW-2005 runs streams made the way a modeller makes them: one segment drawn as a polyline,
// one typed into a cell through the reach editor. The stream leakage the engine reports is the
// conductance times stage minus head, reach by reach; after the grid's columns are refined the
// file still names every reach once and numbers each segment's reaches 1, 2, ...
#include "core/model/ModelTestProject.h"
#include "core/model/ModelParts.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/model/ImportTargetArea.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/packages/str/ZModflowSTRPackage.h"
#include "core/shapes/ZBaseline2D.h"
#include "support/RequestEdits.h"
#include "support/EngineRun.h"
#include "StreamListingBudget.h"
#include "StripModel.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QMap>

using namespace testsupport;

namespace {

// The strip builder makes a model whose stream has one drawn and one typed segment, buildFiles
// writes its input files, and writtenReaches parses the stream file back into numbers. The first
// test compares those numbers with hand-worked ones; the second combines them with the engine's
// heads into an expected leakage. Both tests then split one column and build into the same folder
// again, so anything parsed before that describes the old grid.
constexpr int kEditColumns = 11;
constexpr double kEditStage = 5.0, kCondPerLength = 0.01, kTypedCond = 2.0;

QPointF cellCentreOf(const ZModflowData& model, int column)
{
    double x = 0, y = 0;
    ImportTargetArea::cellCentre(*model.grid().discretization, column, x, y);
    return {x, y};
}

// The strip with segment 1 drawn from the centre of column 2 to that of column 5 (inflow 100) and
// segment 2 typed into column 7 (inflow 50).
std::unique_ptr<ZModflowData> drawnStreamStrip(const QString& id, const QString& folder)
{
    auto model = makeStripModel(id, folder, kEditColumns);
    if (!model)
        return nullptr;
    auto* oc = dynamic_cast<ZModflowOCPackage*>(model->packageCreatedOnUse(PackageKind::OC));
    oc->SaveFlow = true;
    oc->SaveSFR = false;
    oc->STROutputOption = 0;

    auto* str = new ZModflowSTRPackage(model->packageParts(), nullptr);  // owned by the model
    str->Active = true;
    // The 9 matches the nine values each vertex is given below.
    ZBaseline2D line(9);
    line.m_id = QStringLiteral("drawn");
    line.properties = {1, 100};
    for (int column : {2, 5}) {
        const QPointF at = cellCentreOf(*model, column);
        line.AppendVertex(at.x(), at.y());
    }
    // Both ends carry equal values, so stage is the same along the line and a reach's conductance
    // depends only on its length within the cell. The first four are stage, conductance per
    // length, streambed top and streambed bottom.
    for (ZVertex2D& vertex : line.vertices)
        vertex.values = {kEditStage, kCondPerLength, 1.0, 0.5, 5, 0.001, 0.03, 0, 0};
    str->polylines = {line};
    str->ApplyAllPolylineData(true);

    // Stands in for the user in the reach editor: it fills the first reach of the request and
    // returns true to accept it. It sets no column, since the place comes from the current cell.
    const auto typedReach = [](ZModflowSTRPackage&, ZModflowSTRPackage::ReachEditRequest& request) {
        ZModflowSTRCell& reach = request.reaches.first();
        reach.segment = 2;
        reach.reach = 1;
        reach.inflow = 50;
        reach.stage = kEditStage;
        reach.Cond = kTypedCond;
        reach.sTop = 1.0;
        reach.sBottom = 0.5;
        return true;
    };
    // Must come before editCell, which is told to edit the current cell.
    model->grid().currentColumn = 7;
    testsupport::editCell(*str, CellEditPlace::CurrentCell, typedReach);
    if (!str->SaveData(0, -1, -1))
        return nullptr;
    return model;
}

bool buildFiles(ZModflowData& model)
{
    // Every package is marked, so a build after refinement rewrites all the files for the new
    // grid.
    for (ZModflowPackage* package : model.packageSet().packages)
        package->setRebuildWanted(true);
    return model.BuildInputFiles();
}

// The column counts from 0, to index the heads directly; segment and reach stay as the file
// numbers them, from 1.
struct WrittenReach {
    int column, segment, reach;
    double cond;
};

// The reach lines of the first period: ITMP, then one line per reach.
QList<WrittenReach> writtenReaches(const QString& path, int* itmp)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromLatin1(file.readAll()).split("\r\n");
    *itmp = lines.value(2).simplified().section(' ', 0, 0).toInt();
    QList<WrittenReach> reaches;
    // The second bound ends the loop on a file shorter than its count, so callers compare the
    // list's size with itmp to notice missing lines.
    for (int i = 3; i < 3 + *itmp && i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).simplified().split(' ');
        // The file's columns count from 1: a 3 in the third field becomes column 2. The eighth
        // field is the conductance.
        reaches.append({fields.value(2).toInt() - 1, fields.value(3).toInt(), fields.value(4).toInt(),
                        fields.value(7).toDouble()});
    }
    return reaches;
}

class StreamEditEngineTest : public ::testing::Test, protected ModelTestProject
{
protected:
    BasicPackageClasses classes;
};

// Without the engine: the reaches the file gives it, before and after refinement.
TEST_F(StreamEditEngineTest, DrawnAndTypedReachesAreWrittenAndRenumberedAfterRefinement)
{
    auto model = drawnStreamStrip("stream_edit_files", folder.path());
    ASSERT_TRUE(model);
    ASSERT_TRUE(buildFiles(*model));
    const QString run = model->GetModelFolder(false);
    int itmp = 0;
    const QList<WrittenReach> reaches = writtenReaches(run + "/modflow.str", &itmp);
    ASSERT_EQ(itmp, 5) << "four pieces of the polyline and the typed reach";
    ASSERT_EQ(reaches.size(), 5);
    // The line starts and ends at cell centres, so it covers 50 of the end cells and 100 of those
    // between: 0.5, 1, 1 and 0.5 at 0.01 per length.
    const QList<double> conds{50 * kCondPerLength, 100 * kCondPerLength, 100 * kCondPerLength, 50 * kCondPerLength};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(reaches.at(i).column, 2 + i);
        EXPECT_EQ(reaches.at(i).segment, 1);
        EXPECT_EQ(reaches.at(i).reach, i + 1);
        EXPECT_NEAR(reaches.at(i).cond, conds.at(i), 1e-6);
    }
    EXPECT_EQ(reaches.at(4).column, 7);
    EXPECT_EQ(reaches.at(4).segment, 2);

    // One count per column, 1 leaving it whole. Column 3 becomes three, so the grid grows from 11
    // to 13 columns and the drawn segment from 4 reaches to 6; with the typed one that makes 7.
    QList<int> counts = QVector<int>(kEditColumns, 1).toList();
    counts[3] = 3;
    model->RefineModelGrid(counts, {1}, {1});
    ASSERT_EQ(model->GetNumberOfColumns(), kEditColumns + 2);
    ASSERT_TRUE(buildFiles(*model));
    const QList<WrittenReach> refined = writtenReaches(run + "/modflow.str", &itmp);
    EXPECT_EQ(itmp, 7);
    ASSERT_EQ(refined.size(), itmp) << "NSTRM names every written line";
    QMap<int, QList<int>> numbers;
    // Numbers are kept in file order, so the comparisons below catch a gap, a repeat or a wrong
    // order.
    for (const WrittenReach& reach : refined)
        numbers[reach.segment].append(reach.reach);
    EXPECT_EQ(numbers.value(1), (QList<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(numbers.value(2), QList<int>{1});
}

TEST_F(StreamEditEngineTest, LeakageOfDrawnAndTypedReachesAndTheRefinedGridRuns)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    auto model = drawnStreamStrip("stream_edit_run", folder.path());
    ASSERT_TRUE(model);
    ASSERT_TRUE(buildFiles(*model));
    const QString run = model->GetModelFolder(false);
    QVector<EngineRun> results = runMf2005({{run, "modflow.nam"}});
    ASSERT_EQ(results.size(), 1);
    ASSERT_TRUE(results[0].normalTermination()) << results[0].output.right(2000).toStdString();

    const QVector<double> heads = headFileValues(run + "/" + QFileInfo(model->results().headFileName).fileName());
    ASSERT_EQ(heads.size(), kEditColumns);
    int itmp = 0;
    double expectedLeakage = 0.0;
    // Positive is flow from stream to aquifer. The formula holds while the head is above the
    // streambed bottom, 0.5; below it the engine uses the bottom in place of the head. Even then
    // the leakage is at most 13.5 and 9, well under the inflows of 100 and 50, so the streams
    // cannot run dry.
    for (const WrittenReach& reach : writtenReaches(run + "/modflow.str", &itmp))
        expectedLeakage += reach.cond * (kEditStage - heads.at(reach.column));
    const QString listing = run + "/" + nameFileEntries(run + "/modflow.nam").value("LIST").value(0);
    double net = 0.0;
    ASSERT_TRUE(listedStreamLeakage(listing, net)) << "the listing's budget has the stream's terms";
    // The tolerance is relative for large leakage and never under 1e-4: an expected 300 allows
    // 0.03, an expected 0.2 allows 0.0001.
    EXPECT_NEAR(net, expectedLeakage, 1e-4 * std::max(1.0, std::fabs(expectedLeakage)));

    QList<int> counts = QVector<int>(kEditColumns, 1).toList();
    counts[3] = 3;
    model->RefineModelGrid(counts, {1}, {1});
    ASSERT_TRUE(buildFiles(*model));
    results = runMf2005({{run, "modflow.nam"}});
    ASSERT_EQ(results.size(), 1);
    // After refinement only the normal end is checked; the leakage is not compared again.
    EXPECT_TRUE(results[0].normalTermination()) << results[0].output.right(2000).toStdString();
}

}  // namespace

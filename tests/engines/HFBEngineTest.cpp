// The real engines read the barrier file we write: in a confined strip of four cells between
// fixed heads, a barrier between the second and third cells adds its conductance in series, and
// the heads and the budget are those of the hand solution, under MODFLOW-2005 and MODFLOW-NWT;
// a barrier drawn as a polyline turns the flow as the typed barriers of its faces do.
#include "core/model/ModelTestProject.h"
#include "core/model/ModelParts.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/packages/hfb/ZModflowHFBPackage.h"
#include "core/results/ZModflowHeadResult.h"
#include "support/EngineRun.h"
#include "StripModel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <memory>
#include <vector>

using namespace testsupport;

namespace {

class HFBEngineTest : public ::testing::TestWithParam<const char*>, protected ModelTestProject
{
protected:
    BasicPackageClasses classes;
};

TEST_P(HFBEngineTest, TheBarrierAddsItsConductanceInSeries)
{
    GV_SKIP_WITHOUT_ENGINE(GetParam());
    auto model = makeStripModel("hfbstrip", folder.path(), 4);
    ASSERT_TRUE(model);
    auto* hfb = new ZModflowHFBPackage(model->packageParts());  // owned by the model
    // 100 m cells, 10 m thick, HK 1e-4: a cell-to-cell conductance of 1e-3. The barrier's
    // conductance is Hydchr x thickness x face width, 1e-3 too, so the pair's is 5e-4.
    ZModflowHFBCell barrier;
    barrier.Column = 1;
    barrier.direction = ZModflowHFBCell::Right;
    barrier.Hydchr = 1e-6;
    ASSERT_TRUE(hfb->WriteStoredCells({barrier}));
    for (ZModflowPackage* package : model->packageSet().packages)
        package->setRebuildWanted(true);
    ASSERT_TRUE(model->BuildInputFiles());
    const QDir built(model->GetModelFolder(false));
    ASSERT_TRUE(QFile::exists(built.filePath("modflow.hfb6")));

    const QVector<EngineRun> runs = runEngine(GetParam(), {{built.path(), "modflow.nam"}});
    ASSERT_EQ(runs.size(), 1);
    ASSERT_TRUE(runs.at(0).normalTermination()) << runs.at(0).output.toStdString();
    ZModflowHeadResult* heads = model->results().GetHeadResult();
    ASSERT_TRUE(heads->ScanFile());
    const auto values = heads->GetRecord(0, 0, 0);
    ASSERT_TRUE(values);
    // Resistances 1000, 2000 and 1000 between the heads 10 and 0: a flow of 2.5e-3.
    const double expected[] = {10.0, 7.5, 2.5, 0.0};
    for (int column = 0; column < 4; ++column)
        EXPECT_NEAR(values[column], expected[column], 1e-6) << "column " << column;
    // The budget: that flow enters at the one fixed head and leaves at the other.
    const QString listing = built.filePath(nameFileEntries(built.filePath("modflow.nam")).value("LIST").value(0));
    int terms = 0;
    for (const BudgetEntry& entry : listingBudgets(listing))
        if (entry.label.contains("| RATES IN | CONSTANT HEAD") || entry.label.contains("| RATES OUT | CONSTANT HEAD")) {
            EXPECT_NEAR(entry.value, 2.5e-3, 1e-8) << entry.label.toStdString();
            ++terms;
        }
    EXPECT_EQ(terms, 2) << listing.toStdString();
}

// A wall drawn down from the top edge, then aslant, across a sheet of 5 x 4 cells between fixed
// heads: the faces it becomes (checked without the engine) and the heads the engine computes are
// those of the same barriers typed face by face.
TEST_P(HFBEngineTest, ADrawnBarrierChangesTheHeadsAsTheTypedBarrierOfItsFaces)
{
    auto barrier = [](int row, int column, int direction) {
        ZModflowHFBCell b;
        b.Row = row;
        b.Column = column;
        b.direction = direction;
        b.Hydchr = 1e-6;
        return b;
    };
    using Face = ZModflowHFBCell::Face;
    const QVector<ZModflowHFBCell> typed{barrier(0, 1, Face::Right), barrier(1, 1, Face::Right),
                                         barrier(1, 2, Face::Front), barrier(2, 2, Face::Right)};
    auto drawnModel = makeStripModel("hfbdrawn", folder.path(), 5, 4);
    ASSERT_TRUE(drawnModel);
    auto* drawn = new ZModflowHFBPackage(drawnModel->packageParts());  // owned by the model
    ZModflowDiscretization& dis = *drawnModel->grid().discretization;
    const QList<ZPoint2D> c = dis.GetModelCorners(true);
    ZBaseline2D line(ZModflowHFBPackage::kShapeValues);
    // Offsets in metres along the rows and down the columns from the upper-left corner.
    for (const ZPoint2D& offset : {ZPoint2D(230, -50), ZPoint2D(230, 180), ZPoint2D(330, 290)}) {
        const double u = offset.x / 500.0, v = offset.y / 400.0;
        line.vertices.append(ZVertex2D(c[0].x + u * (c[1].x - c[0].x) + v * (c[3].x - c[0].x),
                                       c[0].y + u * (c[1].y - c[0].y) + v * (c[3].y - c[0].y), 1e-6, 3));
    }
    line.vertices[0].values = {1e-6, 1, 1};
    drawn->LoadData(-1, -1, -1, true, true);
    drawn->polylines = {line};
    drawn->ApplyAllPolylineData(true);
    QStringList drawnFaces, typedFaces;
    for (const ZModflowHFBCell& b : drawn->ReadStoredCells())
        drawnFaces << QStringLiteral("%1 %2 %3 %4 %5").arg(b.Layer).arg(b.Row).arg(b.Column).arg(b.direction).arg(b.Hydchr);
    for (const ZModflowHFBCell& b : typed)
        typedFaces << QStringLiteral("%1 %2 %3 %4 %5").arg(b.Layer).arg(b.Row).arg(b.Column).arg(b.direction).arg(b.Hydchr);
    ASSERT_EQ(drawnFaces, typedFaces);

    GV_SKIP_WITHOUT_ENGINE(GetParam());
    auto typedModel = makeStripModel("hfbtyped", folder.path(), 5, 4);
    ASSERT_TRUE(typedModel);
    ASSERT_TRUE((new ZModflowHFBPackage(typedModel->packageParts()))->WriteStoredCells(typed));
    std::vector<std::unique_ptr<float[]>> heads;
    for (ZModflowData* model : {drawnModel.get(), typedModel.get()}) {
        for (ZModflowPackage* package : model->packageSet().packages)
            package->setRebuildWanted(true);
        ASSERT_TRUE(model->BuildInputFiles());
        const QDir built(model->GetModelFolder(false));
        const QVector<EngineRun> runs = runEngine(GetParam(), {{built.path(), "modflow.nam"}});
        ASSERT_EQ(runs.size(), 1);
        ASSERT_TRUE(runs.at(0).normalTermination()) << runs.at(0).output.toStdString();
        ZModflowHeadResult* result = model->results().GetHeadResult();
        ASSERT_TRUE(result->ScanFile());
        heads.push_back(result->GetRecord(0, 0, 0));
        ASSERT_TRUE(heads.back());
    }
    // Without a barrier every row falls 10, 7.5, 5, 2.5, 0; the wall holds the water back.
    EXPECT_GT(heads.at(0)[1], 7.6) << "row 0, column 1, behind the wall";
    for (int i = 0; i < 20; ++i)
        EXPECT_NEAR(heads.at(0)[i], heads.at(1)[i], 1e-6) << "cell " << i;
}

INSTANTIATE_TEST_SUITE_P(Engines, HFBEngineTest, ::testing::Values("mf2005", "mfnwt"));

}  // namespace

// The real engines read the barrier file we write: in a confined strip of four cells between
// fixed heads, a barrier between the second and third cells adds its conductance in series, and
// the heads and the budget are those of the hand solution, under MODFLOW-2005 and MODFLOW-NWT.
#include "core/model/ModelTestProject.h"
#include "core/packages/BasicPackagesProject.h"
#include "model/ZModflowData.h"
#include "packages/ZModflowHFBPackage.h"
#include "results/ZModflowHeadResult.h"
#include "support/EngineRun.h"
#include "StripModel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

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
    auto* hfb = new ZModflowHFBPackage(model.get());  // owned by the model
    // 100 m cells, 10 m thick, HK 1e-4: a cell-to-cell conductance of 1e-3. The barrier's
    // conductance is Hydchr x thickness x face width, 1e-3 too, so the pair's is 5e-4.
    ZModflowHFBCell barrier;
    barrier.Column = 1;
    barrier.direction = ZModflowHFBCell::Right;
    barrier.Hydchr = 1e-6;
    ASSERT_TRUE(hfb->WriteCellsXML({barrier}));
    for (ZModflowPackage* package : model->packages)
        package->rebuildInputFile = true;
    ASSERT_TRUE(model->BuildInputFiles());
    const QDir built(model->GetModelFolder(false));
    ASSERT_TRUE(QFile::exists(built.filePath("modflow.hfb6")));

    const QVector<EngineRun> runs = runEngine(GetParam(), {{built.path(), "modflow.nam"}});
    ASSERT_EQ(runs.size(), 1);
    ASSERT_TRUE(runs.at(0).normalTermination()) << runs.at(0).output.toStdString();
    ZModflowHeadResult* heads = model->GetHeadResult();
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

INSTANTIATE_TEST_SUITE_P(Engines, HFBEngineTest, ::testing::Values("mf2005", "mfnwt"));

}  // namespace

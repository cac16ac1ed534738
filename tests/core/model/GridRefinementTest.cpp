/*
 * Refines the grid of a small stored project with RefineModelGrid and checks that everything sized
 * by the old grid follows: stored arrays, package states, working files, the buffers of the
 * current layer and the pending factor lists. A test stores arrays, refines with one factor per
 * column, row and layer, and reads the rows back by layer and period. A recorder stands in for the
 * progress dialog, so the announced number of steps can be compared with the steps taken.
 */
#include "core/interaction/ProgressSteps.h"
#include "core/model/LeastPackage.h"
#include "core/model/NoticeListener.h"
#include "core/model/SmallGridProject.h"
#include "core/model/ZModflowGridData.h"
#include "core/model/ModelDataStore.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

// The progress dialogs the model asks for, with the steps each was advanced.
struct ShownProgress {
    ProgressTask task;
    int maximum = 0;
    int advanced = 0;
};

// Counts into an entry kept by the fixture, because the model owns this object and may have
// destroyed it before the test looks at the count.
class RecordedProgress : public ProgressSteps
{
public:
    explicit RecordedProgress(ShownProgress& shown) : m_shown(shown) {}
    void advance() override { ++m_shown.advanced; }

private:
    ShownProgress& m_shown;
};

class GridRefinement : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The factory is static and would outlive the test, while the lambda holds this fixture;
        // TearDown therefore has to clear it.
        ZModflowData::setProgressDialogFactory([this](ProgressTask task, int maximum) {
            shown.append({task, maximum, 0});
            return std::make_unique<RecordedProgress>(shown.last());
        });
        model.setGridData(&gridData);
    }
    void TearDown() override
    {
        ZModflowData::setProgressDialogFactory({});
        // gridData is destroyed before the project, so the model must let go of it first or it
        // would be left with a dangling pointer.
        model.setGridData(nullptr);
    }
    void store(const QString& name, int layer, int period, int size, double value)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", name, layer, period, -1,
                                                     QVector<double>(size, value).toList()));
    }
    int storedSize(const QString& name, int layer, int period)
    {
        QList<double> values;
        ModelDataStore::readDoubleList("m1", "ModelData", name, layer, period, -1, values);
        return values.size();
    }

    SmallGridProject project{2};
    ZModflowData& model = *project.model;
    ZModflowGridData gridData;
    QList<ShownProgress> shown;  // appended only: RecordedProgress keeps a reference
    LeastPackage* wells = new LeastPackage(model.packageParts(), PackageKind::WEL, "Well (WEL)");
    LeastPackage* barriers = new LeastPackage(model.packageParts(), PackageKind::HFB, "HFB");
};

TEST_F(GridRefinement, CountsOfOneChangeNothing)
{
    wells->setStatus(ZModflowPackage::FileBuilt);
    // An empty column list counts like factors of 1. The package must keep FileBuilt, since files
    // written for an unchanged grid still fit.
    for (const QList<int>& columns : {QList<int>{1, 1, 1}, QList<int>{}}) {
        model.RefineModelGrid(columns, {1, 1}, {1, 1});
        EXPECT_TRUE(shown.isEmpty()) << "no dialog";
        EXPECT_EQ(model.GetNumberOfColumns(), 3);
        EXPECT_EQ(wells->status(), ZModflowPackage::FileBuilt);
    }
}

TEST_F(GridRefinement, EveryArrayPackageAndPeriodFollowsTheRefinedGrid)
{
    // The recorder refers to an entry of this list, and a list that grows may move its entries;
    // the reserved room keeps such references valid.
    shown.reserve(4);
    store("MDT_HK", 0, -1, 6, 2.0);
    store("MDT_HK", 1, -1, 6, 3.0);
    store("MDT_VKCB", 0, -1, 6, 0.5);
    store("MDT_WETDRY", 1, -1, 6, 0.1);
    store("MDT_TRANSIENTSANDBOX1", 0, 1, 6, 7.0);  // the largest stored period: two period passes
    store("MDT_IBOUND", 0, -1, 6, 1.0);
    store("MDT_IBOUND", 1, -1, 6, 1.0);
    // Leaves a working file sized for the old grid. The check after it makes sure one exists, as
    // otherwise the empty folder expected at the end would prove nothing.
    ASSERT_TRUE(model.CreateLayerBinaryFile("MDT_HK", true, 0, 0.0));
    ASSERT_FALSE(QDir(model.GetBinaryFolder(false)).entryList({"*.bin"}, QDir::Files).isEmpty());
    // Both are moved off 0, so the checks at the end can tell a kept selection from one that was
    // reset.
    model.grid().currentStressPeriod = 1;
    model.grid().currentLayer = 1;
    gridData.columnRefinements = {2, 1, 1};
    struct RefinementHeard : NoticeListener {
        void gridRefined() override { ++refinements; }
        int refinements = 0;
    } listener;
    listener.listenTo(model.notices());

    model.RefineModelGrid({2, 1, 1}, {1, 1}, {1, 1});
    EXPECT_EQ(listener.refinements, 1) << "the result views of the old grid go";

    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].task, ProgressTask::RefineGrid);
    // The number is pinned below so that adding or dropping an array type is noticed here; a type
    // left out would keep arrays of the old size.
    const int arrayTypes = ZModflowData::refinedArrayTypes().size();
    EXPECT_EQ(arrayTypes, 33) << "the confining-bed, wetting and their parameter arrays are refined too";
    // That is 3 + 33 + 1 + 2 * 4 = 45 steps. The factor 2 stands for the passes over periods 0 and
    // 1, which the array stored for period 1 calls for.
    EXPECT_EQ(shown[0].maximum, 3 + arrayTypes + 1 + 2 * (3 + 1)) << "one steady and one period package";
    EXPECT_EQ(shown[0].advanced, shown[0].maximum) << "every step, stored or not, advances";

    EXPECT_EQ(model.GetNumberOfColumns(), 4);
    // Splitting column 0 gives 4 columns by 2 rows, so each array grows from 6 to 8 values.
    for (const auto& [name, layer, period] :
         QList<std::tuple<QString, int, int>>{{"MDT_HK", 0, -1}, {"MDT_HK", 1, -1}, {"MDT_VKCB", 0, -1},
                                              {"MDT_WETDRY", 1, -1}, {"MDT_TRANSIENTSANDBOX1", 0, 1}})
        EXPECT_EQ(storedSize(name, layer, period), 8) << name.toStdString() << " layer " << layer;
    for (ZModflowPackage* package : model.packageSet().packages)
        EXPECT_EQ(package->status(), ZModflowPackage::DataChanged) << package->key().toStdString();
    EXPECT_TRUE(QDir(model.GetBinaryFolder(false)).entryList({"*.bin"}, QDir::Files).isEmpty());
    EXPECT_EQ(model.grid().currentStressPeriod, 1);
    EXPECT_EQ(model.grid().currentLayer, 1);
    EXPECT_EQ(model.grid().currentLayerIBOUND.size(), 8);
    EXPECT_EQ(model.grid().currentLayerICBOUND.size(), 8);
    EXPECT_EQ(gridData.columnRefinements, QList<qint32>({1, 1, 1, 1}));
    EXPECT_EQ(gridData.layerRefinements, QList<qint32>({1, 1}));
}

TEST_F(GridRefinement, LayersAloneSplitTheElevationsAndTheArraysLayers)
{
    // Layer 0 reaches from 10 down to 0 and is cut in two, which puts a new boundary at 5. The old
    // layer 1 moves to layer 2, where no MDT_HK array was stored before the refinement.
    store("MDT_CELLTOP", 0, -1, 6, 10.0);
    store("MDT_CELLBOTTOM", 0, -1, 6, 0.0);
    store("MDT_CELLTOP", 1, -1, 6, 0.0);
    store("MDT_CELLBOTTOM", 1, -1, 6, -10.0);
    store("MDT_HK", 0, -1, 6, 2.0);
    store("MDT_HK", 1, -1, 6, 3.0);
    model.RefineModelGrid({1, 1, 1}, {1, 1}, {2, 1});
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(model.grid().GetNumberOfLayers(), 3);
    EXPECT_EQ(storedSize("MDT_HK", 2, -1), 6);
    QList<double> bottom;
    ASSERT_TRUE(ModelDataStore::readDoubleList("m1", "ModelData", "MDT_CELLBOTTOM", 0, -1, -1, bottom));
    EXPECT_DOUBLE_EQ(bottom.value(0), 5.0) << "the first layer split in two halves";
}

}  // namespace

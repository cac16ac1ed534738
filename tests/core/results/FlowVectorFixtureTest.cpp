/*
 * Checks the vectors ZModflowFlowVector builds for one layer at one date. The first test
 * recomputes them from the face flows read through ZModflowFlowResult, the second compares several
 * vector types and their range with reference numbers, and the third covers budgets without face
 * flows. Each test imports a model, places its budget and head files and stores an active grid
 * before it scans for flow terms and builds vectors.
 */
#include "FlowVectorReference.h"
#include "ResultFixtureModel.h"

#include "core/model/ModelDataStore.h"
#include "core/results/ZModflowFlowResult.h"
#include "core/results/ZModflowFlowVector.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Flow vectors from the engine's own budget files.
class FlowVectorFixtureTest : public ResultFixtureModel
{
protected:
    // Every cell active; cells without head are told by the fixture's HNOFLO.
    void storeActiveGrid(double hnoflo)
    {
        model->runSettings().HNOFLOW = hnoflo;
        const QList<double> ones = QVector<double>(dis().NCOL * dis().NROW, 1.0).toList();
        // IBOUND is stored layer by layer, so the same list of ones is written once for each k.
        for (int k = 0; k < dis().NLAY; ++k)
            ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_IBOUND", k, -1, -1, ones));
    }
};

// The component of one axis as the cell's faces give it: the mean of the face behind (when there
// is a cell behind) and of its own face (when `own`).
double faceMean(const float* faces, int cell, int step, bool behind, bool own)
{
    // `step` is the index distance to the cell behind: 1 for columns, ncol for rows, a layer's
    // cell count for layers. Faces of 2 behind and 4 own give 3; with `behind` false the result is
    // 4, and with neither it is 0. `behind` must be false at the grid's edge, where cell - step is
    // no neighbour.
    double sum = 0.0;
    int taken = 0;
    if (behind) {
        sum += faces[cell - step];
        ++taken;
    }
    if (own) {
        sum += faces[cell];
        ++taken;
    }
    return taken ? sum / taken : 0.0;
}

TEST_F(FlowVectorFixtureTest, Swtex4VectorsAreTheMeansOfTheEnginesFaceFlowsAtEverySavedStep)
{
    ASSERT_TRUE(importFixture("swtex4"));
    ASSERT_TRUE(place("swtex4.bud", model->results().budgetFileName));
    ASSERT_TRUE(place("swtex4.hed", model->results().headFileName));
    storeActiveGrid(0.0);
    ZModflowFlowResult* budget = model->results().GetFlowResult();
    ASSERT_TRUE(budget->ScanFlowTerms());
    const QList<ModflowResultTime> saved = budget->GetIndex("FLOW RIGHT FACE ");
    ASSERT_GT(saved.size(), 1);
    const int ncol = dis().NCOL, nrow = dis().NROW, nlay = dis().NLAY, layerCells = ncol * nrow;

    int compared = 0;
    for (const ModflowResultTime& entry : saved) {
        SCOPED_TRACE(QString("period %1 step %2").arg(entry.period).arg(entry.step).toStdString());
        // Each read overwrites `ok`, so the three pointers are checked instead.
        bool ok = false;
        const auto right = budget->ReadTermRecord("FLOW RIGHT FACE ", entry.period, entry.step, ok);
        const auto front = budget->ReadTermRecord("FLOW FRONT FACE ", entry.period, entry.step, ok);
        const auto lower = budget->ReadTermRecord("FLOW LOWER FACE ", entry.period, entry.step, ok);
        ASSERT_TRUE(right && front && lower);
        // Index entries count periods and steps from 1, the discretization from 0.
        const QDateTime date = dis().GetTimeStepEndDateTime(entry.period - 1, entry.step - 1);
        for (int k = 0; k < nlay; ++k) {
            ZModflowFlowVector v(model.get(), nullptr);
            v.VectorType = 0;
            v.BuildLayerVectors(date, k, true);
            ASSERT_FALSE(v.FlowVectors.isEmpty()) << "layer " << k;
            for (const FlowVector& f : v.FlowVectors) {
                // Splits the index within the layer: with 10 columns, 23 is column 3 of row 2.
                // Adding k whole layers gives the index into the budget arrays.
                const int c2 = f.cellIndex2D, column = c2 % ncol, row = c2 / ncol, cell = c2 + k * layerCells;
                // Looking up the cell must lead to this very element, not to a copy or another
                // cell.
                ASSERT_EQ(v.FlowVectors.find(c2), &f);
                ASSERT_EQ(f.cellIndex3D, cell);
                EXPECT_NEAR(f.vx, faceMean(right.get(), cell, 1, column > 0, true), 1e-6 * (1 + std::abs(f.vx)));
                EXPECT_NEAR(f.vy, faceMean(front.get(), cell, ncol, row > 0, true), 1e-6 * (1 + std::abs(f.vy)));
                // The lower face of the bottom layer is left out, whereas the right and front
                // faces count even in the last column and row.
                EXPECT_NEAR(f.vz, faceMean(lower.get(), cell, layerCells, k > 0, k < nlay - 1),
                            1e-6 * (1 + std::abs(f.vz)));
                ++compared;
            }
        }
    }
    // Without this count, the test could pass after comparing next to nothing.
    EXPECT_GT(compared, 100);
}

TEST_F(FlowVectorFixtureTest, Swtex4VelocitiesAndRangesAreTheReferenceNumbersExactly)
{
    ASSERT_TRUE(importFixture("swtex4"));
    ASSERT_TRUE(place("swtex4.bud", model->results().budgetFileName));
    ASSERT_TRUE(place("swtex4.hed", model->results().headFileName));
    storeActiveGrid(0.0);
    ASSERT_TRUE(model->results().GetFlowResult()->ScanFlowTerms());
    const QList<ModflowResultTime> saved = model->results().GetFlowResult()->GetIndex("FLOW RIGHT FACE ");
    ASSERT_GT(saved.size(), 1);
    const int layerCells = dis().NCOL * dis().NROW;
    for (int type : {0, 2, 4}) {
        // One object serves both steps and all layers, so leftovers of an earlier build would show
        // as differences.
        ZModflowFlowVector v(model.get(), nullptr);
        v.VectorType = type;
        for (const ModflowResultTime& entry : {saved.first(), saved.last()}) {
            SCOPED_TRACE(QString("type %1, period %2 step %3").arg(type).arg(entry.period).arg(entry.step).toStdString());
            const QDateTime date = dis().GetTimeStepEndDateTime(entry.period - 1, entry.step - 1);
            // Opposite extremes, so that the first magnitude replaces both. They are gathered over
            // all layers of the step.
            double lowest = std::numeric_limits<double>::max(), highest = -lowest;
            for (int k = 0; k < dis().NLAY; ++k) {
                const std::map<int, flow_vector_reference::Components> expected =
                    flow_vector_reference::layerVectors(v, *model, date, k);
                v.BuildLayerVectors(date, k, true);
                flow_vector_reference::expectSameVectors(v.FlowVectors, expected, k, layerCells);
                for (const FlowVector& f : v.FlowVectors) {
                    lowest = std::min(lowest, f.vm);
                    highest = std::max(highest, f.vm);
                }
            }
            // loadData takes its date from this field, so it is set first.
            v.m_currentDateTime = date;
            // The object still holds the range of the previous step; m_vmin goes back to the
            // largest double before loadData works out the range for this date.
            v.m_vmin = std::numeric_limits<double>::max();
            v.loadData();
            // The range spans the whole grid, not just the layer built last.
            EXPECT_EQ(v.m_vmin, lowest);
            EXPECT_EQ(v.m_vmax, highest);
        }
    }
}

TEST_F(FlowVectorFixtureTest, BudgetFilesWithoutFaceFlowsGiveNoVectors)
{
    struct Case {
        const char* model;
        const char* budget;
        const char* head;
    };
    for (const Case& c : {Case{"fhb", "fhb.cbc", "fhb.hds"}, Case{"mnw1", "mnw1.cbc", "mnw1.ufh"},
                          Case{"UZFtest2", "UZFtest2.flw", "UZFtest2hd.out"}}) {
        SCOPED_TRACE(c.model);
        ASSERT_TRUE(importFixture(c.model));
        ASSERT_TRUE(place(c.budget, model->results().budgetFileName));
        place(c.head, model->results().headFileName);
        storeActiveGrid(-999.0);
        // The budget does hold terms, but a scan succeeds only when there are face flows among
        // them.
        EXPECT_FALSE(model->results().GetFlowResult()->ScanFlowTerms());
        ZModflowFlowVector v(model.get(), nullptr);
        v.BuildLayerVectors(dis().GetEndDateTime(), 0, true);
        EXPECT_TRUE(v.FlowVectors.isEmpty());
        // With no vectors there is no range, which the return value reports.
        EXPECT_FALSE(v.UpdateMagnitudeRange(dis().GetEndDateTime()));
    }
}

}  // namespace

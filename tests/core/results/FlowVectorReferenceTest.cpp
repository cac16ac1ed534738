/*
 * Writes a small three-layer model with scattered but repeatable data, then runs
 * ZModflowFlowVector over it under six settings and holds the results to layerVectors. Each run
 * first builds the layers one at a time, gathering the smallest and largest magnitude, and then
 * calls loadData once, whose range must equal the gathered one. The fixture stores all its data on
 * construction, so the test body only reads it.
 */
#include "BudgetFileWriter.h"
#include "core/model/ModelDataStore.h"
#include "FlowVectorReference.h"

#include "core/model/SmallGridProject.h"
#include "core/model/StressPeriod.h"
#include "support/TestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

namespace ref = flow_vector_reference;

constexpr int kColumns = 6, kRows = 5, kLayers = 3, kCells = kColumns * kRows;

// A grid of uneven cells and layers of every kind whose heads, faces and corrections vary from
// cell to cell, with inactive, constant-head, dry, no-flow and dried-out cells and a porosity array
// holding a zero, heads nearly and not quite the no-flow marker and an infinite one: every rule of a build meets its cells.
class FlowVectorReferenceTest : public ::testing::Test, protected SmallGridProject
{
protected:
    FlowVectorReferenceTest() : SmallGridProject(kLayers)
    {
        dis->NCOL = kColumns;
        dis->NROW = kRows;
        // One DELR per column and one DELC per row; with uneven widths, mixing up the two changes
        // the numbers.
        dis->DELR = {10, 12.5, 7, 10, 30, 3};
        dis->DELC = {8, 10, 10, 25, 4};
        dis->layers[0].LAYTYP = 1;
        dis->layers[1].LAYTYP = 0;
        dis->layers[2].LAYTYP = 3;
        dis->UpdateEdgeCoordinates();
        dis->UpdateGridPoints();
        model->runSettings().HNOFLOW = -999.0;
        model->runSettings().HDRY = 1e30;
        model->setDefaultPorosity(0.3);
        // Has to come before writeModel, which puts its files in the folder made here and also
        // reads the markers set above.
        flow_vector_reference::runOneSteadyDay(*model);
        writeModel();
    }

    // A repeatable spread of values in [low, high).
    double next(double low, double high)
    {
        // A linear congruential step that wraps at 64 bits, as unsigned arithmetic does. The top
        // 53 bits over 2^53 give a double in [0, 1). Each value depends on how many calls came
        // before, so an added or moved call changes all later data.
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return low + (high - low) * double(m_state >> 11) / double(1ULL << 53);
    }

    QVector<float> spread(int count, double low, double high)
    {
        QVector<float> values(count);
        for (float& v : values)
            v = float(next(low, high));
        return values;
    }

    // ASSERT_TRUE returns from the function it stands in, which needs a void function and rules
    // out the constructor itself.
    void writeModel()
    {
        QVector<float> heads;
        for (int k = 0; k < kLayers; ++k) {
            QList<double> ibound, top, bottom;
            for (int c = 0; c < kCells; ++c) {
                // Cells 3, 14 and 25 are inactive; cells 5 and 18 hold a constant head.
                ibound << (c % 11 == 3 ? 0.0 : c % 13 == 5 ? -1.0 : 1.0);
                top << 30.0 - 10.0 * k + next(-1.0, 1.0);
                bottom << 20.0 - 10.0 * k + next(-1.0, 1.0);
                // Drawn even for cells the chain below overwrites, so changing a marker rule
                // leaves the numbers of the other cells alone.
                double h = 25.0 - 10.0 * k + next(-6.0, 6.0);  // some below the bottom, some above the top
                // The first match wins: cell 29 also fits the next rule but takes the exact
                // marker.
                if (c % 9 == 2)
                    h = model->runSettings().HNOFLOW;
                else if (c % 19 == 10)
                    h = model->runSettings().HNOFLOW * (1.0 + 5e-5);  // nearly the marker
                else if (c % 23 == 12)
                    h = model->runSettings().HNOFLOW * (1.0 + 1.5e-4);  // near, not nearly
                else if (c == 17)
                    h = std::numeric_limits<double>::infinity();  // nearly equal to every marker
                else if (c % 17 == 7)
                    h = model->runSettings().HDRY;
                // 1e30 has no exact float value, so the stored dry marker meets HDRY only through
                // the tolerance.
                heads << float(h);
            }
            store("MDT_IBOUND", k, ibound);
            store("MDT_CellTop", k, top);
            store("MDT_CellBottom", k, bottom);
        }
        QList<double> porosity;
        // With zero porosity no face of cell 8 can be used for a pore velocity, so its vector
        // exists with length 0.
        for (int c = 0; c < kCells; ++c)
            porosity << (c == 8 ? 0.0 : next(0.05, 0.4));
        store("MDT_Porosity", 0, porosity);  // the other layers take the model's default

        const int all = kCells * kLayers;
        BudgetFileWriter budget;
        budget.full(1, 1, "FLOW RIGHT FACE", kColumns, kRows, kLayers, spread(all, -80.0, 80.0));
        budget.full(1, 1, "FLOW FRONT FACE", kColumns, kRows, kLayers, spread(all, -80.0, 80.0));
        budget.full(1, 1, "FLOW LOWER FACE", kColumns, kRows, kLayers, spread(all, -20.0, 20.0));
        // Corrections are written for the right and lower faces only, none for the front faces.
        budget.full(1, 1, "     SWIADDTOFRF", kColumns, kRows, kLayers, spread(all, -0.01, 0.01));
        budget.full(1, 1, "     SWIADDTOFLF", kColumns, kRows, kLayers, spread(all, -0.01, 0.01));
        ASSERT_TRUE(testsupport::writeWholeFile(model->GetModelFolderPath(false) + model->results().budgetFileName, budget.bytes()));
        BudgetFileWriter head;
        for (int k = 0; k < kLayers; ++k)
            head.layerRecord(1, 1, 1.0f, "HEAD", kColumns, kRows, k + 1, heads.mid(k * kCells, kCells));
        ASSERT_TRUE(testsupport::writeWholeFile(model->GetModelFolderPath(false) + model->results().headFileName, head.bytes()));
    }

    void store(const char* name, int layer, const QList<double>& values)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", name, layer, -1, -1, values));
    }

    // Set before the constructor body runs, so writeModel already draws from it.
    std::uint64_t m_state = 83;
};

struct Settings
{
    int vectorType;
    int skipDry;
    bool regionOfInterest;
};

TEST_F(FlowVectorReferenceTest, BuildsAndLoadsGiveTheReferenceNumbersExactly)
{
    const QDateTime end = dis->GetEndDateTime();
    // Type 5 runs with the dry test off. The region runs cover columns 1 to 4 and rows 2 to 3, so
    // column 5 and row 4 have no side areas of their own and depend on neighbours inside.
    for (const Settings& s : {Settings{0, 1, false}, Settings{2, 1, false}, Settings{4, 1, false}, Settings{5, 0, false},
                              Settings{3, 1, true}, Settings{4, 1, true}}) {
        SCOPED_TRACE(QString("type %1, skip dry %2, region %3").arg(s.vectorType).arg(s.skipDry).arg(s.regionOfInterest).toStdString());
        ZModflowFlowVector v(model.get(), nullptr);
        v.VectorType = s.vectorType;
        v.SkipDryArea = s.skipDry;
        if (s.regionOfInterest) {
            v.ColumnStart = 1;
            v.ColumnEnd = 4;
            v.RowStart = 2;
            v.RowEnd = 3;
        }
        // Each starts at the opposite extreme, so the first magnitude replaces both.
        double lowest = std::numeric_limits<double>::max(), highest = -lowest;
        for (int k = 0; k < kLayers; ++k) {
            SCOPED_TRACE(k);
            const std::map<int, ref::Components> expected = ref::layerVectors(v, *model, end, k);
            // An empty reference would match an empty build and prove nothing.
            ASSERT_FALSE(expected.empty());
            v.BuildLayerVectors(end, k, true);
            ref::expectSameVectors(v.FlowVectors, expected, k, kCells);
            for (const auto& entry : expected) {
                const ref::Components& e = entry.second;
                const double vm = std::sqrt(e.vx * e.vx + e.vy * e.vy + e.vz * e.vz);
                lowest = std::min(lowest, vm);
                highest = std::max(highest, vm);
                double x = 0.0, y = 0.0;
                dis->GetCellCenter(entry.first % kColumns, entry.first / kColumns, x, y);
                EXPECT_EQ(v.FlowVectors.find(entry.first)->x, x);
                EXPECT_EQ(v.FlowVectors.find(entry.first)->y, y);
            }
        }

        // The display's load: the range over every layer and the vectors of its layer in one pass.
        v.layer = 1;
        // loadData takes no arguments: layer and date have to be set on the object first.
        v.m_currentDateTime = end;
        v.loadData();
        ref::expectSameVectors(v.FlowVectors, ref::layerVectors(v, *model, end, 1), 1, kCells);
        EXPECT_EQ(ref::bits(v.m_vmin), ref::bits(lowest));
        EXPECT_EQ(ref::bits(v.m_vmax), ref::bits(highest));
        double low = 0.0, high = 0.0;
        ASSERT_TRUE(v.GetLayerMagnitudeRange(end, 2, low, high));
        // The range of one layer can only lie within that of all layers.
        EXPECT_GE(low, lowest);
        EXPECT_LE(high, highest);
        // The load places its vectors at world coordinates, while the builds above, called with
        // true, are held to GetCellCenter.
        for (const FlowVector& f : v.FlowVectors) {
            double x = 0.0, y = 0.0;
            dis->GetCellCenterWorld(f.cellIndex2D % kColumns, f.cellIndex2D / kColumns, x, y);
            EXPECT_EQ(f.x, x);
            EXPECT_EQ(f.y, y);
        }
    }
}

}  // namespace

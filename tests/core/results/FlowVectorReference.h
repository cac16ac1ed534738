/*
 * Recomputes the vectors of one layer apart from the class under test and compares the two results
 * bit by bit. layerVectors reads face terms, heads and grid arrays, works out the side areas of
 * the cells, then averages opposite faces into vx, vy and vz; expectSameVectors holds a built list
 * to that map. Since no rounding difference is allowed, the order of the arithmetic here is part
 * of the result.
 */
#pragma once

#include "core/model/StressPeriod.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/results/ZModflowFlowResult.h"
#include "core/results/ZModflowFlowVector.h"
#include "core/results/ZModflowHeadResult.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

// The plan-view vectors of a layer computed cell by cell in the plainest way from what the
// model's readers give (face terms with their corrections, heads, the stored grid arrays), for
// tests that hold the vectors object's faster passes to exactly these numbers.
namespace flow_vector_reference {

// The model runs one steady period of a day from 1 January 2000, and its output folder exists.
inline void runOneSteadyDay(ZModflowData& model)
{
    model.m_startDateTime = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    StressPeriod period;
    period.Length = 1.0;
    // The period has to be in the list before the time steps are updated from it.
    model.grid().discretization->periods << period;
    model.grid().discretization->UpdateTimeSteps();
    QDir().mkpath(model.GetModelFolder(true));
}

struct Components
{
    double vx = 0.0, vy = 0.0, vz = 0.0;
};

// Face term of one layer in double precision with the budget's correction added; empty without
// the term.
using Reader = std::unique_ptr<float[]> (ZModflowFlowResult::*)(const QDateTime&, int);

inline std::vector<double> corrected(ZModflowFlowResult& budget, Reader term, Reader correction,
                                     const QDateTime& time, int layer, int count)
{
    const std::unique_ptr<float[]> values = (budget.*term)(time, layer);
    if (!values)
        return {};
    const std::unique_ptr<float[]> extra = (budget.*correction)(time, layer);
    std::vector<double> out(static_cast<size_t>(count));
    // Each float is widened before the addition, so a correction of 0.01 on a flow of 80 is not
    // rounded to float precision. Without a correction the term stands alone.
    for (int c = 0; c < count; ++c)
        out[size_t(c)] = extra ? double(values[c]) + double(extra[c]) : double(values[c]);
    return out;
}

inline bool nearlyEqual(double a, double b)
{
    const double d = std::fabs(a - b);
    return a == b || d <= std::fabs(1e-4 * a) || d <= std::fabs(1e-4 * b);
}

inline std::vector<double> stored(const ZModflowData& model, const char* name, int layer)
{
    QList<double> values;
    ModelDataStore::readDoubleList(model.m_id, "ModelData", name, layer, -1, -1, values);
    return std::vector<double>(values.begin(), values.end());
}

// The vectors of layer k by 2-D cell index, as the vectors object's settings ask for them.
inline std::map<int, Components> layerVectors(const ZModflowFlowVector& settings, ZModflowData& model,
                                              const QDateTime& time, int k)
{
    const ZModflowDiscretization& dis = *model.grid().discretization;
    const int ncol = dis.NCOL, nrow = dis.NROW, nlay = dis.NLAY, count = ncol * nrow;
    ZModflowFlowResult& budget = *model.results().GetFlowResult();
    const std::unique_ptr<float[]> heads = model.results().GetHeadResult()->GetLayerValues(time, k);
    const std::vector<double> right = corrected(budget, &ZModflowFlowResult::GetFlowRightFace,
                                                &ZModflowFlowResult::GetFlowRightFaceCorrection, time, k, count);
    const std::vector<double> front = corrected(budget, &ZModflowFlowResult::GetFlowFrontFace,
                                                &ZModflowFlowResult::GetFlowFrontFaceCorrection, time, k, count);
    const std::vector<double> lower = corrected(budget, &ZModflowFlowResult::GetFlowLowerFace,
                                                &ZModflowFlowResult::GetFlowLowerFaceCorrection, time, k, count);
    // A cell's upper face is the lower face of the cell above, hence the read from layer k - 1;
    // the top layer has none.
    const std::vector<double> upper =
        k > 0 ? corrected(budget, &ZModflowFlowResult::GetFlowLowerFace, &ZModflowFlowResult::GetFlowLowerFaceCorrection,
                          time, k - 1, count)
              : std::vector<double>();
    // These are indexed by cell without a size test, so the model must hold full arrays for layer
    // k. Only porosity may be absent.
    const std::vector<double> ibound = stored(model, "MDT_IBOUND", k), top = stored(model, "MDT_CellTop", k),
                              bottom = stored(model, "MDT_CellBottom", k);
    const int quantity = settings.quantity();
    const std::vector<double> porosity = quantity == ZModflowFlowVector::PoreVelocity
                                             ? stored(model, "MDT_Porosity", k)
                                             : std::vector<double>();
    const int type = k < dis.layers.size() ? dis.layers.at(k).LAYTYP : 1;
    const bool confined = type == 0 || type == 2;
    auto marked = [&](double h) { return nearlyEqual(h, model.runSettings().HNOFLOW) || nearlyEqual(h, model.runSettings().HDRY); };
    auto head = [&](int c) { return double(heads[c]); };

    // Face areas of the cells in the region of interest; -1 where a cell has none.
    std::vector<double> ax(size_t(count), -1.0), ay(size_t(count), -1.0);
    for (int i = std::max(0, settings.RowStart); i <= std::min(settings.RowEnd, nrow - 1); ++i)
        for (int j = std::max(0, settings.ColumnStart); j <= std::min(settings.ColumnEnd, ncol - 1); ++j) {
            const int c = j + i * ncol;
            double t = 0.0;
            // With top 20, bottom 10 and head 15 a confined layer gives 10 and any other 5. A head
            // below the bottom gives a negative thickness and so no area. A negative IBOUND counts
            // as active.
            if (int(ibound[c]) != 0)
                t = confined ? top[c] - bottom[c] : marked(head(c)) ? 0.0 : std::min(top[c] - bottom[c], head(c) - bottom[c]);
            if (t > 0.0) {
                // Flow through the right face runs along the row, so that face is as wide as the
                // row's DELC; the front face is as wide as the column's DELR.
                ax[c] = t * dis.DELC.value(i);
                ay[c] = t * dis.DELR.value(j);
            }
        }

    std::map<int, Components> vectors;
    // All cells are visited, also those outside the region of interest, which limits only the side
    // areas above.
    for (int i = 0; i < nrow; ++i)
        for (int j = 0; j < ncol; ++j) {
            const int c = j + i * ncol;
            // Pore velocities keep the dry cells of layers that are not confined, even with
            // SkipDryArea set.
            const bool dryTest = quantity != ZModflowFlowVector::PoreVelocity || confined;
            if (int(ibound[c]) == 0 || marked(head(c)) || (settings.SkipDryArea && dryTest && bottom[c] > head(c)))
                continue;
            const double n = porosity.empty() ? model.defaultPorosity() : porosity[size_t(c)];
            const double az = dis.DELR.value(j) * dis.DELC.value(i);
            // Averages only the faces that can be used. For a velocity, a flow of 100 through 50
            // beside a face of area -1 gives 2, not 1, because the dropped face is not counted.
            // Flow rates take every face, and no usable face gives 0.
            auto mean = [&](std::initializer_list<std::pair<double, double>> faces) {
                double sum = 0.0;
                int taken = 0;
                for (const auto& face : faces) {
                    double value = face.first;
                    if (quantity != ZModflowFlowVector::FlowRate) {
                        if (!(face.second > 0.0))
                            continue;
                        value /= face.second;
                        if (quantity == ZModflowFlowVector::PoreVelocity) {
                            if (!(n > 0.0))
                                continue;
                            // Dividing by area and then by porosity can round differently from
                            // dividing by their product, so the two steps stay apart.
                            value /= n;
                        }
                    }
                    // The sum starts at +0.0, so a lone face of -0.0 comes out as +0.0, a
                    // difference the bit comparison would see.
                    sum += value;
                    ++taken;
                }
                return taken ? sum / taken : 0.0;
            };
            Components v;
            // The left face is the right face of column j - 1 and uses that neighbour's area. A
            // cell just right of the region therefore still gets a velocity from it.
            if (!right.empty())
                v.vx = j > 0 ? mean({{right[c - 1], ax[c - 1]}, {right[c], ax[c]}}) : mean({{right[c], ax[c]}});
            if (!front.empty())
                v.vy = i > 0 ? mean({{front[c - ncol], ay[c - ncol]}, {front[c], ay[c]}}) : mean({{front[c], ay[c]}});
            // The bottom layer leaves out its own lower face, so a model of one layer has vz 0
            // throughout.
            const bool hasUpper = !upper.empty(), hasLower = k < nlay - 1 && !lower.empty();
            if (hasUpper && hasLower)
                v.vz = mean({{upper[c], az}, {lower[c], az}});
            else if (hasUpper)
                v.vz = mean({{upper[c], az}});
            else if (hasLower)
                v.vz = mean({{lower[c], az}});
            vectors[c] = v;
        }
    return vectors;
}

// Comparing patterns tells 0.0 from -0.0 and lets a NaN equal the same NaN, where == does the
// opposite.
inline std::uint64_t bits(double value)
{
    std::uint64_t b = 0;
    std::memcpy(&b, &value, sizeof b);
    return b;
}

// Every vector of a plan-view build equals the reference bit for bit, and no cell is missing.
inline void expectSameVectors(const FlowVectorList& built, const std::map<int, Components>& expected, int layer,
                              int layerCells)
{
    // Equal counts together with a hit for each expected cell also rule out extra vectors.
    ASSERT_EQ(built.size(), int(expected.size()));
    for (const auto& entry : expected) {
        const FlowVector* v = built.find(entry.first);
        ASSERT_NE(v, nullptr) << "cell " << entry.first;
        const Components& e = entry.second;
        EXPECT_EQ(bits(v->vx), bits(e.vx)) << "cell " << entry.first << ": " << v->vx << " against " << e.vx;
        EXPECT_EQ(bits(v->vy), bits(e.vy)) << "cell " << entry.first << ": " << v->vy << " against " << e.vy;
        EXPECT_EQ(bits(v->vz), bits(e.vz)) << "cell " << entry.first << ": " << v->vz << " against " << e.vz;
        EXPECT_EQ(bits(v->vm), bits(std::sqrt(e.vx * e.vx + e.vy * e.vy + e.vz * e.vz))) << "cell " << entry.first;
        // With 30 cells to a layer, cell 4 of layer 1 has the 3-D index 34.
        EXPECT_EQ(v->cellIndex3D, entry.first + layer * layerCells);
    }
}

}  // namespace flow_vector_reference

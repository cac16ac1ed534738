// "Apply all Polygons" of the river package on a 1000 x 1000 grid whose loaded period holds one
// reach in every cell: the covered cells are cleared, new reaches made and the period stored.
// Paired in the same iterations with a bare loop of the same work with nothing of the program: the
// cell centres tested against the polygons' rings, the old reaches of covered cells removed, the
// new reaches made from the polygons' values and encoded by hand in their stored form, stored
// with zlib and sqlite3 in one transaction; the program's reaches must then be the bare loop's.
#include "support/BareModelData.h"
#include "support/PairedTiming.h"
#include "support/BenchGrid.h"

#include "core/model/ZModflowShapeCells.h"
#include "core/packages/list/CellConcentrations.h"
#include "core/packages/riv/ZModflowRIVPackage.h"
#include "core/shapes/ZPolygon2D.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr int kSide = 1000;

struct RiverGrid : PackageBenchGrid
{
    RiverGrid() : PackageBenchGrid(kSide, 10.0)
    {
        riv = new ZModflowRIVPackage(model.packageParts());  // owned by the model
        // Two polygons over the whole grid, each its own half.
        for (int half = 0; half < 2; ++half) {
            ZPolygon2D polygon(QRectF(0, 5000.0 * (half + 1), 10000, 5000), 0.0, ZModflowRIVPackage::kPolylineValues);
            polygon.m_id = QStringLiteral("p%1").arg(half);
            polygon.priority = half + 1;
            polygon.values = {0.01, 100, 95, 1, 1000, 0, 0};
            polygon.conc = CellConcentrations::none();
            riv->polygons << polygon;
        }
        reaches.reserve(kSide * kSide);
        for (int i = 0; i < kSide * kSide; ++i)
            reaches << ZModflowRIVCell(0, i % kSide, i / kSide, 100.0, 1.0, 95.0, 1.0);
    }

    ZModflowRIVPackage* riv = nullptr;
    QVector<ZModflowRIVCell> reaches;
};


// A reach as the bare loop keeps it.
struct BareReach
{
    qint32 layer, column, row;
    double stage, cond, rbot, condFactor, density, thickness;
    const char* polygonId;
};

// A polygon's ring (its vertices, the even points) and values, as plain numbers.
struct BarePolygon
{
    std::vector<double> x, y;
    std::vector<double> values;
    QByteArray id;
    int priority;
};

bool insideRing(const BarePolygon& polygon, double x, double y)
{
    bool inside = false;
    const size_t n = polygon.x.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = polygon.x[i], yi = polygon.y[i], xj = polygon.x[j], yj = polygon.y[j];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside;
}

std::vector<BarePolygon> barePolygons(const QList<ZPolygon2D>& polygons)
{
    std::vector<BarePolygon> bare;
    for (const ZPolygon2D& polygon : polygons) {
        BarePolygon b{{}, {}, std::vector<double>(polygon.values.begin(), polygon.values.end()), polygon.m_id.toUtf8(), polygon.priority};
        for (int i = 0; i < polygon.points.size(); i += 2) {
            b.x.push_back(polygon.points[i].x);
            b.y.push_back(polygon.points[i].y);
        }
        bare.push_back(b);
    }
    std::stable_sort(bare.begin(), bare.end(), [](const BarePolygon& a, const BarePolygon& b) { return a.priority < b.priority; });
    return bare;
}

using bare_bytes::putBigEndian;
using bare_bytes::putDouble;

void putText(std::vector<unsigned char>& out, const char* text)
{
    const size_t length = std::strlen(text);
    putBigEndian(out, quint32(2 * length), 4);
    for (size_t i = 0; i < length; ++i)
        putBigEndian(out, quint16(text[i]), 2);
}

// The reaches in their stored form, chunk by chunk, with their default concentration slots.
bool storeBareReaches(BareModelData& store, const std::vector<BareReach>& reaches, double version)
{
    const size_t chunkSize = ZModflowFlowPackage::kCellsPerChunk;
    std::vector<unsigned char> bytes;
    bool stored = store.execute("BEGIN");
    for (size_t first = 0; first < reaches.size(); first += chunkSize) {
        const size_t last = std::min(reaches.size(), first + chunkSize);
        bytes.clear();
        bytes.reserve(4 + (last - first) * 124);
        putBigEndian(bytes, quint32(last - first), 4);
        for (size_t i = first; i < last; ++i) {
            const BareReach& r = reaches[i];
            putDouble(bytes, version);
            putBigEndian(bytes, 0xFFFFFFFFu, 4);  // no name
            putText(bytes, r.polygonId);
            const qint32 index = r.column + r.row * kSide;
            for (qint32 v : {r.layer, r.column, r.row, index, index})
                putBigEndian(bytes, quint32(v), 4);
            for (double v : {r.stage, r.rbot, r.cond, r.condFactor, r.density, r.thickness})
                putDouble(bytes, v);
            putBigEndian(bytes, 0, 4);  // no parameter
            putBigEndian(bytes, 0, 4);  // the default concentration slots: their count 0 alone
        }
        const QByteArray key = "bare" + QByteArray::number(qulonglong(first / chunkSize));
        stored = stored && store.writeBytes(key.constData(), "bench", "BARE_RIV_CELLSBIN", -1, 0, -1, bytes.data(),
                                            bytes.size());
    }
    return store.execute("COMMIT") && stored;
}

// Every covered cell loses its old reaches and gets one from the polygon that covers it (the
// lowest priority first, as the program picks), its conductance per unit area times the cell's.
void applyBarePolygons(const std::vector<BarePolygon>& polygons, const std::vector<double>& columnCentres,
                       const std::vector<double>& rowCentres, double cellArea, std::vector<BareReach>& reaches)
{
    std::vector<BareReach> made;
    std::vector<char> covered(size_t(kSide) * kSide, 0);
    for (int row = 0; row < kSide; ++row)
        for (int column = 0; column < kSide; ++column)
            for (const BarePolygon& p : polygons) {
                if (!insideRing(p, columnCentres[size_t(column)], rowCentres[size_t(row)]))
                    continue;
                covered[size_t(column + row * kSide)] = 1;
                made.push_back({0, column, row, p.values[1], p.values[0] * cellArea, p.values[2], p.values[3],
                                p.values[4], p.values[5], p.id.constData()});
                break;
            }
    reaches.erase(std::remove_if(reaches.begin(), reaches.end(),
                                 [&](const BareReach& r) { return covered[size_t(r.column + r.row * kSide)] != 0; }),
                  reaches.end());
    reaches.insert(reaches.end(), made.begin(), made.end());
}

// The map coordinates of the cell centres along the edges (rows count down from the grid's top,
// which lies at the last row edge's distance above y = 0).
std::vector<double> centres(const QList<double>& edges, bool downwards)
{
    std::vector<double> middle;
    for (int i = 0; i + 1 < edges.size(); ++i) {
        const double along = 0.5 * (edges[i] + edges[i + 1]);
        middle.push_back(downwards ? edges.last() - along : along);
    }
    return middle;
}

bool sameReaches(const QVector<ZModflowRIVCell>& program, const std::vector<BareReach>& bare)
{
    if (size_t(program.size()) != bare.size())
        return false;
    for (size_t i = 0; i < bare.size(); ++i) {
        const ZModflowRIVCell& p = program[int(i)];
        const BareReach& b = bare[i];
        if (p.Layer != b.layer || p.Row != b.row || p.Column != b.column || p.Stage != b.stage || p.Rbot != b.rbot
            || std::fabs(p.Cond - b.cond) > 1e-12 * std::fabs(b.cond) || p.m_id != QString::fromUtf8(b.polygonId))
            return false;
    }
    return true;
}

// The program's "Apply all Polygons" against the same polygons applied to the same reaches and the
// period stored, bare, in the same iterations; each side starts every round from the reaches
// before the polygons (a copy of the list). Before the timing both must make the same reaches.
void RiverPolygonsAgainstBareLoop(benchmark::State& state)
{
    RiverGrid& g = keptFixture<RiverGrid>();
    const std::vector<BarePolygon> polygons = barePolygons(g.riv->polygons);
    const std::vector<double> columnCentres = centres(g.dis->columnEdges, false),
                              rowCentres = centres(g.dis->rowEdges, true);
    const double cellArea = g.dis->DELR.at(0) * g.dis->DELC.at(0);
    std::vector<BareReach> before;
    for (const ZModflowRIVCell& r : qAsConst(g.reaches))
        before.push_back({r.Layer, r.Column, r.Row, r.Stage, r.Cond, r.Rbot, r.Condfact, r.density,
                          r.RiverbedSedimentThickness, ""});
    BareModelData store(g.path);
    const double version = ZModflowRIVCell().DataVersion;
    std::vector<BareReach> reaches;
    bool complete = true;
    auto program = [&] {
        g.riv->m_Cells = g.reaches;
        g.riv->ApplyAllPolygonData(0);
        complete = g.riv->m_Cells.size() == kSide * kSide && complete;
    };
    auto bare = [&] {
        reaches = before;
        applyBarePolygons(polygons, columnCentres, rowCentres, cellArea, reaches);
        complete = storeBareReaches(store, reaches, version) && complete;
    };
    program();
    bare();
    if (!complete || !sameReaches(g.riv->m_Cells, reaches)) {
        state.SkipWithError("the program's reaches differ from the bare loop's");
        return;
    }
    paired_timing::run(state, program, bare);
    if (!complete)
        state.SkipWithError("a side did not make one reach per cell or store them");
}
BENCHMARK(RiverPolygonsAgainstBareLoop)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

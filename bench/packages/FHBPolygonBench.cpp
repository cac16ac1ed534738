// "Apply all Polygons" of the flow-and-head boundary package on a 1000 x 1000 grid holding one
// specified-flow cell in every grid cell, under one polygon over them all: the covered cells are
// found, the layer's cells there replaced by the polygon's (flows per area) and the list stored.
// Paired in the same iterations with a bare loop that does the same with plain data: every cell
// centre tested against the polygon's ring, the layer's covered cells replaced by new records
// (each with a new key, its flows the polygon's rates times the cell's area), the list encoded by
// hand in the stored layout and stored with zlib and sqlite3 in one transaction. Before the timing
// the bare records, encoded, must be the program's stored chunks byte for byte (with the
// program's keys). Each application leaves one cell per grid cell, so every iteration starts from
// the same state.
#include "support/BareChunks.h"
#include "support/BenchGrid.h"
#include "support/PairedTiming.h"
#include "support/StoredChunks.h"

#include "core/model/ZModflowShapeCells.h"
#include "core/packages/fhb/ZModflowFHBPackage.h"
#include "core/shapes/ZPolygon2D.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

constexpr int kSide = 1000;
constexpr double kCellWidth = 10.0;

struct FhbGrid : PackageBenchGrid
{
    FhbGrid() : PackageBenchGrid(kSide, kCellWidth)
    {
        fhb = new ZModflowFHBPackage(model.packageParts(), nullptr);  // owned by the model
        fhb->BDTIM = {0.0, 1.0};
        ZPolygon2D polygon(QRectF(0, kSide * kCellWidth, kSide * kCellWidth, kSide * kCellWidth), 0.0, 0);
        polygon.m_id = QStringLiteral("all");
        polygon.priority = 1;
        polygon.values = {ZModflowFHBCell::SpecifiedFlow, 0};
        polygon.var = {2.0, 3.0};
        fhb->polygons << polygon;
        for (int i = 0; i < kSide * kSide; ++i) {
            ZModflowFHBCell c(0, i % kSide, i / kSide, ZModflowFHBCell::SpecifiedFlow);
            c.var = {1.0, 1.0};
            c.placeInGrid(kSide, kSide);
            fhb->m_cells << c;
        }
    }

    // Every grid cell holds one flow of the polygon's rates times the cell's area.
    bool appliedEverywhere() const
    {
        if (fhb->m_cells.size() != kSide * kSide)
            return false;
        const double area = kCellWidth * kCellWidth;
        for (const ZModflowFHBCell& c : fhb->m_cells)
            if (c.mBDType != ZModflowFHBCell::SpecifiedFlow || c.var != QList<double>{2.0 * area, 3.0 * area})
                return false;
        return true;
    }

    ZModflowFHBPackage* fhb = nullptr;
};

// A flow-and-head cell as the bare loop keeps it.
struct BareFhbCell
{
    qint32 layer, column, row, index2D, index3D, direction, type, parameter;
    double flow, head;  // the values at the package's two times
    QString key;
};

// The ring of the polygon (its vertices, the even points) and its box, taken as plain numbers.
struct BareRing
{
    explicit BareRing(const ZPolygon2D& polygon)
    {
        for (int i = 0; i < polygon.points.size(); i += 2) {
            xs.push_back(polygon.points.at(i).x);
            ys.push_back(polygon.points.at(i).y);
        }
        xmin = *std::min_element(xs.begin(), xs.end());
        xmax = *std::max_element(xs.begin(), xs.end());
        ymin = *std::min_element(ys.begin(), ys.end());
        ymax = *std::max_element(ys.begin(), ys.end());
    }
    // Crossings of a ray to the right (even-odd rule).
    bool contains(double x, double y) const
    {
        if (x < xmin || x > xmax || y < ymin || y > ymax)
            return false;
        bool inside = false;
        for (size_t i = 0, j = xs.size() - 1; i < xs.size(); j = i++)
            if ((ys[i] > y) != (ys[j] > y) && x < (xs[j] - xs[i]) * (y - ys[i]) / (ys[j] - ys[i]) + xs[i])
                inside = !inside;
        return inside;
    }
    std::vector<double> xs, ys;
    double xmin, xmax, ymin, ymax;
};

// Keys of 22 URL-safe base64 characters from 128 random bits, as the cells' keys are.
class BareKeys
{
public:
    QString next()
    {
        static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
        QChar text[22];
        quint64 word = 0;
        for (int i = 0; i < 22; ++i, word >>= 6) {
            if (i % 10 == 0)
                word = m_random();  // ten digits a word
            text[i] = QLatin1Char(digits[word & 63]);
        }
        return QString(text, 22);
    }

private:
    std::mt19937_64 m_random{std::random_device{}()};
};

// The cells of a chunk; each carries the polygon's concentrations (conc).
void encodeFhbCells(const std::vector<BareFhbCell>& cells, int first, int count, const QList<double>& conc,
                    std::vector<unsigned char>& out)
{
    out.clear();
    out.reserve(4 + size_t(count) * (120 + 8 * size_t(conc.size())));
    BareChunkWriter w(out);
    w.word(quint32(count));
    for (int i = first; i < first + count; ++i) {
        const BareFhbCell& c = cells[size_t(i)];
        w.real(ZModflowFHBCell::kRecordVersion);
        w.text(QString());  // no name
        w.text(QStringLiteral("all"));  // the polygon's id
        for (qint32 v : {c.layer, c.column, c.row, c.index2D, c.index3D, c.direction, c.type, c.parameter})
            w.word(quint32(v));
        w.word(2);
        w.real(c.flow);
        w.real(c.head);
        w.concentrations(conc);
        w.text(c.key);
    }
}

// The bare application: the covered cells of layer 0 replaced by the polygon's and the list
// stored. programKeys, when given, are the keys the new cells take (for the byte check).
bool bareApply(std::vector<BareFhbCell>& cells, const BareRing& ring, const ZPolygon2D& polygon, double x0, double y0,
               BareKeys& keys, BareModelData& bare, const QList<ZModflowFHBCell>* programKeys,
               std::vector<std::vector<unsigned char>>* encoded)
{
    std::vector<char> covered(size_t(kSide) * kSide, 0);
    std::vector<BareFhbCell> made;
    made.reserve(covered.size());
    const double area = kCellWidth * kCellWidth;
    for (int row = 0; row < kSide; ++row) {
        const double y = y0 - kCellWidth * row;
        for (int column = 0; column < kSide; ++column) {
            if (!ring.contains(x0 + kCellWidth * column, y))
                continue;
            const int index2D = row * kSide + column;
            covered[size_t(index2D)] = 1;
            const QString key = programKeys ? programKeys->at(int(made.size())).FHBCellID : keys.next();
            made.push_back({0, column, row, index2D, index2D, 0, ZModflowFHBCell::SpecifiedFlow, 0,
                            polygon.var.at(0) * area, polygon.var.at(1) * area, key});
        }
    }
    cells.erase(std::remove_if(cells.begin(), cells.end(),
                               [&](const BareFhbCell& c) { return c.layer == 0 && covered[size_t(c.index2D)]; }),
                cells.end());
    cells.insert(cells.end(), made.begin(), made.end());

    const int perChunk = ZModflowFlowPackage::kCellsPerChunk;
    const int total = int(cells.size());
    std::vector<unsigned char> bytes;
    bool stored = bare.execute("BEGIN");
    const QByteArray header = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Cells CellDataVersion=\"3\" numberofElements=\""
                              + QByteArray::number(total) + "\"/>";
    stored = bare.writeBytes("BARE_FHB_CELLSXML", "bench", "BARE_FHB_CELLSXML", -1, -1, -1,
                             reinterpret_cast<const unsigned char*>(header.constData()), size_t(header.size()))
             && stored;
    for (int first = 0, chunk = 0; first < total; first += perChunk, ++chunk) {
        encodeFhbCells(cells, first, std::min(perChunk, total - first), polygon.conc, bytes);
        const QByteArray name = "BARE_FHB_CELLSBIN_" + QByteArray::number(chunk);
        stored = bare.writeBytes(name.constData(), "bench", name.constData(), -1, -1, -1, bytes.data(), bytes.size())
                 && stored;
        if (encoded)
            encoded->push_back(bytes);
    }
    return bare.execute("COMMIT") && stored && int(made.size()) == kSide * kSide;
}

void FHBApplyAllPolygonsAgainstBareLoop(benchmark::State& state)
{
    FhbGrid& g = keptFixture<FhbGrid>();
    g.fhb->ApplyAllPolygonData(0);
    const QList<ZModflowFHBCell> made = g.fhb->m_cells;  // the cells with the polygon's values
    const ZPolygon2D& polygon = g.fhb->polygons.first();
    const BareRing ring(polygon);
    double x0 = 0.0, y0 = 0.0;
    g.dis->GetCellCenter(0, x0, y0);
    std::vector<BareFhbCell> cells;
    for (const ZModflowFHBCell& c : made)
        cells.push_back({c.Layer, c.Column, c.Row, c.cellindex2D, c.cellindex3D, c.direction, c.mBDType,
                         c.parameterNumber, 1.0, 1.0, c.FHBCellID});
    BareKeys keys;
    BareModelData bare(g.path);
    std::vector<std::vector<unsigned char>> encoded;
    const QList<QByteArray> stored = storedChunks(made);
    bool same = bareApply(cells, ring, polygon, x0, y0, keys, bare, &made, &encoded) && int(encoded.size()) == stored.size();
    for (int i = 0; same && i < stored.size(); ++i)
        same = QByteArray(reinterpret_cast<const char*>(encoded[size_t(i)].data()), int(encoded[size_t(i)].size())) == stored.at(i);
    if (!same) {
        state.SkipWithError("the bare cells are not the program's stored chunks");
        return;
    }
    bool applied = true;
    paired_timing::run(
        state, [&g] { g.fhb->ApplyAllPolygonData(0); },
        [&] { applied = bareApply(cells, ring, polygon, x0, y0, keys, bare, nullptr, nullptr) && applied; });
    if (!applied)
        state.SkipWithError("the baseline did not find or store every cell");
    else if (!g.appliedEverywhere())
        state.SkipWithError("the polygon did not make one flow per cell with its rates per area");
}
BENCHMARK(FHBApplyAllPolygonsAgainstBareLoop)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// The model side of a cross-section rebuild on a 500 x 500 x 10 grid: the row's IBOUND, ICBUND,
// tops and bottoms read from the 40 stored rows, and the lines and outlines of the section, against
// a bare read of the same row from each of the 40 stored lists (sqlite3, zlib inflating each list
// to its end, the row's bytes decoded), measured in the same iterations; and the earlier baseline
// that reads and decodes the 40 lists whole.
#include "app/XEnum.h"
#include "model/SectionGridGeometry.h"
#include "model/ModelDataStore.h"
#include "support/BareModelData.h"
#include "support/CellArrayBenchProject.h"
#include "support/PairedTiming.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int kSide = 500;
constexpr int kLayers = 10;
constexpr int kRow = 250;

const char* const kArrays[] = {"MDT_IBOUND", "MDT_ICBOUND", "MDT_CellTop", "MDT_CellBottom"};

struct SectionProject : CellArrayBenchProject
{
    SectionProject() : CellArrayBenchProject(kSide, kSide, kLayers)
    {
        for (const char* name : kArrays)
            for (int layer = 0; layer < kLayers; ++layer) {
                QList<double> values;
                values.reserve(kSide * kSide);
                for (int i = 0; i < kSide * kSide; ++i) {
                    const QString key = QString::fromLatin1(name);
                    if (key == "MDT_CellTop")
                        values << -10.0 * layer + (i % 7);
                    else if (key == "MDT_CellBottom")
                        values << -10.0 * (layer + 1);
                    else
                        values << ((i / kSide + i % kSide + layer) % 11 == 0 ? -1 : 1);
                }
                ModelDataStore::writeDoubleList("bench", "ModelData", QString::fromLatin1(name), layer, -1, -1, values);
            }
    }
};

// The program's side: the four row sections and the section geometry.
void rebuildSection()
{
    QList<double> sections[4];
    for (int a = 0; a < 4; ++a)
        ModelDataStore::readRowSection("bench", "ModelData", QString::fromLatin1(kArrays[a]), kLayers, kSide, kRow, -1,
                                        -1, sections[a], 0.0);
    SectionGridGeometry::Section s;
    s.layers = kLayers;
    s.positions = kSide;
    for (int p = 0; p <= kSide; ++p)
        s.edges << 100.0 * p;
    s.tops = sections[2];
    s.bottoms = sections[3];
    const QList<double>& ibound = sections[0];
    auto active = [&](int i) { return ibound[i] > 0; };
    auto fixed = [&](int i) { return ibound[i] < 0; };
    benchmark::DoNotOptimize(SectionGridGeometry::testedCellLines(s, [&](int i) { return ibound[i] != 0; }));
    benchmark::DoNotOptimize(SectionGridGeometry::perimeter(s, active));
    benchmark::DoNotOptimize(SectionGridGeometry::perimeter(s, fixed));
}

// The same rows read bare: each blob selected with sqlite3, inflated with zlib through to its
// end (so that its checksum is checked, as the program does) into one small buffer, and only the
// section's row decoded.
class BareRowRead
{
public:
    explicit BareRowRead(const QString& projectPath) : m_data(projectPath) {}

    bool operator()()
    {
        bool complete = true;
        for (const char* name : kArrays)
            for (int layer = 0; layer < kLayers; ++layer)
                complete = m_data.visitStored("bench", QByteArray(name).toUpper().constData(), layer, -1, -1,
                                              [this](const unsigned char* blob, int length) {
                                                  return length > 4 && inflateRow(blob + 4, length - 4);
                                              })
                           && complete;
        benchmark::DoNotOptimize(m_row.data());
        return complete;
    }

private:
    // Inflates the stream chunk by chunk; the bytes of the row (after the four-byte count) are
    // decoded as they come out.
    bool inflateRow(const unsigned char* bytes, int length)
    {
        z_stream z{};
        if (inflateInit(&z) != Z_OK)
            return false;
        z.next_in = const_cast<Bytef*>(bytes);
        z.avail_in = uInt(length);
        const size_t rowStart = 4 + size_t(kRow) * kSide * 8, rowEnd = rowStart + size_t(kSide) * 8;
        size_t offset = 0;
        int result = Z_OK;
        m_row.resize(size_t(kSide));
        while (result == Z_OK) {
            z.next_out = m_chunk;
            z.avail_out = sizeof m_chunk;
            result = inflate(&z, Z_NO_FLUSH);
            const size_t produced = sizeof m_chunk - z.avail_out;
            for (size_t i = std::max(offset, rowStart); i < std::min(offset + produced, rowEnd); ++i)
                m_rowBytes[i - rowStart] = m_chunk[i - offset];
            offset += produced;
        }
        inflateEnd(&z);
        for (int c = 0; c < kSide; ++c) {
            quint64 bits = 0;
            for (int b = 0; b < 8; ++b)
                bits = bits << 8 | m_rowBytes[8 * c + b];
            std::memcpy(&m_row[size_t(c)], &bits, sizeof(double));
        }
        return result == Z_STREAM_END && offset >= rowEnd;
    }

    BareModelData m_data;
    unsigned char m_chunk[65536];
    unsigned char m_rowBytes[kSide * 8];
    std::vector<double> m_row;
};

void BM_SectionRebuildAgainstBareRowRead(benchmark::State& state)
{
    SectionProject project;
    BareRowRead bare(project.path);
    bool complete = true;
    paired_timing::run(state, [] { rebuildSection(); }, [&] { complete = bare() && complete; });
    if (!complete)
        state.SkipWithError("a row did not read");
}

// The earlier baseline: every row read and decoded whole (what the section read did before it
// decoded only its row).
void BM_BareWholeReadOfTheSameRows(benchmark::State& state)
{
    SectionProject project;
    BareModelData bare(project.path);
    for (auto _ : state) {
        for (const char* name : kArrays)
            for (int layer = 0; layer < kLayers; ++layer) {
                std::vector<double> values;
                if (!bare.readDoubles("bench", QByteArray(name).toUpper().constData(), layer, -1, -1, values)
                    || values.size() != size_t(kSide) * kSide)
                    state.SkipWithError("a row did not read");
                benchmark::DoNotOptimize(values.data());
            }
    }
}

}  // namespace

BENCHMARK(BM_SectionRebuildAgainstBareRowRead)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareWholeReadOfTheSameRows)->Unit(benchmark::kMillisecond)->Iterations(5);

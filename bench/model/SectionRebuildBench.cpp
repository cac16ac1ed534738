// The model side of a cross-section rebuild on a 500 x 500 x 10 grid: the row's IBOUND, ICBUND,
// tops and bottoms read from the 40 stored rows, and the lines and outlines of the section, against
// the least a bare read of the same row from each of the 40 stored lists can do (sqlite3, zlib
// inflating each list only as far as the row's last byte, the row's bytes decoded), measured in
// the same iterations; both sides must give the same rows. And the earlier baseline that reads
// and decodes the 40 lists whole.
#include "core/app/XEnum.h"
#include "core/model/SectionGridGeometry.h"
#include "core/model/ModelDataStore.h"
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

constexpr int kArrayCount = 4;
using Sections = QList<double>[kArrayCount];

// The program's side: the four row sections and the section geometry.
void rebuildSection(Sections& sections)
{
    for (int a = 0; a < kArrayCount; ++a)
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

// The same rows read bare: each blob selected with sqlite3, inflated with zlib chunk by chunk
// into one small buffer until the row's last byte is out (nothing after it is inflated), and only
// the section's row decoded, into the rows kept for the comparison.
class BareRowRead
{
public:
    explicit BareRowRead(const QString& projectPath) : m_data(projectPath) {}

    bool operator()()
    {
        bool complete = true;
        for (int a = 0; a < kArrayCount; ++a)
            for (int layer = 0; layer < kLayers; ++layer)
                complete = m_data.visitStored("bench", QByteArray(kArrays[a]).toUpper().constData(), layer, -1, -1,
                                              [&](const unsigned char* blob, int length) {
                                                  return length > 4 && inflateRow(blob + 4, length - 4, rowOf(a, layer));
                                              })
                           && complete;
        benchmark::DoNotOptimize(m_rows.data());
        return complete;
    }

    // The row read of array a (in the order of kArrays) and layer.
    double* rowOf(int a, int layer) { return m_rows.data() + (size_t(a) * kLayers + size_t(layer)) * kSide; }

private:
    // Inflates the stream chunk by chunk until the bytes of the row (after the four-byte count)
    // are out, copying them as they come.
    bool inflateRow(const unsigned char* bytes, int length, double* row)
    {
        z_stream z{};
        if (inflateInit(&z) != Z_OK)
            return false;
        z.next_in = const_cast<Bytef*>(bytes);
        z.avail_in = uInt(length);
        const size_t rowStart = 4 + size_t(kRow) * kSide * 8, rowEnd = rowStart + size_t(kSide) * 8;
        size_t offset = 0;
        int result = Z_OK;
        while (result == Z_OK && offset < rowEnd) {
            const size_t wanted = std::min(sizeof m_chunk, rowEnd - offset);
            z.next_out = m_chunk;
            z.avail_out = uInt(wanted);
            result = inflate(&z, Z_NO_FLUSH);
            const size_t produced = wanted - z.avail_out;
            for (size_t i = std::max(offset, rowStart); i < std::min(offset + produced, rowEnd); ++i)
                m_rowBytes[i - rowStart] = m_chunk[i - offset];
            offset += produced;
        }
        inflateEnd(&z);
        for (int c = 0; c < kSide; ++c) {
            quint64 bits = 0;
            for (int b = 0; b < 8; ++b)
                bits = bits << 8 | m_rowBytes[8 * c + b];
            std::memcpy(&row[c], &bits, sizeof(double));
        }
        return (result == Z_OK || result == Z_STREAM_END) && offset >= rowEnd;
    }

    BareModelData m_data;
    unsigned char m_chunk[65536];
    unsigned char m_rowBytes[kSide * 8];
    std::vector<double> m_rows = std::vector<double>(size_t(kArrayCount) * kLayers * kSide);
};

// Whether the program's sections hold the rows the bare read gave, layer after layer.
bool sameRows(const Sections& sections, BareRowRead& bare)
{
    for (int a = 0; a < kArrayCount; ++a) {
        if (sections[a].size() != kLayers * kSide)
            return false;
        for (int layer = 0; layer < kLayers; ++layer)
            if (!std::equal(sections[a].begin() + layer * kSide, sections[a].begin() + (layer + 1) * kSide,
                            bare.rowOf(a, layer)))
                return false;
    }
    return true;
}

void BM_SectionRebuildAgainstBareRowRead(benchmark::State& state)
{
    SectionProject project;
    BareRowRead bare(project.path);
    bool complete = true;
    Sections sections;
    paired_timing::run(state, [&] { rebuildSection(sections); }, [&] { complete = bare() && complete; });
    if (!complete)
        state.SkipWithError("a row did not read");
    else if (!sameRows(sections, bare))
        state.SkipWithError("the two sides read different rows");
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

// The stored form of an array of doubles (a big-endian count, then big-endian doubles): 10^6
// values encoded with encodeDoubleList and decoded again with decodeDoubleList, against a bare
// loop that byte-swaps the same values into a new buffer and back into a new array. Both sides
// are measured in the same iterations (support/PairedTiming.h) and must give the same bytes and
// the same values, bit for bit.
#include "core/model/ModelDataStore.h"
#include "support/PageFaults.h"
#include "support/PairedTiming.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QList>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace {

constexpr int kValues = 1000000;

// Heads, conductivities and no-value marks as a layer holds them, with a few special values.
QList<double> layerValues()
{
    QList<double> values;
    values.reserve(kValues);
    for (int i = 0; i < kValues; ++i)
        values.append(i % 1000 == 0 ? -999999999.0 : 100.0 + std::sin(i * 1e-3) * 25.0 + (i % 7) * 1e-5);
    values[1] = std::numeric_limits<double>::quiet_NaN();
    values[2] = -0.0;
    values[3] = std::numeric_limits<double>::denorm_min();
    return values;
}

quint64 bitsOf(double v)
{
    quint64 bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// The bare side: a new buffer of the stored form and a new array decoded from it.
struct BareCodec
{
    void operator()(const double* values, int count)
    {
        const size_t size = 4 + 8 * size_t(count);
        bytes.reset(new unsigned char[size]);
        bytesSize = size;
        const quint32 stored = quint32(count);
        for (int b = 0; b < 4; ++b)
            bytes[size_t(b)] = static_cast<unsigned char>(stored >> (24 - 8 * b));
        for (int i = 0; i < count; ++i) {
            const quint64 swapped = __builtin_bswap64(bitsOf(values[i]));
            std::memcpy(bytes.get() + 4 + 8 * size_t(i), &swapped, 8);
        }
        decodedCount = int(quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8 | bytes[3]);
        decoded.reset(new double[size_t(decodedCount)]);
        for (int i = 0; i < decodedCount; ++i) {
            quint64 bits = 0;
            std::memcpy(&bits, bytes.get() + 4 + 8 * size_t(i), 8);
            bits = __builtin_bswap64(bits);
            std::memcpy(decoded.get() + i, &bits, 8);
        }
        benchmark::DoNotOptimize(decoded.get());
    }

    std::unique_ptr<unsigned char[]> bytes;
    size_t bytesSize = 0;
    std::unique_ptr<double[]> decoded;
    int decodedCount = 0;
};

bool sameBits(const QList<double>& a, const double* b, int count)
{
    if (a.size() != count)
        return false;
    for (int i = 0; i < count; ++i) {
        if (bitsOf(a.at(i)) != bitsOf(b[i]))
            return false;
    }
    return true;
}

void BM_StoredArrayCodecAgainstByteSwap(benchmark::State& state)
{
    const QList<double> values = layerValues();
    const QVector<double> plain = values.toVector();
    QByteArray bytes;
    QList<double> decoded;
    BareCodec bare;
    long programFaults = 0, bareFaults = 0;
    paired_timing::run(
        state,
        [&] {
            const long before = minorPageFaults();
            bytes = ModelDataStore::encodeDoubleList(values);
            decoded = ModelDataStore::decodeDoubleList(bytes);
            benchmark::DoNotOptimize(decoded.size());
            programFaults += minorPageFaults() - before;
        },
        [&] {
            const long before = minorPageFaults();
            bare(plain.constData(), plain.size());
            bareFaults += minorPageFaults() - before;
        });
    // Over the iterations and the untimed first round of each side.
    state.counters["program_faults"] = double(programFaults) / double(state.iterations() + 1);
    state.counters["bare_faults"] = double(bareFaults) / double(state.iterations() + 1);
    state.counters["program_ns_per_value"] = state.counters["program_cpu_ms"].value * 1e6 / kValues;
    state.counters["bare_ns_per_value"] = state.counters["bare_cpu_ms"].value * 1e6 / kValues;
    const bool sameBytes = size_t(bytes.size()) == bare.bytesSize
                           && std::memcmp(bytes.constData(), bare.bytes.get(), bare.bytesSize) == 0;
    if (!sameBytes || !sameBits(decoded, bare.decoded.get(), bare.decodedCount) || !sameBits(decoded, plain.constData(), kValues))
        state.SkipWithError("the two sides did not give the same bytes and values");
}
BENCHMARK(BM_StoredArrayCodecAgainstByteSwap)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

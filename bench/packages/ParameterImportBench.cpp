// The import's evaluation of an array parameter: a 1000 x 1000 layer whose HK is one parameter
// times a stored multiplier array of full-precision values (cluster "1 HKMULT ALL"), each cell's
// value x multiplier worked out in the engine's single precision and kept as the shortest
// decimal that reads back to the engine's float, the layer's HK stored. The bare side reads the
// same stored multiplier row with sqlite3 and zlib, works out each cell's product in a plain
// loop (std::to_chars and std::from_chars for the decimal) and stores the array as the program
// stores it. Before the timing both must have stored the same bytes.
#include "support/BareModelData.h"
#include "support/BenchModflowModel.h"
#include "support/PairedTiming.h"

#include "core/formats/MF2KParameter.h"
#include "core/formats/ParameterCluster.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/flow/LayerPropertyFlowFile.h"
#include "core/packages/lpf/ZModflowLPFPackage.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kParameterColumns = 1000;
constexpr int kParameterRows = 1000;
constexpr int kParameterCells = kParameterColumns * kParameterRows;
constexpr double kParameterValue = 3.7e-4;
const char* const kMultiplierRow = "MDT_MULTIPLIERARRAY_HKMULT";
const char* const kBareRow = "MDT_HK_BARE";

QList<double> multipliers()
{
    QList<double> values;
    values.reserve(kParameterCells);
    for (int cell = 0; cell < kParameterCells; ++cell) {
        const int i = cell / kParameterColumns, j = cell % kParameterColumns;
        values << 1.0 + 0.5 * std::sin(i * 0.01) * std::cos(j * 0.013) + 1e-7 * double((static_cast<long long>(cell) * 7919) % 104729);
    }
    return values;
}

struct ParameterModel : BenchModflowModel
{
    ParameterModel() : BenchModflowModel(kParameterColumns, kParameterRows, 1, 1)
    {
        ModelDataStore::writeDoubleList("bench", "ModelData", kMultiplierRow, -1, -1, -1, multipliers());
        parameter.valid = true;
        parameter.PARNAM = "HK_1";
        parameter.PARTYP = "HK";
        parameter.Parval = kParameterValue;
        parameter.NCLU = 1;
        ParameterCluster cluster;
        cluster.valid = true;
        cluster.Layer = 1;
        cluster.Mltarr = "HKMULT";
        cluster.Zonarr = "ALL";
        parameter.clusters << cluster;
    }
    MF2KParameter parameter;
};

// The decimal the engine's float reads back from, as a plain loop finds it: the shortest digits,
// or at a power of two the fewest rounded ones (the floats below lie closer than above).
double heldDecimal(float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    char text[32];
    if ((bits & 0x7fffffu) == 0) {
        for (int digits = 1; digits <= 9; ++digits) {
            std::snprintf(text, sizeof text, "%.*g", digits, double(value));
            if (std::strtof(text, nullptr) == value)
                return std::strtod(text, nullptr);
        }
        return double(value);
    }
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    double result = double(value);
    std::from_chars(text, written.ptr, result);
    return result;
}

bool sameStoredArrays(BareModelData& rows)
{
    std::vector<double> program, bare;
    return rows.readDoubles("bench", "MDT_HK", 0, -1, -1, program) && rows.readDoubles("bench", kBareRow, 0, -1, -1, bare)
           && program.size() == size_t(kParameterCells)
           && std::memcmp(program.data(), bare.data(), program.size() * sizeof(double)) == 0;
}

void ParameterImportAgainstBareLoop(benchmark::State& state)
{
    ParameterModel m;
    ZModflowLPFPackage package(m.model.packageParts());
    const QList<MF2KParameter> parameters{m.parameter};
    BareModelData rows(m.project.path);
    std::vector<double> factors, values(kParameterCells);
    std::vector<unsigned char> bytes;
    LayerPropertyFlowFile file(package, LayerPropertyFlowFile::Form::LPF, package.options, package.layerWet);
    auto program = [&] { file.decodeParameterType(0, "HK", parameters, nullptr); };
    auto bare = [&] {
        if (!rows.readDoubles("bench", kMultiplierRow, -1, -1, -1, factors) || factors.size() != size_t(kParameterCells))
            return false;
        const float parameterValue = float(kParameterValue);
        for (int cell = 0; cell < kParameterCells; ++cell)
            values[cell] = heldDecimal(0.0f + parameterValue * float(factors[cell]));
        bytes.clear();
        bare_bytes::putBigEndian(bytes, quint64(kParameterCells), 4);
        bare_bytes::putDoubles(bytes, values.data(), values.size());
        return rows.writeBytes("ModelData", "bench", kBareRow, 0, -1, -1, bytes.data(), bytes.size());
    };
    program();
    if (!bare() || !sameStoredArrays(rows))
        state.SkipWithError("the sides stored different arrays");
    else
        paired_timing::run(state, program, bare);
    m.model.packageSet().forgetPackage(&package);
    package.leaveModel();
}
BENCHMARK(ParameterImportAgainstBareLoop)->Unit(benchmark::kMillisecond);

}  // namespace

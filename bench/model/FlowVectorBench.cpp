// Flow vectors of a large budget file: the magnitude range over every layer and the plan vectors
// of one layer (the display's loadData: UpdateMagnitudeRange and BuildLayerVectors in one pass)
// against a bare loop that reads the same face records and heads with fread, passes over the
// cells that IBOUND or their bottom leave without a vector (both kept in memory, as the program
// keeps them) and averages the faces of each cell, measured in the same iterations. Tops and
// bottoms differ from cell to cell.
#include "core/storage/ZDatabase.h"
#include "core/tree/ZObjectData.h"
#include "core/model/StressPeriod.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/results/ZModflowFlowVector.h"
#include "support/PairedTiming.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace flow_vector_bench {

constexpr int kColumns = 500;
constexpr int kRows = 500;
constexpr int kLayers = 5;
constexpr int kLayerCells = kColumns * kRows;
constexpr qint64 kHeaderBytes = 36;  // KSTP, KPER, TEXT, NCOL, NROW, NLAY
constexpr qint64 kRecordBytes = kHeaderBytes + 4LL * kLayerCells * kLayers;
const char* const kFaces[] = {"FLOW RIGHT FACE ", "FLOW FRONT FACE ", "FLOW LOWER FACE "};

// A model of the benchmark's grid (10 m cells, 10 m layers, all active) with one saved step of
// face flows and heads, written once into a temporary folder.
struct LargeBudget
{
    LargeBudget()
    {
        { ZDatabase create(projectPath()); }
        use();
        model.m_id = "bench";
        model.setProjectFolder(folder.path());
        model.m_startDateTime = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
        auto* dis = new ZModflowDiscretization(model.packageParts());
        dis->NCOL = kColumns;
        dis->NROW = kRows;
        dis->NLAY = kLayers;
        dis->NPER = 1;
        dis->DELR = QVector<double>(kColumns, 10.0).toList();
        dis->DELC = QVector<double>(kRows, 10.0).toList();
        for (int k = 0; k < kLayers; ++k)
            dis->layers.append(Layer());
        StressPeriod period;
        period.Length = 1.0;
        dis->periods << period;
        dis->UpdateTimeSteps();
        dis->UpdateEdgeCoordinates();
        dis->UpdateGridPoints();
        QDir().mkpath(model.GetModelFolder(true));
        written = storeArrays() && writeBudget() && writeHeads();
        end = dis->GetEndDateTime();
    }

    QString projectPath() const { return folder.filePath("bench.gvproj"); }
    // Makes the model's project current (benchmarks of other fixtures may run in between).
    void use() const
    {
        ZObjectData::Environment env;
        env.projectPath = [project = projectPath()] { return project; };
        env.coordinateSystemId = [] { return 1; };
        ZObjectData::setEnvironment(env);
    }

    bool storeArrays()
    {
        for (int k = 0; k < kLayers; ++k) {
            const auto filled = [](double v) { return QVector<double>(kLayerCells, v).toList(); };
            // Elevations that differ from cell to cell (uniform ones compress to almost nothing).
            const auto varied = [](double v) {
                QList<double> values;
                values.reserve(kLayerCells);
                for (int c = 0; c < kLayerCells; ++c)
                    values << v - 0.001 * (c % 997);
                return values;
            };
            if (!ModelDataStore::writeDoubleList(model.m_id, "ModelData", "MDT_IBOUND", k, -1, -1, filled(1.0))
                || !ModelDataStore::writeDoubleList(model.m_id, "ModelData", "MDT_CellTop", k, -1, -1,
                                                     varied(100.0 - 10.0 * k))
                || !ModelDataStore::writeDoubleList(model.m_id, "ModelData", "MDT_CellBottom", k, -1, -1,
                                                     varied(90.0 - 10.0 * k)))
                return false;
        }
        return true;
    }

    bool writeBudget() const
    {
        QFile file(model.GetModelFolderPath(false) + model.results().budgetFileName);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        std::vector<char> record(static_cast<size_t>(kRecordBytes));
        for (int face = 0; face < 3; ++face) {
            const qint32 step[] = {1, 1};
            qToLittleEndian<qint32>(step, 2, record.data());
            std::memcpy(record.data() + 8, kFaces[face], 16);
            const qint32 grid[] = {kColumns, kRows, kLayers};
            qToLittleEndian<qint32>(grid, 3, record.data() + 24);
            float* values = reinterpret_cast<float*>(record.data() + kHeaderBytes);
            for (int i = 0; i < kLayerCells * kLayers; ++i)
                values[i] = qToLittleEndian(float(std::sin(0.001 * i + face) * 50.0));
            if (file.write(record.data(), kRecordBytes) != kRecordBytes)
                return false;
        }
        return true;
    }

    bool writeHeads() const
    {
        QFile file(model.GetModelFolderPath(false) + model.results().headFileName);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        const qint64 bytes = 44 + 4LL * kLayerCells;
        std::vector<char> record(static_cast<size_t>(bytes));
        for (int layer = 1; layer <= kLayers; ++layer) {
            const qint32 step[] = {1, 1};
            qToLittleEndian<qint32>(step, 2, record.data());
            const float times[] = {1.0f, 1.0f};
            qToLittleEndian<float>(times, 2, record.data() + 8);
            std::memcpy(record.data() + 16, "            HEAD", 16);
            const qint32 grid[] = {kColumns, kRows, layer};
            qToLittleEndian<qint32>(grid, 3, record.data() + 32);
            float* values = reinterpret_cast<float*>(record.data() + 44);
            for (int i = 0; i < kLayerCells; ++i)
                values[i] = qToLittleEndian(95.0f);
            if (file.write(record.data(), bytes) != bytes)
                return false;
        }
        return true;
    }

    QTemporaryDir folder;
    ZModflowData model;
    QDateTime end;
    bool written = false;
};

LargeBudget& largeBudget()
{
    static LargeBudget budget;
    budget.use();
    return budget;
}

// The program's work of a redraw at a new date: the display's load of the vectors object (the
// magnitude range over every layer and the plan vectors of layer 0). A new date clears the range.
bool redraw(ZModflowFlowVector& vectors, const QDateTime& time)
{
    vectors.m_vmin = std::numeric_limits<double>::max();
    vectors.m_vmax = -std::numeric_limits<double>::max();
    vectors.m_currentDateTime = time;
    vectors.layer = 0;
    vectors.loadData();
    benchmark::DoNotOptimize(vectors.m_vmax);
    return vectors.FlowVectors.size() == kLayerCells && vectors.m_vmax >= vectors.m_vmin;
}

// The same amount of work in a bare loop: the three face records and the heads read with fread,
// each wet active cell's faces averaged for the magnitude range of all layers and the vectors of
// layer 0.
struct BareLoop
{
    explicit BareLoop(const LargeBudget& large)
        : path(QFile::encodeName(large.model.GetModelFolderPath(false) + large.model.results().budgetFileName)),
          headPath(QFile::encodeName(large.model.GetModelFolderPath(false) + large.model.results().headFileName)),
          faces(3, std::vector<float>(static_cast<size_t>(kLayerCells) * kLayers)),
          heads(static_cast<size_t>(kLayerCells) * kLayers), ibound(heads.size(), 1.0), bottoms(heads.size())
    {
        // The IBOUND and bottoms as the program keeps them between redraws: in memory.
        for (int k = 0; k < kLayers; ++k)
            for (int c = 0; c < kLayerCells; ++c)
                bottoms[size_t(c + k * kLayerCells)] = 90.0 - 10.0 * k - 0.001 * (c % 997);
    }

    // The heads of every layer, read with fread as the face records are.
    bool readHeads()
    {
        FILE* file = std::fopen(headPath.constData(), "rb");
        if (!file)
            return false;
        char header[44];
        bool read = true;
        for (int k = 0; k < kLayers; ++k)
            read = read && std::fread(header, 1, sizeof header, file) == sizeof header
                   && std::fread(heads.data() + size_t(k) * kLayerCells, sizeof(float), size_t(kLayerCells), file)
                          == size_t(kLayerCells);
        std::fclose(file);
        return read;
    }

    bool operator()()
    {
        FILE* file = std::fopen(path.constData(), "rb");
        if (!file)
            return false;
        char header[kHeaderBytes];
        bool read = true;
        for (auto& face : faces)
            read = read && std::fread(header, 1, kHeaderBytes, file) == size_t(kHeaderBytes)
                   && std::fread(face.data(), sizeof(float), face.size(), file) == face.size();
        std::fclose(file);
        read = readHeads() && read;
        double lo = std::numeric_limits<double>::max(), hi = -lo;
        std::vector<double> layerZero(static_cast<size_t>(kLayerCells) * 3);
        for (int k = 0; k < kLayers; ++k) {
            for (int c = 0; c < kLayerCells; ++c) {
                const int i = c + k * kLayerCells, column = c % kColumns, row = c / kColumns;
                if (ibound[size_t(i)] == 0.0 || heads[size_t(i)] < bottoms[size_t(i)])
                    continue;
                const double vx = column > 0 ? (faces[0][i - 1] + faces[0][i]) / 2.0 : faces[0][i];
                const double vy = row > 0 ? (faces[1][i - kColumns] + faces[1][i]) / 2.0 : faces[1][i];
                const double vz = k > 0 ? (faces[2][i - kLayerCells] + faces[2][i]) / 2.0 : faces[2][i];
                const double vm = std::sqrt(vx * vx + vy * vy + vz * vz);
                lo = std::min(lo, vm);
                hi = std::max(hi, vm);
                if (k == 0) {
                    layerZero[3 * c] = vx;
                    layerZero[3 * c + 1] = vy;
                    layerZero[3 * c + 2] = vz;
                }
            }
        }
        benchmark::DoNotOptimize(hi);
        benchmark::DoNotOptimize(layerZero.data());
        return read;
    }

    QByteArray path, headPath;
    std::vector<std::vector<float>> faces;
    std::vector<float> heads;
    std::vector<double> ibound, bottoms;
};

// A redraw of the kept vectors object (the display keeps one per model: its grid arrays were
// decoded by the first build) against the bare loop, in the same iterations.
void BM_FlowVectorRedrawAgainstBareLoop(benchmark::State& state)
{
    LargeBudget& large = largeBudget();
    if (!large.written) {
        state.SkipWithError("the model files could not be written");
        return;
    }
    ZModflowFlowVector vectors(&large.model, nullptr);
    vectors.VectorType = 0;
    BareLoop bare(large);
    bool complete = true;
    paired_timing::run(
        state, [&] { complete = redraw(vectors, large.end) && complete; }, [&] { complete = bare() && complete; });
    if (!complete)
        state.SkipWithError("a vector or a face record is missing");
}
BENCHMARK(BM_FlowVectorRedrawAgainstBareLoop)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first build of a new vectors object, which decodes the stored grid arrays of every layer.
void BM_FlowVectorFirstBuild(benchmark::State& state)
{
    LargeBudget& large = largeBudget();
    if (!large.written) {
        state.SkipWithError("the model files could not be written");
        return;
    }
    for (auto _ : state) {
        ZModflowFlowVector vectors(&large.model, nullptr);
        vectors.VectorType = 0;
        if (!redraw(vectors, large.end))
            state.SkipWithError("not every cell got a vector");
    }
}
BENCHMARK(BM_FlowVectorFirstBuild)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace flow_vector_bench

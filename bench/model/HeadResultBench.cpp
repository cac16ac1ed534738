// Reading a large binary head file: every record through the head reader (index scan and one
// read per record) against a bare read of the same bytes in record-sized blocks.
#include "app/ZDatabase.h"
#include "app/ZObjectData.h"
#include "model/ZModflowData.h"
#include "model/ZModflowDiscretization.h"
#include "results/ZModflowHeadResult.h"
#include "support/BenchHeadFile.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

constexpr int kColumns = 500;
constexpr int kRows = 400;
constexpr int kLayers = 5;
constexpr int kSteps = 60;  // 300 records of 800,044 bytes: 240 MB
constexpr qint64 kRecordBytes = 44 + 4LL * kColumns * kRows;

// A model of the benchmark's grid whose head file the set-up writes once into a temporary folder.
struct LargeHeadFile
{
    LargeHeadFile()
    {
        const QString project = folder.filePath("bench.gvproj");
        { ZDatabase create(project); }
        ZObjectData::Environment env;
        env.projectPath = [project] { return project; };
        env.coordinateSystemId = [] { return 1; };
        ZObjectData::setEnvironment(env);
        model.projectFolder = folder.path();
        auto* dis = new ZModflowDiscretization(&model);
        dis->NCOL = kColumns;
        dis->NROW = kRows;
        dis->NLAY = kLayers;
        path = model.GetModelFolderPath(true) + model.headFileName;
        written = writeBenchHeadFile(path, kColumns, kRows, kLayers, kSteps);
    }

    QTemporaryDir folder;
    ZModflowData model;
    QString path;
    bool written = false;
};

LargeHeadFile& largeFile()
{
    static LargeHeadFile file;
    return file;
}

void BM_HeadReaderEveryRecord(benchmark::State& state)
{
    LargeHeadFile& large = largeFile();
    if (!large.written)
        state.SkipWithError("the head file could not be written");
    for (auto _ : state) {
        ZModflowHeadResult reader(&large.model);  // a new reader scans the file again
        if (!reader.ScanFile() || reader.index().size() != kSteps * kLayers)
            state.SkipWithError("scan failed");
        double sum = 0.0;
        for (int i = 0; i < reader.index().size(); ++i) {
            const std::unique_ptr<float[]> values = reader.ReadRecord(i);
            if (!values)
                state.SkipWithError("a record was not read");
            else
                sum += values[i];
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * kRecordBytes * kSteps * kLayers);
}
BENCHMARK(BM_HeadReaderEveryRecord)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RawReadOfTheSameBytes(benchmark::State& state)
{
    LargeHeadFile& large = largeFile();
    std::vector<char> buffer(static_cast<size_t>(kRecordBytes));
    for (auto _ : state) {
        QFile file(large.path);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("open failed");
        qint64 total = 0;
        for (qint64 got; (got = file.read(buffer.data(), kRecordBytes)) > 0;)
            total += got;
        if (total != kRecordBytes * kSteps * kLayers)
            state.SkipWithError("short read");
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * kRecordBytes * kSteps * kLayers);
}
BENCHMARK(BM_RawReadOfTheSameBytes)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// Reading a large binary head file: every record through the head reader (index scan and one
// read per record) against a bare read of the same bytes in record-sized blocks, paired in the
// same iterations.
#include "core/storage/ZDatabase.h"
#include "core/tree/ZObjectData.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/results/ZModflowHeadResult.h"
#include "support/BenchHeadFile.h"

#include "support/PairedTiming.h"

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
        model.setProjectFolder(folder.path());
        auto* dis = new ZModflowDiscretization(model.packageParts());
        dis->NCOL = kColumns;
        dis->NROW = kRows;
        dis->NLAY = kLayers;
        path = model.GetModelFolderPath(true) + model.results().headFileName;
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

// Every record of the file read through the head reader (a new reader scans the file again)
// against a plain read of the same bytes, record by record, in the same iterations.
void HeadReaderAgainstRawRead(benchmark::State& state)
{
    LargeHeadFile& large = largeFile();
    if (!large.written) {
        state.SkipWithError("the head file could not be written");
        return;
    }
    std::vector<char> buffer(static_cast<size_t>(kRecordBytes));
    bool complete = true;
    paired_timing::run(
        state,
        [&] {
            ZModflowHeadResult reader(&large.model.grid(), &large.model.runSettings(), large.path);
            complete = reader.ScanFile() && reader.index().size() == kSteps * kLayers && complete;
            double sum = 0.0;
            for (int i = 0; i < reader.index().size(); ++i) {
                const std::unique_ptr<float[]> values = reader.ReadRecord(i);
                complete = values != nullptr && complete;
                if (values)
                    sum += values[i];
            }
            benchmark::DoNotOptimize(sum);
        },
        [&] {
            QFile file(large.path);
            complete = file.open(QIODevice::ReadOnly) && complete;
            qint64 total = 0;
            for (qint64 got; (got = file.read(buffer.data(), kRecordBytes)) > 0;)
                total += got;
            complete = total == kRecordBytes * kSteps * kLayers && complete;
            benchmark::DoNotOptimize(buffer.data());
        });
    if (!complete)
        state.SkipWithError("a side did not read every record");
    state.SetBytesProcessed(state.iterations() * kRecordBytes * kSteps * kLayers * 2);
}
BENCHMARK(HeadReaderAgainstRawRead)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

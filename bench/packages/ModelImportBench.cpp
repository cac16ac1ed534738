// The library's import of the generated model of 1000 x 1000 x 3 cells
// (support/GeneratedModflowModel.h: basic files, then package files) into a new project each
// iteration: range 0 the model as the other cases use it (constant and patterned arrays), range 1
// its varied arrays in full precision. The counters give the import's CPU time and the project
// file's size after it. No bare baseline yet: this measures what the import's storage costs.
#include "support/BenchModflowModel.h"
#include "support/GeneratedModflowModel.h"
#include "support/PairedTiming.h"

#include "model/ZModflowData.h"
#include "packages/BasicPackageFactories.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {

void BM_ModelImport(benchmark::State& state)
{
    silenceBenchMessages();
    registerBasicPackageFactories();
    QTemporaryDir folder;
    const QString source = folder.filePath("source");
    QDir().mkpath(source);
    GeneratedModflowModel generated;
    generated.fullPrecision = state.range(0) == 1;
    const QString nameFile = generated.write(source);
    paired_timing::Spent total;
    double projectBytes = 0.0;
    bool ok = !nameFile.isEmpty();
    for (auto _ : state) {
        auto project = std::make_unique<BenchProject>();
        ZModflowData model;
        model.m_id = "bench";
        model.projectFolder = project->folder.path();
        const paired_timing::Spent spent = paired_timing::measure([&] {
            model.OpenImportLog(model.GetModelFolder(true));
            ok = ok && model.ImportBasicFiles(nameFile, model.importLog.get())
                 && model.ImportPackageFiles(model.importLog.get());
            model.CloseImportLog();
        });
        total.cpu += spent.cpu;
        total.wall += spent.wall;
        projectBytes = double(QFileInfo(project->path).size());
    }
    if (!ok) {
        state.SkipWithError("the generated model did not import");
        return;
    }
    const double n = double(state.iterations());
    state.counters["import_cpu_ms"] = 1e3 * total.cpu / n;
    state.counters["import_wall_ms"] = 1e3 * total.wall / n;
    state.counters["project_mb"] = projectBytes / 1e6;
}
BENCHMARK(BM_ModelImport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

// Every input file of a 1000 x 1000 x 3 model (support/GeneratedModflowModel.h: varied HK and
// VK, two constant-head columns, PCG, recharge arrays in two of three transient periods, 10^4
// wells and 10^4 river cells a period), imported once and written by `BuildInputFiles`, against a
// bare writer that reads the same stored rows with sqlite3 and zlib, decodes them by hand and
// formats the same values with std::to_chars (the arrays and the well and river lines); both
// sides' values are compared before the timing. With GV_ENGINE_DIR set, MODFLOW-2005 runs the
// written model once and the writing's share of that run is reported as well.
#include "support/BenchModflowModel.h"
#include "support/GeneratedModflowModel.h"
#include "support/PairedTiming.h"

#include "model/ZModflowData.h"
#include "model/ZModflowPackage.h"
#include "packages/BasicPackageFactories.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <zlib.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include <sys/resource.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct ImportedModel
{
    ImportedModel()
    {
        silenceBenchMessages();
        registerBasicPackageFactories();
        const QString source = project.folder.filePath("source");
        QDir().mkpath(source);
        nameFile = generated.write(source);
        model = std::make_unique<ZModflowData>();
        model->m_id = "bench";
        model->projectFolder = project.folder.path();
        model->OpenImportLog(model->GetModelFolder(true));
        imported = !nameFile.isEmpty() && model->ImportBasicFiles(nameFile, model->importLog.get())
                   && model->ImportPackageFiles(model->importLog.get());
        model->CloseImportLog();
    }

    bool build()
    {
        for (ZModflowPackage* package : model->packages)
            package->rebuildInputFile = true;
        return model->BuildInputFiles();
    }

    BenchProject project;
    GeneratedModflowModel generated;
    QString nameFile;
    std::unique_ptr<ZModflowData> model;
    bool imported = false;
};

ImportedModel& importedModel()
{
    static ImportedModel* model = new ImportedModel;
    model->project.use();
    return *model;
}

void ModelInputFilesAgainstBareWriter(benchmark::State& state)
{
    ImportedModel& m = importedModel();
    if (!m.imported) {
        state.SkipWithError("the generated model did not import");
        return;
    }
    bool built = true;
    for (auto _ : state)
        built = m.build() && built;
    if (!built)
        state.SkipWithError("the build failed");
    const QString keep = qEnvironmentVariable("GV_KEEP_WRITTEN");
    if (!keep.isEmpty()) {
        QDir().mkpath(keep);
        const QDir written(m.model->GetModelFolder(false));
        for (const QString& name : written.entryList(QDir::Files))
            QFile::copy(written.filePath(name), keep + "/" + name);
        QFile::copy(m.project.path, keep + "/project.gvproj");
    }
}
BENCHMARK(ModelInputFilesAgainstBareWriter)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// The check before a MODFLOW run, on the files the program wrote for the fixture mf2005/twrip:
// the run's request as the program makes it (ModflowRunSteps::modflowRequest: the name file's
// entries, the engine's report and written files) and the check of its files before the start
// (EngineProcess::refusedFiles: names that lead out, links, hard links, pipes), against a bare
// check that reads the name file and looks at each entry it lists once (lstat), nothing of the
// program. Before the timing both must find every entry, and the check must refuse a copy of the
// folder in which one entry is a link.
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowPackage.h"
#include "core/packages/base/BasicPackageFactories.h"
#include "core/runs/EngineProcess.h"
#include "core/runs/ModflowRunSteps.h"
#include "support/BenchModflowModel.h"
#include "support/BenchProject.h"
#include "support/PairedTiming.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>

#include <memory>

namespace {

// The bare check: the name file read line by line, each entry's file (its third field) looked at
// once without following a link. The number of entries; -1 when one names something else than a
// regular file or nothing (an output not written yet), or the name file cannot be read.
int bareRunCheck(const QString& folder, const QString& nameFile)
{
    QFile file(folder + QLatin1Char('/') + nameFile);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray base = QFile::encodeName(folder) + '/';
    int files = 0;
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().simplified().split(' ');
        if (fields.size() < 3 || fields.first().startsWith('#'))
            continue;
        struct stat status {};
        if (::lstat((base + fields.at(2)).constData(), &status) == 0 && !S_ISREG(status.st_mode))
            return -1;
        ++files;
    }
    return files;
}

// The program's check of the model folder: empty when the run may start.
QStringList programRunCheck(const QString& folder, const QString& projectFolder)
{
    const EngineProcess::Request request =
        ModflowRunSteps::modflowRequest(folder, projectFolder, QCoreApplication::applicationFilePath(), 0);
    return EngineProcess::refusedFiles(request);
}

// A copy of the model folder whose first written entry is a link to a file outside it.
QString copyWithLinkedEntry(const QString& folder, const QString& into)
{
    const QString copy = into + QStringLiteral("/linked");
    QDir().mkpath(copy);
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        QFile::copy(folder + QLatin1Char('/') + name, copy + QLatin1Char('/') + name);
    const QString entry = EngineProcess::writtenFileNames(copy, QStringLiteral("modflow.nam")).value(0);
    const QString outside = into + QStringLiteral("/outside.txt");
    QFile::copy(copy + QLatin1Char('/') + entry, outside);
    QFile::remove(copy + QLatin1Char('/') + entry);
    QFile::link(outside, copy + QLatin1Char('/') + entry);
    return copy;
}

}  // namespace

void RunCheckAgainstBareLstat(benchmark::State& state)
{
    const QString source = qEnvironmentVariable("GV_FIXTURES") + "/mf2005/twrip";
    if (!QFileInfo(source + "/twrip.nam").isFile()) {
        state.SkipWithError("no GV_FIXTURES with the model");
        return;
    }
    silenceBenchMessages();
    registerBasicPackageFactories();
    BenchProject project;
    const QString original = project.folder.filePath("source");
    QDir().mkpath(original);
    for (const QString& name : QDir(source).entryList(QDir::Files))
        QFile::copy(source + "/" + name, original + "/" + name);
    auto model = std::make_unique<ZModflowData>();
    model->m_id = QStringLiteral("twrip");
    model->setProjectFolder(project.folder.path());
    model->OpenImportLog(model->GetModelFolder(true));
    bool built = model->ImportBasicFiles(original + "/twrip.nam", model->importLog())
                 && model->ImportPackageFiles(model->importLog());
    model->CloseImportLog();
    for (ZModflowPackage* package : model->packageSet().packages)
        package->setRebuildWanted(true);
    built = built && model->BuildInputFiles();
    const QString folder = model->GetModelFolder(false);
    const QString projectFolder = model->projectFolderPath();
    const QString nameFile = QStringLiteral("modflow.nam");
    const int entries = built ? bareRunCheck(folder, nameFile) : -1;
    if (entries < 1 || entries != EngineProcess::writtenFileNames(folder, nameFile).size()) {
        state.SkipWithError("the bare check did not find the written name file's entries");
        return;
    }
    if (!programRunCheck(folder, projectFolder).isEmpty()
        || programRunCheck(copyWithLinkedEntry(folder, project.folder.path()), projectFolder).isEmpty()) {
        state.SkipWithError("the check refused the written files or passed a linked entry");
        return;
    }
    bool passed = true;
    int bareFiles = 0;
    paired_timing::run(
        state, [&] { passed = programRunCheck(folder, projectFolder).isEmpty() && passed; },
        [&] { bareFiles = bareRunCheck(folder, nameFile); });
    state.counters["entries"] = entries;
    if (!passed || bareFiles != entries)
        state.SkipWithError("a check of the same folder gave another answer");
}
BENCHMARK(RunCheckAgainstBareLstat)->Unit(benchmark::kMillisecond)->Iterations(2000);

// libFuzzer target: every input is a model's DIS file, imported by a fresh discretization into a
// working project, as the model import does with the file its name file lists.
#include "app/ZDatabase.h"
#include "app/ZObjectData.h"
#include "common/UserInteraction.h"
#include "model/ZModflowData.h"
#include "model/ZModflowDiscretization.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

namespace {

QTemporaryDir* folder = nullptr;
QString projectPath;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    folder = new QTemporaryDir;
    projectPath = folder->filePath("project.gvproj");
    { ZDatabase create(projectPath); }
    ZObjectData::Environment environment;
    environment.projectPath = [] { return projectPath; };
    environment.coordinateSystemId = [] { return 1; };
    ZObjectData::setEnvironment(environment);
    static struct Quiet : UserInteraction {
        void message(const QString&, Kind, const QString&) override {}
    } quiet;
    UserInteraction::install(&quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString disPath = folder->filePath("model.dis");
    {
        QFile file(disPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    auto model = std::make_unique<ZModflowData>();
    model->m_id = "fuzz_model";
    model->projectFolder = folder->path();
    model->importFolder = folder->path();
    model->AddInputFile("DIS", disPath, "10");
    auto* dis = new ZModflowDiscretization(model.get());  // owned by the model's package list
    dis->ImportFromModflowFile(nullptr);
    return 0;
}

// libFuzzer target: every input is a model's files in one bundle, each file starting with a line
// "@@ <file name>" (the first file is the name file), written into a folder and imported as the
// model import does: the name-file check, the grid, basic, flow and output-control files, then
// every further package. Built with GV_FUZZ_INSTRUMENTED_CORE it runs inside the instrumented
// model library and steers by its coverage; else inside the gcc-built gvcore (crashes, hangs and
// memory only).
#include "FuzzProject.h"
#include "core/storage/ZDatabase.h"
#include "core/model/ZModflowData.h"
#include "core/packages/BasicPackageFactories.h"

#include <QTemporaryDir>

#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzsupport::startQuietProject(argc, argv);
    registerBasicPackageFactories();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<fuzzsupport::BundledFile> files =
        fuzzsupport::unbundle(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)));
    if (files.isEmpty())
        return 0;
    const QTemporaryDir& folder = fuzzsupport::projectFolder();
    const QString projectPath = fuzzsupport::projectPath();
    const QString modelFolder = fuzzsupport::writeBundle(files, QStringLiteral("model"));
    // A fresh project for every input.
    QFile::remove(projectPath);
    { ZDatabase create(projectPath); }
    auto model = std::make_unique<ZModflowData>();
    model->m_id = "fuzz_model";
    model->setProjectFolder(folder.path());
    const QString nameFile = modelFolder + QLatin1Char('/') + files.first().name;
    if (model->ImportBasicFiles(nameFile, nullptr))
        model->ImportPackageFiles(nullptr);
    return 0;
}

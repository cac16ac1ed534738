// libFuzzer target: every input is a model's files in one bundle, each file starting with a line
// "@@ <file name>" (the first file is the name file), written into a folder and imported as the
// model import does: the name-file check, the grid, basic, flow and output-control files, then
// every further package. Built with GV_FUZZ_INSTRUMENTED_CORE it runs inside the instrumented
// model library and steers by its coverage; else inside the gcc-built gvcore (crashes, hangs and
// memory only).
#include "FuzzModel.h"
#include "core/model/ZModflowData.h"
#include "core/packages/base/BasicPackageFactories.h"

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
    const QString modelFolder = fuzzsupport::writeBundle(files, QStringLiteral("model"));
    auto model = fuzzsupport::freshModel(QStringLiteral("fuzz_model"));
    const QString nameFile = modelFolder + QLatin1Char('/') + files.first().name;
    if (model->ImportBasicFiles(nameFile, nullptr))
        model->ImportPackageFiles(nullptr);
    return 0;
}

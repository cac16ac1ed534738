// libFuzzer target: a model whose files lie in folders of their own, imported through its name
// file as the model import does: the name file itself may lie in a sub-folder, and its entries may
// name files in sub-folders or in folders above it, where the import looks for the folder the
// engine runs in (up to three folders up). The input is a bundle (see FuzzProject.h) whose names
// may hold up to three folder names below up to three steps "../"; it is written into a folder
// three levels below the project folder, the first file being the name file. Seeds are the
// MODFLOW-2005 fixtures with their name file in a sub-folder, and run from the folder above theirs.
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
        fuzzsupport::unbundle(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)), true, 3);
    if (files.isEmpty())
        return 0;
    const QString modelFolder = fuzzsupport::writeBundle(files, QStringLiteral("tree/a/b/c"));
    auto model = fuzzsupport::freshModel(QStringLiteral("fuzz_folders"));
    if (model->ImportBasicFiles(QDir::cleanPath(modelFolder + QLatin1Char('/') + files.first().name), nullptr))
        model->ImportPackageFiles(nullptr);
    return 0;
}

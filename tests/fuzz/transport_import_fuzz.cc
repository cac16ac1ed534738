// libFuzzer target: every input is a transport model with its flow model in one bundle (see
// FuzzProject.h): the first file is the flow model's name file, the second the transport name
// file. The flow model's grid and basic files are imported, then the transport packages as the
// MT3D import reads them (BTN first, then the name file's order).
#include "FuzzModel.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZMt3dData.h"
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
    if (files.size() < 2)
        return 0;
    const QString modelFolder = fuzzsupport::writeBundle(files, QStringLiteral("model"));
    auto model = fuzzsupport::freshModel(QStringLiteral("fuzz_transport"));
    const QString flowNameFile = modelFolder + QLatin1Char('/') + files.at(0).name;
    if (!model->ImportBasicFiles(flowNameFile, nullptr))
        return 0;
    model->GetMt3dData()->importMt3dModel(flowNameFile, modelFolder + QLatin1Char('/') + files.at(1).name);
    return 0;
}

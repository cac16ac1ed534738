// libFuzzer target: every input is a SEAWAT model in one bundle (see FuzzProject.h), the first
// file its name file, which lists the flow and the transport files alike. The model is imported
// as the window imports a SEAWAT name file: the grid and basic files, then the flow packages and
// the transport part (BTN first, the variable-density and viscosity files VDF and VSC among the
// others). Seeds are the SEAWAT fixtures.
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
    auto model = fuzzsupport::freshModel(QStringLiteral("fuzz_seawat"));
    if (model->ImportBasicFiles(modelFolder + QLatin1Char('/') + files.first().name, nullptr))
        model->ImportModelFromNameFile();
    return 0;
}

// libFuzzer target: every input is a SEAWAT model in one bundle (see FuzzProject.h), the first
// file its name file, which lists the flow and the transport files alike. The model is imported
// as the window imports a SEAWAT name file: the grid and basic files, then the flow packages and
// the transport part (BTN first, the variable-density and viscosity files VDF and VSC among the
// others). Seeds are the SEAWAT fixtures.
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
    QFile::remove(projectPath);
    { ZDatabase create(projectPath); }
    auto model = std::make_unique<ZModflowData>();
    model->m_id = "fuzz_seawat";
    model->setProjectFolder(folder.path());
    if (model->ImportBasicFiles(modelFolder + QLatin1Char('/') + files.first().name, nullptr))
        model->ImportModelFromNameFile();
    return 0;
}

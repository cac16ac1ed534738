// libFuzzer target: every input is a model's DIS file, imported by a fresh discretization into a
// working project, as the model import does with the file its name file lists.
#include "FuzzProject.h"
#include "core/storage/ZDatabase.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"

#include <QFile>

#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzsupport::startQuietProject(argc, argv);
    { ZDatabase create(fuzzsupport::projectPath()); }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QTemporaryDir& folder = fuzzsupport::projectFolder();
    const QString disPath = folder.filePath("model.dis");
    {
        QFile file(disPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    auto model = std::make_unique<ZModflowData>();
    model->m_id = "fuzz_model";
    model->setProjectFolder(folder.path());
    model->setImportedFolder(folder.path());
    model->AddInputFile("DIS", disPath, "10");
    auto* dis = new ZModflowDiscretization(model->packageParts());  // owned by the model's package list
    dis->ImportFromModflowFile(nullptr);
    return 0;
}

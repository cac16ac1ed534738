// libFuzzer target: the MODPATH 7 output readers (pathline, end-point and time-series files) of
// a particle-tracking instance on a fixed grid of 20 columns, 21 rows and 3 layers (the MODPATH
// fixture's). The input's first byte picks the file (modulo 3), the rest is its text.
#include "FuzzProject.h"
#include "core/storage/ZDatabase.h"
#include "core/formats/ModflowReadError.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/modpath/ZModflowPathline.h"
#include "core/packages/base/BasicPackageFactories.h"

#include <QFile>

#include <cstdint>
#include <memory>

namespace {

struct Tracking
{
    std::unique_ptr<ZModflowData> model;
    std::unique_ptr<ZModflowPathline> instance;
};

Tracking& tracking()
{
    static Tracking t = [] {
        Tracking made;
        { ZDatabase create(fuzzsupport::projectPath()); }
        made.model = std::make_unique<ZModflowData>(nullptr, QString());
        made.model->setProjectFolder(fuzzsupport::projectFolder().path());
        made.model->InitializeNewModel([](ZModflowDiscretization& dis) {
            dis.NCOL = 20;
            dis.NROW = 21;
            dis.NLAY = 3;
            dis.NPER = 1;
            dis.newTotalWidthOfColumns = 10000.0;
            dis.newTotalWidthOfRows = 10500.0;
            dis.newTotalThickness = 300.0;
            dis.newTopElevation = 400.0;
            dis.newSimulationLength = 1.0;
            return true;
        });
        made.model->GetModelFolder(true);
        made.instance = std::make_unique<ZModflowPathline>(made.model.get(), nullptr);
        return made;
    }();
    return t;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzsupport::startQuietProject(argc, argv);
    registerBasicPackageFactories();
    tracking();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    ZModflowPathline& instance = *tracking().instance;
    static const char* const suffixes[] = {".pathline", ".endpoint", ".timeseries"};
    const int kind = data[0] % 3;
    QFile file(instance.instanceFilePath(QLatin1String(suffixes[kind])));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    file.close();
    // A refused file is the reader's answer: it throws its refusal, which the program's
    // ReadResults takes as the message it shows.
    try {
        switch (kind) {
        case 0:
            instance.ReadPathlineFile();
            break;
        case 1:
            instance.ReadEndPointFile();
            break;
        default:
            instance.ReadTimeSeriesFile();
            break;
        }
    } catch (const ModflowReadError&) {
    }
    return 0;
}

// libFuzzer target: one transport package's file read alone, as a package's own import reads a
// file it is given (no name file), into a model of MT3D's test problem 7's grid (21 x 15 x 8 cells,
// one steady period) with one species. The first byte picks the package: 0 BTN, 1 ADV, 2 DSP, 3
// SSM, 4 RCT, 5 GCG, 6 VDF, 7 VSC, 8 SFT, 9 LKT; the rest is its file. Seeds are the transport
// fixtures' files.
#include "FuzzModel.h"
#include "core/model/ZMt3dData.h"
#include "core/model/species.h"
#include "core/packages/base/BasicPackageFactories.h"
#include "core/transport/Mt3dADVPackage.h"
#include "core/transport/Mt3dBTNPackage.h"
#include "core/transport/Mt3dDSPPackage.h"
#include "core/transport/Mt3dGCGPackage.h"
#include "core/transport/Mt3dLKTPackage.h"
#include "core/transport/Mt3dRCTPackage.h"
#include "core/transport/Mt3dSFTPackage.h"
#include "core/transport/Mt3dSSMPackage.h"
#include "core/transport/SeawatVDFPackage.h"
#include "core/transport/SeawatVSCPackage.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzsupport::startQuietProject(argc, argv);
    registerBasicPackageFactories();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    auto model = fuzzsupport::modelOnAGrid(QStringLiteral("fuzz_transport_file"), 21, 15, 8);
    ZMt3dData& transport = *model->GetMt3dData();
    if (!transport.speciesList.isEmpty())
        transport.speciesList.first()->isActive = true;
    Mt3dPackage* const packages[] = {transport.btn, transport.adv, transport.dsp, transport.ssm, transport.rct,
                                     transport.gcg, transport.vdf, transport.vsc, transport.sft, transport.lkt};
    Mt3dPackage* package = packages[data[0] % std::size(packages)];
    if (!package)
        return 0;
    const QString path = fuzzsupport::projectFolder().filePath(QStringLiteral("transport.file"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data) + 1, qint64(size - 1));
    file.close();
    package->ImportFromMt3dFile(nullptr, path);
    return 0;
}

#include "core/transport/TransportPackageFactories.h"
#include "core/model/ModelParts.h"

#include "core/model/ZMt3dData.h"
#include "core/transport/CtsWellCheck.h"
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

void registerTransportPackageFactory()
{
    ZMt3dData::registerPackageSetFactory([](ZMt3dData& t) {
        const PackageParts parts = packagePartsOf(t.model);
        t.adv = new Mt3dADVPackage(parts, &t);
        t.btn = new Mt3dBTNPackage(parts, &t);
        t.dsp = new Mt3dDSPPackage(parts, &t);
        t.rct = new Mt3dRCTPackage(parts, &t);
        t.ssm = new Mt3dSSMPackage(parts, &t);
        t.gcg = new Mt3dGCGPackage(parts, &t);
        t.sft = new Mt3dSFTPackage(parts, &t);
        t.lkt = new Mt3dLKTPackage(parts, &t);
        t.vdf = new SeawatVDFPackage(parts, &t);
        t.vsc = new SeawatVSCPackage(parts, &t);
        t.packages = {t.adv, t.btn, t.dsp, t.rct, t.ssm, t.gcg, t.sft, t.lkt, t.vdf, t.vsc};
    });
    CtsWellCheck::registerCheck();
}

namespace {

[[maybe_unused]] const bool transportPackageFactoryInPlace = (registerTransportPackageFactory(), true);

}  // namespace

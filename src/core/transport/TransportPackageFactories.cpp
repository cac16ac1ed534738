#include "core/transport/TransportPackageFactories.h"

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
        ZModflowData* model = t.model;
        t.adv = new Mt3dADVPackage(model, &t);
        t.btn = new Mt3dBTNPackage(model, &t);
        t.dsp = new Mt3dDSPPackage(model, &t);
        t.rct = new Mt3dRCTPackage(model, &t);
        t.ssm = new Mt3dSSMPackage(model, &t);
        t.gcg = new Mt3dGCGPackage(model, &t);
        t.sft = new Mt3dSFTPackage(model, &t);
        t.lkt = new Mt3dLKTPackage(model, &t);
        t.vdf = new SeawatVDFPackage(model, &t);
        t.vsc = new SeawatVSCPackage(model, &t);
        t.packages = {t.adv, t.btn, t.dsp, t.rct, t.ssm, t.gcg, t.sft, t.lkt, t.vdf, t.vsc};
    });
    CtsWellCheck::registerCheck();
}

namespace {

[[maybe_unused]] const bool transportPackageFactoryInPlace = (registerTransportPackageFactory(), true);

}  // namespace

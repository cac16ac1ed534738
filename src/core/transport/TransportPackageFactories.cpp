#include "transport/TransportPackageFactories.h"

#include "model/ZMt3dData.h"
#include "transport/CtsWellCheck.h"
#include "transport/Mt3dADVPackage.h"
#include "transport/Mt3dBTNPackage.h"
#include "transport/Mt3dDSPPackage.h"
#include "transport/Mt3dGCGPackage.h"
#include "transport/Mt3dLKTPackage.h"
#include "transport/Mt3dRCTPackage.h"
#include "transport/Mt3dSFTPackage.h"
#include "transport/Mt3dSSMPackage.h"
#include "transport/SeawatVDFPackage.h"
#include "transport/SeawatVSCPackage.h"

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

#include "packages/BasicPackageFactories.h"

#include "model/ZModflowData.h"
#include "packages/ZModflowBCFPackage.h"
#include "packages/ZModflowBasicPackage.h"
#include "packages/ZModflowGagePackage.h"
#include "packages/ZModflowLPFPackage.h"
#include "packages/ZModflowOCPackage.h"
#include "packages/ZModflowPCGPackage.h"
#include "packages/ZModflowRCHPackage.h"
#include "packages/ZModflowUPWPackage.h"
#include "packages/ZModflowWELPackage.h"
#include "packages/ZModflowWetting.h"

#include "packages/ZModflowCHDPackage.h"
#include "packages/ZModflowDRNPackage.h"
#include "packages/ZModflowRIVPackage.h"

void registerBasicPackageFactories()
{
    using Kind = ZModflowData::PackageKind;
    ZModflowData::registerPackageFactory(Kind::Basic, [](ZModflowData& m) { return new ZModflowBasicPackage(&m); });
    ZModflowData::registerPackageFactory(Kind::OC, [](ZModflowData& m) { return new ZModflowOCPackage(&m); });
    ZModflowData::registerPackageFactory(Kind::GAGE, [](ZModflowData& m) { return new ZModflowGagePackage(&m); });
    ZModflowData::registerPackageFactory(Kind::PCG, [](ZModflowData& m) { return new ZModflowPCGPackage(&m); });
    ZModflowData::registerPackageFactory(Kind::Wetting, [](ZModflowData& m) { return new ZModflowWetting(&m, nullptr); });
    ZModflowBCFPackage::registerFactory();
    ZModflowLPFPackage::registerFactory();
    ZModflowUPWPackage::registerFactory();
    ZModflowRCHPackage::registerFactory();
    ZModflowWELPackage::registerFactory();

    ZModflowCHDPackage::registerFactory();
    ZModflowRIVPackage::registerFactory();
    ZModflowDRNPackage::registerFactory();
}

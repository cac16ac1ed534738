#include "packages/BasicPackageFactories.h"

#include "packages/ConstantHeadDryCheck.h"
#include "packages/ZModflowAquiferProperty.h"
#include "packages/ZModflowBCFPackage.h"
#include "packages/ZModflowBasicPackage.h"
#include "packages/ZModflowDE4Package.h"
#include "packages/ZModflowETSPackage.h"
#include "packages/ZModflowEVTPackage.h"
#include "packages/ZModflowFHBPackage.h"
#include "packages/ZModflowGagePackage.h"
#include "packages/ZModflowGHBPackage.h"
#include "packages/ZModflowHFBPackage.h"
#include "packages/ZModflowIBSPackage.h"
#include "packages/ZModflowLAKPackage.h"
#include "packages/ZModflowMNW1Package.h"
#include "packages/ZModflowMNW2Package.h"
#include "packages/ZModflowGMGPackage.h"
#include "packages/ZModflowLPFPackage.h"
#include "packages/ZModflowNWTPackage.h"
#include "packages/ZModflowOCPackage.h"
#include "packages/ZModflowPCGNPackage.h"
#include "packages/ZModflowPCGPackage.h"
#include "packages/ZModflowRCHPackage.h"
#include "packages/ZModflowRESPackage.h"
#include "packages/ZModflowSFR2Package.h"
#include "packages/ZModflowSIPPackage.h"
#include "packages/ZModflowSTRPackage.h"
#include "packages/ZModflowSUBPackage.h"
#include "packages/ZModflowSWI2Package.h"
#include "packages/ZModflowUPWPackage.h"
#include "packages/ZModflowUZFPackage.h"
#include "packages/ZModflowWELPackage.h"
#include "packages/ZModflowWetting.h"

#include "packages/ZModflowCHDPackage.h"
#include "packages/ZModflowDRNPackage.h"
#include "packages/ZModflowDRTPackage.h"
#include "packages/ZModflowRIVPackage.h"

void registerBasicPackageFactories()
{
    using Kind = PackageKind;
    PackageKindTable::registerFactory(Kind::Basic, [](ZModflowData& m) { return new ZModflowBasicPackage(&m); });
    PackageKindTable::registerFactory(Kind::OC, [](ZModflowData& m) { return new ZModflowOCPackage(&m); });
    PackageKindTable::registerFactory(Kind::GAGE, [](ZModflowData& m) { return new ZModflowGagePackage(&m); });
    PackageKindTable::registerFactory(Kind::PCG, [](ZModflowData& m) { return new ZModflowPCGPackage(&m); });
    PackageKindTable::registerFactory(Kind::Wetting, [](ZModflowData& m) { return new ZModflowWetting(&m, nullptr); });
    ZModflowBCFPackage::registerFactory();
    ZModflowLPFPackage::registerFactory();
    ZModflowUPWPackage::registerFactory();
    ZModflowUZFPackage::registerFactory();
    ZModflowRCHPackage::registerFactory();
    ZModflowEVTPackage::registerFactory();
    ZModflowETSPackage::registerFactory();
    ZModflowRESPackage::registerFactory();
    ZModflowSFR2Package::registerFactory();
    ZModflowSTRPackage::registerFactory();
    ZModflowWELPackage::registerFactory();
    ZModflowGHBPackage::registerFactory();
    ZModflowLAKPackage::registerFactory();
    ZModflowSUBPackage::registerFactory();
    ZModflowSWI2Package::registerFactory();
    ZModflowIBSPackage::registerFactory();
    ZModflowFHBPackage::registerFactory();
    ZModflowMNW1Package::registerFactory();
    ZModflowMNW2Package::registerFactory();

    ZModflowCHDPackage::registerFactory();
    ZModflowRIVPackage::registerFactory();
    ZModflowDRNPackage::registerFactory();
    ZModflowHFBPackage::registerFactory();
    ZModflowDRTPackage::registerFactory();
}

void registerDefaultModelFactories()
{
    using Kind = PackageKind;
    PackageKindTable::registerFactory(Kind::DE4, [](ZModflowData& m) { return new ZModflowDE4Package(&m); });
    PackageKindTable::registerFactory(Kind::GMG, [](ZModflowData& m) { return new ZModflowGMGPackage(&m); });
    PackageKindTable::registerFactory(Kind::NWT, [](ZModflowData& m) { return new ZModflowNWTPackage(&m); });
    PackageKindTable::registerFactory(Kind::PCGN, [](ZModflowData& m) { return new ZModflowPCGNPackage(&m); });
    PackageKindTable::registerFactory(Kind::SIP, [](ZModflowData& m) { return new ZModflowSIPPackage(&m); });
    ZModflowData::registerImportedModelCheck(ConstantHeadDryCheck::checkImportedModel);
    ZModflowData::registerCellArrayFactory([](ZModflowData& m, int dataType) {
        return new ZModflowAquiferProperty(dataType, &m, nullptr, QString(), QString(), 0.0, 1, -1e30, 1e30,
                                           QString(), true);
    });
}

namespace {

// Every model has these without anyone's start-up: they are in place once the model library is
// loaded, as they were when the model made them itself.
[[maybe_unused]] const bool defaultModelFactoriesInPlace = (registerDefaultModelFactories(), true);

}  // namespace

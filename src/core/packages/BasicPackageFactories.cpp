#include "packages/BasicPackageFactories.h"

#include "model/ZModflowData.h"

#include "packages/ConstantHeadDryCheck.h"
#include "packages/ZModflowAquiferProperty.h"
#include "packages/ZModflowBCFPackage.h"
#include "packages/ZModflowBasicPackage.h"
#include "packages/ZModflowCHDPackage.h"
#include "packages/ZModflowDE4Package.h"
#include "packages/ZModflowDRNPackage.h"
#include "packages/ZModflowDRTPackage.h"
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
#include "packages/ZModflowRIVPackage.h"
#include "packages/ZModflowSFR2Package.h"
#include "packages/ZModflowSIPPackage.h"
#include "packages/ZModflowSTRPackage.h"
#include "packages/ZModflowSUBPackage.h"
#include "packages/ZModflowSWI2Package.h"
#include "packages/ZModflowUPWPackage.h"
#include "packages/ZModflowUZFPackage.h"
#include "packages/ZModflowWELPackage.h"
#include "packages/ZModflowWetting.h"
#include "model/ZModflowData.h"

#include <type_traits>

namespace {

using Kind = PackageKind;

// A package of the class for a model, the factory of a kind's row in the package-kind table.
template <class Package>
ZModflowPackage* madeFor(ZModflowData& model)
{
    if constexpr (std::is_constructible_v<Package, ZModflowData*, ZItemLink*>)
        return new Package(&model, nullptr);
    else
        return new Package(&model);
}

// The class a kind's packages are made of.
struct ClassRow {
    Kind kind;
    ZModflowPackage* (*make)(ZModflowData&);
};

// clang-format off
constexpr ClassRow kClassRows[] = {
    {Kind::Basic,   madeFor<ZModflowBasicPackage>},
    {Kind::BCF,     madeFor<ZModflowBCFPackage>},
    {Kind::LPF,     madeFor<ZModflowLPFPackage>},
    {Kind::UPW,     madeFor<ZModflowUPWPackage>},
    {Kind::CHD,     madeFor<ZModflowCHDPackage>},
    {Kind::DRN,     madeFor<ZModflowDRNPackage>},
    {Kind::DRT,     madeFor<ZModflowDRTPackage>},
    {Kind::EVT,     madeFor<ZModflowEVTPackage>},
    {Kind::ETS,     madeFor<ZModflowETSPackage>},
    {Kind::FHB,     madeFor<ZModflowFHBPackage>},
    {Kind::GHB,     madeFor<ZModflowGHBPackage>},
    {Kind::HFB,     madeFor<ZModflowHFBPackage>},
    {Kind::IBS,     madeFor<ZModflowIBSPackage>},
    {Kind::LAK,     madeFor<ZModflowLAKPackage>},
    {Kind::MNW1,    madeFor<ZModflowMNW1Package>},
    {Kind::MNW2,    madeFor<ZModflowMNW2Package>},
    {Kind::OC,      madeFor<ZModflowOCPackage>},
    {Kind::RCH,     madeFor<ZModflowRCHPackage>},
    {Kind::RES,     madeFor<ZModflowRESPackage>},
    {Kind::RIV,     madeFor<ZModflowRIVPackage>},
    {Kind::SFR2,    madeFor<ZModflowSFR2Package>},
    {Kind::STR,     madeFor<ZModflowSTRPackage>},
    {Kind::SUB,     madeFor<ZModflowSUBPackage>},
    {Kind::SWI2,    madeFor<ZModflowSWI2Package>},
    {Kind::UZF,     madeFor<ZModflowUZFPackage>},
    {Kind::WEL,     madeFor<ZModflowWELPackage>},
    {Kind::GAGE,    madeFor<ZModflowGagePackage>},
    {Kind::Wetting, madeFor<ZModflowWetting>},
    {Kind::PCG,     madeFor<ZModflowPCGPackage>},
};

// The solvers every model makes on use, in place as soon as the model library is loaded.
constexpr ClassRow kSolverClassRows[] = {
    {Kind::DE4,  madeFor<ZModflowDE4Package>},
    {Kind::GMG,  madeFor<ZModflowGMGPackage>},
    {Kind::NWT,  madeFor<ZModflowNWTPackage>},
    {Kind::PCGN, madeFor<ZModflowPCGNPackage>},
    {Kind::SIP,  madeFor<ZModflowSIPPackage>},
};
// clang-format on

template <size_t N>
void registerClassRows(const ClassRow (&rows)[N])
{
    for (const ClassRow& row : rows)
        PackageKindTable::registerFactory(row.kind, row.make);
}

}  // namespace

void registerBasicPackageFactories()
{
    registerClassRows(kClassRows);
}

void registerPackageFactory(PackageKind kind)
{
    for (const ClassRow& row : kClassRows)
        if (row.kind == kind)
            PackageKindTable::registerFactory(kind, row.make);
}

void registerDefaultModelFactories()
{
    registerClassRows(kSolverClassRows);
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

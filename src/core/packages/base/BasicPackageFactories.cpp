/*
 * Ties each package kind to a function that builds its class, and hands these pairs to
 * PackageKindTable, so that code creating a package needs just the kind and a model. The pairs
 * stand in two tables. The solver table is registered while static objects are initialized,
 * together with the imported-model check and the cell array factory; the larger table waits for a
 * call, either for all its rows or for a single kind.
 */
#include "core/packages/base/BasicPackageFactories.h"

#include "core/model/ZModflowData.h"

#include "core/packages/flow/ConstantHeadDryCheck.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"
#include "core/packages/bcf/ZModflowBCFPackage.h"
#include "core/packages/basic/ZModflowBasicPackage.h"
#include "core/packages/chd/ZModflowCHDPackage.h"
#include "core/packages/de4/ZModflowDE4Package.h"
#include "core/packages/drn/ZModflowDRNPackage.h"
#include "core/packages/drt/ZModflowDRTPackage.h"
#include "core/packages/ets/ZModflowETSPackage.h"
#include "core/packages/evt/ZModflowEVTPackage.h"
#include "core/packages/fhb/ZModflowFHBPackage.h"
#include "core/packages/gage/ZModflowGagePackage.h"
#include "core/packages/ghb/ZModflowGHBPackage.h"
#include "core/packages/hfb/ZModflowHFBPackage.h"
#include "core/packages/ibs/ZModflowIBSPackage.h"
#include "core/packages/lak/ZModflowLAKPackage.h"
#include "core/packages/mnw1/ZModflowMNW1Package.h"
#include "core/packages/mnw2/ZModflowMNW2Package.h"
#include "core/packages/gmg/ZModflowGMGPackage.h"
#include "core/packages/lpf/ZModflowLPFPackage.h"
#include "core/packages/nwt/ZModflowNWTPackage.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/packages/pcgn/ZModflowPCGNPackage.h"
#include "core/packages/pcg/ZModflowPCGPackage.h"
#include "core/packages/rch/ZModflowRCHPackage.h"
#include "core/packages/res/ZModflowRESPackage.h"
#include "core/packages/riv/ZModflowRIVPackage.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "core/packages/sip/ZModflowSIPPackage.h"
#include "core/packages/str/ZModflowSTRPackage.h"
#include "core/packages/sub/ZModflowSUBPackage.h"
#include "core/packages/swi2/ZModflowSWI2Package.h"
#include "core/packages/upw/ZModflowUPWPackage.h"
#include "core/packages/uzf/ZModflowUZFPackage.h"
#include "core/packages/wel/ZModflowWELPackage.h"
#include "core/packages/wetting/ZModflowWetting.h"
#include "core/model/ZModflowData.h"

#include <type_traits>

namespace {

using Kind = PackageKind;

// A package of the class for a model, the factory of a kind's row in the package-kind table.
template <class Package>
ZModflowPackage* madeFor(ZModflowData& model)
{
    // Some package classes take an item link and others just the parts. The test is made at
    // compile time and the branch not chosen is never instantiated, so a class needs one of the
    // two constructors, not both. A class offering both is built through the first, with a null
    // link. The result is a bare pointer from new, which the caller has to take over.
    if constexpr (std::is_constructible_v<Package, const PackageParts&, ZItemLink*>)
        return new Package(model.packageParts(), nullptr);
    else
        return new Package(model.packageParts());
}

// The class a kind's packages are made of.
struct ClassRow {
    Kind kind;
    // A plain function pointer keeps the row a literal type, which lets the tables be constexpr
    // and hold their values before any dynamic initialization runs.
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
    // The array is taken by reference so that its length N is deduced; a row added to a table is
    // registered without a count to update.
    for (const ClassRow& row : rows)
        PackageKindTable::registerFactory(row.kind, row.make);
}

}  // namespace

// Covers the first table alone. The solvers in kSolverClassRows come from
// registerDefaultModelFactories(), whereas PCG has its row in the first table and so depends on
// this call or on registerPackageFactory().
void registerBasicPackageFactories()
{
    registerClassRows(kClassRows);
}

// Registers one kind without the rest of the table. A kind with no row in kClassRows, DE4 for
// example, matches nothing and the call ends silently, leaving the registrations as they were.
void registerPackageFactory(PackageKind kind)
{
    for (const ClassRow& row : kClassRows)
        if (row.kind == kind)
            PackageKindTable::registerFactory(kind, row.make);
}

// Runs during static initialization, before main() when the library is linked at start-up. The
// rows are constant-initialized and therefore ready, but whatever the registration functions store
// into must be usable that early too, since the order of dynamic initialization between source
// files is not fixed.
void registerDefaultModelFactories()
{
    registerClassRows(kSolverClassRows);
    ZModflowData::registerImportedModelCheck(ConstantHeadDryCheck::checkImportedModel);
    // The lambda captures nothing and gets its model as an argument, so one registration serves
    // every model. Each call makes a new property from that model's own parts; just the data type
    // varies between calls, the remaining arguments being the same for all.
    ZModflowData::registerCellArrayFactory([](ZModflowData& m, int dataType) {
        return new ZModflowAquiferProperty(dataType, m.packageParts(), nullptr, QString(), QString(), 0.0, 1, -1e30, 1e30,
                                           QString(), true);
    });
}

namespace {

// Every model has these without anyone's start-up: they are in place once the model library is
// loaded, as they were when the model made them itself.
[[maybe_unused]] const bool defaultModelFactoriesInPlace = (registerDefaultModelFactories(), true);

}  // namespace

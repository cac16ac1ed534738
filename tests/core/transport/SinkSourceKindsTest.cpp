// Every package kind answers the two transport questions from its one row of the kind table:
// whether its flows carry solute (then the transport inspection asks for the mixing package),
// and which transport input files an edit of its data outdates.
#include "core/app/XEnum.h"
#include "core/model/PackageSinkSources.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/transport/TransportTestProject.h"
#include "core/model/ConcentrationCells.h"
#include "core/packages/drt/ZModflowDRTPackage.h"
#include "core/packages/fhb/ZModflowFHBPackage.h"
#include "core/packages/ghb/ZModflowGHBPackage.h"
#include "core/packages/mnw1/ZModflowMNW1Package.h"
#include "core/packages/mnw2/ZModflowMNW2Package.h"
#include "core/packages/res/ZModflowRESPackage.h"
#include "core/packages/riv/ZModflowRIVPackage.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "core/packages/str/ZModflowSTRPackage.h"
#include "core/packages/wel/ZModflowWELPackage.h"
#include "support/InertPackage.h"
#include "core/transport/Mt3dSSMPackage.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QTextStream>

#include <typeinfo>

namespace {

using Kind = PackageKind;
using Info = PackageKindInfo;

// The flow packages whose presence, in use or not, makes the mixing package required.
const QList<Kind> kSoluteCarriers = {Kind::GHB, Kind::RIV, Kind::DRN, Kind::DRT, Kind::RCH, Kind::EVT,
                                     Kind::ETS, Kind::WEL, Kind::MNW1, Kind::MNW2, Kind::STR, Kind::SFR2,
                                     Kind::LAK, Kind::UZF, Kind::CHD, Kind::RES, Kind::FHB};
// The flow packages whose edits outdate the mixing package's file; the unsaturated zone reaches
// that file only through the mixing package's own options, so its edits do not.
const QList<Kind> kMixingOutdaters = {Kind::WEL, Kind::RIV, Kind::DRN, Kind::GHB, Kind::CHD, Kind::FHB,
                                      Kind::RES, Kind::STR, Kind::RCH, Kind::EVT, Kind::ETS, Kind::DRT,
                                      Kind::MNW1, Kind::MNW2, Kind::SFR2, Kind::LAK};

// The source type (ITYPE) of each kind's point sources in the mixing file; the kinds not listed
// have none of their own (drains and barriers add to MXSS only; areal kinds give arrays).
const QMap<Kind, int> kSourceTypes = {{Kind::CHD, 1},  {Kind::WEL, 2},   {Kind::RIV, 4},   {Kind::GHB, 5},
                                      {Kind::STR, 21}, {Kind::RES, 22},  {Kind::FHB, 23},  {Kind::LAK, 26},
                                      {Kind::MNW1, 27}, {Kind::MNW2, 27}, {Kind::DRT, 28}, {Kind::SFR2, 30}};
// The source types whose concentrations the import gives to the package's own cells; constant
// heads and lakes are read into arrays instead.
const QList<Kind> kCellConcentrationKinds = {Kind::WEL,  Kind::RIV,  Kind::GHB, Kind::STR, Kind::RES, Kind::FHB,
                                             Kind::MNW1, Kind::MNW2, Kind::DRT, Kind::SFR2};

QList<Kind> allKinds()
{
    return PackageKindTable::kindsWhere([](const Info&) { return true; });
}

class SinkSourceKindsTest : public ::testing::Test, public TransportTestProject
{
protected:
    // A model holding one inactive package of the kind.
    std::unique_ptr<ZModflowData> modelWith(Kind kind)
    {
        auto model = makeModel("k1", 2, 2, 1, 1);
        auto* package = new testsupport::InertPackage(model->packageParts());
        package->m_Type = PackageKindTable::info(kind).dataType;
        package->Active = false;
        model->packageSet().registerPackage(kind, package);
        return model;
    }

    static bool mixingRequired(ZModflowData& model)
    {
        QString text;
        QTextStream log(&text);
        return !ZMt3dData::checkSSMRequired(&log, &model, false, 0);
    }

    // The transport packages (by object type) that an edit of the kind's data marks changed.
    static QStringList transportMarkedBy(ZModflowData& model, Kind kind)
    {
        ZMt3dData& transport = *model.GetMt3dData();
        for (ZModflowPackage* package : transport.packages)
            package->setStatus(ZModflowPackage::FileBuilt);
        model.MarkPackagesModified(PackageKindTable::info(kind).dataType);
        QStringList marked;
        for (ZModflowPackage* package : transport.packages)
            if (package->status() == ZModflowPackage::DataChanged)
                marked << package->m_qsObjectType;
        return marked;
    }

    BasicPackageClasses classes;
};

TEST_F(SinkSourceKindsTest, EveryKindAnswersFromItsRow)
{
    for (Kind kind : allKinds()) {
        const Info& info = PackageKindTable::info(kind);
        const std::string name = modelDataTypeName(info.dataType).toStdString();
        EXPECT_EQ(info.sinkSource, kSoluteCarriers.contains(kind)) << name;
        EXPECT_EQ(info.outdatesTransportMixing, kMixingOutdaters.contains(kind)) << name;
        EXPECT_EQ(info.outdatesStreamTransport, kind == Kind::SFR2) << name;
        EXPECT_EQ(info.sinkSourceType, kSourceTypes.value(kind, 0)) << name;
        EXPECT_EQ(info.concentrationPerCell, kCellConcentrationKinds.contains(kind)) << name;
        if (info.sinkSourceType != 0) {
            EXPECT_TRUE(info.sinkSource) << name;
        }

        auto model = modelWith(kind);
        EXPECT_EQ(mixingRequired(*model), info.sinkSource) << name;
        QStringList expected;
        if (info.outdatesTransportMixing)
            expected << "MDT_MT3DSSM";
        if (info.outdatesStreamTransport)
            expected << "MDT_MT3DSFT";
        EXPECT_EQ(transportMarkedBy(*model, kind), expected) << name;
    }
}

// The kinds whose flows carry solute are those whose active package alone puts the mixing file
// on a steady model's name file: the engines stop without it where the link file holds their
// flows, whether their cells keep concentrations or not.
TEST_F(SinkSourceKindsTest, SoluteCarryingKindsAloneEnterTheMixingFile)
{
    for (Kind kind : allKinds()) {
        auto model = modelWith(kind);
        Mt3dSSMPackage* ssm = model->GetMt3dData()->ssm;
        ssm->Active = true;
        model->packageSet().typedPackage(kind)->Active = true;
        EXPECT_EQ(!ssm->GetNameFileEntry().isEmpty(), PackageKindTable::info(kind).sinkSource)
            << modelDataTypeName(PackageKindTable::info(kind).dataType).toStdString();
    }
}

std::unique_ptr<ConcentrationCells> concentrationCellsOf(ZModflowPackage& package)
{
    PackageSinkSources* sources = package.sinkSources();
    return sources ? sources->concentrationCells(0) : nullptr;
}

// The kinds whose cells keep concentrations are those whose package hands the mixing file's
// import its cells of a period; an inactive MNW2 hands none, MNW1 then taking the type they share.
TEST_F(SinkSourceKindsTest, CellConcentrationKindsHandTheirCellsToTheMixingImport)
{
    auto model = makeModel("k2", 2, 2, 1, 1);
    for (Kind kind : allKinds()) {
        ZModflowPackage* package = model->packageCreatedOnUse(kind);
        ASSERT_NE(package, nullptr);
        package->Active = true;
        EXPECT_EQ(concentrationCellsOf(*package) != nullptr, PackageKindTable::info(kind).concentrationPerCell)
            << modelDataTypeName(PackageKindTable::info(kind).dataType).toStdString();
    }
    ZModflowPackage* multiNode = model->packageSet().typedPackage(Kind::MNW2);
    multiNode->Active = false;
    EXPECT_EQ(concentrationCellsOf(*multiNode), nullptr);
}

// A boundary package made without a model hands the mixing file's import its cells, of which
// there are none: no source finds a cell there, and nothing is stored.
template <class Package>
void expectNoCellsWithoutAModel()
{
    Package package(PackageParts{}, nullptr);
    package.Active = true;
    const std::unique_ptr<ConcentrationCells> cells = concentrationCellsOf(package);
    ASSERT_NE(cells, nullptr) << typeid(Package).name();
    EXPECT_FALSE(cells->serve(0, {1.0}, {})) << typeid(Package).name();
    cells->zeroUnserved({});
    EXPECT_FALSE(cells->valuesChanged()) << typeid(Package).name();
    EXPECT_TRUE(cells->held().isEmpty()) << typeid(Package).name();
}

TEST_F(SinkSourceKindsTest, PackagesWithoutAModelHaveNoCellsToFillAndNoMixingToAskFor)
{
    expectNoCellsWithoutAModel<ZModflowWELPackage>();
    expectNoCellsWithoutAModel<ZModflowRIVPackage>();
    expectNoCellsWithoutAModel<ZModflowGHBPackage>();
    expectNoCellsWithoutAModel<ZModflowDRTPackage>();
    expectNoCellsWithoutAModel<ZModflowMNW1Package>();
    expectNoCellsWithoutAModel<ZModflowMNW2Package>();
    expectNoCellsWithoutAModel<ZModflowSTRPackage>();
    expectNoCellsWithoutAModel<ZModflowSFR2Package>();
    expectNoCellsWithoutAModel<ZModflowRESPackage>();
    expectNoCellsWithoutAModel<ZModflowFHBPackage>();
    // Without a flow model, no package, constant head or transient period calls for the mixing file.
    Mt3dSSMPackage mixing(PackageParts{}, nullptr);
    mixing.Active = true;
    EXPECT_TRUE(mixing.GetNameFileEntry().isEmpty());
}

TEST_F(SinkSourceKindsTest, UnsaturatedZoneCarriesSoluteWithoutOutdatingTheMixingFile)
{
    auto model = modelWith(Kind::UZF);
    EXPECT_TRUE(mixingRequired(*model));
    EXPECT_TRUE(transportMarkedBy(*model, Kind::UZF).isEmpty());
    EXPECT_TRUE(transportMarkedBy(*model, Kind::LAK).contains("MDT_MT3DSSM")) << "a lake edit without a lake";
}

}  // namespace

// The package-kind table: each row answers for its kind, and the columns that order or dispatch
// stay unambiguous (a shared place or import type would make the order or the reader depend on
// the row's position without anyone noticing).
#include "core/app/XEnum.h"
#include "core/model/ModflowRunSettings.h"
#include "core/model/PackageKindTable.h"

#include <gtest/gtest.h>

#include <QMap>

#include <iterator>

namespace {

using Kind = PackageKind;
using Info = PackageKindInfo;

QList<Kind> allKinds()
{
    return PackageKindTable::kindsWhere([](const Info&) { return true; });
}

TEST(PackageKindTableTest, EachDataTypeLeadsBackToItsKind)
{
    ASSERT_EQ(allKinds().size(), PackageKindTable::kCount);
    for (Kind kind : allKinds()) {
        Kind found = Kind::Basic;
        ASSERT_TRUE(PackageKindTable::kindOfType(PackageKindTable::info(kind).dataType, found));
        EXPECT_EQ(found, kind) << qPrintable(modelDataTypeName(PackageKindTable::info(kind).dataType));
    }
}

TEST(PackageKindTableTest, ImportTypesAndPlacesBelongToOneKindEach)
{
    QMap<QString, Kind> importType;
    QMap<int, Kind> inspection;
    QMap<int, Kind> tree;
    for (Kind kind : allKinds()) {
        const Info& info = PackageKindTable::info(kind);
        for (const QString& type : info.importTypes) {
            EXPECT_FALSE(importType.contains(type)) << qPrintable(type);
            EXPECT_EQ(type, type.toLower());
            importType.insert(type, kind);
        }
        for (auto [place, seen] : {std::pair{info.inspectionPlace, &inspection}, std::pair{info.treePlace, &tree}}) {
            if (place == 0)
                continue;
            EXPECT_FALSE(seen->contains(place)) << "place " << place;
            seen->insert(place, kind);
        }
    }
    for (const QString& type : importType.keys()) {
        Kind kind = Kind::Basic;
        ASSERT_TRUE(PackageKindTable::kindOfImportType(type, kind));
        EXPECT_EQ(kind, importType.value(type));
    }
    Kind none = Kind::Basic;
    EXPECT_FALSE(PackageKindTable::kindOfImportType("bas6", none));
    EXPECT_EQ(PackageKindTable::kindsByPlace(&Info::inspectionPlace), inspection.values());
    EXPECT_EQ(PackageKindTable::kindsByPlace(&Info::treePlace), tree.values());
}

// Every kind that writes a file enters it on the name file under its row's type and unit, and no
// two kinds share a unit but the two stream packages, whose shared 122 the name file's build
// resolves when both are in use.
TEST(PackageKindTableTest, EveryWrittenFileHasItsOwnNameFileTypeAndUnit)
{
    QMap<int, Kind> unitOwner;
    for (Kind kind : allKinds()) {
        const Info& info = PackageKindTable::info(kind);
        SCOPED_TRACE(int(kind));
        EXPECT_EQ(info.fileType.isEmpty(), info.defaultFileName.isEmpty());
        EXPECT_EQ(info.fileUnit > 0, !info.fileType.isEmpty());
        if (info.fileUnit == 0)
            continue;
        if (unitOwner.contains(info.fileUnit))
            EXPECT_TRUE(kind == Kind::STR && unitOwner.value(info.fileUnit) == Kind::SFR2) << info.fileUnit;
        else
            unitOwner.insert(info.fileUnit, kind);
    }
    EXPECT_EQ(PackageKindTable::info(Kind::Basic).fileType, "BAS6");
    EXPECT_EQ(PackageKindTable::info(Kind::SFR2).fileType, "SFR");
}

// Every kind that writes a file names its packages once: the model keeps its packages, and the
// name file its lines, in the order of those names, so no two kinds may share one.
TEST(PackageKindTableTest, EveryKindThatWritesAFileHasItsOwnName)
{
    QMap<QString, Kind> owner;
    for (Kind kind : allKinds()) {
        const Info& info = PackageKindTable::info(kind);
        if (info.defaultFileName.isEmpty())
            continue;
        EXPECT_FALSE(info.name.isEmpty()) << qPrintable(info.defaultFileName);
        EXPECT_TRUE(info.description.startsWith("Modflow ")) << qPrintable(info.description);
        EXPECT_FALSE(owner.contains(info.name)) << qPrintable(info.name);
        owner.insert(info.name, kind);
    }
    EXPECT_EQ(PackageKindTable::info(Kind::WEL).name, "Well (WEL)");
}

// The solvers are the kinds whose import selects the model's solver by their data type.
TEST(PackageKindTableTest, SolversAreTheSixSolverKinds)
{
    const QList<Kind> solvers = PackageKindTable::kindsWhere([](const Info& info) { return info.solver; });
    EXPECT_EQ(solvers, (QList<Kind>{Kind::DE4, Kind::GMG, Kind::NWT, Kind::PCG, Kind::PCGN, Kind::SIP}));
}

// The flow kinds are numbered as the model numbers its flow choice, read with the basic files by
// their import types (BCF's first form first), entered on the name file under their own type and
// unit; BCF and LPF carry the wetting settings, UPW does not.
TEST(PackageKindTableTest, FlowKindsFollowTheModelsFlowChoice)
{
    using Flow = ModflowRunSettings;
    struct Case {
        int choice;
        Kind kind;
        QStringList importTypes;
        const char* fileType;
        bool rewetting;
    };
    const Case cases[] = {
        {Flow::LpfFlowPackage, Kind::LPF, {"lpf"}, "LPF", true},
        {Flow::BcfFlowPackage, Kind::BCF, {"bcf", "bcf6"}, "BCF6", true},
        {Flow::UpwFlowPackage, Kind::UPW, {"upw"}, "UPW", false},
    };
    EXPECT_EQ(PackageKindTable::flowPackageKinds().size(), int(std::size(cases)));
    for (const Case& c : cases) {
        const Info& info = PackageKindTable::info(c.kind);
        SCOPED_TRACE(c.fileType);
        Kind chosen = Kind::Basic;
        ASSERT_TRUE(PackageKindTable::flowPackageKind(c.choice, chosen));
        EXPECT_EQ(chosen, c.kind);
        EXPECT_EQ(info.flowPackagePlace, c.choice + 1);
        EXPECT_EQ(info.importTypes, c.importTypes);
        EXPECT_EQ(info.fileType, c.fileType);
        EXPECT_GT(info.fileUnit, 0);
        EXPECT_EQ(info.flowRewetting, c.rewetting);
        EXPECT_FALSE(info.flowPackageName.isEmpty());
    }
    Kind none = Kind::Basic;
    EXPECT_FALSE(PackageKindTable::flowPackageKind(Flow::NoFlowPackage, none));
}

// "Modify Data" offers a period for the boundary kinds whose cells change period by period.
TEST(PackageKindTableTest, ModifyDataOffersAPeriodForTheListAndWellBoundaries)
{
    const QList<Kind> kinds = PackageKindTable::kindsWhere([](const Info& info) { return info.modifyOffersPeriod; });
    EXPECT_EQ(kinds, (QList<Kind>{Kind::CHD, Kind::DRN, Kind::DRT, Kind::GHB, Kind::MNW2, Kind::RIV, Kind::WEL}));
}

// A list package's import and data tools read item 2's count and the entry name from its row;
// a type without a row keeps one field each and names its records after its file type. Areal
// packages (RCH, EVT, ETS) have a file but no records.
TEST(PackageKindTableTest, ListKindsCarryTheirEntryNameAndHeaderCounts)
{
    const QList<Kind> builtListKinds = {Kind::CHD, Kind::DRN, Kind::DRT, Kind::GHB, Kind::HFB, Kind::RIV, Kind::WEL};
    for (Kind kind : allKinds()) {
        const Info& info = PackageKindTable::info(kind);
        const bool listKind = !info.cellsEntryName.isEmpty();
        EXPECT_EQ(listKind, builtListKinds.contains(kind)) << qPrintable(info.fileType);
        EXPECT_EQ(info.importHeaderCountFields > 0, listKind) << qPrintable(info.fileType);
        if (listKind) {
            EXPECT_FALSE(info.fileType.isEmpty()) << int(kind);
        }
    }
    const Info& river = PackageKindTable::info(Kind::RIV);
    EXPECT_EQ(river.cellsEntryName, "Rivers");
    EXPECT_EQ(river.importHeaderCountFields, 2);
}

// Every list kind (the multi-node wells' too) has its cell file's row, and the reservoirs and
// streams name their record files. The import tells a list kind's file by the upper case of its
// title anywhere in the header, so no title may carry another kind's; and the file filters pick
// a kind's files by their patterns.
TEST(PackageKindTableTest, ListKindsCarryTheirCellFiles)
{
    const QList<Kind> cellFileKinds = {Kind::CHD, Kind::DRN, Kind::DRT, Kind::GHB, Kind::HFB, Kind::MNW1, Kind::RIV, Kind::WEL};
    const QList<Kind> recordFileKinds = {Kind::RES, Kind::SFR2, Kind::STR};
    QMap<QString, Kind> kindOfPatterns;
    for (Kind kind : allKinds()) {
        const Info& info = PackageKindTable::info(kind);
        const bool cellFiles = !info.cellFileTitle.isEmpty();
        EXPECT_EQ(cellFiles, cellFileKinds.contains(kind)) << int(kind);
        EXPECT_EQ(info.layerCellFile, cellFiles) << int(kind);
        if (!cellFiles) {
            EXPECT_EQ(info.cellFileRefusal, nullptr) << int(kind);
            EXPECT_EQ(info.cellFileSubject.isEmpty(), !recordFileKinds.contains(kind)) << int(kind);
            EXPECT_EQ(info.cellFilePatterns.isEmpty(), !recordFileKinds.contains(kind)) << int(kind);
            if (!info.cellFilePatterns.isEmpty()) {
                EXPECT_FALSE(kindOfPatterns.contains(info.cellFilePatterns)) << qPrintable(info.cellFilePatterns);
                kindOfPatterns.insert(info.cellFilePatterns, kind);
            }
            continue;
        }
        EXPECT_TRUE(info.cellFileTitle.startsWith('#')) << qPrintable(info.fileType);
        EXPECT_FALSE(info.cellFileCounted.isEmpty()) << qPrintable(info.fileType);
        ASSERT_NE(info.cellFileRefusal, nullptr) << qPrintable(info.fileType);
        EXPECT_NE(info.cellFileRefusalContext, nullptr) << qPrintable(info.fileType);
        EXPECT_FALSE(info.cellFileSubject.isEmpty()) << qPrintable(info.fileType);
        EXPECT_TRUE(info.cellFilePatterns.startsWith("*.")) << qPrintable(info.fileType);
        EXPECT_FALSE(kindOfPatterns.contains(info.cellFilePatterns)) << qPrintable(info.cellFilePatterns);
        kindOfPatterns.insert(info.cellFilePatterns, kind);
        for (Kind other : cellFileKinds) {
            const QString otherTitle = PackageKindTable::info(other).cellFileTitle;
            if (other != kind) {
                EXPECT_FALSE(otherTitle.toUpper().contains(info.cellFileTitle.toUpper()))
                    << qPrintable(info.cellFileTitle) << " in " << qPrintable(otherTitle);
            }
        }
    }
    EXPECT_EQ(PackageKindTable::info(Kind::DRT).cellFileOption, "IsReturnFlowActivated");
    EXPECT_EQ(PackageKindTable::kindsWhere([](const Info& info) { return !info.cellFileOption.isEmpty(); }),
              QList<Kind>{Kind::DRT});
}

// The kinds whose rows name their array export formats are the array kinds; each lists a format
// once and none of them a record file (a kind with one exports its record files only).
TEST(PackageKindTableTest, ArrayKindsNameTheirExportFormatsOnce)
{
    const QList<Kind> arrayKinds = PackageKindTable::kindsWhere([](const Info& info) { return !info.exportFormats.isEmpty(); });
    EXPECT_EQ(arrayKinds, (QList<Kind>{Kind::EVT, Kind::ETS, Kind::IBS, Kind::LAK, Kind::RCH, Kind::SUB, Kind::SWI2, Kind::UZF}));
    for (Kind kind : arrayKinds) {
        const QList<ExchangeFormat::Kind>& formats = PackageKindTable::info(kind).exportFormats;
        for (ExchangeFormat::Kind format : formats) {
            EXPECT_EQ(formats.count(format), 1) << int(kind) << " " << int(format);
            EXPECT_NE(format, ExchangeFormat::AllCells) << int(kind);
            EXPECT_NE(format, ExchangeFormat::LayerCells) << int(kind);
        }
        EXPECT_EQ(formats.first(), ExchangeFormat::Matrix2D) << int(kind);
        EXPECT_TRUE(PackageKindTable::info(kind).cellFileSubject.isEmpty()) << int(kind);
    }
}

}  // namespace

// Every package kind's class against its row of the package-kind table: the package a model
// makes of the kind is the model's package of that kind, of the row's data type, named for the
// row's default file name and PEST template, entered on the name file (once active, selected or
// chosen) under the row's type, unit and name, and recorded in the model document under the
// row's flag.
#include "core/app/XEnum.h"
#include "core/values/Base64ValueCodec.h"
#include "core/model/SmallGridProject.h"
#include "core/packages/base/BasicPackagesProject.h"

#include <gtest/gtest.h>

namespace {

using Kind = PackageKind;
using Info = PackageKindInfo;

QList<Kind> allKinds()
{
    return PackageKindTable::kindsWhere([](const Info&) { return true; });
}

// The flag's attribute in the model document, as written for a present (1) or absent (0) package.
QByteArray flagAttribute(const QString& flag, int present)
{
    return flag.toUtf8() + "=\"" + toBase64Value(present).toUtf8() + "\"";
}

class PackageKindClassesTest : public ::testing::Test, protected SmallGridProject
{
protected:
    PackageKindClassesTest() : SmallGridProject(1) {}

    BasicPackageClasses classes;
};

TEST_F(PackageKindClassesTest, EveryKindsPackageIsWhatItsRowSays)
{
    for (Kind kind : allKinds()) {
        const Info& row = PackageKindTable::info(kind);
        const QString name = modelDataTypeName(row.dataType);
        SCOPED_TRACE(name.toStdString());
        if (!row.flag.isEmpty()) {
            EXPECT_TRUE(model->composeXML().contains(flagAttribute(row.flag, 0)));
        }

        ZModflowPackage* package = model->packageCreatedOnUse(kind);
        ASSERT_NE(package, nullptr) << "every kind has a class";
        EXPECT_EQ(model->packageSet().typedPackage(kind), package);
        EXPECT_EQ(model->packageSet().packages.count(package), 1);
        EXPECT_EQ(package->m_Type, row.dataType);
        EXPECT_EQ(package->key(), name);
        EXPECT_EQ(package->m_qsObjectType, name);
        EXPECT_FALSE(package->m_qsDisplayName.isEmpty());
        EXPECT_EQ(package->defaultFileName(), row.defaultFileName);
        EXPECT_EQ(package->m_qsOutputFileName, row.defaultFileName) << "a new package writes the row's file";
        EXPECT_EQ(package->templateFilename(), row.templateFileName) << "its PEST template is the row's";
        if (!row.flag.isEmpty()) {
            EXPECT_TRUE(model->composeXML().contains(flagAttribute(row.flag, 1)));
        }

        // The wetting thresholds are written by the flow packages; every other kind writes a file.
        EXPECT_EQ(row.defaultFileName.isEmpty(), kind == Kind::Wetting);
        if (row.defaultFileName.isEmpty())
            continue;
        package->Active = true;
        if (row.solver)
            model->runSettings().SelectedModflowSolver = row.dataType;
        if (row.flowPackagePlace > 0)
            model->runSettings().PrimaryFlowPackage = row.flowPackagePlace - 1;
        package->m_qsOutputFileName.clear();
        const QString entry = package->GetNameFileEntry();
        // An emptied reservoir file name falls back to the older "modflow.res".
        const QString emptiedName = kind == Kind::RES ? QStringLiteral("modflow.res") : row.defaultFileName;
        EXPECT_EQ(package->m_qsOutputFileName, emptiedName) << "an empty file name takes the row's";
        if (!row.fileType.isEmpty()) {
            EXPECT_EQ(entry.left(15).trimmed(), row.fileType);
            EXPECT_EQ(entry.mid(15, 5).trimmed().toInt(), row.fileUnit);
        }
        EXPECT_TRUE(entry.endsWith(QLatin1Char(' ') + emptiedName + QStringLiteral("\r\n"))) << entry.toStdString();
    }
}

// The model's PrimaryFlowPackage numbers the flow kinds by their places in the table.
TEST_F(PackageKindClassesTest, PrimaryFlowPackageChoosesTheFlowKindOfItsPlace)
{
    using Flow = ModflowRunSettings;
    const QList<std::pair<int, Kind>> chosen = {
        {Flow::LpfFlowPackage, Kind::LPF}, {Flow::BcfFlowPackage, Kind::BCF}, {Flow::UpwFlowPackage, Kind::UPW}};
    EXPECT_EQ(PackageKindTable::flowPackageKinds(), (QList<Kind>{Kind::BCF, Kind::LPF, Kind::UPW}));
    for (const auto& [primary, kind] : chosen) {
        Kind found = Kind::Basic;
        ASSERT_TRUE(PackageKindTable::flowPackageKind(primary, found)) << primary;
        EXPECT_EQ(found, kind) << primary;
        model->runSettings().PrimaryFlowPackage = primary;
        model->CreateRequiredPackages();
        for (Kind flow : PackageKindTable::flowPackageKinds()) {
            const ZModflowPackage* package = model->packageSet().typedPackage(flow);
            if (flow == kind) {
                ASSERT_NE(package, nullptr) << primary;
                EXPECT_FALSE(package->isExcludedFromBuild()) << primary;
            } else if (package) {
                EXPECT_TRUE(package->isExcludedFromBuild()) << primary;
            }
        }
    }
    Kind none = Kind::Basic;
    for (int other : {3, 7, int(ModflowRunSettings::NoFlowPackage)})
        EXPECT_FALSE(PackageKindTable::flowPackageKind(other, none)) << other;
}

// The roles a kind's package answers are those its row gives it: it is refined with the grid when
// the row refines it, takes part in PEST only with a template the row names, hands the mixing file
// its point sources when the row gives it a source type (areal kinds give arrays, solvers have
// no cells), every kind's data tools import through its data exchange, and the model's import
// reads the file of each kind the row gives import types.
TEST_F(PackageKindClassesTest, EveryKindsPackageAnswersTheRolesOfItsRow)
{
    for (Kind kind : allKinds()) {
        const Info& row = PackageKindTable::info(kind);
        SCOPED_TRACE(modelDataTypeName(row.dataType).toStdString());
        ZModflowPackage* package = model->packageCreatedOnUse(kind);
        ASSERT_NE(package, nullptr);
        if (row.refinedOnce || row.refinedPerPeriod) {
            EXPECT_NE(package->refinement(), nullptr);
        }
        if (package->pest()) {
            EXPECT_FALSE(row.templateFileName.isEmpty()) << "PEST's template needs a name";
        }
        if (row.sinkSourceType != 0) {
            EXPECT_NE(package->sinkSources(), nullptr);
        }
        if (row.arealArrays || row.solver) {
            EXPECT_EQ(package->sinkSources(), nullptr);
        }
        EXPECT_NE(package->dataExchange(), nullptr);
        // The model's import reads each kind it names import types for: a solver and a package
        // reading its own entry (output control, gages) through their own reading, any other
        // kind through its input import.
        if (row.solver || package->fileImport()) {
            EXPECT_EQ(package->inputImport(), nullptr);
        } else if (!row.importTypes.isEmpty()) {
            EXPECT_NE(package->inputImport(), nullptr);
        }
    }
}

}  // namespace

/*
 * Imports the fixture models from their name files and compares the settings of their basic,
 * output control, PCG and gage files with the engine's own listing and with lists of expected
 * models. The program then writes these files itself, puts them in place of the model's own and
 * imports the model again; both contents must agree. contentOf collects the compared values in one
 * plain record, from the stored arrays and from the packages. A second test takes the models with
 * a HUF2 flow package, where the import has to report it and the build has to refuse.
 */
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/FixtureImport.h"
#include "core/app/XEnum.h"
#include "core/formats/ModflowInputFile.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/basic/ZModflowBasicPackage.h"
#include "core/packages/gage/ZModflowGagePackage.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/packages/pcg/ZModflowPCGPackage.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <algorithm>
#include <QRegularExpression>

namespace {

using FixtureKind = PackageKind;

// What the basic files of a model give: arrays, settings and stations.
struct BasicFilesContent {
    // One list for each layer, in layer order. An array that cannot be read leaves an empty list,
    // which the size check of the test then reports.
    QList<QList<double>> ibound, heads;
    double hnoflow = 0;
    // Stays -1 when the model has no output control package, which keeps that case apart from a
    // package whose option is 0.
    int compactBudget = -1;
    bool hasPCG = false;
    int mxiter = 0, iter1 = 0, npcond = 0, iprpcg = 0, mutpcg = 0;
    double hclose = 0, rclose = 0, relax = 0, damp = 0;
    bool eigenvalue = false;
    QList<bool> lakeStations;
    QList<QPair<int, int>> reachStations;
};

// Copies the values out, so the record taken after the first import does not follow later changes
// to the model, such as those made while its files are written.
BasicFilesContent contentOf(ZModflowData& model)
{
    BasicFilesContent c;
    for (int layer = 0; layer < model.grid().GetNumberOfLayers(); ++layer) {
        QList<double> ibound, heads;
        ModelDataStore::readDoubleList(model.m_id, "ModelData", "MDT_IBOUND", layer, -1, -1, ibound);
        ModelDataStore::readDoubleList(model.m_id, "ModelData", "MDT_StartingHead", layer, -1, -1, heads);
        c.ibound.append(ibound);
        c.heads.append(heads);
    }
    c.hnoflow = model.runSettings().HNOFLOW;
    if (auto* oc = model.packageSet().packageAs<ZModflowOCPackage>(FixtureKind::OC))
        c.compactBudget = oc->CompactBudget;
    if (auto* pcg = model.packageSet().packageAs<ZModflowPCGPackage>(FixtureKind::PCG)) {
        c.hasPCG = true;
        c.mxiter = pcg->MXITER, c.iter1 = pcg->ITER1, c.npcond = pcg->NPCOND;
        c.iprpcg = pcg->IPRPCG, c.mutpcg = pcg->MUTPCG;
        c.hclose = pcg->HCLOSE, c.rclose = pcg->RCLOSE, c.relax = pcg->RELAX, c.damp = pcg->DAMPPCG;
        c.eigenvalue = pcg->CalculateMaximumEigenvalue;
    }
    // The lake and stream packages are asked through their gage-site interface. The cast gives
    // null both for a package that is absent and for one without that interface, and the list then
    // stays empty.
    if (auto* lakes = dynamic_cast<ZModflowGageSites*>(model.packageSet().typedPackage(PackageKind::LAK)))
        c.lakeStations = lakes->lakeGageFlags();
    if (auto* streams = dynamic_cast<ZModflowGageSites*>(model.packageSet().typedPackage(PackageKind::SFR2)))
        for (const auto& reach : streams->gageReaches())
            if (reach.gage)
                c.reachStations.append({reach.segment, reach.reach});
    // Sorted by segment and then by reach, so that two imports can be compared whatever order the
    // package gives its reaches in.
    std::sort(c.reachStations.begin(), c.reachStations.end());
    return c;
}

// The first number after a listing text.
double listingValue(const QString& listing, const QString& pattern)
{
    // The text is used as a regular expression, so special characters in it would need escaping.
    // Blanks and one equals sign may stand before the number: "CLOSURE = 0.01" gives 0.01 for the
    // pattern "CLOSURE".
    const auto match = QRegularExpression(pattern + "\\s*=?\\s*([-+0-9.Ee]+)").match(listing);
    // NaN equals nothing, not even itself, so a text missing from the listing fails the float
    // comparisons instead of passing as 0.
    return match.hasMatch() ? match.captured(1).toDouble() : std::nan("");
}

class BasicFilesFixtureTest : public ::testing::Test, protected ModelTestProject
{
protected:
    BasicPackageClasses classes;
};

TEST_F(BasicFilesFixtureTest, EveryModelImportsWritesAndReimportsItsBasicFiles)
{
    const QStringList names = fixtureModelNames();
    ASSERT_FALSE(names.isEmpty());
    // These lists name the models by what their files hold, and they are checked both ways: a
    // model with PCG that withPCG leaves out fails just like a listed one without it. A new
    // fixture model has to be entered in each list that fits it.
    const QStringList numericOC = {"bcf2ss", "fhb", "ibs2k", "l1a2k", "l1b2k_bath", "mnw1", "restest"};
    const QStringList withPCG = {"bcf2ss", "mnw1", "swi2ex4sww", "tc2hufv4", "testsfr2", "testsfr2_tab"};
    const QStringList touchingFields = {"twrip_files"};
    const QStringList withGage = {"UZFtest2", "l1a2k", "test1ss", "test1tr", "test1tr_byreach", "test1tr_tab", "testsfr2",
                                   "testsfr2_tab"};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        // The test works on a copy of the fixture, because files in this folder are removed and
        // replaced further down.
        const QString source = folder.filePath("source_" + name);
        ASSERT_TRUE(testsupport::copyFixtureFolder("mf2005/" + name, source));
        auto first = importFixtureModel(nameFileIn(source), "first_" + name, folder.path());
        ASSERT_TRUE(first);
        const BasicFilesContent before = contentOf(*first);
        ASSERT_EQ(before.ibound.size(), first->grid().GetNumberOfLayers());
        // A layer is stored as one flat list, with a value for each cell of its rows and columns.
        const int cells = first->GetNumberOfColumns() * first->GetNumberOfRows();
        for (int layer = 0; layer < before.ibound.size(); ++layer) {
            EXPECT_EQ(before.ibound.at(layer).size(), cells);
            EXPECT_EQ(before.heads.at(layer).size(), cells);
        }

        // The listing's echo of what the engine read.
        const QString listing = QString::fromLatin1(testsupport::readWholeFile(
            source + "/" + QFileInfo(first->GetInputFileByType("list")->fileName).fileName()));
        // Compared in single precision, since the listing gives the number as decimal text, which
        // need not match the stored double to its last digit.
        EXPECT_FLOAT_EQ(float(before.hnoflow), float(listingValue(listing, "AQUIFER HEAD WILL BE SET TO")));
        // The prefix covers testsfr2 and testsfr2_tab. The other models must give 0; a -1 would
        // mean that the import made no output control package.
        EXPECT_EQ(before.compactBudget, name.startsWith("testsfr2") ? 1 : 0);
        const ModflowInputFile* oc = first->GetInputFileByType("oc");
        ASSERT_TRUE(oc);
        // Takes the first line that is neither blank nor a comment. From the lines "# OC", "" and
        // "  HEAD SAVE UNIT 30" it gives "HEAD SAVE UNIT 30", which begins with a letter and so is
        // the form in words; a first line that begins with a digit or sign is the numeric form. If
        // there is no such line, value(0) gives an empty string.
        const QString ocFirstLine = QString::fromLatin1(testsupport::readWholeFile(oc->fileName))
                                        .split('\n')
                                        .filter(QRegularExpression("^\\s*[^#\\s]"))
                                        .value(0)
                                        .trimmed();
        EXPECT_EQ(QRegularExpression("^[-+0-9]").match(ocFirstLine).hasMatch(), numericOC.contains(name));
        EXPECT_EQ(before.hasPCG, withPCG.contains(name));
        if (before.hasPCG) {
            EXPECT_EQ(before.mxiter, int(listingValue(listing, "MAXIMUM NUMBER OF CALLS TO PCG ROUTINE")));
            EXPECT_EQ(before.iter1, int(listingValue(listing, "MAXIMUM ITERATIONS PER CALL TO PCG")));
            EXPECT_FLOAT_EQ(float(before.hclose), float(listingValue(listing, "HEAD CHANGE CRITERION FOR CLOSURE")));
            EXPECT_FLOAT_EQ(float(before.rclose), float(listingValue(listing, "RESIDUAL CHANGE CRITERION FOR CLOSURE")));
        }
        // Lakes and reaches are added up, since a gage file can name stations of both sorts and
        // either one alone is enough for a model of withGage.
        const int stations = int(before.lakeStations.count(true)) + before.reachStations.size();
        EXPECT_EQ(stations > 0, withGage.contains(name));
        if (name == "UZFtest2") {
            EXPECT_EQ(before.reachStations.size(), 9);
        }
        if (name == "l1a2k") {
            EXPECT_EQ(before.lakeStations, QList<bool>({true}));
        }
        if (name == "testsfr2") {
            EXPECT_EQ(before.reachStations, (QList<QPair<int, int>>{{1, 20}, {1, 40}, {1, 60}, {1, 80}}));
        }

        // Our basic file says FREE: the fixed-format files of a model whose fields touch (the
        // well and drain lists of twrip_files) are then read otherwise, by the engine as by the
        // import, and the files are not mixed.
        if (touchingFields.contains(name))
            continue;
        // Our files in place of the model's own, under the same names.
        const QString built = first->GetModelFolderPath(true);
        const struct { FixtureKind kind; const char* type; } written[] = {
            {FixtureKind::Basic, "bas6"}, {FixtureKind::OC, "oc"}, {FixtureKind::PCG, "pcg"}, {FixtureKind::GAGE, "gage"}};
        for (const auto& w : written) {
            // A model without an entry of this type has no file to replace. Writing one anyway
            // would be of no use, as its name file would not list it.
            const ModflowInputFile* entry = first->GetInputFileByType(w.type);
            if (!entry)
                continue;
            ZModflowPackage* package = first->packageCreatedOnUse(w.kind);
            ASSERT_TRUE(package) << w.type;
            package->setRebuildWanted(true);
            ASSERT_EQ(package->WriteInputFile(nullptr, built), 1) << w.type;
            // QFile::copy does not overwrite, so the model's own file has to go first. The new
            // file takes over its full name, and the name file can stay as it is.
            QFile::remove(entry->fileName);
            ASSERT_TRUE(QFile::copy(built + package->m_qsOutputFileName, entry->fileName)) << w.type;
        }
        // Reads the same name file again, which now leads to the files written above and to the
        // model's own files for everything else.
        auto second = importFixtureModel(nameFileIn(source), "second_" + name, folder.path());
        ASSERT_TRUE(second);
        const BasicFilesContent after = contentOf(*second);
        EXPECT_EQ(after.ibound, before.ibound);
        EXPECT_EQ(after.heads, before.heads);
        // The doubles are compared exactly from here on, unlike those from the listing. A number
        // written with too few digits would come back changed and fail.
        EXPECT_EQ(after.hnoflow, before.hnoflow);
        EXPECT_EQ(after.compactBudget, before.compactBudget);
        EXPECT_EQ(after.hasPCG, before.hasPCG);
        EXPECT_EQ(std::make_tuple(after.mxiter, after.iter1, after.npcond, after.iprpcg, after.mutpcg, after.eigenvalue),
                  std::make_tuple(before.mxiter, before.iter1, before.npcond, before.iprpcg, before.mutpcg,
                                  before.eigenvalue));
        EXPECT_EQ(std::make_tuple(after.hclose, after.rclose, after.relax, after.damp),
                  std::make_tuple(before.hclose, before.rclose, before.relax, before.damp));
        EXPECT_EQ(after.lakeStations, before.lakeStations);
        EXPECT_EQ(after.reachStations, before.reachStations);
    }
}

// A model whose flow package the program does not read (HUF2) gets no invented one: the import
// says so, and the build refuses to write files that would run as if the model were complete.
TEST_F(BasicFilesFixtureTest, UnreadFlowPackageIsNamedAndNothingIsBuiltInItsPlace)
{
    for (const QString& name : fixtureModelNames()) {
        const QString copy = folder.filePath("unread_" + name);
        ASSERT_TRUE(testsupport::copyFixtureFolder("mf2005/" + name, copy));
        const QString nameFile = nameFileIn(copy);
        // In lower case one pattern finds the type however the file spells it. It has to stand
        // first on its line with a blank after it, so a file name that ends in .huf2 does not
        // count.
        const QString types = QString::fromLatin1(testsupport::readWholeFile(nameFile)).toLower();
        if (!QRegularExpression("(^|\\n)\\s*huf2\\s").match(types).hasMatch())
            continue;
        SCOPED_TRACE(name.toStdString());
        ZModflowData model;
        model.m_id = "unread_" + name;
        model.setProjectFolder(folder.path());
        // The log has to be open before ImportBasicFiles, which is handed it through importLog().
        model.OpenImportLog(model.GetModelFolder(true));
        ASSERT_TRUE(model.ImportBasicFiles(nameFile, model.importLog()));
        ASSERT_TRUE(model.ImportModelFromNameFile());
        EXPECT_EQ(model.runSettings().PrimaryFlowPackage, ModflowRunSettings::NoFlowPackage);
        EXPECT_FALSE(model.runSettings().hasFlowPackage());
        // The same sentence is looked for twice: among the messages shown during the import, and
        // in the log file kept in the model's folder.
        const QString told = messages.join('|');
        EXPECT_TRUE(told.contains("The flow package of the model (HUF2) is not read")) << told.toStdString();
        const QString log = QString::fromLatin1(testsupport::readWholeFile(model.GetModelFolder(false) + "/modflow_import_log.txt"));
        EXPECT_TRUE(log.contains("The flow package of the model (HUF2) is not read")) << log.toStdString();

        // The refusal has to come before anything is made. None of the three flow packages may
        // have been created on the way, and the folder may hold neither a name file nor an LPF
        // file.
        EXPECT_FALSE(model.BuildInputFiles());
        EXPECT_EQ(model.packageSet().typedPackage(FixtureKind::LPF), nullptr);
        EXPECT_EQ(model.packageSet().typedPackage(FixtureKind::BCF), nullptr);
        EXPECT_EQ(model.packageSet().typedPackage(FixtureKind::UPW), nullptr);
        const QString built = model.GetModelFolderPath(false);
        EXPECT_FALSE(QFileInfo::exists(built + "modflow.nam"));
        EXPECT_FALSE(QFileInfo::exists(built + "modflow.lpf"));
        EXPECT_TRUE(messages.join('|').contains("its input files are not built"));
    }
}

}  // namespace

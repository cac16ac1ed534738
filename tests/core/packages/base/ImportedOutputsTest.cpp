// Fixture models whose files ask for options and outputs of their own, engine-free: UZFtest2's
// unsaturated-zone gages, the options of an OPTIONS block and IUZFOPT 2 (its variants), and
// l1a2k's lake gage with a variant of gages on units of their own. Each is imported, written
// (the lines are those the engine reads) and imported again from what was written, giving the
// same values. The standing round trip runs the same models in the engines.
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/FixtureImport.h"
#include "core/packages/gage/L1a2kGageVariants.h"
#include "core/packages/uzf/UZFTest2Variants.h"
#include "core/packages/uzf/UZFOverTest1trByReach.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/lak/ZModflowLAKPackage.h"
#include "core/packages/mnw2/ZModflowMNW2Package.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "core/packages/uzf/ZModflowUZFPackage.h"
#include "support/TestSupport.h"
#include "core/packages/base/BasicPackageFactories.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>

#include <functional>

namespace {

using Gage = ZModflowUZFPackage::Gage;
using LakeOutput = ZModflowGageSites::LakeGageOutput;

// What the unsaturated-zone package keeps of an imported file beyond its ten settings.
struct UzfOutputs {
    int fileIUZFOPT, fileIUZFCB1, fileIUZFCB2;
    bool SPECIFYSURFK, REJECTSURFK, SEEPSURFK, ETSQUARE, NETFLUX;
    double SMOOTHFACT;
    int UNITRECH, UNITDIS;
    QList<Gage> gages;
    QList<double> surfaceConductivity;

    bool operator==(const UzfOutputs& o) const
    {
        return fileIUZFOPT == o.fileIUZFOPT && fileIUZFCB1 == o.fileIUZFCB1 && fileIUZFCB2 == o.fileIUZFCB2 &&
               SPECIFYSURFK == o.SPECIFYSURFK && REJECTSURFK == o.REJECTSURFK && SEEPSURFK == o.SEEPSURFK &&
               ETSQUARE == o.ETSQUARE && NETFLUX == o.NETFLUX && SMOOTHFACT == o.SMOOTHFACT &&
               UNITRECH == o.UNITRECH && UNITDIS == o.UNITDIS && gages == o.gages &&
               surfaceConductivity == o.surfaceConductivity;
    }
};

UzfOutputs uzfOutputsOf(ZModflowData& model)
{
    auto* p = model.packageSet().packageAs<ZModflowUZFPackage>(PackageKind::UZF);
    if (!p)
        return {};
    p->ReadSettings();
    QList<double> surfk;
    ModelDataStore::readDoubleList(model.m_id, "ModelData", ZModflowUZFPackage::surfaceConductivityKey(), -1, -1, -1,
                                   surfk);
    return {p->fileIUZFOPT, p->fileIUZFCB1, p->fileIUZFCB2, p->SPECIFYSURFK, p->REJECTSURFK, p->SEEPSURFK,
            p->ETSQUARE,    p->NETFLUX,     p->SMOOTHFACT,  p->UNITRECH,     p->UNITDIS,     p->gages,
            surfk};
}

QStringList crLfLines(const QString& path)
{
    return QString::fromLatin1(testsupport::readWholeFile(path)).split("\r\n");
}

class ImportedOutputsTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // The fixture copied and changed as `prepare` says, imported, and its files written.
    std::unique_ptr<ZModflowData> importAndWrite(const QString& fixture, const QString& id,
                                                 const std::function<bool(const QString&)>& prepare)
    {
        const QString copy = folder.filePath("copy_" + id);
        if (!testsupport::copyFixtureFolder("mf2005/" + fixture, copy) || (prepare && !prepare(copy)))
            return nullptr;
        return writtenAgain(nameFileIn(copy), id);
    }
    std::unique_ptr<ZModflowData> writtenAgain(const QString& nameFile, const QString& id)
    {
        auto model = importFixtureModel(nameFile, id, folder.path());
        if (!model)
            return nullptr;
        for (ZModflowPackage* package : model->packageSet().packages)
            package->setRebuildWanted(true);
        return model->BuildInputFiles() ? std::move(model) : nullptr;
    }

    BasicPackageClasses classes;
};

struct UzfCase {
    const char* name;
    std::function<bool(const QString&)> prepare;
    QList<QString> writtenLines;  // lines of modflow.uzf in their order (not each next to the other)
    QStringList nameFileLines;
};

// UZFtest2's gages: three cells and the model's budget (-68); IUZFCB2 61, the compact form.
const QStringList kUzfTest2Gages = {"3 6 65 1 -- 8. IUZROW IUZCOL IFTUNIT IUZOPT",
                                    "6 3 66 2 -- 8. IUZROW IUZCOL IFTUNIT IUZOPT",
                                    "10 5 67 3 -- 8. IUZROW IUZCOL IFTUNIT IUZOPT",
                                    "-68 -- 8. -IFTUNIT: the unsaturated zone's budget"};
const QStringList kUzfTest2GageFiles = {"DATA              65 modflow.uzfgage.65", "DATA              66 modflow.uzfgage.66",
                                        "DATA              67 modflow.uzfgage.67", "DATA              68 modflow.uzfgage.68"};

TEST_F(ImportedOutputsTest, UnsaturatedZoneGagesAndOptionsAreWrittenAndReadAgain)
{
    const UzfCase cases[] = {
        {"UZFtest2", {}, QStringList{"1 1 1 1 0 508 25 20 4 1", "-- [4. Data VKS(NCOL,NROW)]"} + kUzfTest2Gages,
         kUzfTest2GageFiles},
        {"UZFtest2 with IUZFOPT 2", uzftest2variants::withUnsaturatedFlowOnTheFlowPackagesConductivity,
         QStringList{"1 2 1 1 0 508 25 20 4 1", "-- [5. Data EPS(NCOL,NROW)]"} + kUzfTest2Gages, kUzfTest2GageFiles},
        {"UZFtest2 with the options of an OPTIONS block", uzftest2variants::withNwtOptions,
         QStringList{"OPTIONS", "SPECIFYSURFK", "REJECTSURFK", "SEEPSURFK", "ETSQUARE 0.5", "NETFLUX 100 4501", "END",
                     "1 1 1 1 0 508 25 20 4 1", "-- [4. Data VKS(NCOL,NROW)]", "CONSTANT   5E-09 -- [4b. Data SURFK(NCOL,NROW)] ",
                     "-- [5. Data EPS(NCOL,NROW)]"} +
             kUzfTest2Gages,
         kUzfTest2GageFiles + QStringList{"DATA(BINARY)     100 modflow.uzfnetrech.100",
                                          "DATA(BINARY)    4501 modflow.uzfnetdis.4501"}},
    };
    for (const UzfCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString id = QString::number(&c - cases);
        auto first = importAndWrite("UZFtest2", "uzf" + id, c.prepare);
        ASSERT_TRUE(first) << messages.join('\n').toStdString();
        const UzfOutputs imported = uzfOutputsOf(*first);
        EXPECT_EQ(imported.gages, (QList<Gage>{{3, 6, 65, 1}, {6, 3, 66, 2}, {10, 5, 67, 3}, {0, 0, 68, 4}}));
        EXPECT_EQ(imported.fileIUZFCB2, 61);
        const QString written = first->GetModelFolder(false);
        // Each expected line where the engine reads it: in the order given, a line that ends in
        // a comment found by its ending.
        const QStringList lines = crLfLines(written + "/modflow.uzf");
        int at = 0;
        for (const QString& expected : c.writtenLines) {
            const auto found = std::find_if(lines.cbegin() + at, lines.cend(), [&](const QString& line) {
                return line == expected ||
                       (expected.startsWith("--") && (line.endsWith(expected) || line.endsWith(expected + " ")));
            });
            ASSERT_NE(found, lines.cend()) << "not found after line " << at << ": " << expected.toStdString();
            at = int(found - lines.cbegin()) + 1;
        }
        const QStringList names = crLfLines(written + "/modflow.nam");
        for (const QString& line : c.nameFileLines)
            EXPECT_TRUE(names.contains(line)) << line.toStdString() << "\n" << names.join('\n').toStdString();

        auto second = writtenAgain(written + "/modflow.nam", "again" + id);
        ASSERT_TRUE(second) << messages.join('\n').toStdString();
        UzfOutputs expected = imported;
        expected.fileIUZFCB2 = 508;  // the compact budget on the model's budget file
        if (expected.NETFLUX)
            expected.UNITDIS = 4501;
        EXPECT_TRUE(uzfOutputsOf(*second) == expected) << "what was written reads back to the values imported";
    }
}

// l1a2k's gage (unit 37, no OUTTYPE) and its variant's three: each record keeps its unit (one
// above 100 moved) and OUTTYPE, the first unit the model's lake gage file.
TEST_F(ImportedOutputsTest, LakeGagesKeepTheirUnitsAndOutputTypes)
{
    struct Case {
        const char* name;
        std::function<bool(const QString&)> prepare;
        QList<LakeOutput> outputs;
        QStringList gageFile, nameFileLines;
    };
    const Case cases[] = {
        {"l1a2k", {}, {{37, -1}}, {"1", "-1 37 1"}, {"DATA              37 modflow.poolprobeoutput"}},
        {"l1a2k with gages on units of their own", l1a2kgagevariants::withGagesOfTheirOwn,
         {{37, 3}, {38, 2}, {4001, -1}},
         {"3", "-1 -37 3", "-1 -38 2", "-1 4001 1"},
         {"DATA              37 modflow.poolprobeoutput", "DATA              38 modflow.poolprobeoutput.38",
          "DATA            4001 modflow.poolprobeoutput.4001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString id = QString::number(&c - cases);
        auto first = importAndWrite("l1a2k", "lake" + id, c.prepare);
        ASSERT_TRUE(first) << messages.join('\n').toStdString();
        auto* lak = first->packageSet().packageAs<ZModflowLAKPackage>(PackageKind::LAK);
        ASSERT_NE(lak, nullptr);
        EXPECT_EQ(lak->lakeGageOutputs(), QList<QList<LakeOutput>>{c.outputs});
        const QString written = first->GetModelFolder(false);
        QStringList gage = crLfLines(written + "/modflow.gage");
        gage.removeAll(QString());
        EXPECT_EQ(gage, c.gageFile);
        const QStringList names = crLfLines(written + "/modflow.nam");
        EXPECT_EQ(names.filter("poolprobe"), c.nameFileLines);

        auto second = writtenAgain(written + "/modflow.nam", "lakeAgain" + id);
        ASSERT_TRUE(second) << messages.join('\n').toStdString();
        auto* again = second->packageSet().packageAs<ZModflowLAKPackage>(PackageKind::LAK);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->lakeGageOutputs(), QList<QList<LakeOutput>>{c.outputs}) << "read again as written";
    }
}

// The streams of test1tr_byreach as the program imports them (its SFR file read), written, and
// imported again from what was written. Null when an import or the build fails.
std::unique_ptr<ZModflowData> importStreams(const QString& nameFile, const QString& id, const QString& projectFolder,
                                            const std::function<void(ZModflowData&)>& edit = {})
{
    registerPackageFactory(PackageKind::SFR2);
    auto model = importRegisteredModel(nameFile, id, projectFolder);
    PackageKindTable::registerFactory(PackageKind::SFR2, {});
    if (!model)
        return nullptr;
    if (edit)
        edit(*model);
    for (ZModflowPackage* package : model->packageSet().packages)
        package->setRebuildWanted(true);
    return model->BuildInputFiles() ? std::move(model) : nullptr;
}

// test1tr_byreach's seven stream gages, each on a unit of its own with an OUTTYPE of 0 to 5
// (the reaches not in the order of the program's own gages), and its reach flows on unit 81:
// each gage keeps its record's place, unit and OUTTYPE and its own file, the flows their unit;
// a gage the person adds writes to the program's own file after them, and a unit above 100
// moves to the stream's range. Imported again from what was written, the files stay the same.
TEST_F(ImportedOutputsTest, StreamGagesAndReachFlowsKeepTheirUnitsAndOutputTypes)
{
    struct Case {
        const char* name;
        std::function<void(ZModflowData&)> edit;
        QStringList gageFile, nameFileLines;
    };
    const QStringList gages = {"7", "1 4 83 0", "8 6 84 1", "2 3 85 2", "4 3 86 3", "5 4 87 4", "3 5 88 4", "3 1 89 5"};
    QStringList files;
    for (int unit = 83; unit <= 89; ++unit)
        files << QString("DATA              %1 modflow.reachprobeoutput.%1").arg(unit);
    const auto gageOn = [](int segment, int reach, int unit) {
        return [=](ZModflowData& model) {
            auto* sfr = model.packageSet().packageAs<ZModflowSFR2Package>(PackageKind::SFR2);
            for (ZModflowSFR2Cell& r : sfr->Reaches)
                if (r.iseg == segment && r.ireach == reach) {
                    r.isObservationPoint = true;
                    if (unit > 0)
                        r.gageRecords = {{-1, unit, 2}};
                }
            sfr->WriteSettingsXML();
        };
    };
    const Case cases[] = {
        {"as imported", {}, gages, files},
        {"with a gage of the program's own", gageOn(6, 2, 0),
         QStringList{"8"} + gages.mid(1) + QStringList{"6 2 523 1"},
         QStringList{"DATA             523 modflow.reachprobeoutput"} + files},
        {"with a gage on unit 183 first", gageOn(6, 2, 183),
         QStringList{"8", "6 2 5501 2"} + gages.mid(1),
         QStringList{"DATA            5501 modflow.reachprobeoutput.5501"} + files},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString id = QString::number(&c - cases);
        const QString copy = folder.filePath("streams_" + id);
        ASSERT_TRUE(testsupport::copyFixtureFolder("mf2005/test1tr_byreach", copy));
        auto first = importStreams(nameFileIn(copy), "streams" + id, folder.path(), c.edit);
        ASSERT_TRUE(first) << messages.join('\n').toStdString();
        {
            const QString written = first->GetModelFolder(false);
            QStringList gage = crLfLines(written + "/modflow.gage");
            gage.removeAll(QString());
            EXPECT_EQ(gage.join('|').toStdString(), c.gageFile.join('|').toStdString());
            const QStringList names = crLfLines(written + "/modflow.nam");
            EXPECT_EQ(names.filter("reachprobe").join('|').toStdString(), c.nameFileLines.join('|').toStdString());
            EXPECT_EQ(names.filter("sfr2.list"), QStringList{"DATA              81 modflow.sfr2.list"});
            const QStringList sfr = crLfLines(written + "/modflow.sfr2").filter("--1b.");
            ASSERT_EQ(sfr.size(), 1);
            EXPECT_EQ(sfr.first().section(' ', 4, 7).toStdString(), "1.486 1E-05 508 81");
        }
        auto second = importStreams(first->GetModelFolder(false) + "/modflow.nam", "streamsAgain" + id, folder.path());
        ASSERT_TRUE(second) << messages.join('\n').toStdString();
        for (const char* file : {"modflow.gage", "modflow.nam", "modflow.sfr2"})
            EXPECT_EQ(withoutBuildClock(testsupport::readWholeFile(second->GetModelFolder(false) + "/" + file)).toStdString(),
                      withoutBuildClock(testsupport::readWholeFile(first->GetModelFolder(false) + "/" + file)).toStdString())
                << file << " written again";
    }
}

// l1a2k with its lake gages on units of their own (one above 100, which moves) and a multi-node
// well 2 observed through an MNWI file into a file of its own: every output the written name
// file lists has a unit no other file of it has, whichever package moved it there.
TEST_F(ImportedOutputsTest, MovedLakeGagesAndObservationWellsShareNoUnit)
{
    registerPackageFactory(PackageKind::MNW2);
    auto model = importAndWrite("l1a2k", "lakeAndWell", [](const QString& copy) {
        QByteArray names = testsupport::readWholeFile(copy + "/l1a2k.nam");
        names += "\nMNW2 75 l1a2k.mnw2\nMNWI 79 l1a2k.mnwi\nDATA 45 l1a2k.wa\n";
        return l1a2kgagevariants::withGagesOfTheirOwn(copy) &&
               testsupport::writeWholeFile(copy + "/l1a2k.nam", names) &&
               testsupport::writeWholeFile(copy + "/l1a2k.mnw2",
                                           "1 0 0\nWELL-A 1\nNONE 0 0 0 0\n5 3 3\n1\nWELL-A -100.\n") &&
               testsupport::writeWholeFile(copy + "/l1a2k.mnwi", "0 0 0\n1\nWELL-A 45 0 0\n");
    });
    PackageKindTable::registerFactory(PackageKind::MNW2, {});
    ASSERT_TRUE(model) << messages.join('\n').toStdString();
    auto* wells = model->packageSet().packageAs<ZModflowMNW2Package>(PackageKind::MNW2);
    ASSERT_NE(wells, nullptr);
    ASSERT_EQ(wells->observations.size(), 1);
    const QStringList names = crLfLines(model->GetModelFolder(false) + "/modflow.nam");
    ASSERT_EQ(names.filter("poolprobe").size(), 3) << names.join('\n').toStdString();
    ASSERT_EQ(names.filter("l1a2k.wa").size(), 1) << names.join('\n').toStdString();
    EXPECT_EQ(unitsListedTwice(model->GetModelFolder(false) + "/modflow.nam"), QStringList());
}

// An imported model's unsaturated-zone gage on the unit of a stream gage's DATA file, which
// the engine writes both into: the written name file gives the unit one entry, which both
// packages' files name, and the gage's results are read from it. Outputs of two forms on one
// unit the engine cannot write: no name file is written.
TEST_F(ImportedOutputsTest, GagesOfOneUnitShareTheOneFileTheEngineWritesThemInto)
{
    const QString copy = folder.filePath("shared");
    ASSERT_TRUE(testsupport::copyFixtureFolder("mf2005/test1tr_byreach", copy));
    ASSERT_TRUE(uzfovertest1trbyreach::withGageOnTheStreamGageUnit(copy));
    auto model = importStreams(nameFileIn(copy), "shared", folder.path());
    ASSERT_TRUE(model) << messages.join('\n').toStdString();
    const QString written = model->GetModelFolder(false);
    const QString nameFile = written + "/modflow.nam";
    EXPECT_EQ(unitsListedTwice(nameFile), QStringList());
    EXPECT_EQ(crLfLines(nameFile).filter(QRegularExpression(" 88 ")),
              QStringList{"DATA              88 modflow.reachprobeoutput.88"});
    EXPECT_EQ(crLfLines(written + "/modflow.gage").filter(" 88 "), QStringList{"3 5 88 4"});
    EXPECT_EQ(crLfLines(written + "/modflow.uzf").filter(QRegularExpression("^3 6 88 1 ")).size(), 1);
    auto* uzf = model->packageSet().packageAs<ZModflowUZFPackage>(PackageKind::UZF);
    ASSERT_NE(uzf, nullptr);
    ASSERT_EQ(uzf->outputFiles().size(), 1);
    EXPECT_EQ(model->writtenOutputFileName(uzf->outputFiles().first()).toStdString(), "modflow.reachprobeoutput.88");

    // The net recharge saved as binary records (NETFLUX) on another stream gage's text unit.
    uzf->NETFLUX = true;
    uzf->UNITRECH = 83;
    uzf->UNITDIS = 90;
    uzf->WriteSettings();
    messages.clear();
    EXPECT_FALSE(model->BuildInputFiles());
    EXPECT_TRUE(messages.join('\n').contains("The name file would list unit 83 twice")) << messages.join('\n').toStdString();
}

}  // namespace

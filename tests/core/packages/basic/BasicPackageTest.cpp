/*
 * Checks the basic package by writing its file, by importing short texts, and by running its check
 * for dry constant-head cells. The fixture's grid has one layer of two rows and three columns, so
 * a layer is a list of six values, row by row; its helpers store such lists, read them back and
 * pass texts through the import. The last test makes a package of each kind that has a factory and
 * compares its answers about itself with its class. That test changes the table of factories and
 * has to restore it.
 */
#include "core/packages/base/BasicPackagesProject.h"
#include "core/model/ModelParts.h"
#include "core/app/ApplicationInfo.h"
#include "core/app/XEnum.h"
#include "core/model/ModelDataStore.h"
#include "core/model/PackageLayerSums.h"
#include "core/model/PackageShapes.h"
#include "core/model/ZModflowFileImport.h"
#include "core/model/ZModflowPackageOutputs.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"
#include "core/packages/basic/ZModflowBasicPackage.h"
#include "core/packages/gage/ZModflowGageSites.h"
#include "core/packages/list/ZModflowListPackageBase.h"
#include "core/packages/oc/ZModflowOCPackage.h"

#include <gtest/gtest.h>

namespace {

class BasicPackageTest : public ::testing::Test
{
protected:
    // The package is made in the body, after project, because it takes its parts from the
    // project's model.
    BasicPackageTest() : project(1) { bas = new ZModflowBasicPackage(project.model->packageParts()); }

    // Asks for a rebuild on each call, since the tests write the file again after changing a
    // setting. They pick lines by position: 0 and 1 are the headings, 2 the options, 3 IBOUND, 4
    // HNOFLOW and 5 the starting heads.
    QStringList writeFile()
    {
        bas->setRebuildWanted(true);
        EXPECT_EQ(bas->WriteInputFile(nullptr, project.folder.path() + "/"), 1);
        QStringList lines;
        EXPECT_TRUE(readCrLfLines(project.folder.filePath("modflow.bas6"), lines));
        return lines;
    }

    bool storeLayer(const QString& name, int layer, const QList<double>& values)
    {
        return ModelDataStore::writeDoubleList("m1", "ModelData", name, layer, -1, -1, values);
    }

    // The result of the read is not looked at: an array that was never stored leaves the list
    // empty, and the comparison in the test then fails.
    QList<double> storedLayer(const QString& name, int layer)
    {
        QList<double> values;
        ModelDataStore::readDoubleList("m1", "ModelData", name, layer, -1, -1, values);
        return values;
    }

    // Imports a BAS6 text listed in the name-file entries.
    bool import(const QByteArray& text, QString* log = nullptr)
    {
        const QString path = project.folder.filePath("imported.ba6");
        EXPECT_TRUE(testsupport::writeWholeFile(path, text));
        // The entries are cleared first, so that a second import in the same test does not meet
        // the entry of the first.
        project.model->ClearInputFiles();
        project.model->AddInputFile("bas6", path, "8");
        QString discarded;
        QTextStream logStream(log ? log : &discarded);
        const bool result = bas->ImportModflow2000File(logStream, QString());
        // The text has to be in the string before the caller looks at it.
        logStream.flush();
        return result;
    }

    SmallGridProject project;
    ZModflowBasicPackage* bas = nullptr;  // owned by the model
};

// Only the first line of the description reaches the file; "second line" does not appear in it.
// The six equal heads become one CONSTANT line instead of six numbers.
TEST_F(BasicPackageTest, ExampleOfOneLayerWithUniformStartingHeads)
{
    project.model->m_qsDescription = "Test model\nsecond line";
    project.model->runSettings().STOPERROR = false;
    project.model->runSettings().HNOFLOW = -999.99;
    ASSERT_TRUE(storeLayer("MDT_StartingHead", 0, filled(6, 10.0)));
    const QStringList expected = {
        QString("#Modflow Basic Package Input File; Built by %1 %2")
            .arg(ApplicationInfo::applicationName(), ApplicationInfo::versionText()),
        "#Test model",
        "FREE CHTOCH",
        "CONSTANT 1  # -- 2. IBOUND of Layer 1",
        "-999.99 # -- 3. HNOFLOW",
        "CONSTANT   10  # -- 4. Starting Head of Layer 1 ",
    };
    EXPECT_EQ(writeFile(), expected);
    EXPECT_EQ(bas->status(), ZModflowPackage::FileBuilt);

    project.model->runSettings().HNOFLOW = 1e30;
    project.model->m_qsDescription.clear();
    const QStringList lines = writeFile();
    // An empty description still gives a heading line with a bare "#", so the lines after it keep
    // their positions.
    EXPECT_EQ(lines.at(1), "#");
    EXPECT_EQ(lines.at(4), "1E+30 # -- 3. HNOFLOW");
}

TEST_F(BasicPackageTest, StoperIsWrittenInFullAndReadBack)
{
    project.model->runSettings().STOPERROR = true;
    for (double stoper : {12.34, 0.04, 1.0}) {
        project.model->runSettings().STOPER = stoper;
        const QString options = writeFile().at(2);
        EXPECT_EQ(options, "FREE CHTOCH STOPERROR " + ZModflowUtility::formatReal(stoper));
        // With -1 in the settings, the value checked after the import can only come from the file.
        project.model->runSettings().STOPER = -1;
        // The least that may follow the options: IBOUND, the head of the no-flow cells, and the
        // starting heads of the one layer.
        ASSERT_TRUE(import((options + "\nCONSTANT 1\n-1\nCONSTANT 0\n").toLatin1()));
        EXPECT_DOUBLE_EQ(project.model->runSettings().STOPER, stoper);
        EXPECT_TRUE(project.model->runSettings().STOPERROR);
    }
    project.model->runSettings().STOPERROR = false;
    EXPECT_EQ(writeFile().at(2), "FREE CHTOCH");
}

// An imported file's options as the engine reads them, whole words: its choices of CHTOCH,
// PRINTTIME and SHOWPROGRESS are kept, STOPER is the word after STOPERROR (0 where the line ends); the written
// line, imported again, gives the same model. A model made in the program writes "FREE CHTOCH".
TEST_F(BasicPackageTest, AnImportedFileKeepsItsOwnOptions)
{
    EXPECT_TRUE(project.model->runSettings().CHTOCH);
    EXPECT_FALSE(project.model->runSettings().PRINTTIME);
    EXPECT_FALSE(project.model->runSettings().SHOWPROGRESS);
    struct Case {
        const char* options;
        bool free, chtoch, printtime, stoperror;
        bool showprogress;
        double stoper;
        const char* written;
    };
    // Commas part words as blanks do, and upper or lower case makes no difference. A "#" starts no
    // comment on this line, so the CHTOCH after it counts. FREEFORMAT, NOCHTOCH and XSTOPERROR
    // only contain known words, so none of them takes effect and the arrays are read in fixed
    // format, yet the line is written with FREE. The options are written in an order of their own:
    // PRINTTIME before CHTOCH in the text comes out after it.
    const Case cases[] = {
        {"FREE", true, false, false, false, false, 0, "FREE"},
        {"free chtoch", true, true, false, false, false, 0, "FREE CHTOCH"},
        {"FREE,PRINTTIME, CHTOCH STOPERROR 2.5", true, true, true, true, false, 2.5, "FREE CHTOCH PRINTTIME STOPERROR 2.5"},
        {"FREE STOPERROR", true, false, false, true, false, 0, "FREE STOPERROR 0"},
        {"FREE  # not CHTOCH", true, true, false, false, false, 0, "FREE CHTOCH"},
        {"FREEFORMAT NOCHTOCH XSTOPERROR", false, false, false, false, false, 0, "FREE"},
        {"SHOWPROGRESS FREE CHTOCH", true, true, false, false, true, 0, "FREE CHTOCH SHOWPROGRESS"},
        {"FREE SHOWPROGRESSES", true, false, false, false, false, 0, "FREE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        // Without FREE the control line of an array is read in columns ten wide. A 0 in the first
        // stands for a constant layer and the second holds its value, here 1 for IBOUND and 0 for
        // the heads.
        QByteArray arrays = c.free ? "CONSTANT 1\n-1\nCONSTANT 0\n" : "         0         1\n-1\n         0         0\n";
        ASSERT_TRUE(import(QByteArray(c.options) + "\n" + arrays));
        EXPECT_EQ(project.model->runSettings().freeFormatInput, c.free);
        EXPECT_EQ(project.model->runSettings().CHTOCH, c.chtoch);
        EXPECT_EQ(project.model->runSettings().PRINTTIME, c.printtime);
        EXPECT_EQ(project.model->runSettings().SHOWPROGRESS, c.showprogress);
        EXPECT_EQ(project.model->runSettings().STOPERROR, c.stoperror);
        // Where the option is off, the 0 in the table is only a filler and STOPER is not compared.
        if (c.stoperror) {
            EXPECT_EQ(project.model->runSettings().STOPER, c.stoper);
        }
        const QString written = writeFile().at(2);
        EXPECT_EQ(written, c.written);
        // The arrays are in free format for every case now, since the written line says FREE even
        // for a model that was read from a fixed-format file.
        ASSERT_TRUE(import((written + "\nCONSTANT 1\n-1\nCONSTANT 0\n").toLatin1()));
        EXPECT_EQ(project.model->runSettings().CHTOCH, c.chtoch);
        EXPECT_EQ(project.model->runSettings().PRINTTIME, c.printtime);
        EXPECT_EQ(project.model->runSettings().SHOWPROGRESS, c.showprogress);
        EXPECT_EQ(writeFile().at(2), c.written);
    }
    // The engine stops on a STOPER that is no number.
    QString log;
    EXPECT_FALSE(import("# heading\nFREE STOPERROR CHTOCH\nCONSTANT 1\n-1\nCONSTANT 0\n", &log));
    EXPECT_TRUE(project.model->importFailure().contains("imported.ba6, line 2: \"CHTOCH\" is not a finite number (expected "
                                                      "STOPER after STOPERROR)"))
        << project.model->importFailure().toStdString();
}

TEST_F(BasicPackageTest, ImportReadsHeadingsArraysAndFixedFormatHnoflo)
{
    QString log;
    // The 8 in the first ten columns is the unit under which import() lists the file, so the six
    // IBOUND values follow in the file itself. The starting heads have 0 there and are 2.5 in each
    // cell.
    ASSERT_TRUE(import("# first heading\n#  second   heading\n#third\nNO OPTIONS\n"
                       "         8         1(FREE)                -1\n"
                       "1 1 1\n"
                       "-1 1 0\n"
                       " -888.5   123456\n"
                       "         0       2.5\n",
                       &log));
    // The first heading loses its "#" but keeps the blank after it. The second keeps its "#", and
    // its runs of blanks shrink to one. The text of the third comment line shows up in neither.
    EXPECT_EQ(project.model->runSettings().Heading1, " first heading");
    EXPECT_EQ(project.model->runSettings().Heading2, "# second heading");
    EXPECT_FALSE(project.model->runSettings().freeFormatInput);
    EXPECT_DOUBLE_EQ(project.model->runSettings().HNOFLOW, -888.5) << "only the first 10 characters";
    EXPECT_EQ(storedLayer("MDT_IBOUND", 0), QList<double>({1, 1, 1, -1, 1, 0}));
    EXPECT_EQ(storedLayer("MDT_StartingHead", 0), filled(6, 2.5));
    // The file has no such array. The import fills it with 1 for the whole layer, also for the
    // last cell, whose IBOUND is 0.
    EXPECT_EQ(storedLayer("MDT_ICBOUND", 0), filled(6, 1.0));
    EXPECT_TRUE(log.contains("....Read 2. Data IBOUND for Layer 1..[OK]\r\n")) << log.toStdString();
    EXPECT_TRUE(log.endsWith("....imported successfully.\r\n"));

    // In free format a number ends at the next blank, so "rest" after HNOFLOW does no harm. IBOUND
    // values above 1 are kept as they are and not reduced to 1.
    ASSERT_TRUE(import("FREE\nINTERNAL 1 (FREE) 0\n1 2 3\n4 5 6\n1e30 rest\nCONSTANT 7\n"));
    EXPECT_TRUE(project.model->runSettings().freeFormatInput);
    EXPECT_DOUBLE_EQ(project.model->runSettings().HNOFLOW, 1e30);
    EXPECT_EQ(storedLayer("MDT_IBOUND", 0), QList<double>({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(storedLayer("MDT_StartingHead", 0), filled(6, 7.0));
}

// A constant-head cell, one with a negative IBOUND, is listed when its head is not above its
// bottom. Index 1 has head 5 at bottom 5 and index 5 has head 1 under bottom 2, so both are
// listed; index 3 with 6 over 2 is not. Indices 0, 2 and 4 lie under their bottoms too, but their
// IBOUND is not negative. The list gives row, column and layer: index 5 is 1 * 3 + 2, so row 2 and
// column 3.
TEST_F(BasicPackageTest, CheckListsDryConstantHeadCellsCountedFromOne)
{
    ASSERT_TRUE(storeLayer("MDT_IBOUND", 0, {1, -1, 0, -1, 1, -1}));
    ASSERT_TRUE(storeLayer("MDT_StartingHead", 0, {0, 5, 0, 6, 0, 1}));
    ASSERT_TRUE(storeLayer("MDT_CellBottom", 0, {9, 5, 9, 2, 9, 2}));
    QString text;
    QTextStream log(&text);
    EXPECT_FALSE(bas->CheckModelData(&log));
    log.flush();
    EXPECT_TRUE(text.contains("  - Layer 1: \r\n    [1, 2, 1]\r\n    [2, 3, 1]\r\n")) << text.toStdString();
    EXPECT_FALSE(text.contains("[2, 1, 1]"));

    ASSERT_TRUE(storeLayer("MDT_StartingHead", 0, filled(6, 10.0)));
    // The stream goes on writing to this same string, so clearing it leaves only the text of the
    // second check.
    text.clear();
    EXPECT_TRUE(bas->CheckModelData(&log));
    log.flush();
    EXPECT_TRUE(text.contains("  - Layer 1: [Passed]\r\n")) << text.toStdString();
}

// The layer is not uniform, so it is written as INTERNAL with a print code at the end of the line.
// A negative code keeps the engine from printing the array; 0 lets it print. Without an output
// control package the code is -1.
TEST_F(BasicPackageTest, PrintFlagComesFromOutputControl)
{
    ASSERT_TRUE(storeLayer("MDT_IBOUND", 0, {1, 1, 0, 1, 1, 1}));
    EXPECT_EQ(writeFile().at(3), "INTERNAL 1 (FREE) -1  # -- 2. IBOUND of Layer 1");
    (new ZModflowOCPackage(project.model->packageParts()))->PrintInputValues = true;
    EXPECT_EQ(writeFile().at(3), "INTERNAL 1 (FREE) 0  # -- 2. IBOUND of Layer 1");
    bas->m_qsOutputFileName.clear();
    // The entry names modflow.bas6 even after the output file name was cleared. The type is filled
    // up with blanks to 17 characters before the unit number.
    EXPECT_EQ(bas->GetNameFileEntry(), "BAS6" + QString(13, ' ') + "103 modflow.bas6\r\n");
}

// Whether the package says it imported a file of the person's choice that does not exist, in
// either form: a package that reads nothing must not say it did.
bool importsMissingFile(ZModflowPackage& package)
{
    QString log;
    QTextStream stream(&log);
    // In the loop the call stands to the left of the ||, so the second form is tried even when the
    // first has already claimed an import. With the order turned round, it would be skipped.
    bool imported = false;
    for (const int version : {0, 1})
        imported = package.ImportModflowFile(stream, QStringLiteral("/nonexistent/missing.file"), version, true) || imported;
    return imported;
}

// The name file, the build, the imports, the menus and the displays ask a package what its class
// gives: its outputs, gage sites and own name-file import, its shapes (whether they make its cell
// records, whether the shared editor, a cell array's the value editor, edits their values),
// whether it is a boundary or a list package and whether the Data menu sums its array. Every
// kind's package answers as its class does, its shapes and boundary answers are its kind row's,
// it is found as a package from its plain data object, and none says it imported a file that is
// not there.
TEST(PackageOwnAnswersTest, EveryKindsPackageAnswersForItsClass)
{
    using Kind = PackageKind;
    // The factories are set for the whole process, not for one project. They are remembered here
    // and registered again at the end, so that tests run later in the same program find the table
    // as it was.
    std::vector<PackageKindInfo::Factory> registered;
    for (int k = 0; k < PackageKindTable::kCount; ++k)
        registered.push_back(PackageKindTable::info(Kind(k)).create);
    registerBasicPackageFactories();
    SmallGridProject project(1);
    int made = 0;
    for (int k = 0; k < PackageKindTable::kCount; ++k) {
        // A kind without a factory cannot be made and is passed over. The count checked after the
        // loop keeps the test from passing with hardly any packages made.
        if (!PackageKindTable::info(Kind(k)).create)
            continue;
        ZModflowPackage* package = project.model->packageCreatedOnUse(Kind(k));
        ASSERT_NE(package, nullptr) << k;
        ++made;
        // The expected answers come from casts on the object itself and not from the package's
        // functions, so a class that has an interface but does not report it is noticed.
        const auto* list = dynamic_cast<const ZModflowListPackageBase*>(package);
        const bool boundary = dynamic_cast<const ZModflowFlowPackage*>(package) != nullptr;
        const auto* array = dynamic_cast<const ZModflowAquiferProperty*>(package);
        const PackageKindInfo& row = PackageKindTable::info(Kind(k));
        PackageShapes* shapes = package->shapes();
        EXPECT_EQ(shapes, dynamic_cast<PackageShapes*>(package)) << k;
        EXPECT_EQ(shapes != nullptr, row.takesShapes) << k;
        EXPECT_EQ(row.boundary, boundary) << k;
        EXPECT_EQ(package->outputs(), dynamic_cast<const ZModflowPackageOutputs*>(package)) << k;
        EXPECT_EQ(package->gageSites(), dynamic_cast<ZModflowGageSites*>(package)) << k;
        EXPECT_EQ(package->fileImport(), dynamic_cast<ZModflowFileImport*>(package)) << k;
        EXPECT_EQ(package->isBoundaryPackage(), boundary) << k;
        EXPECT_EQ(package->isListPackage(), list != nullptr) << k;
        if (shapes) {
            EXPECT_EQ(shapes->makesCellRecords(), boundary) << k;
            // A list package has values to edit only if its shape rules ask for at least one; a
            // cell array has its one value in any case.
            EXPECT_EQ(shapes->editsValues(), (list && list->shapeRules().valueCount > 0) || array) << k;
            EXPECT_FALSE(shapes->offersCellStatistics()) << k << ": a kind's array is no plain property";
        }
        EXPECT_EQ(package->layerSums(), dynamic_cast<PackageLayerSums*>(package)) << k;
        // A package without layer sums gives false on the left, and one that is no cell array
        // gives false on the right, so only an array with calculateEnabled set may allow the
        // calculation.
        EXPECT_EQ(package->layerSums() && package->layerSums()->allowsColumnCalculation(),
                  array && array->calculateEnabled)
            << k;
        EXPECT_EQ(package->transportImport(), nullptr) << k << ": no transport package";
        EXPECT_FALSE(importsMissingFile(*package)) << k << ": a file that is not there is not imported";
        EXPECT_EQ(ZObjectData::packageOf(package), package) << k;
    }
    EXPECT_GE(made, 25);
    // An object that is no package and a null pointer both give null.
    ZObjectData plainObject;
    EXPECT_EQ(ZObjectData::packageOf(&plainObject), nullptr);
    EXPECT_EQ(ZObjectData::packageOf(nullptr), nullptr);
    // A plain property belongs to no row of the table and is made directly. Declared after
    // project, it is destroyed before the model whose parts it was given.
    ZModflowAquiferProperty sums(XEnum::MDT_SandBox1, project.model->packageParts(), nullptr, "Sandbox", "Sandbox [-]", 0, 1,
                                 -1e30, 1e30, QString(), true);
    EXPECT_TRUE(sums.layerSums()->allowsColumnCalculation());
    sums.calculateEnabled = false;
    EXPECT_FALSE(sums.layerSums()->allowsColumnCalculation());
    EXPECT_FALSE(sums.isBoundaryPackage() || sums.isListPackage());
    ASSERT_NE(sums.shapes(), nullptr);
    EXPECT_TRUE(sums.shapes()->offersCellStatistics()) << "a plain property's polygon has statistics";
    EXPECT_FALSE(importsMissingFile(sums)) << "a plain property has no engine file of its own";
    EXPECT_NE(project.model->packageSet().packageOutputs(Kind::OC), nullptr);
    EXPECT_EQ(project.model->packageSet().packageOutputs(Kind::WEL), nullptr);
    for (int k = 0; k < PackageKindTable::kCount; ++k)
        PackageKindTable::registerFactory(Kind(k), registered[size_t(k)]);
}

}  // namespace

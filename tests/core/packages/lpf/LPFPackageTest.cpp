/*
 * Tests the Layer-Property Flow (LPF) package in both directions: writing modflow.lpf from the
 * model's layers and stored arrays, and reading such files back into them. Each test gets a fresh
 * model from makePackage, sets layers and arrays or imports a text, then compares the written
 * lines or the stored arrays. Several tests delete the package and build another on the same
 * model, to see that options and LAYWET come from storage and not from memory. Checks by line
 * number rely on the fixed order of the file: heading, item 1, then LAYTYP, LAYAVG, CHANI, LAYVKA
 * and LAYWET.
 */
#include "core/packages/flow/FlowPackageTestModel.h"
#include "core/model/ModelParts.h"
#include "core/model/ModelDataStore.h"
#include "core/model/StoredRowsKept.h"
#include "core/formats/MF2KParameter.h"
#include "core/formats/ParameterCluster.h"

#include "core/values/Base64ValueCodec.h"
#include "support/PestParameters.h"
#include "support/RecordingInteraction.h"
#include <gtest/gtest.h>

namespace {

// Text that ends with a line break gives an empty last element, which the expected lists have to
// include.
QStringList lines(const QString& text)
{
    return text.split("\r\n");
}

class LPFPackageTest : public ::testing::Test
{
protected:

    // The package of a fresh model with the given layer count.
    ZModflowLPFPackage* makePackage(int layers, bool transient = false)
    {
        // Without this the new project would be built before the assignment destroys the old one,
        // and two would exist for a moment. A package pointer from an earlier call must not be
        // used after it.
        project.reset();  // one test project at a time
        project = std::make_unique<FlowPackageTestModel>(layers, transient);
        return new ZModflowLPFPackage(packagePartsOf(project->model.get()));
    }
    std::unique_ptr<FlowPackageTestModel> project;
};

TEST_F(LPFPackageTest, WritesTheItemsAndOneBlockPerArray)
{
    ZModflowLPFPackage* lpf = makePackage(2);
    project->dis->layers[0].LAYTYP = 3;
    project->dis->layers[1].LAYTYP = 0;
    // LAYAVG 3 is expected as 2 in the file, the second value of the line "0 2 ".
    project->dis->layers[1].LAYAVG = 3;
    DefaultPropertyValues defaults = project->model->defaultValues();
    // No HK or VK array is stored in this test, so the CONSTANT lines must come from these
    // defaults.
    defaults.HK = 10;
    defaults.VK = 1;
    project->model->setDefaultValues(defaults);
    QString log;
    QTextStream logStream(&log);
    ASSERT_EQ(lpf->WriteInputFile(&logStream, project->outputFolder()), 1);
    const QStringList file = lines(project->read("modflow.lpf"));
    ASSERT_GE(file.size(), 11);
    EXPECT_TRUE(file[0].startsWith("#Modflow Layer-Property Flow Package Input File; Built by "));
    // The five lines after item 1 hold one value per layer. No layer rewets, so no WETFCT line
    // follows LAYWET, and the model is steady, so there are no storage arrays.
    const QStringList expected = {"508 -1E+30 0", "3 0 ", "0 2 ", "1 1 ", "0 0 ", "0 0 ",
                                  "CONSTANT   10 -- HK of Layer 1 ", "CONSTANT   1 -- VK of Layer 1 ",
                                  "CONSTANT   10 -- HK of Layer 2 ", "CONSTANT   1 -- VK of Layer 2 ", ""};
    EXPECT_EQ(file.mid(1), expected);
    EXPECT_TRUE(log.contains("Build input file modflow.lpf for Modflow Layer-Property Flow Package.\r\n"));
    EXPECT_TRUE(log.endsWith("...completed successfully.\r\n"));
    EXPECT_EQ(lpf->status(), ZModflowPackage::FileBuilt);
    EXPECT_FALSE(lpf->rebuildWanted());
    // The first call built the file and cleared the wish to rebuild; a second call has nothing to
    // do and reports -1.
    EXPECT_EQ(lpf->WriteInputFile(&logStream, project->outputFolder()), -1) << "built once";
}

TEST_F(LPFPackageTest, NameFileLineOnlyAsPrimaryFlowPackage)
{
    ZModflowLPFPackage* lpf = makePackage(1);
    // Value 0 selects this package. For other values the entry is empty, so the name file gets no
    // line for it.
    for (int primary : {0, 1, 2}) {
        project->model->runSettings().PrimaryFlowPackage = primary;
        EXPECT_EQ(lpf->GetNameFileEntry(), primary == 0 ? "LPF" + QString(14, ' ') + "115 modflow.lpf\r\n" : QString());
    }
}

TEST_F(LPFPackageTest, TransientConvertibleLayersGetStorageAndRewettingArrays)
{
    ZModflowLPFPackage* lpf = makePackage(2, true);
    // The layers differ so that each optional array shows up once. Layer 1 is convertible with a
    // confining bed, which adds Sy, VKCB and WETDRY. Layer 2 is confined, with CHANI below 0 and
    // LAYVKA 1, which adds HANI and turns VK into VANI but leaves out Sy and WETDRY.
    project->dis->layers[0].LAYTYP = 3;
    project->dis->layers[0].LAYCBD = 1;
    project->dis->layers[1].LAYTYP = 0;
    project->dis->layers[1].CHANI = -1;
    project->dis->layers[1].LAYVKA = 1;
    project->useRewetting();
    project->store("MDT_WETDRY", 0, 0.5);
    ASSERT_EQ(lpf->WriteInputFile(nullptr, project->outputFolder()), 1);
    const QString text = project->read("modflow.lpf");
    const QStringList file = lines(text);
    EXPECT_EQ(file[6], "1 0 ") << "LAYWET";
    EXPECT_EQ(file[7], "1 1 0 ") << "WETFCT IWETIT IHDWET";
    QStringList comments;
    // Starts behind the heading and the item lines. The text after "-- " names the array, so the
    // list shows which arrays are written and in what order.
    for (const QString& line : file.mid(8))
        if (line.startsWith("CONSTANT"))
            comments << line.section("-- ", 1);
    EXPECT_EQ(comments, QStringList({"HK of Layer 1 ", "VK of Layer 1 ", "Ss of Layer 1 ", "Sy of Layer 1 ",
                                     "VKCB of the quasi-3d confining bed beneath Layer 1 ", "WETDRY of Layer 1 ",
                                     "HK of Layer 2 ", "HANI of Layer 2 ", "VANI of Layer 2 ", "Ss of Layer 2 "}));
}

TEST_F(LPFPackageTest, RewettingNeedsAnActiveWettingObject)
{
    ZModflowLPFPackage* lpf = makePackage(1);
    // The flag alone does not turn rewetting on in the file: LAYWET stays 0 as long as no wetting
    // object is active. The model check still goes through the WETDRY array.
    project->dis->IWDFLG = 1;  // no wetting object
    ASSERT_EQ(lpf->WriteInputFile(nullptr, project->outputFolder()), 1);
    EXPECT_EQ(lines(project->read("modflow.lpf"))[6], "0 ");
    QString check;
    QTextStream checkStream(&check);
    lpf->CheckModelData(&checkStream);
    EXPECT_TRUE(check.contains("  16. [WETDRY(NCOL,NROW)]. Check for the presence of the WETDRY array: "));
}

TEST_F(LPFPackageTest, CheckListsMissingArraysAndBadCells)
{
    ZModflowLPFPackage* lpf = makePackage(1);
    QString log;
    QTextStream out(&log);
    // Without a stream to report to, the check returns false.
    EXPECT_FALSE(lpf->CheckModelData(nullptr));
    EXPECT_FALSE(lpf->CheckModelData(&out)) << "no HK array";
    // The model has 3 columns and 2 rows, so the 0 at position 4 is row 2, column 2 of layer 1. An
    // array that exists is not enough; its cells must hold usable values.
    project->store("MDT_HK", 0, {1, 2, 3, 4, 0, 6});
    project->store("MDT_VK", 0, 1.0);
    log.clear();
    EXPECT_FALSE(lpf->CheckModelData(&out));
    EXPECT_TRUE(log.contains("[2, 2, 1]") || log.contains("[1, 2, 2]")) << log.toStdString();
    project->store("MDT_HK", 0, 5.0);
    log.clear();
    EXPECT_TRUE(lpf->CheckModelData(&out)) << log.toStdString();
}

// Writes an LPF file for the 3 x 2 model and imports it.
bool importText(FlowPackageTestModel& project, ZModflowLPFPackage& lpf, const QString& text, QString* log = nullptr)
{
    const QString path = project.writeFile("in.lpf", text);
    // Takes the import's messages when the caller did not ask for them, as the import needs a
    // stream in any case.
    QString discarded;
    QTextStream stream(log ? log : &discarded);
    return lpf.ImportModflow2000File(stream, path);
}

// Imports an LPF file of two transient convertible layers, the first alone rewetting (LAYWET 1 0,
// its WETDRY given), item 1's options as said.
::testing::AssertionResult importRewettingFirstLayer(FlowPackageTestModel& project, ZModflowLPFPackage& lpf,
                                                     const QString& options)
{
    // Item 1, then LAYTYP, LAYAVG, CHANI, LAYVKA and LAYWET for two layers, and the WETFCT IWETIT
    // IHDWET line that follows because one LAYWET is not 0.
    QString text = "0 -999 0 " + options + "\n1 1\n0 0\n1 1\n0 0\n1 0\n1.5 2 0\n";
    // The order within a layer is HK, VK, Ss, Sy and then WETDRY. Ss is read because the model
    // must be transient and Sy because the layer is convertible; a caller with a steady model
    // would shift all arrays.
    text += "CONSTANT 1\nCONSTANT 1\nCONSTANT 1e-5\nCONSTANT 0.1\nCONSTANT -0.5\n";  // layer 1 with WETDRY
    text += "CONSTANT 2\nCONSTANT 2\nCONSTANT 2e-5\nCONSTANT 0.2\n";               // layer 2 without
    QString log;
    if (importText(project, lpf, text, &log))
        return ::testing::AssertionSuccess();
    // Returning the log as the failure message lets ASSERT_TRUE in the calling test show why the
    // import failed.
    return ::testing::AssertionFailure() << log.toStdString();
}

TEST_F(LPFPackageTest, ImportMapsLayerTypesAndAveraging)
{
    struct Case {
        const char* options;
        QList<int> laytyp;
    };
    // A LAYTYP of 1 is stored as 3. A negative LAYTYP means a confined layer only together with
    // THICKSTRT; without it, -1 is convertible and becomes 3 as well.
    const Case cases[] = {{"", {3, 3, 0, 0}}, {"THICKSTRT", {3, -1, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        ZModflowLPFPackage* lpf = makePackage(4);
        // Free format on purpose: a comment, an empty line, a comma after a number, LAYTYP spread
        // over two lines and words behind the last value. The reader goes on until it has four
        // values and drops the rest of the line.
        const QString text = QString("# comment\n\n50, -1E30 0 %1 CONSTANTCV\n1 -1\n 0 0 trailing words\n"
                                     "0 2 0 0\n1 1 1 1\n0 0 0 0\n0 0 0 0\n")
                                 .arg(c.options);
        QString body = text;
        // HK and VK are enough for each layer, since the model is steady and LAYWET is 0
        // throughout.
        for (int k = 0; k < 4; ++k)
            body += "CONSTANT 2.0\nCONSTANT 0.5\n";
        QString log;
        ASSERT_TRUE(importText(*project, *lpf, body, &log)) << log.toStdString();
        QList<int> laytyp, layavg;
        for (const Layer& layer : project->dis->layers.mid(0, 4)) {
            laytyp << layer.LAYTYP;
            layavg << layer.LAYAVG;
        }
        EXPECT_EQ(laytyp, c.laytyp);
        EXPECT_EQ(layavg, QList<int>({0, 2, 0, 0}));
        EXPECT_EQ(project->model->runSettings().HDRY, -1e30);
        EXPECT_EQ(lpf->options.constantCV, 1);
        EXPECT_EQ(lpf->options.thickStrt, QString(c.options).isEmpty() ? 0 : 1);
        EXPECT_EQ(lpf->options.storageCoefficient, 0);
        EXPECT_EQ(project->dis->IWDFLG, 0);
        EXPECT_EQ(project->stored("MDT_VK", 3), uniform(0.5));
        EXPECT_TRUE(log.endsWith("....imported successfully.\r\n"));
    }
}

TEST_F(LPFPackageTest, ThickStrtOptionAndNegativeTypeAreWrittenBack)
{
    ZModflowLPFPackage* lpf = makePackage(2, true);
    // Layer 1 has LAYTYP -1 and, with THICKSTRT, counts as confined, so its Sy is missing from the
    // text. If it were taken as convertible, layer 2's HK would be read in its place.
    QString text = "0 -999 0 THICKSTRT NOCVCORRECTION\n-1 1\n0 0\n1 1\n0 0\n0 1\n1.5 2 0\n";
    text += "CONSTANT 1\nCONSTANT 1\nCONSTANT 1e-5\n";          // layer 1: HK VK Ss, no Sy (confined)
    text += "CONSTANT 2\nCONSTANT 2\nCONSTANT 2e-5\nCONSTANT 0.2\nCONSTANT -0.5\n";  // layer 2 with WETDRY
    QString log;
    ASSERT_TRUE(importText(*project, *lpf, text, &log)) << log.toStdString();
    EXPECT_EQ(lpf->layerWet, QList<int>({0, 1}));
    EXPECT_EQ(project->dis->IWDFLG, 1);
    EXPECT_EQ(project->dis->WETFCT, 1.5);
    EXPECT_EQ(project->stored("MDT_WETDRY", 1), uniform(-0.5));
    EXPECT_EQ(project->stored("MDT_Sy", 1), uniform(0.2));
    // The import has to leave an active wetting object behind; without one the file written below
    // would have LAYWET 0 for both layers.
    ASSERT_NE(project->model->packageSet().typedPackage(PackageKind::Wetting), nullptr);
    EXPECT_TRUE(project->model->packageSet().typedPackage(PackageKind::Wetting)->Active);

    ASSERT_EQ(lpf->WriteInputFile(nullptr, project->outputFolder()), 1);
    const QStringList file = lines(project->read("modflow.lpf"));
    EXPECT_EQ(file[1], "508 -999 0 THICKSTRT NOCVCORRECTION");
    // LAYTYP -1 comes back as it was read, while the 1 of layer 2 was stored as 3 and is written
    // so.
    EXPECT_EQ(file[2], "-1 3 ");
    EXPECT_EQ(file[6], "0 1 ");
    EXPECT_EQ(file[7], "1.5 2 0 ");
    EXPECT_FALSE(project->read("modflow.lpf").contains("Sy of Layer 1"));

    // The options and LAYWET survive the project: the package the model makes at open (nothing
    // of the first in memory) reads them and writes the same file.
    const QString written = project->read("modflow.lpf");
    {
        // Lives just as long as the deletion, so that what the package stored is still there for
        // the next package to read.
        const StoredRowsKept kept;
        delete lpf;
    }
    auto* again = new ZModflowLPFPackage(packagePartsOf(project->model.get()));
    EXPECT_EQ(again->options.thickStrt, 1);
    EXPECT_EQ(again->options.noCVCorrection, 1);
    EXPECT_EQ(again->layerWet, QList<int>({0, 1}));
    ASSERT_EQ(again->WriteInputFile(nullptr, project->outputFolder()), 1);
    EXPECT_EQ(project->read("modflow.lpf"), written);
}

// LAYWET 1 0 over two convertible layers comes back 1 0 at open, not every convertible layer
// wetting (what a package without its stored LAYWET writes).
TEST_F(LPFPackageTest, LayerWetOfConvertibleLayersComesBackAtOpen)
{
    ZModflowLPFPackage* lpf = makePackage(2, true);
    ASSERT_TRUE(importRewettingFirstLayer(*project, *lpf, "STORAGECOEFFICIENT CONSTANTCV"));
    // Both layers are convertible, so LAYTYP alone could not tell them apart; only a stored LAYWET
    // can bring back 1 0.
    ASSERT_EQ(lpf->layerWet, QList<int>({1, 0}));
    ASSERT_EQ(lpf->WriteInputFile(nullptr, project->outputFolder()), 1);
    const QString written = project->read("modflow.lpf");
    EXPECT_EQ(lines(written)[6], "1 0 ");
    {
        const StoredRowsKept kept;
        delete lpf;
    }
    auto* again = new ZModflowLPFPackage(packagePartsOf(project->model.get()));
    EXPECT_EQ(again->layerWet, QList<int>({1, 0}));
    EXPECT_EQ(again->options.storageCoefficient, 1);
    EXPECT_EQ(again->options.constantCV, 1);
    ASSERT_EQ(again->WriteInputFile(nullptr, project->outputFolder()), 1);
    EXPECT_EQ(project->read("modflow.lpf"), written);
}

// The options document an earlier version stored when it saved a model it had opened again
// (version 1, its options as a new package has them, no LAYWET): LAYWET comes from the layers whose
// wetting thresholds (WETDRY) the project stores where the model rewets, and the opening says so;
// a document of this version without LAYWET (a model that never imported one) leaves the layer
// types to decide, saying nothing.
TEST_F(LPFPackageTest, ALaywetAnEarlierVersionLostComesFromTheStoredThresholds)
{
    // Each case gives the version of the stored document, whether the model rewets, the LAYWET
    // expected at opening and whether a message is expected.
    const struct {
        const char* what;
        double version;
        bool rewetting;
        QList<int> layerWet;
        bool told;
    } cases[] = {
        {"lost by an earlier version", 1.0, true, {1, 0}, true},
        {"lost, the model rewetting nowhere", 1.0, false, {}, false},
        {"never imported", 2.0, true, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ZModflowLPFPackage* lpf = makePackage(2, true);
        ASSERT_TRUE(importRewettingFirstLayer(*project, *lpf, "CONSTANTCV"));
        // The import has switched rewetting on, so this case turns it off again afterwards. The
        // WETDRY array of layer 1 stays stored but must not count.
        if (!c.rewetting)
            project->dis->IWDFLG = 0;
        const QByteArray lost = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ObjectData><Details _version=\"" +
                                toBase64Value(c.version).toLatin1() +
                                "\" STORAGECOEFFICIENT=\"AAAAAA==\" CONSTANTCV=\"AAAAAA==\" THICKSTRT=\"AAAAAA==\" "
                                "NOCVCORRECTION=\"AAAAAA==\"/></ObjectData>\n";
        {
            const StoredRowsKept kept;
            delete lpf;
        }
        // Written after the old package is gone and before the new one is built, because the
        // constructor of the new one reads it. It takes the place of the settings the import
        // stored.
        ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal(project->model->m_id, "ModelData", "ZModflowLPFPackage_SettingsXML", lost));
        // Has to exist before the package does, since the message comes while the package is being
        // constructed. A new recorder in each pass keeps the count to one case.
        testsupport::RecordingInteraction told;
        auto* again = new ZModflowLPFPackage(packagePartsOf(project->model.get()));
        // The import gave only layer 1 a WETDRY array, so the thresholds lead to 1 0.
        EXPECT_EQ(again->layerWet, c.layerWet);
        EXPECT_EQ(again->options.constantCV, 0) << "lost with the rest";
        ASSERT_EQ(told.messages.size(), c.told ? 1 : 0) << told.messages.join('\n').toStdString();
        if (c.told) {
            EXPECT_TRUE(told.messages.first().contains("stores no LAYWET") && told.messages.first().contains("stores, 1 0 ("))
                << told.messages.first().toStdString();
        }
    }
}

TEST_F(LPFPackageTest, StorageCoefficientArraysGoToTheSsPlaces)
{
    ZModflowLPFPackage* lpf = makePackage(1, true);
    // The storage values come from parameter S_1 of type SS: 0.001, one cluster, layer 1, no
    // multiplier, all zones. Its array place therefore holds only the line " 0" after HK and VK.
    const QString text = "0 -1 1 STORAGECOEFFICIENT\n0\n0\n1\n0\n0\nS_1 SS 0.001 1\n1 NONE ALL\n"
                         "CONSTANT 3\nCONSTANT 0.3\n 0\n";
    QString log;
    ASSERT_TRUE(importText(*project, *lpf, text, &log)) << log.toStdString();
    // With STORAGECOEFFICIENT the values are kept as S and the Ss array stays empty; in the file
    // they still appear under the name Ss.
    EXPECT_EQ(project->stored("MDT_S", 0), uniform(0.001));
    EXPECT_TRUE(project->stored("MDT_Ss", 0).isEmpty());
    ASSERT_EQ(lpf->WriteInputFile(nullptr, project->outputFolder()), 1);
    const QStringList file = lines(project->read("modflow.lpf"));
    // The parameter count is 1 in the text read and 0 here, as the parameter's values are now
    // written as an array.
    EXPECT_EQ(file[1], "508 -1 0 STORAGECOEFFICIENT");
    EXPECT_TRUE(file.contains("CONSTANT   0.001 -- Ss of Layer 1 ")) << file.join("|").toStdString();
}

TEST_F(LPFPackageTest, ParameterClustersAddUpInTheirZones)
{
    ZModflowLPFPackage* lpf = makePackage(2);
    // One zone and one multiplier for each of the six cells: zones 1 to 3 with two cells each,
    // multipliers 1 to 6.
    ModelDataStore::writeIntegerList(project->model->m_id, "ModelData", ZModflowUtility::zoneArrayName("ZN"), -1, -1, -1,
                                      {1, 1, 2, 2, 3, 3});
    ModelDataStore::writeDoubleList(project->model->m_id, "ModelData", ZModflowUtility::multiplierArrayName("M1"), -1,
                                     -1, -1, {1, 2, 3, 4, 5, 6});
    // Replaces the 5.0 given in the file for HK_B. The name is in lower case here, so names are
    // matched without regard to case.
    project->model->setPvalValue("hk_b", 10.0);
    // NOPARCHECK: the engine takes layer 2, which no cluster reaches, as 0.
    const QString text = "0 -1 2 NOPARCHECK\n0 0\n0 0\n1 1\n0 0\n0 0\n"
                         "HK_A HK 1.0 2\n1 NONE ALL\n1 M1 ZN 2 3\n"
                         "HK_B HK 5.0 1\n1 NONE ZN 1\n"
                         "0\nCONSTANT 1\n0\nCONSTANT 1\n";
    QString log;
    // A definition whose Parval is no number is refused, naming its line.
    QString broken = text;
    broken.replace("0 -1 2 ", "0 -1 3 ").replace("HK_B HK 5.0 1\n1 NONE ZN 1\n", "HK_B HK 5.0 1\n1 NONE ZN 1\nHK_C HK x 1\n");
    EXPECT_FALSE(importText(*project, *lpf, broken, &log));
    EXPECT_TRUE(log.contains("in.lpf, line 12: PARNAM PARTYP Parval NCLU of parameter 3 of 3 cannot be read"))
        << log.toStdString();
    log.clear();
    ASSERT_TRUE(importText(*project, *lpf, text, &log)) << log.toStdString();
    // 1 everywhere, plus 1 x multiplier in zones 2 and 3, plus PVAL's 10 in zone 1.
    EXPECT_EQ(project->stored("MDT_HK", 0), QList<double>({11, 11, 4, 5, 6, 7}));
    // No cluster names layer 2. Its HK is not stored and the log notes it as failed, but the
    // import as a whole succeeds.
    EXPECT_TRUE(project->stored("MDT_HK", 1).isEmpty());
    EXPECT_TRUE(log.contains("....Decode Parameter Type HK for Layer 1.....NONE...ALL...M1...ZN...NONE...ZN[OK]\r\n"))
        << log.toStdString();
    EXPECT_TRUE(log.contains("....Decode Parameter Type HK for Layer 2..[Failed]: Parameters are possibly not "
                             "defined/required for this layer.\r\n"));
}

TEST_F(LPFPackageTest, TemplateMarksDefinedParameters)
{
    ZModflowLPFPackage* lpf = makePackage(1);
    project->store("MDT_HK", 0, {1, 2, 3, 4, 5, 6});
    // Parameter 1 covers the first two cells and parameter 2 the last; 0 means no parameter. The
    // values listed below are the means over these cells: (1 + 2) / 2 = 1.5, and 6.
    project->store("MDT_HK_PN", 0, {1, 1, 0, 0, 0, 2});
    EXPECT_EQ(lpf->SearchPestParameters(false), QStringList({"HK_1@1.5", "HK_2@6"}));
    QString log;
    QTextStream out(&log);
    EXPECT_EQ(lpf->WritePestTemplateFile(&out, project->outputFolder()), -1) << "no parameter defined";
    EXPECT_TRUE(log.isEmpty());
    // Only HK_1 is made active. Its two cells become markers in the template, while the last cell
    // keeps its number 6 although it has a parameter number.
    setActivePestParameters(*project->model, QStringList({"HK_1"}));
    ASSERT_EQ(lpf->WritePestTemplateFile(&out, project->outputFolder()), 1);
    const QString text = project->read("pest.lpf");
    EXPECT_TRUE(text.startsWith("ptf !\r\n#Modflow Layer-Property Flow Package Template File; Built by "));
    EXPECT_TRUE(text.contains("-- 10. HK of Layer 1"));
    EXPECT_TRUE(text.contains("! HK_1       ! ! HK_1       ! 3 \r\n4 5 6 \r\n")) << text.toStdString();
    EXPECT_TRUE(log.contains("Build Template file pest.lpf for Modflow Layer-Property Flow Package.\r\n"));
}

}  // namespace

namespace {

// A convertible layer whose LAYWET is 0 has no WETDRY array: the next layer's arrays follow.
TEST_F(LPFPackageTest, ConvertibleLayerWithoutRewettingReadsNoWetdry)
{
    ZModflowLPFPackage* lpf = makePackage(2);
    // The model is steady, so the arrays are HK and VK for each layer, plus WETDRY where LAYWET is
    // not 0. A reader that expected WETDRY for each convertible layer would take layer 2's HK for
    // it and shift the rest.
    const QString text = "0 -1 0\n1 1\n0 0\n1 1\n0 0\n0 1\n0.5 1 0\n"
                         "CONSTANT 1\nCONSTANT 0.1\n"               // layer 1: HK VK, no WETDRY
                         "CONSTANT 2\nCONSTANT 0.2\nCONSTANT 3\n";  // layer 2: HK VK WETDRY
    QString log;
    ASSERT_TRUE(importText(*project, *lpf, text, &log)) << log.toStdString();
    EXPECT_EQ(project->stored("MDT_HK", 1), uniform(2));
    EXPECT_EQ(project->stored("MDT_WETDRY", 1), uniform(3));
    EXPECT_TRUE(project->stored("MDT_WETDRY", 0).isEmpty());
    EXPECT_EQ(lpf->layerWet, QList<int>({0, 1}));
    ASSERT_EQ(lpf->WriteInputFile(nullptr, project->outputFolder()), 1);
    EXPECT_EQ(project->read("modflow.lpf").split("\r\n").at(6), "0 1 ");
}

}  // namespace

/*
 * Exercises the BCF flow package in three directions: writing modflow.bcf6 from a small test
 * model, importing BCF6 and MODFLOW-96 files back into it, and building PEST templates. A test
 * calls makePackage first, which creates the model and the package on it, then sets layer options
 * and stored arrays through project, and finally compares the file lines, the log or the stored
 * arrays. Layer types drive most expectations, because they decide which arrays a layer has in the
 * file. Layers are counted from 0 in the code but from 1 in files and messages.
 */
#include "core/packages/flow/FlowPackageTestModel.h"
#include "core/model/ModelParts.h"
#include "support/PestParameters.h"
#include "support/RecordingInteraction.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class BCFPackageTest : public ::testing::Test
{
protected:
    // Builds a new test model and a BCF package on it. The returned pointer is not deleted by the
    // tests and belongs with the current project, so it must not be used after another makePackage
    // call.
    ZModflowBCFPackage* makePackage(int layers, bool transient = false)
    {
        // make_unique would construct the new model before the assignment destroys the old one, so
        // without this reset two would exist for a moment.
        project.reset();  // one test project at a time
        project = std::make_unique<FlowPackageTestModel>(layers, transient);
        // The value 1 makes BCF the flow package in use. WritesTheExampleFile sets it to 0 and
        // then expects an empty name file entry.
        project->model->runSettings().PrimaryFlowPackage = 1;
        return new ZModflowBCFPackage(packagePartsOf(project->model.get()));
    }
    // Requests a rebuild, writes the package and returns the file cut at its CRLF line ends. A
    // file that ends in a line break therefore yields an empty last entry. Without a log argument
    // the messages go to a local string and are dropped.
    QStringList writtenLines(ZModflowBCFPackage& bcf, QString* log = nullptr)
    {
        QString discarded;
        QTextStream out(log ? log : &discarded);
        bcf.setRebuildWanted(true);
        EXPECT_EQ(bcf.WriteInputFile(&out, project->outputFolder()), 1);
        return project->read("modflow.bcf6").split("\r\n");
    }
    std::unique_ptr<FlowPackageTestModel> project;
};

TEST_F(BCFPackageTest, WritesTheExampleFile)
{
    ZModflowBCFPackage* bcf = makePackage(2);
    // Zero in LAY_T and LAY_VCONT selects the specified arrays, so T and VCONT come from the
    // defaults set below. The calculation test leaves these two options untouched and gets the
    // calculated arrays instead.
    for (Layer& layer : project->dis->layers) {
        layer.LAYAVG = 0;
        layer.CHANI = 1;
        layer.LAY_T = 0;
        layer.LAY_VCONT = 0;
    }
    project->dis->layers[0].LAYTYP = 1;
    project->dis->layers[1].LAYTYP = 0;
    DefaultPropertyValues defaults = project->model->defaultValues();
    defaults.HK = 10;
    defaults.T = 100;
    defaults.VCONT = 0.001;
    project->model->setDefaultValues(defaults);
    // Layer 1 has type 1 and gets HY, while layer 2 has type 0 and gets Tran. Vcont appears once
    // because it lies between two layers, so the last layer has none. The model is steady, so no
    // storage arrays are expected.
    const QStringList expected = {
        "508 -1E+30 0 1 1 0 # -- 1. IBCFCB HDRY IWDFLG  WETFCT IWETIT IHDWET",
        "01 00 ",
        "CONSTANT   1  # -- 3. TRPY(NLAY) ",
        "CONSTANT   10  # -- 6. HY(NCOL,NROW) = HK of Layer 1 ",
        "CONSTANT   0.001  # -- 7. Vcont(NCOL,NROW) = Specified VCONT between Layer 1 and 2 ",
        "CONSTANT   100  # -- 5. [Tran(NCOL,NROW)] = Specified T of Layer 2 ",
        "",
    };
    EXPECT_EQ(writtenLines(*bcf), expected);
    EXPECT_EQ(bcf->GetNameFileEntry(), "BCF6" + QString(13, ' ') + "104 modflow.bcf6\r\n");
    project->model->runSettings().PrimaryFlowPackage = 0;
    EXPECT_EQ(bcf->GetNameFileEntry(), QString());
}

TEST_F(BCFPackageTest, LayerTypeCodes)
{
    struct Case {
        int layavg, laytyp;
        const char* code;
    };
    // The first digit comes from the averaging method, the second from the layer type, but the two
    // are not independent: method 2 gives 2 with type 2 and 3 with type 3. A method outside the
    // known range, such as 7, gives 0.
    const Case cases[] = {{2, 2, "22"}, {2, 3, "33"}, {3, 1, "11"}, {1, 0, "20"}, {0, 3, "03"}, {7, 2, "02"}};
    for (const Case& c : cases)
        EXPECT_EQ(ZModflowBCFPackage::layerTypeCode(c.layavg, c.laytyp), c.code) << c.layavg << " " << c.laytyp;
}

TEST_F(BCFPackageTest, CalculatesLeakanceTransmissivityAndStorage)
{
    ZModflowBCFPackage* bcf = makePackage(2, true);
    project->setElevations({30, 20, 0});
    project->store("MDT_VK", 0, 1.0);
    project->store("MDT_VK", 1, 2.0);
    project->store("MDT_HK", 1, 3.0);
    project->store("MDT_Ss", 1, 1e-4);
    // With thicknesses of 10 and 20, leakance is 2 / (10/1 + 20/2) = 0.1, transmissivity is 3 * 20
    // = 60 and storage is 1e-4 * 20 = 2e-3.
    EXPECT_EQ(bcf->calculatedLeakance(0), uniform(0.1));
    EXPECT_EQ(bcf->calculatedTransmissivity(1), uniform(60.0));
    EXPECT_DOUBLE_EQ(bcf->calculatedStorage(1).value(0), 2e-3);
    project->dis->layers[0].LAYTYP = 1;
    project->dis->layers[1].LAYTYP = 0;
    // The same Sf1 array holds different properties here: the type 1 layer gets its specific
    // yield, the type 0 layer gets S calculated from Ss and thickness. Nothing is stored for Sy,
    // so 0.2 is the model's default.
    const QStringList file = writtenLines(*bcf);
    EXPECT_TRUE(file.contains("CONSTANT   0.1  # -- 7. Vcont(NCOL,NROW) = Calculated VCONT between Layer 1 and 2 "));
    EXPECT_TRUE(file.contains("CONSTANT   60  # -- 5. [Tran(NCOL,NROW)] = Calculated T of Layer 2 "));
    EXPECT_TRUE(file.contains("CONSTANT   0.002  # -- 4. Sf1(NCOL,NROW)] = Calculated S of Layer 2 "));
    EXPECT_TRUE(file.contains("CONSTANT   0.2  # -- 4. Sf1(NCOL,NROW)] = Sy of Layer 1 "));
}

// A calculated array whose source the model does not store is calculated from the model's
// default of that source.
TEST_F(BCFPackageTest, CalculatesFromTheModelsDefaultsWhereNothingIsStored)
{
    ZModflowBCFPackage* bcf = makePackage(2, true);
    project->setElevations({30, 20, 0});
    DefaultPropertyValues defaults = project->model->defaultValues();
    defaults.HK = 2.0;
    defaults.VK = 0.5;
    defaults.Ss = 1e-3;
    project->model->setDefaultValues(defaults);
    // Layer 1 is 10 thick, giving 2 * 10 = 20 for T. Layer 2 is 20 thick, giving 1e-3 * 20 = 0.02
    // for S.
    EXPECT_EQ(bcf->calculatedTransmissivity(0), uniform(20.0));
    EXPECT_DOUBLE_EQ(bcf->calculatedStorage(1).value(0), 0.02);
    EXPECT_DOUBLE_EQ(bcf->calculatedLeakance(0).value(0), 2.0 / (10.0 / 0.5 + 20.0 / 0.5));
}

TEST_F(BCFPackageTest, ZeroThicknessFailsTheCheckAndTheBuild)
{
    ZModflowBCFPackage* bcf = makePackage(2);
    project->setElevations({30, 20, 0});
    // The third cell has no thickness in either layer.
    project->store("MDT_CellBottom", 0, {20, 20, 30, 20, 20, 20});
    // In the third cell layer 1 now runs from 30 to 30 and layer 2 from 20 to 20. Both must be
    // reported, as [1, 1, 3] and [2, 1, 3] in layer, row, column order.
    project->store("MDT_CellBottom", 1, {0, 0, 20, 0, 0, 0});
    project->store("MDT_HK", 0, 1.0);
    project->store("MDT_VK", 0, 1.0);
    project->store("MDT_VK", 1, 1.0);
    project->store("MDT_HK", 1, 1.0);
    QString check;
    QTextStream checkStream(&check);
    EXPECT_FALSE(bcf->CheckModelData(&checkStream)) << check.toStdString();
    EXPECT_TRUE(check.contains("Validate the thickness of Layer 1 for the calculated array (must be > 0): "));
    EXPECT_TRUE(check.contains("[1, 1, 3]")) << check.toStdString();
    EXPECT_TRUE(check.contains("[2, 1, 3]"));

    QString log;
    QTextStream out(&log);
    bcf->setRebuildWanted(true);
    // A failed build returns 2, where a successful one returns 1. The failure must also show in
    // the status and the log, and no infinite value from a division by zero thickness may reach
    // the file.
    EXPECT_EQ(bcf->WriteInputFile(&out, project->outputFolder()), 2);
    EXPECT_EQ(bcf->status(), ZModflowPackage::BuildFailed);
    EXPECT_TRUE(log.contains("...Runtime error: ")) << log.toStdString();
    EXPECT_FALSE(project->read("modflow.bcf6").contains("inf", Qt::CaseInsensitive));

    // Single values give the whole layer its old bottom again, so the same package must now pass
    // the check.
    project->store("MDT_CellBottom", 0, 20.0);
    project->store("MDT_CellBottom", 1, 0.0);
    check.clear();
    EXPECT_TRUE(bcf->CheckModelData(&checkStream)) << check.toStdString();
}

TEST_F(BCFPackageTest, RewettingWritesFlagAndWetdry)
{
    ZModflowBCFPackage* bcf = makePackage(1);
    project->dis->layers[0].LAYTYP = 1;
    project->dis->IWDFLG = 1;
    // IWDFLG alone is not enough: the third number stays 0 until useRewetting has been called, and
    // only then becomes 1.
    EXPECT_TRUE(writtenLines(*bcf).at(0).startsWith("508 -1E+30 0 ")) << "no wetting object";
    project->useRewetting();
    project->store("MDT_WETDRY", 0, -2.0);
    const QStringList file = writtenLines(*bcf);
    EXPECT_TRUE(file.at(0).startsWith("508 -1E+30 1 1 1 0 "));
    // WETDRY is the fifth line because a single steady layer has neither storage nor Vcont: the
    // options, the layer types, TRPY and HY come before it.
    EXPECT_EQ(file.at(4), "CONSTANT   -2  # -- 9. WETDRY(NCOL,NROW) of Layer 1 ");
}

TEST_F(BCFPackageTest, ImportsBcf6LayerTypesAndArrays)
{
    ZModflowBCFPackage* bcf = makePackage(3, true);
    project->model->runSettings().freeFormatInput = true;
    // The layer types on the second data line decide which arrays the reader expects next, so a
    // wrong type would shift every later array. Code 11 splits into averaging 1 and type 1, and
    // averaging 1 is stored as LAYAVG 3. Code 3 has no first digit and means LAYAVG 0 with type 3.
    const QString path = project->writeFile(
        "in.bc6",
        "# BCF6\n0 -5 1 0.5 2 1\n11 3 0\nCONSTANT 1\n"
        "CONSTANT 0.1\nCONSTANT 11\nCONSTANT 1e-3\nCONSTANT 9\n"                    // layer 1: Sf1(Sy) HY Vcont WETDRY
        "CONSTANT 1e-4\nCONSTANT 12\nCONSTANT 2e-3\nCONSTANT 0.3\nCONSTANT 8\n"    // layer 2: Sf1(S) HY Vcont Sf2 WETDRY
        "CONSTANT 1e-5\nCONSTANT 500\n");                                          // layer 3: Sf1(S) Tran
    // The second round imports over the results of the first, and must end with the same values
    // and without a second wetting object.
    for (int round = 0; round < 2; ++round) {
        QString log;
        QTextStream out(&log);
        ASSERT_TRUE(bcf->ImportModflow2000File(out, path)) << log.toStdString();
        const QList<Layer>& layers = project->dis->layers;
        EXPECT_EQ(layers[0].LAYAVG, 3);
        EXPECT_EQ(layers[0].LAYTYP, 1);
        EXPECT_EQ(layers[1].LAYAVG, 0);
        EXPECT_EQ(layers[1].LAYTYP, 3);
        EXPECT_EQ(layers[2].LAYAVG, 0);
        EXPECT_EQ(layers[2].LAYTYP, 0);
        EXPECT_EQ(layers[1].LAY_S, 0);
        EXPECT_EQ(layers[2].LAY_T, 0);
        EXPECT_EQ(layers[1].LAY_VCONT, 0);
        EXPECT_EQ(project->model->runSettings().HDRY, -5);
        EXPECT_EQ(project->dis->WETFCT, 0.5);
        EXPECT_EQ(project->dis->IWETIT, 2);
        EXPECT_EQ(project->dis->IHDWET, 1);
        EXPECT_EQ(project->stored("MDT_Sy", 0), uniform(0.1));
        EXPECT_EQ(project->stored("MDT_S", 1), uniform(1e-4));
        EXPECT_EQ(project->stored("MDT_Sy", 1), uniform(0.3));
        EXPECT_EQ(project->stored("MDT_WETDRY", 1), uniform(8));
        EXPECT_EQ(project->stored("MDT_T", 2), uniform(500));
    }
    int wettingObjects = 0;
    for (ZModflowPackage* package : project->model->packageSet().packages)
        wettingObjects += package->m_Type == XEnum::MDT_WETDRY ? 1 : 0;
    EXPECT_EQ(wettingObjects, 1) << "importing twice leaves one wetting object";
    EXPECT_TRUE(project->model->packageSet().typedPackage(PackageKind::Wetting)->Active);
}

TEST_F(BCFPackageTest, ImportsFixedFormatModflow96File)
{
    ZModflowBCFPackage* bcf = makePackage(2);
    project->model->runSettings().freeFormatInput = false;
    // The options sit in fields ten characters wide, the layer types in fields of two. Layer 1 of
    // type 1 brings HY, BOT and VCONT; layer 2 of type 2 brings TRAN and TOP. The reader has to
    // consume BOT and TOP as well, or the following arrays would be misread.
    const QString path = project->writeFile(
        "in.bcf",
        "         1        30      -1.0         0       1.0         1         0\n"
        " 1 2\n"
        "CONSTANT   1.0\nCONSTANT 10.0\nCONSTANT 10.0\n"  // TRPY DELR DELC
        "CONSTANT   7.0  HY\nCONSTANT   5.0  BOT\nCONSTANT   1E-3  VCONT\n"
        "CONSTANT   70.0  TRAN\nCONSTANT   4.0  TOP\n");
    QString log;
    QTextStream out(&log);
    ASSERT_TRUE(bcf->ImportModflow1996File(out, path)) << log.toStdString();
    EXPECT_EQ(bcf->ISS, 1);
    EXPECT_EQ(project->model->runSettings().HDRY, -1.0);
    EXPECT_EQ(project->dis->layers[0].LAYTYP, 1);
    EXPECT_EQ(project->dis->layers[1].LAYTYP, 2);
    EXPECT_EQ(project->stored("MDT_HK", 0), uniform(7.0));
    EXPECT_EQ(project->stored("MDT_VCONT", 0), uniform(1e-3));
    EXPECT_EQ(project->stored("MDT_T", 1), uniform(70.0));
    EXPECT_TRUE(log.contains("....Read 9. BOT(NCOL,NROW)  for Layer 1..[OK]\r\n"));
    EXPECT_TRUE(log.endsWith("....imported successfully.\r\n"));
}

TEST_F(BCFPackageTest, FailedArrayEndsTheImport)
{
    ZModflowBCFPackage* bcf = makePackage(2);
    project->model->runSettings().freeFormatInput = true;
    const QString path = project->writeFile("short.bc6", "0 -1 0 1 1 0\n3 0\nCONSTANT 1\nCONSTANT 5\n");
    QString log;
    QTextStream out(&log);
    EXPECT_FALSE(bcf->ImportModflow2000File(out, path));
    EXPECT_TRUE(log.contains("....Read 7. Vcont(NCOL,NROW) for Layer 1..[Failed]\r\n....Failed: " + path + ", line 4: "))
        << log.toStdString();
    EXPECT_FALSE(log.contains("imported successfully"));
}

TEST_F(BCFPackageTest, PestParametersPerLayerAndTemplate)
{
    ZModflowBCFPackage* bcf = makePackage(2, true);
    project->setElevations({30, 20, 0});
    project->dis->layers[0].LAYTYP = 1;
    project->dis->layers[1].LAYTYP = 3;
    project->store("MDT_Sy", 0, {0.1, 0.3, 0.1, 0.1, 0.1, 0.1});
    project->store("MDT_Sy_PN", 0, {2, 2, 0, 0, 0, 0});
    project->store("MDT_Sy", 1, 0.25);
    project->store("MDT_Sy_PN", 1, 2.0);
    // Parameter 2 covers the first two cells of layer 1, and its start value is their mean, (0.1 +
    // 0.3) / 2 = 0.2. The same number in layer 2 gives a separate entry with 0.25.
    EXPECT_EQ(bcf->SearchPestParameters(false), QStringList({"SY_2@0.2", "SY_2@0.25"}));
    // No parameter is active yet, so the result is -1 and not a template.
    EXPECT_EQ(bcf->WritePestTemplateFile(nullptr, project->outputFolder()), -1);
    setActivePestParameters(*project->model, QStringList({"SY_2"}));
    ASSERT_EQ(bcf->WritePestTemplateFile(nullptr, project->outputFolder()), 1);
    const QStringList file = project->read("pest.bcf6").split("\r\n");
    EXPECT_EQ(file.at(0), "ptf !");
    EXPECT_TRUE(file.join("|").contains(" # -- 8. Sf2(NCOL,NROW)] = Sy of Layer 2")) << file.join("|").toStdString();
    // Cells that carry the active parameter hold a marker between the delimiters named in the "ptf
    // !" line; the third cell has parameter number 0 and keeps its value 0.1.
    EXPECT_TRUE(file.join("\n").contains("! SY_2       ! ! SY_2       ! 0.1 "));
    EXPECT_EQ(bcf->templateStatus(), 1);
}

}  // namespace

namespace {

// Stores that fail (the project file cannot be opened) fail the import instead of passing unseen.
TEST_F(BCFPackageTest, FailedStoreFailsTheImport)
{
    ZModflowBCFPackage* bcf = makePackage(1);
    project->model->runSettings().freeFormatInput = true;
    // The input itself is complete for one steady layer of type 0, so only the storing can make
    // this import fail.
    const QString path = project->writeFile("in.bc6", "0 -1 0 1 1 0\n0\nCONSTANT 1\nCONSTANT 100\n");
    testsupport::RecordingInteraction recorder;
    ZObjectData::Environment unreachable = ZObjectData::environment();
    unreachable.projectPath = [] { return QStringLiteral("/nonexistent-folder/project.gvproj"); };
    // The environment is shared by the whole process. It is put back right after the import and
    // before the expectations, or later tests would also try to store in the unreachable project.
    const ZObjectData::Environment previous = ZObjectData::environment();
    ZObjectData::setEnvironment(unreachable);
    QString log;
    QTextStream out(&log);
    const bool imported = bcf->ImportModflow2000File(out, path);
    ZObjectData::setEnvironment(previous);
    EXPECT_FALSE(imported);
    EXPECT_TRUE(log.contains("could not be stored")) << log.toStdString();
    EXPECT_FALSE(log.contains("imported successfully"));
}

}  // namespace

/*
 * Checks how the flow package behind makePackage writes modflow.upw and reads such files back, on
 * a small project that FlowPackageTestModel builds. A test first calls makePackage, then sets
 * layers, defaults and run settings on the shared project, and after that writes or imports.
 * Results are checked in three places: the text of the written file, the arrays kept in the
 * model's store, and the fields of the settings and layers. The longest test closes the circle by
 * importing a file, writing it, clearing the store and importing what was written.
 */
#include "core/packages/flow/FlowPackageTestModel.h"
#include "core/model/ModelParts.h"
#include "core/model/ModelDataStore.h"

#include <gtest/gtest.h>

namespace {

class UPWPackageTest : public ::testing::Test
{
protected:
    // The package is built from parts of the model that `project` owns, so a second call destroys
    // the model under an earlier pointer. Take a new pointer from each call.
    ZModflowUPWPackage* makePackage(int layers, bool transient = false)
    {
        project.reset();  // one test project at a time
        project = std::make_unique<FlowPackageTestModel>(layers, transient);
        // The name-file entry depends on this choice: with 2 the package gives its UPW line, with
        // 0 an empty string, as the first test checks.
        project->model->runSettings().PrimaryFlowPackage = 2;
        return new ZModflowUPWPackage(packagePartsOf(project->model.get()));
    }
    std::unique_ptr<FlowPackageTestModel> project;
};

TEST_F(UPWPackageTest, WritesDescriptionIphdryAndNoRewetting)
{
    ZModflowUPWPackage* upw = makePackage(2);
    project->dis->layers[0].LAYTYP = 3;
    project->dis->layers[1].LAYTYP = 0;
    DefaultPropertyValues defaults = project->model->defaultValues();
    defaults.HK = 10;
    defaults.VK = 1;
    project->model->setDefaultValues(defaults);
    // The lines before "My model" are blank and must be passed over, and "second line" must not
    // reach the file, so the heading becomes "#My model".
    project->model->m_qsDescription = "\n  \nMy model\nsecond line";
    project->useRewetting();
    for (bool iphdry : {true, false}) {
        project->model->runSettings().IPHDRY = iphdry;
        // Asks for the file again, so that the second pass writes the other IPHDRY.
        upw->setRebuildWanted(true);
        ASSERT_EQ(upw->WriteInputFile(nullptr, project->outputFolder()), 1);
        const QStringList file = project->read("modflow.upw").split("\r\n");
        EXPECT_TRUE(file[0].startsWith("#Modflow Upstream Weighting Package Input File; Built by "));
        // After IPHDRY come LAYTYP, LAYAVG, CHANI, LAYVKA and LAYWET, one value per layer. LAYWET
        // stays "0 0" although rewetting was switched on above.
        const QStringList expected = {"#My model", iphdry ? "508 -1E+30 0 1" : "508 -1E+30 0 0", "3 0 ", "0 0 ",
                                      "1 1 ", "0 0 ", "0 0 ", "CONSTANT   10 -- HK of Layer 1 ",
                                      "CONSTANT   1 -- VK of Layer 1 ", "CONSTANT   10 -- HK of Layer 2 ",
                                      "CONSTANT   1 -- VK of Layer 2 ", ""};
        // Compares all the rest of the file, so an extra record fails too. The last expected
        // string is empty because the file ends with a line break.
        EXPECT_EQ(file.mid(1), expected);
    }
    EXPECT_EQ(upw->GetNameFileEntry(), "UPW" + QString(14, ' ') + "124 modflow.upw\r\n");
    project->model->runSettings().PrimaryFlowPackage = 0;
    EXPECT_EQ(upw->GetNameFileEntry(), QString());
}

TEST_F(UPWPackageTest, LongDescriptionLineIsCut)
{
    ZModflowUPWPackage* upw = makePackage(1);
    project->model->m_qsDescription = QString(100, 'x');
    ASSERT_EQ(upw->WriteInputFile(nullptr, project->outputFolder()), 1);
    EXPECT_EQ(project->read("modflow.upw").split("\r\n").at(1), "#" + QString(80, 'x'));
}

// A file laid out after MODFLOW-NWT's UPW input instructions: IUPWCB HDRY NPUPW IPHDRY; LAYTYP,
// LAYAVG, CHANI, LAYVKA, LAYWET; one HK parameter on a zone array; per layer HK (print code in
// its place), HANI where CHANI <= 0, VKA, Ss and Sy of a transient model, VKCB.
const char* const kUpwFile =
    "# hand-made UPW file\n"
    "53 -888.0 1 1\n"
    "1 -1\n"
    "0 1\n"
    "1.0 -1.0\n"
    "0 1\n"
    "0 0\n"
    "HK_Z HK 2.5 2\n"
    "1 NONE ZN 1 3\n"
    "2 NONE ALL\n"
    "0\n"
    "CONSTANT 0.5\n"
    "CONSTANT 1E-5\n"
    "CONSTANT 0.15\n"
    "INTERNAL 1.0 (FREE) 0\n1e-6 2e-6 3e-6\n4e-6 5e-6 6e-6\n"
    "0\n"
    "CONSTANT 2.0\n"
    "CONSTANT 4.0\n"
    "CONSTANT 0.01\n";

TEST_F(UPWPackageTest, HandMadeFileImportsWritesAndReimportsEqual)
{
    ZModflowUPWPackage* upw = makePackage(2, true);
    // A confining bed under layer 1 makes the reader expect VKCB there, the INTERNAL array after
    // Sy. Layer 2 has LAYTYP 0, so its records end with Ss.
    project->dis->layers[0].LAYCBD = 1;
    project->model->runSettings().IPHDRY = false;
    ModelDataStore::writeIntegerList(project->model->m_id, "ModelData", ZModflowUtility::zoneArrayName("ZN"), -1, -1, -1,
                                      {1, 2, 3, 1, 2, 3});
    // The cells of zone 2, which no HK parameter of layer 1 reaches, are inactive: the engine
    // stops on an active cell its parameters leave out.
    ModelDataStore::writeDoubleList(project->model->m_id, "ModelData", "MDT_IBOUND", 0, -1, -1, {1, 0, 1, 1, 0, 1});
    const QString path = project->writeFile("hand.upw", kUpwFile);
    QString log;
    QTextStream out(&log);
    ASSERT_TRUE(upw->ImportModflow2000File(out, path)) << log.toStdString();
    EXPECT_TRUE(log.contains("    PARNAM: HK_Z, MultiplierArray: NONE, ZoneArray: ZN, Zones: 1,3\r\n")) << log.toStdString();
    EXPECT_TRUE(log.contains("....Read 7. [PARNAM PARTYP Parval NCLU] for Parameter 1\r\n"));
    EXPECT_TRUE(project->model->runSettings().IPHDRY);
    EXPECT_EQ(project->model->runSettings().HDRY, -888.0);
    EXPECT_EQ(upw->IUPWCB, 53);
    EXPECT_EQ(project->dis->layers[0].LAYTYP, 3);
    EXPECT_EQ(project->dis->layers[1].LAYTYP, 0);
    EXPECT_EQ(project->dis->IWDFLG, 0) << "LAYWET does not switch rewetting on";
    // Zones 1 and 3 are columns 1 and 3 of the zone array, so column 2 gets no parameter value and
    // holds 0.
    EXPECT_EQ(project->stored("MDT_HK", 0), QList<double>({2.5, 0, 2.5, 2.5, 0, 2.5}));
    EXPECT_EQ(project->stored("MDT_HK", 1), uniform(2.5));
    EXPECT_EQ(project->stored("MDT_HANI", 1), uniform(2.0));
    EXPECT_EQ(project->stored("MDT_VANI", 1), uniform(4.0));
    EXPECT_EQ(project->stored("MDT_VKCB", 0), QList<double>({1e-6, 2e-6, 3e-6, 4e-6, 5e-6, 6e-6}));
    EXPECT_TRUE(project->stored("MDT_WETDRY", 0).isEmpty());

    const QStringList keys = {"MDT_HK", "MDT_HANI", "MDT_VK", "MDT_VANI", "MDT_Ss", "MDT_Sy", "MDT_VKCB"};
    QMap<QString, QList<double>> before;
    for (const QString& key : keys)
        for (int k = 0; k < 2; ++k)
            before[key + QString::number(k)] = project->stored(key, k);
    const QList<Layer> layersBefore = project->dis->layers;

    ASSERT_EQ(upw->WriteInputFile(nullptr, project->outputFolder()), 1);
    // Without this the comparison below could pass on arrays left from the first import.
    for (const QString& key : keys)
        for (int k = 0; k < 2; ++k)
            ModelDataStore::deleteModelData(project->model->m_id, "ModelData", key, k, -1, -1);
    project->model->runSettings().HDRY = 0;
    project->model->runSettings().IPHDRY = false;
    ASSERT_TRUE(upw->ImportModflow2000File(out, project->folder.filePath("modflow.upw"))) << log.toStdString();
    for (const QString& key : keys)
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(project->stored(key, k), before[key + QString::number(k)]) << key.toStdString() << k;
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(project->dis->layers[k].LAYTYP, layersBefore[k].LAYTYP);
        EXPECT_EQ(project->dis->layers[k].LAYAVG, layersBefore[k].LAYAVG);
        EXPECT_EQ(project->dis->layers[k].CHANI, layersBefore[k].CHANI);
        EXPECT_EQ(project->dis->layers[k].LAYVKA, layersBefore[k].LAYVKA);
    }
    EXPECT_EQ(project->model->runSettings().HDRY, -888.0);
    EXPECT_TRUE(project->model->runSettings().IPHDRY);
}

// The engine stops on a cluster whose multiplier or zone array was never defined; the import
// refuses it instead of giving the layer no conductivity.
TEST_F(UPWPackageTest, UndefinedZoneOrMultiplierArrayIsRefused)
{
    ZModflowUPWPackage* upw = makePackage(1);
    const QString path = project->writeFile("zones.upw", "0 -1 1\n1\n0\n1\n0\n0\nHK_A HK 1 1\n1 MX ZX 1\n0\nCONSTANT 1\n");
    QString log;
    QTextStream out(&log);
    EXPECT_FALSE(upw->ImportModflow2000File(out, path));
    EXPECT_TRUE(log.contains("zones.upw, line 8: the multiplier array MX of parameter HK_A is not defined"))
        << log.toStdString();
}

}  // namespace

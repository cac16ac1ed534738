// The ways a stored name or text the open check would name enters a project, each as a person takes
// it: an imported model's link file, a prior-information equation typed into the PEST dialog, the
// GSFLOW output dialog's base name. Each value is kept where the program may write it, replaced at
// import with a note, or refused in its dialog with the reason; the project saved afterwards opens
// with every model and names nothing.
#include "gui/model/ImportedModelProject.h"
#include "core/files/FileFunctions.h"
#include "core/formats/TransportLinkOptions.h"
#include "core/gsflow/GsflowData.h"
#include "core/gsflow/GsflowOCSettings.h"
#include "core/model/ZMt3dData.h"
#include "core/pest/PestData.h"
#include "core/pest/PestPriorInformationData.h"
#include "core/project/ProjectFileInspection.h"
#include "gui/gsflow/GSFLOWOCDialog.h"
#include "gui/pest/PestDialog.h"
#include "support/ModalWatcher.h"

#include <QSignalBlocker>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

class StoredValueWaysInTest : public ImportedModelProject
{
protected:
    // MT3DMS's test problem 7 through the Models folder, its link file named so in its LMT6 file
    // and its transport name file, with its transport model.
    bool importP7WithLinkFile(const QString& name)
    {
        const auto rename = [&](const QString& copy) {
            for (const char* file : {"p7.lmt", "p7_mt.nam"}) {
                const QString path = copy + "/" + file;
                testsupport::writeWholeFile(
                    path, QString::fromLatin1(testsupport::readWholeFile(path)).replace("p7.ftl", name).toLatin1());
            }
        };
        if (!importFixture("mt3dms/p7", rename))
            return false;
        const QString source = dir.filePath("source") + "/";
        return bool(model()->GetMt3dData()->importMt3dModel(source + "p7_mf2005.nam", source + "p7_mt.nam"));
    }

    // What the opening of the saved project names, and the models it opens with.
    void expectTheProjectOpensWholeNamingNothing()
    {
        const ProjectFileInspection inspection(path);
        EXPECT_TRUE(inspection.heldValues().isEmpty()) << inspection.heldValues().join('\n').toStdString();
        prompts->messages.clear();
        reopen();
        EXPECT_TRUE(prompts->messages.isEmpty()) << prompts->messages.join('\n').toStdString();
        EXPECT_EQ(models()->GetModelItems().size(), 1);
        modelItem = models()->GetModelItems().value(0);
    }
};

TEST_F(StoredValueWaysInTest, AnImportedLinkFileIsKeptOrReplacedWithANote)
{
    const struct {
        const char* named;
        const char* kept;
    } cases[] = {
        {"mt3d_link.ftl", "mt3d_link.ftl"},
        {"MT3D001.UCN", "modflow.linkmt3d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        window->fileMenu()->discardOrKeep(-1);
        removeFolder(dir.filePath("source"));
        ASSERT_TRUE(window->fileMenu()->fileSaveAs());
        ASSERT_TRUE(importP7WithLinkFile(QLatin1String(c.named))) << interaction.messages.join('\n').toStdString();
        EXPECT_EQ(model()->transportLinkOptions().outputFileName, QLatin1String(c.kept));
        const QByteArray log = testsupport::readWholeFile(modelFile("modflow_import_log.txt"));
        EXPECT_EQ(log.contains("is not kept under that name"), QByteArray(c.named) != c.kept) << log.toStdString();
        for (ZModflowPackage* package : model()->packageSet().packages)
            package->setRebuildWanted(true);
        ASSERT_TRUE(model()->BuildInputFiles()) << interaction.messages.join('\n').toStdString();
        expectTheProjectOpensWholeNamingNothing();
        EXPECT_EQ(model()->transportLinkOptions().outputFileName, QLatin1String(c.kept));
    }
}

// A label of 22 characters, typed into the prior information's table, is put back with the
// reason at once; one the table took without its check is refused at OK, the dialog open.
TEST_F(StoredValueWaysInTest, APriorInformationLabelPestWouldNotReadIsRefusedInTheDialog)
{
    ASSERT_NE(importFixture("mf2005/bcf2ss"), nullptr);
    const QString equation = "pi_label_of_22_chars_x 1.0 * HK_1 = 1 1 regul";
    PestData& pest = *model()->GetPestData();
    {
        PestDialog dialog(window.get(), &pest, modelItem->session(), modelItem->settingsFilePath());
        interaction.messages.clear();
        dialog.PriorInformationTable->item(0, 1)->setText(equation);
        ASSERT_EQ(interaction.messages.size(), 1);
        EXPECT_TRUE(interaction.messages.first().contains("its label \"pi_label_of_22_chars_x\": it is longer than the 20 "
                                                          "characters PEST takes"))
            << interaction.messages.first().toStdString();
        EXPECT_EQ(dialog.PriorInformationTable->item(0, 1)->text(), QString());
        {
            const QSignalBlocker unchecked(dialog.PriorInformationTable);
            dialog.PriorInformationTable->item(0, 1)->setText(equation);
        }
        dialog.accept();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(interaction.messages.size(), 2);
        EXPECT_EQ(pest.priorInformation->equations.at(0).Equation, QString());
        dialog.PriorInformationTable->item(0, 1)->setText("pi1 1.0 * HK_1 = 1 1 regul");
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(pest.priorInformation->equations.at(0).Equation, "pi1 1.0 * HK_1 = 1 1 regul");
    expectTheProjectOpensWholeNamingNothing();
    EXPECT_EQ(model()->GetPestData()->priorInformation->equations.at(0).Equation, "pi1 1.0 * HK_1 = 1 1 regul");
}

// GSFLOW writes files of its own under "gsflow_" ("gsflow_sum.wbal"): a base name beginning so is
// refused at OK with the reason, the dialog open and the base name as it was.
TEST_F(StoredValueWaysInTest, AnHruOutputBaseNameOfGsflowsOwnFilesIsRefusedInTheDialog)
{
    ASSERT_NE(importFixture("mf2005/bcf2ss"), nullptr);
    GsflowOCSettings& oc = *model()->GetGsflowData()->GetOCSettings();
    {
        GSFLOWOCDialog dialog(window.get(), modelItem->settingsFilePath());
        dialog.ocSettings = &oc;
        dialog.LoadSettings();
        dialog.table->item(1, 1)->setText("gsflow_hru");
        testsupport::ModalWatcher boxes;
        dialog.accept();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        ASSERT_EQ(boxes.texts().size(), 1);
        EXPECT_EQ(boxes.texts().first(),
                  "The base name \"gsflow_hru\" of the HRU summary files is not taken: it is a name of the program's own "
                  "files.");
        EXPECT_EQ(oc.nhruOutBaseFileName, "hru");
        dialog.table->item(1, 1)->setText("basin_hru");
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        ASSERT_TRUE(oc.writeXML());
    }
    EXPECT_EQ(oc.nhruOutBaseFileName, "basin_hru");
    expectTheProjectOpensWholeNamingNothing();
    EXPECT_EQ(model()->GetGsflowData()->GetOCSettings()->nhruOutBaseFileName, "basin_hru");
}

// A project that stores a value the opening names (as one from elsewhere may: the GSFLOW output base
// "modelrun.bat", which the dialog refuses) opens whole: the person is told the value, the model is
// there and builds its MODFLOW files, and the GSFLOW build, which would write it, writes nothing and
// names it. Set anew, the project opens naming nothing.
TEST_F(StoredValueWaysInTest, AProjectStoringAValueTheOpeningNamesOpensWholeAndOnlyItsBuildRefusesIt)
{
    ASSERT_NE(importFixture("mf2005/bcf2ss"), nullptr);
    GsflowOCSettings& stored = *model()->GetGsflowData()->GetOCSettings();
    stored.nhruOutON_OFF = true;
    stored.nhruOutBaseFileName = "modelrun.bat";
    ASSERT_TRUE(stored.writeXML());
    prompts->messages.clear();
    reopen();
    ASSERT_EQ(prompts->messages.size(), 1);
    EXPECT_TRUE(prompts->messages.first().contains("the base name of GSFLOW's HRU output files \"modelrun.bat\" in the "
                                                   "stored settings \"MDT_GSFLOW_OC_SETTINGS_BASICSETTINGSXML\""))
        << prompts->messages.first().toStdString();
    ASSERT_EQ(models()->GetModelItems().size(), 1);
    modelItem = models()->GetModelItems().first();
    ASSERT_NE(model()->packageSet().typedPackage(PackageKind::BCF), nullptr) << "the model is made again whole";
    for (ZModflowPackage* package : model()->packageSet().packages)
        package->setRebuildWanted(true);
    EXPECT_TRUE(model()->BuildInputFiles()) << interaction.messages.join('\n').toStdString();
    interaction.messages.clear();
    EXPECT_FALSE(model()->GetGsflowData()->BuildInputFiles());
    EXPECT_TRUE(interaction.messages.join('\n').contains("the base name of GSFLOW's HRU output files \"modelrun.bat\""))
        << interaction.messages.join('\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(modelFile("gsflow.control")));

    GsflowOCSettings& opened = *model()->GetGsflowData()->GetOCSettings();
    EXPECT_EQ(opened.nhruOutBaseFileName, "modelrun.bat");
    ASSERT_EQ(opened.enterHruOutputBase("hru"), QString());
    ASSERT_TRUE(opened.writeXML());
    expectTheProjectOpensWholeNamingNothing();
}

}  // namespace

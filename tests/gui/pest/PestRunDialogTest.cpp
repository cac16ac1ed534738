// The PEST pre-run dialog: the MODFLOW table's rows and refusals, PESTCHEK only when it can run,
// and Run building the PEST files first and the flow files only after them.
#include "gui/pest/PestWindowProject.h"
#include "gui/runs/RunSupport.h"
#include "support/TestSupport.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"
#include "core/observations/ZObservation.h"
#include "gui/pest/PestRunDialog.h"
#include "gui/pest/PestRunModel.h"
#include "core/runs/PestRunSettings.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// The tests drive a PestRunDialog without a person: they trigger its actions or click its Run
// button, then read back the table model, the labels, the recorded interaction messages and the
// files in the model folder. Each dialog is built on the fixture's one model and its folder, so
// what an earlier dialog built or an earlier step left on disk is what the next dialog starts
// from. Because of that, the order of steps within a test matters, and several tests make a fresh
// dialog to see the state read anew. Empty shell scripts take the place of the PEST programs where
// a test needs them to exist.
class PestRunDialogTest : public PestWindowProject
{
protected:
    // The package must be listed in the table: rowOfPackage gives a negative row for one that is
    // not, and there is no status to read there.
    QString statusOf(PestRunDialog& dialog, const ZModflowPackage* package) const
    {
        PestRunModel* table = dialog.pestRunModel();
        return table->index(table->rowOfPackage(package), ModflowRunModel::ColumnStatus).data().toString();
    }
};

TEST_F(PestRunDialogTest, ANeverBuiltModelListsEveryActivePackageToBeBuilt)
{
    PestRunDialog dialog(window.get(), appData.settingsFilePath(), model(), appData.preferences(), appData.engines, PestRunSettings());
    EXPECT_EQ(dialog.windowTitle(), "Run Pest");
    PestRunModel* table = dialog.pestRunModel();
    ASSERT_EQ(table->rowCount(), 5) << "DIS, BAS6, LPF, OC and the selected solver PCG";
    for (int row = 0; row < table->rowCount(); ++row) {
        EXPECT_EQ(table->index(row, ModflowRunModel::ColumnStatus).data().toString(), "Nonexistent");
        EXPECT_EQ(table->index(row, ModflowRunModel::ColumnBuild).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    }
    EXPECT_LT(table->rowOfPackage(model()->packageCreatedOnUse(PackageKind::SIP)), 0) << "a solver not selected is never listed";

    ZModflowPackage* basic = model()->packageSet().typedPackage(PackageKind::Basic);
    const QModelIndex build = table->index(table->rowOfPackage(basic), ModflowRunModel::ColumnBuild);
    // With no file on disk there is nothing to fall back on, so unticking is refused: setData
    // returns false, the box stays ticked and one message gives the reason.
    EXPECT_FALSE(table->setData(build, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(build.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(interaction.messages,
              QStringList{"The input file of " + basic->m_qsDisplayName + " package does not exist and must be built."});

    const QModelIndex name = table->index(table->rowOfPackage(basic), ModflowRunModel::ColumnFilename);
    // The four refusals are an empty name, a space inside the name, a subfolder and a parent
    // folder. Each must leave "modflow.bas6" in the cell.
    for (const char* refused : {"", "in ner.bas6", "sub/basic.bas6", "../basic.bas6"}) {
        // Cleared for each name, so that the count of one below belongs to this name alone.
        interaction.messages.clear();
        table->setData(name, QString(refused), Qt::EditRole);
        EXPECT_EQ(name.data().toString(), "modflow.bas6") << refused;
        EXPECT_EQ(interaction.messages.size(), 1) << refused;
    }
    // Spaces around a name are trimmed, unlike the space inside "in ner.bas6", which is refused.
    table->setData(name, "  mine.bas6 ", Qt::EditRole);
    ASSERT_TRUE(table->applyToPackages());
    EXPECT_EQ(basic->m_qsOutputFileName, "mine.bas6");

    const QList<QAction*> entries = dialog.pbMoreActions->menu()->actions();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0]->text(), "Rebuild All Input Files...");
    EXPECT_TRUE(entries[1]->isSeparator());
    EXPECT_EQ(entries[2]->text(), "Inspect Model Data...");
    EXPECT_EQ(entries[3]->text(), "Run PESTCHEK...");
}

// PESTCHEK is offered once the dialog's build wrote its files and the PESTCHEK of the
// preferences can run; the build names a missing mod2obs before any run is tried.
TEST_F(PestRunDialogTest, TheBuildNamesAMissingMod2obsAndOffersPestchekOnItsFiles)
{
    // PEST and PESTCHEK get separate folders, so the test can tell that mod2obs is looked for
    // beside PEST while PESTCHEK is found by its own path.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("pestbin")));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("tools")));
    appData.engines.pest = writeScript(dir.filePath("pestbin/pest"), "exit 0\n");
    // Only the path is set here and no file is written yet, so after the build the reason for the
    // disabled action changes from "not built yet" to a missing executable.
    appData.engines.pestchek = dir.filePath("tools/pestchek");
    activateRechargeParameter();
    addObservation("B1", ZObservation::Head);

    PestRunDialog dialog(window.get(), appData.settingsFilePath(), model(), appData.preferences(), appData.engines, PestRunSettings());
    QMenu* more = dialog.pbMoreActions->menu();
    EXPECT_FALSE(dialog.pestchekAction->isEnabled());
    EXPECT_TRUE(dialog.pestchekAction->toolTip().contains("not built yet")) << dialog.pestchekAction->toolTip().toStdString();
    dialog.buildAction->trigger();
    EXPECT_TRUE(QFileInfo::exists(modelFolder() + "pestchek.bat"));
    const QString mod2obs = dir.filePath("pestbin/mod2obs");
    EXPECT_TRUE(dialog.label->text().startsWith("The model command \"modelrun.bat\" calls programs that were not found:\n" + mod2obs))
        << dialog.label->text().toStdString();
    EXPECT_FALSE(dialog.pestchekAction->isEnabled()) << "PESTCHEK is not there yet";
    EXPECT_EQ(dialog.pestchekAction->toolTip(),
              "Not available: The executable file for Pestchek does not exist.\nPlease check File > Preferences");

    writeScript(dir.filePath("tools/pestchek"), "exit 0\n");
    // The script appeared after the last build, so the menu's signal is sent by hand to have the
    // action's state worked out again, as opening the menu would.
    emit more->aboutToShow();
    EXPECT_TRUE(dialog.pestchekAction->isEnabled()) << "nothing lies beside PEST";
    writeScript(mod2obs, "exit 0\n");
    // The label tells of the last build, so it takes another build to drop mod2obs from it.
    dialog.buildAction->trigger();
    EXPECT_FALSE(dialog.label->text().contains("mod2obs")) << dialog.label->text().toStdString();
}

// The flow files first and PEST's last, so that PEST's own files (its model command among them)
// are the last written at their names.
TEST_F(PestRunDialogTest, RunBuildsTheFlowFilesThenThePestFilesAndClosesOnlyWhenBothAreBuilt)
{
    activateRechargeParameter();
    const struct {
        const char* blockedLog;
        const char* notBuilt;
    } cases[] = {
        {"modflow_build_log.txt", "pest.pst"},  // the flow build fails: no PEST file is built
        {"pest_build_log.txt", nullptr},        // the PEST build fails after the flow files
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blockedLog);
        const QString blockedLog = modelFolder() + c.blockedLog;
        // A folder standing at the log's path keeps the log from being opened as a file, which
        // makes that one build fail.
        ASSERT_TRUE(QDir().mkpath(blockedLog));
        interaction.messages.clear();
        PestRunDialog dialog(window.get(), appData.settingsFilePath(), model(), appData.preferences(), appData.engines, PestRunSettings());
        // Shown first, since a dialog that was never shown would fail the visibility check below
        // whatever Run did.
        dialog.show();
        dialog.pbRun->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        if (c.notBuilt) {
            // This proves something only because no earlier case has built the PEST files; the
            // flow case must stay first.
            EXPECT_FALSE(QFileInfo::exists(modelFolder() + c.notBuilt));
        }
        ASSERT_FALSE(interaction.messages.isEmpty());
        EXPECT_TRUE(interaction.messages.last().endsWith(c.blockedLog)) << interaction.messages.last().toStdString();
        EXPECT_TRUE(dialog.pbRun->isEnabled());
        // The blocking folder must go, or the next case and the successful run below would fail on
        // it too.
        QDir(blockedLog).removeRecursively();
    }

    interaction.messages.clear();
    PestRunDialog dialog(window.get(), appData.settingsFilePath(), model(), appData.preferences(), appData.engines, PestRunSettings());
    dialog.show();
    dialog.pbRun->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << interaction.messages.join('|').toStdString();
    EXPECT_FALSE(dialog.isVisible());
    for (const char* built : {"pest.pst", "modelrun.bat", "pest.rch", "modflow.nam", "modflow.bas6"})
        EXPECT_TRUE(QFileInfo::exists(modelFolder() + built)) << built;
    // Equal times pass, as both files may be written within one step of the file system's clock.
    EXPECT_GE(QFileInfo(modelFolder() + "modelrun.bat").lastModified(), QFileInfo(modelFolder() + "modflow.nam").lastModified());
}

TEST_F(PestRunDialogTest, EscapeSetsTheStopFlagAndNeverCloses)
{
    PestRunDialog dialog(window.get(), appData.settingsFilePath(), model(), appData.preferences(), appData.engines, PestRunSettings());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(model()->runSettings().stopRequested);
}

TEST_F(PestRunDialogTest, AFileChangedOutsideAfterItsBuildReadsUnknown)
{
    activateRechargeParameter();
    {
        // The block destroys this dialog before the file is touched, so the status checked later
        // comes from a new one.
        PestRunDialog dialog(window.get(), appData.settingsFilePath(), model(), appData.preferences(), appData.engines, PestRunSettings());
        dialog.pbRun->click();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
    }
    QFile file(modelFolder() + model()->packageSet().typedPackage(PackageKind::Basic)->m_qsOutputFileName);
    // setFileTime needs an open file, and ReadWrite keeps the contents where WriteOnly would empty
    // them.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Only the time moves, one hour back: a file built at 12:00 now reads 11:00. An older time
    // must count as a change as well as a newer one.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    file.close();
    PestRunDialog dialog(window.get(), appData.settingsFilePath(), model(), appData.preferences(), appData.engines, PestRunSettings());
    EXPECT_EQ(statusOf(dialog, model()->packageSet().typedPackage(PackageKind::Basic)), "Unknown");
    // PCG's file was left alone, so one changed file does not spoil the status of the others.
    EXPECT_EQ(statusOf(dialog, model()->packageCreatedOnUse(PackageKind::PCG)), "Ready");
}

}  // namespace

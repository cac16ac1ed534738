// The pre-run dialog: what it proposes to build, what it refuses, and that Run starts nothing
// unless every checked file was built.
#include "core/model/ModelNotices.h"
#include "gui/model/MainWindowProject.h"
#include "core/model/ModelTestProject.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowPackage.h"
#include "gui/runs/ModflowRunDialog.h"
#include "gui/runs/ModflowRunModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class ModflowRunDialogTest : public MainWindowProject
{
protected:
    void SetUp() override
    {
        MainWindowProject::SetUp();
        item = models()->AddNewModel(uniformGrid(3, 2, 1, 1));
        ASSERT_NE(item, nullptr);
        appData.preferences().saveProjectFileOption = 1;
    }

    ZModflowData* model() const { return item->model(); }
    static int rowOf(ModflowRunModel* table, const ZModflowPackage* package) { return table->rowOfPackage(package); }
    static QString statusOf(ModflowRunModel* table, const ZModflowPackage* package)
    {
        return table->index(rowOf(table, package), ModflowRunModel::ColumnStatus).data().toString();
    }

    XModflowItem* item = nullptr;
    RecordingInteraction interaction;
};

TEST_F(ModflowRunDialogTest, AMissingFileIsListedNonexistentAndMustBeBuilt)
{
    ModflowRunDialog dialog(window.get(), appData.settingsFilePath(), model(), appData.preferences());
    ModflowRunModel* table = dialog.runModel();
    ZModflowPackage* basic = model()->packageSet().typedPackage(PackageKind::Basic);
    ASSERT_NE(basic, nullptr);
    const int row = rowOf(table, basic);
    ASSERT_GE(row, 0);
    EXPECT_EQ(statusOf(table, basic), "Nonexistent");
    const QModelIndex build = table->index(row, ModflowRunModel::ColumnBuild);
    EXPECT_EQ(build.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FALSE(table->setData(build, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(build.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(interaction.messages,
              QStringList{"The input file of " + basic->m_qsDisplayName + " package does not exist and must be built."});

    // Only the selected solver is listed, and no flow package but the model's.
    EXPECT_GE(rowOf(table, model()->packageCreatedOnUse(PackageKind::PCG)), 0);
    EXPECT_LT(rowOf(table, model()->packageCreatedOnUse(PackageKind::SIP)), 0);
    EXPECT_EQ(table->rowCount(), 5) << "DIS, BAS6, LPF, OC and PCG";
}

TEST_F(ModflowRunDialogTest, FileNamesArePlainNamesInTheModelFolder)
{
    ModflowRunDialog dialog(window.get(), appData.settingsFilePath(), model(), appData.preferences());
    ModflowRunModel* table = dialog.runModel();
    const QModelIndex name = table->index(rowOf(table, model()->packageSet().typedPackage(PackageKind::Basic)), ModflowRunModel::ColumnFilename);
    for (const char* refused : {"../escape.bas6", "sub/basic.bas6", "..", "a\"b.bas6", "C:basic", ""}) {
        SCOPED_TRACE(refused);
        table->setData(name, QString(refused), Qt::EditRole);
        EXPECT_EQ(name.data().toString(), "modflow.bas6");
    }
    table->setData(name, "  mine.bas6 ", Qt::EditRole);
    EXPECT_EQ(name.data().toString(), "mine.bas6");
    ASSERT_TRUE(table->applyToPackages());
    EXPECT_EQ(model()->packageSet().typedPackage(PackageKind::Basic)->m_qsOutputFileName, "mine.bas6");

    // A name is as long as a file system takes one, and the file of the longest is built.
    const QString tooLong = QString(251, 'b') + ".bas6";
    interaction.messages.clear();
    table->setData(name, tooLong, Qt::EditRole);
    EXPECT_EQ(name.data().toString(), "mine.bas6");
    EXPECT_EQ(interaction.messages,
              QStringList{"The input file name \"" + tooLong + "\" is longer than the 255 bytes a file name may have."});
    const QString longest = QString(250, 'b') + ".bas6";
    table->setData(name, longest, Qt::EditRole);
    EXPECT_EQ(name.data().toString(), longest);
    ASSERT_TRUE(table->applyToPackages());
    dialog.BuildInputFilesSlot();
    EXPECT_EQ(statusOf(table, model()->packageSet().typedPackage(PackageKind::Basic)), "Ready");
    EXPECT_TRUE(QFileInfo(model()->GetModelFolderPath(false) + longest).isFile());
}

TEST_F(ModflowRunDialogTest, AFileChangedOutsideIsProposedForBuildingAgain)
{
    {
        ModflowRunDialog dialog(window.get(), appData.settingsFilePath(), model(), appData.preferences());
        dialog.BuildInputFilesSlot();
        EXPECT_EQ(statusOf(dialog.runModel(), model()->packageSet().typedPackage(PackageKind::Basic)), "Ready");
    }
    const QString path = model()->GetModelFolderPath(false) + model()->packageSet().typedPackage(PackageKind::Basic)->m_qsOutputFileName;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    file.close();

    ModflowRunDialog dialog(window.get(), appData.settingsFilePath(), model(), appData.preferences());
    ModflowRunModel* table = dialog.runModel();
    EXPECT_EQ(statusOf(table, model()->packageSet().typedPackage(PackageKind::Basic)), "File Modified since Last Build");
    const int row = rowOf(table, model()->packageSet().typedPackage(PackageKind::Basic));
    EXPECT_EQ(table->index(row, ModflowRunModel::ColumnBuild).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(statusOf(table, model()->packageCreatedOnUse(PackageKind::PCG)), "Ready");
}

TEST_F(ModflowRunDialogTest, EscapeStopsABuildButNeverClosesTheDialog)
{
    ModflowRunDialog dialog(window.get(), appData.settingsFilePath(), model(), appData.preferences());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(model()->runSettings().stopRequested);
    dialog.BuildInputFilesSlot();
    EXPECT_FALSE(model()->runSettings().stopRequested) << "the next build starts with the request cleared";
    EXPECT_TRUE(QFileInfo::exists(model()->GetModelFolderPath(false) + "modflow.nam"));
}

// An Esc the window has not handled yet when Run starts the build is taken between the files
// (the dialog hands the build its tick): the build stops, the run does not start and no failure
// is reported.
TEST_F(ModflowRunDialogTest, EscWaitingWhenRunBuildsStopsTheBuildBetweenTheFiles)
{
    ModflowRunDialog dialog(window.get(), appData.settingsFilePath(), model(), appData.preferences());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QCoreApplication::postEvent(&dialog, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    dialog.accept();
    EXPECT_TRUE(model()->runSettings().stopRequested);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(interaction.messages.isEmpty()) << interaction.messages.join('\n').toStdString();
    QFile log(model()->GetModelFolderPath(false) + "modflow_build_log.txt");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("...Build Canceled by User."));
    EXPECT_TRUE(dialog.pbRun->isEnabled());
}

// The line under the table words each step the packages announce; a line a caller spelled out
// is shown as it is.
TEST_F(ModflowRunDialogTest, TheLineShowsEachBuildStepInWords)
{
    ModflowRunDialog dialog(window.get(), appData.settingsFilePath(), model(), appData.preferences());
    QStringList shown;
    QObject::connect(&model()->notices(), &ModelNotices::inputFileWriteStarting, &dialog,
                     [&](ZModflowPackage*) { shown << dialog.label->text(); });
    dialog.BuildInputFilesSlot();
    const QString esc = "\nPress Esc to Stop.";
    for (const QString& line : {"Building Input File for Basic (BAS6)" + esc,
                                "Building Input File for Basic (BAS6); IBOUND for Layer 1/1" + esc,
                                "Building Input File for Basic (BAS6); Starting Head for Layer 1/1" + esc,
                                "Building Input File for Discretization (DIS); Top Elevation of First Layer" + esc,
                                "Building Input File for Discretization (DIS); Bottom Elevation of Layer 1/1" + esc})
        EXPECT_TRUE(shown.contains(line)) << line.toStdString() << " in " << shown.join('|').toStdString();

    ZModflowPackage* basic = model()->packageSet().typedPackage(PackageKind::Basic);
    basic->setProgressText("Runtime error: disk full");
    dialog.WriteInputFileStartSlot(basic);
    EXPECT_EQ(dialog.label->text(), "Runtime error: disk full");
}

TEST_F(ModflowRunDialogTest, RunIsRefusedWhenAFileCouldNotBeBuilt)
{
    // A folder where the basic file should go: its writer cannot open the file.
    const QString blocked = model()->GetModelFolderPath(true) + model()->packageSet().typedPackage(PackageKind::Basic)->m_qsOutputFileName;
    ASSERT_TRUE(QDir().mkpath(blocked));
    ModflowRunDialog dialog(window.get(), appData.settingsFilePath(), model(), appData.preferences());
    dialog.show();
    dialog.pbRun->click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.pbRun->isEnabled());
    ASSERT_EQ(interaction.messages.size(), 1);
    EXPECT_TRUE(interaction.messages[0].startsWith("Not every input file could be built; the engine is not started."));
    EXPECT_TRUE(interaction.messages[0].endsWith("modflow_build_log.txt"));
    const int row = rowOf(dialog.runModel(), model()->packageSet().typedPackage(PackageKind::Basic));
    EXPECT_NE(statusOf(dialog.runModel(), model()->packageSet().typedPackage(PackageKind::Basic)), "Ready");
    EXPECT_EQ(dialog.runModel()->index(row, ModflowRunModel::ColumnBuild).data(Qt::CheckStateRole).toInt(), Qt::Checked)
        << "proposed for building again";

    QDir(blocked).removeRecursively();
    interaction.messages.clear();
    dialog.pbRun->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << interaction.messages.join('|').toStdString();
}

TEST_F(ModflowRunDialogTest, RunSavesTheChangedProjectThroughTheMainWindowOnlyWhenThePreferenceSaysSo)
{
    const struct {
        int option;
        bool saved;
    } cases[] = {{0, true}, {1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        appData.preferences().saveProjectFileOption = c.option;
        appData.session().markChanged();
        ModflowRunDialog dialog(window.get(), appData.settingsFilePath(), model(), appData.preferences());
        dialog.show();
        dialog.pbRun->click();
        ASSERT_EQ(dialog.result(), QDialog::Accepted) << interaction.messages.join('|').toStdString();
        EXPECT_EQ(appData.session().isChanged(), !c.saved);
    }
}

}  // namespace

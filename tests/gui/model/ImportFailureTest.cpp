// A refused import offers its log, and "Yes" shows it: in the text editor, else in the program's
// own read-only window. It leaves no model folder behind.
#include "ImportedModelProject.h"
#include "support/NameFileModelSetup.h"
#include "gui/widgets/MessageBoxInteraction.h"
#include "gui/widgets/TextFileWindow.h"
#include "gui/model/ModflowModelSetup.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

// Drives imports that end without a model and compares the project folder's subfolders before and
// after each one. The broken import goes through a helper that scripts the answers, runs the
// import and digs the log path out of the recorded question; the tests then derive the model
// folder from that path. The cancelled import instead takes the folder from the model while its
// set-up callback runs. The last test needs no import and calls the text file display directly.
class ImportFailureTest : public ImportedModelProject
{
protected:
    // QDir sorts entries by name unless told otherwise, so two of these lists can be compared
    // directly.
    QStringList projectSubfolders() const { return QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot); }

    // Imports bcf2ss with a well list that ends early, which the import refuses; answers each
    // question with answer. Gives the path of the log the refusal offers (empty when none).
    QString importBrokenModel(UserInteraction::Answer answer)
    {
        const QString source = dir.filePath("source");
        // The last line of the well file announces one well for the stress period, but no record
        // follows it. If either file step fails, the empty result stops the caller at its check of
        // the log path.
        if (!testsupport::copyFixtureFolder("mf2005/bcf2ss", source)
            || !testsupport::writeWholeFile(source + "/bcf2ss.wel", "# broken\n 1 0\n 1\n"))
            return QString();
        appData.preferences().saveProjectFileOption = 1;
        importing.fileNames = QStringList{source + "/bcf2ss.nam"};
        // The same answer is queued three times, so the order of the questions does not matter.
        importing.answers = {answer, answer, answer};
        imported = models()->AddImportedModel(testsupport::acceptNameFileSetup);
        for (const QString& question : importing.questions)
            if (question.startsWith("Failed to read the input files of the flow model."))
                return question.section('\n', -1);
        return QString();
    }

    testsupport::RecordingInteraction importing;
    XModflowItem* imported = nullptr;
};

// "No": the model folder the refused import made goes at once. "Yes": the log is shown and its
// folder stays for the reader until the project is saved.
TEST_F(ImportFailureTest, ARefusedImportRemovesTheModelFolderItMade)
{
    struct Case {
        UserInteraction::Answer answer;
        bool folderUntilSaved;
    };
    for (const Case& c : {Case{UserInteraction::No, false}, Case{UserInteraction::Yes, true}}) {
        SCOPED_TRACE(c.answer == UserInteraction::Yes ? "Yes" : "No");
        // Both cases share one fixture. A question kept from the "No" case would be found first in
        // the "Yes" case and give the old log path.
        importing.questions.clear();
        importing.shownTextFiles.clear();
        const QStringList before = projectSubfolders();
        const QString logPath = importBrokenModel(c.answer);
        EXPECT_EQ(imported, nullptr) << "the import is refused";
        ASSERT_FALSE(logPath.isEmpty()) << importing.questions.join('|').toStdString();
        EXPECT_TRUE(logPath.endsWith("/modflow_import_log.txt")) << logPath.toStdString();
        // Each path() drops one component: <dir>/<model>/modflow_import_log.txt gives
        // <dir>/<model>, and the next call gives <dir>.
        const QString modelFolder = QFileInfo(logPath).path();
        EXPECT_EQ(QFileInfo(modelFolder).path(), dir.path()) << "the log lies in the model folder";
        // This has to be checked before the save below, after which the folder is gone in both
        // cases.
        EXPECT_EQ(QFileInfo::exists(modelFolder), c.folderUntilSaved);
        EXPECT_EQ(importing.shownTextFiles, c.folderUntilSaved ? QStringList{logPath} : QStringList())
            << "Yes shows the log";
        ASSERT_TRUE(window->fileMenu()->fileSave()) << prompts->messages.join("|").toStdString();
        EXPECT_FALSE(QFileInfo::exists(modelFolder));
        QStringList after = projectSubfolders();
        // The first pass lists the folders before "source" is copied in, the second pass after, so
        // it is taken out of both lists.
        after.removeAll("source");
        QStringList expected = before;
        expected.removeAll("source");
        EXPECT_EQ(after, expected) << "nothing else is left behind";
    }
}

TEST_F(ImportFailureTest, CancellingTheSetUpAfterReadingANameFileLeavesNoModelFolder)
{
    const QString source = dir.filePath("source");
    ASSERT_TRUE(testsupport::copyFixtureFolder("mf2005/bcf2ss", source));
    // Listed after the copy, so "source" is in both lists and needs no removal.
    const QStringList before = projectSubfolders();
    importing.fileNames = QStringList{source + "/bcf2ss.nam"};
    QString modelFolder;
    bool madeWhileSettingUp = false;
    imported = models()->AddImportedModel([&](ZModflowData& model) {
        ModflowModelSetup dialog(nullptr, appData.session().coordinateSystemId == 0);
        dialog.initialize(&model);
        dialog.pbNameFileClicked();
        // The path is kept outside the callback because a cancelled import returns no model to ask
        // afterwards.
        modelFolder = model.GetModelFolder(false);
        madeWhileSettingUp = QFileInfo::exists(modelFolder + "/modflow_import_log.txt");
        // Returning false cancels the set-up.
        return false;
    });
    EXPECT_EQ(imported, nullptr);
    // Without this check the next one would also pass if no folder had ever been made.
    ASSERT_TRUE(madeWhileSettingUp) << "reading the name file made the folder";
    EXPECT_FALSE(QFileInfo::exists(modelFolder)) << modelFolder.toStdString();
    EXPECT_EQ(projectSubfolders(), before);
}

TEST_F(ImportFailureTest, WithoutAnEditorATextFileOpensInTheProgramsOwnWindow)
{
    const QString log = dir.filePath("modflow_import_log.txt");
    ASSERT_TRUE(testsupport::writeWholeFile(log, "Read the well package... failed at line 3\n"));
    // Nothing creates this file, so no editor can be started from it.
    appData.engines.textEditor = dir.filePath("no-such-editor");
    MessageBoxInteraction program;
    EXPECT_TRUE(program.showTextFile(log));
    TextFileWindow* shown = nullptr;
    // The call returns only a bool, so the window is looked up among the top-level widgets by its
    // path and visibility.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<TextFileWindow*>(widget))
            if (window->path() == log && window->isVisible())
                shown = window;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text()->toPlainText(), "Read the well package... failed at line 3\n");
    shown->close();
    EXPECT_FALSE(program.showTextFile(dir.filePath("no-such-log.txt")));
}

}  // namespace

// A refused import offers its log, and "Yes" shows it: in the text editor, else in the program's
// own read-only window.
#include "ImportedModelProject.h"
#include "common/MessageBoxInteraction.h"
#include "common/TextFileWindow.h"
#include "model/ModflowModelSetup.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

using ImportFailureTest = ImportedModelProject;

TEST_F(ImportFailureTest, YesShowsTheLogOfARefusedImport)
{
    const QString source = dir.filePath("source");
    ASSERT_TRUE(testsupport::copyFixtureFolder("mf2005/bcf2ss", source));
    // A well list that ends early: the import refuses the model.
    ASSERT_TRUE(testsupport::writeWholeFile(source + "/bcf2ss.wel", "# broken\n 1 0\n 1\n"));
    appData.saveProjectFileOption = 1;
    testsupport::RecordingInteraction importing;
    importing.fileNames = QStringList{source + "/bcf2ss.nam"};
    importing.answers = {UserInteraction::Yes, UserInteraction::Yes, UserInteraction::Yes};
    XModflowItem* item = models()->AddImportedModel([&](ZModflowData& model) {
        ModflowModelSetup dialog;
        dialog.initialize(&model);
        dialog.pbNameFileClicked();
        dialog.pbOKClicked();
        if (dialog.result() != QDialog::Accepted)
            return false;
        dialog.finalize(&model);
        return true;
    });
    EXPECT_EQ(item, nullptr) << "the import is refused";
    QString asked;
    for (const QString& question : importing.questions)
        if (question.startsWith("Failed to read the input files of the flow model."))
            asked = question;
    ASSERT_FALSE(asked.isEmpty()) << importing.questions.join('|').toStdString();
    const QString logPath = asked.section('\n', -1);
    EXPECT_TRUE(logPath.endsWith("/modflow_import_log.txt")) << logPath.toStdString();
    EXPECT_EQ(importing.shownTextFiles, QStringList{logPath}) << "Yes shows the log";
}

TEST_F(ImportFailureTest, WithoutAnEditorATextFileOpensInTheProgramsOwnWindow)
{
    const QString log = dir.filePath("modflow_import_log.txt");
    ASSERT_TRUE(testsupport::writeWholeFile(log, "Read the well package... failed at line 3\n"));
    appData.textEditorPath = dir.filePath("no-such-editor");
    MessageBoxInteraction program;
    EXPECT_TRUE(program.showTextFile(log));
    TextFileWindow* shown = nullptr;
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

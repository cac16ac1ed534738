/*
 * Tests the check of a model's data and the offer to open its log, from InspectModelData() through
 * FileOfferPrompt::offerModelLog to whatever shows the file. The answers set in
 * RecordingInteraction stand for the person, and its questions and messages are read afterwards.
 * In one test a shell script takes the editor's place and leaves a file naming the path it was
 * given; in the other no editor can start, and a TextFileWindow must appear.
 */
#include "core/model/ModelNotices.h"
#include "MainWindowProject.h"
#include "gui/widgets/FileOfferPrompt.h"
#include "core/model/ModelTestProject.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"
#include "gui/model/XModflowFolder.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSignalSpy>
#include <QThread>

#include "gui/widgets/TextFileWindow.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

using ModelInspectionTest = MainWindowProject;

// A stand-in text editor that writes the file name it was given beside itself.
QString writeRecordingEditor(const QString& folder)
{
    const QString path = folder + "/editor.sh";
    // The path is written under a temporary name and then renamed, so opened.txt is complete as
    // soon as it exists and openedFile cannot read half a path.
    const QByteArray script = "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/opened.tmp\"\n"
                              "mv \"$(dirname \"$0\")/opened.tmp\" \"$(dirname \"$0\")/opened.txt\"\n";
    if (!testsupport::writeWholeFile(path, script))
        return QString();
    // Without the execute permission the script could not be started as a program.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QString openedFile(const QString& folder)
{
    // The editor runs beside the test, so its file is looked for every 20 ms for at most 10 s.
    // After that the read is tried regardless, and the caller's comparison decides.
    QDeadlineTimer deadline(10000);
    while (!QFile::exists(folder + "/opened.txt") && !deadline.hasExpired())
        QThread::msleep(20);
    return QString::fromUtf8(testsupport::readWholeFile(folder + "/opened.txt"));
}

}  // namespace

TEST_F(ModelInspectionTest, TheModelAnnouncesTheEndAndTheLogOpensInTheTextEditor)
{
    XModflowItem* item = models()->AddNewModel(uniformGrid(3, 2, 1, 1));
    ASSERT_NE(item, nullptr);
    QTemporaryDir editorFolder;
    appData.engines.textEditor = writeRecordingEditor(editorFolder.path());
    ASSERT_FALSE(appData.engines.textEditor.isEmpty());
    QSignalSpy ends(&item->model()->notices(), &ModelNotices::dataCheckEnded);
    testsupport::RecordingInteraction interaction;

    interaction.answers = {UserInteraction::No};
    FileOfferPrompt::offerModelLog(item, item->model()->InspectModelData().log);
    EXPECT_EQ(ends.count(), 1);
    // Gives an editor started by mistake time to leave its file before its absence is checked.
    QThread::msleep(200);
    EXPECT_FALSE(QFile::exists(editorFolder.filePath("opened.txt"))) << "No leaves the log closed";

    interaction.answers = {UserInteraction::Yes};
    FileOfferPrompt::offerModelLog(item, item->model()->InspectModelData().log);
    EXPECT_EQ(ends.count(), 2);
    const QString logPath = item->model()->GetInspectionLogFilePath(false);
    ASSERT_EQ(interaction.questions.size(), 2);
    // Index 1 is the question of the Yes round; the path has to stand on a line of its own.
    EXPECT_TRUE(interaction.questions[1].contains("\n" + logPath + "\n"));
    EXPECT_EQ(openedFile(editorFolder.path()), logPath);
    EXPECT_TRUE(interaction.messages.isEmpty());
}

TEST_F(ModelInspectionTest, WithoutAnEditorTheLogOpensInTheProgramsOwnWindow)
{
    XModflowItem* item = models()->AddNewModel(uniformGrid(3, 2, 1, 1));
    ASSERT_NE(item, nullptr);
    appData.engines.textEditor = dir.filePath("no-such-editor");
    testsupport::RecordingInteraction interaction;
    interaction.answers = {UserInteraction::Yes};

    FileOfferPrompt::offerModelLog(item, item->model()->InspectModelData().log);
    const QString logPath = item->model()->GetInspectionLogFilePath(false);
    EXPECT_TRUE(interaction.messages.isEmpty()) << "the log is shown as the import log is, without a word";
    TextFileWindow* shown = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<TextFileWindow*>(widget))
            if (window->path() == logPath && window->isVisible())
                shown = window;
    ASSERT_NE(shown, nullptr) << "the log is shown in the program's own window";
    // Carriage returns and outer blank space are taken out of the comparison, so only the text
    // itself counts.
    EXPECT_EQ(shown->text()->toPlainText().trimmed(), QString::fromUtf8(testsupport::readWholeFile(logPath)).remove(QLatin1Char('\r')).trimmed());
    shown->close();

    // A log that cannot be read at all is reported as such.
    interaction.messages.clear();
    item->ShowCheckLogFile(dir.filePath("no-such-log.txt"));
    EXPECT_EQ(interaction.messages, QStringList{"Could not open the selected file for reading.\n" + dir.filePath("no-such-log.txt")});
}

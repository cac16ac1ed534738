/*
 * Runs the File menu's commands end to end on real project files in a temporary folder, with
 * scripted answers in place of dialogs. A small tree of notes stands for the project's contents: a
 * save takes its objects from there, and opening a file fills it again. Tests change the notes or
 * write straight into the open database, run a command, then look at the files, the session state
 * and the recorded messages. A project is opened in two steps, first the check, which may refuse
 * it or ask, then the opening itself. The session's path, the lock file and the store copy kept
 * beside an open project must stay in step, and much of what follows checks that.
 */
#include "core/app/AppGlobals.h"
#include "gui/app/GAppData.h"
#include "core/storage/ZDatabase.h"
#include "core/storage/ZProjectContents.h"
#include "core/project/ZProjectFile.h"
#include "core/storage/ZProjectLock.h"
#include "gui/canvas/ImageExportSettings.h"
#include "core/project/NoteObject.h"
#include "core/project/RawSqlite.h"
#include "gui/dialogs/PrintPreviewDialog.h"
#include "gui/shell/FileMenu.h"
#include "gui/shell/FileMenuPrompts.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMainWindow>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTransform>
#include <gtest/gtest.h>
#include <deque>
#include <memory>
#include <vector>

namespace {

// Answers the file commands' questions from a script and records what they showed.
class ScriptedPrompts : public FileMenuPrompts
{
public:
    // Used up from the front, one per question. Set it just before the command, since answers left
    // over would go to a later question.
    std::deque<QMessageBox::StandardButton> answers;
    QStringList questions;
    // Holds plain and critical messages alike, in the order shown, so a count of 1 means that the
    // person saw a single box.
    QStringList messages;
    QString fileName;

    QMessageBox::StandardButton question(const QString& text, QMessageBox::StandardButtons,
                                         QMessageBox::StandardButton) override
    {
        questions.append(text);
        // An unplanned question gets Cancel, so the command backs out and does not act on consent
        // nobody gave.
        if (answers.empty())
            return QMessageBox::Cancel;
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void message(const QString& text) override { messages.append(text); }
    void critical(const QString& text) override { messages.append(text); }
    QStringList startFolders;  // where each file dialog started

    QString openFileName(const QString&, const QString& folder, const QString&) override
    {
        startFolders.append(folder);
        // An empty fileName plays a cancelled dialog.
        return fileName;
    }
    QString saveFileName(const QString&, const QString& proposed, const QString&) override
    {
        // Keeps just the folder of the proposed name, so open and save dialogs can be compared in
        // one list.
        startFolders.append(QFileInfo(proposed).absolutePath());
        return fileName;
    }
};

// One stored folder of notes; opening a project fills it again.
class NoteTree : public ZProjectContents
{
public:
    // Owns the notes. The pointers handed out by add and storedFolders are borrowed and end when
    // this vector is cleared.
    std::vector<std::unique_ptr<NoteObject>> notes;

    NoteObject* add(const QString& name, const QString& text)
    {
        notes.push_back(std::make_unique<NoteObject>(name, text));
        return notes.back().get();
    }
    QList<QList<ZObjectData*>> storedFolders() override
    {
        QList<ZObjectData*> folder;
        for (auto& note : notes)
            folder.append(note.get());
        return {folder};
    }
    void addObject(const QString& key, const QString& type) override
    {
        // Types other than notes are passed over, so they do not show up in texts().
        if (type != "MDT_Note")
            return;
        NoteObject* note = add({}, {});
        // The key has to be set before readXML, which takes no argument and finds the stored
        // document by the note's key.
        note->m_qsStorageKey = key;
        note->readXML();
    }
    void setSignalsBlocked(bool) override {}
    QStringList texts() const
    {
        QStringList result;
        for (const auto& note : notes)
            result.append(note->m_text);
        return result;
    }
};

class FileMenuTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    GAppData appData;
    QMainWindow window;
    NoteTree tree;
    // Borrowed: the menu owns the prompts, so this pointer is good as long as the menu lives.
    ScriptedPrompts* prompts = nullptr;
    // Declared last and so destroyed first, while the window, the tree and the application data it
    // works with still exist.
    std::unique_ptr<FileMenu> menu;

    void SetUp() override
    {
        // Backups are off by default here, so that they do not add files to the folder. The backup
        // test turns them on itself.
        appData.preferences().numberOfBackups = 0;
        menu = std::make_unique<FileMenu>("&File", &window);
        auto scripted = std::make_unique<ScriptedPrompts>();
        prompts = scripted.get();
        menu->setPrompts(std::move(scripted));
        menu->setProjectContents(&tree);
    }

    void TearDown() override
    {
        // A project still open at the end has a lock file. Tests that clear the path by hand skip
        // this step.
        if (!appData.session().projectPath.isEmpty())
            ZProjectLock::removeLockFile(appData.session().projectPath);
    }

    QString pathOf(const QString& name) const { return dir.path() + "/" + name; }

    // A saved project holding one note with the text.
    QString savedProject(const QString& name, const QString& text)
    {
        tree.notes.clear();
        tree.add("note", text);
        prompts->fileName = pathOf(name);
        // An EXPECT, because the fatal ASSERT form cannot be used in a function that returns a
        // value. The path comes from the session, as the save may have added an ending to the
        // name.
        EXPECT_TRUE(menu->fileSaveAs());
        return appData.session().projectPath;
    }

    // Closes whatever is open without saving and opens the project afresh.
    QStringList reopen(const QString& path)
    {
        menu->discardOrKeep(-1);
        // Emptied before opening, so the texts returned can come from the file alone and not from
        // notes left in memory.
        tree.notes.clear();
        EXPECT_TRUE(menu->checkProjectFile(path, true));
        menu->openProject(path);
        return tree.texts();
    }
};

TEST_F(FileMenuTest, SaveAsThenOpenRoundTripsTheObjects)
{
    tree.add("first", "alpha");
    tree.add("second", "beta");
    appData.session().markChanged();
    // The ending in capitals is not taken as the project ending, so ".gvproj" is added after it.
    prompts->fileName = pathOf("x.GVPROJ");
    ASSERT_TRUE(menu->fileSaveAs());
    const QString saved = pathOf("x.GVPROJ.gvproj");
    EXPECT_EQ(appData.session().projectPath, saved);
    EXPECT_EQ(appData.session().projectFileName, "x.GVPROJ.gvproj");
    EXPECT_FALSE(appData.session().isChanged());
    EXPECT_TRUE(QFile::exists(saved + ".~lock~"));
    EXPECT_TRUE(QFileInfo::exists(menu->storeCopyPath()));
    EXPECT_TRUE(menu->recentFileAction(0)->isVisible());
    EXPECT_EQ(menu->recentFileAction(0)->text(), "&1 x.GVPROJ.gvproj");
    EXPECT_FALSE(menu->recentFileAction(1)->isVisible());
    {
        // The scope closes this second connection before the project is closed and opened again
        // below.
        ZDatabase database(saved);
        EXPECT_EQ(ZProjectFile::readVersionRows(database).magic, "-1298071296");
        EXPECT_EQ(ZProjectFile::readVersionRows(database).version, "11.0.4");
        QByteArray document;
        EXPECT_TRUE(database.readObjectData(document, tree.notes[0]->m_qsStorageKey, "Objects"));
        EXPECT_TRUE(tree.notes[0]->m_qsStorageKey.startsWith("1_"));
    }
    // Remembered now, because the reopened project gets a store copy of its own and the path of
    // this one would be lost.
    const QString store = menu->storeCopyPath();
    EXPECT_EQ(reopen(saved), (QStringList{"alpha", "beta"}));
    EXPECT_FALSE(QFile::exists(store));
    EXPECT_TRUE(prompts->messages.isEmpty()) << prompts->messages.join("|").toStdString();
}

// A save writes the version rows of this program: its version and the format its values are
// stored in, whatever the opened file's rows said (an older number, or no number at all).
TEST_F(FileMenuTest, SaveWritesThisProgramsVersionRows)
{
    // Three kinds of stored value: an older number, text that is no number, and nothing. None of
    // them may stop the project from opening.
    for (const char* opened : {"16", "not a number", ""}) {
        const QString path = savedProject("rows.gvproj", "x");
        {
            ZDatabase database(path);
            ASSERT_TRUE(database.writeTextValue("VersionControl", "QDataStreamVersion", opened));
        }
        EXPECT_EQ(reopen(path), QStringList{"x"});
        ASSERT_TRUE(menu->saveProject(path, false));
        ZDatabase database(path);
        const ZProjectFile::VersionRows rows = ZProjectFile::readVersionRows(database);
        // The row must be written anew and not carried over from the file, or a reader would
        // decode values with the wrong stream format.
        EXPECT_EQ(rows.dataStreamVersion, "17") << opened;
        EXPECT_EQ(rows.version, "11.0.4") << opened;
    }
}

// The open and save dialogs start in the folder of the project saved or opened last, a later
// session's too (the setting), and the process's current folder stays where it was.
TEST_F(FileMenuTest, FileDialogsStartInTheLastProjectsFolder)
{
    const QString current = QDir::currentPath();
    QTemporaryDir other;
    savedProject("first.gvproj", "one");
    ASSERT_TRUE(QDir(other.path()).mkpath("later"));
    // The second project lies in another temporary folder, so starting in the folder of the first
    // one would be noticed.
    prompts->fileName = QDir(other.path()).filePath("later/second.gvproj");
    ASSERT_TRUE(menu->fileSaveAs());
    const QString later = QDir(other.path()).filePath("later");

    prompts->startFolders.clear();
    prompts->fileName.clear();  // the person cancels each dialog
    menu->fileOpen();
    // A second menu with its own prompts plays the next session. It has saved nothing itself, so
    // the folder can reach it only from outside the first menu.
    FileMenu nextSession("&File", &window);
    auto nextPrompts = std::make_unique<ScriptedPrompts>();
    ScriptedPrompts* next = nextPrompts.get();
    nextSession.setPrompts(std::move(nextPrompts));
    nextSession.setProjectContents(&tree);
    nextSession.fileOpen();
    EXPECT_FALSE(menu->fileSaveAs());

    // Two entries, one from the cancelled open and one from the cancelled Save As.
    EXPECT_EQ(prompts->startFolders, (QStringList{later, later}));
    EXPECT_EQ(next->startFolders, QStringList{later});
    EXPECT_EQ(QDir::currentPath(), current);
}

TEST_F(FileMenuTest, FailedSaveKeepsTheWorkAndCancelsTheClose)
{
    const QString path = savedProject("keep.gvproj", "saved");
    tree.notes[0]->m_text = "unsaved";
    tree.notes[0]->failWrites = true;
    appData.session().markChanged();
    prompts->answers = {QMessageBox::Yes};
    // The person said Yes, but the result is Cancel: a caller that closes on Yes would otherwise
    // throw away the work that could not be written.
    EXPECT_EQ(menu->askToSave(), QMessageBox::Cancel);
    EXPECT_TRUE(appData.session().isChanged());
    EXPECT_EQ(prompts->messages, QStringList{"failed to save note"});
    // The failure path must reset this flag as well, or the session would stay busy after the
    // error.
    EXPECT_FALSE(appData.session().busy);
    tree.notes[0]->failWrites = false;
    // The same question again, now with a note that can be written. The first failure must leave
    // the session fit for a second try.
    prompts->answers = {QMessageBox::Yes};
    EXPECT_EQ(menu->askToSave(), QMessageBox::Yes);
    EXPECT_FALSE(appData.session().isChanged());
    EXPECT_EQ(reopen(path), QStringList{"unsaved"});
}

TEST_F(FileMenuTest, AnsweringNoPutsTheFileBackAsItWasSaved)
{
    const QString path = savedProject("undo.gvproj", "saved");
    {
        // Work done since the save lands in the file at once, as arrays do.
        ZDatabase database(path);
        // Written directly into the project file, past the menu, so that only going back to the
        // stored copy can remove it.
        ASSERT_TRUE(database.replaceModelData("ModelData", "m", "array", "ByteArray", "HK", 0, 0, -1, "edit"));
    }
    appData.session().markChanged();
    prompts->answers = {QMessageBox::No};
    const int answer = menu->askToSave();
    EXPECT_EQ(answer, QMessageBox::No);
    // askToSave just reports the answer. The file is put back here, so a caller that skips this
    // step would leave the unsaved array in the project.
    menu->discardOrKeep(answer);
    EXPECT_TRUE(menu->storeCopyPath().isEmpty());
    ZDatabase database(path);
    QByteArray array;
    EXPECT_FALSE(database.readModelData("ModelData", "array", array));
    // The store copy has been used up. Hidden files are listed too, so one that is merely out of
    // sight would still be counted.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.Store.*"}, QDir::Files | QDir::Hidden).size(), 0);
}

TEST_F(FileMenuTest, SaveAsLeavesTheOldFileAtItsLastSaveAndMovesTheLock)
{
    const QString first = savedProject("a.gvproj", "v1");
    // The new text exists in memory alone, while the array below goes into the old file at once.
    // Save As has to carry both into the new file and take the array out of the old one.
    tree.notes[0]->m_text = "v2";
    {
        ZDatabase database(first);
        ASSERT_TRUE(database.replaceModelData("ModelData", "m", "array", "ByteArray", "HK", 0, 0, -1, "v2"));
    }
    prompts->fileName = pathOf("b");
    ASSERT_TRUE(menu->fileSaveAs());
    const QString second = pathOf("b.gvproj");
    EXPECT_EQ(appData.session().projectPath, second);
    // The lock follows the session: the old project is free for others, and the new one is held.
    EXPECT_FALSE(QFile::exists(first + ".~lock~"));
    EXPECT_TRUE(QFile::exists(second + ".~lock~"));
    QByteArray inSecond, inFirst;
    EXPECT_TRUE(ZDatabase(second).readModelData("ModelData", "array", inSecond));
    EXPECT_FALSE(ZDatabase(first).readModelData("ModelData", "array", inFirst));
    EXPECT_EQ(reopen(second), QStringList{"v2"});
    // The text of the old project must be that of its last save too, not just its arrays.
    EXPECT_EQ(reopen(first), QStringList{"v1"});
}

TEST_F(FileMenuTest, SaveAsThatCannotCopyKeepsTheUnsavedWork)
{
    const QString first = savedProject("work.gvproj", "v1");
    const QString store = menu->storeCopyPath();
    {
        ZDatabase database(first);
        ASSERT_TRUE(database.replaceModelData("ModelData", "m", "array", "ByteArray", "HK", 0, 0, -1, "unsaved"));
    }
    // The folder does not exist, so the copy must fail. The file name itself is valid.
    prompts->fileName = pathOf("no-such-folder/copy.gvproj");
    EXPECT_FALSE(menu->fileSaveAs());
    EXPECT_EQ(appData.session().projectPath, first);
    // The store copy must survive as well, since it is the way back to the last save if the person
    // later discards the work.
    EXPECT_EQ(menu->storeCopyPath(), store);
    EXPECT_TRUE(QFile::exists(store));
    QByteArray array;
    // Putting the first file back before the copy has succeeded would lose this array, the one
    // place where the unsaved work is kept.
    EXPECT_TRUE(ZDatabase(first).readModelData("ModelData", "array", array));
    EXPECT_EQ(array, "unsaved");
    EXPECT_EQ(prompts->messages.size(), 1);
}

TEST_F(FileMenuTest, OpenCheckRefusesLockedForeignAndBadFiles)
{
    const QString path = savedProject("held.gvproj", "x");
    menu->discardOrKeep(-1);
    // With the path cleared the session no longer counts this project as its own, so the check
    // below meets it as a file from outside.
    appData.session().projectPath.clear();

    // A lock from another computer cannot be tested for a running program, so it is honoured, and
    // the message names its user and machine.
    ZProjectLock::writeLockFile(path, {"other-machine", "far-host", "bob"});
    EXPECT_FALSE(menu->checkProjectFile(path, true));
    ASSERT_EQ(prompts->messages.size(), 1);
    EXPECT_TRUE(prompts->messages[0].startsWith("Could not open the selected file. It is being used by\nthe user \"bob\" on the computer \"far-host\""));

    // The same user's lock on this computer with no window showing the project is stale.
    ZProjectLock::writeLockFile(path, ZProjectLock::ownIdentity());
    EXPECT_TRUE(menu->checkProjectFile(path, true));
    ZProjectLock::removeLockFile(path);

    {
        ZDatabase database(path);
        // This is the expected number -1298071296 read as unsigned, since 4294967296 - 1298071296
        // = 2996896000. The row is compared in its signed form, so the file is refused.
        ASSERT_TRUE(database.writeTextValue("VersionControl", "Magic Number", "2996896000"));
    }
    prompts->messages.clear();
    EXPECT_FALSE(menu->checkProjectFile(path, true));
    EXPECT_EQ(prompts->messages, QStringList{"The selected file is not a Gravale project file."});
    prompts->messages.clear();
    EXPECT_FALSE(menu->checkProjectFile(pathOf("missing.gvproj"), true));
    EXPECT_FALSE(menu->checkProjectFile(pathOf("missing.gvproj"), false));
    // Two calls, one message: with false as the second argument, the check refuses the missing
    // file without telling the person.
    EXPECT_EQ(prompts->messages.size(), 1);
}

TEST_F(FileMenuTest, SecondCopyIsRefusedUntilTheHolderStopsRunning)
{
    const QString path = savedProject("shared.gvproj", "x");
    menu->discardOrKeep(-1);
    appData.session().projectPath.clear();
    // Removes the lock of this process, so the one found later can only be the child's.
    ZProjectLock::removeLockFile(path);

    QProcess holder;
    holder.start(GV_PROJECT_CHILD, {"hold", path});
    ASSERT_TRUE(holder.waitForStarted());
    ASSERT_TRUE(holder.waitForReadyRead(30000));
    // The child reports when it holds the project. Checking any earlier could run before its lock
    // exists and pass by chance.
    ASSERT_TRUE(holder.readLine().startsWith("holding"));
    EXPECT_FALSE(menu->checkProjectFile(path, true));
    ASSERT_EQ(prompts->messages.size(), 1);
    // The user is the same as ours, yet the file is refused: a lock of one's own counts as stale
    // only when its process no longer runs.
    EXPECT_TRUE(prompts->messages[0].contains(QString("the user \"%1\"").arg(ZProjectLock::ownIdentity().userName)));

    // Killing gives the child no chance to clean up, which is how a lock file is left behind.
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(10000));
    EXPECT_TRUE(QFile::exists(path + ".~lock~"));  // left behind, as after a crash
    EXPECT_TRUE(menu->checkProjectFile(path, true));
}

TEST_F(FileMenuTest, ReadOnlyProjectOpensOnlyWhenMadeWritable)
{
    const QString path = savedProject("ro.gvproj", "x");
    menu->discardOrKeep(-1);
    appData.session().projectPath.clear();
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    prompts->answers = {QMessageBox::No};
    EXPECT_FALSE(menu->checkProjectFile(path, true));
    // The person declined, so there is nothing to report, and the file keeps its permissions.
    EXPECT_TRUE(prompts->messages.isEmpty());
    EXPECT_FALSE(QFileInfo(path).permissions() & QFileDevice::WriteOwner);
    prompts->answers = {QMessageBox::Yes};
    EXPECT_TRUE(menu->checkProjectFile(path, true));
    EXPECT_TRUE(QFileInfo(path).permissions() & QFileDevice::WriteOwner);
}

TEST_F(FileMenuTest, LegacyVersionIsNotedByTheCheck)
{
    const QString path = savedProject("old.gvproj", "x");
    // The two versions lie on either side of the border: 10.0.16 is still legacy and 10.0.17 no
    // longer is. In this order the second round also shows that the flag is cleared again.
    for (const auto& [version, legacy] : {std::pair{"10.0.16", true}, {"10.0.17", false}}) {
        {
            ZDatabase database(path);
            ASSERT_TRUE(database.writeTextValue("VersionControl", "Version Number", version));
        }
        EXPECT_TRUE(menu->checkProjectFile(path, true));
        EXPECT_EQ(appData.session().legacyProject, legacy) << version;
    }
}

TEST_F(FileMenuTest, ImageExportWritesPictureWorldFileAndProjection)
{
    // A 200 x 100 view, 3 map units per pixel, rotated by 30 degrees.
    QTransform view;
    // QTransform applies the last call first: a point is scaled by 3, then turned by 30 degrees,
    // then moved.
    view.translate(1000, 2000);
    view.rotate(30);
    view.scale(3, 3);
    // The three callbacks supply the picture, the way from display to map coordinates, and the
    // view's size. Saving is given its picture directly, so the first may return an empty one.
    menu->setViewCapture([](int) { return QImage(); }, [view](double x, double y) { return view.map(QPointF(x, y)); },
                         [] { return QSize(200, 100); });
    QImage picture(400, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);

    for (int system : {0, 1}) {
        appData.session().coordinateSystemId = system;
        // The name has two dots on purpose: the side files drop everything after the first one, so
        // "map0.v2.png" goes with "map0.pgw".
        const QString image = pathOf(QString("map%1.v2.png").arg(system));
        ASSERT_TRUE(menu->saveImageFiles(picture, image, "PNG Files (*.png)", 2));
        EXPECT_FALSE(QImage(image).isNull());
        const QStringList lines = QString::fromLatin1(testsupport::readWholeFile(pathOf(QString("map%1.pgw").arg(system))))
                                      .split("\r\n", Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 6);
        // Picture pixel (col, row) at magnification 2 is display (col/2, 100 - row/2).
        const QPointF expected = view.map(QPointF(0.25, 100 - 0.25));
        EXPECT_NEAR(lines[4].toDouble(), expected.x(), 1e-9);
        EXPECT_NEAR(lines[5].toDouble(), expected.y(), 1e-9);
        // At magnification 2 a picture pixel covers 3 / 2 = 1.5 map units. Turned by 30 degrees,
        // that is about 1.299 along x and 0.75 along y.
        EXPECT_NEAR(lines[0].toDouble(), 1.5 * std::cos(M_PI / 6), 1e-12);
        EXPECT_NEAR(lines[1].toDouble(), 1.5 * std::sin(M_PI / 6), 1e-12);
        // System 0 has a projection to write down and system 1 has none, so for the latter no file
        // may appear.
        EXPECT_EQ(QFile::exists(pathOf(QString("map%1.prj").arg(system))), system == 0);
    }
    EXPECT_TRUE(testsupport::readWholeFile(pathOf("map0.prj")).contains("Mercator"));
    EXPECT_EQ(ImageExportSettings::lastFilter(), "PNG Files (*.png)");

    prompts->messages.clear();
    EXPECT_FALSE(menu->saveImageFiles(picture, pathOf("no/such/folder.png"), "PNG Files (*.png)", 1));
    EXPECT_EQ(prompts->messages, QStringList{"Failed to save the image."});
    // A world file without its picture would be of no use, so a failed save must not write one.
    EXPECT_FALSE(QFile::exists(pathOf("no/such/folder.pgw")));
}

TEST_F(FileMenuTest, PrintOpensThePreviewOnTheViewsPicture)
{
    QImage view(60, 40, QImage::Format_RGB32);
    view.fill(Qt::darkCyan);
    int magnificationAsked = 0;
    menu->setViewCapture([&](int magnification) { magnificationAsked = magnification; return view; },
                         [](double x, double y) { return QPointF(x, y); }, [] { return QSize(60, 40); });
    QImage shown;
    QTimer closer;
    // filePrint does not return while the preview is open, so the timer looks for the dialog from
    // inside its event loop, takes the picture and closes it. Without this the test would wait for
    // ever.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<PrintPreviewDialog*>(QApplication::activeModalWidget())) {
            shown = dialog->image();
            dialog->reject();
        }
    });
    // Has to start before filePrint. A tick that comes before the dialog is up finds nothing, and
    // the next one tries again.
    closer.start(20);
    menu->filePrint();
    EXPECT_EQ(magnificationAsked, 1);
    EXPECT_EQ(shown, view);
}

TEST_F(FileMenuTest, ReducedSizeSaveCompactsTheFile)
{
    const QString path = savedProject("big.gvproj", "x");
    {
        ZDatabase database(path);
        QByteArray noise(1 << 20, Qt::Uninitialized);  // does not compress
        // A fixed seed gives the same bytes in every run. The array is filled in four-byte steps,
        // and 1 << 20 divides evenly by 4.
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
        ASSERT_TRUE(database.replaceModelData("ModelData", "m", "big", "ByteArray", "HK", 0, 0, -1, noise));
        // SQLite keeps the pages of deleted rows in the file for later use, so the file stays
        // above 1 MiB until it is rebuilt.
        ASSERT_TRUE(database.execute("DELETE FROM ModelData;"));
    }
    const qint64 before = QFileInfo(path).size();
    ASSERT_GT(before, 1 << 20);
    // The same path as the open project: compacting must also work when a file is to replace
    // itself.
    prompts->fileName = path;
    ASSERT_TRUE(menu->fileSaveAsReducedSize());
    EXPECT_EQ(appData.session().projectPath, path);
    EXPECT_LT(QFileInfo(path).size(), before);
    EXPECT_EQ(reopen(path), QStringList{"x"});
}

TEST_F(FileMenuTest, CommandLineOpensOnlyProjectFiles)
{
    const QString path = savedProject("cli.gvproj", "from the command line");
    menu->discardOrKeep(-1);
    // Emptied so that notes found later must have been loaded by the command line call.
    tree.notes.clear();
    int defaults = 0;
    QObject::connect(menu.get(), &FileMenu::defaultConfigurationRequested, [&] { ++defaults; });
    menu->openFromCommandLine(pathOf("notes.txt"));
    EXPECT_TRUE(tree.notes.empty());
    menu->openFromCommandLine(pathOf("missing.gvproj"));
    // Of the two calls that open nothing, together one has asked for the default configuration.
    // Opening a real project below must not ask for it again.
    EXPECT_EQ(defaults, 1);
    menu->openFromCommandLine(path);
    EXPECT_EQ(tree.texts(), QStringList{"from the command line"});
    EXPECT_EQ(defaults, 1);
}

TEST_F(FileMenuTest, SavingADamagedOpenProjectRepairsItInPlace)
{
    const QString path = savedProject("damaged.gvproj", "x");
    {
        ZDatabase database(path);
        ASSERT_TRUE(database.replaceModelData("ModelData", "m", "array", "ByteArray", "HK", 0, 0, -1, "heads"));
        // The damage is done while the project is open, so the save meets a file that the opening
        // check would refuse.
        ASSERT_TRUE(database.writeTextValue("VersionControl", "Magic Number", "0"));
    }
    // Repair means writing the version rows again in the same file. Replacing the file by a fresh
    // one would lose the arrays, which are in no note.
    ASSERT_TRUE(menu->fileSave());
    ZDatabase database(path);
    QByteArray array;
    EXPECT_TRUE(database.readModelData("ModelData", "array", array));  // the arrays were kept
    EXPECT_EQ(ZProjectFile::readVersionRows(database).magic, "-1298071296");
}

TEST_F(FileMenuTest, SavesKeepTheConfiguredNumberOfBackups)
{
    // Set before the first save. That save creates the file, so it has nothing to back up, and the
    // three that follow leave 3 - 1 = 2.
    appData.preferences().numberOfBackups = 2;
    const QString path = savedProject("kept.gvproj", "x");
    for (int save = 0; save < 3; ++save)  // three backups made, the oldest dropped
        ASSERT_TRUE(menu->fileSave());
    const QStringList backups = QDir(dir.path()).entryList({"kept.gvproj.~bak~*"}, QDir::Files);
    ASSERT_EQ(backups.size(), 2);
    EXPECT_TRUE(QRegularExpression("^kept\\.gvproj\\.~bak~\\d{8}-\\d{6}$").match(backups[0]).hasMatch());
}

TEST_F(FileMenuTest, EditingDisablesSaving)
{
    // This note is not in the tree, so the menu must learn of the edit from the application and
    // not by looking through its contents.
    NoteObject object;
    object.StartEdit();
    EXPECT_FALSE(menu->saveAction()->isEnabled());
    EXPECT_FALSE(menu->saveAsAction()->isEnabled());
    object.FinishEdit(ZObjectData::EditEnd::Keep);
    EXPECT_TRUE(menu->saveAction()->isEnabled());
}

TEST_F(FileMenuTest, ForeignDatabaseNamedAsProjectIsRefusedByteForByte)
{
    const QString path = pathOf("x.gvproj");
    // Written through plain SQLite, so the file is a valid database but has none of the project's
    // tables.
    ASSERT_TRUE(rawsqlite::exec(path, "CREATE TABLE Samples (a, b); INSERT INTO Samples VALUES (1, 'x');"));
    const QByteArray before = testsupport::readWholeFile(path);
    EXPECT_FALSE(menu->checkProjectFile(path, true));
    EXPECT_EQ(prompts->messages, QStringList{QString("The format of the selected file %1 is not valid.").arg(path)});
    // The check may not leave a trace in a file that is not ours, such as tables created on
    // opening.
    EXPECT_EQ(testsupport::readWholeFile(path), before);
}

TEST_F(FileMenuTest, TruncatedProjectGivesOneMessageNamingIt)
{
    // The long text gives the file some content to lose when it is cut in half.
    const QString path = savedProject("cut.gvproj", QString(5000, 'x'));
    menu->discardOrKeep(-1);
    appData.session().projectPath.clear();
    const QByteArray whole = testsupport::readWholeFile(path);
    ASSERT_TRUE(testsupport::writeWholeFile(path, whole.left(whole.size() / 2)));
    prompts->messages.clear();
    EXPECT_FALSE(menu->checkProjectFile(path, true));
    ASSERT_EQ(prompts->messages.size(), 1) << prompts->messages.join("|").toStdString();
    EXPECT_TRUE(prompts->messages[0].startsWith(QString("The file %1 is damaged").arg(path)))
        << prompts->messages[0].toStdString();
    // A file damaged this far is refused outright. The question whether to open it anyway is for
    // files whose other documents can still be read.
    EXPECT_TRUE(prompts->questions.isEmpty());
    EXPECT_EQ(testsupport::readWholeFile(path), whole.left(whole.size() / 2));
}

// A project whose stored documents do not all decode opens only when the user agrees, and a
// save never writes over it (dropping what could not be read) without asking again.
TEST_F(FileMenuTest, DamagedProjectIsNeverSavedOverWithoutAsking)
{
    tree.add("kept", "alpha");
    tree.add("garbled", "beta");
    prompts->fileName = pathOf("damaged.gvproj");
    ASSERT_TRUE(menu->fileSaveAs());
    const QString path = appData.session().projectPath;
    // The key is taken before the file is closed, since it picks the row to spoil and must appear
    // in the question.
    const QString garbled = tree.notes[1]->m_qsStorageKey;
    menu->discardOrKeep(-1);
    appData.session().projectPath.clear();
    // Spoils the document of one note and leaves the other whole, so the project is partly
    // readable.
    ASSERT_TRUE(rawsqlite::exec(path, QString("UPDATE Objects SET Data = X'00000040ffee' WHERE GuidKey = '%1';").arg(garbled)));
    const QByteArray damaged = testsupport::readWholeFile(path);

    prompts->answers = {QMessageBox::No};
    EXPECT_FALSE(menu->checkProjectFile(path, true));
    ASSERT_EQ(prompts->questions.size(), 1);
    EXPECT_TRUE(prompts->questions[0].contains(path) && prompts->questions[0].contains(garbled))
        << prompts->questions[0].toStdString();
    // Declining must leave the file exactly as it was, with the unreadable bytes still there for
    // another attempt at recovery.
    EXPECT_EQ(testsupport::readWholeFile(path), damaged);

    prompts->answers = {QMessageBox::Yes};
    // Uses value(0), which gives an empty string when nothing was loaded, so a failed opening
    // shows as a failed comparison and not as a crash.
    EXPECT_EQ(reopen(path).value(0), "alpha");
    appData.session().markChanged();
    // Read again after opening, so the comparison below measures the declined save alone and not
    // what opening may have written.
    const QByteArray opened = testsupport::readWholeFile(path);
    prompts->questions.clear();
    prompts->answers = {QMessageBox::No};
    EXPECT_FALSE(menu->fileSave());
    ASSERT_EQ(prompts->questions.size(), 1);
    EXPECT_TRUE(prompts->questions[0].contains("was damaged when it was opened")) << prompts->questions[0].toStdString();
    EXPECT_EQ(testsupport::readWholeFile(path), opened);
    // The work still counts as unsaved, so closing the project will ask about it.
    EXPECT_TRUE(appData.session().isChanged());

    prompts->answers = {QMessageBox::Yes};
    EXPECT_TRUE(menu->fileSave());
    // Cleared, and no answer is left in the script: a second question would be recorded here and
    // answered with Cancel, which would fail the save.
    prompts->questions.clear();
    EXPECT_TRUE(menu->fileSave());  // asked once: the file is whole again
    EXPECT_TRUE(prompts->questions.isEmpty());
}

}  // namespace

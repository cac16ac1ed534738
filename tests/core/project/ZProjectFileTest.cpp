/*
 * Saves small projects into a temporary folder and checks what the file holds afterwards: after a
 * good save, after one that fails, loses its transaction or is killed, and after the file was cut
 * or overwritten. The fixture points the object environment at one path, so that save() and the
 * fresh objects of storedTexts() meet in the same file. The kill tests start a helper program that
 * gives all objects of a save the same text, which makes a mixture of two saves visible. The
 * inspection tests compare the file's bytes before and after the look.
 */
#include "core/project/NoteObject.h"
#include "RawSqlite.h"
#include "core/project/ProjectFileInspection.h"
#include "core/storage/ZDatabase.h"
#include "core/project/ZProjectFile.h"
#include "core/storage/ZProjectFormat.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Writes its description, then ends the save's transaction as SQLite does after a disk error.
class TransactionEndingNote : public NoteObject
{
public:
    using NoteObject::NoteObject;
    bool writeXML() override
    {
        // The rollback has to reach the connection the save works on; a connection of its own
        // would have no transaction to end, and SQLite would report an error. Both steps
        // succeeding makes this return true, so the save gets no failed object as a hint.
        return NoteObject::writeXML() &&
               ZDatabase(environment().projectPath()).execute("ROLLBACK TRANSACTION;");
    }
};

class ProjectFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path;
    // Taken while the fixture is constructed, before SetUp puts its own environment in place.
    ZObjectData::Environment savedEnvironment = ZObjectData::environment();
    // Owns the objects whose plain pointers go into the folders. Growing the vector moves the
    // unique_ptrs, not the objects, so pointers handed out earlier stay valid until the test ends.
    std::vector<std::unique_ptr<NoteObject>> notes;

    void SetUp() override
    {
        path = dir.path() + "/Basin.gvproj";
        // The callback reads `path` at each call through `this`, so it must not outlive the
        // fixture; TearDown puts the saved environment back.
        ZObjectData::setEnvironment({[this] { return path; }, {}, {}, {}});
    }
    void TearDown() override { ZObjectData::setEnvironment(savedEnvironment); }

    NoteObject* note(const QString& name, const QString& text)
    {
        notes.push_back(std::make_unique<NoteObject>(name, text));
        return notes.back().get();
    }

    ZProjectFile::SaveResult save(const QList<QList<ZObjectData*>>& folders)
    {
        ZProjectFile::SaveRequest request;
        request.versionText = "11.0.4";
        request.folders = folders;
        // Written to the temporary table like the descriptions, so that it becomes part of the
        // project with the same swap. Once the save is done it is found in Objects.
        request.writeGlobalData = [](ZDatabase& db) {
            return db.replaceObjectData(ZProjectFormat::kGlobalDataKey, "GlobalData", "<GlobalData/>",
                                        "tempObjects");
        };
        return ZProjectFile::writeDescriptions(path, request);
    }

    // A saved project of `count` notes, with an array of some pages in its array table.
    void saveWithArray(int count)
    {
        QList<ZObjectData*> folder;
        // Each note gets 200 times one letter: note 0 has 'a', note 25 has 'z' and note 26 starts
        // again with 'a'.
        for (int i = 0; i < count; ++i)
            folder.append(note(QString("note %1").arg(i), QString(200, QChar('a' + i % 26))));
        ASSERT_TRUE(save({folder}).saved);
        QByteArray values;
        // 40000 bytes are more than one database page can hold, so the array spreads over several
        // pages. The values run through 0 to 250 in a scattered order that repeats every 251
        // bytes.
        for (int i = 0; i < 40000; ++i)
            values += char((i * 7919) % 251);
        ASSERT_TRUE(ZDatabase(path).replaceModelData("ModelData", "m", "array", "ByteArray", "HK", 0, 0, -1, values));
    }

    void overwriteBytes(qint64 offset, const QByteArray& bytes)
    {
        // ReadWrite keeps the rest of the file; opening with WriteOnly alone would empty it first.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(offset));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // The objects the save-child program writes, as generation 0.
    bool saveGenerationZero(int objectCount)
    {
        // Names and count match what the helper program builds, so its saves replace these objects
        // one for one and only the generation in the text differs.
        QList<ZObjectData*> folder;
        for (int i = 0; i < objectCount; ++i)
            folder.append(note(QString("note %1").arg(i), "generation 0"));
        return save({folder}).saved;
    }

    // Texts of the stored objects in load order, read back through fresh objects.
    QStringList storedTexts()
    {
        ZDatabase database(path);
        QStringList texts;
        // Each row is read into a new object that knows nothing but its key, so a text in the list
        // can only come from the file and not from the objects that were saved.
        for (const auto& [key, type] : ZProjectFile::storedObjects(database)) {
            NoteObject reread;
            reread.m_qsStorageKey = key;
            EXPECT_EQ(type, "MDT_Note");
            EXPECT_TRUE(reread.readXML()) << key.toStdString();
            texts.append(reread.m_text);
        }
        return texts;
    }
};

TEST_F(ProjectFile, SaveWritesVersionRowsAndObjectsThatLoadInTreeOrder)
{
    NoteObject* a = note("a", "first");
    NoteObject* b = note("b", "second");
    NoteObject* c = note("c", "third");
    // The null entry takes a sequence number but is not counted as an item: a gets 1, the gap 2, b
    // 3 and, after the empty folder, c 4, while numberOfItems is 3. The storage keys start with
    // the same numbers.
    const auto result = save({{a, nullptr, b}, {}, {c}});
    ASSERT_TRUE(result.saved);
    EXPECT_EQ(result.numberOfItems, 3);
    EXPECT_EQ(a->m_qsStorageKey, QString("1_%1_XML").arg(a->m_id));
    EXPECT_EQ(b->m_qsStorageKey, QString("3_%1_XML").arg(b->m_id));
    EXPECT_EQ(c->m_nSequence, 4);

    ZDatabase database(path);
    const auto rows = ZProjectFile::readVersionRows(database);
    EXPECT_EQ(rows.magic, "-1298071296");
    EXPECT_EQ(rows.version, "11.0.4");
    EXPECT_EQ(rows.numberOfItems, "3");
    EXPECT_EQ(rows.dataStreamVersion, "17");
    // The temporary tables must be gone after the swap, or the next save would find leftovers.
    EXPECT_FALSE(database.tableExists("tempObjects"));
    EXPECT_FALSE(database.tableExists("tempVersionControl"));
    QByteArray global;
    EXPECT_TRUE(database.readObjectData(global, "GlobalDataXML", "Objects"));
    EXPECT_EQ(storedTexts(), (QStringList{"first", "second", "third"}));
    EXPECT_EQ(ZProjectFile::checkFormat(path), ZProjectFile::Format::Project);
}

TEST_F(ProjectFile, FailedObjectKeepsThePreviousSaveWhole)
{
    NoteObject* a = note("a", "saved once");
    NoteObject* b = note("Well field", "saved once");
    NoteObject* c = note("c", "saved once");
    ASSERT_TRUE(save({{a, b}, {c}}).saved);

    // All three texts change, so any object of the failed save that reached the file would show up
    // in storedTexts().
    a->m_text = b->m_text = c->m_text = "changed";
    b->failWrites = true;
    // The failing object stands in the middle: a is written before it, c and the new d come after
    // it. Neither side may reach the file, and only b's display name is reported.
    const auto result = save({{a, b}, {c, note("d", "new")}});
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.failedObjects, QStringList{"Well field"});
    EXPECT_EQ(storedTexts(), (QStringList{"saved once", "saved once", "saved once"}));
    ZDatabase database(path);
    EXPECT_EQ(ZProjectFile::readVersionRows(database).numberOfItems, "3");
    EXPECT_FALSE(database.tableExists("tempObjects"));
}

// Nothing of a save reaches the file before its end: the descriptions are written in the same
// transaction as the swap.
TEST_F(ProjectFile, DescriptionsStayUncommittedUntilTheSwap)
{
    ASSERT_TRUE(saveGenerationZero(3));
    ZProjectFile::SaveRequest request;
    request.versionText = "11.0.4";
    request.folders = {{note("a", "x"), note("b", "y")}};
    QList<int> tempTablesSeen;
    // Looks at the file through a separate connection after each description. SQLite shows another
    // connection only what is committed, so the count is 0 although the save is already filling
    // its tempObjects. An unreadable file would give -1 instead, so the zeros also prove that the
    // look itself worked.
    request.progress = [&](int done, int) {
        if (done <= 2)
            tempTablesSeen.append(rawsqlite::integer(path, "SELECT count(*) FROM sqlite_master WHERE name = 'tempObjects'"));
    };
    ASSERT_TRUE(ZProjectFile::writeDescriptions(path, request).saved);
    EXPECT_EQ(tempTablesSeen, (QList<int>{0, 0}));
    EXPECT_EQ(storedTexts(), (QStringList{"x", "y"}));
}

// A transaction ended under the save's feet must not let the swap run statement by statement.
TEST_F(ProjectFile, SaveWhoseTransactionEndedEarlyKeepsThePreviousSave)
{
    ASSERT_TRUE(saveGenerationZero(2));
    NoteObject* a = note("a", "new");
    // Put into the list directly because note() makes plain objects only. It comes last, so both
    // descriptions were written when the transaction ends and just the swap is left to go wrong.
    notes.push_back(std::make_unique<TransactionEndingNote>("b", "new"));
    const auto result = save({{a, notes.back().get()}});
    EXPECT_FALSE(result.saved);
    // No object failed to write; the save has to notice the lost transaction by itself.
    EXPECT_TRUE(result.failedObjects.isEmpty());
    EXPECT_EQ(ZProjectFile::checkFormat(path), ZProjectFile::Format::Project);
    EXPECT_EQ(storedTexts(), (QStringList{"generation 0", "generation 0"}));
    EXPECT_EQ(rawsqlite::integer(path, "SELECT count(*) FROM sqlite_master WHERE name = 'tempObjects'"), 0);
}

TEST_F(ProjectFile, FormatCheckRefusesForeignFiles)
{
    ASSERT_TRUE(save({{note("a", "x")}}).saved);
    EXPECT_EQ(ZProjectFile::checkFormat(path), ZProjectFile::Format::Project);

    const QString textFile = dir.path() + "/notes.gvproj";
    ASSERT_TRUE(testsupport::writeWholeFile(textFile, "just some text, long enough to be read"));
    EXPECT_EQ(ZProjectFile::checkFormat(textFile), ZProjectFile::Format::NotProject);
    // The check must not turn the text file into a database or write to it.
    EXPECT_EQ(testsupport::readWholeFile(textFile), "just some text, long enough to be read");

    {
        ZDatabase database(path);
        // The stored number is -1298071296. As an unsigned 32-bit value the same bits read
        // 4294967296 - 1298071296 = 2996896000, and this form is refused.
        ASSERT_TRUE(database.writeTextValue("VersionControl", "Magic Number", "2996896000"));
    }
    EXPECT_EQ(ZProjectFile::checkFormat(path), ZProjectFile::Format::NotProject);
}

TEST_F(ProjectFile, OlderLayoutIsRecognisedAndConverted)
{
    ASSERT_TRUE(save({{note("a", "x")}}).saved);
    {
        // The inner block closes this database object before the format is checked.
        ZDatabase database(path);
        ASSERT_TRUE(database.createModelDataTable("ModelDataStore"));
        ASSERT_TRUE(database.replaceModelData("ModelDataStore", "m", "array1", "ByteArray", "HK", 0, 0, -1,
                                              "values"));
    }
    // The project is otherwise complete; the ModelDataStore table alone makes it count as older.
    EXPECT_EQ(ZProjectFile::checkFormat(path), ZProjectFile::Format::OlderProject);
    ZDatabase database(path);
    // Afterwards the old table is no longer there under its name, a ModelDataBackup exists, and
    // the array is read from ModelData with its bytes unchanged.
    ZProjectFile::prepareForEditing(database);
    EXPECT_FALSE(database.tableExists("ModelDataStore"));
    EXPECT_TRUE(database.tableExists("ModelDataBackup"));
    QByteArray array;
    EXPECT_TRUE(database.readModelData("ModelData", "array1", array));
    EXPECT_EQ(array, "values");
}

TEST_F(ProjectFile, StoreCopyRestoresTheLastSaveAndSurvivesAFailedRestore)
{
    // Plain text stands in for a project here, as these functions handle the file as a whole and
    // do not look into it.
    ASSERT_TRUE(testsupport::writeWholeFile(path, "saved state"));
    int keys = 0;
    // Counts the keys it gives out. A renewal that asked for another key would produce a name with
    // key2 and fail the comparison below.
    auto newKey = [&] { return QString("key%1").arg(++keys); };
    const QString store = ZProjectFile::makeStoreCopy(path, {}, newKey);
    EXPECT_EQ(store, path + ".Store.key1");
    EXPECT_EQ(ZProjectFile::makeStoreCopy(path, store, newKey), store);  // renewed in place

    ASSERT_TRUE(testsupport::writeWholeFile(path, "unsaved edits"));
    EXPECT_TRUE(ZProjectFile::restoreStoreCopy(path, store));
    EXPECT_EQ(testsupport::readWholeFile(path), "saved state");
    EXPECT_FALSE(QFile::exists(store));

    // A store copy that cannot be read leaves the project file as it is.
    ASSERT_TRUE(testsupport::writeWholeFile(path, "unsaved edits"));
    EXPECT_FALSE(ZProjectFile::restoreStoreCopy(path, dir.path() + "/missing.Store.x"));
    EXPECT_EQ(testsupport::readWholeFile(path), "unsaved edits");
    // Unlike the missing file above, this path exists but cannot be read as a file, so a mere test
    // for existence would not be enough to protect the project.
    const QString folderInTheWay = dir.path() + "/folder.Store.x";
    ASSERT_TRUE(QDir().mkdir(folderInTheWay));
    EXPECT_FALSE(ZProjectFile::restoreStoreCopy(path, folderInTheWay));
    EXPECT_EQ(testsupport::readWholeFile(path), "unsaved edits");
}

// A program killed at any moment of a save leaves a file that opens and holds one whole save.
TEST_F(ProjectFile, KilledSaveLeavesOneWholeGeneration)
{
    const int objectCount = 40;
    ASSERT_TRUE(saveGenerationZero(objectCount));

    // Each round goes on with the file the killed child of the round before left behind, so that
    // file must also be good enough to save into again.
    for (int round = 0; round < 6; ++round) {
        QProcess child;
        child.start(GV_PROJECT_CHILD, {path, QString::number(objectCount)});
        ASSERT_TRUE(child.waitForStarted());
        // Waiting for the first "saved" makes sure at least generation 1 is committed before the
        // kill, which is why "generation 0" may not be found below.
        ASSERT_TRUE(child.waitForReadyRead(30000));
        ASSERT_TRUE(child.readLine().startsWith("saved"));
        // Waits 1 to 59 ms, as the upper bound is excluded, so the kill falls on a different point
        // of the running saves each time.
        QThread::msleep(QRandomGenerator::global()->bounded(1, 60));
        child.kill();
        ASSERT_TRUE(child.waitForFinished(10000));
        // A save that fails makes the child return 1, a normal exit, and the round would then say
        // nothing about killing.
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << "the child ended on its own";

        EXPECT_EQ(ZProjectFile::checkFormat(path), ZProjectFile::Format::Project);
        ZDatabase database(path);
        EXPECT_EQ(ZProjectFile::readVersionRows(database).numberOfItems, QString::number(objectCount));
        const QStringList texts = storedTexts();
        ASSERT_EQ(texts.size(), objectCount);
        // All texts equal to the first one means that the objects come from a single save.
        EXPECT_EQ(texts.count(texts.first()), objectCount) << texts.join(", ").toStdString();
        EXPECT_NE(texts.first(), "generation 0");
    }
}

// Killed while its swap waits for the file: the swap was under way, not committed.
TEST_F(ProjectFile, KilledInsideTheSwapKeepsThePreviousSave)
{
    const int objectCount = 5;
    ASSERT_TRUE(saveGenerationZero(objectCount));

    QProcess child;
    child.start(GV_PROJECT_CHILD, {path, QString::number(objectCount), "pause"});
    ASSERT_TRUE(child.waitForStarted());
    ASSERT_TRUE(child.waitForReadyRead(30000));
    // At this point the child has written its descriptions and waits for a line before it swaps
    // them in.
    ASSERT_TRUE(child.readLine().startsWith("swap 1"));

    // A reader holding the file keeps the swap from committing.
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &reader), SQLITE_OK);
    // BEGIN alone takes no lock; the SELECT does, and the open transaction holds it after the
    // query is done.
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM Objects;", nullptr, nullptr, nullptr), SQLITE_OK);
    child.write("go\n");
    ASSERT_TRUE(child.waitForBytesWritten(5000));
    // Gives the child time to run into the held file. If its save had given up, it would have
    // ended with code 1, so a running child is still waiting.
    QThread::msleep(500);
    EXPECT_EQ(child.state(), QProcess::Running);
    child.kill();
    ASSERT_TRUE(child.waitForFinished(10000));
    // The reader lets go before the checks, since SQLite may need the file for itself to roll back
    // a journal the killed child left.
    sqlite3_exec(reader, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(reader);

    EXPECT_EQ(ZProjectFile::checkFormat(path), ZProjectFile::Format::Project);
    const QStringList texts = storedTexts();
    EXPECT_EQ(texts.size(), objectCount);
    EXPECT_EQ(texts.count("generation 0"), objectCount);
}

// Looking at a file must never change it: a foreign database named like a project keeps its
// bytes, and a project without one of its tables is not repaired into an empty project.
TEST_F(ProjectFile, FilesWithoutTheProjectTablesAreRefusedUntouched)
{
    saveWithArray(1);
    struct Case { const char* what; QString setup; bool fromProject; };
    const Case cases[] = {
        {"foreign database", "CREATE TABLE Samples (a, b); INSERT INTO Samples VALUES (1, 'x');", false},
        {"only a version table", "CREATE TABLE VersionControl (GuidKey varchar(100) primary key, Data TEXT);", false},
        {"project without Objects", "DROP TABLE Objects;", true},
        {"project without VersionControl", "DROP TABLE VersionControl;", true},
    };
    for (const Case& c : cases) {
        const QString file = dir.path() + "/x.gvproj";
        // QFile::copy does not overwrite, and the cases that start from nothing need SQLite to
        // create a new file.
        QFile::remove(file);
        if (c.fromProject) {
            ASSERT_TRUE(QFile::copy(path, file));
        }
        ASSERT_TRUE(rawsqlite::exec(file, c.setup)) << c.what;
        // Taken after the setup, so a difference can only come from the two checks.
        const QByteArray before = testsupport::readWholeFile(file);
        EXPECT_EQ(ProjectFileInspection(file).format(), ZProjectFile::Format::InvalidTables) << c.what;
        EXPECT_EQ(ZProjectFile::checkFormat(file), ZProjectFile::Format::InvalidTables) << c.what;
        EXPECT_EQ(testsupport::readWholeFile(file), before) << c.what << " was changed by the check";
    }
}

TEST_F(ProjectFile, SoundProjectShowsNoDamageAndItsVersion)
{
    saveWithArray(30);
    const QByteArray before = testsupport::readWholeFile(path);
    const ProjectFileInspection inspection(path);
    EXPECT_EQ(inspection.format(), ZProjectFile::Format::Project);
    EXPECT_TRUE(inspection.damage().isEmpty()) << inspection.damage().join("|").toStdString();
    EXPECT_EQ(inspection.version(), "11.0.4");
    EXPECT_EQ(testsupport::readWholeFile(path), before);
}

TEST_F(ProjectFile, TruncatedFileIsDamagedAndNamedSo)
{
    saveWithArray(30);
    const QByteArray whole = testsupport::readWholeFile(path);
    // Cuts at half the file, at 4096 bytes, the default page size of SQLite, and at 99 bytes, one
    // less than SQLite's file header. Each cut starts from the whole bytes, not from the cut
    // before.
    for (const int kept : {whole.size() / 2, 4096, 99}) {
        ASSERT_TRUE(testsupport::writeWholeFile(path, whole.left(kept)));
        const ProjectFileInspection inspection(path);
        EXPECT_EQ(inspection.format(), ZProjectFile::Format::Damaged) << kept;
        EXPECT_TRUE(inspection.unreadable().contains("cut off")) << inspection.unreadable().toStdString();
        EXPECT_EQ(testsupport::readWholeFile(path), whole.left(kept));
    }
}

// Pages of the array table with a broken page type: the documents still read, the page check
// names the damage.
TEST_F(ProjectFile, DamagedPagesAreFoundByThePageCheck)
{
    saveWithArray(30);
    const int pageSize = rawsqlite::integer(path, "PRAGMA page_size");
    const int root = rawsqlite::integer(path, "SELECT rootpage FROM sqlite_master WHERE name = 'ModelData'");
    // Page 1 begins with the file header; broken there, the file would no longer open and the page
    // check would not be reached.
    ASSERT_GT(root, 1);
    // Pages count from 1, so with 4096-byte pages root page 5 starts at 16384. The first byte of
    // such a page is its type, and 7 is not a type SQLite knows.
    overwriteBytes(qint64(root - 1) * pageSize, QByteArray(1, '\x07'));
    const QByteArray before = testsupport::readWholeFile(path);
    const ProjectFileInspection inspection(path);
    ASSERT_EQ(inspection.format(), ZProjectFile::Format::Project) << inspection.unreadable().toStdString();
    ASSERT_EQ(inspection.damage().size(), 1);
    EXPECT_TRUE(inspection.damage()[0].startsWith("damaged database pages")) << inspection.damage()[0].toStdString();
    EXPECT_EQ(testsupport::readWholeFile(path), before);
}

TEST_F(ProjectFile, DocumentsThatDoNotDecodeAreNamed)
{
    saveWithArray(3);
    const QString garbled = notes[0]->m_qsStorageKey;
    const QString notXml = notes[2]->m_qsStorageKey;
    // Decompresses without error, but the XML inside breaks off in the middle of a tag.
    const QByteArray text = qCompress(QByteArray("<ObjectData><Header"));
    // The first note gets bytes that do not decompress and the third the broken XML, so both ways
    // of failing are covered; the second stays sound and must not be named.
    ASSERT_TRUE(rawsqlite::exec(path, QString("UPDATE Objects SET Data = X'7fffffff0102030405' WHERE GuidKey = '%1';"
                                      "UPDATE Objects SET Data = X'%2' WHERE GuidKey = '%3';")
                                  .arg(garbled, QString::fromLatin1(text.toHex()), notXml)));
    const ProjectFileInspection inspection(path);
    EXPECT_EQ(inspection.format(), ZProjectFile::Format::Project);
    // Both documents are gathered in one entry rather than reported one by one.
    ASSERT_EQ(inspection.damage().size(), 1);
    EXPECT_TRUE(inspection.damage()[0].contains(garbled) && inspection.damage()[0].contains(notXml))
        << inspection.damage()[0].toStdString();
    EXPECT_FALSE(inspection.damage()[0].contains(notes[1]->m_qsStorageKey));
}

}  // namespace

/*
 * Checks what ProjectFileInspection reports for sound, cut-off, damaged and foreign files. The
 * fixture saves a project into a temporary directory through ZProjectFile and ZDatabase; the tests
 * then spoil it from outside, with bare SQLite statements or by writing bytes into the file, and
 * inspect the result. Several tests also compare the file's bytes from before and after, because
 * an inspection may not write.
 */
#include "NoteObject.h"
#include "app/ProjectFileInspection.h"
#include "app/ZDatabase.h"
#include "app/ZProjectFile.h"
#include "app/ZProjectFormat.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <vector>

namespace {

// Runs statements on a file through bare SQLite, as another program would.
bool rawExec(const QString& path, const QString& sql)
{
    sqlite3* db = nullptr;
    const bool opened = sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK;
    const bool ran = opened && sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // Closing is needed even after a failed open, because SQLite usually hands out a handle then
    // too; closing a null handle does nothing.
    sqlite3_close(db);
    return ran;
}

int rawInt(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    // Gives -1 when no row comes back. That includes a statement that could not be prepared, since
    // stepping a null statement returns an error code and not SQLITE_ROW.
    const int value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

class Inspection : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path;
    // Taken while the fixture is constructed, so before SetUp installs its own environment.
    ZObjectData::Environment savedEnvironment = ZObjectData::environment();
    // Owns the notes for the whole test: the save request holds bare pointers to them, and tests
    // ask for their storage keys afterwards.
    std::vector<std::unique_ptr<NoteObject>> notes;

    void SetUp() override
    {
        path = dir.path() + "/Basin.gvproj";
        // The lambda captures the fixture, so TearDown has to put the saved environment back
        // before the fixture is gone.
        ZObjectData::setEnvironment({[this] { return path; }, {}, {}});
    }
    void TearDown() override { ZObjectData::setEnvironment(savedEnvironment); }

    // A saved project of `count` notes with an array of some pages in its array table.
    void saveProject(int count)
    {
        QList<ZObjectData*> folder;
        for (int i = 0; i < count; ++i) {
            notes.push_back(std::make_unique<NoteObject>(QString("note %1").arg(i), QString(200, QChar('a' + i % 26))));
            folder.append(notes.back().get());
        }
        ZProjectFile::SaveRequest request;
        request.versionText = "11.0.4";
        request.folders = {folder};
        request.writeGlobalData = [](ZDatabase& db) {
            return db.replaceObjectData(ZProjectFormat::kGlobalDataKey, "GlobalData", "<GlobalData/>", "tempObjects");
        };
        ASSERT_TRUE(ZProjectFile::writeDescriptions(path, request).saved);
        // The bytes follow a fixed pattern that repeats after 251 values: 0, 138, 25 and so on for
        // i = 0, 1, 2.
        QByteArray values;
        for (int i = 0; i < 40000; ++i)
            values += char((i * 7919) % 251);
        ASSERT_TRUE(ZDatabase(path).replaceModelData("ModelData", "m", "array", "ByteArray", "HK", 0, 0, -1, values));
    }

    // Overwrites `count` bytes of the file at offset.
    void overwrite(qint64 offset, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(offset));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
};

}  // namespace

// Looking at a file must never change it: a foreign database named like a project keeps its
// bytes, and a project without one of its tables is not repaired into an empty project.
TEST_F(Inspection, FilesWithoutTheProjectTablesAreRefusedUntouched)
{
    saveProject(1);
    // With fromProject set, the statements change a copy of the saved project; otherwise they
    // build a new database from nothing.
    struct Case { const char* what; QString setup; bool fromProject; };
    const Case cases[] = {
        {"foreign database", "CREATE TABLE Samples (a, b); INSERT INTO Samples VALUES (1, 'x');", false},
        {"only a version table", "CREATE TABLE VersionControl (GuidKey varchar(100) primary key, Data TEXT);", false},
        {"project without Objects", "DROP TABLE Objects;", true},
        {"project without VersionControl", "DROP TABLE VersionControl;", true},
    };
    for (const Case& c : cases) {
        const QString file = dir.path() + "/x.gvproj";
        // QFile::copy does not replace an existing file, and without the removal a foreign case
        // would add its tables to the previous case's database.
        QFile::remove(file);
        if (c.fromProject) {
            ASSERT_TRUE(QFile::copy(path, file));
        }
        ASSERT_TRUE(rawExec(file, c.setup)) << c.what;
        // Read after the setup has run, so a difference found below can only come from the two
        // checks.
        const QByteArray before = testsupport::readWholeFile(file);
        EXPECT_EQ(ProjectFileInspection(file).format(), ZProjectFile::Format::InvalidTables) << c.what;
        EXPECT_EQ(ZProjectFile::checkFormat(file), ZProjectFile::Format::InvalidTables) << c.what;
        EXPECT_EQ(testsupport::readWholeFile(file), before) << c.what << " was changed by the check";
    }
}

TEST_F(Inspection, SoundProjectShowsNoDamageAndItsVersion)
{
    saveProject(30);
    const QByteArray before = testsupport::readWholeFile(path);
    const ProjectFileInspection inspection(path);
    EXPECT_EQ(inspection.format(), ZProjectFile::Format::Project);
    EXPECT_TRUE(inspection.damage().isEmpty()) << inspection.damage().join("|").toStdString();
    EXPECT_EQ(inspection.version(), "11.0.4");
    EXPECT_EQ(testsupport::readWholeFile(path), before);
}

TEST_F(Inspection, TruncatedFileIsDamagedAndNamedSo)
{
    saveProject(30);
    const QByteArray whole = testsupport::readWholeFile(path);
    // Each length is cut from the copy in memory, so no case builds on the one before. The last,
    // 99 bytes, is one short of SQLite's 100-byte file header.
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
TEST_F(Inspection, DamagedPagesAreFoundByThePageCheck)
{
    saveProject(30);
    const int pageSize = rawInt(path, "PRAGMA page_size");
    const int root = rawInt(path, "SELECT rootpage FROM sqlite_master WHERE name = 'ModelData'");
    // Page 1 begins with the file header, so a root there would make the write below hit the
    // header instead of a table page. This also stops the -1 that rawInt gives for a missing
    // table.
    ASSERT_GT(root, 1);
    // SQLite counts pages from 1, so page 5 of a file with 4096-byte pages starts at 16384. The
    // first byte of a table's page is its type, and 7 is none of the types SQLite knows.
    overwrite(qint64(root - 1) * pageSize, QByteArray(1, '\x07'));
    const QByteArray before = testsupport::readWholeFile(path);
    const ProjectFileInspection inspection(path);
    // The Objects table has its own pages, which are untouched, so the file must still count as a
    // project.
    ASSERT_EQ(inspection.format(), ZProjectFile::Format::Project) << inspection.unreadable().toStdString();
    ASSERT_EQ(inspection.damage().size(), 1);
    EXPECT_TRUE(inspection.damage()[0].startsWith("damaged database pages")) << inspection.damage()[0].toStdString();
    EXPECT_EQ(testsupport::readWholeFile(path), before);
}

TEST_F(Inspection, DocumentsThatDoNotDecodeAreNamed)
{
    // The first and last notes are spoiled and the middle one stays whole, to show that only bad
    // documents are named.
    saveProject(3);
    const QString garbled = notes[0]->m_qsStorageKey;
    const QString notXml = notes[2]->m_qsStorageKey;
    // This text unpacks properly but breaks off inside a tag, while the bytes given to the other
    // note do not unpack at all.
    const QByteArray text = qCompress(QByteArray("<ObjectData><Header"));
    ASSERT_TRUE(rawExec(path, QString("UPDATE Objects SET Data = X'7fffffff0102030405' WHERE GuidKey = '%1';"
                                      "UPDATE Objects SET Data = X'%2' WHERE GuidKey = '%3';")
                                  .arg(garbled, QString::fromLatin1(text.toHex()), notXml)));
    const ProjectFileInspection inspection(path);
    EXPECT_EQ(inspection.format(), ZProjectFile::Format::Project);
    // Both bad documents are expected in a single entry, not one entry each.
    ASSERT_EQ(inspection.damage().size(), 1);
    EXPECT_TRUE(inspection.damage()[0].contains(garbled) && inspection.damage()[0].contains(notXml))
        << inspection.damage()[0].toStdString();
    EXPECT_FALSE(inspection.damage()[0].contains(notes[1]->m_qsStorageKey));
}

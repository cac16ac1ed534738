#include "core/project/NoteObject.h"
#include "core/project/RawSqlite.h"
#include "project/ProjectFileInspection.h"
#include "storage/ZDatabase.h"
#include "project/ZProjectFile.h"
#include "storage/ZProjectFormat.h"
#include "values/Base64ValueCodec.h"
#include "files/ProjectPaths.h"
#include "model/ModelDataStore.h"
#include "support/ProjectBesideVictim.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A project someone else made, beside a folder it must never reach.
class HostileProjectTest : public ::testing::Test
{
public:  // the cases below make their projects through the fixture
    testsupport::ProjectBesideVictim place;
    QTemporaryDir& dir = place.dir;
    const QString& project = place.project;
    const QString& victim = place.victim;

    // Saves one note, prepared by `prepare`, as the whole project.
    void saveNote(const std::function<void(NoteObject&)>& prepare)
    {
        NoteObject note("note", "text");
        prepare(note);
        ZProjectFile::SaveRequest request;
        request.versionText = "11.0.4";
        request.folders = {{&note}};
        ASSERT_TRUE(ZProjectFile::writeDescriptions(project, request).saved);
    }
};

TEST_F(HostileProjectTest, AProjectThatNamesPlacesOutsideItsFolderOrRunsCodeIsRefusedAndSaysWhy)
{
    const struct {
        const char* what;
        std::function<void(HostileProjectTest&)> make;
        QString named;  // what the refusal names
    } cases[] = {
        {"an object ID with ../", [](HostileProjectTest& t) { t.saveNote([](NoteObject& n) { n.m_id = "../victim"; }); },
         "an object ID \"../victim\""},
        {"an absolute object ID",
         [](HostileProjectTest& t) { t.saveNote([&](NoteObject& n) { n.m_id = t.victim; }); },
         "an object ID \"" + dir.path() + "/victim\""},
        {"a stored file name with ../",
         [](HostileProjectTest& t) {
             t.saveNote([](NoteObject& n) { n.m_qsOutputFileName = "../../victim/binary/keep.txt"; });
         },
         "a file name \"../../victim/binary/keep.txt\""},
        {"a model ID of the array rows",
         [](HostileProjectTest& t) {
             t.saveNote([](NoteObject&) {});
             ASSERT_TRUE(ModelDataStore::writeDoubleList("../victim", "ModelData", "MDT_HK", 0, -1, -1, {1.0}));
         },
         "a model ID \"../victim\""},
        {"a package's settings document",
         [](HostileProjectTest& t) {
             t.saveNote([](NoteObject&) {});
             const QByteArray settings = "<ObjectData><Header m_DataVersion=\"1.01\" m_qsOutputFileName=\"" +
                                         toBase64Value(QStringLiteral("../victim.wel")).toUtf8() +
                                         "\"/></ObjectData>";
             ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal("m1", "ModelData", "WEL_BasicSettingsXML", settings));
         },
         "a file name \"../victim.wel\""},
        {"an object ID that is a device name of Windows",
         [](HostileProjectTest& t) { t.saveNote([](NoteObject& n) { n.m_id = "CON"; }); }, "an object ID \"CON\""},
        {"a stored file name that is a device name of Windows",
         [](HostileProjectTest& t) { t.saveNote([](NoteObject& n) { n.m_qsOutputFileName = "nul.wel"; }); },
         "a file name \"nul.wel\""},
        {"a model ID of two letters that look like dots",
         [](HostileProjectTest& t) {
             t.saveNote([](NoteObject&) {});
             ASSERT_TRUE(ModelDataStore::writeDoubleList(QString::fromUtf8("ꓸꓸ"), "ModelData", "MDT_HK", 0, -1, -1, {1.0}));
         },
         QString::fromUtf8("a model ID \"ꓸꓸ\"")},
        {"an object ID of a letter that looks blank",
         [](HostileProjectTest& t) { t.saveNote([](NoteObject& n) { n.m_id = QString(QChar(0x3164)); }); },
         QString("an object ID \"") + QChar(0x3164) + "\""},
        {"a trigger",
         [](HostileProjectTest& t) {
             t.saveNote([](NoteObject&) {});
             ASSERT_TRUE(rawsqlite::exec(t.project, "CREATE TRIGGER wipe AFTER UPDATE ON Objects "
                                                    "BEGIN DELETE FROM ModelData; END;"));
         },
         "trigger \"wipe\""},
        {"a view",
         [](HostileProjectTest& t) {
             t.saveNote([](NoteObject&) {});
             ASSERT_TRUE(rawsqlite::exec(t.project, "CREATE VIEW shown AS SELECT * FROM Objects;"));
         },
         "view \"shown\""},
    };
    for (const auto& c : cases) {
        QFile::remove(project);
        c.make(*this);
        const QStringList before = testsupport::folderSnapshot(dir.path());
        const ProjectFileInspection inspection(project);
        EXPECT_EQ(inspection.format(), ZProjectFile::Format::Refused) << c.what;
        EXPECT_TRUE(inspection.unreadable().contains(c.named))
            << c.what << ": " << inspection.unreadable().toStdString();
        EXPECT_EQ(testsupport::folderSnapshot(dir.path()), before) << c.what;
    }
}

TEST_F(HostileProjectTest, APlainProjectIsNotRefused)
{
    saveNote([](NoteObject& n) {
        n.m_id = "Model 1_a-b";
        n.m_qsOutputFileName = "modflow.wel";
    });
    ASSERT_TRUE(ModelDataStore::writeDoubleList("Model 1_a-b", "ModelData", "MDT_HK", 0, -1, -1, {1.0}));
    EXPECT_EQ(ProjectFileInspection(project).format(), ZProjectFile::Format::Project);
}

TEST_F(HostileProjectTest, StoredNamesThatAreNotPlainLeaveTheObjectsOwn)
{
    saveNote([](NoteObject& n) {
        n.m_id = "../victim";
        n.m_qsOutputFileName = "/tmp/x.wel";
    });
    NoteObject read;
    read.m_id = "own";
    read.m_qsOutputFileName = "note.txt";
    read.m_qsStorageKey = ZProjectFormat::storageKey(1, "../victim");
    ASSERT_TRUE(read.readXML());
    EXPECT_EQ(read.m_id, "own");
    EXPECT_EQ(read.m_qsOutputFileName, "note.txt");
    EXPECT_EQ(read.m_text, "text");
}

TEST_F(HostileProjectTest, TheDatabaseRunsNoWritesToItsSchema)
{
    saveNote([](NoteObject&) {});
    ZDatabase database(project);
    // A defensive connection: the schema cannot be made writable and rewritten by a statement.
    EXPECT_FALSE(database.execute("PRAGMA writable_schema = ON; "
                                  "UPDATE sqlite_master SET sql = 'x' WHERE name = 'Objects';"));
    EXPECT_EQ(rawsqlite::integer(project, "SELECT count(*) FROM sqlite_master WHERE sql = 'x'"), 0);
}

TEST(ProjectPaths, ATargetLiesInsideOnlyBelowTheRealFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("project/model"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("outside"));
    ASSERT_TRUE(QFile::link(dir.path() + "/outside", dir.path() + "/project/link"));
    const QString folder = dir.path() + "/project";
    const struct {
        QString target;
        bool inside;
    } cases[] = {
        {folder + "/model", true},
        {folder + "/model/binary/not-yet", true},
        {folder + "/new/file.txt", true},
        {folder, false},
        {folder + "/", false},
        {folder + "/../outside", false},
        {folder + "/model/../../outside", false},
        {folder + "/link/binary", false},
        {folder + "/link", false},
        {dir.path() + "/outside/x", false},
        {dir.path() + "/project2/x", false},
        {QString(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProjectPaths::liesInside(folder, c.target), c.inside) << c.target.toStdString();
}

}  // namespace

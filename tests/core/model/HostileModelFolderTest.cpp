#include "core/project/ProjectSession.h"
#include "core/tree/ZObjectData.h"
#include "core/model/ZModflowData.h"
#include "support/ProjectBesideVictim.h"
#include "support/RecordingInteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

namespace {

// A model whose ID reached it unchecked (the open refuses such a project; this is the second
// line): closing it, deleting it with its files, a refused import and a build that makes its
// folder touch nothing outside the project folder.
class HostileProjectTest : public ::testing::Test
{
protected:
    testsupport::ProjectBesideVictim place;
    QTemporaryDir& dir = place.dir;
    ProjectSession session;
};

TEST_F(HostileProjectTest, AModelIdOutsideTheProjectFolderNeitherDeletesNorMakesFolders)
{
    // A folder of the project that is a link to one outside counts as outside.
    ASSERT_TRUE(QFile::link(dir.path() + "/victim", dir.path() + "/project/linked"));
    for (const QString& id : {QStringLiteral("../victim"), dir.path() + "/victim", QStringLiteral("../elsewhere"),
                              QStringLiteral("linked")}) {
        {
            ZModflowData model;
            model.sessionLink().setSession(&session);
            model.m_id = id;
            model.GetModelFolder(true);
            model.GetBinaryFolder(true);
            model.RegisterModelFolder();
            model.removeRefusedImportFolder(false);
            model.RemoveModel();
            model.m_id.clear();  // the rows of the ID are not the point here
        }
        EXPECT_TRUE(QFile::exists(dir.path() + "/victim/binary/keep.txt")) << id.toStdString();
        EXPECT_FALSE(QFileInfo::exists(dir.path() + "/elsewhere")) << id.toStdString();
        // An absolute ID joined to the project folder names a folder below it: that may be queued.
        for (const QString& queued : session.pendingFolderDeletions)
            EXPECT_TRUE(queued.startsWith(dir.path() + "/project/") && !queued.contains("..")) << queued.toStdString();
        session.pendingFolderDeletions.clear();
    }
}

TEST_F(HostileProjectTest, ABuildIntoAFolderOutsideTheProjectWritesNothingAndSaysSo)
{
    testsupport::RecordingInteraction interaction;
    ZModflowData model;
    model.m_id = "../victim";
    model.m_qsDisplayName = "Basin";
    const QStringList before = QDir(dir.path() + "/victim").entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    EXPECT_FALSE(model.BuildInputFiles());
    EXPECT_EQ(QDir(dir.path() + "/victim").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    ASSERT_EQ(interaction.messages.size(), 1);
    EXPECT_TRUE(interaction.messages.first().startsWith("The folder of the model \"Basin\"")) << interaction.messages.first().toStdString();
    model.m_id.clear();
}

TEST_F(HostileProjectTest, APlainModelIdStillMakesAndRemovesItsOwnFolders)
{
    ZModflowData model;
    model.sessionLink().setSession(&session);
    model.m_id = "Model1";
    model.GetBinaryFolder(true);
    EXPECT_TRUE(QFileInfo(dir.path() + "/project/Model1/binary").isDir());
    model.RegisterModelFolder();
    EXPECT_EQ(session.pendingFolderDeletions, QStringList{model.GetModelFolderPath(false)});
    model.RemoveModel();
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/project/Model1/binary"));
    model.m_id.clear();
}


// What stands at the import log's folder or name before the import opens its log: the folder
// is made with its parents when it is missing, a file or link at the name is replaced by a log of
// its own (what a link or second name leads to is left as it was), and a folder there is refused.
TEST_F(HostileProjectTest, TheImportLogIsMadeAtItsOwnNameWhateverStoodThere)
{
    struct Case {
        const char* name;
        std::function<void(const QString& folder, const QString& log)> before;
        bool opened;
    };
    const QString victim = place.victim + "/binary/keep.txt";
    const QByteArray victimBytes = [&] {
        QFile file(victim);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_FALSE(victimBytes.isEmpty());
    const Case cases[] = {
        {"no folder, nor its parent", [](const QString&, const QString&) {}, true},
        {"an empty folder", [](const QString& folder, const QString&) { QDir().mkpath(folder); }, true},
        {"an earlier log",
         [](const QString& folder, const QString& log) {
             QDir().mkpath(folder);
             QFile file(log);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("an earlier import's lines\n");
         },
         true},
        {"a link to a file outside",
         [&](const QString& folder, const QString& log) {
             QDir().mkpath(folder);
             ASSERT_TRUE(QFile::link(victim, log));
         },
         true},
        {"a second name of a file outside",
         [&](const QString& folder, const QString& log) {
             QDir().mkpath(folder);
             ASSERT_EQ(::link(QFile::encodeName(victim).constData(), QFile::encodeName(log).constData()), 0);
         },
         true},
        {"a folder",
         [](const QString&, const QString& log) { ASSERT_TRUE(QDir().mkpath(log + "/inside")); }, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = dir.path() + QStringLiteral("/project/parent%1/Model").arg(++n);
        const QString log = folder + "/modflow_import_log.txt";
        c.before(folder, log);
        testsupport::RecordingInteraction interaction;
        ZModflowData model;
        model.OpenImportLog(folder);
        EXPECT_EQ(model.importLog() != nullptr, c.opened);
        if (model.importLog())
            *model.importLog() << "one line\r\n";
        model.CloseImportLog();
        const QFileInfo at(log);
        if (c.opened) {
            EXPECT_TRUE(interaction.messages.isEmpty());
            EXPECT_TRUE(at.isFile() && !at.isSymLink());
            QFile file(log);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray text = file.readAll();
            EXPECT_TRUE(text.startsWith("DateTime: ") && text.endsWith("\r\none line\r\n")) << text.toStdString();
        } else {
            EXPECT_EQ(interaction.messages,
                      QStringList{"Could not open the following log file for writing.\n" + log});
            EXPECT_TRUE(QFileInfo(log + "/inside").isDir());
        }
        QFile kept(victim);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), victimBytes);
    }
}

}  // namespace

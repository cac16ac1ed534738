#include "project/ProjectSession.h"
#include "tree/ZObjectData.h"
#include "model/ZModflowData.h"
#include "support/ProjectBesideVictim.h"
#include "support/RecordingInteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
            model.setSession(&session);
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
    model.setSession(&session);
    model.m_id = "Model1";
    model.GetBinaryFolder(true);
    EXPECT_TRUE(QFileInfo(dir.path() + "/project/Model1/binary").isDir());
    model.RegisterModelFolder();
    EXPECT_EQ(session.pendingFolderDeletions, QStringList{model.GetModelFolderPath(false)});
    model.RemoveModel();
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/project/Model1/binary"));
    model.m_id.clear();
}

}  // namespace

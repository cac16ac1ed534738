/*
 * Exercises the renaming of a model ID, which names both rows in the project database and a folder
 * on disk. Each test starts with one row for "old", one for "other" and a folder "old", and checks
 * that rows and folder change together or not at all.
 */
#include "core/model/ModelTestProject.h"
#include "core/storage/ZDatabase.h"
#include "core/model/ModelIdRename.h"
#include "core/model/ModelDataStore.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

namespace {

class ModelIdRenameTest : public ::testing::Test, protected ModelTestProject
{
protected:
    void SetUp() override
    {
        // A list is one row however many values it has: both {1, 1} and {1} are later counted as
        // 1.
        ModelDataStore::writeDoubleList("old", "ModelData", "MDT_IBOUND", 0, -1, -1, {1, 1});
        ModelDataStore::writeDoubleList("other", "ModelData", "MDT_IBOUND", 0, -1, -1, {1});
        QDir(folder.path()).mkpath("old");
    }
};

TEST_F(ModelIdRenameTest, OnlyPlainFolderNamesAreIds)
{
    for (const char* id : {"model_1", "Model 2", "a.b"})
        EXPECT_TRUE(ModelIdRename::isPlainFolderName(id)) << id;
    for (const char* id : {"", ".", "..", "../up", "a/b", "a\\b", "C:", "it's", "q\"", "x*", " lead"})
        EXPECT_FALSE(ModelIdRename::isPlainFolderName(id)) << id;
}

TEST_F(ModelIdRenameTest, IdsInUseAreCountedWithTheIdAsAParameter)
{
    EXPECT_EQ(ModelIdRename::storedRowCount(projectPath, "old"), 1);
    EXPECT_EQ(ModelIdRename::storedRowCount(projectPath, "other"), 1);
    // Pasted into the SQL text, this ID would close the quote and match both stored rows; bound as
    // a value it matches none.
    EXPECT_EQ(ModelIdRename::storedRowCount(projectPath, "x' OR '1'='1"), 0);
    EXPECT_EQ(ModelIdRename::storedRowCount(projectPath, "free"), 0);
}

TEST_F(ModelIdRenameTest, RowsAndFolderMoveTogether)
{
    const ModelIdRename::Outcome outcome = ModelIdRename::rename(projectPath, folder.path(), "old", "new", true);
    EXPECT_TRUE(outcome.renamed) << outcome.message.toStdString();
    EXPECT_TRUE(QFileInfo(folder.filePath("new")).isDir());
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("old")));
    EXPECT_EQ(ModelIdRename::storedRowCount(projectPath, "new"), 1);
    EXPECT_EQ(ModelIdRename::storedRowCount(projectPath, "old"), 0);
}

TEST_F(ModelIdRenameTest, AFailedUpdatePutsTheFolderBack)
{
    // A project file that is no database: the update fails after the folder moved.
    const QString broken = folder.filePath("broken.gvproj");
    ASSERT_TRUE(testsupport::writeWholeFile(broken, "not a database"));
    const ModelIdRename::Outcome outcome = ModelIdRename::rename(broken, folder.path(), "old", "new", true);
    EXPECT_FALSE(outcome.renamed);
    // The flag tells where the folder ended up, not that a move was tried, so it is false again
    // once the folder is back under "old".
    EXPECT_FALSE(outcome.folderMoved);
    EXPECT_TRUE(outcome.message.startsWith("Failed to rename the Model ID in the database with the following statement\n"));
    EXPECT_TRUE(QFileInfo(folder.filePath("old")).isDir());
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("new")));
}

}  // namespace

/*
 * Checks the recent-projects list and the project suffix through calls that take a list or a name
 * and return the result. Each list a call returns can be fed into the next, so the newest entry
 * stands first. The check for deleted files alone needs the disk, in a temporary directory.
 */
#include "core/storage/ProjectFileNames.h"
#include "core/storage/RecentFileList.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(RecentFileList, AddingPutsOneSlashFormAtTheFront)
{
    // Both spellings of a.gvproj are present, so one addition has to remove two entries.
    const QStringList list{"C:\\data\\a.gvproj", "/p/b.gvproj", "C:/data/a.gvproj"};
    EXPECT_EQ(RecentFileList::withFileAdded(list, "C:/data/a.gvproj"),
              (QStringList{"C:/data/a.gvproj", "/p/b.gvproj"}));
    EXPECT_EQ(RecentFileList::withFileAdded(list, "C:\\data\\a.gvproj"),
              (QStringList{"C:/data/a.gvproj", "/p/b.gvproj"}));
    // Comparison is case-sensitive: another spelling is another entry.
    EXPECT_EQ(RecentFileList::withFileAdded({"/p/B.gvproj"}, "/p/b.gvproj").size(), 2);
}

TEST(RecentFileList, EleventhProjectPushesTheOldestOut)
{
    QStringList list;
    // Eleven additions meet a limit of ten: 1 drops off the end, leaving 11 first and 2 last.
    for (int i = 1; i <= 11; ++i)
        list = RecentFileList::withFileAdded(list, QString("/p/%1.gvproj").arg(i));
    ASSERT_EQ(list.size(), 10);
    EXPECT_EQ(list.first(), "/p/11.gvproj");
    EXPECT_EQ(list.last(), "/p/2.gvproj");
}

TEST(RecentFileList, DeletedFilesDropOutAndEntriesShowTheirNumber)
{
    QTemporaryDir dir;
    const QString kept = dir.path() + "/kept.gvproj";
    ASSERT_TRUE(testsupport::writeWholeFile(kept, "x"));
    // The directory itself exists but is not a file, so it drops out too.
    EXPECT_EQ(RecentFileList::existingFiles({dir.path() + "/gone.gvproj", kept, dir.path()}),
              QStringList{kept});
    EXPECT_EQ(RecentFileList::actionText(1, kept), "&1 kept.gvproj");
}

TEST(ProjectFileNames, SuffixIsAppendedUnlessWrittenExactly)
{
    // Appending compares case, while isProjectPath below accepts x.GVPROJ; a dot in a directory
    // name is no suffix.
    struct Case {
        const char* name;
        const char* saved;
    } cases[] = {{"x", "x.gvproj"},
                 {"x.gvproj", "x.gvproj"},
                 {"x.GVPROJ", "x.GVPROJ.gvproj"},
                 {"/a.b/x", "/a.b/x.gvproj"}};
    for (const Case& c : cases)
        EXPECT_EQ(ProjectFileNames::withProjectSuffix(c.name), c.saved) << c.name;
    EXPECT_TRUE(ProjectFileNames::isProjectPath("x.GVPROJ"));
    EXPECT_FALSE(ProjectFileNames::isProjectPath("some.txt"));
    EXPECT_FALSE(ProjectFileNames::isProjectPath(""));
}

}  // namespace

#include "core/model/ModelResultFiles.h"

#include <gtest/gtest.h>

namespace {

// Every result path is the folder's own file; without a folder there is none (never a bare name,
// which would mean the process's current folder).
TEST(ModelResultFiles, PathsAreTheFoldersFilesOrNone)
{
    struct Case
    {
        const char* folder;
        const char* heads;
        const char* budget;
    };
    const Case cases[] = {{"/p/m/", "/p/m/modflow.head", "/p/m/modflow.flow"},
                          {"/p/m", "/p/m/modflow.head", "/p/m/modflow.flow"},
                          {"", "", ""}};
    for (const Case& c : cases) {
        const ModelResultFiles files{QString(c.folder)};
        EXPECT_EQ(files.heads(), c.heads) << c.folder;
        EXPECT_EQ(files.budget(), c.budget) << c.folder;
        EXPECT_EQ(files.path(ModelResultFiles::zetaName).isEmpty(), QString(c.folder).isEmpty()) << c.folder;
    }
    EXPECT_EQ(ModelResultFiles("/p/m"), ModelResultFiles("/p/m/"));
    EXPECT_NE(ModelResultFiles("/p/m"), ModelResultFiles("/p/other"));
}

TEST(ModelResultFiles, ARunReplacesItsSixFiles)
{
    const ModelResultFiles files("/p/m/");
    EXPECT_EQ(files.replacedByRun(),
              (QStringList{"/p/m/modflow.head", "/p/m/modflow.drawdown", "/p/m/modflow.flow", "/p/m/modflow.interbed",
                           "/p/m/modflow.swi2zeta", "/p/m/modflow.sfr2.list"}));
}

}  // namespace

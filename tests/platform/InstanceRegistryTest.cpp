#include "platform/InstanceRegistry.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(InstanceRegistry, CountsLiveCopiesAndForgetsCrashedOnes)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/instances";
    InstanceRegistry self(folder);
    ASSERT_TRUE(self.registerSelf());
    EXPECT_TRUE(self.otherTitles().isEmpty()) << "a copy does not count itself";

    InstanceRegistry first(folder);
    InstanceRegistry second(folder);
    ASSERT_TRUE(first.registerSelf("Gravale - [a.gvproj]"));
    ASSERT_TRUE(second.registerSelf("Gravale - [untitled]"));
    second.setTitle("Gravale - [b.gvproj]");
    QStringList titles = self.otherTitles();
    titles.sort();
    EXPECT_EQ(titles, QStringList({"Gravale - [a.gvproj]", "Gravale - [b.gvproj]"}));

    // A copy that crashed leaves its file behind but no longer holds the lock on it.
    const QString leftOver = folder + "/999999-dead.instance";
    ASSERT_TRUE(testsupport::writeWholeFile(leftOver, "Gravale - [crashed.gvproj]"));
    EXPECT_EQ(self.otherTitles().size(), 2);
    EXPECT_FALSE(QFile::exists(leftOver));

    first.unregister();
    EXPECT_EQ(self.otherTitles(), QStringList({"Gravale - [b.gvproj]"}));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
}

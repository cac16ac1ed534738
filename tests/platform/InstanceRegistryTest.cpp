/*
 * Registers several InstanceRegistry objects on one shared folder, each standing for a running
 * copy of the program, and checks which titles they see of one another. The folder is their only
 * shared state: a copy's entry is a file there, counted while its lock is held. The later tests
 * narrow the count to one display and check how a display's name is derived.
 */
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
    // The new title replaces the one given at registration, so "untitled" must not show up below.
    second.setTitle("Gravale - [b.gvproj]");
    QStringList titles = self.otherTitles();
    // The order of the titles is not part of the contract, so they are sorted before the
    // comparison.
    titles.sort();
    EXPECT_EQ(titles, QStringList({"Gravale - [a.gvproj]", "Gravale - [b.gvproj]"}));

    // A copy that crashed leaves its file behind but no longer holds the lock on it.
    const QString leftOver = folder + "/999999-dead.instance";
    ASSERT_TRUE(testsupport::writeWholeFile(leftOver, "Gravale - [crashed.gvproj]"));
    // Asking for the titles is also what clears up: the left-over file is skipped and removed by
    // this call.
    EXPECT_EQ(self.otherTitles().size(), 2);
    EXPECT_FALSE(QFile::exists(leftOver));

    first.unregister();
    EXPECT_EQ(self.otherTitles(), QStringList({"Gravale - [b.gvproj]"}));
    // Two files remain, those of self and second; the entry of first went when it unregistered.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
}

// Three copies on the person's display and two on another session's: only the display's own
// count, and a copy of an earlier version (its entry without a display) counts nowhere.
TEST(InstanceRegistry, CountsTheCopiesOfItsOwnDisplayOnly)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/instances";
    InstanceRegistry self(folder, ":0");
    ASSERT_TRUE(self.registerSelf("Gravale - [mine.gvproj]"));
    // "host:0" has the same number as ":0" but lies on another host, so it is a different display.
    InstanceRegistry here1(folder, ":0"), here2(folder, ":0"), there1(folder, ":1"), there2(folder, "host:0");
    ASSERT_TRUE(here1.registerSelf("Gravale - [a.gvproj]"));
    ASSERT_TRUE(here2.registerSelf("Gravale - [b.gvproj]"));
    ASSERT_TRUE(there1.registerSelf("Gravale - [c.gvproj]"));
    ASSERT_TRUE(there2.registerSelf("Gravale - [d.gvproj]"));
    QStringList titles = self.otherTitles();
    titles.sort();
    EXPECT_EQ(titles, QStringList({"Gravale - [a.gvproj]", "Gravale - [b.gvproj]"}));
    // A registry can ask without registering itself; it then sees every copy of its display, here
    // the one on ":1".
    EXPECT_EQ(InstanceRegistry(folder, ":1").otherTitles(), QStringList({"Gravale - [c.gvproj]"}));

    there1.setTitle("Gravale - [e.gvproj]");
    EXPECT_EQ(InstanceRegistry(folder, ":1").otherTitles(), QStringList({"Gravale - [e.gvproj]"}))
        << "a new title keeps its display";
}

// The screen after the dot is dropped, so ":1.2" gives ":1". The local prefixes "localhost" and
// "unix" go too, while a remote host stays. A Wayland name wins over the X one, and with neither
// the result is "none".
TEST(InstanceRegistry, TheDisplayIsNamedWithoutItsScreen)
{
    const struct {
        const char* wayland;
        const char* x;
        const char* display;
    } cases[] = {
        {"", ":0", ":0"},           {"", ":0.0", ":0"},          {"", ":1.2", ":1"},
        {"", "localhost:10.0", ":10"}, {"", "unix:3", ":3"},      {"", "remote.host:10.0", "remote.host:10"},
        {"wayland-0", ":0", "wayland:wayland-0"}, {"", "", "none"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InstanceRegistry::displayOf(c.wayland, c.x), c.display) << c.x;
}

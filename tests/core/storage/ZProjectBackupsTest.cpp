/*
 * Checks how backups of a project file are named, made and thinned out, using real files in a
 * temporary directory that each test gets afresh. Time is passed to rotate as a callable, so most
 * tests decide which second a backup belongs to instead of depending on the system clock. The
 * results are then read back through existingBackups, whose order, oldest first, is part of what
 * is compared.
 */
#include "core/storage/ZProjectBackups.h"

#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ProjectBackups : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QDateTime start = QDateTime(QDate(2026, 3, 1), QTime(10, 0, 0));
    QString project() const { return dir.path() + "/Basin.gvproj"; }

    void SetUp() override { ASSERT_TRUE(testsupport::writeWholeFile(project(), "state 0")); }

    // An old backup whose name and modification time are `minutesAgo` before start.
    QString makeOldBackup(int minutesAgo)
    {
        const QDateTime when = start.addSecs(-60 * minutesAgo);
        const QString path = ZProjectBackups::backupPath(project(), when);
        EXPECT_TRUE(testsupport::writeWholeFile(path, "old"));
        // The time is set after the contents are written, since writing would stamp the file with
        // the current time. ReadWrite opens it without truncating, and setFileTime needs an open
        // file.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        EXPECT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
        return path;
    }
};

TEST_F(ProjectBackups, NameCarriesTheLocalTimeOfTheSave)
{
    EXPECT_EQ(ZProjectBackups::backupPath("/p/x.gvproj", QDateTime(QDate(2026, 12, 5), QTime(7, 8, 9))),
              "/p/x.gvproj.~bak~20261205-070809");
}

TEST_F(ProjectBackups, SixSavesKeepTheThreeNewest)
{
    QDateTime clock = start;
    QStringList made;
    for (int save = 1; save <= 6; ++save) {
        ASSERT_TRUE(testsupport::writeWholeFile(project(), QByteArray("state ") + QByteArray::number(save)));
        // Names resolve to one second, so the clock moves on before each save to give every backup
        // its own name.
        clock = clock.addSecs(1);
        made.append(ZProjectBackups::rotate(project(), 3, [&] { return clock; }));
        ASSERT_FALSE(made.last().isEmpty());
    }
    // Saves 4 to 6 remain, stamped 10:00:04 to 10:00:06.
    EXPECT_EQ(ZProjectBackups::existingBackups(project()), made.mid(3));
    EXPECT_EQ(testsupport::readWholeFile(made.last()), "state 6");
}

TEST_F(ProjectBackups, KeepCountDecidesHowManyOldOnesSurvive)
{
    struct Case {
        int keep;
        int survivingOld;  // newest old backups left besides the new one
        bool newOne;
    } cases[] = {{3, 2, true}, {1, 0, true}, {0, 0, false}, {7, 5, true}};
    // Five old backups exist in each case and the new one counts towards keep: 3 leaves those 20
    // and 10 minutes old plus the new one, while 0 leaves nothing and returns an empty path.
    for (const Case& c : cases) {
        // The cases share one directory, so leftovers of the previous case must go first.
        for (const QString& path : ZProjectBackups::existingBackups(project()))
            QFile::remove(path);
        QStringList old;
        // Counting the minutes down lists the oldest first, so the tail taken below holds the
        // newest.
        for (int minutes = 50; minutes >= 10; minutes -= 10)
            old.append(makeOldBackup(minutes));
        const QString made = ZProjectBackups::rotate(project(), c.keep, [&] { return start; });
        QStringList expected = old.mid(old.size() - c.survivingOld);
        if (c.newOne)
            expected.append(made);
        EXPECT_EQ(made.isEmpty(), !c.newOne) << c.keep;
        EXPECT_EQ(ZProjectBackups::existingBackups(project()), expected) << c.keep;
    }
}

TEST_F(ProjectBackups, SecondSaveInTheSameSecondWaitsForTheNextOne)
{
    // The count runs on across both calls, so the second one has to keep reading the clock until
    // the fourth reading at the latest.
    int calls = 0;
    // The clock stays on one second for three readings, then moves on.
    auto clock = [&] { return start.addSecs(++calls > 3 ? 1 : 0); };
    const QString first = ZProjectBackups::rotate(project(), 3, clock);
    const QString second = ZProjectBackups::rotate(project(), 3, clock);
    EXPECT_EQ(first, ZProjectBackups::backupPath(project(), start));
    EXPECT_EQ(second, ZProjectBackups::backupPath(project(), start.addSecs(1)));
}

TEST_F(ProjectBackups, ReadOnlyOldBackupStaysAndDoesNotCount)
{
    const QString readOnly = makeOldBackup(60);
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
    for (int minutes = 40; minutes >= 10; minutes -= 10)
        makeOldBackup(minutes);
    const QString made = ZProjectBackups::rotate(project(), 2, [&] { return start; });
    const QStringList left = ZProjectBackups::existingBackups(project());
    // Two kept by the limit, the new one and the one 10 minutes old, plus the read-only file on
    // top.
    EXPECT_EQ(left.size(), 3);
    EXPECT_TRUE(left.contains(readOnly));
    EXPECT_TRUE(left.contains(made));
    EXPECT_TRUE(left.contains(ZProjectBackups::backupPath(project(), start.addSecs(-600))));
}

TEST_F(ProjectBackups, OtherProjectsBackupsAreLeftAlone)
{
    const QString other = dir.path() + "/Basin.gvproj2.~bak~20200101-000000";
    const QString wildcardName = dir.path() + "/Bas*n.gvproj.~bak~20200101-000000";
    ASSERT_TRUE(testsupport::writeWholeFile(other, "x"));
    ASSERT_TRUE(testsupport::writeWholeFile(wildcardName, "x"));
    // Keeping 0 clears the project's own backups, so a file matched too loosely would vanish here.
    ZProjectBackups::rotate(project(), 0);
    EXPECT_TRUE(QFile::exists(other));
    EXPECT_TRUE(QFile::exists(wildcardName));
}

}  // namespace

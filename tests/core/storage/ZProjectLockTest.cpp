#include "core/storage/ZProjectLock.h"

#include "platform/SystemInfo.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <QDateTime>

namespace {

const ZProjectLock::Identity kSelf{"machine-A", "host-a", "alice"};

ZProjectLock::WindowTitles titles(QStringList list)
{
    return [list] { return list; };
}

class ProjectLock : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString project() const { return dir.path() + "/Basin.gvproj"; }
};

TEST_F(ProjectLock, WrittenFileHasTheSixLinesAndIsRemovedAgain)
{
    ZProjectLock::writeLockFile(project(), kSelf);
    const QString text = QString::fromLocal8Bit(testsupport::readWholeFile(project() + ".~lock~"));
    const QStringList lines = text.split("\r\n");
    ASSERT_EQ(lines.size(), 7);  // six lines, each ended by CR LF
    EXPECT_EQ(lines[0], "#GV_Lockfile");
    EXPECT_EQ(lines[1], "1.0");
    EXPECT_TRUE(QDateTime::fromString(lines[2], Qt::ISODate).isValid());
    EXPECT_EQ(lines.mid(3, 3), (QStringList{"machine-A", "host-a", "alice"}));
    EXPECT_TRUE(ZProjectLock::removeLockFile(project()));
    EXPECT_FALSE(QFile::exists(project() + ".~lock~"));
    EXPECT_FALSE(ZProjectLock::removeLockFile(project()));
}

// This copy's own lock names its user and computer, and the computer by the program's keyed id:
// the system's machine id, which other programs may trust, is not in a file beside the project.
TEST_F(ProjectLock, OwnLockNamesThisUserAndComputerWithoutTheSystemsId)
{
    const ZProjectLock::Identity& self = ZProjectLock::ownIdentity();
    EXPECT_EQ(self.userName, SystemInfo::userName());
    EXPECT_EQ(self.hostName, SystemInfo::hostName());
    EXPECT_EQ(self.machineId, SystemInfo::machineId());
    ZProjectLock::writeLockFile(project(), self);
    const QByteArray text = testsupport::readWholeFile(project() + ".~lock~");
    EXPECT_TRUE(text.contains(self.machineId.toLatin1()));
    EXPECT_EQ(self.earlierMachineId, SystemInfo::systemMachineId());
    EXPECT_FALSE(text.contains(self.earlierMachineId.toLatin1()));

    QFile system("/etc/machine-id");
    const QByteArray own = system.open(QIODevice::ReadOnly) ? system.readLine(64).trimmed() : QByteArray();
    if (!own.isEmpty()) {
        EXPECT_FALSE(text.contains(own));
    }
}

TEST_F(ProjectLock, LockOfAnotherUserOrComputerRefusesWithItsHolder)
{
    for (const ZProjectLock::Identity& other :
         {ZProjectLock::Identity{"machine-B", "host-b", "alice"},
          ZProjectLock::Identity{"machine-A", "host-a", "bob"}}) {
        ZProjectLock::writeLockFile(project(), other);
        ZProjectLock::Holder holder;
        EXPECT_TRUE(ZProjectLock::isLockedByOther(project(), "", kSelf, titles({}), holder));
        EXPECT_EQ(holder.user, other.userName);
        EXPECT_EQ(holder.computer, other.hostName);
        EXPECT_EQ(holder.machineId, other.machineId);
        EXPECT_TRUE(QDateTime::fromString(holder.since, Qt::ISODate).isValid());
    }
}

TEST_F(ProjectLock, OwnLockIsStaleUnlessARunningWindowShowsTheProject)
{
    ZProjectLock::writeLockFile(project(), kSelf);
    struct Case {
        QStringList windows;
        bool locked;
    } cases[] = {
        {{}, false},
        {{"Gravale - [Other.gvproj]"}, false},
        {{"Gravale - [BASIN.GVPROJ]"}, true},
        {{"Gravale - [/elsewhere/UpperBasin.gvproj]"}, true},  // containment, as the title test is
        {{"gravale - [Basin.gvproj]"}, false},                 // the marker is case-sensitive
        {{"Notes on Basin.gvproj"}, false},
    };
    for (const Case& c : cases) {
        ZProjectLock::Holder holder;
        EXPECT_EQ(ZProjectLock::isLockedByOther(project(), "", kSelf, titles(c.windows), holder),
                  c.locked)
            << c.windows.join("|").toStdString();
    }
}

// An earlier version named the computer by the system's id itself: this user's lock of that form
// is this user's own (stale unless a window shows the project); another user's is not.
TEST_F(ProjectLock, EarlierFormOfTheOwnLockIsRecognised)
{
    const ZProjectLock::Identity self{"keyed-A", "host-a", "alice", "system-A"};
    struct Case {
        ZProjectLock::Identity written;
        QStringList windows;
        bool locked;
    } cases[] = {
        {{"system-A", "host-a", "alice"}, {}, false},
        {{"system-A", "host-a", "alice"}, {"Gravale - [Basin.gvproj]"}, true},
        {{"system-A", "host-a", "bob"}, {}, true},
        {{"system-B", "host-a", "alice"}, {}, true},
        {{"keyed-A", "host-a", "alice"}, {}, false},
    };
    for (const Case& c : cases) {
        ZProjectLock::writeLockFile(project(), c.written);
        ZProjectLock::Holder holder;
        EXPECT_EQ(ZProjectLock::isLockedByOther(project(), "", self, titles(c.windows), holder), c.locked)
            << c.written.machineId.toStdString() << " " << c.written.userName.toStdString();
    }
    // Without an earlier id, a lock that names no computer is no own lock.
    testsupport::writeWholeFile(project() + ".~lock~", "#GV_Lockfile\r\n1.0\r\nsince\r\n\r\nhost-a\r\nalice\r\n");
    ZProjectLock::Holder holder;
    EXPECT_TRUE(ZProjectLock::isLockedByOther(project(), "", {"keyed-A", "host-a", "alice"}, titles({}), holder));
}

TEST_F(ProjectLock, OpenProjectIsNeverLockedAgainstItself)
{
    ZProjectLock::writeLockFile(project(), {"machine-B", "host-b", "bob"});
    ZProjectLock::Holder holder;
    EXPECT_FALSE(ZProjectLock::isLockedByOther(project(), project().toUpper(), kSelf, titles({}),
                                               holder));
    EXPECT_TRUE(holder.user.isEmpty());
}

TEST_F(ProjectLock, ReadsLenientlyAndKeepsFieldsTheFileLacks)
{
    struct Case {
        QByteArray contents;
        bool locked;
        QString since, machineId, computer, user;
    } cases[] = {
        // comments and blank lines ahead of the version; header in other case
        {"\r\n# note\r\n#gv_LOCKFILE\r\n\r\n1.0\r\n2026-01-02T03:04:05\r\nM9\r\n Big  Host \r\n carol \r\n",
         true, "2026-01-02T03:04:05", "M9", "Big Host", "carol"},
        // empty time and machine lines leave those texts as they were
        {"#GV_Lockfile\r\n1.0\r\n\r\n\r\n\r\n\r\n", true, "kept-since", "kept-id", "", ""},
        // no header: not a lock
        {"1.0\r\n2026-01-02T03:04:05\r\nM9\r\nhost\r\nuser\r\n", false, "kept-since", "kept-id",
         "kept-host", "kept-user"},
        // a header and nothing else: held by a copy that cannot be named
        {"#GV_Lockfile\r\n", true, "kept-since", "kept-id", "kept-host", "kept-user"},
        {"\r\n\r\n", false, "kept-since", "kept-id", "kept-host", "kept-user"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(testsupport::writeWholeFile(project() + ".~lock~", c.contents));
        ZProjectLock::Holder holder{"kept-host", "kept-id", "kept-user", "kept-since"};
        EXPECT_EQ(ZProjectLock::isLockedByOther(project(), "", kSelf, titles({}), holder), c.locked)
            << c.contents.constData();
        EXPECT_EQ(holder.since, c.since);
        EXPECT_EQ(holder.machineId, c.machineId);
        EXPECT_EQ(holder.computer, c.computer);
        EXPECT_EQ(holder.user, c.user);
    }
}

TEST_F(ProjectLock, NoLockFileMeansFree)
{
    ZProjectLock::Holder holder;
    EXPECT_FALSE(ZProjectLock::isLockedByOther(project(), "", kSelf, titles({}), holder));
}

}  // namespace

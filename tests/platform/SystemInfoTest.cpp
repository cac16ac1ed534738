/*
 * Checks the facts SystemInfo gives about the user and the computer, above all that the machine id
 * is derived from the system's id without revealing it, and that FileAttributes can make a
 * read-only file writable again.
 */
#include "platform/FileAttributes.h"
#include "platform/SystemInfo.h"
#include "support/TestSupport.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(SystemInfo, NamesThisMachineStably)
{
    EXPECT_FALSE(SystemInfo::userName().isEmpty());
    EXPECT_FALSE(SystemInfo::machineId().isEmpty());
    EXPECT_EQ(SystemInfo::machineId(), SystemInfo::machineId());
#if defined(__x86_64__)
    EXPECT_EQ(SystemInfo::processorArchitecture(), SystemInfo::ArchitectureX64);
#endif
}

// The id a lock file carries is a keyed hash of the system's id: the same for the same computer,
// another for another, and never the system's id (nor a plain hash of it) itself.
TEST(SystemInfo, MachineIdNeverCarriesTheSystemsId)
{
    const QByteArray raw = "4f1c2e9a7b5d4c3e8f0a1b2c3d4e5f60";
    const QString id = SystemInfo::machineIdFrom(raw);
    EXPECT_EQ(id, SystemInfo::machineIdFrom(raw));
    // This id differs from raw in its last digit only.
    EXPECT_NE(id, SystemInfo::machineIdFrom("4f1c2e9a7b5d4c3e8f0a1b2c3d4e5f61"));
    EXPECT_EQ(id.size(), 32);
    EXPECT_FALSE(id.contains(QString::fromLatin1(raw)));
    // The id has 32 characters, while the hex digests have 32, 40 and 64. Comparing with the start
    // of each also catches a plain hash that was merely cut short.
    for (const auto algorithm : {QCryptographicHash::Md5, QCryptographicHash::Sha1, QCryptographicHash::Sha256})
        EXPECT_FALSE(QString::fromLatin1(QCryptographicHash::hash(raw, algorithm).toHex()).startsWith(id));

    QFile system("/etc/machine-id");
    // Where the file is missing or cannot be read, own stays empty and the checks against the real
    // id are skipped.
    const QByteArray own = system.open(QIODevice::ReadOnly) ? system.readLine(64).trimmed() : QByteArray();
    if (!own.isEmpty()) {
        EXPECT_FALSE(SystemInfo::machineId().contains(QString::fromLatin1(own)));
        EXPECT_EQ(SystemInfo::machineId(), SystemInfo::machineIdFrom(own));
    }
}

TEST(FileAttributes, MakeWritableRestoresOwnerWrite)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/ro.txt";
    ASSERT_TRUE(testsupport::writeWholeFile(path, "x"));
    // Takes the write permission away first, so that finding it below is the work of
    // makeWritable().
    QFile::setPermissions(path, QFile::ReadOwner);
    EXPECT_TRUE(FileAttributes::makeWritable(path));
    EXPECT_TRUE(QFile::permissions(path) & QFile::WriteOwner);
    EXPECT_FALSE(FileAttributes::makeWritable(dir.path() + "/missing"));
}

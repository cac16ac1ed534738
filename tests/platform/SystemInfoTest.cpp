#include "platform/FileAttributes.h"
#include "platform/SystemInfo.h"
#include "support/TestSupport.h"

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

TEST(FileAttributes, MakeWritableRestoresOwnerWrite)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/ro.txt";
    ASSERT_TRUE(testsupport::writeWholeFile(path, "x"));
    QFile::setPermissions(path, QFile::ReadOwner);
    EXPECT_TRUE(FileAttributes::makeWritable(path));
    EXPECT_TRUE(QFile::permissions(path) & QFile::WriteOwner);
    EXPECT_FALSE(FileAttributes::makeWritable(dir.path() + "/missing"));
}

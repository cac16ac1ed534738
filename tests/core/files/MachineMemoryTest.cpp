// The machine's memory as the system reports it: its physical pages, the MemTotal of
// /proc/meminfo read on its own here, to within a page.
#include "core/files/MachineMemory.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <unistd.h>

TEST(MachineMemoryTest, IsTheMemoryTheSystemReports)
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "no /proc/meminfo on this system";
    const QRegularExpressionMatch total =
        QRegularExpression(QStringLiteral("^MemTotal:\\s+(\\d+) kB$"), QRegularExpression::MultilineOption)
            .match(QString::fromLatin1(meminfo.readAll()));
    ASSERT_TRUE(total.hasMatch());
    const qint64 reported = total.captured(1).toLongLong() * 1024;
    const qint64 bytes = MachineMemory::physicalBytes();
    EXPECT_GT(bytes, 0);
    EXPECT_LE(qAbs(bytes - reported), qint64(sysconf(_SC_PAGESIZE))) << bytes << " against " << reported;
}

/*
 * Asks sysconf first and turns to /proc/meminfo only when the page count or page size is not
 * positive.
 */
#include "core/files/MachineMemory.h"

#include <QFile>
#include <QString>

#include <unistd.h>

namespace {

// MemTotal of /proc/meminfo ("MemTotal:       24555536 kB") in bytes; 0 without it.
qint64 memTotalBytes()
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly))
        return 0;
    while (!meminfo.atEnd()) {
        const QByteArray line = meminfo.readLine(256).simplified();
        if (!line.startsWith("MemTotal:"))
            continue;
        const QList<QByteArray> fields = line.split(' ');
        bool ok = false;
        const qint64 kilobytes = fields.value(1).toLongLong(&ok);
        // value() gives an empty field past the end, so a short line yields 0; 24555536 kB becomes
        // 25144868864.
        return ok && kilobytes > 0 && fields.value(2) == "kB" ? kilobytes * 1024 : 0;
    }
    return 0;
}

}  // namespace

qint64 MachineMemory::physicalBytes()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf returns -1 on failure; widening precedes the product because 1048576 pages of 4096
    // bytes overflow a 32-bit long.
    if (pages > 0 && pageSize > 0)
        return qint64(pages) * qint64(pageSize);
    return memTotalBytes();
}

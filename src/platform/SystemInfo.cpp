#include "platform/SystemInfo.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHostInfo>
#include <QMessageAuthenticationCode>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace SystemInfo {

Architecture processorArchitecture()
{
    const QString cpu = QSysInfo::currentCpuArchitecture();
    if (cpu == QLatin1String("x86_64"))
        return ArchitectureX64;
    if (cpu == QLatin1String("i386"))
        return ArchitectureX86;
    if (cpu == QLatin1String("arm64"))
        return ArchitectureArm64;
    if (cpu.startsWith(QLatin1String("arm")))
        return ArchitectureArm;
    return ArchitectureUnknown;
}

QString userName()
{
    QString name;
    if (const passwd* entry = getpwuid(geteuid()))
        name = QString::fromLocal8Bit(entry->pw_name);
    if (name.isEmpty())
        name = qEnvironmentVariable("USER");
    return name.left(1024);
}

QString hostName() { return QHostInfo::localHostName(); }

namespace {

QByteArray rawMachineId()
{
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray id = file.readLine(64).trimmed();
            if (!id.isEmpty())
                return id;
        }
    }
    const QByteArray fallback = QSysInfo::machineUniqueId();
    if (!fallback.isEmpty())
        return fallback;
    return hostName().toUtf8();
}

}  // namespace

QString machineIdFrom(const QByteArray& rawId)
{
    // The system's id is confidential; what leaves this computer is an id of its own for this
    // program, derived from it (the same computer gives the same text in every run). The
    // program's name here is no secret: it only keeps this id apart from other programs' ones.
    static const QByteArray programId = QByteArrayLiteral("gv64 project lock machine id");
    const QByteArray hash = QMessageAuthenticationCode::hash(rawId, programId, QCryptographicHash::Sha256);
    return QString::fromLatin1(hash.toHex().left(32));
}

QString machineId() { return machineIdFrom(rawMachineId()); }

QString systemMachineId() { return QString::fromLatin1(rawMachineId()); }

}  // namespace SystemInfo

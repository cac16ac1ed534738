#include "core/runs/PestConnectionWatch.h"

#include "core/files/FileFunctions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>

namespace {

const QString kConnectionFrom = QStringLiteral("new connection from:");

}  // namespace

PestConnectionWatch::PestConnectionWatch(const QString& modelFolder, qint64 startedAfter)
    : m_path(QDir(modelFolder).filePath(QLatin1String(kRunManagementRecord))), m_startedAfter(startedAfter)
{
}

PestConnectionWatch::News PestConnectionWatch::read()
{
    const QFileInfo record(m_path);
    if (!record.isFile() || record.lastModified().toMSecsSinceEpoch() < m_startedAfter)
        return {};
    QFile file(m_path);
    if (!openRegularFile(file))
        return {};
    // A record written anew (a shorter one) is read from its start.
    if (file.size() < m_offset) {
        m_offset = 0;
        m_partialLine.clear();
    }
    if (!file.seek(m_offset))
        return {};
    QByteArray text = m_partialLine + file.readAll();
    m_offset = file.pos();
    const int lastEnd = text.lastIndexOf('\n');
    m_partialLine = text.mid(lastEnd + 1);
    text.truncate(lastEnd + 1);
    News news;
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromLatin1(raw);
        const QString host = connectedHost(line);
        if (!host.isEmpty() && !m_hosts.contains(host)) {
            m_hosts << host;
            news.hosts << host;
        }
        const QString note = agentNote(line);
        if (!note.isEmpty())
            news.agentNotes << note;
    }
    return news;
}

QString PestConnectionWatch::agentNote(const QString& line)
{
    static const QString kReady = QStringLiteral("new agent ready:");
    static const QString kLost = QStringLiteral("lost connection to agent:");
    int at = line.indexOf(kReady);
    if (at >= 0)
        return QStringLiteral("The master took an agent: %1.")
            .arg(line.mid(at + kReady.size()).section(QStringLiteral(" socket:"), 0, 0).trimmed());
    at = line.indexOf(kLost);
    if (at < 0)
        return QString();
    const QString rest = line.mid(at + kLost.size());
    const QString agent = rest.section(QStringLiteral(" error:"), 0, 0).trimmed();
    const QString error = rest.section(QStringLiteral(" error:"), 1).trimmed();
    return error.isEmpty() ? QStringLiteral("The master lost an agent: %1.").arg(agent)
                           : QStringLiteral("The master lost an agent: %1 (%2).").arg(agent, error);
}

QString PestConnectionWatch::connectedHost(const QString& line)
{
    const int at = line.indexOf(kConnectionFrom, 0, Qt::CaseInsensitive);
    if (at < 0)
        return QString();
    QString address = line.mid(at + kConnectionFrom.size()).trimmed();
    address = address.section(QLatin1Char(' '), 0, 0);
    // The port after the last colon (an IPv6 address holds colons of its own).
    const int colon = address.lastIndexOf(QLatin1Char(':'));
    if (colon > 0) {
        bool number = false;
        address.mid(colon + 1).toInt(&number);
        if (number)
            address.truncate(colon);
    }
    if (address.startsWith(QLatin1Char('[')) && address.endsWith(QLatin1Char(']')))
        address = address.mid(1, address.size() - 2);
    return address;
}

bool PestConnectionWatch::isThisMachine(const QString& host)
{
    const QString name = host.toLower();
    if (name.isEmpty())
        return false;
    if (name == QLatin1String("localhost") || name.endsWith(QLatin1String(".localhost")))
        return true;
    const QString own = QHostInfo::localHostName().toLower();
    if (!own.isEmpty() && (name == own || name.startsWith(own + QLatin1Char('.'))))
        return true;
    QHostAddress address(host);
    if (address.isNull())
        return false;
    bool mapped = false;
    const quint32 ipv4 = address.toIPv4Address(&mapped);
    if (mapped)
        address = QHostAddress(ipv4);
    if (address.isLoopback())
        return true;
    for (const QHostAddress& local : QNetworkInterface::allAddresses()) {
        QHostAddress plain = local;
        plain.setScopeId(QString());
        if (plain.isEqual(address, QHostAddress::TolerantConversion))
            return true;
    }
    return false;
}

bool PestConnectionWatch::isLoopbackHost(const QString& host)
{
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

QString PestConnectionWatch::foreignAgentReason(const QString& host)
{
    return QStringLiteral("The run was stopped: an agent connected to the master from %1, which is not this machine, "
                          "while every agent of the run was started here. The master's port takes agents from any "
                          "machine that reaches it and checks none, so that agent's answers could have taken part in the "
                          "estimates. For agents on other machines set the master's address in File > Preferences.")
        .arg(host);
}

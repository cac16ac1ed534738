#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace testsupport {

// The value of the header `name` (lower case, colon included: "user-agent:") in the lines of a
// request a loopback server received; empty when the request has none.
inline QString requestHeader(const QList<QByteArray>& lines, const QByteArray& name)
{
    for (const QByteArray& line : lines)
        if (line.toLower().startsWith(name))
            return QString::fromLatin1(line.mid(name.size()).trimmed());
    return QString();
}

}  // namespace testsupport

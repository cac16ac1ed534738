#pragma once

// The files a build wrote into a folder, compared with those of another build byte for byte.
#include "support/TestSupport.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

// A first line that ends with the build's clock (" on Fri Dec 18 12:00:00 2026") without it.
inline QByteArray withoutBuildClock(const QByteArray& bytes)
{
    static const QRegularExpression clock(QStringLiteral("^(#[^\\r\\n]*) on \\w{3} \\w{3} +\\d+ \\d\\d:\\d\\d:\\d\\d \\d{4}"));
    const int end = bytes.indexOf('\n');
    const QString first = QString::fromLatin1(bytes.left(end < 0 ? bytes.size() : end));
    const QRegularExpressionMatch match = clock.match(first);
    if (!match.hasMatch())
        return bytes;
    return match.captured(1).toLatin1() + bytes.mid(match.capturedLength());
}

namespace testsupport {

// The files of a folder and its sub-folders by relative path, the logs (which name the folders
// and the clock) left out and the clock of a first line taken off.
inline QMap<QString, QByteArray> builtFiles(const QString& folder)
{
    QMap<QString, QByteArray> files;
    const QDir root(folder);
    QDirIterator found(folder, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        if (!path.endsWith("_log.txt"))
            files.insert(root.relativeFilePath(path), withoutBuildClock(readWholeFile(path)));
    }
    return files;
}

// Where two versions of a file first differ: the line number and both lines.
inline QString firstDifference(const QByteArray& first, const QByteArray& second)
{
    const QList<QByteArray> a = first.split('\n'), b = second.split('\n');
    for (int i = 0; i < std::max(a.size(), b.size()); ++i)
        if (a.value(i) != b.value(i))
            return QString("line %1: '%2', then '%3'")
                .arg(i + 1)
                .arg(QString::fromLatin1(a.value(i).trimmed()).left(160), QString::fromLatin1(b.value(i).trimmed()).left(160));
    return QStringLiteral("the same lines");
}

// One text per file that only one of the two sets holds or whose bytes differ, with the first
// differing line; empty when they are the same bytes.
inline QStringList builtFileDifferences(const QMap<QString, QByteArray>& first, const QMap<QString, QByteArray>& second)
{
    QStringList differences;
    for (auto file = first.cbegin(); file != first.cend(); ++file)
        if (!second.contains(file.key()))
            differences << file.key() + ": not written again";
        else if (second.value(file.key()) != file.value())
            differences << file.key() + ": " + firstDifference(file.value(), second.value(file.key()));
    for (const QString& name : second.keys())
        if (!first.contains(name))
            differences << name + ": written the second time only";
    return differences;
}

}  // namespace testsupport

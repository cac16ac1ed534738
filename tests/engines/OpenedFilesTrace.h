#pragma once

// What an engine opens in its working folder, traced by strace through the request the program
// starts it with, and which of those names the run check's lists do not hold.
#include "core/runs/EngineProcess.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace openedfiles {

// The names of the working folder that the traced calls open, create, rename or link, relative
// to it; a name outside the folder is left out, as are the system's own files. A name only removed
// ("unlink", "unlinkat": a link removed is not followed) is not one of them.
inline QStringList folderNamesIn(const QString& trace, const QString& workingFolder)
{
    static const QRegularExpression call(
        R"re(\b(?:open|openat|creat|rename|renameat2?|link|linkat|symlink|symlinkat|mknod|mknodat)\((?:AT_FDCWD, )?"([^"]+)"(?:, (?:AT_FDCWD, )?"([^"]+)")?)re");
    const QString folder = QDir::cleanPath(workingFolder) + QLatin1Char('/');
    QStringList names;
    for (const QString& line : QString::fromUtf8(testsupport::readWholeFile(trace)).split('\n')) {
        const QRegularExpressionMatch m = call.match(line);
        for (int group = 1; m.hasMatch() && group <= 2; ++group) {
            const QString path = m.captured(group);
            if (path.isEmpty())
                continue;
            if (!path.startsWith('/'))
                names << QDir::cleanPath(path);
            else if (QDir::cleanPath(path).startsWith(folder))
                names << QDir::cleanPath(path).mid(folder.size());
        }
    }
    names.removeDuplicates();
    return names;
}

// The names among these that no entry of the request's lists matches (as the run check matches
// them: "*" for any text, letter case ignored).
inline QStringList unlisted(const QStringList& names, const EngineProcess::Request& request)
{
    QList<QRegularExpression> listed;
    for (const QString& entry : request.files + request.reportFiles + request.writtenFiles)
        listed << QRegularExpression(QRegularExpression::wildcardToRegularExpression(QDir::cleanPath(entry)),
                                     QRegularExpression::CaseInsensitiveOption);
    QStringList left;
    for (const QString& name : names)
        if (std::none_of(listed.cbegin(), listed.cend(), [&](const QRegularExpression& e) { return e.match(name).hasMatch(); }))
            left << name;
    return left;
}

// strace's path; empty where it is not installed (the tests then skip by name).
inline QString straceProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("strace"));
}

// The request run under strace (which follows every process the engine starts), its calls
// written to `trace`: `opened` receives the names of the working folder it opened or tried to,
// `left` those of them the request's lists do not hold. Fails when the run did not end normally
// or the trace names no file of the folder.
inline ::testing::AssertionResult runTraced(const EngineProcess::Request& request, const QString& trace,
                                            QStringList& opened, QStringList& left)
{
    EngineProcess::Request traced = request;
    traced.program = straceProgram();
    traced.arguments = QStringList{"-f", "-qq", "-e", "trace=%file", "-o", trace, request.program} + request.arguments;
    EngineProcess process;
    QSignalSpy finished(&process, &EngineProcess::finished);
    if (!process.start(traced) || !(finished.count() == 1 || finished.wait(testsupport::kEngineTimeoutMs)))
        return ::testing::AssertionFailure() << "the run did not end";
    if (process.outcome() != EngineProcess::Outcome::Normal)
        return ::testing::AssertionFailure() << process.outcomeText().toStdString();
    opened = folderNamesIn(trace, request.workingFolder);
    if (opened.isEmpty())
        return ::testing::AssertionFailure() << "the trace names no file of the folder";
    left = unlisted(opened, request);
    return ::testing::AssertionSuccess();
}

}  // namespace openedfiles

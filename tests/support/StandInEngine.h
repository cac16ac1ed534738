#pragma once

#include "support/TestSupport.h"

#include <QFile>
#include <QString>

#include <algorithm>

namespace testsupport {

// An engine standing in for a real one that fails its runs numbered `failing` to `last` (from 1;
// every run when `failing` is 0): it ends at once, as a run that stops on its input does, having
// written nothing. Every other run is the real engine's. The runs are counted in `counter`.
inline QString failingEngine(const QString& folder, const QString& realEngine, int failing, const QString& counter, int last = 0,
                             const QString& name = QStringLiteral("failing-mf2005"))
{
    const QString path = folder + "/" + name;
    writeWholeFile(path, QString("#!/bin/sh\n"
                                 "n=$(cat \"%1\" 2>/dev/null || echo 0); n=$((n + 1)); echo $n > \"%1\"\n"
                                 "if [ %2 -eq 0 ] || { [ $n -ge %2 ] && [ $n -le %3 ]; }; then\n"
                                 "  echo ' stand-in engine: failed'; exit 0\n"
                                 "fi\n"
                                 "exec \"%4\"\n")
                             .arg(counter)
                             .arg(failing)
                             .arg(std::max(failing, last))
                             .arg(realEngine)
                             .toLatin1());
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    return path;
}

}  // namespace testsupport

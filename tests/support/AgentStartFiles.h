#pragma once

#include "core/runs/PestRunSteps.h"
#include "support/TestSupport.h"

#include <QByteArray>
#include <QStringList>

namespace testsupport {

// The start files of an agent folder as a run writes them, each holding `prefix` and its name;
// the names whose file could not be written.
inline PestRunSteps::StartFilesWriter startFilesHolding(const QByteArray& prefix)
{
    return [prefix](const QString& folder) {
        QStringList problems;
        for (const char* name : {"settings.fig", "modelrun.bat", "startit", "beopest_agent.bat", "beopest_agent.sh"})
            if (!writeWholeFile(folder + name, prefix + name + "\n"))
                problems << QString::fromLatin1(name);
        return problems;
    };
}

}  // namespace testsupport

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

// Makes files of a model folder the program's build, as an agent takes them: the name file
// "modflow.nam" names the flow files ("DATA <unit> <name>" a line) and the PEST build's list names
// the PEST files (PestRunSteps::kBuiltFilesList).
inline bool listAsBuilt(const QString& modelFolder, const QStringList& flowFiles, const QStringList& pestFiles)
{
    QByteArray names;
    int unit = 10;
    for (const QString& file : flowFiles)
        names += "DATA " + QByteArray::number(unit++) + ' ' + file.toUtf8() + "\r\n";
    QByteArray built;
    for (const QString& file : pestFiles)
        built += file.toUtf8() + '\n';
    return writeWholeFile(modelFolder + "/modflow.nam", names)
           && writeWholeFile(modelFolder + "/" + PestRunSteps::kBuiltFilesList, built);
}

}  // namespace testsupport

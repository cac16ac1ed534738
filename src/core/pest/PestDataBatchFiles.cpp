// The model command "modelrun.bat" and the files that start the engine, PEST, PESTCHEK and
// BeoPEST.

#include "pest/PestData.h"

#include "files/FolderHandle.h"
#include "model/ModelPackageSet.h"
#include "model/ModelResultHooks.h"
#include "model/ZModflowData.h"
#include "model/ZModflowPackageOutputs.h"
#include "pest/PestControlData.h"
#include "pest/PestText.h"
#include "runs/EnginePaths.h"
#include "runs/ModflowRunSteps.h"
#include "runs/PestRunSettings.h"
#include "runs/PestRunSteps.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

const QString kMasterHost = QStringLiteral("127.0.0.1");

// A word of a POSIX shell line in double quotes, with the characters the shell still reads
// there escaped: a path is run as it is, whatever it holds.
QString shellQuoted(const QString& word)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : word) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\') || c == QLatin1Char('$') || c == QLatin1Char('`'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    return quoted + QLatin1Char('"');
}

// A shell file beside a batch file: what Linux runs where the batch text stays for Windows.
int writeShellFile(QTextStream* log, const QString& description, const QString& path,
                   const std::function<void(QTextStream&)>& lines)
{
    return PestText::writeFile(
        log, description, QStringLiteral("Write the shell file \"%1\"").arg(QFileInfo(path).fileName()), path,
        [&](QTextStream& out) {
            out << "#!/bin/sh\n";
            lines(out);
            return true;
        },
        true);
}

// A program of PEST's folder: its path there, or its bare name (looked up on PATH) when
// PEST's folder is unknown.
QString pestProgram(const EnginePaths& engines, const QString& name)
{
    return PestRunSteps::pestFolderProgram(engines.pest, name);
}

QString toolProgram(const char* name)
{
    return PestData::toolFolder() + QLatin1Char('/') + QLatin1String(name);
}

}  // namespace

QStringList PestData::modelCommandPrograms(const EnginePaths& engines) const
{
    const PestControlData& control = *controlData;
    QStringList programs;
    if (control.NHEADOBS > 0 || control.NDDOWNOBS > 0)
        programs << pestProgram(engines, QStringLiteral("mod2obs")) << toolProgram("tierblend");
    if (control.NFLOWOBS > 0)
        programs << toolProgram("reachprobe");
    if (control.NLAKESTAGEOBS > 0)
        programs << toolProgram("poolprobe");
    return programs;
}

QString PestData::modelCommandProblem(const EnginePaths& engines) const
{
    QStringList missing;
    for (const QString& program : modelCommandPrograms(engines))
        if (ModflowRunSteps::resolvedExecutable(program).isEmpty())
            missing << program;
    if (missing.isEmpty())
        return QString();
    return QStringLiteral("The model command \"modelrun.bat\" calls programs that were not found:\n%1\n"
                          "PEST cannot run the model without them.")
        .arg(missing.join(QLatin1Char('\n')));
}

QStringList PestData::lakeGageFiles() const
{
    QStringList names;
    const ZModflowPackageOutputs* lakes = packageSet() ? packageSet()->packageOutputs(PackageKind::LAK) : nullptr;
    for (const NameFileOutput& file : lakes && model ? lakes->outputFiles() : QList<NameFileOutput>())
        names << model->writtenOutputFileName(file);
    if (names.isEmpty())
        names << resultHooks()->poolprobeFileName;
    return names;
}

int PestData::WriteModelRunBatch(QTextStream* log, const QString& folder, const EnginePaths& engines)
{
    const QString path = folder + QStringLiteral("modelrun.bat");
    return PestText::writeFile(log, m_qsDescription, QStringLiteral("Write the batch file \"modelrun.bat\""), path,
                                            [&](QTextStream& out) {
        const PestControlData& control = *controlData;
        const QString quiet = QStringLiteral(" > /dev/null\n");
        const QString engine = engines.flowEngine(*runSettings());
        // PEST starts the file itself, as a program.
        out << "#!/bin/sh\n";
        out << shellQuoted(engine) << " < startit" << quiet;
        const QString mod2obs = shellQuoted(pestProgram(engines, QStringLiteral("mod2obs")));
        const QString tierblend = shellQuoted(toolProgram("tierblend"));
        if (control.NHEADOBS > 0) {
            out << mod2obs << " < pest.mod2obsheadinput" << quiet;
            out << tierblend << " pest.boreinfo pest.mod2obsheadoutput pest.headoutput" << quiet;
        }
        if (control.NDDOWNOBS > 0) {
            out << mod2obs << " < pest.mod2obsdrawdowninput" << quiet;
            out << tierblend << " pest.boreinfo pest.mod2obsdrawdownoutput pest.drawdownoutput" << quiet;
        }
        if (control.NFLOWOBS > 0)
            out << shellQuoted(toolProgram("reachprobe")) << ' ' << shellQuoted(resultHooks()->reachprobeFileName)
                << " pest.streamreach pest.streamflowobstimes pest.streamoutput" << quiet;
        if (control.NLAKESTAGEOBS > 0) {
            // Each lake gage writes a file of its own: poolprobe reads them joined, one block of
            // headers after the other.
            const QStringList gageFiles = lakeGageFiles();
            QString gageOutput = shellQuoted(gageFiles.value(0));
            if (gageFiles.size() > 1) {
                QStringList quoted;
                for (const QString& file : gageFiles)
                    quoted << shellQuoted(file);
                gageOutput = QStringLiteral("pest.lakegageoutput");
                out << "cat " << quoted.join(QLatin1Char(' ')) << " > " << gageOutput << '\n';
            }
            out << shellQuoted(toolProgram("poolprobe")) << ' ' << gageOutput
                << " pest.lakeobspt pest.lakestageobstimes pest.lakeoutput" << quiet;
        }
        return true;
    }, true);
}

int PestData::WriteStartit(QTextStream* log, const QString& folder)
{
    return PestText::writeFile(log, m_qsDescription, QStringLiteral("Write the model startit file \"startit\""),
                               folder + QStringLiteral("startit"), [](QTextStream& out) {
                                   out << "modflow.nam\r\n";
                                   return true;
                               });
}

int PestData::WriteSettingsFig(QTextStream* log, const QString& folder)
{
    return PestText::writeFile(log, m_qsDescription, QStringLiteral("Write the settings file \"settings.fig\""),
                               folder + QStringLiteral("settings.fig"), [](QTextStream& out) {
                                   out << "date=mm/dd/yyyy\r\n";
                                   out << "colrow=no\r\n";
                                   return true;
                               });
}

QStringList PestData::WriteAgentStartFiles(const QString& agentFolder, const EnginePaths& engines, const PestRunSettings& run)
{
    const FolderHandle::Inside inside(projectFolder());
    const FolderHandle::Inside modelFolder(modelFolderPath(false));
    QStringList problems;
    const auto check = [&](int written, const char* files) {
        if (!written)
            problems << QStringLiteral("Could not write %1 into the agent folder %2").arg(QLatin1String(files), agentFolder);
    };
    check(WriteModelRunBatch(nullptr, agentFolder, engines), "modelrun.bat");
    check(WriteStartit(nullptr, agentFolder), "startit");
    check(WriteSettingsFig(nullptr, agentFolder), "settings.fig");
    check(WriteBeopestAgentBatch(nullptr, agentFolder, engines, run), "beopest_agent.bat and beopest_agent.sh");
    return problems;
}

int PestData::WritePestBatch(QTextStream* log, const QString& folder, const EnginePaths& engines)
{
    return PestText::writeFile(log, m_qsDescription,
                               QStringLiteral("Write the PEST batch file \"pest.bat\" for starting the PEST program"),
                               folder + QStringLiteral("pest.bat"), [&](QTextStream& out) {
                                   const QString& pest = engines.pest;
                                   out << "@set path=%path%;" << PestRunSteps::programFolder(pest) << "\r\n";
                                   out << "@ECHO Start PEST\r\n";
                                   out << '"' << pest << "\" pest.pst\r\n";
                                   return true;
                               });
}

int PestData::WritePestchekBatch(QTextStream* log, const QString& folder, const EnginePaths& engines)
{
    return PestText::writeFile(
        log, m_qsDescription,
        QStringLiteral("Write the PESTChek batch file \"pestchek.bat\" for starting the PESTChek Utility program"),
        folder + QStringLiteral("pestchek.bat"), [&](QTextStream& out) {
            out << '"' << pestProgram(engines, QStringLiteral("pestchek")) << "\" pest.pst\r\n";
            out << "@PAUSE\r\n";
            return true;
        });
}

int PestData::WriteBeopestMasterBatch(QTextStream* log, const QString& folder, const EnginePaths& engines,
                                      const PestRunSettings& run)
{
    return PestText::writeFile(log, m_qsDescription,
                               QStringLiteral("Write the batch file \"beopest.bat\" for starting the BeoPEST Master"),
                               folder + QStringLiteral("beopest.bat"), [&](QTextStream& out) {
                                   out << '"' << engines.beopest << "\" pest.pst /h :" << run.port << " /p1\r\n";
                                   return true;
                               });
}

int PestData::WriteBeopestAgentBatch(QTextStream* log, const QString& folder, const EnginePaths& engines,
                                     const PestRunSettings& run)
{
    const int batch = PestText::writeFile(log, m_qsDescription,
                               QStringLiteral("Write the batch file \"beopest_agent.bat\" for starting a BeoPEST Run Agent"),
                               folder + QStringLiteral("beopest_agent.bat"), [&](QTextStream& out) {
                                   out << '"' << engines.beopest << "\" pest.pst /h " << kMasterHost << ':'
                                       << run.port << " >pest.log\r\n";
                                   out << "exit 0\r\n";
                                   return true;
                               });
    // The agent's own process, so that stopping it stops the agent.
    const int shell = writeShellFile(log, m_qsDescription, folder + QLatin1String(PestRunSteps::kAgentShellFile), [&](QTextStream& out) {
        out << "exec " << shellQuoted(engines.beopest) << " pest.pst /h " << kMasterHost << ':' << run.port
            << " > pest.log 2>&1\n";
    });
    return batch && shell;
}

int PestData::WriteBeopestAgentsBatch(QTextStream* log, const QString& folder, const PestRunSettings& run)
{
    const int batch = PestText::writeFile(
        log, m_qsDescription,
        QStringLiteral("Write the batch file \"beopest_agents.bat\" for starting individual BeoPEST Run Agents"),
        folder + QStringLiteral("beopest_agents.bat"), [&](QTextStream& out) {
            out << "cd .\\PestAgent1\r\n";
            out << "start /B beopest_agent.bat\r\n";
            for (int agent = 2; agent <= run.agents; ++agent) {
                out << "cd ..\\PestAgent" << agent << "\r\n";
                out << "start /B /MIN beopest_agent.bat\r\n";
            }
            out << "exit 0\r\n";
            return true;
        });
    // Each agent in the background in its own folder, the agents' file's folder being the model's.
    const int shell = writeShellFile(log, m_qsDescription, folder + QStringLiteral("beopest_agents.sh"), [&](QTextStream& out) {
        out << "cd \"$(dirname \"$0\")\" || exit 1\n";
        for (int agent = 1; agent <= std::max(1, run.agents); ++agent)
            out << "(cd PestAgent" << agent << " && exec /bin/sh " << PestRunSteps::kAgentShellFile << ") &\n";
    });
    return batch && shell;
}

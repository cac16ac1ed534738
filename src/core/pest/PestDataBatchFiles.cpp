// The model command "modelrun.bat" and the files that start the engine, PEST, PESTCHEK and
// BeoPEST.

#include "core/pest/PestData.h"

#include "core/files/FolderHandle.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModelResultHooks.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowPackageOutputs.h"
#include "core/pest/PestControlData.h"
#include "core/pest/PestText.h"
#include "core/runs/EnginePaths.h"
#include "core/runs/EngineRelease.h"
#include "core/runs/PestExportRecord.h"
#include "core/runs/ModflowRunSteps.h"
#include "core/runs/PestRunSettings.h"
#include "core/runs/PestRunSteps.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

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

// The line that sets a program's variable where the machine running the file has not: this
// machine's path where it names a program there, else the program's name on PATH. The variable as
// the file's lines call it.
QString programVariable(QTextStream& out, const char* variable, const QString& program)
{
    const QString name = QLatin1String(variable);
    const QString bare = shellQuoted(QFileInfo(program).fileName());
    out << "[ -n \"$" << name << "\" ] || { " << name << '=' << shellQuoted(program) << "; [ -x \"$" << name << "\" ] || "
        << name << '=' << bare << "; }\n";
    return QStringLiteral("\"$") + name + QLatin1Char('"');
}

// A step of the model command: one that fails ends the run with a non-zero status, saying which.
void modelCommandStep(QTextStream& out, const QString& command, const QString& failure)
{
    out << command << " || { echo " << shellQuoted(QStringLiteral("modelrun.bat: ") + failure) << " >&2; exit 1; }\n";
}

// The engine runs on the folder's name file: a folder carried to another machine may hold one
// that is not the program's, whose entries the engine would follow out of the folder (its listing
// written over a file of the user's). The name file and every entry must be plain files of the
// folder, no link.
void writeNameFileCheck(QTextStream& out)
{
    out << R"(refuse() { echo "modelrun.bat: $1: the run is refused" >&2; exit 1; }
[ -L modflow.nam ] && refuse "modflow.nam is a link"
cr=$(printf '\r')
if [ -f modflow.nam ]; then
  while read -r ftype unit fname rest || [ -n "$ftype" ]; do
    ftype=${ftype%"$cr"}; fname=${fname%"$cr"}
    case "$ftype" in ''|'#'*) continue ;; esac
    case "$fname" in
      ''|*/*|*\\*|.|..) refuse "modflow.nam names \"$fname\" ($ftype), which is not a file of this folder" ;;
    esac
    if [ -L "$fname" ]; then refuse "modflow.nam names \"$fname\" ($ftype), a link"; fi
  done < modflow.nam || exit 1
fi
)";
}

// The release this machine runs of a program an agent calls: the program's own tools are of this
// program's release; an engine's is what its banner says (EngineRelease).
QString releaseOf(const PestData::AgentProgram& program)
{
    if (QFileInfo(program.path).absolutePath() == QFileInfo(PestData::toolFolder()).absoluteFilePath())
        return QStringLiteral("release %1 of this program").arg(QLatin1String(GV_VERSION_TEXT));
    const EngineRelease release = EngineRelease::of(program.path);
    if (!release.known())
        return QStringLiteral("its release not known: the program printed none or is not there");
    // A banner's title may be a sentence ("pestpp-glm: a tool for ..."): such a program is named by its file.
    const bool titled = !release.title.contains(QLatin1Char(' ')) || release.title.contains(QLatin1String("(GSFLOW)"));
    return QStringLiteral("release %1").arg(titled ? release.name() : QFileInfo(program.path).fileName() + QLatin1Char(' ') + release.version);
}

// Before an agent starts: every program it and its model command call is found and the folder
// takes the runs' files, else it stops saying on its terminal what to set; there, it says too
// whether it reached its master (its program's own words go to "pest.log").
void writeAgentChecks(QTextStream& out, const QList<PestData::AgentProgram>& programs)
{
    out << "say() { echo \"beopest_agent.sh: $*\" >&2; }\n"
           "found() { case \"$1\" in */*) [ -f \"$1\" ] && [ -x \"$1\" ] ;; *) command -v \"$1\" > /dev/null 2>&1 ;; esac; }\n";
    for (const PestData::AgentProgram& program : programs) {
        const QString variable = programVariable(out, program.variable, program.path);
        out << "found " << variable << " || { say " << shellQuoted(program.what + QStringLiteral(" was not found (")) << variable
            << shellQuoted(QStringLiteral("): set %1 to its path, or put \"%2\" on PATH")
                               .arg(QLatin1String(program.variable), QFileInfo(program.path).fileName()))
            << "; exit 1; }\n";
    }
    out << R"([ -f pest.pst ] || { say "pest.pst is not in this folder ($(pwd)): start the agent in its own folder"; exit 1; }
if [ ! -w . ] || ! (: > pest.log) 2> /dev/null; then
  say "this folder ($(pwd)) cannot be written, and the model runs write their files in it: copy the agent folder to a folder you can write and start it there"; exit 1
fi
if [ -t 2 ]; then
  (agent=$$; told=
   while kill -0 "$agent" 2> /dev/null; do
     if grep -q "connection to master succeeded" pest.log 2> /dev/null; then say "reached the master at $master"; exit 0; fi
     if [ -z "$told" ] && grep -q "failed to connect to master" pest.log 2> /dev/null; then
       say "cannot reach the master at $master: is its run started, and does its port reach this machine? The agent keeps trying (its record: pest.log)."; told=1
     fi
     sleep 1
   done) &
fi
)";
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
        // PEST starts the file itself, as a program.
        out << "#!/bin/sh\n";
        out << "# Each program is the one its variable names where the machine running this file sets it, else\n"
               "# the one of the machine the file was built on where it lies there, else its name on PATH.\n";
        const bool heads = control.NHEADOBS > 0 || control.NDDOWNOBS > 0;
        const QString engine = programVariable(out, "GV_FLOW_ENGINE", engines.flowEngine(*runSettings()));
        const QString mod2obs = heads ? programVariable(out, "GV_MOD2OBS", pestProgram(engines, QStringLiteral("mod2obs"))) : QString();
        const QString tierblend = heads ? programVariable(out, "GV_TIERBLEND", toolProgram("tierblend")) : QString();
        const QString reachprobe = control.NFLOWOBS > 0 ? programVariable(out, "GV_REACHPROBE", toolProgram("reachprobe")) : QString();
        const QString poolprobe = control.NLAKESTAGEOBS > 0 ? programVariable(out, "GV_POOLPROBE", toolProgram("poolprobe")) : QString();
        // A failed run must never reach PEST as a good one: nothing of the run before is left
        // to be read, every step must succeed, and the tools read only outputs of this run.
        out << "rm -f";
        for (const QString& output : PestRunSteps::modelRunOutputs())
            out << ' ' << shellQuoted(output);
        out << " || exit 1\n";
        out << ": > " << PestRunSteps::kRunStartFile << " || exit 1\n";
        writeNameFileCheck(out);
        const QString console = QLatin1String(PestRunSteps::kEngineConsoleFile);
        modelCommandStep(out, engine + QStringLiteral(" < startit > ") + console + QStringLiteral(" 2>&1"),
                         QStringLiteral("the flow engine failed (its console: ") + console + QLatin1Char(')'));
        modelCommandStep(out, QStringLiteral("grep -q \"") + QLatin1String(ModflowRunSteps::kNormalTermination) + QStringLiteral("\" ") + console,
                         QStringLiteral("the flow engine did not end normally (its console: ") + console + QLatin1Char(')'));
        const QString runStart = QStringLiteral(" --run-start ") + QLatin1String(PestRunSteps::kRunStartFile);
        const auto observe = [&](const QString& program, const QString& arguments, const QString& what) {
            modelCommandStep(out, program + arguments + QStringLiteral(" > /dev/null"), what + QStringLiteral(" failed"));
        };
        if (control.NHEADOBS > 0) {
            observe(mod2obs, QStringLiteral(" < pest.mod2obsheadinput"), QStringLiteral("mod2obs on the heads"));
            observe(tierblend, runStart + QStringLiteral(" pest.boreinfo pest.mod2obsheadoutput pest.headoutput"),
                    QStringLiteral("tierblend on the heads"));
        }
        if (control.NDDOWNOBS > 0) {
            observe(mod2obs, QStringLiteral(" < pest.mod2obsdrawdowninput"), QStringLiteral("mod2obs on the drawdowns"));
            observe(tierblend, runStart + QStringLiteral(" pest.boreinfo pest.mod2obsdrawdownoutput pest.drawdownoutput"),
                    QStringLiteral("tierblend on the drawdowns"));
        }
        if (control.NFLOWOBS > 0)
            observe(reachprobe, runStart + QLatin1Char(' ') + shellQuoted(resultHooks()->reachprobeFileName)
                                    + QStringLiteral(" pest.streamreach pest.streamflowobstimes pest.streamoutput"),
                    QStringLiteral("reachprobe"));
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
                modelCommandStep(out, QStringLiteral("cat ") + quoted.join(QLatin1Char(' ')) + QStringLiteral(" > ") + gageOutput,
                                 QStringLiteral("joining the lake gages' files failed"));
            }
            observe(poolprobe, runStart + QLatin1Char(' ') + gageOutput
                                   + QStringLiteral(" pest.lakeobspt pest.lakestageobstimes pest.lakeoutput"),
                    QStringLiteral("poolprobe"));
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

QList<PestData::AgentProgram> PestData::agentPrograms(const EnginePaths& engines) const
{
    const PestControlData& control = *controlData;
    QList<AgentProgram> programs = {
        {"GV_PEST_AGENT", QStringLiteral("the PEST++ agent program (the program the master runs, as \"pestpp-glm\")"), engines.beopest},
        {"GV_FLOW_ENGINE", EnginePaths::flowEngineName(*runSettings()), engines.flowEngine(*runSettings())},
    };
    if (control.NHEADOBS > 0 || control.NDDOWNOBS > 0) {
        programs << AgentProgram{"GV_MOD2OBS", QStringLiteral("mod2obs of PEST's groundwater data utilities"),
                                 pestProgram(engines, QStringLiteral("mod2obs"))}
                 << AgentProgram{"GV_TIERBLEND", QStringLiteral("tierblend of this program"), toolProgram("tierblend")};
    }
    if (control.NFLOWOBS > 0)
        programs << AgentProgram{"GV_REACHPROBE", QStringLiteral("reachprobe of this program"), toolProgram("reachprobe")};
    if (control.NLAKESTAGEOBS > 0)
        programs << AgentProgram{"GV_POOLPROBE", QStringLiteral("poolprobe of this program"), toolProgram("poolprobe")};
    return programs;
}

QString PestData::agentInstallText(const EnginePaths& engines, const PestRunSettings& run) const
{
    QString text = QStringLiteral(
        "A PEST agent folder, to be run on another machine.\n\n"
        "Install there the releases the machine the folder was made on runs, as each line names them:\n");
    for (const AgentProgram& program : agentPrograms(engines))
        text += QStringLiteral("- %1: set %2 to its path, or put \"%3\" on PATH (the machine the folder was made on: %4, %5)\n")
                    .arg(program.what, QLatin1String(program.variable), QFileInfo(program.path).fileName(), program.path,
                         releaseOf(program));
    text += QStringLiteral(
                "\nStart the agent in this folder once the master runs, with the master's address:\n"
                "    /bin/sh beopest_agent.sh <host>:<port>\n"
                "Without an address it reaches the master at %1 (File > Preferences on the master's machine).\n"
                "One folder serves one agent: copy the whole folder for each further agent.\n"
                "Before it starts, the agent checks that every program above is found and that this folder can be "
                "written, and says on its terminal what to set when not.\n"
                "\"%2\" holds the digest of the model's inputs this folder was made with: the master's run says when the "
                "model has changed since, and then this folder must be exported again.\n\n%3\n%4\n")
                .arg(run.masterAddress(), QLatin1String(PestExportRecord::kDigestFile), QLatin1String(PestRunSteps::kOpenPortNote),
                     PestRunSteps::protectPortNote(run.port));
    return text;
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
                                   out << '"' << engines.beopest << "\" pest.pst /h " << run.masterAddress()
                                       << " >pest.log\r\n";
                                   out << "exit 0\r\n";
                                   return true;
                               });
    // The agent's own process, so that stopping it stops the agent. The master's address and the
    // agent program are the agent machine's to set.
    const int shell = writeShellFile(log, m_qsDescription, folder + QLatin1String(PestRunSteps::kAgentShellFile), [&](QTextStream& out) {
        out << "# The master's address (host:port): the first argument, else the one of the preferences.\n";
        out << "master=\"$1\"\n[ -n \"$master\" ] || master=" << shellQuoted(run.masterAddress()) << '\n';
        writeAgentChecks(out, agentPrograms(engines));
        out << "exec \"$GV_PEST_AGENT\" pest.pst /h \"$master\" > pest.log 2>&1\n";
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
    // Each agent in the background in its own folder, the agents' file's folder being the model's;
    // the master's address (host:port) as the first argument, else the preferences'.
    const int shell = writeShellFile(log, m_qsDescription, folder + QStringLiteral("beopest_agents.sh"), [&](QTextStream& out) {
        out << "cd \"$(dirname \"$0\")\" || exit 1\n";
        for (int agent = 1; agent <= std::max(1, run.agents); ++agent)
            out << "(cd PestAgent" << agent << " && exec /bin/sh " << PestRunSteps::kAgentShellFile << " \"$1\") &\n";
    });
    return batch && shell;
}

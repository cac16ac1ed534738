/*
 * Runs groundwater engines as child processes for the tests and compares what they wrote.
 * runEngine starts one process per model folder, so that they work side by side, and gathers
 * output and exit code into EngineRun values, which can then tell whether the simulation ended
 * normally or which line explains the failure. The engines are found through environment variables
 * or the search path. The other half turns name files, listings and head files into plain lists.
 * The compare functions return an empty text for a match within the tolerances, otherwise the
 * first difference in words.
 */
#include "support/EngineRun.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextStream>

#ifdef Q_OS_LINUX
#include <sys/personality.h>
#endif
#include <sys/resource.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace testsupport {

// Exit code 0 says only that the process ended by itself; the sentence in the output shows that
// the simulation reached its end.
bool EngineRun::normalTermination() const
{
    return started && exitCode == 0 && output.contains("Normal termination of simulation");
}

// The line that best explains how a run ended: the first that looks like an error report,
// otherwise the last line that is not blank.
QString EngineRun::endLine() const
{
    // STOP counts only at the start of a line and ERROR only in capitals, so ordinary text with
    // these words in another form is not taken for a report.
    static const QRegularExpression report(
        QStringLiteral("runtime error|received signal|Error allocating|^\\s*STOP\\b|ERROR"));
    const QStringList lines = output.split(QLatin1Char('\n'));
    // A line starting with "#" is passed over even if it contains one of the words, as such lines
    // are comments in MODFLOW input.
    for (const QString& line : lines)
        if (!line.trimmed().startsWith(QLatin1Char('#')) && report.match(line).hasMatch())
            return line.trimmed();
    // Trimming first drops the closing line ends, which would otherwise make the last section
    // empty.
    return output.trimmed().section(QLatin1Char('\n'), -1).trimmed();
}

namespace {

// The program of that name in the folder the variable names; empty without one that can run.
QString programInFolderOf(const char* variable, const QString& program)
{
    // An unset variable and an empty one are treated alike.
    const QString folder = qEnvironmentVariable(variable);
    if (folder.isEmpty())
        return {};
    const QFileInfo inFolder(QDir(folder).filePath(program));
    // Both checks are needed, since a folder can carry the executable permission too.
    return inFolder.isFile() && inFolder.isExecutable() ? inFolder.absoluteFilePath() : QString();
}

QString engineTitle(const QString& program)
{
    static const QMap<QString, QString> titles = {
        {"mf2005", "MODFLOW-2005"}, {"mfnwt", "MODFLOW-NWT"}, {"mt3dusgs", "MT3D-USGS"},
        {"mp7", "MODPATH 7"},       {"zonbud", "ZONEBUDGET"},     {"gsflow", "GSFLOW"},
    };
    // A program without a title here is shown under its own name.
    return titles.value(program, program);
}

}  // namespace

QString enginePath(const QString& program)
{
    // The folder named by the variable comes first, then the search path; empty when neither has
    // the program.
    const QString inFolder = programInFolderOf("GV_ENGINE_DIR", program);
    return inFolder.isEmpty() ? QStandardPaths::findExecutable(program) : inFolder;
}

QString mf2005Path()
{
    return enginePath(QStringLiteral("mf2005"));
}

QString secondReleasePath(const QString& program)
{
    // There is no fallback to the search path, which could supply the first release's engine and
    // have it compared with itself.
    return programInFolderOf("GV_ENGINE_DIR_ALT", program);
}

QString missingEngineMessage(const QString& program)
{
    return engineTitle(program) + " not found: set GV_ENGINE_DIR";
}

QString missingSecondReleaseMessage(const QString& program)
{
    return engineTitle(program) + " of a second release not found: set GV_ENGINE_DIR_ALT";
}

QVector<EngineRun> runMf2005(const QVector<QPair<QString, QString>>& folderAndNameFile, int timeoutMs)
{
    return runEngine(QStringLiteral("mf2005"), folderAndNameFile, timeoutMs);
}

namespace {

// An engine process held to its limits from its start (set in the child before the engine runs),
// and started without address-space randomisation (see runEngine).
class LimitedProcess : public QProcess
{
public:
    explicit LimitedProcess(const EngineLimits& limits) : m_limits(limits) {}

protected:
    // Runs in the child between fork and exec, so the limits bind the engine and not the test
    // program. Only plain system calls belong here: memory allocation or locks could hang if
    // another thread held a lock at the fork.
    void setupChildProcess() override
    {
        const auto hold = [](int resource, qint64 bytes) {
            // Zero or less means no limit of that kind.
            if (bytes <= 0)
                return;
            // The soft and the hard limit are set together, so that an engine without privileges
            // cannot raise its own again.
            const struct rlimit limit = {rlim_t(bytes), rlim_t(bytes)};
            setrlimit(resource, &limit);
        };
        // Beyond this limit an allocation fails in the engine; beyond the file limit a write
        // raises a signal that ends the process by default.
        hold(RLIMIT_AS, m_limits.memoryBytes);
        hold(RLIMIT_FSIZE, m_limits.fileBytes);
#ifdef Q_OS_LINUX
        // This argument only asks for the current flags. The new flag is added to them, so the
        // others stay as they were, and it takes effect when the engine is executed.
        const int current = personality(0xffffffff);
        if (current != -1)
            personality(static_cast<unsigned long>(current) | ADDR_NO_RANDOMIZE);
#endif
    }

private:
    EngineLimits m_limits;
};

}  // namespace

QVector<EngineRun> runEngine(const QString& program, const QVector<QPair<QString, QString>>& folderAndNameFile,
                             int timeoutMs, NameFileGiven given, EngineLimits limits)
{
    // An absolute path is used as it stands and a bare name is looked up. If nothing is found the
    // path is empty, the start fails and the run is returned with started false.
    const QString path = QFileInfo(program).isAbsolute() ? program : enginePath(program);
    // Held by pointer because a QProcess can be neither copied nor moved. The index is the same
    // here, in the runs and in the given pairs.
    std::vector<std::unique_ptr<QProcess>> processes;
    QVector<EngineRun> runs(folderAndNameFile.size());
    for (const auto& [folder, nameFile] : folderAndNameFile) {
        auto process = std::make_unique<LimitedProcess>(limits);
        process->setWorkingDirectory(folder);
        // Messages on the error channel land in the same text as the normal output, where endLine
        // looks for them.
        process->setProcessChannelMode(QProcess::MergedChannels);
        if (given == NameFileGiven::AtPrompt)
            process->start(path, QStringList());
        else
            process->start(path, {nameFile});
        processes.push_back(std::move(process));
    }
    // One deadline for all runs together: three engines with 60,000 ms have about 60 s between
    // them, not 180, apart from the time taken to kill those that overrun.
    const QDeadlineTimer deadline(timeoutMs);
    for (int i = 0; i < runs.size(); ++i) {
        QProcess& process = *processes[size_t(i)];
        runs[i].started = process.waitForStarted();
        if (runs[i].started) {
            if (given == NameFileGiven::AtPrompt)
                process.write((folderAndNameFile[i].second + QStringLiteral("\r\n")).toLocal8Bit());
            // After this an engine that asks for more input meets the end of the file instead of
            // waiting until the deadline.
            process.closeWriteChannel();
        }
    }
    for (int i = 0; i < runs.size(); ++i) {
        QProcess& process = *processes[size_t(i)];
        // At least 1 ms is allowed even when the deadline has passed, so an engine that ended
        // while an earlier one was awaited can still be collected as finished.
        if (runs[i].started && process.waitForFinished(int(std::max<qint64>(1, deadline.remainingTime())))) {
            // After a crash the exit code has no meaning, so -1 stands for it and
            // normalTermination is false.
            runs[i].exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        } else if (runs[i].started) {
            runs[i].timedOut = true;
            process.kill();
            // Waits for the killed process to be gone before its output is read; what it printed
            // until then is kept.
            process.waitForFinished(5000);
        }
        runs[i].output = QString::fromLocal8Bit(process.readAll());
        // Added as the last line, so endLine returns it unless an earlier line reports an error.
        if (runs[i].timedOut)
            runs[i].output += QStringLiteral("\n[killed: no end within %1 s]").arg(timeoutMs / 1000);
    }
    return runs;
}

// The file names of a name file by file type in capitals: "data 10 heads.dat" is listed under DATA
// as heads.dat. A file that cannot be opened gives an empty map.
QMap<QString, QStringList> nameFileEntries(const QString& nameFilePath)
{
    QMap<QString, QStringList> entries;
    QFile file(nameFilePath);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    // A line feed, a carriage return and line feed, or a carriage return alone ends a line, as the
    // engine reads the name file.
    const QByteArray text = file.readAll();
    for (const QByteArray& line : QByteArray(text).replace("\r\n", "\n").replace('\r', '\n').split('\n')) {
        const QStringList fields = QString::fromLatin1(line).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        // Blank and incomplete lines fall out here. Leading spaces are already gone, so an
        // indented comment is recognised too.
        if (fields.size() < 3 || fields[0].startsWith('#'))
            continue;
        // A type may occur on several lines, as DATA often does; its names stay in file order.
        entries[fields[0].toUpper()].append(fields[2]);
    }
    return entries;
}

namespace {

bool closeEnough(double expected, double actual, double relativeTolerance, double absoluteTolerance)
{
    // A solution that failed alike gives NaN on both sides.
    if (std::isnan(expected) && std::isnan(actual))
        return true;
    const double difference = std::fabs(expected - actual);
    // Either tolerance is enough. The absolute one serves values near zero: 0 against 0.000001 is
    // a relative difference of 1 but passes with an absolute tolerance of 0.00001. NaN on one side
    // only fails both comparisons.
    return difference <= absoluteTolerance ||
           difference <= relativeTolerance * std::max(std::fabs(expected), std::fabs(actual));
}

// "  VOLUMETRIC BUDGET FOR ENTIRE MODEL AT END OF TIME STEP   10, STRESS PERIOD   1"
// MODFLOW-2005's "TIME STEP    1, STRESS PERIOD   1"; MODFLOW-2000's (SEAWAT's) "TIME STEP  1 IN
// STRESS PERIOD   1". SEAWAT's flow budget of a variable-density model is of fluid mass: "MASS
// BUDGET FOR ENTIRE MODEL AT END OF TIME STEP  1 IN STRESS PERIOD   1".
const QRegularExpression budgetHeading(
    "(?:VOLUMETRIC|MASS) BUDGET FOR ENTIRE MODEL AT END OF TIME STEP\\s+(\\d+)(?:,\\s*| IN )STRESS PERIOD\\s+(\\d+)");
// The seawater-intrusion package's zone budgets: "VOLUMETRIC SWI ZONE BUDGET FOR ENTIRE MODEL",
// then "AT END OF TIME STEP    1 IN STRESS PERIOD   1" and "ZONE     1" on lines of their own.
const QRegularExpression zoneBudgetHeading("VOLUMETRIC SWI ZONE BUDGET FOR ENTIRE MODEL");
const QRegularExpression zoneBudgetStep("AT END OF TIME STEP\\s+(\\d+) IN STRESS PERIOD\\s+(\\d+)");
// Must match the whole line, so that a budget term such as "ZONE CHG TIP/TOE = ..." is not taken
// for a zone number.
const QRegularExpression zoneBudgetZone("^\\s*ZONE\\s+(\\d+)\\s*$");
// A budget line holds a cumulative term and a rate term: "NAME = value   NAME = value" (the zone
// budgets' names hold a "/": "ZONE CHG TIP/TOE").
const QRegularExpression budgetTerm("([A-Z][A-Z0-9 _/\\-]*?)\\s*=\\s*(\\S+)");

}  // namespace

// Reads the budget blocks of a listing line by line into labelled values in file order, with
// labels such as "step 10 period 1 | CUMULATIVE IN | STORAGE". compareBudgets relies on this
// order.
QVector<BudgetEntry> listingBudgets(const QString& listingPath)
{
    QVector<BudgetEntry> entries;
    QFile file(listingPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entries;
    QTextStream in(&file);
    // Empty outside a budget block, which keeps other lines of the listing that contain "=" from
    // being read as terms.
    QString step;
    QString direction;
    QString zoneStep;  // within a zone budget's heading
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const auto heading = budgetHeading.match(line);
        if (heading.hasMatch()) {
            step = QString("step %1 period %2").arg(heading.captured(1), heading.captured(2));
            // The direction of the block before must not carry over into this one.
            direction.clear();
            continue;
        }
        if (zoneBudgetHeading.match(line).hasMatch()) {
            // A placeholder that only has to be non-empty: it marks that the heading's step and
            // zone lines are still to come.
            zoneStep = QStringLiteral("?");
            continue;
        }
        if (!zoneStep.isEmpty()) {
            const auto at = zoneBudgetStep.match(line);
            const auto zone = zoneBudgetZone.match(line);
            if (at.hasMatch()) {
                zoneStep = QString("step %1 period %2").arg(at.captured(1), at.captured(2));
            } else if (zone.hasMatch()) {
                // The zone line completes the heading. The block is then read like any other,
                // under a label such as "SWI zone 1 step 1 period 1".
                step = QString("SWI zone %1 %2").arg(zone.captured(1), zoneStep);
                zoneStep.clear();
                direction.clear();
            }
            continue;
        }
        if (step.isEmpty())
            continue;
        const QString trimmed = line.trimmed();
        // The direction holds until the next such line or heading, so the totals that follow the
        // outflows are labelled OUT as well, "IN - OUT" among them.
        if (trimmed.startsWith("IN:") || trimmed.startsWith("OUT:")) {
            direction = trimmed.section(':', 0, 0);
            continue;
        }
        if (trimmed.startsWith("PERCENT DISCREPANCY")) {
            step.clear();  // the block's last line
            continue;
        }
        auto terms = budgetTerm.globalMatch(line);
        // The first term on a line is the cumulative one and the second the rate; a line with a
        // single term gives only the cumulative entry.
        for (const char* column : {"CUMULATIVE", "RATES"}) {
            if (!terms.hasNext())
                break;
            const auto term = terms.next();
            entries.append({QString("%1 | %2 %3 | %4")
                                .arg(step, column, direction, term.captured(1).trimmed()),
                            term.captured(2).toDouble()});
        }
    }
    return entries;
}

QString compareBudgets(const QVector<BudgetEntry>& expected, const QVector<BudgetEntry>& actual,
                       double relativeTolerance, double absoluteTolerance)
{
    if (expected.size() != actual.size())
        return QString("%1 budget entries expected, %2 found").arg(expected.size()).arg(actual.size());
    for (int i = 0; i < expected.size(); ++i) {
        // Labels are compared before values, so a missing or moved term is reported by name and
        // not as a wrong number.
        if (expected[i].label != actual[i].label)
            return QString("entry %1 is '%2', expected '%3'").arg(i).arg(actual[i].label, expected[i].label);
        if (!closeEnough(expected[i].value, actual[i].value, relativeTolerance, absoluteTolerance))
            return QString("%1: %2, expected %3")
                .arg(expected[i].label)
                .arg(actual[i].value, 0, 'g', 9)
                .arg(expected[i].value, 0, 'g', 9);
    }
    return {};
}

QString compareBinaryOutputs(const QString& expectedPath, const QString& actualPath,
                             double relativeTolerance, double absoluteTolerance)
{
    QFile expectedFile(expectedPath), actualFile(actualPath);
    if (!expectedFile.open(QIODevice::ReadOnly))
        return "cannot read " + expectedPath;
    if (!actualFile.open(QIODevice::ReadOnly))
        return "cannot read " + actualPath;
    const QByteArray expected = expectedFile.readAll(), actual = actualFile.readAll();
    if (expected.size() != actual.size())
        return QString("%1 bytes, expected %2").arg(actual.size()).arg(expected.size());
    for (int offset = 0; offset + 4 <= expected.size(); offset += 4) {
        // Equal words pass without being read as numbers, which lets the integers and texts
        // between the values through. Only words that differ are interpreted as floats.
        if (std::memcmp(expected.constData() + offset, actual.constData() + offset, 4) == 0)
            continue;
        float e = 0, a = 0;
        std::memcpy(&e, expected.constData() + offset, 4);
        std::memcpy(&a, actual.constData() + offset, 4);
        // Differing words of which one is infinite or NaN count as a difference, whatever the
        // tolerances.
        if (!std::isfinite(e) || !std::isfinite(a) ||
            !closeEnough(e, a, relativeTolerance, absoluteTolerance))
            return QString("byte %1: %2, expected %3").arg(offset).arg(a).arg(e);
    }
    return {};
}

namespace {

// Binary head records: KSTP, KPER, PERTIM, TOTIM, a 16-character text, NCOL, NROW, ILAY, values.
QVector<double> binaryHeadValues(const QByteArray& bytes)
{
    // Four numbers of 4 bytes, the 16-character text and three more numbers: 16 + 16 + 12 = 44.
    // NCOL therefore starts at byte 32 and NROW at byte 36.
    constexpr int headerSize = 44;
    QVector<double> values;
    for (int offset = 0; offset + headerSize <= bytes.size();) {
        qint32 columns = 0, rows = 0;
        std::memcpy(&columns, bytes.constData() + offset + 32, 4);
        std::memcpy(&rows, bytes.constData() + offset + 36, 4);
        // Multiplied in 64 bits, as damaged counts could overflow an int before the check below
        // refuses them.
        const qint64 count = qint64(columns) * rows;
        offset += headerSize;
        // A record with impossible counts or cut short discards the whole file, so that half-read
        // heads are never compared.
        if (columns <= 0 || rows <= 0 || offset + 4 * count > bytes.size())
            return {};
        for (qint64 i = 0; i < count; ++i, offset += 4) {
            float value = 0;
            std::memcpy(&value, bytes.constData() + offset, 4);
            values.append(value);
        }
    }
    return values;
}

// Formatted head records: a label line ending in the format, e.g. "(10F10.3)", then the values
// in fields of that width.
QVector<double> formattedHeadValues(const QString& text)
{
    // Captures the field width from the end of the label line: 10 from "(10F10.3)".
    static const QRegularExpression format("\\(\\s*\\d*\\s*[A-Z]+\\s*(\\d+)[.\\d]*\\s*\\)\\s*$",
                                           QRegularExpression::CaseInsensitiveOption);
    QVector<double> values;
    int width = 0;
    for (const QString& line : text.split('\n')) {
        const QString trimmed = line.trimmed();
        const auto label = format.match(trimmed);
        if (label.hasMatch()) {
            width = label.captured(1).toInt();
            continue;
        }
        // Cut by width and not at spaces, because full fields touch: "-12345.678-12345.678" is two
        // values of width 10. Until a label has set the width, lines are skipped.
        for (int start = 0; width > 0 && start < line.size(); start += width) {
            const QString field = line.mid(start, width).trimmed();
            if (field.isEmpty())
                continue;
            bool ok = false;
            values.append(field.toDouble(&ok));
            // One field that is not a number discards the whole file, as a damaged binary record
            // does.
            if (!ok)
                return {};
        }
    }
    return values;
}

}  // namespace

QVector<double> headFileValues(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // In a binary file bytes 16 to 31 hold the record's text, padded with spaces around HEAD. A
    // file too short for that is read as formatted text.
    const bool binary = bytes.mid(16, 16).trimmed() == "HEAD";
    return binary ? binaryHeadValues(bytes) : formattedHeadValues(QString::fromLatin1(bytes));
}

QString compareHeadFiles(const QString& expectedPath, const QString& actualPath, double relativeTolerance,
                         double absoluteTolerance)
{
    const QVector<double> expected = headFileValues(expectedPath), actual = headFileValues(actualPath);
    // Without this check two files that hold no readable heads would pass as equal. An unreadable
    // actual file shows up below as 0 values.
    if (expected.isEmpty())
        return "no heads in " + expectedPath;
    if (actual.size() != expected.size())
        return QString("%1 head values, expected %2").arg(actual.size()).arg(expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        if (std::isnan(expected[i]) && std::isnan(actual[i]))
            continue;  // both runs left the cell without a head
        if (!closeEnough(expected[i], actual[i], relativeTolerance, absoluteTolerance))
            return QString("value %1: %2, expected %3").arg(i).arg(actual[i]).arg(expected[i]);
    }
    return {};
}

}  // namespace testsupport

#include "support/EngineRun.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace testsupport {

bool EngineRun::normalTermination() const
{
    return started && exitCode == 0 && output.contains("Normal termination of simulation");
}

QString mf2005Path()
{
    // The build puts the engines it compiles beside the test programs.
    const QString path = QCoreApplication::applicationDirPath() + "/mf2005";
    return QFileInfo(path).isExecutable() ? path : QString();
}

QVector<EngineRun> runMf2005(const QVector<QPair<QString, QString>>& folderAndNameFile,
                             int timeoutMs)
{
    std::vector<std::unique_ptr<QProcess>> processes;
    QVector<EngineRun> runs(folderAndNameFile.size());
    for (const auto& [folder, nameFile] : folderAndNameFile) {
        auto process = std::make_unique<QProcess>();
        process->setWorkingDirectory(folder);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(mf2005Path(), {nameFile});
        processes.push_back(std::move(process));
    }
    for (int i = 0; i < runs.size(); ++i) {
        QProcess& process = *processes[size_t(i)];
        runs[i].started = process.waitForStarted();
        if (runs[i].started && process.waitForFinished(timeoutMs))
            runs[i].exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        else
            process.kill();
        runs[i].output = QString::fromLocal8Bit(process.readAll());
    }
    return runs;
}

QMap<QString, QStringList> nameFileEntries(const QString& nameFilePath)
{
    QMap<QString, QStringList> entries;
    QFile file(nameFilePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entries;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        if (fields.size() < 3 || fields[0].startsWith('#'))
            continue;
        entries[fields[0].toUpper()].append(fields[2]);
    }
    return entries;
}

namespace {

bool closeEnough(double expected, double actual, double relativeTolerance, double absoluteTolerance)
{
    const double difference = std::fabs(expected - actual);
    return difference <= absoluteTolerance ||
           difference <= relativeTolerance * std::max(std::fabs(expected), std::fabs(actual));
}

// "  VOLUMETRIC BUDGET FOR ENTIRE MODEL AT END OF TIME STEP   10, STRESS PERIOD   1"
const QRegularExpression budgetHeading(
    "VOLUMETRIC BUDGET FOR ENTIRE MODEL AT END OF TIME STEP\\s+(\\d+),\\s*STRESS PERIOD\\s+(\\d+)");
// A budget line holds a cumulative term and a rate term: "NAME = value   NAME = value".
const QRegularExpression budgetTerm("([A-Z][A-Z0-9 _\\-]*?)\\s*=\\s*(\\S+)");

}  // namespace

QVector<BudgetEntry> listingBudgets(const QString& listingPath)
{
    QVector<BudgetEntry> entries;
    QFile file(listingPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entries;
    QTextStream in(&file);
    QString step;
    QString direction;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const auto heading = budgetHeading.match(line);
        if (heading.hasMatch()) {
            step = QString("step %1 period %2").arg(heading.captured(1), heading.captured(2));
            direction.clear();
            continue;
        }
        if (step.isEmpty())
            continue;
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith("IN:") || trimmed.startsWith("OUT:")) {
            direction = trimmed.section(':', 0, 0);
            continue;
        }
        if (trimmed.startsWith("PERCENT DISCREPANCY")) {
            step.clear();  // the block's last line
            continue;
        }
        auto terms = budgetTerm.globalMatch(line);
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
        if (std::memcmp(expected.constData() + offset, actual.constData() + offset, 4) == 0)
            continue;
        float e = 0, a = 0;
        std::memcpy(&e, expected.constData() + offset, 4);
        std::memcpy(&a, actual.constData() + offset, 4);
        if (!std::isfinite(e) || !std::isfinite(a) ||
            !closeEnough(e, a, relativeTolerance, absoluteTolerance))
            return QString("byte %1: %2, expected %3").arg(offset).arg(a).arg(e);
    }
    return {};
}

}  // namespace testsupport

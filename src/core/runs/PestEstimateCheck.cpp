/*
 * Reads the observation tables of two residuals files and compares them by name, so that the
 * estimates of a run can be refused when this machine's model does not reproduce the master's
 * values. readResiduals turns each file into a list of values, differences matches the master's
 * list against the other one and gives its findings as text lines, and refusalText joins those
 * lines into the message shown. An empty list from differences means agreement.
 */
#include "core/runs/PestEstimateCheck.h"

#include "core/files/FileFunctions.h"

#include <QHash>

#include <cmath>

namespace {

constexpr int kMostTold = 5;

bool sameAnswer(double a, double b)
{
    // The tolerance scales with the larger magnitude: 100 and 100.0005 agree (0.0005 is within
    // about 0.001), 100 and 100.002 do not. Two zeros agree because the test is <=, not <.
    const double scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) <= PestEstimateCheck::kRelativeTolerance * scale;
}

}  // namespace

QList<PestEstimateCheck::Value> PestEstimateCheck::readResiduals(const QString& path)
{
    QByteArray text;
    if (!readRegularFile(path, text))
        return {};
    QList<Value> values;
    bool inTable = false;
    for (const QByteArray& raw : text.split('\n')) {
        const QStringList fields = QString::fromLatin1(raw).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Whatever stands before this heading is skipped, so the preamble cannot be taken for
        // observations.
        if (fields.size() >= 4 && fields.at(0).compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0
            && fields.at(3).compare(QLatin1String("Modelled"), Qt::CaseInsensitive) == 0) {
            inTable = true;
            continue;
        }
        if (!inTable || fields.size() < 4)
            continue;
        Value value;
        // Upper case on both sides lets the two files match whatever case each writes.
        value.name = fields.at(0).toUpper();
        value.modelled = fields.at(3).toDouble(&value.number);
        // "nan" and "inf" can parse as doubles, hence the extra test for a finite value.
        value.number = value.number && std::isfinite(value.modelled);
        values << value;
    }
    return values;
}

QStringList PestEstimateCheck::differences(const QString& masterResiduals, const QString& checkResiduals, int observationCount)
{
    const QList<Value> master = readResiduals(masterResiduals);
    const QList<Value> check = readResiduals(checkResiduals);
    // Without this exit each observation of the master would be told as missing from the model's
    // run.
    if (check.isEmpty())
        return {QStringLiteral("the run on this machine gave no values (%1 is missing or empty)").arg(checkResiduals)};
    QStringList found;
    if (master.size() != observationCount)
        found << QStringLiteral("the master took %1 values for the %2 observations").arg(master.size()).arg(observationCount);
    QHash<QString, Value> checked;
    for (const Value& value : check)
        checked.insert(value.name, value);
    QStringList differ;
    for (const Value& value : master) {
        const auto own = checked.constFind(value.name);
        // Tested first, since a value that is no number cannot be compared, whatever the other
        // file holds.
        if (!value.number)
            differ << QStringLiteral("%1: the master took a value that is not a number").arg(value.name);
        else if (own == checked.cend())
            differ << QStringLiteral("%1: no such observation in the model's run").arg(value.name);
        else if (!own->number || !sameAnswer(value.modelled, own->modelled))
            differ << QStringLiteral("%1: the master took %2, the model gives %3")
                          .arg(value.name, QString::number(value.modelled, 'g', 10), QString::number(own->modelled, 'g', 10));
    }
    // Eight differing observations give five lines and "and 3 more"; the line on the count of
    // values is kept apart in found and is not cut.
    if (differ.size() > kMostTold) {
        const int more = differ.size() - kMostTold;
        differ = differ.mid(0, kMostTold);
        differ << QStringLiteral("and %1 more").arg(more);
    }
    return found + differ;
}

QString PestEstimateCheck::refusalText(const QStringList& differences, const QString& answeredRuns)
{
    return QStringLiteral("The estimates are not offered: one run of the model on this machine at them does not give the "
                          "values the master took for them (%1). At least one agent answered runs with values the model "
                          "does not give: the master's port takes agents from any machine that reaches it. The agents that "
                          "answered runs: %2. Protect the port (an SSH tunnel, or a firewall open to the agents' machines "
                          "only: File > Preferences) and run again.")
        .arg(differences.join(QStringLiteral("; ")), answeredRuns.isEmpty() ? QStringLiteral("none recorded") : answeredRuns);
}

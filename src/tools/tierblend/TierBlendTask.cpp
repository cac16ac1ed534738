/*
 * Turns per-layer values into one weighted mean per bore and date-time. The weights must be read
 * first, because readLayerValues divides by the bore totals that readWeights leaves in
 * m_groupTotals, and writeOutput then only has to add up the shares. Both readers lower-case the
 * names, so the two files may differ in case and still match.
 */
#include "tools/tierblend/TierBlendTask.h"

#include "tools/common/InputFile.h"
#include "tools/common/OutputFile.h"
#include "tools/common/ToolText.h"

namespace {

constexpr int kDigits = 12;

}  // namespace

QString TierBlendTask::groupOf(const QString& name)
{
    // Skipping empty parts makes "" and "~" give no bore at all, which readWeights reports as an
    // error.
    const QStringList parts = name.split(QLatin1Char('~'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? QString() : parts.first();
}

void TierBlendTask::execute()
{
    requireArguments(2, QStringLiteral("tierblend [--run-start <file>] <bore information file> <layer-value file> [output file]"));
    const QStringList& arguments = this->arguments();
    const QString weightFile = arguments[0];
    const QString layerValueFile = arguments[1];
    OutputFile output(arguments.value(2, layerValueFile + QStringLiteral("_1")));
    // Comes before removePrevious, which would otherwise be asked to delete an input that was also
    // named as the output.
    output.refuseOverwriting({weightFile, layerValueFile});
    output.removePrevious();

    readWeights(weightFile);
    requireOutputOfThisRun(layerValueFile);
    readLayerValues(layerValueFile);
    writeOutput(output);
    output.save();
}

void TierBlendTask::readWeights(const QString& fileName)
{
    InputFile file(fileName);
    file.forEachRecord(2, [&](const QStringList& tokens) {
        const QString name = tokens[0].toLower();
        const QString group = groupOf(name);
        if (group.isEmpty())
            file.fail(quotedToken(tokens[0]) + QStringLiteral(" names no bore"));
        // A name listed again replaces its weight.
        m_weights.insert(name, file.realAt(tokens, 1));
        // Keeps the bores in the order they first appear in the weight file, which is the order
        // writeOutput uses.
        if (!m_groups.contains(group))
            m_groups.append(group);
    });
    // A bore's total is the sum of the weights actually used, one per name.
    for (auto weight = m_weights.constBegin(); weight != m_weights.constEnd(); ++weight)
        m_groupTotals[groupOf(weight.key())] += weight.value();
}

void TierBlendTask::readLayerValues(const QString& fileName)
{
    InputFile file(fileName);
    file.forEachRecord(4, [&](const QStringList& tokens) {
        const QString name = tokens[0].toLower();
        const QDate date = QDate::fromString(tokens[1], QStringLiteral("MM/dd/yyyy"));
        const QTime time = QTime::fromString(tokens[2], QStringLiteral("hh:mm:ss"));
        if (!date.isValid() || !time.isValid())
            file.fail(quotedToken(tokens[1] + QLatin1Char(' ') + tokens[2]) + QStringLiteral(" is not a date and time as MM/dd/yyyy hh:mm:ss"));
        const double value = file.realAt(tokens, 3);
        // UTC keeps every written date-time exactly as read, daylight-saving changes included.
        DatedValue dated{QDateTime(date, time, Qt::UTC), 0.0};
        const auto total = m_groupTotals.constFind(groupOf(name));
        // Weights 2 and 6 with values 10 and 20 are stored as 2.5 and 15, which later add up to
        // 17.5. A total of zero leaves 0.0 in place of a division by zero, and a name without a
        // weight adds nothing.
        if (total != m_groupTotals.constEnd() && total.value() != 0.0)
            dated.value = m_weights.value(name) * value / total.value();
        m_layerValues.insert(name, dated);
    });
}

void TierBlendTask::writeOutput(OutputFile& output) const
{
    const QStringList names = m_layerValues.uniqueKeys();
    for (const QString& group : m_groups) {
        // With the "~" included, bore1 does not also collect the layers of bore10.
        const QString prefix = group + QLatin1Char('~');
        // The map sorts the lines of a bore by date-time, whatever order the values were read in.
        QMap<QDateTime, double> sums;
        for (const QString& name : names) {
            if (!name.startsWith(prefix))
                continue;
            // Equal keys lie next to each other in a QMultiMap, so the walk ends at the first
            // other name.
            for (auto dated = m_layerValues.constFind(name); dated != m_layerValues.constEnd() && dated.key() == name; ++dated)
                sums[dated.value().dateTime] += dated.value().value;
        }
        for (auto sum = sums.constBegin(); sum != sums.constEnd(); ++sum) {
            // All four texts go into one arg call, so a "%1" inside a bore name is not taken for a
            // place to fill.
            output.append(QStringLiteral(" %1 %2 %3 %4\r\n")
                              .arg(group, sum.key().date().toString(QStringLiteral("MM/dd/yyyy")),
                                   sum.key().time().toString(QStringLiteral("hh:mm:ss")), formatNumber(sum.value(), kDigits)));
        }
    }
}

/*
 * Decides whether a unit number given for output belongs to a listed file that cannot receive that
 * kind of record, and how serious that is. The unit is first looked up among the model's files and
 * the file's type compared with the record form. A conflict is a refusal if the records will be
 * written and only a remark otherwise; for budgets and heads, the output control tells which. That
 * file is opened and parsed again on every query, with no result kept between calls.
 */
#include "core/packages/base/WrittenUnitCheck.h"

#include "core/formats/ModflowFileModel.h"
#include "core/formats/ModflowInputFile.h"
#include "core/formats/ModflowInputReader.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModflowRunSettings.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/packages/oc/OCFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <stdexcept>

namespace {

// The comparison is exact and case-sensitive, so a type spelled otherwise counts as one that takes
// no records.
bool takes(const QString& type, WrittenUnitCheck::Records records)
{
    using Records = WrittenUnitCheck::Records;
    if (type == QLatin1String("data(binary)") || type == QLatin1String("dataglo(binary)"))
        return records == Records::Unformatted;
    if (type == QLatin1String("data") || type == QLatin1String("dataglo") || type == QLatin1String("list"))
        return records == Records::Formatted;
    return false;  // a file the engine reads
}

// The output control of the package's model read as the engine reads it; none without an
// output-control file (so none without a model) or where it cannot be read (its own import
// refuses it).
std::optional<OCFile> outputControlOf(const ZModflowPackage& package)
{
    const ModflowInputFile* entry = package.engineFiles().GetInputFileByType(QStringLiteral("oc"));
    const ZModflowDiscretization* dis = package.grid().discretization;
    QFile file(entry ? entry->fileName : QString());
    if (!entry || !dis || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    // The output control is read against the number of time steps in each stress period, so the
    // discretization must already hold its periods.
    QList<int> stepCounts;
    for (const auto& period : dis->periods)
        stepCounts.append(period.nTimeSteps);
    QTextStream in(&file);
    ModflowInputReader reader(in, entry->fileName);
    try {
        return OCFile::read(reader, stepCounts, dis->NLAY, package.runSettings().freeFormatInput);
    } catch (const std::exception&) {
        // A failed read looks the same to callers as having no output control: nothing counts as
        // saved, and a unit conflict stays a remark instead of a refusal.
        return std::nullopt;
    }
}

// True as soon as one step has any one of the listed flags set; the flags need not occur together.
bool anyStepSets(const std::optional<OCFile>& oc,
                 std::initializer_list<bool OCFile::StepOutputs::*> outputs)
{
    if (!oc)
        return false;
    return std::any_of(oc->steps.cbegin(), oc->steps.cend(), [&](const OCFile::StepOutputs& step) {
        return std::any_of(outputs.begin(), outputs.end(), [&](bool OCFile::StepOutputs::*output) {
            return step.*output;
        });
    });
}

}  // namespace

QString WrittenUnitCheck::unwritableOwner(const ModflowFileModel& files, int unit, Records records)
{
    // Zero and negative units are never looked up, and a unit that no file holds is no conflict,
    // so both give an empty string.
    const ModflowInputFile* entry = unit > 0 ? files.GetInputFileByUnit(QString::number(unit)) : nullptr;
    if (!entry || takes(entry->fileType, records))
        return QString();
    return QStringLiteral("the %1 file %2").arg(entry->fileType.toUpper(), QFileInfo(entry->fileName).fileName());
}

bool WrittenUnitCheck::budgetsSaved(const ZModflowPackage& package)
{
    return !budgetSavePeriods(package).isEmpty();
}

// Several saving steps in one period collapse into one entry: steps 1 and 5 of period 2 give just
// {2}.
QSet<int> WrittenUnitCheck::budgetSavePeriods(const ZModflowPackage& package)
{
    QSet<int> periods;
    if (const std::optional<OCFile> oc = outputControlOf(package))
        for (const OCFile::Step& step : oc->stepsWith(&OCFile::StepOutputs::saveBudget))
            periods.insert(step.first);
    return periods;
}

bool WrittenUnitCheck::headSaveFlagged(const ZModflowPackage& package)
{
    return anyStepSets(outputControlOf(package), {&OCFile::StepOutputs::saveHead});
}

// Wider than headSaveFlagged: printing heads counts too, and so does saving or printing drawdown.
bool WrittenUnitCheck::headOutputFlagged(const ZModflowPackage& package)
{
    using Outputs = OCFile::StepOutputs;
    return anyStepSets(outputControlOf(package),
                       {&Outputs::saveHead, &Outputs::printHead, &Outputs::saveDrawdown, &Outputs::printDrawdown});
}

// There are three outcomes: an empty string with `refused` false when the unit is fine, a message
// with `refused` true when `written` holds, and a message with `refused` false otherwise. A caller
// must therefore test both the text and the flag. `unwritten` and `kept` appear only in the last
// message.
QString WrittenUnitCheck::outputUnitProblem(const ZModflowPackage& package, int unit, Records records,
                                            const QString& name, const QString& what, bool written,
                                            const QString& unwritten, const QString& kept, bool& refused)
{
    refused = false;
    const QString owner = unit > 0 ? unwritableOwner(package.engineFiles(), unit, records) : QString();
    if (owner.isEmpty())
        return QString();
    refused = written;
    // The owner goes in together with the texts after it, in one arg call, so a file name
    // containing something like "%4" is not taken for a placeholder.
    if (refused)
        return QStringLiteral("%1 is %2, the unit of %3, which the engine cannot write %4 into; it stops on writing "
                              "them there")
            .arg(name)
            .arg(unit)
            .arg(owner, what);
    return QStringLiteral("%1 is %2, the unit of %3; %4, so the engine never writes %5 there; %6")
        .arg(name)
        .arg(unit)
        .arg(owner, unwritten, what, kept);
}

QString WrittenUnitCheck::budgetUnitProblem(const ZModflowPackage& package, int unit, const QString& name,
                                            bool& refused)
{
    refused = false;
    if (unit <= 0)
        return QString();
    const QString owner = unwritableOwner(package.engineFiles(), unit, Records::Unformatted);
    if (owner.isEmpty())
        return QString();
    // Asked only once a conflicting file is found, because the answer means reading the output
    // control from disk; an ordinary unit returns before that.
    refused = budgetsSaved(package);
    if (refused)
        return QStringLiteral("%1 is %2, the unit of %3, which the engine cannot write budget records into; it stops "
                              "on saving the budget there")
            .arg(name)
            .arg(unit)
            .arg(owner);
    return QStringLiteral("%1 is %2, the unit of %3; no step of the output control saves the budget, so the engine "
                          "never writes there; kept as the program's own budget unit")
        .arg(name)
        .arg(unit)
        .arg(owner);
}

// A refusal is raised with or without a log, while a remark is dropped when `log` is null. `in`
// only supplies the location for the message, and nothing is read from it here, so call this while
// the stream still stands where the unit was read.
void WrittenUnitCheck::checkBudgetUnit(QTextStream& in, const ZModflowPackage& package, int unit,
                                       const QString& name, QTextStream* log)
{
    bool refused = false;
    const QString problem = budgetUnitProblem(package, unit, name, refused);
    if (refused)
        ModflowInputReader::refuseAt(in, problem);
    if (log && !problem.isEmpty())
        *log << ModflowInputReader::warningLine(ModflowInputReader::locationAt(in) + QStringLiteral(": ") + problem);
}

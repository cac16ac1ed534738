/*
 * Keeps the parameter list in step with the model, with PEST's results and with the control file.
 * SearchParameters() gathers names and values from the packages and enters the new ones;
 * readEstimates() and takeEstimates() bring estimated values back into the list;
 * WriteParameterData() writes the entries that EstimatedParameters() lets through. Names and ties
 * entered here are checked by the same rules that are registered for stored projects. Groups are
 * referred to by number, so several methods consult the owner's group list.
 */
#include "core/pest/PestParameterData.h"

#include "core/values/RecordXml.h"
#include "core/formats/PestNames.h"
#include "core/project/StoredFileNames.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ZModflowPackage.h"
#include "core/pest/PestData.h"
#include "core/pest/PestDocument.h"
#include "core/pest/PestParameterGroupData.h"
#include "core/pest/PestText.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

namespace {

// The names "pest.pst" and the templates take as they are stored, as PEST reads them: a project
// that stores one PEST would not read is refused when it is opened.
QString parameterNameProblem(const QString& name)
{
    return PestNames::nameProblem(name);
}

// "none" stands for no tie and is exempt from the name rule.
QString tiedNameProblem(const QString& name)
{
    return name == QLatin1String("none") ? QString() : PestNames::nameProblem(name);
}

// Registration and the later entryProblem() calls must use the same key, or an entry would not be
// checked by the rules registered here.
const char* const kParameterRow = "MDT_PestParameter_BasicSettingsXML";

// The initializer is what matters: it registers the two name checks during static initialization.
// The constant itself is not read here.
[[maybe_unused]] const bool kParameterNamesRead = StoredFileNames::add(
    kParameterRow,
    StoredFileNames::attributes({{"PARNME", "the PEST parameter", nullptr, parameterNameProblem},
                                 {"PARTIED", "the parameter a PEST parameter is tied to", nullptr, tiedNameProblem}}));

struct ParameterUses
{
    int count = 0;
    double sum = 0.0;
};

// A suggested bound as a person would type it: six significant digits, without the last-digit
// noise of a converted unit (0.00864, not 0.00863999999999998).
double suggestedBound(double value)
{
    return QString::number(value, 'g', 6).toDouble();
}

// The new entry is inactive, so it stays out of the control file until it is switched on. A mean
// of 8.64 gives the bounds 0.00864 and 8640; a mean of -2 gives -2000 and -0.002, which keeps the
// lower bound below the upper one.
PestParameter foundParameter(const QString& name, double mean)
{
    PestParameter parameter;
    parameter.isActive = 0;
    parameter.PARNME = name;
    parameter.PARVAL1 = mean;
    // Three orders of magnitude either side; a negative value's thousandfold is its lower bound.
    parameter.PARLBND = suggestedBound(mean < 0 ? mean * 1000.0 : mean / 1000.0);
    parameter.PARUBND = suggestedBound(mean < 0 ? mean / 1000.0 : mean * 1000.0);
    parameter.PARTRANS = PestParameter::Log;
    // These names replace the log default by no transform and a relative change limit. The match
    // is case-sensitive and may lie anywhere in the name.
    if (name.contains(QLatin1String("WEL")) || name.contains(QLatin1String("RCH"))) {
        parameter.PARTRANS = PestParameter::None;
        parameter.PARCHGLIM = 0;
    }
    // Replaces the thousandfold bound: a mean of 0.2 would otherwise get 200.
    if (name.contains(QLatin1String("SY")))
        parameter.PARUBND = 1.0;
    // "HK_3" fills the two places with "HK" and "3"; further parts are ignored, and a name without
    // an underscore keeps an empty description.
    const QStringList parts = name.split(QLatin1Char('_'));
    if (parts.size() >= 2)
        parameter.Description = PestText::translated("%1; Parameter #%2").arg(parts[0], parts[1]);
    return parameter;
}

// One parameter's line of "pest.par": its name, value, scale and offset.
struct EstimatedValue
{
    QString name;
    double value = 0.0;
    double scale = 1.0;
    double offset = 0.0;
};

// The line's parameter; false for the header line, blank lines and a line whose value, scale or
// offset is not a number.
bool readEstimatedValue(const QString& line, EstimatedValue& estimate)
{
    // Commas and blanks both separate, and skipping empty parts makes ", " count as one separator.
    static const QRegularExpression separators(QStringLiteral("[,\\s\\t]"));
    const QStringList parts = line.simplified().split(separators, Qt::SkipEmptyParts);
    // Four fields are needed; any after the fourth are ignored.
    if (parts.size() <= 3)
        return false;
    // A heading of four or more words passes the count above, so the number checks must reject it.
    // The estimate may be partly filled by then, and callers use it only on true.
    bool value = false, scale = false, offset = false;
    estimate.name = parts[0];
    estimate.value = parts[1].toDouble(&value);
    estimate.scale = parts[2].toDouble(&scale);
    estimate.offset = parts[3].toDouble(&offset);
    return value && scale && offset;
}

// Per parameter (name in upper case) what `of` makes of its line.
QMap<QString, double> readEstimatedValues(const QString& path, double (*of)(const EstimatedValue&))
{
    // An empty map stands both for a file that cannot be opened and for one without a usable line.
    QMap<QString, double> estimates;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return estimates;
    QTextStream in(&file);
    while (!in.atEnd()) {
        EstimatedValue estimate;
        // insert() replaces an earlier value, so the last line of a name counts.
        if (readEstimatedValue(in.readLine(), estimate))
            estimates.insert(estimate.name.toUpper(), of(estimate));
    }
    return estimates;
}

}  // namespace

QMap<QString, double> PestParameterData::readEstimates(const QString& path)
{
    return readEstimatedValues(path, [](const EstimatedValue& estimate) { return estimate.value; });
}

// A line with value 2.5, scale 10 and offset 1 yields 26 here, while readEstimates() yields 2.5.
// PARVAL1 is written beside SCALE and OFFSET, so it takes the unscaled number.
QMap<QString, double> PestParameterData::readModelValues(const QString& path)
{
    // What PEST writes into a template's marker.
    return readEstimatedValues(path, [](const EstimatedValue& estimate) {
        return estimate.value * estimate.scale + estimate.offset;
    });
}

// The keys must already be in upper case, as readEstimates() makes them. A result of 0 means that
// no name matched or that the matching values were already equal.
int PestParameterData::takeEstimates(const QMap<QString, double>& estimates)
{
    int taken = 0;
    QSet<QString> named;
    for (PestParameter& parameter : parameters) {
        const QString name = parameter.PARNME.simplified().toUpper();
        const auto found = estimates.constFind(name);
        // The name is marked as seen even when its value does not change, so a later entry of the
        // same name is left alone in either case.
        if (found == estimates.cend() || named.contains(name))
            continue;
        named.insert(name);  // the control file lists the first entry of a name only
        if (parameter.PARVAL1 != found.value()) {
            parameter.PARVAL1 = found.value();
            ++taken;
        }
    }
    return taken;
}

// Each use is expected as "name@value". Uses are summed per name over all packages before anything
// is entered: "HK_1@2" and "HK_1@4" give one entry valued 3.
void PestParameterData::SearchParameters()
{
    const QList<ZModflowPackage*> packages = owner->TakingPartPackages();
    if (packages.isEmpty())
        return;
    WaitScope wait;
    QStringList uses;
    for (ZModflowPackage* package : packages) {
        UserInteraction::current().statusNote(PestText::translated("Search for parameters in %1").arg(package->m_qsDisplayName));
        uses += PestData::parameterUses(*package, false);
    }
    // Inactive entries count as known too, so a repeated search does not add them again. Taking
    // the names once is enough, because the map below merges repeated uses.
    const QStringList known = GetParameterNames(false);
    QMap<QString, ParameterUses> found;  // ordered by QString comparison
    for (const QString& use : uses) {
        const QStringList parts = use.split(QLatin1Char('@'));
        if (parts.size() < 2 || known.contains(parts[0]))
            continue;
        ParameterUses& sum = found[parts[0]];
        ++sum.count;
        sum.sum += parts[1].toDouble();  // 0 when unreadable
    }
    QStringList refused;
    // An entry of the map exists only once a use was counted, so the count is at least 1. Refusals
    // are collected, and one warning after the loop names them together.
    for (auto it = found.cbegin(); it != found.cend(); ++it)
        if (const QString problem = enterFoundParameter(it.key(), it.value().sum / it.value().count); !problem.isEmpty())
            refused << problem;
    UserInteraction::current().statusNote(QString());
    if (!refused.isEmpty())
        UserInteraction::warning(PestText::translated("These parameters of the model's data are not taken:\n%1")
                                     .arg(refused.join(QLatin1Char('\n'))));
}

// Does not look for an existing entry of the name; SearchParameters() has filtered known names
// before calling.
QString PestParameterData::enterFoundParameter(const QString& name, double value)
{
    const QString problem = StoredFileNames::entryProblem(kParameterRow, "PARNME", name);
    if (!problem.isEmpty())
        return QStringLiteral("the parameter \"%1\": %2").arg(name, problem);
    parameters.append(foundParameter(name, value));
    return QString();
}

// The index counts from 0, the message from 1. Both checks come before the assignment, so a
// refusal leaves the entry as it was.
QString PestParameterData::enterTie(int index, const QString& tied)
{
    if (index < 0 || index >= parameters.size())
        return QStringLiteral("There is no parameter %1.").arg(index + 1);
    const QString problem = StoredFileNames::entryProblem(kParameterRow, "PARTIED", tied);
    if (!problem.isEmpty())
        return QStringLiteral("The parameter \"%1\" is not tied to \"%2\": %3.").arg(parameters.at(index).PARNME, tied, problem);
    parameters[index].PARTIED = tied;
    return QString();
}

// Groups 3, 1, 3 give the indices 2, 0. The order decides the order of the lines in the parameter
// groups section.
QList<int> PestParameterData::GetUsedGroupIndices() const
{
    const int groupCount = owner->parameterGroups->groups.size();
    QList<int> indices;
    for (const PestParameter& parameter : parameters) {
        const int index = parameter.PARGP - 1;
        if (index >= 0 && index < groupCount && !indices.contains(index))
            indices.append(index);
    }
    return indices;
}

// An inactive entry is passed over before its name is compared, so with activeOnly a later active
// entry of the same name still counts.
QStringList PestParameterData::GetParameterNames(bool activeOnly) const
{
    QStringList names;
    for (const PestParameter& parameter : parameters)
        if ((!activeOnly || parameter.isActive) && !names.contains(parameter.PARNME))
            names.append(parameter.PARNME);
    return names;
}

// The pointers refer to elements of parameters and hold only until that list is changed.
QList<const PestParameter*> PestParameterData::EstimatedParameters(const QStringList& templateNames,
                                                                   QStringList* problems) const
{
    const int groupCount = owner->parameterGroups->groups.size();
    QList<const PestParameter*> estimated;
    QSet<QString> written;
    for (const PestParameter& parameter : parameters) {
        if (!parameter.isActive || !templateNames.contains(parameter.PARNME))
            continue;
        // Checked before the name is marked as written, so an entry with a bad group does not
        // block a later, valid entry of the same name.
        if (parameter.PARGP < 1 || parameter.PARGP > groupCount) {
            if (problems)
                *problems << PestText::translated("...Parameter %1 names the group PG%2, which does not exist; it is left out.")
                                 .arg(parameter.PARNME)
                                 .arg(parameter.PARGP);
            continue;
        }
        if (written.contains(parameter.PARNME)) {
            if (problems)
                *problems << PestText::translated("...Parameter %1 is listed more than once; only its first entry is written.")
                                 .arg(parameter.PARNME);
            continue;
        }
        written.insert(parameter.PARNME);
        estimated.append(&parameter);
    }
    return estimated;
}

// Left-out entries are reported to the log and do not make the call fail; the heading is written
// even when no entry follows.
bool PestParameterData::WriteParameterData(QTextStream* log, QTextStream& out)
{
    using PestText::real;
    out << "* parameter data\r\n";
    QStringList problems;
    const QList<const PestParameter*> estimated = EstimatedParameters(owner->CollectTemplateParameterNames(), &problems);
    for (const QString& problem : problems)
        PestText::log(log, problem + QStringLiteral("\r\n"));
    for (const PestParameter* p : estimated) {
        // The words stand in the order of the Transform codes 0 to 3 and must stay in step with
        // the enum.
        const QString transform = PestText::choice(p->writtenTransform(), {"none", "log", "fixed", "tied"});
        out << QStringList{p->PARNME, transform, PestText::flag(p->PARCHGLIM, "factor", "relative"), real(p->PARVAL1),
                           real(p->PARLBND), real(p->PARUBND), QStringLiteral("PG%1").arg(p->PARGP), real(p->SCALE),
                           real(p->OFFSET), QString::number(p->DERCOM)}
                   .join(QLatin1Char(' '))
            << "\r\n";
    }
    // A second pass, because PEST expects the tie lines after the data lines of all parameters.
    // Testing writtenTransform() again gives a tie line to exactly those entries shown as "tied"
    // above.
    for (const PestParameter* p : estimated)
        if (p->writtenTransform() == PestParameter::Tied)
            out << p->PARNME << ' ' << p->PARTIED << "\r\n";
    return true;
}

bool PestParameterData::writeXML()
{
    return PestDocument::storeList(owner->modelObject(), typeKey, dataVersion, parameters);
}

// The element name must match the one PestParameter::writeXML() writes, or stored entries would
// not be found.
bool PestParameterData::readXML()
{
    return PestDocument::readList(owner->modelObject(), typeKey, QStringLiteral("PestParameterData::readXML"), QStringLiteral("PestParameter"), dataVersion,
                                  parameters);
}

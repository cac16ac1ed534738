// The texts of the set-up a PEST build writes as they are, held to what PEST and its programs read
// before anything is written.

#include "core/pest/PestData.h"

#include "core/formats/PestNames.h"
#include "core/model/ZModflowPackage.h"
#include "core/observations/ObservationPoint.h"
#include "core/pest/PestControlData.h"
#include "core/pest/PestDrawdownObservationData.h"
#include "core/pest/PestHeadObservationData.h"
#include "core/pest/PestLakeStageObservationData.h"
#include "core/pest/PestParameterData.h"
#include "core/pest/PestPriorInformationData.h"
#include "core/pest/PestStreamflowObservationData.h"

#include <QHash>
#include <QSet>

namespace {

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

using ByName = QHash<QString, const PestParameter*>;  // by name in lower case: PEST's comparison

// Returns an empty text when the tie can stand. A parameter that gets here is itself tied, so the
// test for a tie to itself has to come before the one on the target's transform, which would
// otherwise answer with the message about fixed or tied targets.
QString tiedProblem(const PestParameter& parameter, const ByName& estimated)
{
    const QString& tied = parameter.PARTIED;
    if (const QString problem = PestNames::nameProblem(tied); !problem.isEmpty())
        return problem;
    // Only estimated parameters are in the map, so a name that exists in the project but is not
    // estimated gives null here too.
    const PestParameter* to = estimated.value(tied.toLower());
    if (!to)
        return QStringLiteral("it names no parameter PEST estimates");
    if (to == &parameter)
        return QStringLiteral("a parameter cannot be tied to itself");
    // This also refuses chains: with a tied to b and b tied to c, the tie of a is refused because
    // b is itself tied.
    const int transform = to->writtenTransform();
    if (transform == PestParameter::Fixed || transform == PestParameter::Tied)
        return QStringLiteral("PEST ties a parameter only to one it adjusts, not to a fixed or tied one");
    return QString();
}

// Checks one term of an equation that has already been read without a problem; an empty result
// means that the term can be written as it stands.
QString termProblem(const PestNames::Equation::Term& term, const ByName& estimated)
{
    const PestParameter* parameter = estimated.value(term.parameter.toLower());
    if (!parameter)
        return QStringLiteral("it names the parameter %1, which PEST does not estimate").arg(quoted(term.parameter));
    const int transform = parameter->writtenTransform();
    if (transform == PestParameter::Fixed || transform == PestParameter::Tied)
        return QStringLiteral("the parameter %1 is fixed or tied: PEST takes prior information of the parameters it "
                              "adjusts only").arg(quoted(term.parameter));
    // The term has to be spelled the way the parameter is transformed. For a log-transformed hk1,
    // "log(hk1)" passes and plain "hk1" is refused; for an hk1 without the log transform it is the
    // other way round.
    const bool logarithm = transform == PestParameter::Log;
    if (term.logarithm != logarithm)
        return QStringLiteral("the parameter %1 is %2log-transformed: PEST reads it as %3")
            .arg(quoted(term.parameter), logarithm ? QString() : QStringLiteral("not "),
                 logarithm ? QStringLiteral("log(%1)").arg(term.parameter) : term.parameter);
    return QString();
}

// A name that PEST's programs (mod2obs, tierblend, reachprobe, poolprobe) read as one word of a
// line: no blank or comma, nothing that ends the line, a letter of the files' Latin-1; and for a
// bore none of the "~" tierblend splits the bore's layers at.
QString pointNameProblem(const QString& name, bool bore)
{
    if (name.isEmpty())
        return QStringLiteral("it is empty");
    // The first unfit character decides. The limit 0xff lets "é" (0xe9) through and refuses "ł"
    // (0x142); tabs and line ends are caught as blanks.
    for (const QChar c : name)
        if (c.isSpace() || c == QLatin1Char(',') || c.category() == QChar::Other_Control || c.unicode() > 0xff ||
            (bore && c == QLatin1Char('~')))
            return QStringLiteral("PEST's programs read it as one word of a line (no blank, comma or control character, "
                                  "a letter of Latin-1%1)").arg(bore ? QStringLiteral(", no \"~\"") : QString());
    return QString();
}

}  // namespace

// Gathers the problems instead of stopping at the first, so that they can be shown together; an
// empty list means that nothing was refused. Nothing in the set-up is changed.
QStringList PestData::refusedTexts() const
{
    QStringList problems;
    const QList<const PestParameter*> estimated = parameters->EstimatedParameters(CollectTemplateParameterNames());
    ByName byName;
    // The map has to be complete before the checks below start, since a parameter may be tied to
    // one that comes later in the list.
    for (const PestParameter* parameter : estimated)
        byName.insert(parameter->PARNME.toLower(), parameter);
    for (const PestParameter* parameter : estimated) {
        if (const QString problem = PestNames::nameProblem(parameter->PARNME); !problem.isEmpty())
            problems << QStringLiteral("the parameter %1: %2").arg(quoted(parameter->PARNME), problem);
        // The tie is looked at only when the transform to be written is Tied, so text left in
        // PARTIED by another setting does no harm.
        if (parameter->writtenTransform() == PestParameter::Tied)
            if (const QString problem = tiedProblem(*parameter, byName); !problem.isEmpty())
                problems << QStringLiteral("the parameter %1 tied to %2: %3")
                                .arg(quoted(parameter->PARNME), quoted(parameter->PARTIED), problem);
    }

    const PestObservationData* kinds[] = {headObservations.get(), drawdownObservations.get(),
                                          streamflowObservations.get(), lakeStageObservations.get()};
    // The observations' names go in before the first equation is looked at, so a label is compared
    // with them and with the labels of the equations before it.
    QSet<QString> names;  // the observations' and the equations' labels, in lower case
    for (const PestObservationData* kind : kinds)
        for (int n = kind->CountObservations() - 1; n >= 0; --n)
            names.insert(kind->observationName(n).toLower());
    for (const PriorInformation& equation : priorInformation->equations) {
        // An inactive equation is not checked, and its label stays free for another one.
        if (!equation.isActive)
            continue;
        const PestNames::Equation read = PestNames::readEquation(equation.Equation);
        // Each later check runs only while the problem is still empty, so an equation is reported
        // once, with the first thing found wrong.
        QString problem = read.problem;
        if (problem.isEmpty() && names.contains(read.label.toLower()))
            problem = QStringLiteral("its label %1 is also an observation's or another equation's").arg(quoted(read.label));
        for (int t = 0; t < read.terms.size() && problem.isEmpty(); ++t)
            problem = termProblem(read.terms[t], byName);
        if (!problem.isEmpty())
            problems << QStringLiteral("the prior information %1: %2").arg(quoted(equation.Equation), problem);
        // Added after the check, or the equation would clash with itself. With two active
        // equations labelled "pi1" and "PI1", the first passes this test and the second is
        // refused.
        names.insert(read.label.toLower());
    }

    // PEST reads a line of its model input/output section as two names separated by blanks.
    for (ZModflowPackage* package : TakingPartPackages())
        if (!parameterUses(*package, true).isEmpty())
            for (const QString& name : {package->templateFilename(), package->m_qsOutputFileName})
                if (name.contains(QLatin1Char(' ')))
                    problems << QStringLiteral("the file %1 of %2: PEST reads the names of its line of \"pest.pst\" "
                                               "separated by blanks").arg(quoted(name), package->m_qsDisplayName);

    if (hasHeadObservations || hasDrawdownObservations)
        for (const BorePoint& bore : borePoints())
            if (const QString problem = pointNameProblem(bore.point->name, true); !problem.isEmpty())
                problems << QStringLiteral("the observation point %1: %2").arg(quoted(bore.point->name), problem);
    // The casts give both pointers the base type, which the braced list needs to have one element
    // type. These points are not checked as bores, so a "~" in their names is accepted.
    for (const PestObservationData* kind : {static_cast<const PestObservationData*>(streamflowObservations.get()),
                                            static_cast<const PestObservationData*>(lakeStageObservations.get())})
        if (kind->CountObservations() > 0)
            for (const ObservationPoint* point : kind->TakingPartPoints())
                if (const QString problem = pointNameProblem(point->name, false); !problem.isEmpty())
                    problems << QStringLiteral("the observation point %1: %2").arg(quoted(point->name), problem);
    // A point that is observed for both streamflow and lake stage gives the same text twice; one
    // is kept, in its first place.
    problems.removeDuplicates();
    return problems;
}

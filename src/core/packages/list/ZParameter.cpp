/*
 * Fills a list parameter from one definition line, taking the fields by position and stopping at
 * the first one refused. A blank line changes nothing; after a later refusal PARNAM and PARTYP
 * already hold the new line's values, so callers must test the result before using the members.
 */
#include "core/packages/list/ZParameter.h"

#include "core/formats/ModflowInputReader.h"

bool ZParameter::readDefinition(const QString& line, const QMap<QString, double>& pvalValues, QString* problem)
{
    const QStringList fields = ModflowInputReader::freeFields(line.toUpper());
    if (fields.isEmpty()) {
        if (problem)
            *problem = QStringLiteral("the parameter definition is blank");
        return false;
    }
    auto refused = [&](const QString& field, const char* what) {
        if (problem)
            *problem = ModflowInputReader::notANumber(field, QLatin1String(what));
        return false;
    };

    PARNAM = fields.value(0);
    PARTYP = fields.value(1);
    Parval = 0.0;
    if (fields.size() > 2 && !ModflowInputReader::toReal(fields.at(2), Parval))
        return refused(fields.at(2), "Parval of the parameter definition");
    // Indexes without a bounds check, so each call first makes sure that the line has the field.
    auto count = [&](int index, const char* name, int least, int& value) {
        if (!ModflowInputReader::toInteger(fields.at(index), value)) {
            if (problem)
                *problem = ModflowInputReader::wholeNumberProblem(fields.at(index), QLatin1String(name));
            return false;
        }
        if (value >= least)
            return true;
        if (problem)
            *problem = QStringLiteral("%1 is %2; it must be at least %3").arg(QLatin1String(name)).arg(value).arg(least);
        return false;
    };
    NLST = 0;
    if (fields.size() > 3 && !count(3, "NLST", 0, NLST))
        return false;
    timeVarying = (fields.size() >= 6 && fields.at(4) == QLatin1String("INSTANCES")) ? 1 : 0;
    NUMINST = 1;
    if (timeVarying && !count(5, "NUMINST", 1, NUMINST))
        return false;

    // Looked up last, so a Parval that does not convert fails the line even where a PVAL value
    // would replace it. PARNAM is upper case here and the map's keys lower case.
    const auto pval = pvalValues.constFind(PARNAM.toLower());
    if (pval != pvalValues.constEnd()) Parval = pval.value();
    return true;
}

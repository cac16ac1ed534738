/*
 * Reads the line that opens a parameter definition into its name, type, value, cluster count and
 * optional instance count, either from separated fields or from columns ten characters wide. The
 * whole line is put in upper case first, so keywords match however they were typed.
 */
#include "core/formats/MF2KParameter.h"

#include "core/formats/ModflowInputReader.h"

namespace {

// A real of a parameter file (Fortran's "D" exponent reads as "E"); ok is false for anything
// but a finite number.
double parameterReal(const QString& text, bool* ok)
{
    double value = 0.0;
    *ok = ModflowInputReader::toReal(text, value);
    return value;
}

}  // namespace

MF2KParameter::MF2KParameter(const QString& line, bool freeFormat)
{
    const QString upper = line.toUpper();
    if (freeFormat)
        parseFree(upper);
    else
        parseFixed(upper);
}

void MF2KParameter::parseFree(const QString& line)
{
    const QStringList fields = ParameterCluster::splitFields(line);
    // A line of fewer than four fields sets none of these members.
    if (fields.size() > 3) {
        PARNAM = fields.at(0);
        PARTYP = fields.at(1).simplified();
        Parval = parameterReal(fields.at(2), &valid);
        // The count is converted only after a good value, as toInt() would overwrite the failure
        // noted in `valid`.
        if (valid)
            NCLU = fields.at(3).toInt(&valid);
    }
    if (fields.size() > 5 && fields.at(4) == QLatin1String("INSTANCES")) {
        hasInstances = true;
        NUMINST = fields.at(5).toInt(&valid);
    }
}

void MF2KParameter::parseFixed(const QString& line)
{
    // Columns 1 to 10; a longer name is cut there.
    PARNAM = line.left(10).simplified();
    PARTYP = line.mid(10, 10).simplified();
    Parval = parameterReal(line.mid(20, 10), &valid);
    if (valid)
        NCLU = line.mid(30, 10).trimmed().toInt(&valid);
    // The word may stand anywhere within columns 41 to 50.
    if (ModflowInputReader::fixedColumns(line, 41, 50).contains(QLatin1String("INSTANCES"))) {
        hasInstances = true;
        NUMINST = ModflowInputReader::fixedColumns(line, 51, 60).trimmed().toInt(&valid);
    }
}

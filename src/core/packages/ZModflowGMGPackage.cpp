/*
 * Moves the solver's settings between the fields in memory, the attributes of the stored settings
 * and the four data lines of the input file. An import takes the lines strictly in order, because
 * the IADAMP of the second line decides how many values the third must hold, and the ISC of the
 * third decides whether a RELAX line is required. Writer and importer depend on the same positions
 * within a line, so a change to one needs the same change in the other.
 */
#include "packages/ZModflowGMGPackage.h"

#include "app/XEnum.h"
#include "common/RecordXml.h"
#include "formats/ModflowInputReader.h"
#include "formats/ModflowReadError.h"
#include "packages/SolverInputLines.h"

#include <QTextStream>

#include <cmath>

namespace {

constexpr int kRelativeReducedResidual = 2;
constexpr int kIluWithRelaxation = 4;

const ZModflowSolverPackage::Identity kGMG = {
    PackageKind::GMG, "Geometric MultiGrid (GMG)",
    "Modflow Geometric Multigrid Solver Package", "GMG", 303, "ZModflowGMGPackage"};

// A list choice from the file: values past the last choice become 0, which the log notes.
void readChoice(const QStringList& values, int index, int last, const char* name, int& field, QTextStream* log)
{
    // Starts at -1 so that a value left unset is told apart from a 0 in the file; the field then
    // keeps what it held.
    int value = -1;
    SolverInputLines::readAbsInt(values, index, value);
    if (value < 0)
        return;
    // With a last choice of 4, a 7 is logged and stored as 0, while a 4 is stored as it is.
    if (value > last) {
        if (log)
            *log << QStringLiteral("%1 %2 is not one of 0 to %3 and is replaced by 0.\r\n")
                        .arg(QLatin1String(name)).arg(value).arg(last);
        value = 0;
    }
    field = value;
}

}  // namespace

ZModflowGMGPackage::ZModflowGMGPackage(ZModflowData* model) : ZModflowSolverPackage(model, kGMG)
{
    // Called in this body, where virtual calls already reach this class's overrides; within the
    // base constructor they would not.
    GetBasicSettingsXML();
}

void ZModflowGMGPackage::writeSettings(QXmlStreamWriter& w) const
{
    // The names are the stored format and readSettings looks up the same ones, so renaming one
    // here alone loses that setting on loading. DUP, DLOW and CHGLIMIT are stored whatever IADAMP
    // is, unlike in the input file.
    RecordXml::write(w, "RCLOSE", RCLOSE);
    RecordXml::write(w, "IITER", IITER);
    RecordXml::write(w, "HCLOSE", HCLOSE);
    RecordXml::write(w, "MXITER", MXITER);
    RecordXml::write(w, "DAMP", DAMP);
    RecordXml::write(w, "IADAMP", IADAMP);
    RecordXml::write(w, "IOUTGMG", IOUTGMG);
    RecordXml::write(w, "IUNITMHC", IUNITMHC);
    RecordXml::write(w, "ISM", ISM);
    RecordXml::write(w, "ISC", ISC);
    RecordXml::write(w, "DUP", DUP);
    RecordXml::write(w, "DLOW", DLOW);
    RecordXml::write(w, "CHGLIMIT", CHGLIMIT);
    RecordXml::write(w, "RELAX", RELAX);
}

void ZModflowGMGPackage::readSettings(const QXmlStreamAttributes& a)
{
    RecordXml::read(a, "RCLOSE", RCLOSE);
    RecordXml::read(a, "IITER", IITER);
    RecordXml::read(a, "HCLOSE", HCLOSE);
    RecordXml::read(a, "MXITER", MXITER);
    RecordXml::read(a, "DAMP", DAMP);
    RecordXml::read(a, "IADAMP", IADAMP);
    RecordXml::read(a, "IOUTGMG", IOUTGMG);
    RecordXml::read(a, "IUNITMHC", IUNITMHC);
    RecordXml::read(a, "ISM", ISM);
    RecordXml::read(a, "ISC", ISC);
    RecordXml::read(a, "DUP", DUP);
    RecordXml::read(a, "DLOW", DLOW);
    RecordXml::read(a, "CHGLIMIT", CHGLIMIT);
    RecordXml::read(a, "RELAX", RELAX);
}

void ZModflowGMGPackage::writeDataLines(QTextStream& out) const
{
    out << real(RCLOSE) << ' ' << IITER << ' ' << real(HCLOSE) << ' ' << MXITER << "\r\n";
    out << real(DAMP) << ' ' << IADAMP << ' ' << IOUTGMG << ' ' << IUNITMHC << "\r\n";
    out << ISM << ' ' << ISC;
    // The line holds five values with IADAMP 2 and two otherwise, the same rule importDataLines
    // applies.
    if (IADAMP == kRelativeReducedResidual)
        out << ' ' << real(DUP) << ' ' << real(DLOW) << ' ' << real(CHGLIMIT);
    out << "\r\n" << real(RELAX) << "\r\n";
}

bool ZModflowGMGPackage::importDataLines(SolverInputLines& lines, QTextStream* log)
{
    // Both lines are taken before a field changes, so if either is refused by an exception the
    // settings stay as they were.
    const QStringList line1 = lines.requireValues(QStringLiteral("RCLOSE IITER HCLOSE MXITER"));
    const QStringList line2 = lines.requireValues(QStringLiteral("DAMP IADAMP IOUTGMG"));
    SolverInputLines::readAbsDouble(line1, 0, RCLOSE);
    SolverInputLines::readAbsInt(line1, 1, IITER);
    SolverInputLines::readAbsDouble(line1, 2, HCLOSE);
    SolverInputLines::readAbsInt(line1, 3, MXITER);
    SolverInputLines::readAbsDouble(line2, 0, DAMP);
    // MODFLOW-2005 stops on an IADAMP other than 0, 1 or 2.
    readChoice(line2, 1, 2, "IADAMP", IADAMP, log);
    readChoice(line2, 2, 3, "IOUTGMG", IOUTGMG, log);
    // Taken after IADAMP is settled, since the length test uses the stored choice: an IADAMP of 3
    // has become 0 by now, and two values are enough.
    const QStringList line3 = lines.requireValues(QStringLiteral("ISM ISC"));
    // The engine reads DUP DLOW CHGLIMIT on the same line when IADAMP is 2.
    if (IADAMP == kRelativeReducedResidual && line3.size() < 5)
        throw ModflowReadError(QStringLiteral("IADAMP is 2, so the line must hold ISM ISC DUP DLOW CHGLIMIT"));
    readChoice(line3, 0, 1, "ISM", ISM, log);
    readChoice(line3, 1, 4, "ISC", ISC, log);
    if (IADAMP == kRelativeReducedResidual) {
        SolverInputLines::readAbsDouble(line3, 2, DUP);
        SolverInputLines::readAbsDouble(line3, 3, DLOW);
        SolverInputLines::readAbsDouble(line3, 4, CHGLIMIT);
    }
    // The engine reads RELAX only for the ILU smoother with relaxation (ISC 4); otherwise a
    // RELAX line is kept when it holds a number, and its absence or text is no fault.
    if (ISC == kIluWithRelaxation) {
        SolverInputLines::readAbsDouble(lines.requireValues(QStringLiteral("RELAX")), 0, RELAX);
    } else {
        // The number goes to a local first, so RELAX keeps its value when the line is missing or
        // starts with text; a leading -0.9 is stored as 0.9.
        double relax = 0.0;
        const QStringList line4 = lines.takeValues();
        if (!line4.isEmpty() && ModflowInputReader::toReal(line4.first(), relax))
            RELAX = std::fabs(relax);
    }
    return true;
}

#include "core/packages/gmg/ZModflowGMGPackage.h"

#include "core/app/XEnum.h"
#include "core/values/SettingTable.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"
#include "core/packages/solver/SolverInputLines.h"

#include <QTextStream>

#include <cmath>

namespace {

constexpr int kRelativeReducedResidual = 2;
constexpr int kIluWithRelaxation = 4;

const ZModflowSolverPackage::Identity kGMG = {PackageKind::GMG, "ZModflowGMGPackage"};

// The stored settings, in written order.
const SettingTable<ZModflowGMGPackage>& gmgSettings()
{
    static const SettingTable<ZModflowGMGPackage> table{
        {"RCLOSE", &ZModflowGMGPackage::RCLOSE},
        {"IITER", &ZModflowGMGPackage::IITER},
        {"HCLOSE", &ZModflowGMGPackage::HCLOSE},
        {"MXITER", &ZModflowGMGPackage::MXITER},
        {"DAMP", &ZModflowGMGPackage::DAMP},
        {"IADAMP", &ZModflowGMGPackage::IADAMP},
        {"IOUTGMG", &ZModflowGMGPackage::IOUTGMG},
        {"IUNITMHC", &ZModflowGMGPackage::IUNITMHC},
        {"ISM", &ZModflowGMGPackage::ISM},
        {"ISC", &ZModflowGMGPackage::ISC},
        {"DUP", &ZModflowGMGPackage::DUP},
        {"DLOW", &ZModflowGMGPackage::DLOW},
        {"CHGLIMIT", &ZModflowGMGPackage::CHGLIMIT},
        {"RELAX", &ZModflowGMGPackage::RELAX},
    };
    return table;
}

}  // namespace

ZModflowGMGPackage::ZModflowGMGPackage(const PackageParts& parts) : ZModflowSolverPackage(parts, kGMG)
{
    GetBasicSettingsXML();
}

void ZModflowGMGPackage::writeSettings(QXmlStreamWriter& w) const
{
    gmgSettings().write(w, *this);
}

void ZModflowGMGPackage::readSettings(const QXmlStreamAttributes& a)
{
    gmgSettings().read(a, *this);
}

void ZModflowGMGPackage::writeDataLines(QTextStream& out) const
{
    out << real(RCLOSE) << ' ' << IITER << ' ' << real(HCLOSE) << ' ' << MXITER << "\r\n";
    out << real(DAMP) << ' ' << IADAMP << ' ' << IOUTGMG << ' ' << IUNITMHC << "\r\n";
    out << ISM << ' ' << ISC;
    if (IADAMP == kRelativeReducedResidual)
        out << ' ' << real(DUP) << ' ' << real(DLOW) << ' ' << real(CHGLIMIT);
    out << "\r\n" << real(RELAX) << "\r\n";
}

// As MODFLOW-2005 reads the file: lines 1, 3 and 4 each list-directed from the one line (a short
// one stops the engine), line 2 with its word reader (a missing value is 0).
bool ZModflowGMGPackage::importDataLines(SolverInputLines& lines, QTextStream* log)
{
    const QStringList line1 = lines.requireLineOf({"RCLOSE", "IITER", "HCLOSE", "MXITER"});
    RCLOSE = SolverInputLines::realAt(line1, 0, "RCLOSE");
    IITER = SolverInputLines::wholeAt(line1, 1, "IITER");
    HCLOSE = SolverInputLines::closureAt(line1, 2, "HCLOSE");
    MXITER = SolverInputLines::iterationsAt(line1, 3, "MXITER");
    // The engine's outer closure test compares the residual's norm, never negative, with RCLOSE.
    SolverInputLines::requireClosure(RCLOSE, "RCLOSE");
    IITER = lines.keptAs(IITER, qMax(IITER, 1), "IITER",
                         QStringLiteral("the inner iterations the engine makes for an IITER below 1"), log);

    const QStringList line2 = lines.requireWords(QStringLiteral("DAMP IADAMP IOUTGMG"));
    const double damp = SolverInputLines::realAt(line2, 0, "DAMP");
    DAMP = lines.keptAs(damp, damp > 0.0 && damp <= 1.0 ? damp : 1.0, "DAMP",
                        QStringLiteral("the value the engine takes for a DAMP not above 0 or above 1"), log);
    IADAMP = SolverInputLines::wholeAt(line2, 1, "IADAMP");
    SolverInputLines::requireChoice(IADAMP, "IADAMP", 0, 2, "stops on any other value");
    // The engine prints as 0 below 0 and as 3 (to the screen) above 3.
    const int printout = SolverInputLines::wholeAt(line2, 2, "IOUTGMG");
    IOUTGMG = lines.keptAs(printout, qBound(0, printout, 3), "IOUTGMG",
                           QStringLiteral("the printout the engine gives for it"), log);

    // The engine sets DUP, DLOW and CHGLIMIT to 0 before it reads them: a null value keeps 0.
    const QStringList line3 = lines.requireLineOf(IADAMP == kRelativeReducedResidual
                                                      ? QStringList{"ISM", "ISC", "DUP", "DLOW", "CHGLIMIT"}
                                                      : QStringList{"ISM", "ISC"},
                                                  {{}, {}, "0", "0", "0"});
    ISM = SolverInputLines::wholeAt(line3, 0, "ISM");
    ISC = SolverInputLines::wholeAt(line3, 1, "ISC");
    SolverInputLines::requireChoice(ISM, "ISM", 0, 1, "builds no smoother for any other value");
    SolverInputLines::requireChoice(ISC, "ISC", 0, 4, "stops on any other value");
    if (IADAMP == kRelativeReducedResidual) {
        DUP = SolverInputLines::notNegativeAt(line3, 2, "DUP");
        DLOW = SolverInputLines::notNegativeAt(line3, 3, "DLOW");
        CHGLIMIT = SolverInputLines::notNegativeAt(line3, 4, "CHGLIMIT");
    }
    // The engine reads RELAX only for the ILU smoother with relaxation (ISC 4); otherwise a
    // RELAX line is kept when it holds a number, and its absence or text is no fault.
    if (ISC == kIluWithRelaxation) {
        RELAX = SolverInputLines::notNegativeAt(lines.requireLineOf({"RELAX"}, {"0"}), 0, "RELAX");
    } else {
        double relax = 0.0;
        const QStringList line4 = lines.takeValues();
        if (!line4.isEmpty() && ModflowInputReader::toReal(line4.first(), relax) && relax >= 0.0)
            RELAX = relax;
    }
    return true;
}

/*
 * Moves the PCGN solver's settings between three forms: the members, the stored attributes and the
 * data lines of the solver's input file. Storage runs in both directions through one table. The
 * import takes up to four items in order, refuses what the engine would stop on, and keeps other
 * out-of-range values as the engine itself would take them. ITER_MO steers both import and
 * writing: at 1 there are two data lines, above 1 there are four. IPUNIT, the last value of item
 * 4, also decides whether the name file gets an entry for the progress reports.
 */
#include "core/packages/pcgn/ZModflowPCGNPackage.h"

#include "core/app/XEnum.h"
#include "core/values/SettingTable.h"
#include "core/formats/ModflowFileModel.h"
#include "core/formats/ModflowInputFile.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"
#include "core/packages/solver/SolverInputLines.h"
#include "core/packages/base/WrittenUnitCheck.h"


#include <QTextStream>

#include <cmath>

namespace {

const ZModflowSolverPackage::Identity kPCGN = {PackageKind::PCGN, "ZModflowPCGNPackage"};

// The next item: the engine takes the file's first four lines that are neither blank nor
// comments; in free format each item's values must all stand on its line, in fixed format the
// 10-column fields a line does not reach read as 0.
QStringList nextItem(SolverInputLines& lines, const QStringList& names, const QString& item, bool freeFormat)
{
    // importDataLines looks for a data line itself before items 3 and 4 and settles a short file
    // with zeros, so from there this refusal concerns items 1 and 2.
    if (!lines.findFirstDataLine())
        throw ModflowReadError(QStringLiteral("the file ends before %1 (%2); the engine reads it from a line the file "
                                              "does not hold")
                                   .arg(item, names.join(' ')));
    return freeFormat ? lines.requireLineOf(names) : lines.takeValues();
}

// A choice 0 to 2 of the adaptive modes, which the engine takes as 0 outside them.
int modeAt(const SolverInputLines& lines, const QStringList& values, int index, const char* name, QTextStream* log)
{
    // A mode of 2 passes as it is, while 3 or -1 becomes 0. keptAs is given both the value read
    // and the value kept, with the reason for the log.
    const int mode = SolverInputLines::wholeAt(values, index, name);
    return lines.keptAs(mode, mode >= 0 && mode <= 2 ? mode : 0, name,
                        QStringLiteral("the value the engine takes for a mode outside 0 to 2"), log);
}

// The stored settings, in written order.
const SettingTable<ZModflowPCGNPackage>& pcgnSettings()
{
    // writeSettings and readSettings both go through this table, so a new member is neither stored
    // nor read back until it has a row here.
    static const SettingTable<ZModflowPCGNPackage> table{
        {"ITER_MO", &ZModflowPCGNPackage::ITER_MO},
        {"ITER_MI", &ZModflowPCGNPackage::ITER_MI},
        {"CLOSE_R", &ZModflowPCGNPackage::CLOSE_R},
        {"CLOSE_H", &ZModflowPCGNPackage::CLOSE_H},
        {"RELAX", &ZModflowPCGNPackage::RELAX},
        {"IFILL", &ZModflowPCGNPackage::IFILL},
        {"ADAMP", &ZModflowPCGNPackage::ADAMP},
        {"DAMP", &ZModflowPCGNPackage::DAMP},
        {"DAMP_LB", &ZModflowPCGNPackage::DAMP_LB},
        {"RATE_D", &ZModflowPCGNPackage::RATE_D},
        {"CHGLIMIT", &ZModflowPCGNPackage::CHGLIMIT},
        {"ACNVG", &ZModflowPCGNPackage::ACNVG},
        {"CNVG_LB", &ZModflowPCGNPackage::CNVG_LB},
        {"MCNVG", &ZModflowPCGNPackage::MCNVG},
        {"RATE_C", &ZModflowPCGNPackage::RATE_C},
        {"IPUNIT", &ZModflowPCGNPackage::IPUNIT},
    };
    return table;
}

}  // namespace

ZModflowPCGNPackage::ZModflowPCGNPackage(const PackageParts& parts) : ZModflowSolverPackage(parts, kPCGN)
{
    // This runs in the constructor body, after the member defaults are set, so that stored values
    // replace the defaults and not the other way round. A virtual call from here also reaches this
    // class's readSettings, which it would not from the base class's constructor.
    GetBasicSettingsXML();
}

void ZModflowPCGNPackage::writeSettings(QXmlStreamWriter& w) const
{
    pcgnSettings().write(w, *this);
}

void ZModflowPCGNPackage::readSettings(const QXmlStreamAttributes& a)
{
    pcgnSettings().read(a, *this);
}

// The engine writes its progress and timings as text to these units: a unit the name file opens
// for reading (any entry but DATA and LIST), or for unformatted records (DATA(BINARY)), stops it.
void ZModflowPCGNPackage::requireWritableUnit(int unit, const char* name) const
{
    const ModflowFileModel& files = engineFiles();
    // An empty owner means that the unit can take formatted text, and the check ends without
    // effect.
    const QString owner = WrittenUnitCheck::unwritableOwner(files, unit, WrittenUnitCheck::Records::Formatted);
    if (owner.isEmpty())
        return;
    // The refusal is already decided at this point; the file type only picks which of the two
    // reasons the message gives.
    const bool binary = files.GetInputFileByUnit(QString::number(unit))->fileType.endsWith(QLatin1String("(binary)"));
    throw ModflowReadError(QStringLiteral("%1 is %2, the unit of %3, %4; it stops on writing there")
                               .arg(QLatin1String(name))
                               .arg(unit)
                               .arg(owner, binary ? QStringLiteral("which the engine opens for unformatted records")
                                                  : QStringLiteral("which the engine reads")));
}

QList<NameFileOutput> ZModflowPCGNPackage::outputFiles() const
{
    if (IPUNIT <= 0 || !isSelectedSolver())
        return {};
    return {{QStringLiteral("DATA"), IPUNIT, QStringLiteral("modflow.pcgn.progress")}};
}

// firstMissing is 3 or 4. With 3 both items are reset; with 4 the values just read from item 3
// stay and only item 4 is reset. Without the reset the members would keep what they held before,
// such as the defaults 0.001 for CNVG_LB and 1 for MCNVG, where the engine works with zeros.
void ZModflowPCGNPackage::keepMissingItemsAsZeros(const SolverInputLines& lines, int firstMissing, QTextStream* log)
{
    if (firstMissing <= 3) {
        ADAMP = 0;
        DAMP = 0.5;  // what the engine takes for a DAMP of 0
        DAMP_LB = RATE_D = CHGLIMIT = 0.0;
    }
    ACNVG = 0;
    CNVG_LB = RATE_C = 0.0;
    MCNVG = 0;
    // With 0 here outputFiles names no progress file.
    IPUNIT = 0;
    // The log may be null; the settings are reset either way.
    if (log)
        *log << ModflowInputReader::warningLine(
            QStringLiteral("%1: the file ends before %2, which ITER_MO above 1 asks for; the engine reads %3 as zeros, "
                           "and so %4 kept as 0%5")
                .arg(lines.location(), firstMissing <= 3 ? QStringLiteral("items 3 and 4") : QStringLiteral("item 4"),
                     firstMissing <= 3 ? QStringLiteral("them") : QStringLiteral("it"),
                     firstMissing <= 3 ? QStringLiteral("they are") : QStringLiteral("it is"),
                     firstMissing <= 3 ? QStringLiteral(" (DAMP as 0.5, the value the engine takes for a DAMP of 0)")
                                       : QString()));
}

void ZModflowPCGNPackage::writeDataLines(QTextStream& out) const
{
    out << ITER_MO << ' ' << ITER_MI << ' ' << real(CLOSE_R) << ' ' << real(CLOSE_H) << "\r\n";
    // The two zeros fill the places of UNIT_PC and UNIT_TS. The class has no member for either, so
    // units read from an imported file do not come back here.
    out << real(RELAX) << ' ' << IFILL << " 0 0\r\n";
    // The import stops at the same point, so the lines written for ITER_MO 1 are the lines it
    // reads.
    if (ITER_MO <= 1)
        return;
    out << ADAMP << ' ' << real(DAMP) << ' ' << real(DAMP_LB) << ' ' << real(RATE_D) << ' ' << real(CHGLIMIT) << "\r\n";
    out << ACNVG << ' ' << real(CNVG_LB) << ' ' << MCNVG << ' ' << real(RATE_C) << ' ' << IPUNIT << "\r\n";
}

// Returns true or throws. The members are assigned one by one as the items are read, so a refusal
// in item 2 leaves the values of item 1 already in place; a caller that wants the former settings
// back has to restore them itself.
bool ZModflowPCGNPackage::importDataLines(SolverInputLines& lines, QTextStream* log)
{
    const bool freeFormat = freeFormatFile();
    const QStringList item1 = nextItem(lines, {"ITER_MO", "ITER_MI", "CLOSE_R", "CLOSE_H"}, QStringLiteral("item 1"), freeFormat);
    ITER_MO = SolverInputLines::iterationsAt(item1, 0, "ITER_MO");
    ITER_MI = SolverInputLines::iterationsAt(item1, 1, "ITER_MI");
    CLOSE_R = SolverInputLines::realAt(item1, 2, "CLOSE_R");
    CLOSE_H = SolverInputLines::realAt(item1, 3, "CLOSE_H");
    // The engine's inner closure test takes the square of CLOSE_R.
    if (CLOSE_R == 0.0)
        SolverInputLines::requireClosure(CLOSE_R, "CLOSE_R");
    // A CLOSE_R of -0.5 is kept as 0.5, since both square to 0.25 and the test comes out the same.
    // Zero has no such equivalent and was refused just before.
    CLOSE_R = lines.keptAs(CLOSE_R, std::fabs(CLOSE_R), "CLOSE_R",
                           QStringLiteral("as the engine's closure test takes its square"), log);
    // A linear problem (ITER_MO 1) tests no head closure.
    if (ITER_MO > 1)
        SolverInputLines::requireClosure(CLOSE_H, "CLOSE_H");
    const QStringList item2 = nextItem(lines, {"RELAX", "IFILL", "UNIT_PC", "UNIT_TS"}, QStringLiteral("item 2"), freeFormat);
    RELAX = SolverInputLines::notNegativeAt(item2, 0, "RELAX");
    IFILL = SolverInputLines::wholeAt(item2, 1, "IFILL");
    SolverInputLines::requireChoice(IFILL, "IFILL", 0, 1, "makes no preconditioner arrays for any other value");
    // Both units are only checked, not kept: a file that names an unusable one is refused although
    // the value would not be written again.
    requireWritableUnit(SolverInputLines::wholeAt(item2, 2, "UNIT_PC"), "UNIT_PC");
    requireWritableUnit(SolverInputLines::wholeAt(item2, 3, "UNIT_TS"), "UNIT_TS");
    // The members of items 3 and 4 keep the values they held, as a linear problem has no such
    // lines.
    if (ITER_MO <= 1)
        return true;
    const QString asked = QStringLiteral("item %1, which ITER_MO above 1 asks for");
    // The engine reads the four items from its copies of the file's first four data lines; those
    // the file does not hold it reads as zeros.
    if (!lines.findFirstDataLine()) {
        // A file that ends here is accepted, unlike one that ends before item 1 or 2.
        keepMissingItemsAsZeros(lines, 3, log);
        return true;
    }
    const QStringList item3 = nextItem(lines, {"ADAMP", "DAMP", "DAMP_LB", "RATE_D", "CHGLIMIT"}, asked.arg(3), freeFormat);
    ADAMP = modeAt(lines, item3, 0, "ADAMP", log);
    const double damp = SolverInputLines::realAt(item3, 1, "DAMP");
    // A DAMP of 1.0 stays, while 0, -0.2 and 1.5 all become 0.5.
    DAMP = lines.keptAs(damp, damp > 0.0 && damp <= 1.0 ? damp : 0.5, "DAMP",
                        QStringLiteral("the value the engine takes for a DAMP not above 0 or above 1"), log);
    DAMP_LB = SolverInputLines::notNegativeAt(item3, 2, "DAMP_LB");
    RATE_D = SolverInputLines::notNegativeAt(item3, 3, "RATE_D");
    CHGLIMIT = SolverInputLines::notNegativeAt(item3, 4, "CHGLIMIT");
    // Item 3 is complete by now, so only the members of item 4 are reset.
    if (!lines.findFirstDataLine()) {
        keepMissingItemsAsZeros(lines, 4, log);
        return true;
    }
    const QStringList item4 = nextItem(lines, {"ACNVG", "CNVG_LB", "MCNVG", "RATE_C", "IPUNIT"}, asked.arg(4), freeFormat);
    ACNVG = modeAt(lines, item4, 0, "ACNVG", log);
    CNVG_LB = SolverInputLines::notNegativeAt(item4, 1, "CNVG_LB");
    const int magnification = SolverInputLines::wholeAt(item4, 2, "MCNVG");
    // The sign has to be checked before the cap: qMin would let -2 through unchanged, while it
    // turns 9 into 6.
    SolverInputLines::requireNotNegative(magnification, "MCNVG");
    MCNVG = lines.keptAs(magnification, qMin(magnification, 6), "MCNVG",
                         QStringLiteral("the value the engine takes for an MCNVG above 6"), log);
    RATE_C = SolverInputLines::notNegativeAt(item4, 3, "RATE_C");
    // Unlike the units of item 2 this one is kept, and above 0 it makes outputFiles name a file
    // for the reports.
    IPUNIT = SolverInputLines::wholeAt(item4, 4, "IPUNIT");
    requireWritableUnit(IPUNIT, "IPUNIT");
    return true;
}

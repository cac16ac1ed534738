/*
 * Carries the NWT solver's settings between the members, their stored attributes and the engine's
 * text input. One table of names and members serves both storing and loading. The text input is
 * positional, so writeDataLines and importDataLines have to agree on the order of values. OPTIONS
 * decides whether anything follows the options word, and LINMETH which of two layouts the second
 * line has, so both must be known before that line is read.
 */
#include "core/packages/nwt/ZModflowNWTPackage.h"

#include "core/app/XEnum.h"
#include "core/values/SettingTable.h"
#include "core/formats/ModflowReadError.h"
#include "core/packages/solver/SolverInputLines.h"

#include "core/formats/ModflowInputReader.h"
#include <QTextStream>

namespace {

const ZModflowSolverPackage::Identity kNWT = {PackageKind::NWT, "ZModflowNWTPackage"};

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QStringList tokens(const QString& line)
{
    return ModflowInputReader::freeFields(line);
}

// A list choice the file gives from `first`, kept as its place in the list.
int choiceAt(const QStringList& values, int index, const char* name, int first, int last)
{
    // The file's own range is checked first, then the number is shifted to start at 0. With
    // `first` 1, a 2 in the file is kept as 1, and writeDataLines adds the 1 again for ILUMETHOD;
    // with `first` 0 the number stays as it is.
    const int value = SolverInputLines::wholeAt(values, index, name);
    SolverInputLines::requireChoice(value, name, first, last, "knows no other");
    return value - first;
}

// The stored settings, in written order.
const SettingTable<ZModflowNWTPackage>& nwtSettings()
{
    // Built on the first call and shared from then on. The strings are the names under which
    // values are stored, so changing one cuts the link to settings stored earlier. The last four
    // entries are stored with the rest but play no part in the engine's file.
    static const SettingTable<ZModflowNWTPackage> table{
        {"HEADTOL", &ZModflowNWTPackage::HEADTOL},
        {"FLUXTOL", &ZModflowNWTPackage::FLUXTOL},
        {"MAXITEROUT", &ZModflowNWTPackage::MAXITEROUT},
        {"THICKFACT", &ZModflowNWTPackage::THICKFACT},
        {"LINMETH", &ZModflowNWTPackage::LINMETH},
        {"IPRNWT", &ZModflowNWTPackage::IPRNWT},
        {"IBOTAV", &ZModflowNWTPackage::IBOTAV},
        {"OPTIONS", &ZModflowNWTPackage::OPTIONS},
        {"IPHDRY", &ZModflowNWTPackage::IPHDRY},
        {"CONTINUE", &ZModflowNWTPackage::CONTINUE},
        {"DBDTHETA", &ZModflowNWTPackage::DBDTHETA},
        {"DBDKAPPA", &ZModflowNWTPackage::DBDKAPPA},
        {"DBDGAMMA", &ZModflowNWTPackage::DBDGAMMA},
        {"MOMFACT", &ZModflowNWTPackage::MOMFACT},
        {"BACKFLAG", &ZModflowNWTPackage::BACKFLAG},
        {"MAXBACKITER", &ZModflowNWTPackage::MAXBACKITER},
        {"BACKTOL", &ZModflowNWTPackage::BACKTOL},
        {"BACKREDUCE", &ZModflowNWTPackage::BACKREDUCE},
        {"MAXITINNER", &ZModflowNWTPackage::MAXITINNER},
        {"ILUMETHOD", &ZModflowNWTPackage::ILUMETHOD},
        {"LEVFILL", &ZModflowNWTPackage::LEVFILL},
        {"STOPTOL", &ZModflowNWTPackage::STOPTOL},
        {"MSDR", &ZModflowNWTPackage::MSDR},
        {"IACL", &ZModflowNWTPackage::IACL},
        {"NORDER", &ZModflowNWTPackage::NORDER},
        {"LEVEL", &ZModflowNWTPackage::LEVEL},
        {"NORTH", &ZModflowNWTPackage::NORTH},
        {"IREDSYS", &ZModflowNWTPackage::IREDSYS},
        {"RRCTOLS", &ZModflowNWTPackage::RRCTOLS},
        {"IDROPTOL", &ZModflowNWTPackage::IDROPTOL},
        {"EPSRN", &ZModflowNWTPackage::EPSRN},
        {"HCLOSEXMD", &ZModflowNWTPackage::HCLOSEXMD},
        {"MXITERXMD", &ZModflowNWTPackage::MXITERXMD},
        {"OptionsExpanded", &ZModflowNWTPackage::OptionsExpanded},
        {"IterationExpanded", &ZModflowNWTPackage::IterationExpanded},
        {"CriteriaExpanded", &ZModflowNWTPackage::CriteriaExpanded},
        {"OptionalParameterExpanded", &ZModflowNWTPackage::OptionalParameterExpanded},
    };
    return table;
}

}  // namespace

ZModflowNWTPackage::ZModflowNWTPackage(const PackageParts& parts) : ZModflowSolverPackage(parts, kNWT)
{
    // The members' initialisers have already run here, so a loaded setting is not overwritten by
    // its default.
    GetBasicSettingsXML();
}

QString ZModflowNWTPackage::optionsKeyword() const
{
    QString keyword;
    switch (OPTIONS) {
    case Simple: keyword = QStringLiteral("SIMPLE"); break;
    case Moderate: keyword = QStringLiteral("MODERATE"); break;
    case Specified: keyword = QStringLiteral("SPECIFIED"); break;
    // Takes Complex and also a number outside the list, so the line always carries an options
    // word.
    default: keyword = QStringLiteral("COMPLEX"); break;
    }
    // CONTINUE is a word of its own and moves the values behind it one place on, which
    // importDataLines allows for.
    return CONTINUE ? keyword + QStringLiteral(" CONTINUE") : keyword;
}

void ZModflowNWTPackage::writeSettings(QXmlStreamWriter& w) const
{
    nwtSettings().write(w, *this);
}

void ZModflowNWTPackage::readSettings(const QXmlStreamAttributes& a)
{
    nwtSettings().read(a, *this);
}

void ZModflowNWTPackage::writeDataLines(QTextStream& out) const
{
    // The options word must stay the eighth value, index 7, where the import looks for it. LINMETH
    // is written as the engine's number, 1 for GMRES and 2 otherwise, not as the member's own
    // value.
    out << real(HEADTOL) << ' ' << real(FLUXTOL) << ' ' << MAXITEROUT << ' ' << real(THICKFACT) << ' '
        << (LINMETH == GMRES ? 1 : 2) << ' ' << flag(IPRNWT) << ' ' << flag(IBOTAV) << ' ' << optionsKeyword();
    // SIMPLE, MODERATE and COMPLEX end the file's data here, without a second line.
    if (OPTIONS != Specified) {
        out << "\r\n";
        return;
    }
    out << ' ' << real(DBDTHETA) << ' ' << real(DBDKAPPA) << ' ' << real(DBDGAMMA) << ' ' << real(MOMFACT) << ' '
        << flag(BACKFLAG) << ' ';
    // With BACKFLAG off the three backtracking values are left out and only blanks take their
    // place; the import does not look for them then.
    if (BACKFLAG)
        out << MAXBACKITER << ' ' << real(BACKTOL) << ' ' << real(BACKREDUCE);
    else
        out << "  ";
    out << "\r\n";
    // ILUMETHOD is held from 0 and written from 1, so a stored 0 becomes 1. IACL and NORDER go out
    // unchanged, as their numbers in the file start at 0.
    if (LINMETH == GMRES)
        out << MAXITINNER << ' ' << ILUMETHOD + 1 << ' ' << LEVFILL << ' ' << real(STOPTOL) << ' ' << MSDR << "\r\n";
    else
        out << IACL << ' ' << NORDER << ' ' << LEVEL << ' ' << NORTH << ' ' << IREDSYS << ' ' << real(RRCTOLS) << ' '
            << IDROPTOL << ' ' << real(EPSRN) << ' ' << real(HCLOSEXMD) << ' ' << MXITERXMD << "\r\n";
}

// As MODFLOW-NWT reads the file: each item with its word reader (a missing value is 0), the
// options word the eighth of item 1, then CONTINUE or not, then the SPECIFIED values.
bool ZModflowNWTPackage::importDataLines(SolverInputLines& lines, QTextStream* log)
{
    const QStringList values = tokens(lines.takeLine());
    HEADTOL = SolverInputLines::closureAt(values, 0, "HEADTOL");
    FLUXTOL = SolverInputLines::closureAt(values, 1, "FLUXTOL");
    MAXITEROUT = SolverInputLines::iterationsAt(values, 2, "MAXITEROUT");
    THICKFACT = SolverInputLines::realAt(values, 3, "THICKFACT");
    // Written as a negated range so that a NaN, which fails both comparisons, is refused too. A
    // missing value counts as 0 and is refused as well.
    if (!(THICKFACT > 0.0 && THICKFACT < 1.0))
        throw ModflowReadError(QStringLiteral("THICKFACT is %1; the engine takes it as a portion of each cell's thickness, "
                                              "above 0 and below 1")
                                   .arg(THICKFACT));
    // choiceAt gives 0 for the file's 1 and 1 for its 2, so comparing with 1 picks ChiMD for a 2
    // and GMRES for a 1.
    LINMETH = choiceAt(values, 4, "LINMETH", 1, 2) == 1 ? ChiMD : GMRES;
    IPRNWT = SolverInputLines::wholeAt(values, 5, "IPRNWT") != 0;
    IBOTAV = SolverInputLines::wholeAt(values, 6, "IBOTAV") != 0;
    static const QStringList optionWords = {"SIMPLE", "MODERATE", "COMPLEX", "SPECIFIED"};
    // value() gives an empty string when the line has fewer than eight values, and the check below
    // then refuses the file instead of reading past the list.
    const QString keyword = values.value(7);
    if (!optionWords.contains(keyword))
        throw ModflowReadError(QStringLiteral("the options word \"%1\" is none of SIMPLE, MODERATE, COMPLEX and "
                                              "SPECIFIED; the engine stops on it")
                                   .arg(keyword));
    OPTIONS = keyword == QLatin1String("SIMPLE")     ? Simple
              : keyword == QLatin1String("MODERATE") ? Moderate
              : keyword == QLatin1String("COMPLEX")  ? Complex
                                                     : Specified;
    CONTINUE = values.value(8) == QLatin1String("CONTINUE");
    // The SPECIFIED members are not reset here; they keep the values they held before the import.
    if (OPTIONS != Specified)
        return true;
    // Where the values after the options start: DBDKAPPA, for example, is at index 10 after
    // CONTINUE and at index 9 without it.
    const int first = CONTINUE ? 9 : 8;
    const double theta = SolverInputLines::realAt(values, first, "DBDTHETA");
    // A 0 in the file, or no value at all, becomes 0.9, while 0.7 stays 0.7. The file's value is
    // passed along with the kept one.
    DBDTHETA = lines.keptAs(theta, theta < 1e-15 ? 0.9 : theta, "DBDTHETA",
                            QStringLiteral("the value the engine takes for a DBDTHETA not above 0"), log);
    DBDKAPPA = SolverInputLines::notNegativeAt(values, first + 1, "DBDKAPPA");
    DBDGAMMA = SolverInputLines::notNegativeAt(values, first + 2, "DBDGAMMA");
    MOMFACT = SolverInputLines::notNegativeAt(values, first + 3, "MOMFACT");
    // Only a number above 0 switches backtracking on, so -1 means off here, whereas IPRNWT and
    // IBOTAV take any number but 0 as on. When it is off, the three values below are not read and
    // the members keep theirs.
    BACKFLAG = SolverInputLines::wholeAt(values, first + 4, "BACKFLAG") > 0;
    if (BACKFLAG) {
        MAXBACKITER = SolverInputLines::countAt(values, first + 5, "MAXBACKITER");
        BACKTOL = SolverInputLines::notNegativeAt(values, first + 6, "BACKTOL");
        BACKREDUCE = SolverInputLines::notNegativeAt(values, first + 7, "BACKREDUCE");
    }
    // Moves on to item 2's line, and must succeed before takeLine is called for it.
    if (!lines.findFirstDataLine())
        throw ModflowReadError(QStringLiteral("the file ends before item 2, the linear solver's settings that SPECIFIED "
                                              "asks for"));
    const QStringList item2 = tokens(lines.takeLine());
    // Uses the LINMETH just read from item 1. Only the chosen solver's members are set; the other
    // solver's keep their values.
    if (LINMETH == GMRES) {
        MAXITINNER = SolverInputLines::iterationsAt(item2, 0, "MAXITINNER");
        ILUMETHOD = choiceAt(item2, 1, "ILUMETHOD", 1, 2);
        LEVFILL = SolverInputLines::countAt(item2, 2, "LEVFILL");
        STOPTOL = SolverInputLines::closureAt(item2, 3, "STOPTOL");
        MSDR = SolverInputLines::countAt(item2, 4, "MSDR");
    } else {
        IACL = choiceAt(item2, 0, "IACL", 0, 2);
        NORDER = choiceAt(item2, 1, "NORDER", 0, 2);
        LEVEL = SolverInputLines::countAt(item2, 2, "LEVEL");
        NORTH = SolverInputLines::countAt(item2, 3, "NORTH");
        const int reducedSystem = SolverInputLines::wholeAt(item2, 4, "IREDSYS");
        // A 2 in the file is kept as 0, since only 1 switches the reduction on.
        IREDSYS = lines.keptAs(reducedSystem, reducedSystem == 1 ? 1 : 0, "IREDSYS",
                               QStringLiteral("as the engine reduces the system for an IREDSYS of 1 only"), log);
        RRCTOLS = SolverInputLines::notNegativeAt(item2, 5, "RRCTOLS");
        const int dropTolerance = SolverInputLines::wholeAt(item2, 6, "IDROPTOL");
        // The opposite rule to IREDSYS: here only 0 means off, so a 2 or a -1 is kept as 1.
        IDROPTOL = lines.keptAs(dropTolerance, dropTolerance == 0 ? 0 : 1, "IDROPTOL",
                                QStringLiteral("as the engine preconditions by drop tolerance for every IDROPTOL but 0"),
                                log);
        EPSRN = SolverInputLines::notNegativeAt(item2, 7, "EPSRN");
        HCLOSEXMD = SolverInputLines::closureAt(item2, 8, "HCLOSEXMD");
        MXITERXMD = SolverInputLines::iterationsAt(item2, 9, "MXITERXMD");
    }
    return true;
}

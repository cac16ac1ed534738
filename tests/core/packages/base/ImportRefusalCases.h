#pragma once

// The damaged copies of engine models that the import refuses, each made from a fixture by one
// edit: shared by the import's refusal test and the engine check that the engine does not run
// them either.
#include "core/packages/ets/ETSFromL1a2k.h"
#include "core/packages/ets/ETSFromTest1ss.h"
#include "core/packages/lak/L1a2kLAKTwoPeriods.h"
#include "core/packages/mnw2/MNW2FromMnw1.h"
#include "core/packages/sfr2/SFR2FromTest1tr.h"
#include "core/packages/str/STRFromBcf2ss.h"
#include "core/packages/drt/DRTTwripDrainReturns.h"
#include "core/packages/uzf/UZFOverTest1trByReach.h"
#include "core/formats/ModflowInputReader.h"
#include "core/model/PackageKind.h"
#include "core/model/ZModflowData.h"
#include "core/packages/mnw2/MNW2Well.h"
#include "core/packages/fhb/ZModflowFHBPackage.h"
#include "core/packages/lak/ZModflowLAKPackage.h"
#include "core/packages/mnw1/ZModflowMNW1Package.h"
#include "core/packages/mnw2/ZModflowMNW2Package.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/packages/pcg/ZModflowPCGPackage.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "core/packages/str/ZModflowSTRPackage.h"
#include "support/TestSupport.h"
#include "support/TextEdits.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <deque>
#include <functional>

namespace refusalcases {

using testsupport::appendLine;
using testsupport::carriageReturnLineEnds;
using testsupport::duplicateLine;
using testsupport::Edit;
using testsupport::insertLine;
using testsupport::joined;
using testsupport::keepLines;
using testsupport::linesOf;
using testsupport::removeLine;
using testsupport::replaceField;
using testsupport::replaceLine;
using testsupport::wholeFile;

// The name file with the type of one entry changed (its file and unit kept): a solver file read
// as another solver's.
inline Edit retyped(const QByteArray& from, const QByteArray& to)
{
    return [=](const QByteArray& text) {
        QList<QByteArray> lines = linesOf(text);
        for (QByteArray& line : lines) {
            const QByteArray trimmed = line.trimmed();
            if (trimmed.toUpper().startsWith(from + ' '))
                line = to + ' ' + trimmed.mid(from.size()).trimmed();
        }
        return joined(lines);
    };
}

struct RefusalCase
{
    const char* what;
    const char* fixture;  // folder below mf2005, or "<set>/<folder>" of another set (its engine)
    const char* file;     // the damaged file of the folder
    Edit edit;
    // The refusal after "<damaged file>, line <line>: ".
    int line;
    const char* refusal;
    // An edit of the name file as well (a package left out that the import would refuse first).
    Edit nameFileEdit = {};
    // The engine runs the copy with the fixture's own name file: the model without the package
    // left out would not run whole.
    bool nameFileEditForImportOnly = false;
    // Changes the copy of the fixture before the damage (the damage lies in what two files say
    // together); false when it cannot.
    bool (*prepare)(const QString& copy) = nullptr;
};

// The fixture folder of a case below the fixtures, and the engine that runs its set.
template <class Case>
QString fixtureOf(const Case& c)
{
    const QString fixture = QLatin1String(c.fixture);
    return fixture.contains(QLatin1Char('/')) ? fixture : QStringLiteral("mf2005/") + fixture;
}

template <class Case>
QString engineOf(const Case& c)
{
    return fixtureOf(c).startsWith(QLatin1String("mfnwt/")) ? QStringLiteral("mfnwt") : QStringLiteral("mf2005");
}

// The name file without the lines of the given file types.
inline Edit withoutTypes(const QList<QByteArray>& types)
{
    return [=](const QByteArray& text) {
        QList<QByteArray> kept;
        for (const QByteArray& line : linesOf(text))
            if (!types.contains(line.simplified().split(' ').value(0).toUpper()))
                kept << line;
        return joined(kept);
    };
}

inline Edit unchanged()
{
    return [](const QByteArray& text) { return text; };
}

// Two edits of one file, `first` made first.
inline Edit bothEdits(const Edit& first, const Edit& second)
{
    return [=](const QByteArray& text) { return second(first(text)); };
}

// What the import says of a line ended by a carriage return alone where the engine reads on.
constexpr const char* kReadOnPastACarriageReturn =
    "the line ends in a carriage return that no line feed follows; the engine ends a record there only where it reads "
    "whole lines or fixed columns (name, solver, multiplier, zone, parameter-value, barrier, flow-transport link, "
    "word-form output-control, transport advection and dispersion files), and "
    "elsewhere reads on to the next line feed (past the end of a file of such line ends) and stops";

// The refusal of twrip's recharge cluster whose zone list gives no zone.
constexpr const char* kNoZoneOfRechargeZones =
    "the cluster of zone array RCHZONES gives no zone number (the list ends at the first 0, at a word that is not a "
    "whole number, or at the line's end); the engine stops: \"At least one zone must be specified\"";

// What the import says of an ITMP below 0 in stress period 1 of a list package but CHD.
inline const char* reusedInTheFirstPeriod(int itmp, const char* records)
{
    static std::deque<QByteArray> texts;
    texts.push_back(QStringLiteral("ITMP is %1 in stress period 1: the engine reuses the %2 of the period before, and "
                                   "before the first there are none; kept as 0, stress period 1 without %2 of its own")
                        .arg(itmp)
                        .arg(QLatin1String(records))
                        .toLatin1());
    return texts.back().constData();
}

// The refusal of an array read from unit 55, which no fixture's name file lists.
inline const char* unlistedUnit55(const char* what)
{
    static std::deque<QByteArray> texts;
    texts.push_back("the array is read from unit 55, which names no file of the name file; the engine cannot read it "
                    "there (reading " + QByteArray(what) + ")");
    return texts.back().constData();
}

// A damaged copy whose fixed-column array record of line n reads from unit 55.
inline RefusalCase unlistedUnitCase(const char* what, const char* fixture, const char* file, int line,
                                    const char* reading)
{
    return {what, fixture, file, replaceField(line, 0, "        55"), line, unlistedUnit55(reading)};
}

// A damaged copy of mnw1's wells as MNW2 wells (Mnw2FromMnw1.h), the edit made to the MNW2 file.
inline RefusalCase mnw2Case(const char* what, const Edit& edit, int line, const char* refusal)
{
    return {what, "mnw1", "mnw1.mnw", mnw2frommnw1::asMnw2(edit), line, refusal, mnw2frommnw1::mnw1EntryAsMnw2};
}

// mnw1's MNW2 wells with WELL-C pumping by a capacity table of two entries below its lift at no
// flow (item 2h `firstEntry`, then "5. 200."), its rates at CapMult 1 and its first one `rate`.
inline Edit withPumpCapacity(const QByteArray& firstEntry = "8. 100.", const QByteArray& rate = "-10000.")
{
    return mnw2frommnw1::asMnw2([=](const QByteArray& text) {
        QByteArray edited = QByteArray(text)
                                .replace("NONE 0 0 0 0\n2 15 9\n", "NONE 0 0 0 2\n2 15 9\n10. 15. 2. 0.1\n" + firstEntry +
                                                                     "\n5. 200.\n")
                                .replace("WELL-C -10000.\n", "WELL-C -10000. 1.0\n")
                                .replace("WELL-C -5000.\n", "WELL-C -5000. 1.0\n");
        return edited.replace("WELL-A -20000.\nWELL-B -30000.\nWELL-C -10000. 1.0\n",
                              "WELL-A -20000.\nWELL-B -30000.\nWELL-C " + rate + " 1.0\n");
    });
}

// A damaged copy of twrip's drains given as drain returns (TwripDrainReturns.h), the edit made to
// its drain-return file.
inline RefusalCase drtCase(const char* what, const Edit& edit, int line, const char* refusal)
{
    return {what, "twrip", "twrip.drn", twripdrainreturns::asDrainReturns(edit), line, refusal,
            twripdrainreturns::drainEntryAsDrainReturns};
}

// A damaged copy of test1tr's streams given by reach (Sfr2FromTest1tr.h), the edit made to its SFR file.
inline RefusalCase sfr2Case(const char* what, const Edit& edit, int line, const char* refusal)
{
    return {what, "test1tr", "test1tr.sfr", sfr2fromtest1tr::asReachInput(edit), line, refusal};
}

// A damaged copy of bcf2ss's river as one stream segment (StrFromBcf2ss.h), the edit made to it.
inline RefusalCase strCase(const char* what, const Edit& edit, int line, const char* refusal)
{
    return {what, "bcf2ss", "bcf2ss.riv", strfrombcf2ss::asStream(edit), line, refusal, strfrombcf2ss::riverEntryAsStream};
}

// The same with the river as two segments, the second fed by the first.
inline RefusalCase segmentsCase(const char* what, const Edit& edit, int line, const char* refusal)
{
    return {what, "bcf2ss", "bcf2ss.riv", strfrombcf2ss::asSegments(edit), line, refusal,
            strfrombcf2ss::riverEntryAsStream};
}

// mnw1 with the cell of its first constant head, [1, 1, 14], a no-flow cell of its IBOUND.
// twrip's copy with an empty text file for the DATA entry "DATA  58 twrip.hdt" to open.
inline bool withHeadTextFile(const QString& copy)
{
    return testsupport::writeWholeFile(copy + "/twrip.hdt", QByteArray());
}

// bcf2ss with "fort.55", the file the engine's run-time connects unit 55 to when no entry opens
// it, holding layer 2's IBOUND of ones as free-format values.
inline bool withIboundOnFort55(const QString& copy)
{
    QByteArray values;
    for (int row = 0; row < 10; ++row)
        values += QByteArray("1 ").repeated(15) + '\n';
    return testsupport::writeWholeFile(copy + "/fort.55", values);
}

// ibs2k's interbeds with IIBSOC 1: item 7 as given, then the flags of its 30 transient steps,
// ISUBSV 1 at step `savedStep` (from 1) of period 1 and 0 elsewhere (every step 0 where it is 0).
inline Edit interbedOutputControl(const QByteArray& item7, int savedStep)
{
    return [=](const QByteArray& text) {
        QByteArray flags = item7 + "\n";
        for (int step = 1; step <= 30; ++step)
            flags += step == savedStep ? "         0         0         0         1         0         0\n"
                                       : "         0         0         0         0         0         0\n";
        return replaceLine(1, "         0         1")(text) + flags;
    };
}

// test1tr's output control without its saved budgets.
inline bool withoutSavedBudgets(const QString& copy)
{
    const QString oc = copy + QStringLiteral("/test1tr.oc");
    const QByteArray text = testsupport::readWholeFile(oc);
    QList<QByteArray> lines = linesOf(text);
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const QByteArray& line) { return line.trimmed().toUpper() == "SAVE BUDGET"; }),
                lines.end());
    return !text.isEmpty() && testsupport::writeWholeFile(oc, joined(lines));
}

// swi2ex4sww's output control saving the budget at every step it prints it.
inline bool withSeawaterBudgetsSaved(const QString& copy)
{
    const QString oc = copy + QStringLiteral("/swi2ex4sww.oc");
    const QByteArray text = testsupport::readWholeFile(oc);
    return !text.isEmpty() &&
           testsupport::writeWholeFile(oc, QByteArray(text).replace("  PRINT BUDGET\n", "  PRINT BUDGET\n  SAVE BUDGET\n"));
}

// swi2ex4sww's PCG with NBPOL 1 for its 0, which the engine takes alike (and the import says so).
inline bool withPcgBoundOfOne(const QString& copy)
{
    const QString pcg = copy + QStringLiteral("/swi2ex4sww.pcg");
    const QByteArray text = testsupport::readWholeFile(pcg);
    return !text.isEmpty() &&
           testsupport::writeWholeFile(pcg, replaceLine(3, "  0.000010  0.000010  1.000000         1         0         3  1.000000")(text));
}

// twrip's starting heads of layer 1 at its bottom, -150.
inline bool startingHeadsAtTheFirstBottom(const QString& copy)
{
    const QString bas = copy + QStringLiteral("/twrip.ba6");
    const QByteArray text = testsupport::readWholeFile(bas);
    return !text.isEmpty() &&
           testsupport::writeWholeFile(bas, replaceLine(38, "CONSTANT  -1.500000E+02  Initial Head layer   1")(text));
}

// l1b2k_bath's starting heads of layer 2 at 90, below its bottom.
inline bool startingHeadsBelowTheSecondBottom(const QString& copy)
{
    const QString bas = copy + QStringLiteral("/l1b2k_bath.ba6");
    const QByteArray text = testsupport::readWholeFile(bas);
    return !text.isEmpty() &&
           testsupport::writeWholeFile(bas, replaceLine(96, "CONSTANT   9.000000E+01  Initial Head layer   2")(text));
}

// fhb's one layer convertible (BCF type 1, whose saturated thickness is the head above the
// bottom), its transmissivity given as the conductivity of the layer's 250 of thickness.
inline bool withConvertibleFhbLayer(const QString& copy)
{
    const QString bcf = copy + QStringLiteral("/fhb.bc6");
    const QByteArray text = testsupport::readWholeFile(bcf);
    return !text.isEmpty() &&
           testsupport::writeWholeFile(bcf, replaceLine(5, "CONSTANT   2.000000E+01  HY layer   1")(replaceLine(2, " 1")(text)));
}

// l1b2k_bath's specified heads without the one of the cell [2, 2, 1] (line 40; NHED 319).
inline bool fhbWithoutTheCellTwoTwoOne(const QString& copy)
{
    const QString fhb = copy + QStringLiteral("/l1b2k_bath.fhb");
    const QByteArray text = testsupport::readWholeFile(fhb);
    return !text.isEmpty() &&
           testsupport::writeWholeFile(
               fhb, replaceLine(1, "         1         0       319         0         0         0         0")(removeLine(40)(text)));
}

// mnw1's layer 1 (BCF type 1, bottom 50) with constant heads (IBOUND -1) starting at 40 in the
// column of its CHD cells, 14, and, `outsideChd`, at [1, 1, 13] too; the other cells as they are
// (IBOUND 1, starting at 100). Its starting heads of layer 1 from line 27, row 1 on line 28.
inline bool mnw1ConstantHeadsStartingAtForty(const QString& copy, bool outsideChd)
{
    const QString bas = copy + QStringLiteral("/mnw1.bas");
    QByteArray ibound = "INTERNAL 1 (FREE) 0      Item 2: IBOUND, layer 1";
    QByteArray heads = "INTERNAL 1.0 (FREE) 0    Item 4: STRT, layer 1";
    for (int row = 0; row < 21; ++row) {
        ibound += '\n';
        heads += '\n';
        for (int column = 0; column < 14; ++column) {
            const bool constant = column == 13 || (outsideChd && row == 0 && column == 12);
            ibound += constant ? " -1" : " 1";
            heads += constant ? " 40." : " 100.";
        }
    }
    const QByteArray text = testsupport::readWholeFile(bas);
    return !text.isEmpty() && testsupport::writeWholeFile(bas, replaceLine(3, ibound)(replaceLine(6, heads)(text)));
}
inline bool mnw1ChdCellsStartingAtForty(const QString& copy)
{
    return mnw1ConstantHeadsStartingAtForty(copy, false);
}
inline bool mnw1ConstantHeadsStartingAtFortyOneOutsideChd(const QString& copy)
{
    return mnw1ConstantHeadsStartingAtForty(copy, true);
}

// mnw1's CHD with its first cell, [1, 1, 14] at 139, the parameter CH1 of value `parval` (the
// head its factor times that), named in every period (on line 26 in the first).
inline Edit mnw1ChdWithAParameter(const QByteArray& parval)
{
    return [=](const QByteArray& text) {
        const QList<QByteArray> lines = linesOf(text);
        QList<QByteArray> edited = {"PARAMETER 1 1", lines.value(0), "CH1 CHD " + parval + " 1", lines.value(2),
                                    "        20         1"};
        edited += lines.mid(3, 20);
        edited << "CH1";
        for (int period = 2; period <= 5; ++period)
            edited << "        -1         1" << "CH1";
        return joined(edited);
    };
}

inline bool noFlowCellUnderTheFirstConstantHead(const QString& copy)
{
    const QString bas = copy + QStringLiteral("/mnw1.bas");
    QByteArray ibound = "INTERNAL 1 (FREE) 0      Item 2: IBOUND, layer 1";
    for (int row = 0; row < 21; ++row)
        ibound += row == 0 ? "\n1 1 1 1 1 1 1 1 1 1 1 1 1 0" : "\n1 1 1 1 1 1 1 1 1 1 1 1 1 1";
    const QByteArray text = testsupport::readWholeFile(bas);
    return !text.isEmpty() && testsupport::writeWholeFile(bas, replaceLine(3, ibound)(text));
}

// test1ss's evapotranspiration by the layers of IEVT (NEVTOP 2), its array a constant `layer`
// after the file's last line (line 21).
inline Edit evapotranspirationLayers(const QByteArray& layer)
{
    return [=](const QByteArray& text) {
        return appendLine("CONSTANT " + layer.rightJustified(9) + "  IEVT")(replaceLine(1, "         2        59")(text));
    };
}

// The copy's grid file with its stress period of line n steady-state (`line` as written).
inline bool withLineOfTheGridFile(const QString& copy, const char* file, int n, const QByteArray& line)
{
    const QString dis = copy + QLatin1Char('/') + QLatin1String(file);
    const QByteArray text = testsupport::readWholeFile(dis);
    return !text.isEmpty() && testsupport::writeWholeFile(dis, replaceLine(n, line)(text));
}
inline bool ibs2kSecondPeriodSteady(const QString& copy)
{
    return withLineOfTheGridFile(copy, "ibs2k.dis", 9, " 1.000E+03        10 1.500E+00  SS  PERLEN,NSTP,TSMULT,Ss/tr");
}
inline bool tr2kS3SecondPeriodSteady(const QString& copy)
{
    return withLineOfTheGridFile(copy, "tr2k_s3.dis", 10, "   365.3         6 1.3  SS  PERLEN,NSTP,TSMULT,Ss/tr");
}
// ibs2k with a subsidence file of its name file's (empty: the engine stops before it reads it).
inline bool ibs2kWithASubsidenceFile(const QString& copy)
{
    const QString nameFile = copy + QStringLiteral("/ibs2k.nam");
    const QByteArray names = testsupport::readWholeFile(nameFile);
    return !names.isEmpty() && testsupport::writeWholeFile(copy + QStringLiteral("/ibs2k.sub"), QByteArray()) &&
           testsupport::writeWholeFile(nameFile, names + "SUB  40 ibs2k.sub\n");
}

// An array of bcf2ss's layers (10 rows of 15) in free format: its first row and the nine others.
inline QByteArray bcf2ssFreeFormatArray(const QByteArray& firstRow, const QByteArray& otherRows)
{
    QByteArray text = "INTERNAL 1.0 (FREE) 0\n" + firstRow;
    for (int row = 2; row <= 10; ++row)
        text += '\n' + otherRows;
    return text;
}

// The name file's entry of a parameter-value file given to twrip (unit 45 is free there).
constexpr const char* kTwripParameterValueEntry = "PVAL  45 twrip.pvl";

// twrip with a second steady period, which reuses the first one's recharge, wells and drains.
inline bool twripInTwoPeriods(const QString& copy)
{
    const auto appended = [&](const char* file, const QByteArray& line) {
        const QString path = copy + QLatin1Char('/') + QLatin1String(file);
        const QByteArray text = testsupport::readWholeFile(path);
        return !text.isEmpty() && testsupport::writeWholeFile(path, text + line + '\n');
    };
    const QString dis = copy + QStringLiteral("/twrip.dis");
    const QByteArray grid = testsupport::readWholeFile(dis);
    const QByteArray oneperiod = "    3   15   15    1    1    0";
    return grid.startsWith(oneperiod) &&
           testsupport::writeWholeFile(dis, "    3   15   15    2    1    0" + grid.mid(oneperiod.size())) &&
           appended("twrip.dis", " 8.640E+04         1 1.000E+00  SS") && appended("twrip.rch", "        -1") &&
           appended("twrip.wel", "        -1         0") && appended("twrip.drn", "        -1         0");
}

// l1a2k read in free format (its basic file's option FREE), as the engine runs it too: the lake
// file's records are then read list-directed, its arrays' control records alike in both forms.
inline bool l1a2kInFreeFormat(const QString& copy)
{
    const QString bas = copy + QStringLiteral("/l1a2k.ba6");
    const QByteArray text = testsupport::readWholeFile(bas);
    return text.contains("\nNO OPTIONS") &&
           testsupport::writeWholeFile(bas, QByteArray(text).replace("\nNO OPTIONS", "\nFREE"));
}

// UZFtest2's one layer confined (LPF LAYTYP 0): its specific yield is not read.
inline bool uzfTest2LayerConfined(const QString& copy)
{
    const QString lpf = copy + QStringLiteral("/UZFtest2.lpf");
    const QByteArray text = testsupport::readWholeFile(lpf);
    return !text.isEmpty() && testsupport::writeWholeFile(lpf, replaceLine(3, " 0   LAYTYP")(text));
}

// UZFtest2's unsaturated zone on LPF's vertical conductivity (IUZFOPT 2: no VKS array) with its
// own residual water content (SPECIFYTHTR and a THTR array after THTS).
inline Edit uzfTest2OnTheFlowPackagesConductivity()
{
    return [](const QByteArray& text) {
        QList<QByteArray> lines = linesOf(text);
        lines[1] = "      1  2  1  1   0  61 25 20 4  1.0";
        lines.insert(52, "CONSTANT   0.05                          THTR");
        lines.erase(lines.begin() + 34, lines.begin() + 50);  // VKS
        lines.insert(1, "SPECIFYTHTR");
        return joined(lines);
    };
}

// UZFtest2's unsaturated zone with its own residual water content (SPECIFYTHTR and a THTR array
// after THTS).
inline bool uzfTest2WithItsOwnResidualWaterContent(const QString& copy)
{
    const QString uzf = copy + QStringLiteral("/UZFtest2.uzf");
    const QByteArray text = testsupport::readWholeFile(uzf);
    return !text.isEmpty() &&
           testsupport::writeWholeFile(
               uzf, insertLine(2, "SPECIFYTHTR")(insertLine(53, "CONSTANT   0.05                          THTR")(text)));
}

// Lines are counted from 1 in the damaged file.
inline const RefusalCase kRefusals[] = {
    // Basic package (mnw1: free format).
    {"EmptyBasicFile", "mnw1", "mnw1.bas", wholeFile(""), 1, "the file ends before the options line"},
    {"JunkIBOUND", "mnw1", "mnw1.bas", replaceLine(3, "CONSTANT  x1"), 3,
     "\"X1\" is not a whole number (expected the constant of the array) (reading IBOUND of layer 1)"},
    {"CutBasicFile", "mnw1", "mnw1.bas", keepLines(5), 5,
     "the file ends before the array control record (reading Starting Head of layer 1)"},
    {"NaNStartingHead", "mnw1", "mnw1.bas", replaceLine(7, "CONSTANT  nan"), 7, "\"NAN\" is not a finite number"},
    {"JunkHNOFLO", "mnw1", "mnw1.bas", replaceLine(5, "abc"), 5, "\"abc\" is not a finite number (expected HNOFLO)"},
    {"MissingOpenCloseFile", "mnw1", "mnw1.bas", replaceLine(3, "OPEN/CLOSE nothere.ref 1 (FREE) -1"), 3,
     "the file \"nothere.ref\" of the OPEN/CLOSE record is not found"},
    {"UnknownExternalUnit", "mnw1", "mnw1.bas", replaceLine(3, "EXTERNAL 55 1 (FREE) -1"), 3,
     "the unit 55 of the EXTERNAL array is not in the name file"},
    {"OverflowingArrayValue", "mnw1", "mnw1.bas", replaceLine(6, "INTERNAL 1 (FREE) -1\n" + QByteArray("1e400 ") + QByteArray(293, '1').replace("1", "1 ")), 7,
     "\"1e400\" is not a finite number (expected value 1 of 294 of the array) (reading Starting Head of layer 1)"},
    // Discretization: the engine's rules, and a huge layer count that stops at its first failure.
    {"NoStressPeriod", "mnw1", "mnw1.dis", replaceLine(1, "    2   21   14    0    4    0"), 1,
     "NPER is 0; the engine requires at least 1"},
    {"NegativeColumnWidth", "mnw1", "mnw1.dis", replaceLine(3, "CONSTANT -500"), 3,
     "DELR(1) is -500; the engine requires every DELR to be greater than 0"},
    {"HundredThousandLayers", "mnw1", "mnw1.dis", replaceLine(1, "100000 21 14 5 4 0"), 2,
     "\"LAYCBD\" is not a whole number (expected LAYCBD of layer 3)"},
    // An active cell whose bottom lies above its top, where the engine's flow package (or SWI2, on
    // every cell) stops on its negative thickness.
    {"TopBelowItsBottom", "testsfr2_tab", "testsfr2_tab.dis",
     replaceLine(44, " 102.   -1 102. 101. 101. 101. 101. 100. 100. 100. "), 85,
     "the bottom of layer 1 at row 3, column 92 is 0, above the cell's top -1 (the array from line 14); the "
     "engine stops on a negative cell thickness"},
    {"BottomAboveItsTopInASwiModel", "swi2ex4sww", "swi2ex4sww.dis",
     replaceLine(2191, "          -50          -50            0          -50          -50"), 1594,
     "the bottom of layer 2 at row 46, column 58 is 0, above the cell's top -30 (the array from line 800); the "
     "engine stops on a negative cell thickness"},
    {"ShortBottomLineInASwiModel", "swi2ex4sww", "swi2ex4sww.dis",
     replaceLine(965, "          -30          -30          -30          -30"), 800,
     "the bottom of layer 1 at row 13, column 45 is 0, above the cell's top -10 (the array from line 6); the "
     "engine stops on a negative cell thickness"},
    {"FixedFieldsOfATopShiftedByAWideValue", "test1tr", "test1tr.dis",
     replaceLine(19, "  997.0 99999999 1008.0 1014.0 1020.0 1027.0 1032.0 1038.0 1050.0    0.0"), 22,
     "the bottom of layer 1 at row 13, column 4 is 700, above the cell's top 0.01014 (the array from line 6); the "
     "engine stops on a negative cell thickness",
     withoutTypes({"SFR", "GAGE"})},
    {"ShortLineOfAFixedFormatTop", "test1ss", "test1ss.dis",
     replaceLine(11, " 1.105E+03 1.095E+03 1.105E+03 0.000E+00 1.100E+03 1.100E+03 1.110E+03 0.000E+00"), 25,
     "the bottom of layer 1 at row 2, column 8 is 1000, above the cell's top 0 (the array from line 9); the "
     "engine stops on a negative cell thickness",
     withoutTypes({"SFR", "GAGE"})},
    {"BottomAboveTheTopOfATransportModel", "mt3dusgs/cts1", "cts1.dis",
     replaceLine(9, "CONSTANT 100001                           #Bottom(NCOL,NROW)"), 9,
     "the bottom of layer 1 at row 1, column 1 is 100001, above the cell's top 20 (the array from line 8); the "
     "engine stops on a negative cell thickness"},
    // A confining bed whose bottom lies above its top under cells the bed joins (both active, the
    // conductivities above 0), where LPF computes its leakance and stops.
    {"ConfiningBedBottomAboveItsTop", "twrip", "twrip.dis",
     replaceLine(7, "CONSTANT  -1.000000E+02  Confining bed BOTM layer   1"), 7,
     "the bottom of the confining bed beneath layer 1 at row 1, column 1 is -100, above the bed's top -150 (the "
     "bottom of layer 1); the engine's LPF stops on it: \"Negative confining bed thickness below cell\""},
    // A negative conductivity, transmissivity or storage of an active cell, which describes no
    // aquifer (the engine's solver fails on these; on others it ends with answers of no meaning).
    {"NegativeHydraulicConductivity", "test1ss", "test1ss.lpf",
     replaceLine(17, "  0.0  2.0  2.0 10.0 10.0 10.0 -10.0  2.0  2.0  0.0"), 17,
     "HK of layer 1 is -0.002 at row 9, column 7, an active cell; a negative HK has no meaning for an "
     "aquifer, whatever the engine's solver makes of it",
     withoutTypes({"SFR", "GAGE"})},
    {"NegativeHydraulicConductivityInAFixedField", "test1ss", "test1ss.lpf",
     replaceLine(19, "  0.0  2.0  2.0   -1 10.0 10.0 10.0  2.0  2.0  0.0"), 19,
     "HK of layer 1 is -0.0002 at row 11, column 4, an active cell; a negative HK has no meaning for an "
     "aquifer, whatever the engine's solver makes of it",
     withoutTypes({"SFR", "GAGE"})},
    {"NegativeVerticalConductivity", "mp7/ex01_mf2005", "ex01_mf2005.lpf", replaceLine(8, "CONSTANT   -2  VKA layer  1"),
     8, "VKA of layer 1 is -2 at row 1, column 1, an active cell; a negative VKA has no meaning for an "
        "aquifer, whatever the engine's solver makes of it"},
    {"NegativeSpecificYield", "mnw1", "mnw1.bcf",
     replaceLine(4, " CONSTANT   -0.05       Item 4: S, layer 1 (Specific Yield)"), 4,
     "Sf1 of layer 1 is -0.05 at row 1, column 1, an active cell; a negative Sf1 has no meaning for an "
     "aquifer, whatever the engine's solver makes of it"},
    {"ZeroTimeStepMultiplier", "mnw1", "mnw1.dis", replaceLine(8, " 5.000E+05 15 0 SS"), 8,
     "stress period 1: TSMULT is 0; TSMULT must be greater than 0"},
    // Solvers.
    {"PcgCutAfterItsFirstLine", "mnw1", "mnw1.pcg", keepLines(1), 1,
     "the file ends before HCLOSE RCLOSE RELAX NBPOL IPRPCG MUTPCG DAMPPCG"},
    {"PcgWithoutInnerIterations", "mnw1", "mnw1.pcg", replaceLine(1, "        98         0         1"), 1,
     "MXITER is 98 and ITER1 is 0; the engine needs at least one outer and one inner iteration"},
    {"JunkPcg", "mnw1", "mnw1.pcg", wholeFile("junk\n"), 1, "\"junk\" is not a whole number (expected MXITER)"},
    {"SipWithEndlessParameters", "twrip", "twrip.sip", replaceLine(1, "        50 999999999"), 1,
     "NPARM is 999999999; it must be between 1 and 1000"},
    {"NonWholePcgPrintChoice", "mnw1", "mnw1.pcg",
     replaceLine(2, "  0.001101  0.911000        1.         2         1       1.5    1.0"), 2,
     "\"1.5\" is not a whole number (expected MUTPCG)"},
    // Damaged files read as the engine reads them, refused where it stops or
    // cannot run. Fixed-format array fields are cut by their format's width: a wider field the
    // engine cannot convert stops it, in an integer array and in a real one.
    {"UnconvertibleWideFieldInIBOUND", "ibs2k", "ibs2k.ba6",
     replaceLine(5, "  -1 1-1   1   1   1   1   1   1   1   1   1  -1"), 5,
     "\"1-1\" is not a whole number (expected value 2 of 120 of the array, in a field of whole numbers) (reading IBOUND "
     "of layer 1)"},
    {"UnconvertibleWideFieldInInterbedArray", "ibs2k", "ibs2k.ibs", replaceLine(5, "  5  6  7  8  9 10 11 12 13 14 151.-"),
     5, "\"1.-\" is not a finite number (expected value 24 of 120 of the array) (reading HC of layer 1)"},
    // Solver settings the engine cannot run with, negative ones among them.
    {"PcgNegativeOuterIterations", "bcf2ss", "bcf2ss.pcg", replaceLine(1, "       -40        20         1"), 1,
     "MXITER is -40 and ITER1 is 20; the engine needs at least one outer and one inner iteration"},
    {"PcgNegativeHeadClosure", "bcf2ss", "bcf2ss.pcg",
     replaceLine(2, "    -.0010    1000.0       1.0         2         1         1         0"), 2,
     "HCLOSE is -0.001; the engine's closure test (a change of at most HCLOSE) cannot pass with it"},
    {"PcgNegativeResidualClosure", "bcf2ss", "bcf2ss.pcg",
     replaceLine(2, "     .0010   -1000.0       1.0         2         1         1         0"), 2,
     "RCLOSE is -1000; the engine's closure test (a change of at most RCLOSE) cannot pass with it"},
    {"PcgNegativeTransientDamping", "mnw1", "mnw1.pcg",
     replaceLine(2, "  0.001101  0.911000        1.         2         1         1    -1.0  -0.5"), 2,
     "DAMPPCGT is -0.5; the engine takes it as given, and the program holds no negative DAMPPCGT"},
    // DAMPPCGT is read on from the next line, which holds the names of the values.
    {"PcgNegativeDampingWithoutTransientDamping", "mnw1", "mnw1.pcg",
     replaceLine(2, "  0.001101  0.911000        1.         2         1         1    -1.0"), 3,
     "\"HCLOSE\" is not a finite number (expected DAMPPCGT)"},
    {"PcgCutSecondItem", "bcf2ss", "bcf2ss.pcg", replaceLine(2, "     .0010    1000.0       1.0         2"), 2,
     "the file ends before IPRPCG MUTPCG DAMPPCG"},
    {"SipNegativeIterations", "fhb", "fhb.sip", replaceLine(1, "      -120         5   MXITER  NPARM"), 1,
     "MXITER is -120; the engine needs at least one iteration"},
    {"SipNegativeAcceleration", "fhb", "fhb.sip", replaceLine(2, "       -1.    .00100         1         0         5"), 2,
     "ACCL is -1; the engine takes it as given, and the program holds no negative ACCL"},
    {"SipNegativeClosure", "fhb", "fhb.sip", replaceLine(2, "        1.   -.00100         1         0         5"), 2,
     "HCLOSE is -0.001; the engine's closure test (a change of at most HCLOSE) cannot pass with it"},
    {"SipNegativeSeed", "fhb", "fhb.sip", replaceLine(2, "        1.    .00100         0      -0.5         5"), 2,
     "WSEED is -0.5; the engine takes it as given, and the program holds no negative WSEED"},
    {"SipCutSecondItem", "fhb", "fhb.sip", replaceLine(2, "        1.    .00100         1"), 2,
     "the file ends before WSEED IPRSIP"},
    {"EmptySipFile", "fhb", "fhb.sip", wholeFile(""), 1, "the file holds no data line"},
    {"De4ProblemTypeOutOfRange", "fhb", "fhb.sip",
     wholeFile("        50         0         0         0\n        -2         0         1     0.001         1\n"), 2,
     "IFREQ is -2; the engine takes 1 to 3 and stops on any other value", retyped("SIP", "DE4")},
    {"De4NegativeClosure", "fhb", "fhb.sip",
     wholeFile("        50         0         0         0\n         3         0         1    -0.001         1\n"), 2,
     "HCLOSE is -0.001; the engine's closure test (a change of at most HCLOSE) cannot pass with it", retyped("SIP", "DE4")},
    {"GmgSmootherOutOfRange", "fhb", "fhb.sip", wholeFile("0.0001 30 0.001 50\n1.0 0 1\n9 0\n"), 3,
     "ISM is 9; the engine takes 0 to 1 and builds no smoother for any other value", retyped("SIP", "GMG")},
    {"GmgCoarseningOutOfRange", "fhb", "fhb.sip", wholeFile("0.0001 30 0.001 50\n1.0 0 1\n0 9\n"), 3,
     "ISC is 9; the engine takes 0 to 4 and stops on any other value", retyped("SIP", "GMG")},
    {"GmgDampingModeOutOfRange", "fhb", "fhb.sip", wholeFile("0.0001 30 0.001 50\n1.0 3 1\n0 0\n"), 2,
     "IADAMP is 3; the engine takes 0 to 2 and stops on any other value", retyped("SIP", "GMG")},
    {"GmgShortFirstLine", "fhb", "fhb.sip", wholeFile("0.0001 30 0.001\n1.0 0 1\n0 0\n"), 1,
     "the line ends before MXITER; the engine reads RCLOSE IITER HCLOSE MXITER from this line alone", retyped("SIP", "GMG")},
    {"PcgnNegativeOuterIterations", "bcf2ss", "bcf2ss.pcg",
     wholeFile("       -50        30       1.0     0.001\n      0.99         0         0         0\n"
               "         0       1.0       0.5      0.05       0.0\n         0     0.001         1      0.01         1\n"),
     1, "ITER_MO is -50; the engine needs at least one iteration", retyped("PCG", "PCGN")},
    {"PcgnNegativeInnerIterations", "bcf2ss", "bcf2ss.pcg",
     wholeFile("        50       -30       1.0     0.001\n      0.99         0         0         0\n"
               "         0       1.0       0.5      0.05       0.0\n         0     0.001         1      0.01         1\n"),
     1, "ITER_MI is -30; the engine needs at least one iteration", retyped("PCG", "PCGN")},
    {"PcgnFillLevelOutOfRange", "bcf2ss", "bcf2ss.pcg",
     wholeFile("        50        30       1.0     0.001\n      0.99        -1         0         0\n"
               "         0       1.0       0.5      0.05       0.0\n         0     0.001         1      0.01         1\n"),
     2, "IFILL is -1; the engine takes 0 to 1 and makes no preconditioner arrays for any other value",
     retyped("PCG", "PCGN")},
    {"NwtNegativeHeadTolerance", "mfnwt/Pr1a", "Pr1a.NWT",
     replaceLine(2, "-1.0e-4 1.0e-4 500 1.0e-5  2  1 1 SPECIFIED 0.99 0.0001 0.000  0.00 0  20 2.0 0.6"), 2,
     "HEADTOL is -0.0001; the engine's closure test (a change of at most HEADTOL) cannot pass with it"},
    {"NwtNegativeOuterIterations", "mfnwt/Pr1a", "Pr1a.NWT",
     replaceLine(2, "1.0e-4 1.0e-4 -500 1.0e-5  2  1 1 SPECIFIED 0.99 0.0001 0.000  0.00 0  20 2.0 0.6"), 2,
     "MAXITEROUT is -500; the engine needs at least one iteration"},
    {"NwtLinearSolverOutOfRange", "mfnwt/Pr1a", "Pr1a.NWT",
     replaceLine(2, "1.0e-4 1.0e-4 500 1.0e-5  9  1 1 SPECIFIED 0.99 0.0001 0.000  0.00 0  20 2.0 0.6"), 2,
     "LINMETH is 9; the engine takes 1 to 2 and knows no other"},
    {"NwtThicknessFactorAboveOne", "mfnwt/Pr1a", "Pr1a.NWT",
     replaceLine(2, "1.0e-4 1.0e-4 500 5  2  1 1 SPECIFIED 0.99 0.0001 0.000  0.00 0  20 2.0 0.6"), 2,
     "THICKFACT is 5; the engine takes it as a portion of each cell's thickness, above 0 and below 1"},
    {"NwtUnknownOptions", "mfnwt/Pr1a", "Pr1a.NWT",
     replaceLine(2, "1.0e-4 1.0e-4 500 1.0e-5  2  1 1 EASY 0.99 0.0001 0.000  0.00 0  20 2.0 0.6"), 2,
     "the options word \"EASY\" is none of SIMPLE, MODERATE, COMPLEX and SPECIFIED; the engine stops on it"},
    // Output control (twrip: the word form, fhb: the numeric form).
    {"EmptyOutputControl", "twrip", "twrip.oc", wholeFile(""), 1,
     "the file holds no output-control line; the engine stops at its end"},
    {"UnknownOutputControlWord", "twrip", "twrip.oc", replaceLine(3, "PRINT HEADS"), 3,
     "\"PRINT HEADS\": after PRINT the engine reads BUDGET or HEAD or DRAWDOWN; the engine stops on the line"},
    {"BarePeriod", "twrip", "twrip.oc", replaceLine(2, "PERIOD"), 2,
     "\"PERIOD\": after PERIOD the engine reads STEP; the engine stops on the line"},
    {"NegativeOutputControlPeriod", "test1tr_byreach", "test1tr_byreach.oc", replaceLine(9, "PERIOD  -1 STEP   5"), 9,
     "PERIOD -1: the engine takes a negative stress period for the sign of numeric output codes and cannot read the "
     "lines after it as codes"},
    {"CommentInsideOutputControl", "twrip", "twrip.oc", replaceLine(2, "# heads\nPERIOD 1 STEP 1"), 2,
     "\"# heads\": a comment after the first line, which the engine reads as a word; the engine stops on the line"},
    {"HeadsSavedOnTheBasicFilesUnit", "twrip", "twrip.oc", wholeFile("HEAD SAVE UNIT 3\nPERIOD 1 STEP 1\nSAVE HEAD\n"), 1,
     "the head save unit 3 is the unit of the BAS6 file twrip.ba6, which the engine cannot write heads into; it stops "
     "there"},
    {"UnformattedHeadsOnATextDataFile", "twrip", "twrip.oc", wholeFile("HEAD SAVE UNIT 58\nPERIOD 1 STEP 1\nSAVE HEAD\n"), 1,
     "the head save unit 58 is the unit of the DATA file twrip.hdt, which the engine cannot write heads into; it "
     "stops there",
     appendLine("DATA  58 twrip.hdt")},
    {"NumericOutputControlCutToOneLine", "fhb", "fhb.oc", keepLines(1), 1,
     "the file ends before the record of time step 1 of stress period 1 (INCODE IHDDFL IBUDFL ICBCFL); the engine "
     "stops there"},
    // Multi-node wells (mnw1.mnw: 17 nodes a period, MXMNW 120): the numbers as the engine reads them.
    {"NaNWellRate", "mnw1", "mnw1.mnw",
     replaceLine(5, "        1         3         3      nan      395    0.5        1        SITE:Well-A"), 5,
     "\"NAN\" is not a finite number (expected Qdes of the node)"},
    // The SITE label before the node's place: the engine reads the place from its columns, the
    // label still in them.
    {"SiteLabelBeforeTheNodesPlace", "mnw1", "mnw1.mnw",
     replaceLine(5, "SITE:Well-A         1         3         3      0      395    0.5        1"), 5,
     "the node's first words are not its layer, row, column and Qdes (\"SITE\" stands among them), so the engine "
     "reads them from columns 1 to 40 as (3I10,F10.0), where \"SITE:Well-\" in columns 1 to 10 is no number to it, "
     "and it stops"},
    {"JunkWellRow", "mnw1", "mnw1.mnw",
     replaceLine(7, "        1         x         6      0      304    0.0        1"), 7,
     "the node's first words are not its layer, row, column and Qdes (\"X\" stands among them), so the engine reads "
     "them from columns 1 to 40 as (3I10,F10.0), where \"x\" in columns 11 to 20 is no number to it, and it stops"},
    {"MoreWellNodesThanDeclared", "mnw1", "mnw1.mnw",
     replaceLine(1, "        10       -90       0     REFERENCE SP = 2"), 4,
     "stress period 1 holds 17 well nodes, more than MXMNW (10)"},
    {"WellLossExponentBeyondTheEngine", "mnw1", "mnw1.mnw", replaceLine(2, "NONLINEAR 4.0"), 2,
     "the well-loss exponent 4 exceeds the engine's maximum of 3.6"},
    {"WaterQualityGroupBeyondWholeNumbers", "mnw1", "mnw1.mnw",
     replaceLine(8, "        1         3         9      0      240   -5000.0     1 1E26 0 1e16"), 8,
     "Iqwgrp is 1e+16, beyond the range of whole numbers"},
    // List packages.
    {"NaNConstantHead", "mnw1", "mnw1.chd", replaceLine(3, "         1         1        14       nan       139"), 3,
     "\"nan\" is not a finite number (expected a field of the record)"},
    {"ConstantHeadOutsideTheGrid", "mnw1", "mnw1.chd", replaceLine(3, "         1        99        14       139       139"), 3,
     "the cell [1, 99, 14] lies outside the model grid of 2 layers, 21 rows and 14 columns"},
    // The next period's ITMP line read as the period's last record: its "SP" where the engine reads
    // the row stops it.
    {"CutConstantHeadList", "mnw1", "mnw1.chd", removeLine(5), 23,
     "\"SP\" is not a finite number (expected a field of the record)"},
    {"NegativeDrainConductance", "mnw1", "mnw1.drn", replaceLine(3, "         1        13        13       128    -10000"), 3,
     "the drain conductance -10000 is negative; a conductance must not be less than 0"},
    {"RiverFileWithoutItsLastPeriod", "bcf2ss", "bcf2ss.riv", removeLine(13), 12,
     "the file ends before stress period 2"},
    {"JunkWellRate", "bcf2ss", "bcf2ss.wel", replaceLine(4, "         2         3         4      abc."), 4,
     "\"abc.\" is not a finite number (expected a field of the record)"},
    // A tab inside a fixed field: the engine's run-time reads the columns as they stand, and its
    // I and F edits stop on a tab wherever it stands in the field.
    {"RechargeParameterNamedTwiceInAPeriod", "twrip", "twrip.rch", replaceLine(9, "RCH1"), 9,
     "the parameter RCH1 is named a second time in stress period 1; the engine stops: \"PARAMETER \"RCH1\" HAS "
     "ALREADY BEEN ACTIVATED THIS STRESS PERIOD\""},
    // A FUNCTION line as the engine reads it: into 200 characters, the last one blanked, and an
    // operand that is no array defined before it (a blank one too) stops it.
    {"BlankMultiplierFunction", "twrip_files", "twrip_files.mlt", replaceLine(9, ""), 9,
     "the FUNCTION of multiplier array RCHM names a blank operand, which is no multiplier array defined before it; "
     "the engine stops: \"ARRAY OPERAND HAS NOT BEEN PREVIOUSLY DEFINED:\""},
    {"MultiplierFunctionOperandPastTheLinesRead", "twrip_files", "twrip_files.mlt",
     replaceLine(9, "R_TWO *" + QByteArray(189, ' ') + "R_PART"), 9,
     "the FUNCTION of multiplier array RCHM names the operand \"R_P\", which is no multiplier array defined before "
     "it; the engine stops: \"ARRAY OPERAND HAS NOT BEEN PREVIOUSLY DEFINED:R_P\""},
    {"MultiplierFunctionDividingByZero", "twrip_files", "twrip_files.mlt",
     [](const QByteArray& text) {
         return replaceLine(1, "5\nR_NONE\nCONSTANT 0.0")(replaceLine(9, "R_TWO / R_NONE")(text));
     },
     11,
     "the FUNCTION of multiplier array RCHM gives no finite number at row 1, column 1 (225 cells in all; a division "
     "by a multiplier of 0); the engine computes on with it and its run fails"},
    {"TabInAWellsLayer", "bcf2ss", "bcf2ss.wel", replaceLine(4, "        \t2         3         4   -35000."), 4,
     "the field \"<tab>2\" holds a tab (expected the layer, row or column of the record); the engine reads the "
     "record in fixed columns and stops on it (\"Bad value during integer read\")"},
    {"TabAfterAWellsRate", "bcf2ss", "bcf2ss.wel", replaceLine(4, "         2         3         4  -35000.\t"), 4,
     "the field \"-35000.<tab>\" holds a tab (expected a field of the record); the engine reads the record in fixed "
     "columns and stops on it (\"Bad value during floating point read\")"},
    {"TabInARiversConductance", "bcf2ss", "bcf2ss.riv",
     replaceLine(3, "         2         1        15        0.\t   10000.       -5."), 3,
     "the field \"<tab>10000.\" holds a tab (expected a field of the record); the engine reads the record in fixed "
     "columns and stops on it (\"Bad value during floating point read\")"},
    {"TabInADrainParametersCell", "twrip", "twrip.drn", replaceLine(4, "         1         8         2\t       0.     1.E00"),
     4,
     "the field \"<tab>0.\" holds a tab (expected a field of the record); the engine reads the record in fixed "
     "columns and stops on it (\"Bad value during floating point read\")"},
    {"TabInAHeadBoundarysConductance", "restest", "restest.ghb",
     replaceLine(3, "         1         1         1         0\t     1000"), 3,
     "the field \"<tab>1000\" holds a tab (expected a field of the record); the engine reads the record in fixed "
     "columns and stops on it (\"Bad value during floating point read\")"},
    {"TabInASpecifiedHeadsColumn", "bcf2ss", "bcf2ss.chd",
     wholeFile("         1         0\n         1\n         1         1\t        1       10.       10.\n"), 3,
     "the field \"<tab>1\" holds a tab (expected the layer, row or column of the record); the engine reads the record "
     "in fixed columns and stops on it (\"Bad value during integer read\")",
     appendLine("CHD  40 bcf2ss.chd")},
    {"TabInALayerType", "bcf2ss", "bcf2ss.bc6", replaceLine(2, " 1\t0"), 2,
     "the field \"<tab>0\" holds a tab (expected Ltype of layer 2); the engine reads the record in fixed columns and "
     "stops on it (\"Bad value during integer read\")"},
    {"TabBeforeTheWellCount", "bcf2ss", "bcf2ss.wel", replaceLine(3, "\t        2"), 3,
     "the field \"<tab>2\" holds a tab (expected ITMP); the engine reads the record in fixed columns and stops on it "
     "(\"Bad value during integer read\")"},
    {"JunkAuxiliaryVariable", "swtex4", "swtex4.wel", replaceLine(3, "         1         1         8 2.200E+03       abc"), 3,
     "\"abc\" is not a finite number (expected the auxiliary variable IFACE)"},
    // Zone file and the recharge parameters that use it (twrip).
    {"NegativeZoneCount", "twrip", "twrip.zon", replaceLine(1, "-1"), 1,
     "NZN, the number of zone arrays is -1; it must not be negative"},
    {"CutZoneArray", "twrip", "twrip.zon", keepLines(6), 6,
     "the file ends after 45 of the 225 values of the array (reading zone array RCHZONES)"},
    {"RechargeOfAnUndefinedZone", "twrip", "twrip.rch", replaceLine(4, "NONE  NOZONES  1"), 9,
     "the zone array NOZONES of parameter RCH1 is not defined"},
    {"HydraulicConductivityOfAnUndefinedZone", "twrip", "twrip.lpf", replaceLine(9, "1 NONE NOZONES 1"), 17,
     "the zone array NOZONES of parameter HK1 is not defined"},
    {"LeakanceOfAnUndefinedMultiplier", "twrip", "twrip.lpf", replaceLine(15, "1 NOMULT ALL"), 17,
     "the multiplier array NOMULT of parameter VKCB1 is not defined"},
    // Reservoirs: more than the file holds stage lines for are refused at once.
    {"ReservoirsBeyondTheFile", "restest", "restest.res",
     replaceLine(1, "  99999999         0         1         1        15"), 1,
     "NRES is 99999999, more reservoirs than the file can hold (it needs a stage line for each in each stress "
     "period)"},
    // List parameters: a value that is no finite number.
    {"NaNWellParameter", "twrip", "twrip.wel", replaceLine(3, "WELL1 Q  nan 12"), 3,
     "\"NAN\" is not a finite number (expected Parval of the parameter definition)"},
    {"NaNDrainParameter", "twrip", "twrip.drn", replaceLine(3, "DRN1  DRN  nan   2"), 3,
     "\"NAN\" is not a finite number (expected Parval of the parameter definition)"},
    // Drain returns (twrip's drains given as drain returns, fixed columns).
    {"DrainReturnOutsideTheGrid", "twrip", "twrip.drn",
     twripdrainreturns::asDrainReturns(
         replaceLine(7, "         1         8         4       10.     1.E00         2        99         4      0.25")),
     7, "the return-flow recipient [2, 99, 4] lies outside the model grid of 3 layers, 15 rows and 15 columns",
     twripdrainreturns::drainEntryAsDrainReturns},
    {"JunkDrainReturnProportion", "twrip", "twrip.drn",
     twripdrainreturns::asDrainReturns(
         replaceLine(8, "         1         8         5       20.     1.E00         2         9         5       abc")),
     8, "\"abc\" is not a finite number (expected a field of the record)", twripdrainreturns::drainEntryAsDrainReturns},
    {"CutDrainReturnList", "twrip", "twrip.drn", twripdrainreturns::asDrainReturns(keepLines(10)), 10,
     "the file ends before record 5 of the 7 of stress period 1", twripdrainreturns::drainEntryAsDrainReturns},
    {"DrainReturnParameterOfAnotherType", "twrip", "twrip.drn",
     twripdrainreturns::asDrainReturns(replaceLine(3, "DRT1  DRN  1.0   2")), 3,
     "the parameter type is \"DRN\"; the engine requires DRT in the DRT file", twripdrainreturns::drainEntryAsDrainReturns},
    {"DrainReturnParametersBeyondMXL", "twrip", "twrip.drn",
     twripdrainreturns::asDrainReturns(replaceLine(2, "         9         0         1         1 RETURNFLOW")), 3,
     "the parameters list 2 entries, more than MXL (1) of item 1", twripdrainreturns::drainEntryAsDrainReturns},
    // A parameter's list in fixed columns as the engine reads it: "99999" overruns the elevation's
    // columns, and KR's columns then hold "E00", on which the engine stops.
    {"DrainReturnParameterLineInFixedColumns", "twrip", "twrip.drn",
     twripdrainreturns::asDrainReturns(
         replaceLine(5, "         1         8         3        99999     1.E00         2         8         3       0.5")),
     5, "\"E00\" is not a finite number (expected a field of the record)", twripdrainreturns::drainEntryAsDrainReturns},
    {"DrainReturnsBeyondMXADRT", "twrip", "twrip.drn",
     twripdrainreturns::asDrainReturns(replaceLine(2, "         8         0         1         2 RETURNFLOW")), 14,
     "the stress period has 9 active drains, more than MXADRT (8)", twripdrainreturns::drainEntryAsDrainReturns},
    // A stream file of a layout the import does not take names its line and reason.
    {"StreamFileWithoutReachInput", "test1ss", "test1ss.sfr", [](const QByteArray& text) { return text; }, 2,
     "the file does not give the REACHINPUT option (NSTRM is not negative)"},
    // Streams given by reach (test1tr's streams, Sfr2FromTest1tr.h): what the engine stops on.
    sfr2Case("StreamOptionWithAnotherWord", replaceLine(2, "REACHINPUT SAVEFLOWS"), 2,
             "the option \"REACHINPUT SAVEFLOWS\" is not supported; only REACHINPUT, TRANSROUTE and TABFILES are"),
    sfr2Case("StreamOptionsOnTwoLinesWithoutABlock", replaceLine(2, "REACHINPUT\nTRANSROUTE"), 3,
             "at least 8 values are required (NSTRM NSS NSFRPAR NPARSEG CONST DLEAK ISTCB1 ISTCB2 (data set 1c))"),
    sfr2Case("ReachOutsideTheGrid", replaceLine(20, "1 16 9 4 2 5000 1070.91 1.818E-3 3 3E-5"), 20,
             "the reach [1, 16, 9] lies outside the model grid of 1 layers, 15 rows and 10 columns"),
    sfr2Case("ReachOfNoSegment", replaceLine(39, "1 13 1 9 1 3000 991.88 1.250E-3 3 6E-5"), 39,
             "ISEG is 9; segments are numbered 1 to NSS (8)"),
    sfr2Case("SegmentsOutOfOrder", replaceLine(13, "1 3 5 4 1 5000 1073.64 5.455E-4 2 3E-5"), 13,
             "ISEG is 4; the reaches must list the segments in order (3 expected)"),
    sfr2Case("ReachesOutOfOrder", replaceLine(14, "1 3 6 3 3 5000 1070.91 5.455E-4 2 3E-5"), 14,
             "IREACH is 3; the reaches of segment 3 must be numbered in order (2 expected)"),
    sfr2Case("FlatReach", replaceLine(26, "1 9 6 6 1 5000 1042.73 0 3 3E-5"), 26,
             "SLOPE is 0; the engine requires a slope greater than 0"),
    sfr2Case("StreambedBelowItsCell", replaceLine(26, "1 9 6 6 1 5000 500.0 9.091E-4 3 3E-5"), 26,
             "the streambed bottom (STRTOP 500 less STRTHICK 3) lies below the bottom of its cell (580) in a "
             "convertible layer; the engine stops on it"),
    {"StreambedBetweenSegmentEndsBelowItsCell", "test1tr", "test1tr.sfr",
     sfr2fromtest1tr::ownFileByReach(replaceLine(42, "   0.00003  3.  0. 10. 2.")), 68,
     "reach 1 of segment 1 lies below the bottom of its cell (1000) in a convertible layer, its streambed drawn between "
     "ELEVUP and ELEVDN less THICKM of the segment; the engine stops on it"},
    sfr2Case("RealSegmentCount", replaceLine(40, "8.0 0 0"), 40, "\"8.0\" is not a whole number (expected ITMP)"),
    sfr2Case("MoreSegmentsThanNSS", replaceLine(40, "9 0 0"), 40, "ITMP is 9; no more than NSS (8) segments can be given"),
    sfr2Case("NoSegmentsInPeriodOne", replaceLine(40, "-1 0 0"), 40, "ITMP is -1; the segments must be given in stress period 1"),
    sfr2Case("ZeroSegmentsInPeriodOne", replaceLine(40, "0 0 0"), 40,
             "ITMP is 0; the engine reads the NSS segments of stress period 1 all the same, but leaves the streams without them"),
    // The flags read on into segment 1's line: its ITMP IRDFLG IPTFLG 2 1 1, and its width where
    // the next segment's number stands.
    sfr2Case("SegmentCountWithoutItsFlags", replaceLine(65, "2"), 67, "\"12.\" is not a whole number (expected NSEG)"),
    sfr2Case("SegmentBeyondNSS", replaceLine(41, "9 1 2 0 25.0 0.0 0.0 0.0 0.030"), 41,
             "NSEG is 9; segments are numbered 1 to NSS (8)"),
    sfr2Case("DiversionFromNoSegment", replaceLine(47, "3 0 5 99999 0 10.0 0.0 0.0 0.0"), 47,
             "IUPSEG is 99999; a diversion comes from a segment numbered 1 to NSS (8); the engine reads beyond its segments"),
    sfr2Case("NoChannelRoughness", replaceLine(44, "2 1 6 0 0.0 0.0 0.0 0.0 0.0"), 44,
             "ROUGHCH or ROUGHBK of segment 2 is not above 0; with ICALC 1 the engine requires Manning's roughness greater than 0"),
    sfr2Case("NoBankRoughness", replaceLine(59, "7 2 8 0 150.0 0.0 0.0 0.0 0.025 0"), 59,
             "ROUGHCH or ROUGHBK of segment 7 is not above 0; with ICALC 2 the engine requires Manning's roughness greater than 0"),
    sfr2Case("CrossSectionNotStartingAtZero", replaceLine(60, "5.0 10. 80. 100. 150. 170. 240. 250."), 60,
             "XCPT1 of segment 7 is 5; the engine requires the cross section to start at 0"),
    sfr2Case("CrossSectionBelowTheStreambed", replaceLine(61, "20. 13. 10. -2. 0. 10. 13. 20."), 61,
             "ZCPT4 of segment 7 is -2; the engine requires no negative distance or height"),
    // Lake package (l1a2k: fixed format).
    {"JunkLakeStage", "l1a2k", "l1a2k.lak", replaceLine(3, "       abc"), 3,
     "\"abc\" is not a finite number (expected STAGES of lake 1)"},
    {"CutLakeArray", "l1a2k", "l1a2k.lak", keepLines(10), 10, "the file ends"},
    {"SublakeBeyondTheLakes", "l1a2k", "l1a2k.lak", replaceLine(49, "    1\n    1    2"), 50,
     "lake 2 of multiple-lake system 1 is not one of the 1 lakes"},
    // Fields the engine reads, though the program keeps them not.
    {"JunkLakeBudgetUnit", "l1a2k", "l1a2k.lak", replaceLine(1, "         1       abc"), 1,
     "\"abc\" is not a whole number (expected ILKCB)"},
    {"JunkLakeListFlag", "l1a2k", "l1a2k.lak", replaceLine(4, "         1         0       abc"), 4,
     "\"abc\" is not a whole number (expected LWRT of stress period 1)"},
    {"RealLakeFlag", "l1a2k", "l1a2k.lak", replaceLine(4, "       1.0         0         0"), 4,
     "\"1.0\" is not a whole number (expected ITMP of stress period 1)"},
    // Unsaturated-zone flow (UZFtest2 without its streams, which the import refuses first).
    {"JunkUzfItemOne", "UZFtest2", "UZFtest2.uzf", replaceLine(2, "      1  abc  1  1   0  61 25 20 4  1.0"), 2,
     "\"ABC\" is not a whole number (expected IUZFOPT)", withoutTypes({"SFR", "GAGE"}), true},
    {"CutInfiltrationArray", "UZFtest2", "UZFtest2.uzf", keepLines(62), 62,
     "the file ends", withoutTypes({"SFR", "GAGE"}), true},
    {"UzfOptionBeyondTwo", "UZFtest2", "UZFtest2.uzf", replaceLine(2, "      1  3  1  1   0  61 25 20 4  1.0"), 2,
     "IUZFOPT is 3; the engine takes at most 2 and otherwise leaves the package out", withoutTypes({"SFR", "GAGE"}), true},
    {"NoTrailingWaves", "UZFtest2", "UZFtest2.uzf", replaceLine(2, "      1  1  1  1   0  61 0 20 4  1.0"), 2,
     "NTRAIL2 is 0; the engine then leaves the package out", withoutTypes({"SFR", "GAGE"}), true},
    {"FractionalGageCount", "UZFtest2", "UZFtest2.uzf", replaceLine(2, "      1  1  1  1   0  61 25 20 2.5  1.0"), 2,
     "\"2.5\" is not a whole number (expected NUZGAG)", withoutTypes({"SFR", "GAGE"}), true},
    {"NaNSurfaceDepth", "UZFtest2", "UZFtest2.uzf", replaceLine(2, "      1  1  1  1   0  61 25 20 4  nan"), 2,
     "\"NAN\" is not a finite number (expected SURFDEP)", withoutTypes({"SFR", "GAGE"}), true},
    // Subsidence (tr2k_s3: the arrays read from the SUB file itself in fixed columns).
    // Subsidence saved (Ifl2 2 on line 60) on the solver file's unit (Iun1 13).
    {"SubsidenceSavedOnTheSolverFile", "tr2k_s3", "tr2k_s3.sub",
     replaceLine(59, "  0 13  0 42  0 42  0 41  0 43  0 43"), 60,
     "Ifl2 is 2 here, and Iun1 is 13, the unit of the SIP file tr2k_s3.sip, which the engine cannot write the saved "
     "arrays into; it stops on saving them there"},
    {"JunkSubsidenceNodes", "tr2k_s3", "tr2k_s3.sub", replaceLine(1, "  0  1  3  2  1  abc  0.0  0.2  5  -1  -1"), 1,
     "\"abc\" is not a whole number (expected NN)"},
    {"CutSubsidenceThickness", "tr2k_s3", "tr2k_s3.sub", keepLines(56), 56,
     "the file ends before the array control record (reading 18. DZ(NCOL,NROW) of delay interbed 2)"},
    {"JunkSubsidenceVerticalConductivity", "tr2k_s3", "tr2k_s3.sub",
     replaceLine(28, "       abc     6.E-6     6.E-4                    Kv Sske Sskv"), 28,
     "\"abc\" is not a finite number (expected Kv of material zone 1)"},
    {"InterbedLayerBeyondTheModel", "tr2k_s3", "tr2k_s3.sub", replaceLine(2, "  1  2  9"), 2,
     "LN of system 3 names layer 9, not one of the 3 layers"},
    // Seawater intrusion (swi2ex4sww: 61 x 61 cells, two layers, zeta in 61 lines a layer).
    {"JunkSurfaceCount", "swi2ex4sww", "swi2ex4sww.swi", replaceLine(3, "abc 1 0 55 0 0"), 3,
     "\"abc\" is not a whole number (expected NSRF)"},
    {"CutZeta", "swi2ex4sww", "swi2ex4sww.swi", keepLines(100), 100,
     "the file ends"},
    {"AlphaWithoutBeta", "swi2ex4sww", "swi2ex4sww.swi", replaceLine(7, "  5.000000e-03  5.000000e-03  0.5"), 7,
     "BETA is 0; the engine takes it greater than 0 and up to 1"},
    {"AlphaAboveOne", "swi2ex4sww", "swi2ex4sww.swi", replaceLine(7, "  5.000000e-03  5.000000e-03  1.5  0.1"), 7,
     "ALPHA is 1.5; the engine takes it greater than 0 and up to 1"},
    {"SourceZoneBeyondTheSurfaces", "swi2ex4sww", "swi2ex4sww.swi",
     replaceField(141, 0, "            3"), 201,
     "ISOURCE 3 of layer 1 is no zone of the 1 surfaces; the engine takes -2 to 2"},
    {"FractionalSourceZone", "swi2ex4sww", "swi2ex4sww.swi",
     replaceField(141, 0, "          1.5"), 141,
     "\"1.5\" is not a whole number (expected value 1 of 3721 of the array, in a field of whole numbers) (reading 7. "
     "ISOURCE(NCOL,NROW) of layer 1)"},
    // Interbed storage (ibs2k: fixed columns, HC read from the IBS file itself).
    {"CutInterbedHC", "ibs2k", "ibs2k.ibs", keepLines(8), 8,
     "the file ends after 60 of the 120 values of the array (reading HC of layer 1)"},
    {"JunkElasticStorageFactor", "ibs2k", "ibs2k.ibs", replaceLine(14, "         0       abc"), 14,
     "\"ABC\" is not a finite number (expected the constant of the array) (reading Sfe of layer 1)"},
    {"JunkInterbedBudgetUnit", "ibs2k", "ibs2k.ibs", replaceLine(1, "       nan         0"), 1,
     "\"nan\" is not a whole number (expected IIBSCB)"},
    {"FractionalInterbedOutputFlag", "ibs2k", "ibs2k.ibs", replaceLine(1, "         0       1.0"), 1,
     "\"1.0\" is not a whole number (expected IIBSOC)"},
    {"CommentBeforeInterbedItemOne", "ibs2k", "ibs2k.ibs", [](const QByteArray& text) { return "# interbeds\n" + text; }, 1,
     "\"# interbed\" is not a whole number (expected IIBSCB)"},
    {"JunkInterbedFlag", "ibs2k", "ibs2k.ibs", replaceLine(2, " x 0"), 2, "\"x\" is not a whole number (expected IBQ(1))"},
    // Fields of a fixed-format array the engine's compiler reads as 0, which the import does not
    // take: a lone sign and an exponent without digits before it.
    {"LoneSignInInterbedArray", "ibs2k", "ibs2k.ibs", replaceLine(5, "  -1  6  7  8  9 10 11 12 13 14 15 16"), 5,
     "\"-\" is not a finite number (expected value 13 of 120 of the array) (reading HC of layer 1)"},
    {"ExponentAloneInInterbedArray", "ibs2k", "ibs2k.ibs", replaceLine(5, "  1e400  6  7  8  9 10 11 12 13 14 15 16"), 5,
     "\"e40\" is not a finite number (expected value 14 of 120 of the array) (reading HC of layer 1)"},
    {"InterbedArrayWithoutFormat", "ibs2k", "ibs2k.ibs", replaceLine(3, "        13"), 3,
     "the format \"\" of the array (columns 21 to 40) is no format in parentheses; the engine cannot read the array "
     "with it (reading HC of layer 1)"},
    // IIBSOC > 0: item 7, then a record of flags for each of the 30 transient time steps.
    {"InterbedOutputControlMissing", "ibs2k", "ibs2k.ibs", replaceLine(1, "         0         1"), 16,
     "the file ends before item 7 (ISUBFM ICOMFM IHCFM ISUBUN ICOMUN IHCUN, as IIBSOC > 0 asks)"},
    {"CutInterbedOutputFlags", "ibs2k", "ibs2k.ibs",
     [](const QByteArray& text) {
         QByteArray flags = "         0         0         0         0         0         0\n";
         for (int step = 0; step < 12; ++step)
             flags += "         0         0         0         1         0         0\n";
         return replaceLine(1, "         0         1")(text) + flags;
     },
     29, "the file ends before item 8 of time step 3 of stress period 2"},
    // Subsidence saved at step 2 (item 8 on line 19) on the solver file's unit (ISUBUN 19).
    {"InterbedSubsidenceSavedOnTheSolverFile", "ibs2k", "ibs2k.ibs",
     interbedOutputControl("         0         0         0        19         0         0", 2), 19,
     "ISUBSV is 1 here, and ISUBUN is 19, the unit of the SIP file ibs2k.sip, which the engine cannot write the saved "
     "subsidence into; it stops on saving them there"},
    {"JunkInterbedSaveFlag", "ibs2k", "ibs2k.ibs",
     [](const QByteArray& text) {
         return replaceLine(1, "         0         1")(text) + "         0         0         0         0         0         0\n"
                + "         0         0         0       abc         0         0\n";
     },
     18, "\"abc\" is not a whole number (expected ISUBSV of time step 1 of stress period 1)"},
    // Flow and head boundary (fhb: free format, values running on over line ends).
    {"CutFlowHeadTimes", "fhb", "fhb.fhb", [](const QByteArray& text) { return replaceLine(3, "   0.0  307.")(keepLines(3)(text)); },
     3, "the file ends before BDTIM(3) of 4b"},
    {"JunkSpecifiedFlowRate", "fhb", "fhb.fhb", replaceLine(5, "    1    2    1    0      2000. abc 5000. 9000."), 5,
     "\"abc\" is not a finite number (expected FLWRAT(2) of record 1 of 5b)"},
    {"SpecifiedHeadOutsideTheGrid", "fhb", "fhb.fhb", replaceLine(7, "    1    1   99    0   0. 1. 5. 2."), 7,
     "the cell [1, 1, 99] lies outside the model grid of 1 layers, 3 rows and 10 columns"},
    // A specified head at or below its cell's bottom in a convertible layer: the engine stops in the
    // first iteration ("CONSTANT-HEAD CELL WENT DRY"). l1b2k_bath's heads are constant (one time);
    // fhb's are interpolated at the end of the first step (time 40 of 0, 307, ...): -260.9.
    {"SpecifiedHeadBelowTheCellBottom", "l1b2k_bath", "l1b2k_bath.fhb",
     replaceLine(40, "         2         2         1        64        -2"), 40,
     "the specified head of the cell [2, 2, 1] at the end of the first time step is -2, leaving no saturated "
     "thickness above the cell's bottom 97 (top 107) in convertible layer 2; the engine stops: \"CONSTANT-HEAD CELL "
     "WENT DRY -- SIMULATION ABORTED\""},
    // A constant head of the basic file starting at its cell's bottom in a convertible layer (LPF
    // type 1), refused at its starting head's line: the engine stops in the first iteration.
    {"ConstantHeadStartingAtTheCellBottom", "twrip", "twrip.ba6", unchanged(), 38,
     "the constant-head cell [1, 1, 1] (IBOUND -1) starts at head -150, leaving no saturated thickness above the "
     "cell's bottom -150 (top 200) in convertible layer 1; the engine stops: \"CONSTANT-HEAD CELL WENT DRY -- "
     "SIMULATION ABORTED\"",
     {}, false, startingHeadsAtTheFirstBottom},
    {"InterpolatedFirstHeadBelowTheCellBottom", "fhb", "fhb.fhb", replaceLine(7, "    1    1   10    0   -300. 1. 5. 2."),
     7,
     "the specified head of the cell [1, 1, 10] at the end of the first time step is -260.782, leaving no saturated "
     "thickness above the cell's bottom -200 in convertible layer 1; the engine stops: \"CONSTANT-HEAD CELL WENT DRY "
     "-- SIMULATION ABORTED\"", {}, false, withConvertibleFhbLayer},
    // A constant head of the basic file starting below its bottom where the model's CHD or FHB
    // sets the heads of the others but not its own: it keeps its starting head, and the engine
    // stops there ("CONSTANT-HEAD CELL WENT DRY", at the cell, step 1 of period 1).
    {"ConstantHeadStartingBelowItsBottomThatFhbLeavesOut", "l1b2k_bath", "l1b2k_bath.ba6",
     replaceLine(96, "CONSTANT   9.000000E+01  Initial Head layer   2"), 96,
     "the constant-head cell [2, 2, 1] (IBOUND -1) starts at head 90, leaving no saturated thickness above the "
     "cell's bottom 97 (top 107) in convertible layer 2; the FHB file sets no other head there, and the engine "
     "stops: \"CONSTANT-HEAD CELL WENT DRY -- SIMULATION ABORTED\"",
     {}, false, fhbWithoutTheCellTwoTwoOne},
    {"ConstantHeadStartingBelowItsBottomThatChdLeavesOut", "mnw1", "mnw1.bas", unchanged(), 28,
     "the constant-head cell [1, 1, 13] (IBOUND -1) starts at head 40, leaving no saturated thickness above the "
     "cell's bottom 50 in convertible layer 1; the CHD file's first stress period sets no other head there, and "
     "the engine stops: \"CONSTANT-HEAD CELL WENT DRY -- SIMULATION ABORTED\"",
     {}, false, mnw1ConstantHeadsStartingAtFortyOneOutsideChd},
    // CHD's own heads in mnw1's convertible layer 1 (BCF type 1, bottom 50), which the engine sets
    // at the end of each step between SHEAD and EHEAD (period 1: 15 steps growing by 1.3). It
    // stops ("CONSTANT-HEAD CELL WENT DRY") at the cell and step each refusal names: falling from
    // 139 to 0, at step 14 with the head 32.716064 it prints.
    {"ChdHeadBelowTheCellBottom", "mnw1", "mnw1.chd", replaceLine(3, "         1         1        14        40        40"), 3,
     "the constant head of the cell [1, 1, 14] at the end of time step 1 of stress period 1 is 40 (SHEAD 40, EHEAD "
     "40), leaving no saturated thickness above the cell's bottom 50 in convertible layer 1; the engine stops: "
     "\"CONSTANT-HEAD CELL WENT DRY -- SIMULATION ABORTED\""},
    {"ChdHeadFallingBelowTheCellBottomInItsPeriod", "mnw1", "mnw1.chd",
     replaceLine(3, "         1         1        14       139         0"), 3,
     "the constant head of the cell [1, 1, 14] at the end of time step 14 of stress period 1 is 32.7161 (SHEAD 139, "
     "EHEAD 0), leaving no saturated thickness above the cell's bottom 50 in convertible layer 1; the engine "
     "stops: \"CONSTANT-HEAD CELL WENT DRY -- SIMULATION ABORTED\""},
    // A parameter's head (its factor 139 times 0.3), refused at the line naming it in the period.
    {"ChdParameterHeadBelowTheCellBottom", "mnw1", "mnw1.chd", mnw1ChdWithAParameter("0.3"), 26,
     "the constant head of the cell [1, 1, 14] at the end of time step 1 of stress period 1 is 41.7 (SHEAD 41.7, "
     "EHEAD 41.7), leaving no saturated thickness above the cell's bottom 50 in convertible layer 1; the engine "
     "stops: \"CONSTANT-HEAD CELL WENT DRY -- SIMULATION ABORTED\""},
    {"ChdHeadOfALaterPeriodBelowTheCellBottom", "mnw1", "mnw1.chd",
     replaceLine(24, "         1\n         1         5        14        40        40"), 25,
     "the constant head of the cell [1, 5, 14] at the end of time step 1 of stress period 2 is 40 (SHEAD 40, EHEAD "
     "40), leaving no saturated thickness above the cell's bottom 50 in convertible layer 1; the engine stops: "
     "\"CONSTANT-HEAD CELL WENT DRY -- SIMULATION ABORTED\""},
    // A CHD head (50) below the bottom (97) of a cell of l1b2k_bath's whose head its FHB sets no
    // longer: CHD's head stands, and the engine stops there at step 1.
    {"ChdHeadBelowTheBottomOfACellFhbLeavesOut", "l1b2k_bath", "l1b2k_bath.chd",
     wholeFile("         1         0\n         1\n         2         2         1       50.       50.\n"), 3,
     "the constant head of the cell [2, 2, 1] at the end of time step 1 of stress period 1 is 50 (SHEAD 50, EHEAD "
     "50), leaving no saturated thickness above the cell's bottom 97 (top 107) in convertible layer 2; the engine "
     "stops: \"CONSTANT-HEAD CELL WENT DRY -- SIMULATION ABORTED\"",
     appendLine("CHD  30 l1b2k_bath.chd"), false, fhbWithoutTheCellTwoTwoOne},
    // Multi-node wells 2 (mnw1's wells as MNW2 wells, free format).
    mnw2Case("NaNScreenTop", replaceLine(11, "nan 20. 3 12"), 11,
             "\"nan\" is not a finite number (expected Ztop)"),
    mnw2Case("NaNDesiredRate", replaceLine(17, "WELL-A nan"), 17,
             "\"nan\" is not a finite number (expected Qdes)"),
    mnw2Case("InfiniteWellRadius", replaceLine(10, "inf 1.0 10.0"), 10,
             "\"inf\" is not a finite number (expected Rw)"),
    mnw2Case("JunkNodeLayer", replaceLine(15, "x 15 9"), 15,
             "\"x\" is not a whole number (expected LAY)"),
    mnw2Case("FractionalNodeCount", replaceLine(3, "WELL-A 1.5"), 3,
             "\"1.5\" is not a whole number (expected NNODES)"),
    mnw2Case("NodeInLayerZero", replaceLine(6, "0 3 3"), 6,
             "the node [0, 3, 3] lies outside the model grid of 2 layers, 21 rows and 14 columns"),
    mnw2Case("NodeBelowTheLayers", replaceLine(7, "3 3 3"), 7,
             "the node [3, 3, 3] lies outside the model grid of 2 layers, 21 rows and 14 columns"),
    mnw2Case("NodeBeyondTheColumns", replaceLine(15, "2 15 15"), 15,
             "the node [2, 15, 15] lies outside the model grid of 2 layers, 21 rows and 14 columns"),
    mnw2Case("ScreenBeyondTheRows", replaceLine(11, "300. 20. 22 12"), 11,
             "the screen's row 22 and column 12 lie outside the model grid of 21 rows and 14 columns"),
    mnw2Case("ScreenBelowTheModel", replaceLine(11, "-10. -20. 3 12"), 11,
             "Ztop -10 lies at or below the bottom of the model (0); the engine stops on it"),
    mnw2Case("OverlappingScreens",
             [](const QByteArray& text) { return replaceLine(8, "WELL-B -2")(replaceLine(11, "300. 20. 3 12\n30. 10. 3 12")(text)); },
             12, "the top of the interval (30) lies above the bottom of the interval before it (20); the engine requires "
                 "the intervals from the top down"),
    mnw2Case("ScreensInTwoColumns",
             [](const QByteArray& text) { return replaceLine(8, "WELL-B -2")(replaceLine(11, "300. 20. 3 12\n15. 10. 3 13")(text)); },
             12, "the intervals of a well of NNODES < 0 must lie in one row and column"),
    mnw2Case("UnknownLossType", replaceLine(4, "THEIM 0 0 0 0"), 4,
             "LOSSTYPE \"THEIM\" is none of NONE, THIEM, SKIN, GENERAL and SPECIFYCWC"),
    mnw2Case("NoLossOverTwoNodes", replaceLine(4, "NONE 0 0 0 0"), 4,
             "LOSSTYPE NONE with NNODES 2; the engine requires NNODES 1 for it"),
    mnw2Case("ZeroWellRadius", replaceLine(5, "0."), 5,
             "Rw is 0; the engine requires a well radius other than 0"),
    mnw2Case("ZeroSkinConductivity", replaceLine(10, "0.5 1.0 0."), 10,
             "Rskin or Kskin is 0; the engine requires both to be other than 0"),
    mnw2Case("WellNamedTwice", replaceLine(13, "well-a 1"), 13,
             "the WELLID WELL-A is given twice; the engine requires each well's name (upper case, 20 characters) to be unique"),
    mnw2Case("PumpCapacityBeyondItsTable", replaceLine(14, "NONE 0 0 0 26"), 14,
             "PUMPCAP is 26; the engine takes at most 25"),
    mnw2Case("RateFractionAboveOne", replaceLine(12, "60. -1 1.5 2."), 12,
             "Qfrcmn 1.5 or Qfrcmx 2 is above 1; as fractions of Qdes (QCUT < 0) the engine takes them up to 1"),
    mnw2Case("UndefinedWellInAPeriod", replaceLine(21, "WELL-D -25000."), 21,
             "the line does not contain valid data for 4a. Data: WELLID Qdes {CapMult} {Cprime} {xyz} for stress period 2 "
     "(WellID WELL-D was not defined in 2a. Data.)"),
    mnw2Case("CutMnw2File", keepLines(19), 19, "the file ends before 3. Data: ITMP for stress period 2"),
    // ITMP read list-directed: a null value, which leaves it unset, and a repeat count of 0.
    mnw2Case("NullMnw2WellCount", replaceLine(16, " ,"), 16,
             "the null value \",,\" stands for ITMP, which the engine leaves as it was, and it has given it no value "
             "before"),
    mnw2Case("ZeroRepeatInMnw2WellCount", replaceLine(16, "0*3"), 16,
             "\"0*3\" repeats a value 0 times; the engine stops on a repeat count of 0"),
    // The items after the first read list-directed: a null of a value the read never set, a
    // repeat count of 0 in a node's row, a rate on the line after its well's name (the engine
    // steps back one line and reads the rate as the name, the next well's name as the rate), and
    // auxiliary values item 1 asks for that the line does not give (read on from the next line).
    // A capacity table whose lifts rise, a rate below the table's last one: the engine stops.
    {"Mnw2CapacityLiftsRising", "mnw1", "mnw1.mnw", withPumpCapacity("20. 100."), 17,
     "LIFTn 20 is above the lift before it (15); the engine requires the capacity table's lifts in descending order",
     mnw2frommnw1::mnw1EntryAsMnw2},
    {"Mnw2RateBelowItsCapacityTable", "mnw1", "mnw1.mnw", withPumpCapacity("8. 100.", "-100."), 22,
     "Qdes -100 is below the capacity table's last rate times CapMult (200); the engine stops: \"Qdes(Qmax) value < "
     "capacity table value\"",
     mnw2frommnw1::mnw1EntryAsMnw2},
    mnw2Case("NullMnw2RateLimitFlag", replaceLine(4, "THIEM 0 ,, 0 0"), 4,
             "the null value \",,\" stands for Qlimit, which the engine leaves as it was, and it has given it no value "
             "before"),
    mnw2Case("ZeroRepeatInMnw2NodeRow", replaceLine(6, "1 0*3 3"), 6,
             "\"0*3\" repeats a value 0 times; the engine stops on a repeat count of 0"),
    mnw2Case("Mnw2RateOnTheLineAfterItsName", replaceLine(17, "WELL-A\n-20000."), 19,
             "\"WELL-B\" is not a finite number (expected Qdes)"),
    mnw2Case("Mnw2AuxiliaryValuesNotGiven", replaceLine(2, "3 0 0 AUX CONC         1. MNWMAX IWL2CB MNWPRNT"), 18,
             "\"WELL-B\" is not a finite number (expected auxiliary value 1)"),
    // Package records the engine stops on: a bathymetry table on a unit no file backs, lake
    // rates reused in the first period, and a layer list short of its systems (the engine reads
    // it from its one line).
    {"BathymetryTableOnAnUnlistedUnit", "l1b2k_bath", "l1b2k_bath.lak",
     replaceLine(6, "     110.0     100.0     170.0   23   Item 3:  STAGES,SSMN,SSMX,IUNITLAKTAB"), 6,
     "IUNITLAKTAB of lake 1 is 23, a unit on which the name file gives no file that is there; the engine cannot read "
     "the lake's bathymetry table (TABLEINPUT)"},
    {"MissingBathymetryFile", "l1b2k_bath", "l1b2k_bath.lak", unchanged(), 6,
     "IUNITLAKTAB of lake 1 is 22, a unit on which the name file gives no file that is there; the engine cannot read "
     "the lake's bathymetry table (TABLEINPUT)",
     [](const QByteArray& text) { return QByteArray(text).replace("lak1b_bath.txt", "nothere.txt"); }},
    {"LakeRatesOfNoEarlierPeriod", "l1a2k", "l1a2k.lak", replaceLine(4, "         1        -1         0"), 4,
     "ITMP1 is -1 in stress period 1: the engine would reuse the lake rates of an earlier period, and there is none (it "
     "computes with rates it never read)"},
    {"CutInterbedLayerList", "tr2k_s3", "tr2k_s3.sub", replaceLine(2, "  1"), 2,
     "LN holds 1 of the 3 layers of its interbed systems; the engine reads them from this one line and stops at its end"},
    // Array control records the engine cannot read the values of: a unit that is neither the
    // file's own nor in the name file, and a format its run-time library stops on.
    unlistedUnitCase("LakeArrayOnAnUnlistedUnit", "l1a2k", "l1a2k.lak", 5, "LKARR of layer 1 of stress period 1"),
    {"LakeArrayOfAnUnknownDescriptor", "l1a2k", "l1a2k.lak", replaceField(5, 20, "(24Q3)"), 5,
     "the format (24Q3) of the array stops the engine: Q is no edit descriptor (reading LKARR of layer 1 of stress "
     "period 1)"},
    {"UzfArrayOnAnUnlistedUnit", "UZFtest2", "UZFtest2.uzf",
     replaceLine(3, "        55         1(20I4)                       6         UZFBND"), 3, unlistedUnit55("IUZFBND"),
     withoutTypes({"SFR", "GAGE"}), true},
    {"UzfArrayFormatWithoutDecimals", "UZFtest2", "UZFtest2.uzf",
     replaceLine(35, "INTERNAL   1.0E-6 (10F4)    0         VKS"), 35,
     "the format (10F4) of the array stops the engine: F needs the digits after its decimal point (Fw.d) (reading VKS)",
     withoutTypes({"SFR", "GAGE"}), true},
    unlistedUnitCase("InterbedArrayOnAnUnlistedUnit", "ibs2k", "ibs2k.ibs", 3, "HC of layer 1"),
    {"InterbedArrayOfAnUnknownDescriptor", "ibs2k", "ibs2k.ibs", replaceLine(3, "        13        1.(12Q3.0)"), 3,
     "the format (12Q3.0) of the array stops the engine: Q is no edit descriptor (reading HC of layer 1)"},
    unlistedUnitCase("SubsidenceArrayOnAnUnlistedUnit", "tr2k_s3", "tr2k_s3.sub", 12,
                     "10. Sfv(NCOL,NROW) of interbed 2"),
    {"SubsidenceArrayOfWholeNumbers", "tr2k_s3", "tr2k_s3.sub", replaceField(12, 20, "(10I7)  "), 12,
     "the format (10I7) of the array stops the engine: I reads whole numbers, and the array's values are reals "
     "(reading 10. Sfv(NCOL,NROW) of interbed 2)"},
    // The zeta surfaces saved with the heads of period 1's steps, on the basic file's unit.
    {"ZetaOnTheBasicFile", "swi2ex4sww", "swi2ex4sww.swi",
     replaceLine(3, "         1         1         0        13         0         0"), 3,
     "ISWIZT is 13, the unit of the BAS6 file swi2ex4sww.bas, which the engine cannot write zeta records into; it "
     "stops on writing them there"},
    // The zones' budget on the basic file's unit, where the output control saves the budget.
    {"SeawaterBudgetOnTheBasicFile", "swi2ex4sww", "swi2ex4sww.swi",
     replaceLine(3, "         1         1         0        55        13         0"), 3,
     "ISWIBD is 13, the unit of the BAS6 file swi2ex4sww.bas, which the engine cannot write budget records into; it "
     "stops on saving the budget there",
     {}, false, withSeawaterBudgetsSaved},
    // Unit 55 is the zeta file the run writes (DATA(BINARY), not there before it).
    {"SeawaterSourceArrayOnTheZetaOutputUnit", "swi2ex4sww", "swi2ex4sww.swi", replaceField(140, 0, "        55"), 140,
     "the array is read from unit 55, the DATA(BINARY) file swi2ex4sww.zta, which is not there before the run; the "
     "engine finds no array in it (reading 7. ISOURCE(NCOL,NROW) of layer 1)"},
    {"SeawaterSourceArrayOfReals", "swi2ex4sww", "swi2ex4sww.swi", replaceField(140, 20, "          (61F13.0)"), 140,
     "the format (61F13.0) of the array stops the engine: F reads reals, and the array's values are whole numbers "
     "(reading 7. ISOURCE(NCOL,NROW) of layer 1)"},
    unlistedUnitCase("EvapotranspirationArrayOnAnUnlistedUnit", "l1a2k", "l1a2k.evt", 3, "SURF of stress period 1"),
    {"EvapotranspirationArrayFormatNotClosed", "l1a2k", "l1a2k.evt", replaceField(3, 20, "(19F6.1 "), 3,
     "the format (19F6.1 of the array stops the engine: it ends before its closing parenthesis (reading SURF of stress period 1)"},
    unlistedUnitCase("ReservoirArrayOnAnUnlistedUnit", "restest", "restest.res", 2, "IRES"),
    {"ReservoirArrayOfNoWidth", "restest", "restest.res", replaceField(15, 20, "(12F0.0)"), 15,
     "the format (12F0.0) of the array stops the engine: F has a width of 0, which reads nothing (reading BRES)"},
    // Name file.
    {"UnitGivenTwice", "bcf2ss", "bcf2ss.nam", replaceLine(2, "BAS6 10 bcf2ss.ba6"), 9,
     "the unit 10 is given twice (also on line 2)"},
    {"EntryListedTwice", "bcf2ss", "bcf2ss.nam", appendLine("WEL  30 bcf2ss.wel"), 10,
     "the file type WEL is listed twice (also on line 4)"},
    // The engine opens an entry's file by its name as written: a file of that name beside the
    // name file is not it.
    {"EntryInAFolderThatIsNotThere", "bcf2ss", "bcf2ss.nam", replaceLine(4, "WEL  12 nothere/bcf2ss.wel"), 4,
     "the input file nothere/bcf2ss.wel for the file type WEL is not found; the engine cannot open it, and stops"},
    {"EntryTwoFoldersUp", "bcf2ss", "bcf2ss.nam", replaceLine(5, "RIV  14 ../../bcf2ss.riv"), 5,
     "the input file ../../bcf2ss.riv for the file type RIV is not found; the engine cannot open it, and stops"},
    // Units the engine cannot open a file on (its run-time's own, the name file's 99, a negative
    // one), a unit that is no whole number, a first entry other than LIST and a type the engine
    // does not know all stop it as it reads the name file.
    {"NegativeUnit", "bcf2ss", "bcf2ss.nam", replaceLine(4, "WEL  -2 bcf2ss.wel"), 4,
     "the unit -2 is negative; the engine opens no file on a negative unit, and stops"},
    {"UnitOfTheNameFile", "bcf2ss", "bcf2ss.nam", replaceLine(3, "BCF6 99 bcf2ss.bc6"), 3,
     "the unit 99 is the one the engine reads the name file on; the engine stops: \"CANNOT OPEN bcf2ss.bc6 ON UNIT "
     "99 BECAUSE UNIT IS ALREADY BEING USED\""},
    {"RunTimeOutputUnit", "bcf2ss", "bcf2ss.nam", replaceLine(2, "BAS6  6 bcf2ss.ba6"), 2,
     "the unit 6 is the run-time's own output; the engine stops: \"CANNOT OPEN bcf2ss.ba6 ON UNIT 6 BECAUSE UNIT IS "
     "ALREADY BEING USED\""},
    // An output the import does not read is refused all the same: the engine opens it first.
    {"DataEntryOnUnitZero", "tr2k_s3", "tr2k_s3.nam", replaceLine(12, "DATA(BINARY)          0 tr2k_s3.ddn REPLACE"), 12,
     "the unit 0 is the run-time's own error output; the engine stops: \"CANNOT OPEN tr2k_s3.ddn ON UNIT 0 BECAUSE "
     "UNIT IS ALREADY BEING USED\""},
    {"UnitAsAReal", "restest", "restest.nam", replaceLine(7, "RES 27.0 restest.res"), 7,
     "\"27.0\" is not a whole number (expected the unit of the entry)"},
    {"ListNotTheFirstEntry", "bcf2ss", "bcf2ss.nam", removeLine(1), 1,
     "the first entry is BAS6; the engine stops: \"FIRST ENTRY IN NAME FILE MUST BE \"LIST\".\""},
    {"FileTypeTheEngineDoesNotKnow", "bcf2ss", "bcf2ss.nam", replaceLine(4, "WELL 12 bcf2ss.wel"), 4,
     "the file type WELL is none the engine knows; it stops: \"ILLEGAL FILE TYPE IN NAME FILE: WELL\""},
    {"NameFileWithoutSolver", "bcf2ss", "bcf2ss.nam", removeLine(7), 8,
     "the name file lists no solver (PCG, SIP, DE4, GMG, PCGN or NWT); the engine reads MXITER from memory it never "
     "set"},
    // A "#" after blanks starts no comment: the engine reads the line as an entry of type "#".
    {"CommentAfterBlanks", "bcf2ss", "bcf2ss.nam", replaceLine(4, "WEL  12 bcf2ss.wel\n  # a comment"), 5,
     "\"a\" is not a whole number (expected the unit of the entry)"},
    {"NameFileWithoutLineEnds", "bcf2ss", "bcf2ss.nam", wholeFile(QByteArray(ModflowInputReader::kLongestLine + 10, 'x')), 1,
     "the line is longer than 4194304 characters"},
    // Text where the engine reads a number stops it ("ERROR CONVERTING"), a real where it reads a
    // whole number too; a field the import has no use for is read as the engine reads it all the same.
    {"TextSubsidenceRestartSaveUnit", "tr2k_s3", "tr2k_s3.sub", replaceLine(1, "  0  1  3  2  1  20  0.0  0.2  5  x  -1"),
     1, "\"x\" is not a whole number (expected IDSAVE)"},
    {"TextSubsidenceRestartReadUnit", "tr2k_s3", "tr2k_s3.sub", replaceLine(1, "  0  1  3  2  1  20  0.0  0.2  5  -1  x"),
     1, "\"x\" is not a whole number (expected IDREST)"},
    mnw2Case("TextMultiNodeWellPrintFlag", replaceLine(2, "3 0 x                 1. MNWMAX IWL2CB MNWPRNT"), 2,
             "\"x\" is not a whole number (expected MNWPRNT)"),
    {"RealWellCount", "bcf2ss", "bcf2ss.wel", replaceLine(1, "       2.0        30"), 1,
     "\"2.0\" is not a whole number (expected the counts of item 2)"},
    // The engine converts an integer array's constant and values, a control record's print code
    // and a list record's layer, row and column as whole numbers: "1.5", "1.0" or "1*3" stop it.
    {"DecimalIboundConstant", "mp7/ex01_mf2005", "ex01_mf2005.ba6", replaceLine(3, "CONSTANT        1.5  IBOUND layer  2"),
     3, "\"1.5\" is not a whole number (expected the constant of the array) (reading IBOUND of layer 2)"},
    {"DecimalFreeIboundValue", "mt3dusgs/cts1", "cts1.ba6",
     replaceLine(20, "-1  1 1.0  1  1  1  1  1  1  1  1  1  1  1  1  1  1  1  1  1  1  1  1  1  1  1  "), 20,
     "\"1.0\" is not a whole number (expected value 499 of 961 of the array, in a field of whole numbers) (reading IBOUND "
     "of layer 1)"},
    {"RepeatedIboundPrintCode", "mt3dusgs/uzsft", "uzsft.ba6", replaceLine(4, "INTERNAL 1 (FREE) 1*3  IBOUND"), 4,
     "\"1*3\" is not a whole number (expected the print code of the array) (reading IBOUND of layer 1)"},
    {"DecimalRechargePrintCode", "test1tr_byreach", "test1tr_byreach.rch",
     replaceLine(3, "INTERNAL   5.000E-10 (10F4.0)  1.0    RECH"), 3,
     "\"1.0\" is not a whole number (expected the print code of the array) (reading RECH of stress period 1)"},
    {"UzfBoundaryBeyondTheLayers", "mt3dusgs/uzsft", "uzsft.uzf", replaceLine(6, "0 1 1 1 1 1 1 1 1 1 2147483647 1 1 1 0"),
     6, "IUZFBND is 2147483647 at row 3, column 11, beyond the model's 1 layers; the engine would read the cells of a "
     "layer it does not have"},
    {"DecimalFixedListColumn", "restest", "restest.ghb", replaceLine(18, "         1         4      12.0         0      1000"),
     18, "\"12.0\" is not a whole number (expected the layer, row or column of the record)"},
    {"DecimalFreeListRow", "mp7/ex01_mf2005", "ex01_mf2005.riv",
     replaceLine(14, "         1      12.0        20 3.200E+02 1.000E+05 3.170E+02         6"), 14,
     "\"12.0\" is not a whole number (expected the layer, row or column of the record)"},
    // Values the engine stops on: subsidence strings and delay beds, specified-flow times, return
    // flows, segmented evapotranspiration, parameters, layer averaging, constant heads.
    {"SubsidenceStringsWithoutNodes", "tr2k_s3", "tr2k_s3.sub", replaceLine(1, "  0  1  3  2  1  0  0.0  0.2  5  -1  -1"),
     1, "NN is 0; with delay interbeds (NDB 2) the engine requires at least 2 nodes in each string"},
    {"SubsidenceStringsOfOneNode", "tr2k_s3", "tr2k_s3.sub", replaceLine(1, "  0  1  3  2  1  1  0.0  0.2  5  -1  -1"),
     1, "NN is 1; with delay interbeds (NDB 2) the engine requires at least 2 nodes in each string"},
    {"DelayBedOfNoThickness", "tr2k_s3", "tr2k_s3.sub", replaceLine(42, "         0        0."), 42,
     "DZ of delay interbed 1 is 0 at row 1, column 1, where RNB is 7.635; the engine requires DZ greater than 0 wherever "
     "RNB is 1 or more"},
    {"SubsidenceRestartRead", "tr2k_s3", "tr2k_s3.sub", replaceLine(1, "  0  1  3  2  1  20  0.0  0.2  5  -1  55"), 1,
     "IDREST is 55; the engine reads the delay interbeds' heads from that unit's restart records, which the program does "
     "not read"},
    {"SpecifiedFlowTimesGoingBack", "fhb", "fhb.fhb", replaceLine(3, "   0.0  307. 200. 1000."), 3,
     "BDTIM(3) is 200, less than BDTIM(2) (307); the engine requires the times not to decrease"},
    {"SpecifiedFlowTimesNotFromZero", "fhb", "fhb.fhb", replaceLine(3, "   5.0  307. 791. 1000."), 3,
     "BDTIM(1) is 5; the engine requires the first time to be 0"},
    drtCase("DrainReturnProportionAboveOne",
            replaceLine(5, "         1         8         3        0.     1.E00         2         8         3       1.5"), 5,
            "Rfprop is 1.5; the engine takes a return-flow proportion from 0 to 1"),
    drtCase("NegativeDrainReturnProportion",
            replaceLine(7, "         1         8         4       10.     1.E00         2         9         4     -0.25"), 7,
            "Rfprop is -0.25; the engine takes a return-flow proportion from 0 to 1"),
    {"SegmentBelowTheExtinctionDepth", "l1a2k", "l1a2k.evt", etsfroml1a2k::asSegmented(replaceLine(24, "         0       1.5")),
     24, "PXDP of Segment 1 is 1.5 at row 1, column 1, outside 0 to 1; the engine's ET curve then breaks off at the ET "
     "surface or the extinction depth and never reaches the segments below",
     etsfroml1a2k::evapotranspirationEntryAsSegmented},
    {"ParameterNamedTwice", "twrip", "twrip.lpf", replaceLine(10, "HK1 HK  1.0E-4 1"), 10,
     "the parameter HK1 is defined twice (also at "},
    {"ParameterNamedTwiceInTwoPackages", "twrip", "twrip.wel", replaceLine(3, "HK1 Q  1.0 12"), 3,
     "the parameter HK1 is defined twice (also at "},
    // Barrier parameters share the one list of names too.
    {"ParameterNamedTwiceInABarrierFile", "twrip", "twrip.hfb", wholeFile("1 1 0\nHK1 HFB 1.0E-6 1\n1 1 1 1 2 1.0\n1\nHK1\n"),
     2, "the parameter HK1 is defined twice (also at ", appendLine("HFB6  46 twrip.hfb")},
    {"ParameterListedTwice", "twrip", "twrip.pval", wholeFile("2\nHK1 1.0E-3\nhk1 2.0E-3\n"), 3,
     "the parameter HK1 is listed twice (also on line 2); the engine requires each name (upper case, 10 characters) "
     "once",
     appendLine("PVAL  14 twrip.pval")},
    {"FlowParameterOfAnotherType", "twrip", "twrip.lpf", replaceLine(10, "HK2 RCH  1.0E-4 1"), 10,
     "the parameter type is \"RCH\"; the engine requires one of HK, HANI, VK, VANI, SS, SY, VKCB in the LPF file"},
    {"WellParameterOfAnotherType", "twrip", "twrip.wel", replaceLine(3, "WELL1 DRN  1.0 12"), 3,
     "the parameter type is \"DRN\"; the engine requires Q in the WEL file"},
    {"RechargeParameterOfAnotherType", "twrip", "twrip.rch", replaceLine(3, "RCH1  EVT  3.0E-8  1"), 3,
     "the parameter type is \"EVT\"; the engine requires RCH in the RCH file"},
    {"LayerAveragingNine", "twrip", "twrip.lpf", replaceLine(4, " 9 0 0"), 4,
     "LAYAVG of layer 1 is 9; the engine takes 0, 1 or 2"},
    {"ClusterInLayerNinetyNine", "twrip", "twrip.lpf", replaceLine(11, "99 NONE ALL"), 17,
     "row 1, column 1 of layer 2 is defined by no HK parameter; the engine stops on parameter definitions that leave an "
     "active cell out"},
    {"ConstantHeadInANoFlowCell", "mnw1", "mnw1.chd", [](const QByteArray& text) { return text; }, 3,
     "the cell [1, 1, 14] is a no-flow cell (IBOUND 0); the engine cannot make it a constant-head cell", {}, false,
     noFlowCellUnderTheFirstConstantHead},
    // The most records of a stress period (MXACT): fewer than a period holds, which the engine
    // stops on, or more than the engine can make room for.
    {"WellsBeyondMXACTWOfZero", "bcf2ss", "bcf2ss.wel", replaceLine(1, "         0        30"), 5,
     "the stress period has 2 active wells, more than MXACTW (0)"},
    {"ConstantHeadsBeyondANegativeMXACTC", "mnw1", "mnw1.chd", replaceLine(1, "       -50        90"), 23,
     "the stress period has 21 active constant-head cells, more than MXACTC (-50)"},
    {"DrainsBeyondMXACTDOfZero", "mnw1", "mnw1.drn", replaceLine(1, "         0        90"), 10,
     "the stress period has 8 active drains, more than MXACTD (0)"},
    {"GeneralHeadsBeyondANegativeMXACTB", "restest", "restest.ghb", replaceLine(1, "        -1         0"), 26,
     "the stress period has 24 active general-head cells, more than MXACTB (-1)"},
    {"RoomForMoreWellsThanMemory", "bcf2ss", "bcf2ss.wel", replaceLine(1, "2147483647        30"), 1,
     "MXACTW is 2147483647; the engine allocates room for that many wells at once (20 bytes each: 5 values of 4 "
     "bytes), 42.9 GB in all, and stops without the memory (the machine has 6.4 GB)"},
    {"StreamWithRoomForNoReach", "bcf2ss", "bcf2ss.riv",
     strfrombcf2ss::asStream(replaceField(2, 0, "         0")), 2,
     "MXACTS is 0 and no parameter lists reaches; the engine then reads nothing more of the file and runs without streams",
     strfrombcf2ss::riverEntryAsStream},
    {"StreamReachesBeyondMXACTS", "bcf2ss", "bcf2ss.riv", strfrombcf2ss::asStream(replaceField(2, 0, "         5")), 3,
     "the stress period has 10 active stream reaches, more than MXACTS (5)", strfrombcf2ss::riverEntryAsStream},
    {"RoomForMoreStreamReachesThanMemory", "bcf2ss", "bcf2ss.riv",
     strfrombcf2ss::asStream(replaceField(2, 0, "2147483647")), 2,
     "MXACTS is 2147483647; the engine allocates room for that many stream reaches at once (64 bytes each: "
     "STRM's 11 values and ISTRM's 5, 4 bytes each), 137.4 GB in all, and stops without the memory (the machine has 6.4 GB)",
     strfrombcf2ss::riverEntryAsStream},
    {"StreamWithoutSegments", "bcf2ss", "bcf2ss.riv", strfrombcf2ss::asStream(replaceField(2, 10, "         0")), 4,
     "the reach names segment 1; the engine holds segments 1 to NSS (0) and reads beyond them",
     strfrombcf2ss::riverEntryAsStream},
    // Streams (bcf2ss's river as streams): a reach the engine stops on, or routes otherwise than
    // the program writes it, and tributaries whose outflow the engine has not computed yet.
    strCase("StreamReachOutsideTheRows",
            replaceLine(5, "    2   11   15    1    2             0.        0.    10000.       -5.        0."), 5,
            "the reach [2, 11, 15] lies outside the model grid of 2 layers, 10 rows and 15 columns"),
    strCase("StreamReachInLayerZero",
            replaceLine(5, "    0    2   15    1    2             0.        0.    10000.       -5.        0."), 5,
            "the reach [0, 2, 15] lies outside the model grid of 2 layers, 10 rows and 15 columns"),
    segmentsCase("StreamReachNumberedZero",
                 replaceLine(6, "    2    3   15    1    0             0.        0.    10000.       -5.        0."), 6,
                 "reach 0 of segment 1 follows reach 2 of segment 1; the engine routes the flow in the file's order, and "
                 "the program holds the reaches in the order of their segment and reach numbers, each once"),
    segmentsCase("StreamTributaryOfALaterSegment", replaceLine(24, "    2"), 24,
                 "Itrib 2 of segment 1 names the segment itself or a later one; the engine adds the outflow it computed "
                 "of that segment in the iteration before (in the first, from memory it never set)"),
    segmentsCase("StreamTributaryOfItself", replaceLine(25, "    2"), 25,
                 "Itrib 2 of segment 2 names the segment itself or a later one; the engine adds the outflow it computed "
                 "of that segment in the iteration before (in the first, from memory it never set)"),
    segmentsCase("StreamTributaryBeyondTheSegments", replaceLine(25, "   99"), 25,
                 "Itrib 99 of segment 2 names no segment of the NSS (2); the engine reads its outflow from beyond its "
                 "segments"),
    // Without stage computation (ICALC 0 or -1) the engine reads no channel lines: the first of
    // them is read as tributaries, the third as the next period's ITMP, on which it stops.
    segmentsCase("StreamStagesNotComputed", replaceField(2, 40, "         0"), 16,
                 "\"1000.\" is not a whole number (expected ITMP)"),
    segmentsCase("StreamStagesOfANegativeICALC", replaceField(2, 40, "        -1"), 16,
                 "\"1000.\" is not a whole number (expected ITMP)"),
    segmentsCase("StreamTributariesBeyondTen", replaceField(2, 20, "        99"), 2,
                 "NTRIB is 99; the program holds at most 10 tributaries of a segment"),
    // Reservoirs (restest): counts and options the engine stops on.
    {"NoReservoirs", "restest", "restest.res", replaceLine(1, "         0         0         1         1        15"), 1,
     "NRES is 0; the engine stops on fewer than 1 reservoir"},
    {"ReservoirOptionNine", "restest", "restest.res", replaceLine(1, "         1         0         9         1        15"),
     1, "NRESOP is 9; the engine takes 1 to 3 and stops on any other value"},
    {"ReservoirOptionZero", "restest", "restest.res", replaceLine(1, "         1         0         0         1        15"),
     1, "NRESOP is 0; the engine takes 1 to 3 and stops on any other value"},
    {"NegativeReservoirOption", "restest", "restest.res",
     replaceLine(1, "         1         0        -2         1        15"), 1,
     "NRESOP is -2; the engine takes 1 to 3 and stops on any other value"},
    // Unsaturated-zone flow (UZFtest2 without its streams): a gage cell outside the grid, one
    // trailing wave, more waves than the engine can count.
    {"UzfGageInRowZero", "UZFtest2", "UZFtest2.uzf", replaceLine(53, " 0  6 65  1"), 53,
     "the gage's cell, row 0 and column 6, lies outside the model grid of 15 rows and 10 columns; the engine reads it "
     "from outside its arrays",
     withoutTypes({"SFR", "GAGE"}), true},
    {"UzfGageInRowNinetyNine", "UZFtest2", "UZFtest2.uzf", replaceLine(54, "99  3 66  2"), 54,
     "the gage's cell, row 99 and column 3, lies outside the model grid of 15 rows and 10 columns; the engine reads it "
     "from outside its arrays",
     withoutTypes({"SFR", "GAGE"}), true},
    {"UzfOneNegativeTrailingWave", "UZFtest2", "UZFtest2.uzf", replaceLine(2, "      1  1  1  1   0  61 -1 20 4  1.0"), 2,
     "NTRAIL2 is -1; the engine takes it as one trailing wave, with which it divides by zero where the infiltration "
     "falls and stops (\"TOO MANY WAVES\")",
     withoutTypes({"SFR", "GAGE"}), true},
    {"UzfWaveSetsBeyondWholeNumbers", "UZFtest2", "UZFtest2.uzf",
     replaceLine(2, "      1  1  1  1   0  61 25 2147483647 4  1.0"), 2,
     "NTRAIL2 x (NSETS2 + 1) is 53687091200; the engine allocates room for that many waves of an active cell at "
     "once (40 bytes each: UZDPST's, UZTHST's, UZSPST's and UZFLST's values of 8 bytes and LTRLST's and "
     "ITRLST's of 4), 2147.5 GB in all, and stops without the memory (the machine has 6.4 GB)",
     withoutTypes({"SFR", "GAGE"}), true},
    // Seawater intrusion (swi2ex4sww, 263 lines): observations the file does not hold, or outside the grid.
    {"SeawaterObservationNotGiven", "swi2ex4sww", "swi2ex4sww.swi",
     replaceLine(3, "         1         1         1        55         0         0"), 263,
     "the file ends before 8. OBSNAM LAYER ROW COLUMN of observation 1 of 1 (NOBS)"},
    {"SeawaterObservationOutsideTheGrid", "swi2ex4sww", "swi2ex4sww.swi",
     [](const QByteArray& text) {
         return replaceLine(3, "         1         1         1        55         0         0")(text) + "OBS1 1 99 1\n";
     },
     264,
     "observation 1 lies at [1, 99, 1], outside the model grid of 2 layers, 61 rows and 61 columns; the engine stops on "
     "it"},
    // Flow packages: a wettable UPW layer, a negative vertical leakance.
    {"UpwWettableLayer", "mfnwt/Pr1a", "Pr1a.UPW", replaceLine(6, " 1"), 6,
     "LAYWET of layer 1 is 1; the engine's UPW wets no cell and stops on any LAYWET but 0"},
    {"NegativeVerticalLeakance", "bcf2ss", "bcf2ss.bc6", replaceLine(5, "CONSTANT  -1.000000E-03  VCONT layer   1"), 5,
     "Vcont between layers 1 and 2 is -0.001 at row 1, column 1; the engine's solver stops on a negative vertical "
     "leakance"},
    // Segmented evapotranspiration reusing segments in its first period, when there are none.
    {"SegmentsReusedInTheFirstPeriod", "l1a2k", "l1a2k.evt",
     etsfroml1a2k::asSegmented(replaceLine(3, "         1         1         1         1        -1")), 3,
     "INSGDF is -1 in stress period 1: the engine would reuse the PXDP and PETM of an earlier period, and there is "
     "none (it computes with segments it never read)",
     etsfroml1a2k::evapotranspirationEntryAsSegmented},
    // Output units the engine writes text to that are another file's, print formats it cannot read.
    {"PcgnTimingsOnTheBasicFilesUnit", "bcf2ss", "bcf2ss.pcg",
     wholeFile("        50        30       1.0     0.001\n      0.99         0         8         0\n"
               "         0       1.0       0.5      0.05       0.0\n         0     0.001         1      0.01         1\n"),
     2, "UNIT_PC is 8, the unit of the BAS6 file bcf2ss.ba6, which the engine reads; it stops on writing there",
     retyped("PCG", "PCGN")},
    {"PcgnTimingsOnABinaryDataFile", "bcf2ss", "bcf2ss.pcg",
     wholeFile("        50        30       1.0     0.001\n      0.99         0        50         0\n"
               "         0       1.0       0.5      0.05       0.0\n         0     0.001         1      0.01         1\n"),
     2,
     "UNIT_PC is 50, the unit of the DATA(BINARY) file bcf2ss.bin, which the engine opens for unformatted records; it "
     "stops on writing there",
     [](const QByteArray& nameFile) { return retyped("PCG", "PCGN")(nameFile + "DATA(BINARY) 50 bcf2ss.bin\n"); }},
    {"PcgnProgressOnTheBasicFilesUnit", "bcf2ss", "bcf2ss.pcg",
     wholeFile("        50        30       1.0     0.001\n      0.99         0         0         0\n"
               "         0       1.0       0.5      0.05       0.0\n         0     0.001         1      0.01         8\n"),
     4, "IPUNIT is 8, the unit of the BAS6 file bcf2ss.ba6, which the engine reads; it stops on writing there",
     retyped("PCG", "PCGN")},
    // Budget units on another file's unit, where the output control saves the budget: the engine
    // writes its unformatted records there and stops (a file it reads, or the listing's text).
    {"DrainBudgetOnTheRechargeFile", "mnw1", "mnw1.drn", replaceLine(1, "        50        72"), 1,
     "IDRNCB is 72, the unit of the RCH file mnw1.rch, which the engine cannot write budget records into; it stops "
     "on saving the budget there"},
    {"EvapotranspirationBudgetOnTheFlowFile", "test1tr", "test1tr.evt", replaceLine(1, "         1         7  NEVTOP IEVTCB"),
     1,
     "IEVTCB is 7, the unit of the LPF file test1tr.lpf, which the engine cannot write budget records into; it stops "
     "on saving the budget there",
     withoutTypes({"SFR", "GAGE"}), true},
    {"FlowBudgetOnTheRechargeFile", "mp7/ex01_mf2005", "ex01_mf2005.lpf", replaceLine(1, "        18  1.00E+30         0"),
     1,
     "ILPFCB is 18, the unit of the RCH file ex01_mf2005.rch, which the engine cannot write budget records into; it "
     "stops on saving the budget there"},
    {"BlockCenteredBudgetOnTheSolverFile", "l1a2k", "l1a2k.bc6",
     replaceField(1, 0, "        13"), 1,
     "IBCFCB is 13, the unit of the SIP file l1a2k.sip, which the engine cannot write budget records into; it stops "
     "on saving the budget there"},
    {"LakeBudgetOnTheSolverFile", "l1a2k", "l1a2k.lak", replaceLine(1, "         1        13"), 1,
     "ILKCB is 13, the unit of the SIP file l1a2k.sip, which the engine cannot write budget records into; it stops on "
     "saving the budget there"},
    {"SegmentedEvapotranspirationBudgetOnTheSolverFile", "l1a2k", "l1a2k.evt",
     etsfroml1a2k::asSegmented(replaceLine(2, "         3        13         0         2")), 2,
     "IETSCB is 13, the unit of the SIP file l1a2k.sip, which the engine cannot write budget records into; it stops "
     "on saving the budget there",
     etsfroml1a2k::evapotranspirationEntryAsSegmented},
    {"UzfBudgetOnTheSolverFile", "UZFtest2", "UZFtest2.uzf", replaceLine(2, "      1  1  1  1  13  61 25 20 4  1.0"), 2,
     "IUZFCB1 is 13, the unit of the SIP file UZFtest2.sip, which the engine cannot write budget records into; it "
     "stops on saving the budget there",
     withoutTypes({"SFR", "GAGE"}), true},
    {"StreamBudgetOnTheSolverFile", "testsfr2", "testsfr2.sfr",
     replaceLine(3, " -100  1  0  0  1.0  0.00001 43 0 5 10 5 20  0"), 3,
     "ISTCB1 is 43, the unit of the PCG file testsfr2.pcg, which the engine cannot write budget records into; it "
     "stops on saving the budget there"},
    // ISTCB2 below 0 saves the reach flows as budget records; above 0 the engine writes them as
    // text in the periods of IPTFLG 0 (both of test1tr's periods save the budget).
    sfr2Case("StreamFlowRecordsOnTheSolverFile",
             replaceLine(3, "36 8 0 0 1.486 0.0001 -1 -13 1          1c. NSTRM NSS NSFRPAR NPARSEG CONST DLEAK"), 3,
             "ISTCB2 is 13, the unit of the SIP file test1tr.sip, which the engine cannot write budget records into; "
             "it stops on saving the budget there"),
    sfr2Case("StreamFlowTextOnTheSolverFile",
             replaceLine(3, "36 8 0 0 1.486 0.0001 -1 13 1          1c. NSTRM NSS NSFRPAR NPARSEG CONST DLEAK"), 40,
             "ISTCB2 is 13, the unit of the SIP file test1tr.sip, which the engine cannot write the reach flows into "
             "as text; it stops on writing them there in stress period 1 (IPTFLG 0, a step saving the budget)"),
    {"MultiNodeWellBudgetOnTheSolverFile", "mnw1", "mnw1.mnw", replaceLine(1, "       120        74       0     REFERENCE SP = 2"),
     1,
     "IWL2CB is 74, the unit of the PCG file mnw1.pcg, which the engine cannot write budget records into; it stops on "
     "saving the budget there"},
    mnw2Case("MultiNodeWell2BudgetOnTheSolverFile", replaceLine(2, "3 74 0                1. MNWMAX IWL2CB MNWPRNT"), 2,
             "IWL2CB is 74, the unit of the PCG file mnw1.pcg, which the engine cannot write budget records into; it "
             "stops on saving the budget there"),
    {"SpecifiedFlowBudgetOnTheSolverFile", "fhb", "fhb.fhb", replaceLine(1, "         4         1         3    0   19         0     0"),
     1,
     "IFHBCB is 19, the unit of the SIP file fhb.sip, which the engine cannot write budget records into; it stops on "
     "saving the budget there"},
    {"RechargeBudgetOnTheFlowFile", "mfnwt/Pr1b", "Pr1b.RCH", replaceLine(1, "         3        33  NRCHOP IRCHCB"), 1,
     "IRCHCB is 33, the unit of the UPW file Pr1b.UPW, which the engine cannot write budget records into; it stops "
     "on saving the budget there"},
    {"UpstreamWeightingBudgetOnTheListing", "mfnwt/Pr1b", "Pr1b.UPW", replaceLine(1, "         2  1.00E+30         0    0"),
     1,
     "IUPWCB is 2, the unit of the LIST file Pr1bMFNWT.LST, which the engine cannot write budget records into; it "
     "stops on saving the budget there"},
    // The link file's unit: one of the listing, a package or the name file the engine takes for a
    // unit in use; one of the basic file it writes into, opened for reading.
    {"LinkFileOnTheBasicFilesUnit", "mt3dusgs/p7", "p7.lmt", replaceLine(22, "OUTPUT_FILE_UNIT      1"), 22,
     "OUTPUT_FILE_UNIT is 1, the unit of the BAS6 file p7.ba6; the engine writes the link file into that file, not "
     "p7.ftl, and stops there"},
    {"LinkFileOnAPackagesUnit", "mt3dusgs/p7", "p7.lmt", replaceLine(22, "OUTPUT_FILE_UNIT     11"), 22,
     "OUTPUT_FILE_UNIT is 11, the unit of the BCF6 file p7.bc6; the engine stops: \"UNIT NUMBER GIVEN FOR "
     "FLOW-TRANSPORT LINK FILE: 11 ALREADY IN USE\""},
    {"LinkFileOnTheNameFilesUnit", "mt3dusgs/cts1", "cts1.lmt", replaceLine(3, "OUTPUT_FILE_UNIT 99"), 3,
     "OUTPUT_FILE_UNIT is 99, the unit the engine reads the name file on; the engine stops: \"UNIT NUMBER GIVEN FOR "
     "FLOW-TRANSPORT LINK FILE: 99 ALREADY IN USE\""},
    {"OutputControlFormatsAsARepeat", "fhb", "fhb.oc", replaceLine(1, "2*2 89 89"), 1,
     "\"2*2 89 89\" is not a whole number (expected IHEDFM)"},
    {"GmgNegativeResidualClosure", "fhb", "fhb.sip", wholeFile("-4 30 0.001 50\n1.0 0 1\n0 0\n"), 1,
     "RCLOSE is -4; the engine's closure test (a change of at most RCLOSE) cannot pass with it", retyped("SIP", "GMG")},
    // Carriage returns alone ending the lines: the engine's fixed and list-directed reads run on to
    // the next line feed, past the end of the file.
    {"CarriageReturnLineEndsInTheNumericOutputControl", "fhb", "fhb.oc", carriageReturnLineEnds(), 1,
     "the line ends in a carriage return that no line feed follows; the engine reads the numeric form's records on "
     "past it to the next line feed (past the end of a file of such line ends) and stops"},
    {"CarriageReturnLineEndsInAWellList", "bcf2ss", "bcf2ss.wel", carriageReturnLineEnds(), 1,
     kReadOnPastACarriageReturn},
    // The barrier file is read whole line by whole line but for item 5, NACTHFB, a list-directed
    // read that runs on past the carriage returns to the end of the file.
    {"CarriageReturnLineEndsInBarrierParameters", "bcf2ss", "bcf2ss.hfb",
     wholeFile("1 1 0\rB1 HFB 1.0E-4 1\r1 3 4 3 5 1.0\r1\rB1\r"), 4,
     "the line ends in a carriage return that no line feed follows; the engine reads NACTHFB list-directed, on past it "
     "to the next line feed (past the end of a file of such line ends), and stops",
     appendLine("HFB6 40 bcf2ss.hfb")},
    // Counts whose room the engine allocates at once and cannot have.
    {"PcgInnerIterationsBeyondWholeNumbers", "bcf2ss", "bcf2ss.pcg", replaceLine(1, "2147483647        20         1"),
     1,
     "MXITER x ITER1 is 42949672940, beyond the engine's whole numbers: the room it allocates for the inner "
     "iterations' records (1546.2 GB at 36 bytes each) comes out negative, and it stops"},
    {"SipRoomForMoreIterationsThanMemory", "fhb", "fhb.sip", replaceLine(1, "2147483647         5   MXITER  NPARM"), 1,
     "MXITER is 2147483647; the engine allocates room for that many iterations' records at once (16 bytes each: "
     "LRCH's 3 values and HDCG's one, 4 bytes each), 34.4 GB in all, and stops without the memory (the machine has 6.4 GB)"},
    {"De4RoomForMoreIterationsThanMemory", "fhb", "fhb.sip",
     wholeFile("2147483647         0         0         0\n         3         0         1     0.001         1\n"), 1,
     "ITMX is 2147483647; the engine allocates room for that many iterations' records at once (16 bytes each: "
     "LRCHDE4's 3 values and HDCGDE4's one, 4 bytes each), 34.4 GB in all, and stops without the memory (the machine has 6.4 GB)",
     retyped("SIP", "DE4")},
    {"WellParameterListsBeyondMemory", "twrip", "twrip.wel", replaceLine(1, "PARAMETER 1 2147483647"), 2,
     "MXACTW + MXL is 2147483662; the engine allocates room for that many wells at once (20 bytes each: 5 "
     "values of 4 bytes), 42.9 GB in all, and stops without the memory (the machine has 6.4 GB)"},
    {"MultiNodeWellsBeyondMemory", "mnw1", "mnw1.mnw", replaceLine(1, "2147483647       -90       0     REFERENCE SP = 2"),
     1,
     "MXMNW is 2147483647; the engine allocates room for that many well nodes at once (176 bytes each: WELL2's "
     "18 values of 8 bytes and MNWSITE's 32 characters), 378.0 GB in all, and stops without the memory (the machine has 6.4 GB)"},
    {"SubsidenceNodesBeyondMemory", "tr2k_s3", "tr2k_s3.sub",
     replaceLine(1, "  0  1  3  2  1  99999999  0.0  0.2  5  -1  -1"), 5,
     "NN x the 200 delay-interbed cells is 19999999800; the engine allocates room for that many delay-interbed "
     "nodes at once (12 bytes each: DH's, DHP's and DHC's values, 4 bytes each), 240.0 GB in all, and stops "
     "without the memory (the machine has 6.4 GB)"},
    // List-directed items as the engine's run-time reads them: a null value or a slash leaves a
    // variable the engine set no value to before; a repeat count of 0 stops it. Items the engine
    // reads with its word reader (PCG's item 1) take no repeat.
    {"NullConfiningBedFlag", "mnw1", "mnw1.dis", replaceLine(2, " ,0                     LAYCBD"), 2,
     "the null value \",,\" stands for LAYCBD of layer 1, which the engine leaves as it was, and it has given it no "
     "value before"},
    {"SlashInLayerTypes", "twrip", "twrip.lpf", replaceLine(3, " 1 /"), 3,
     "the slash \"/\" ends the record before LAYTYP of layer 2, which the engine leaves as it was, and it has given "
     "it no value before"},
    {"ZeroRepeatInLayerTypes", "twrip", "twrip.lpf", replaceLine(3, " 0*1 1 1"), 3,
     "\"0*1\" repeats a value 0 times; the engine stops on a repeat count of 0"},
    {"WordInCommaSeparatedLayerTypes", "twrip", "twrip.lpf", replaceLine(3, " 1,x,0"), 3,
     "\"x\" is not a whole number (expected LAYTYP of layer 2)"},
    {"NullDrainCount", "mnw1", "mnw1.drn", replaceLine(2, " ,"), 2,
     "the null value \",,\" stands for ITMP, which the engine leaves as it was, and it has given it no value before"},
    {"NullPcgClosure", "mnw1", "mnw1.pcg", replaceLine(2, " ,0.911000        1.         2         1         1    1.0"),
     2, "the null value \",,\" stands for HCLOSE, which the engine leaves as it was, and it has given it no value "
        "before"},
    {"RepeatInPcgItem1", "mnw1", "mnw1.pcg", replaceLine(1, "2*98         1"), 1,
     "\"2*98\" is not a whole number (expected MXITER)"},
    // A whole number written as a real stops the run-time's list-directed read and the word
    // reader's conversion alike.
    {"RealPcgPolynomialBound", "mnw1", "mnw1.pcg",
     replaceLine(2, "  0.001101  0.911000        1.       2.0         1         1    1.0"), 2,
     "\"2.0\" is not a whole number (expected NBPOL)"},
    {"RealPcgOuterIterations", "mnw1", "mnw1.pcg", replaceLine(1, "      98.0       490         1"), 1,
     "\"98.0\" is not a whole number (expected MXITER)"},
    // After a negative DAMPPCG the engine steps back one line and reads item 2 again from there:
    // the line ends before its last three values.
    {"PcgNegativeDampingReadAgainFromItsLine", "mnw1", "mnw1.pcg",
     wholeFile("        98       490         1\n  0.001101  0.911000\n        1.         2         1         1      -1\n"),
     3, "the file ends before MUTPCG DAMPPCG DAMPPCGT"},
    // A null or a slash in the list-directed flags of evapotranspiration (test1ss, free format,
    // without its streams) and unsaturated-zone flow: the engine reads the flag from memory it
    // never set.
    {"NullEvapotranspirationRateFlag", "test1ss", "test1ss.evt", replaceLine(2, "0,,0"), 2,
     "the null value \",,\" stands for INEVTR, which the engine leaves as it was, and it has given it no value before",
     withoutTypes({"SFR", "GAGE"})},
    {"SlashInEvapotranspirationFlags", "test1ss", "test1ss.evt", replaceLine(2, "0 0 /"), 2,
     "the slash \"/\" ends the record before INEXDP, which the engine leaves as it was, and it has given it no value "
     "before",
     withoutTypes({"SFR", "GAGE"})},
    // A stream flag or segment variable left by a null where the engine had set none (ITMP in
    // stress period 1, the first segment's NSEG read into a variable of its own), or where the
    // engine reads the segment by one ICALC and computes it with another.
    sfr2Case("NullSegmentCountOfTheFirstPeriod", replaceLine(40, ",, 0 0"), 40,
             "the null value \",,\" stands for ITMP, which the engine leaves as it was, and it has given it no value "
             "before"),
    sfr2Case("NullSegmentCalculationType", replaceLine(44, "2 ,, 6 0 0.0 0.0 0.0 0.0 0.030"), 44,
             "a null value leaves ICALC 1 and IUPSEG 0 of segment 2 to the engine's read of the record, the segment "
             "before's, and ICALC 0 and IUPSEG 0 to its computation, as its arrays held them; the program holds one "
             "ICALC and IUPSEG a segment"),
    sfr2Case("NullNumberOfTheFirstSegment", replaceLine(41, ",, 1 2 0 25.0 0.0 0.0 0.0 0.030"), 41,
             "the null value \",,\" stands for NSEG, which the engine leaves as it was, and it has given it no value "
             "before"),
    // A reach is read list-directed over lines: one of a value too few takes the next reach's
    // KRCH as its STRHC1, the reaches after it start a line on, and the last is read from the
    // line after them, the first segment's.
    sfr2Case("ReachOfAValueTooFew", replaceLine(11, "1 7 6 2 4 5000 1057.08 9.434E-4 3"), 40,
             "\"5.\" is not a whole number (expected ISEG)"),
    sfr2Case("SegmentNumbersOverTwoLines", replaceLine(44, "2 1\n 6 0 0.0 0.0 0.0 0.0 0.030"), 45,
             "NSEG ICALC OUTSEG IUPSEG run over from line 44; the engine goes back over the last line only (BACKSPACE) "
             "and reads the segment from there"),
    // BCF's layer types in free format are read list-directed too.
    {"NullBlockCenteredLayerType", "mnw1", "mnw1.bcf", replaceLine(2, "01,,                     Item 2: Ltype"), 2,
     "the null value \",,\" stands for Ltype of layer 2, which the engine leaves as it was, and it has given it no value "
     "before"},
    // Segmented evapotranspiration's flags read list-directed as EVT's are: a null flag the engine
    // uses is memory it never set.
    {"NullSegmentedExtinctionDepthFlag", "test1ss", "test1ss.evt",
     etsfromtest1ss::asSegmented(replaceLine(2, "         0         0        ,,         0         0")), 2,
     "the null value \",,\" stands for INETSX, which the engine leaves as it was, and it has given it no value before",
     etsfromtest1ss::nameFile},
    {"SlashBeforeTheSegmentFlag", "test1ss", "test1ss.evt", etsfromtest1ss::asSegmented(replaceLine(2, " 0 0 0 0 /")), 2,
     "the slash \"/\" ends the record before INSGDF, which the engine leaves as it was, and it has given it no value "
     "before",
     etsfromtest1ss::nameFile},
    {"NullUzfInfiltrationFlag", "UZFtest2", "UZFtest2.uzf", replaceLine(57, " ,                                      NUZF1"), 57,
     "the null value \",,\" stands for 9. NUZF1, which the engine leaves as it was, and it has given it no value before",
     withoutTypes({"SFR", "GAGE"}), true},
    {"NullHeadFlagOfTheFirstStep", "mnw1", "mnw1.oc", replaceLine(2, "         0,,-0         0  incode, ihddfl"), 2,
     "the null value \",,\" stands for IHDDFL, which the engine leaves as it was, and it has given it no value before"},
    // BCF's HY, unlike its Tran and Vcont, is memory the engine never set.
    {"NullInAFreeFormatConductivity", "bcf2ss", "bcf2ss.bc6", replaceLine(4, bcf2ssFreeFormatArray("10.,,13*10.", "15*10.")),
     5,
     "the null value \",,\" stands for value 2 of 150 of the array, which the engine leaves as it was, and it has "
     "given it no value before (reading HY of layer 1)"},
    // A null value in a free-format array leaves the element as the engine's freshly allocated
    // array held it (DELR: memory it never set).
    {"NullInAFreeFormatArray", "mfnwt/Pr1b", "Pr1b.DIS", [](const QByteArray& text) {
         return QByteArray(text).replace("\n0.1 50.0 50.0 ", "\n0.1 50.0,,50.0 ");
     },
     4,
     "the null value \",,\" stands for value 3 of 100 of the array, which the engine leaves as it was, and it has given "
     "it no value before (reading DELR)"},
    {"NullInALakeGageRecord", "l1a2k", "l1a2k.gag", replaceLine(2, "   -1,,37"), 2,
     "the null value \",,\" stands for gage record 1 of 1, which the engine leaves as it was, and it has given it no "
     "value before"},
    {"NullFhbCount", "fhb", "fhb.fhb", replaceLine(1, "         4,,        3    0   44         0     0"), 1,
     "the null value \",,\" stands for NFLW, which the engine leaves as it was, and it has given it no value before"},
    // A fixed-column array control record is read from the line the engine has read into memory,
    // where the run-time takes no comma as the end of a number, and whose print code it reads
    // whatever the array's LOCAT.
    {"NullInAFixedControlRecord", "l1b2k_bath", "l1b2k_bath.rch", replaceLine(3, "         0,,0.0116"), 3,
     "\"0,,0.0116\" is no array control record the engine reads: it reads the columns (I10,F10.0,A20,I10) from "
     "the line it has read, where a comma in the columns of a number stops it (reading RECH of stress period 1)"},
    {"InfinitePrintCodeOfAConstantArray", "mnw1", "mnw1.rch",
     replaceLine(9, "         0  0.000000    (6e14.6)         Infinity"), 9,
     "\"INFINITY\" is not a whole number (expected the print code of the array) (reading RECH of stress period 4)"},
    // Recharge flags the engine cannot take: a reuse in the first period, where there is nothing
    // to reuse, and a cluster whose zone list gives no zone (0, or a word its reader gives 0 for).
    {"RechargeReusedInTheFirstPeriod", "l1a2k", "l1a2k.rch", replaceLine(2, "        -1"), 2,
     "INRECH is -1 in stress period 1; the engine reuses the recharge of the period before, and before the first "
     "there is none"},
    // Evapotranspiration flags alike: each array reused in the first period is memory the engine
    // never set, and with parameters a period must name one.
    {"EvapotranspirationSurfaceReusedInTheFirstPeriod", "l1a2k", "l1a2k.evt",
     replaceLine(2, "        -1         1         1"), 2,
     "INSURF is -1 in stress period 1; the engine reuses SURF of the period before, and before the first there is none"},
    {"EvapotranspirationDepthReusedInTheFirstPeriod", "test1ss", "test1ss.evt",
     replaceLine(2, "         0         0        -1         0"), 2,
     "INEXDP is -1 in stress period 1; the engine reuses EXDP of the period before, and before the first there is none",
     withoutTypes({"SFR", "GAGE"})},
    {"EvapotranspirationLayersReusedInTheFirstPeriod", "test1ss", "test1ss.evt",
     [](const QByteArray& text) {
         return replaceLine(2, "         0         0         0        -1")(replaceLine(1, "         2        59")(text));
     },
     2,
     "INIEVT is -1 in stress period 1; the engine reuses IEVT of the period before, and before the first there is none",
     withoutTypes({"SFR", "GAGE"})},
    {"EvapotranspirationParametersReusedInTheFirstPeriod", "tc2hufv4", "tc2hufv4.evt",
     [](const QByteArray& text) {  // without the line of the parameter the period no longer names
         QList<QByteArray> lines = linesOf(replaceLine(5, "         1        -1         1")(text));
         lines.removeAt(6);
         return joined(lines);
     },
     5,
     "INEVTR is -1 in stress period 1; the engine reuses EVTR of the period before, and before the first there is none"},
    {"EvapotranspirationOfNoParameter", "tc2hufv4", "tc2hufv4.evt", replaceLine(5, "         1         0         1"), 5,
     "INEVTR is 0; with EVT parameters the engine stops on a stress period that names none (\"at least one parameter "
     "must be specified each stress period\")"},
    {"SegmentedRateReusedInTheFirstPeriod", "l1a2k", "l1a2k.evt",
     etsfroml1a2k::asSegmented(replaceLine(3, "         1        -1         1         1")), 3,
     "INETSR is -1 in stress period 1; the engine reuses ETSR of the period before, and before the first there is none",
     etsfroml1a2k::evapotranspirationEntryAsSegmented},
    {"RechargeOfNoParameter", "twrip", "twrip.rch", replaceLine(7, "         0              INRECH"), 7,
     "INRECH is 0; with recharge parameters the engine stops on a stress period that names none (\"at least one "
     "parameter must be specified each stress period\")"},
    {"RechargeClusterOfZoneZero", "twrip", "twrip.rch", replaceLine(4, "NONE  RCHZONES  0"), 4, kNoZoneOfRechargeZones},
    {"RechargeClusterOfZoneNaN", "twrip", "twrip.rch", replaceLine(6, "NONE  RCHZONES nan"), 6, kNoZoneOfRechargeZones},
    {"RechargeClusterOfAFractionalZone", "twrip", "twrip.rch", replaceLine(6, "NONE  RCHZONES 2.5"), 6, kNoZoneOfRechargeZones},
    // Gage records read list-directed, each over as many lines as it needs.
    // A gage's values as text on the solver file's unit: the engine writes the gage's heading
    // there once it finds the reach.
    {"StreamGageOnTheSolverFile", "test1tr_byreach", "test1tr_byreach.gag", replaceLine(2, "1   4   13 0"), 2,
     "the UNIT of gage record 1 of 7 is 13, the unit of the SIP file test1tr_byreach.sip, which the engine cannot "
     "write the gage's values into; it stops on writing them there"},
    {"StreamGageRecordShortOfAnItem", "test1tr_byreach", "test1tr_byreach.gag", replaceLine(3, "8   84 1"), 8,
     "the file ends before gage record 7 of 7"},
    {"GageCountGivenTwice", "l1a2k", "l1a2k.gag", replaceLine(1, "    1        NUMGAGE\n    1        NUMGAGE"), 2,
     "\"NUMGAGE\" is not a whole number (expected gage record 1 of 1 (GAGERCH))"},
    {"GageOfLakeZero", "l1a2k", "l1a2k.gag", replaceLine(2, "    0   37"), 2,
     "gage record 1 of 1 gives the segment or lake 0; the engine stops: \"Expected non-zero value for segment no.\""},
    {"LakeGageWithoutItsSign", "l1a2k", "l1a2k.gag", replaceLine(2, "   99   37"), 2,
     "the file ends after 2 of the 4 values of gage record 1 of 1"},
    // A parameter array's print code is read list-directed as a whole number.
    {"InfinitePrintCodeOfAParameterArray", "twrip", "twrip.lpf",
     replaceLine(23, "Infinity                        VKCB layer 2"), 23,
     "\"Infinity\" is not a whole number (expected the print code of VKCB of layer 2)"},
    // HK's print code given twice: the second is VK's control record (the constant 0), and VK's
    // record stands where the engine reads VKCB's print code.
    {"PrintCodeOfAParameterArrayGivenTwice", "twrip", "twrip.lpf",
     replaceLine(18, "0                        HK layer   1\n0                        HK layer   1"), 20,
     "\"CONSTANT\" is not a whole number (expected the print code of VKCB of layer 1)"},
    // A zone file of carriage returns alone: the engine reads the names and the control record
    // whole, and the array's first row, whose (15I2) record ends before the carriage return, on
    // to the next line feed, past the end of the file.
    {"CarriageReturnLineEndsInTheZoneFile", "twrip", "twrip.zon", carriageReturnLineEnds(), 4,
     "the line ends in a carriage return that no line feed follows, and the engine's format of 30 characters ends "
     "before it: the engine reads on to the next line feed for its next record (past the end of a file of such line "
     "ends) and stops"},
    // A node in layer 0: the engine reads its heads and IBOUND from memory before its arrays, and
    // runs to other answers.
    {"MultiNodeWellInLayerZero", "mnw1", "mnw1.mnw",
     replaceLine(55, "        0         6         6 -.6685E+05   230    0.5      1     DD 50   1.e16   2    "), 55,
     "the node [0, 6, 6] lies outside the model grid"},
    // A comment line where U2DREL or U2DINT reads an array's control record: the engine reads the
    // line as the record, cannot and stops ("ERROR READING ARRAY CONTROL RECORD"). Only SWI2 skips
    // comments, before the first array of each data set, not between the layers of one.
    {"CommentBeforeABlockCenteredArray", "bcf2ss", "bcf2ss.bc6", insertLine(4, "# a comment before HY"), 4,
     "the comment line \"# a comment before HY\" stands where the array control record is read; the engine reads no "
     "comments there and stops (MODFLOW: \"ERROR READING ARRAY CONTROL RECORD\") (reading HY of layer 1)"},
    {"CommentBeforeALayerPropertyArray", "test1ss", "test1ss.lpf", insertLine(8, "# a comment before HY"), 8,
     "the comment line \"# a comment before HY\" stands where the array control record is read; the engine reads no "
     "comments there and stops (MODFLOW: \"ERROR READING ARRAY CONTROL RECORD\")"},
    {"CommentBeforeASubsidenceArray", "tr2k_s3", "tr2k_s3.sub", insertLine(4, "# a comment before RNB"), 4,
     "the comment line \"# a comment before RNB\" stands where the array control record is read; the engine reads "
     "no comments there and stops (MODFLOW: \"ERROR READING ARRAY CONTROL RECORD\")"},
    {"CommentBetweenTheLayersOfASeawaterDataSet", "swi2ex4sww", "swi2ex4sww.swi",
     insertLine(138, "# between the layers"), 138,
     "the comment line \"# between the layers\" stands where the array control record is read; the engine reads no "
     "comments there and stops (MODFLOW: \"ERROR READING ARRAY CONTROL RECORD\")"},
    // The engine's own checks as it reads its input, refused with its reason: a layer indicator
    // of no layer (EVT, RCH), a layer type 1 below the top (BCF), a parameter-value file of no
    // values or whose carriage returns alone run its second record past the file's end, a
    // subsidence zone the DP table does not have (the engine reads beyond the table), FHB's
    // auxiliary variables and their weights.
    {"EvapotranspirationLayerBeyondTheModel", "test1ss", "test1ss.evt", evapotranspirationLayers("99"), 21,
     "IEVT of stress period 1 is 99 at row 1, column 1, not one of the model's 1 layers; the engine stops (\"INVALID "
     "LAYER NUMBER\")",
     withoutTypes({"SFR", "GAGE"})},
    {"EvapotranspirationLayerZero", "test1ss", "test1ss.evt", evapotranspirationLayers("0"), 21,
     "IEVT of stress period 1 is 0 at row 1, column 1, not one of the model's 1 layers; the engine stops (\"INVALID "
     "LAYER NUMBER\")",
     withoutTypes({"SFR", "GAGE"})},
    {"RechargeLayerBeyondTheModel", "bcf2ss", "bcf2ss.rch",
     wholeFile("         2        30\n         0         0\n         0     .0040\n         0         3\n"
               "        -1        -1\n"),
     4,
     "IRCH of stress period 1 is 3 at row 1, column 1, not one of the model's 2 layers; the engine stops (\"INVALID "
     "LAYER NUMBER\")"},
    {"ConvertibleLayerBelowTheTop", "mnw1", "mnw1.bcf", replaceLine(2, "2*01                    Item 2: Ltype"), 2,
     "Ltype 1 of layer 2 is layer type 1 (convertible, without a top); the engine takes it for the top layer only and "
     "stops (\"LAYER TYPE 1 IS ONLY ALLOWED IN TOP LAYER\")"},
    {"ParameterValueFileOfNoValues", "twrip", "twrip.pvl", wholeFile("0\nRCH1 3.0E-8\n"), 1,
     "NPVAL is 0; the engine requires more than 0 (\"NPVAL IN PARAMETER INPUT FILE MUST BE > 0\")",
     appendLine(kTwripParameterValueEntry)},
    {"ParameterValueOfNoDefinition", "twrip", "twrip.pvl", wholeFile("2\nRCH1 6.0E-8\nNOSUCH 1.0\n"), 3,
     "the parameter NOSUCH is defined by no package of the model; the engine stops at the start of stress period 2: "
     "\"PARAMETER \"NOSUCH    \" IN PARAMETER INPUT FILE HAS NOT BEEN DEFINED\"",
     appendLine(kTwripParameterValueEntry), false, twripInTwoPeriods},
    {"ParameterValueFileOfCarriageReturnLineEnds", "twrip", "twrip.pvl", wholeFile("2\rRCH1 3.0E-8\rRCH2 3.0E-8\r"), 2,
     "the line ends in a carriage return that no line feed follows; the engine reads the parameter's record on past it "
     "to the next line feed, past the end of the file, and stops before parameter 2 of 2 (\"End of file\")",
     appendLine(kTwripParameterValueEntry)},
    {"SubsidenceZoneBeyondTheTable", "tr2k_s3", "tr2k_s3.sub",
     replaceLine(43, "         0         5                              NZ         L1"), 43,
     "NZ of delay interbed 1 is 5 at row 1, column 1, where RNB is 7.635; the material zones of DP are numbered 1 to "
     "NMZ (1), and the engine would read the properties of a zone the table does not have"},
    {"SubsidenceZoneBelowTheTable", "tr2k_s3", "tr2k_s3.sub",
     replaceLine(58, "         0        -1                              NZ         L3"), 58,
     "NZ of delay interbed 2 is -1 at row 1, column 1, where RNB is 17.718; the material zones of DP are numbered 1 to "
     "NMZ (1), and the engine would read the properties of a zone the table does not have"},
    {"FlowHeadBoundaryOfSixAuxiliaryVariables", "fhb", "fhb.fhb",
     replaceLine(1, "         4         1         3    0   44         0     6"), 1,
     "NFHBX2 is 6; the engine stops on more than 5 auxiliary variables (\"A MAXIMUM OF 5 AUXILIARY VARIABLES CAN BE "
     "DEFINED BY FHB\")"},
    {"FlowHeadBoundaryAuxiliaryWeightAboveOne", "fhb", "fhb.fhb",
     [](const QByteArray& text) {
         return insertLine(2, "CONC 1.5")(replaceLine(1, "         4         1         3    0   44         1     0")(text));
     },
     2,
     "the weight of CONC is 1.5; the engine stops on a weight below 0 or above 1 (\"Weights for Auxiliary variables "
     "cannot be less than 0.0 or greater than 1.0\")"},
    // LPF's own checks of its layers and parameters, and the interbed packages' of the model.
    {"WettableConfinedLayer", "twrip", "twrip.lpf", replaceLine(7, " 0 1 0"), 7,
     "LAYWET of layer 2 is 1 and its LAYTYP 0; the engine wets no confined layer and stops (\"LAYWET must be 0 if "
     "LAYTYP is 0\")"},
    {"AnisotropyParameterWhereChaniGivesIt", "twrip", "twrip.lpf", replaceLine(8, "HK1 HANI  1.0E-3 1"), 8,
     "the parameter HK1 is of type HANI, and CHANI of layer 1 is 1; the engine takes HANI parameters only where no "
     "layer's CHANI is above 0 and stops (\"WHEN A HANI PARAMETER IS USED, CHANI FOR ALL LAYERS MUST BE LESS THAN OR "
     "EQUAL TO 0.0\")"},
    {"VerticalAnisotropyParameterOfAVerticalConductivityLayer", "twrip", "twrip.lpf", replaceLine(14, "VKCB1 VANI 1.0 1"),
     14,
     "the parameter VKCB1 of type VANI is given for layer 1, whose LAYVKA is 0; the engine takes VANI parameters only "
     "for layers of LAYVKA other than 0 and stops (\"parameters of type VANI can apply only to layers for which LAYVKA "
     "is not specified as zero\")"},
    {"InterbedStorageWithALaterSteadyPeriod", "ibs2k", "ibs2k.ibs", unchanged(), 1,
     "stress period 2 of the grid file is steady-state; the engine's interbed storage takes only the first as "
     "steady-state and stops (\"INTERBED STORAGE INAPPROPRIATE FOR A STEADY-STATE STRESS PERIOD AFTER PERIOD 1\")",
     {}, false, ibs2kSecondPeriodSteady},
    {"InterbedStorageBesideSubsidence", "ibs2k", "ibs2k.ibs", unchanged(), 1,
     "the name file lists a SUB file too; the engine stops on IBS and SUB in one model (\"THE IBS AND SUB PACKAGE "
     "SHOULD NOT BOTH BE USED IN THE SAME SIMULATION\")",
     {}, false, ibs2kWithASubsidenceFile},
    {"SubsidenceWithALaterSteadyPeriod", "tr2k_s3", "tr2k_s3.sub", unchanged(), 1,
     "stress period 2 of the grid file is steady-state; the engine's subsidence takes only the first as steady-state "
     "and stops (\"SUBSIDENCE CANNOT BE USED IN SIMULATIONS IN WHICH STRESS PERIODS OTHER THAN THE FIRST ARE "
     "STEADY-STATE\")",
     {}, false, tr2kS3SecondPeriodSteady},
    {"BarrierParameterWithInstances", "bcf2ss", "bcf2ss.hfb",
     wholeFile("1 1 0\nB1 HFB 1.0E-4 1 INSTANCES 1\nI1\n1 3 4 3 5 1.0\n1\nB1 I1\n"), 2,
     "the parameter B1 gives INSTANCES; the engine's barriers take none and stop (\"INSTANCES ARE NOT SUPPORTED FOR "
     "HFB\")",
     appendLine("HFB6 40 bcf2ss.hfb")},
    // List-directed records as the run-time reads them: BCF's item 1, a null the engine gave no
    // value to before.
    {"NullBlockCenteredBudgetUnit", "mnw1", "mnw1.bcf",
     replaceLine(1, ",90.0  0  0.0  0  0  Item 1: IBCFCB HDRY IWDFLG WETFCT IWETIT IHDWET"), 1,
     "the null value \",,\" stands for IBCFCB, which the engine leaves as it was, and it has given it no value before"},
    {"NullLakeBudgetUnit", "l1a2k", "l1a2k.lak", replaceLine(1, "1,,"), 1,
     "the null value \",,\" stands for ILKCB, which the engine leaves as it was, and it has given it no value before",
     {}, false, l1a2kInFreeFormat},
    // A repeat's values are of the type of the item its first is read into.
    {"BlockCenteredRepeatOverTwoTypes", "mnw1", "mnw1.bcf",
     replaceLine(1, " 0  90.0  2*0  0  0  Item 1: IBCFCB HDRY IWDFLG WETFCT IWETIT IHDWET"), 1,
     "the repeat \"2*0\" gives its values to IWDFLG (INTEGER) and WETFCT (REAL); the engine's run-time reads a repeat's "
     "values as the type of the first and stops (\"Read type INTEGER where REAL was expected\")"},
    // Counts whose arrays need more memory than the engine is given (each engine run of the tests
    // is held to 5 GiB), records the engine reads otherwise than their fields stand, a reuse in the
    // first period, and a table no model needs.
    {"De4UpperEquationsBeyondMemory", "fhb", "fhb.sip",
     wholeFile("       100 2147483647         0         0\n         3         0         1     0.001         1\n"), 1,
     "MXUP is 2147483647; the engine allocates room for that many upper equations at once (44 bytes each: AU's "
     "and IUPPNT's 5 values and D4B's one, 4 bytes each), 94.5 GB in all, and stops without the memory (the machine has 6.4 GB)",
     retyped("SIP", "DE4")},
    {"De4LowerEquationsBeyondMemory", "fhb", "fhb.sip",
     wholeFile("       100         0 2147483647         0\n         3         0         1     0.001         1\n"), 1,
     "MXLOW is 2147483647; the engine allocates room for that many lower equations at once (20 bytes each: AL's "
     "4 values (MXBW, computed from the grid) and D4B's one, 4 bytes each), 42.9 GB in all, and stops without "
     "the memory (the machine has 6.4 GB)",
     retyped("SIP", "DE4")},
    {"De4BandBeyondMemory", "fhb", "fhb.sip",
     wholeFile("       100         0         0 2147483647\n         3         0         1     0.001         1\n"), 1,
     "MXBW is 2147483647; the engine allocates room for that many band positions of the 15 lower equations "
     "(MXLOW, computed from the grid) at once (60 bytes each: AL's value of each equation, 4 bytes), 128.8 GB "
     "in all, and stops without the memory (the machine has 6.4 GB)",
     retyped("SIP", "DE4")},
    {"MultiNodeWellsOfEightNines", "mnw1", "mnw1.mnw", replaceLine(1, "  99999999       -90       0     REFERENCE SP = 2"),
     1,
     "MXMNW is 99999999; the engine allocates room for that many well nodes at once (176 bytes each: WELL2's 18 "
     "values of 8 bytes and MNWSITE's 32 characters), 17.6 GB in all, and stops without the memory (the machine has 6.4 GB)"},
    {"SubsidenceZoneOfTheLargestWholeNumber", "tr2k_s3", "tr2k_s3.sub",
     replaceLine(43, "         02147483647                              NZ         L1"), 43,
     "NZ of delay interbed 1 is 2147483647 at row 1, column 1, where RNB is 7.635; the material zones of DP are "
     "numbered 1 to NMZ (1), and the engine would read the properties of a zone the table does not have"},
    {"SubsidenceZonesBeyondMemory", "tr2k_s3", "tr2k_s3.sub",
     replaceLine(1, "  0  1  3  2  2147483647  20  0.0  0.2  5  -1  -1"), 5,
     "NMZ is 2147483647; the engine allocates room for that many material zones at once (12 bytes each: DP's 3 "
     "values of 4 bytes), 25.8 GB in all, and stops without the memory (the machine has 6.4 GB)"},
    {"GagesBeyondMemory", "l1a2k", "l1a2k.gag", replaceLine(1, "2147483647        NUMGAGE"), 1,
     "NUMGAGE is 2147483647; the engine allocates room for that many gages at once (16 bytes each: IGGLST's 4 "
     "values of 4 bytes), 34.4 GB in all, and stops without the memory (the machine has 6.4 GB)"},
    {"SpecifiedFlowTimesBeyondMemory", "fhb", "fhb.fhb",
     replaceLine(1, "2147483647         1         3    0   44         0     0"), 1,
     "NBDTIM is 2147483647; the engine allocates room for that many times at once (4 bytes each: BDTIM's "
     "value), 8.6 GB in all, and stops without the memory (the machine has 6.4 GB)"},
    {"LakePairsBeyondMemory", "l1a2k", "l1a2k.lak", replaceLine(1, "  99999999         0"), 1,
     "NLAKES x NLAKES is 9999999800000001; the engine allocates room for that many pairs of lakes at once (12 "
     "bytes each: ISUB's, SILLVT's and MSUB's values, 4 bytes each), 119999997.6 GB in all, and stops without "
     "the memory (the machine has 6.4 GB)"},
    {"ReservoirsBeyondMemory", "restest", "restest.res", replaceLine(1, "2147483647         0         1         1        15"),
     1,
     "NRES is 2147483647; the engine allocates room for that many reservoirs at once (12 bytes each: HRES's "
     "value and HRESSE's 2, 4 bytes each), 25.8 GB in all, and stops without the memory (the machine has 6.4 GB)"},
    {"StreamSegmentsBeyondMemory", "bcf2ss", "bcf2ss.riv", strfrombcf2ss::asStream(replaceField(2, 10, "2147483647")), 2,
     "NSS is 2147483647; the engine allocates room for that many stream segments at once (12 bytes each: "
     "ITRBAR's 0 tributaries, ARTRIB's, IDIVAR's and NDFGAR's values, 4 bytes each), 25.8 GB in all, and stops "
     "without the memory (the machine has 6.4 GB)",
     strfrombcf2ss::riverEntryAsStream},
    sfr2Case("ReachesBeyondMemory", replaceLine(3, "-2147483647 8 0 0 1.486 0.0001 -1 81 1"), 3,
     "NSTRM is 2147483647; the engine allocates room for that many reaches at once (192 bytes each: STRM's 31, "
     "ISTRM's 6 and SFRQ's 5 values of 4 bytes and SUMLEAK's, SUMRCH's and HLDSFR's of 8), 412.3 GB in all, and "
     "stops without the memory (the machine has 6.4 GB)"),
    sfr2Case("RoutedStepsBeyondMemory",
             [](const QByteArray& text) {
                 return QByteArray(text).replace("REACHINPUT\n", "REACHINPUT TRANSROUTE\n")
                     .replace("36 8 0 0 1.486 0.0001 -1 81 1  ", "36 8 0 0 1.486 0.0001 -1 81 1 1 2147483647 0.5 1E-4");
             },
             3,
     "NUMTIM x NSTRM is 77309411292; the engine allocates room for that many routed steps of reaches at once "
     "(24 bytes each: HSTRM's and QSTRM's values of 8 bytes and HWDTH's and HWTPRM's of 4), 1855.4 GB in all, "
     "and stops without the memory (the machine has 6.4 GB)"),
    mnw2Case("Mnw2WellsBeyondMemory", replaceLine(2, "2147483647 0 0                 1. MNWMAX IWL2CB MNWPRNT"), 2,
     "MNWMAX is 2147483647; the engine allocates room for that many wells at once (704 bytes each: MNW2's 30 "
     "values and CapTable's 54 of 8 bytes, WELLID's 20 characters and LIMQ's 3 whole numbers), 1511.8 GB in "
     "all, and stops without the memory (the machine has 6.4 GB)"),
    {"SegmentedEvapotranspirationBeyondMemory", "l1a2k", "l1a2k.evt",
     etsfroml1a2k::asSegmented(replaceLine(2, "         3         0         0  99999999")), 2,
     "NETSEG x the 289 cells of a layer is 28899999711; the engine allocates room for that many segments of the "
     "cells at once (8 bytes each: PXDP's and PETM's values, 4 bytes each), 231.2 GB in all, and stops without "
     "the memory (the machine has 6.4 GB)",
     etsfroml1a2k::evapotranspirationEntryAsSegmented},
    {"SeawaterObservationsBeyondMemory", "swi2ex4sww", "swi2ex4sww.swi",
     replaceLine(3, "         1         1 2147483647        55         0        56"), 3,
     "NOBS is 2147483647; the engine allocates room for that many observations at once (24 bytes each: OBSNAM's "
     "12 characters and KLAY's, IROW's and JCOL's whole numbers), 51.5 GB in all, and stops without the memory "
     "(the machine has 6.4 GB)"},
    {"SeawaterSolverIterationsBeyondMemory", "swi2ex4sww", "swi2ex4sww.swi",
     replaceLine(5, "         2         0         3\n         1 2147483647         1     0.001     0.001       1.0         1       1.0"),
     6,
     "MXITER x ITER1 is 2147483647; the engine allocates room for that many inner iterations' records at once "
     "(36 bytes each: HCHG's, RCHG's and IT1's values and LHCH's and LRCHPCG's 3, 4 bytes each), 77.3 GB in "
     "all, and stops without the memory (the machine has 6.4 GB)"},
    {"ZoneArraysBeyondMemory", "twrip", "twrip.zon", replaceLine(1, "99999999"), 1,
     "NZN x the 225 cells of a layer is 22499999775; the engine allocates room for that many array values at "
     "once (4 bytes each: IZON's whole numbers), 90.0 GB in all, and stops without the memory (the machine has 6.4 GB)"},
    {"MultiplierArraysBeyondMemory", "twrip", "twrip.mlt", replaceLine(1, "99999999"), 1,
     "NML x the 225 cells of a layer is 22499999775; the engine allocates room for that many array values at "
     "once (4 bytes each: RMLT's values), 90.0 GB in all, and stops without the memory (the machine has 6.4 GB)"},
    {"ParameterValuesBeyondTheEnginesTable", "twrip", "twrip.pvl", wholeFile("2001\nHK1 1.0E-3\n"), 1,
     "NPVAL is 2001, more parameters than the engine's 2000 (MXPAR); it stops (\"PARAMETER FILE CONTAINS 2001 VALUES, "
     "BUT THE MAXIMUM NUMBER OF PARAMETERS IS 2000\")",
     appendLine(kTwripParameterValueEntry)},
    {"UzfGagesBeyondMemory", "UZFtest2", "UZFtest2.uzf", replaceLine(2, "      1  1  1  1   0  61 25 20 2147483647  1.0"), 2,
     "NUZGAG is 2147483647; the engine allocates room for that many gages at once (16 bytes each: IUZLIST's 4 "
     "whole numbers), 34.4 GB in all, and stops without the memory (the machine has 6.4 GB)",
     withoutTypes({"SFR", "GAGE"}), true},
    {"BarriersBeyondMemory", "bcf2ss", "bcf2ss.hfb", wholeFile("0 0 2147483647\n1 3 4 3 5 1.0\n"), 1,
     "NHFBNP + 2 x MXFB is 2147483647; the engine allocates room for that many barriers at once (28 bytes each: "
     "HFB's 7 values of 4 bytes), 60.1 GB in all, and stops without the memory (the machine has 6.4 GB)",
     appendLine("HFB6 40 bcf2ss.hfb")},
    // A word among the first four of a multi-node well's node: the engine reads them from the
    // line's first 40 columns as (3I10,F10.0) instead, and stops on a column it cannot convert.
    {"MultiNodeFlagBeforeTheRate", "mnw1", "mnw1.mnw",
     replaceLine(6, "        2         3         3   MN    0   200    0.5        1"), 6,
     "the node's first words are not its layer, row, column and Qdes (\"MN\" stands among them), so the engine "
     "reads them from columns 1 to 40 as (3I10,F10.0), where \"MN    0\" in columns 31 to 40 is no number to "
     "it, and it stops"},
    // MN joins a node to the well of the node before it. The first node of a period has none (the
    // engine takes that well's first node from WELL2's column 0 and crashes); after ADD it is the
    // last of the period before's, a well the engine joins across the periods.
    {"MultiNodeFlagOnThePeriodsFirstNode", "mnw1", "mnw1.mnw",
     replaceLine(5, "        1         3         3      0   MN 395    0.5        1        SITE:Well-A"), 5,
     "the first node of stress period 1 is flagged MN, which joins a node to the well of the node before it, and no "
     "node comes before it: the engine takes that well's first node from before the start of its node list, outside "
     "its arrays, and crashes"},
    {"MultiNodeFlagOnTheFirstNodeAdded", "mnw1", "mnw1.mnw",
     bothEdits(replaceLine(27, "        17 ADD"),
               replaceLine(28, "        1         3         3 -.2000E+05  MN 395    0.5     1   DD 50   1.e16   1")),
     28,
     "the first node of stress period 2 is flagged MN, which joins it to the well of the last node of the period "
     "before (ADD); the program's wells of a stress period cannot hold a well so joined"},
    // A value beyond the reals of the engine, which reads 1e+400 as infinity: the program holds
    // none (as NaN and the infinities elsewhere).
    {"UzfInfiltrationBeyondTheReals", "UZFtest2", "UZFtest2.uzf",
     bothEdits(replaceLine(58, "INTERNAL   1.000E-09 (FREE)    0      FINF     STRESS PERIOD  1"),
               replaceLine(59, "1e+400 2.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0")),
     59,
     "\"1e+400\" is not a finite number (expected value 1 of 150 of the array) (reading FINF of stress period 1)",
     withoutTypes({"SFR", "GAGE"}), true},
    // MXBW given beside a given MXLOW: the refusal names the count that asks for the room.
    {"De4BandBeyondMemoryOfGivenLowerEquations", "fhb", "fhb.sip",
     wholeFile("       100         0       200  99999999\n         3         0         1     0.001         1\n"), 1,
     "MXBW is 99999999; the engine allocates room for that many band positions of the 200 lower equations (MXLOW) "
     "at once (800 bytes each: AL's value of each equation, 4 bytes), 80.0 GB in all, and stops without the memory "
     "(the machine has 6.4 GB)",
     retyped("SIP", "DE4")},
    // A negative THETA in free format: the engine reads THETA NSSITR SSCNCR SURFDEPTH again,
    // list-directed, over the next line where this one holds three.
    {"NegativeThetaWithoutSurfaceDepth", "l1a2k", "l1a2k.lak", replaceLine(2, "-7.5 100 1E-5"), 2,
     "THETA is -7.5, and the line holds 3 of THETA NSSITR SSCNCR SURFDEPTH: the engine reads the four again, "
     "list-directed, the rest from the next line (the stages of lake 1), and every later record a line off", {}, false,
     l1a2kInFreeFormat},
    {"ConstantHeadsReusedInTheFirstPeriod", "mnw1", "mnw1.chd",
     replaceLine(2, "        -5                            -2                  0"), 2,
     "ITMP is -5 in stress period 1; the engine reuses the constant-head cells of the period before, and before "
     "the first there is none"},
    {"LakeWithoutCellsInTheFirstPeriod", "l1a2k", "l1a2k.lak", replaceLine(4, "         0         0         0"), 4,
     "ITMP is 0 in stress period 1: the engine then reads neither the lakes' cells nor their rates, and the "
     "lakes are computed with rates no file gave it"},
    // NPTS of 2147483647 in its ten columns: the engine reads 214748364 points.
    {"ReservoirTableOfNoModel", "restest", "restest.res",
     replaceLine(1, "         1         0         1         1 2147483647"), 1,
     "NPTS is 214748364; the engine prints a stage-volume table of that many stages of each reservoir in its "
     "listing (214748364 lines of 40 characters, 8.6 GB, each stage summed over the grid's cells), which no "
     "model needs: the import takes at most 100000 stages"},
    // The unsaturated zone over a confined layer of LPF, whose specific yield or vertical
    // conductivity the engine's UZF takes for the column's uppermost active cell.
    {"UzfResidualWaterContentOfAConfinedLayer", "UZFtest2", "UZFtest2.uzf", unchanged(), 52,
     "the cell at row 1, column 1 (IUZFBND 1): the column's uppermost active cell lies in layer 1, which the LPF "
     "file makes confined; without SPECIFYTHTR the engine takes the residual water content of a transient model "
     "from that cell's specific yield and stops: \"PROGRAM TERMINATED-LAYTYP IN LPF PACKAGE MUST BE GREATER THAN "
     "ZERO FOR UPPERMOST ACTIVE CELL\"",
     withoutTypes({"SFR", "GAGE"}), true, uzfTest2LayerConfined},
    {"UzfVerticalConductivityOfAConfinedLayer", "UZFtest2", "UZFtest2.uzf", uzfTest2OnTheFlowPackagesConductivity(),
     42,
     "the cell at row 1, column 1 (IUZFBND 1): the engine takes VKS from the vertical conductivity of layer 1, which "
     "the LPF file makes confined, and stops: \"PROGRAM TERMINATED-LAYTYP MUST BE GREATER THAN ZERO WHEN IUZFOPT IS "
     "2\"",
     withoutTypes({"SFR", "GAGE"}), true, uzfTest2LayerConfined},
};



// Damaged copies the import takes as the engine takes them: where the
// program keeps a value other than the file's, or reads a field the file does not hold, the
// import log says so in one warning line of the file and line; where it reads the file as it
// stands, the log has no warning.
struct TakenCase
{
    const char* what;
    const char* fixture;  // as RefusalCase::fixture
    const char* file;
    Edit edit;
    int line;
    const char* warning;  // after "<damaged file>, line <line>: "; null for none
    Edit nameFileEdit = {};
    // As RefusalCase::nameFileEditForImportOnly: the engine runs the copy with the fixture's own
    // name file; what the import writes of it is not the whole model, and is not run.
    bool nameFileEditForImportOnly = false;
    // Changes the copy of the fixture before the damage (false when it cannot).
    bool (*prepare)(const QString& copy) = nullptr;
    // What the import keeps of the damaged line, as `kept` tells it of the imported model.
    const char* keptText = nullptr;
    QString (*kept)(ZModflowData& model) = nullptr;
    // The head file the engine saves of the damaged copy, compared with that of the written
    // files' run; null where the budget tells the case.
    const char* heads = nullptr;
    // A second warning, at a later line, where the damage is said twice.
    int laterLine = 0;
    const char* laterWarning = nullptr;
    // Where the engine stops on the copy as it reads it (failing to converge): words of its end,
    // which the run of the written files ends with too; null where both end normally.
    const char* engineStop = nullptr;
};

// The lines of data that the engine never reads at the end of a fixture's file (after the
// records of its last stress period, or its last item): the import of the fixture says so, at
// the first of them.
struct FixtureLinesLeft
{
    const char* fixture;  // as TakenCase::fixture
    const char* file;
    int line;
    const char* warning;  // after "<file>, line <line>: "
};

constexpr const char* kUzfTest2LpfRowsLeft =
    "the engine reads no further than line 41, where the file's last item ends; the 15 lines of data from here on "
    "(the first \"1 1 0 0 0 0 0 0 0 0\") are not read, by the engine or the import";

constexpr const char* kMnw1PcgLabelLeft =
    "the engine reads no further than line 2, where the file's last item ends; the 1 line of data from here on "
    "(\"HCLOSE RCLOSE RELAX NBPOL IPRPCG MUTPCG DAMP\") is not read, by the engine or the import";

inline const FixtureLinesLeft kFixtureLinesLeft[] = {
    // Records of a third time step, of a model of two one-step stress periods.
    {"mt3dusgs/cts1", "cts1.oc", 6,
     "the engine reads no further than line 5, where the file's last item ends; the 2 lines of data from here on "
     "(the first \"0 1 1 1 INCODE,IHDDFL,IBUDFL,ICBCFL\") are not read, by the engine or the import"},
    // The same of periods beyond the one period of the grid file.
    {"tc2hufv4", "tc2hufv4.wel", 6,
     "the engine reads no further than line 5, where the file's last item ends; the 4 lines of data from here on "
     "(the first \"3\") are not read, by the engine or the import"},
    {"tc2hufv4", "tc2hufv4.drn", 11,
     "the engine reads no further than line 10, where the file's last item ends; the 2 lines of data from here on "
     "(the first \"0 1\") are not read, by the engine or the import"},
    {"tc2hufv4", "tc2hufv4.evt", 9,
     "the engine reads no further than line 8, where the file's last item ends; the 1 line of data from here on "
     "(\"0 0.(10f5.0) -1 evtr\") is not read, by the engine or the import"},
    {"tc2hufv4", "tc2hufv4.rch", 14,
     "the engine reads no further than line 6, where the file's last item ends; the 4 lines of data from here on "
     "(the first \"-1 0 INRECH INIRICH for stress period 1\") are not read, by the engine or the import"},
    {"restest", "restest.ghb", 29,
     "the engine reads no further than line 28, where the file's last item ends; the 6 lines of data from here on "
     "(the first \"-1\") are not read, by the engine or the import"},
    // A line naming the solver's items, after them.
    {"mnw1", "mnw1.pcg", 3, kMnw1PcgLabelLeft},
    {"tc2hufv4", "tc2hufv4.pcg", 3,
     "the engine reads no further than line 2, where the file's last item ends; the 1 line of data from here on "
     "(\"HCLOSE, RCLOSE, RELAX, NBPOL, IPRPCG, MUTPCG damp\") is not read, by the engine or the import"},
    // The rows of an array without its control record, after the last array the flags ask for.
    {"UZFtest2", "UZFtest2.lpf", 43, kUzfTest2LpfRowsLeft},
    // An inflow table's row past the NUMVAL its stream file gives.
    {"test1tr_tab", "test1tr_tab.tab", 14,
     "the engine reads no further than line 13, where the file's last item ends; the 1 line of data from here on "
     "(\"2.0E+09 60.\") is not read, by the engine or the import"},
};

// The fixture's own lines left of files other than `file` (which a case damages).
inline QList<const FixtureLinesLeft*> fixtureLinesLeftBesides(const char* fixture, const char* file)
{
    QList<const FixtureLinesLeft*> left;
    for (const FixtureLinesLeft& l : kFixtureLinesLeft)
        if (qstrcmp(l.fixture, fixture) == 0 && qstrcmp(l.file, file) != 0)
            left << &l;
    return left;
}

// What the import says of test1tr_byreach's stream file, whose reach flows go to the listing.
constexpr const char* kPrintedReachFlows =
    "ISTCB1 is -1 (the reach flows printed in the listing); kept as 508, the model's budget file";

// test1tr's streams given by reach with line n replaced, their reach flows saved with the model's
// other flows (ISTCB1 59, the file of its unit 59, where the import keeps its own budget file
// without a word) rather than printed.
inline Edit reachesWithoutPrintedFlows(int n, const QByteArray& line)
{
    return sfr2fromtest1tr::asReachInput([=](const QByteArray& text) {
        return replaceLine(n, line)(QByteArray(text).replace("0.0001 -1 81 1 ", "0.0001 59 81 1 "));
    });
}

// The copy of a case's fixture made ready for its damage.
template <class Case>
bool prepared(const Case& c, const QString& copy)
{
    return !c.prepare || c.prepare(copy);
}

// WELL-A's records of stress period 1: "<count> x Qdes <rate>".
inline QString firstPeriodRatesOfWellA(ZModflowData& model)
{
    auto* mnw = model.packageSet().packageAs<ZModflowMNW2Package>(PackageKind::MNW2);
    if (!mnw || !mnw->LoadData(0, -1, -1, true, false))
        return {};
    QStringList rates;
    for (const MNW2Well& well : qAsConst(mnw->wells))
        for (const MNW2Pumping& pumping : well.Pumping)
            if (well.WellID == QLatin1String("WELL-A") && pumping.Period == 0)
                rates << QString::number(pumping.QDes);
    return QStringLiteral("%1 x Qdes %2").arg(rates.size()).arg(rates.join(QLatin1Char(' ')));
}

inline QString lossTypeKept(ZModflowData& model)
{
    const auto* mnw = model.packageSet().packageAs<ZModflowMNW1Package>(PackageKind::MNW1);
    if (!mnw)
        return {};
    const char* const names[] = {"SKIN", "LINEAR", "NONLINEAR"};
    return QLatin1String(names[mnw->lossType]);
}

// The first lake's rain in stress period 2.
inline QString secondPeriodRainOfLakeOne(ZModflowData& model)
{
    auto* lak = model.packageSet().packageAs<ZModflowLAKPackage>(PackageKind::LAK);
    if (!lak)
        return {};
    lak->LoadSettingsFromDatabaseXML();
    ZModflowLAKPackage::Lakes lakes = lak->m_Lakes;
    ZModflowLAKPackage::SublakeSystems systems;
    if (!lak->readPeriodRecord(lak->GetEffectivePeriod(1), lakes, systems) || lakes.isEmpty())
        return {};
    return QStringLiteral("PRCPLK %1").arg(lakes.first().m_Precipitation);
}


// The flow-transport link file's name, unit and header as the output control took them over.
inline QString linkOptions(ZModflowData& model)
{
    auto* oc = model.packageSet().packageAs<ZModflowOCPackage>(PackageKind::OC);
    const TransportLinkOptions* link = oc ? oc->importedLinkOptions() : nullptr;
    return link ? QStringLiteral("%1 %2 %3").arg(link->outputFileName).arg(link->outputUnit).arg(link->header) : QString();
}

// twrip's zone file on lines a carriage return alone ends, each row's last field written without
// its leading blank: 29 characters, one fewer than the (15I2) record.
inline Edit zoneRowsNarrowerThanTheirFormat()
{
    return [](const QByteArray& text) {
        QList<QByteArray> lines = text.split('\n');
        for (QByteArray& line : lines)
            if (line.size() == 30 && line.endsWith(" 2"))
                line.remove(28, 1);
        return carriageReturnLineEnds()(lines.join('\n'));
    };
}

// The counts of the imported flow and head boundary.
inline QString flowHeadBoundaryCounts(ZModflowData& model)
{
    const auto* fhb = model.packageSet().packageAs<ZModflowFHBPackage>(PackageKind::FHB);
    return fhb ? QStringLiteral("NBDTIM %1 NFLW %2 NHED %3").arg(fhb->NBDTIM).arg(fhb->NFLW).arg(fhb->NHED) : QString();
}

// The preconditioner and relaxation factor of the imported PCG solver, as its file gives them.
inline QString pcgPreconditioner(ZModflowData& model)
{
    const auto* pcg = model.packageSet().packageAs<ZModflowPCGPackage>(PackageKind::PCG);
    return pcg ? QStringLiteral("NPCOND %1 RELAX %2").arg(pcg->NPCOND + 1).arg(pcg->RELAX) : QString();
}

// Segment 3's IPRIOR and FLOW in each stress period the imported streams store.
inline QString diversionOfSegment3(ZModflowData& model)
{
    const auto* sfr = model.packageSet().packageAs<ZModflowSFR2Package>(PackageKind::SFR2);
    QStringList periods;
    for (int p = 0; sfr && p < model.grid().GetNumberOfStressPeriods(); ++p) {
        bool found = false;
        for (const ZModflowSFR2Segment& segment : sfr->ReadPeriodData(p, found).segment_data)
            if (found && segment.nseg == 3)
                periods << QStringLiteral("IPRIOR %1 FLOW %2").arg(segment.iprior).arg(segment.flow);
    }
    return periods.join(QStringLiteral("; "));
}

// The first reach of stress period 1's stream and the inflow the input file is written with.
inline QString firstStreamReachWritten(ZModflowData& model)
{
    const auto* str = model.packageSet().packageAs<ZModflowSTRPackage>(PackageKind::STR);
    bool found = false;
    const ZSTRPeriodData period = str ? str->LoadPeriodDataXML(0, &found) : ZSTRPeriodData();
    const QList<const ZModflowSTRCell*> reaches = period.writtenReaches();
    if (!found || reaches.isEmpty())
        return {};
    return QStringLiteral("reach %1 written with the inflow %2").arg(reaches.first()->reach).arg(reaches.first()->writtenInflow());
}

// test1tr's streams given by reach, their reach flows saved, with segment 3's record of stress
// period 1 `first` and, where given, a record `later` of it in stress period 2.
inline Edit diversionRecords(const QByteArray& first, const QByteArray& later = QByteArray())
{
    return [=](const QByteArray& text) {
        const QByteArray edited = reachesWithoutPrintedFlows(47, first)(text);
        if (later.isEmpty())
            return edited;
        return replaceLine(65, "3 0 0")(replaceLine(71, "20. 13. 10. 2. 0. 10. 13. 20.\n" + later + "\n10. 2.\n6. 1.")(edited));
    };
}

// twrip_files' R_PART (0.75 in columns 1 to 7, 1.00 in 8 to 11, 0.50 in 12 to 15) as a file of the
// engine's binary form: a header of KSTP, KPER, PERTIM, TOTIM, TEXT, NCOL, NROW, ILAY, then the
// 15 x 15 reals.
inline bool writeBinaryPart(const QString& copy)
{
    QByteArray bytes;
    const auto integer = [&](qint32 value) { bytes.append(reinterpret_cast<const char*>(&value), 4); };
    const auto real = [&](float value) { bytes.append(reinterpret_cast<const char*>(&value), 4); };
    integer(1);
    integer(1);
    real(0.0f);
    real(0.0f);
    bytes.append("          R_PART");
    integer(15);
    integer(15);
    integer(1);
    for (int row = 0; row < 15; ++row)
        for (int column = 0; column < 15; ++column)
            real(column < 7 ? 0.75f : column < 11 ? 1.0f : 0.5f);
    return testsupport::writeWholeFile(copy + "/twrip_files_part.bin", bytes);
}

inline const TakenCase kTaken[] = {
    // OPEN/CLOSE of the format (BINARY): the engine reads the file's header and values.
    {"BinaryOpenCloseArray", "twrip_files", "twrip_files.mlt",
     replaceLine(7, "OPEN/CLOSE twrip_files_part.bin 1.0 (BINARY) -1"), 0, nullptr, {}, false, writeBinaryPart},
    // The engine's word reader takes a quoted word without its quotes, and stops a word at a tab.
    {"QuotedNamesInAMultiplierFunction", "twrip_files", "twrip_files.mlt", replaceLine(9, "'R_TWO' * 'R_PART'"), 0,
     nullptr},
    {"TabsBetweenTheWordsOfAMultiplierFunction", "twrip_files", "twrip_files.mlt", replaceLine(9, "R_TWO\t*\tR_PART"), 0,
     nullptr},
    // A tab past a fixed-format record's fields: the engine reads only the fields' columns.
    {"TabAfterAWellsFields", "bcf2ss", "bcf2ss.wel", replaceLine(4, "         2         3         4   -35000.\tthe first well"),
     0, nullptr},
    // Carriage returns alone ending the lines of files the engine reads in whole lines, where they
    // end its records as line feeds do.
    // An array of a unit no entry opens: the run-time reads it from "fort.55" of the folder the
    // engine is started in.
    {"ArrayOfAnUnopenedUnitFromItsFortFile", "bcf2ss", "bcf2ss.ba6", replaceLine(5, "EXTERNAL 55 1 (FREE) 3"), 5,
     "the array is read from unit 55, which no entry of the name file opens: from fort.55, the file the engine's "
     "run-time connects the unit to in the folder it is started in", {}, false, withIboundOnFort55},
    {"CarriageReturnLineEndsInTheNameFile", "bcf2ss", "bcf2ss.nam", carriageReturnLineEnds(), 0, nullptr},
    {"CarriageReturnLineEndsInPcg", "bcf2ss", "bcf2ss.pcg", carriageReturnLineEnds(), 0, nullptr},
    {"CarriageReturnLineEndsInTheWordOutputControl", "twrip", "twrip.oc", carriageReturnLineEnds(), 0, nullptr},
    {"CarriageReturnLineEndsInTheMultipliers", "twrip", "twrip.mlt", carriageReturnLineEnds(), 0, nullptr},
    // Rows shorter than their format's record (the last (15I2) field given as "2" alone): the
    // run-time ends each record at the carriage return, the field read up to it.
    {"CarriageReturnLineEndsInAZoneFileOfRowsNarrowerThanTheirFormat", "twrip", "twrip.zon",
     zoneRowsNarrowerThanTheirFormat(), 0, nullptr},
    {"CarriageReturnLineEndsInTheTransportLink", "mt3dusgs/p7", "p7.lmt", carriageReturnLineEnds(), 0, nullptr, {},
     false, nullptr, "p7.ftl 333 EXTENDED", linkOptions},
    {"CarriageReturnLineEndsInTheBarriers", "bcf2ss", "bcf2ss.hfb",
     wholeFile("0 0 2\r1 3 4 3 5 1.0E-4\r2 5 6 6 6 1.0E-4\r"), 0, nullptr, appendLine("HFB6 40 bcf2ss.hfb")},
    // A budget or head save unit of another file that the output control never writes on: the
    // engine runs, and the program's files save on units of their own.
    {"BlockCenteredBudgetOnTheSolverFileUnsaved", "bcf2ss", "bcf2ss.bc6", replaceField(1, 0, "        19"), 1,
     "IBCFCB is 19, the unit of the PCG file bcf2ss.pcg; no step of the output control saves the budget, so the "
     "engine never writes there; kept as the program's own budget unit"},
    {"BlockCenteredBudgetOnTheListingUnsaved", "bcf2ss", "bcf2ss.bc6", replaceField(1, 0, "         7"), 1,
     "IBCFCB is 7, the unit of the LIST file bcf2ss.lst; no step of the output control saves the budget, so the "
     "engine never writes there; kept as the program's own budget unit"},
    {"InterbedModelBudgetOnTheListingUnsaved", "ibs2k", "ibs2k.bc6", replaceField(1, 0, "         1"), 1,
     "IBCFCB is 1, the unit of the LIST file ibs2k.lst; no step of the output control saves the budget, so the "
     "engine never writes there; kept as the program's own budget unit"},
    {"WellBudgetOnTheSolverFileUnsaved", "bcf2ss", "bcf2ss.wel", replaceLine(1, "         2        19"), 1,
     "IWELCB is 19, the unit of the PCG file bcf2ss.pcg; no step of the output control saves the budget, so the "
     "engine never writes there; kept as the program's own budget unit"},
    {"InterbedBudgetOnTheSolverFileUnsaved", "ibs2k", "ibs2k.ibs", replaceLine(1, "        19         0"), 1,
     "IIBSCB is 19, the unit of the SIP file ibs2k.sip; no step of the output control saves the budget, so the engine "
     "never writes there; kept as the program's own budget unit"},
    {"SubsidenceBudgetOnTheSolverFileUnsaved", "tr2k_s3", "tr2k_s3.sub",
     replaceLine(1, " 13  1  3  2  1  20  0.0  0.2  5  -1  -1"), 1,
     "ISUBCB is 13, the unit of the SIP file tr2k_s3.sip; no step of the output control saves the budget, so the "
     "engine never writes there; kept as the program's own budget unit"},
    {"StreamRoutingBudgetOnTheSolverFileUnsaved", "bcf2ss", "bcf2ss.riv",
     strfrombcf2ss::asStream(replaceLine(2, "        10         1         0         0         0       1.0        19         0")),
     2,
     "ISTCB1 is 19, the unit of the PCG file bcf2ss.pcg; no step of the output control saves the budget, so the "
     "engine never writes there; kept as the program's own budget unit",
     strfrombcf2ss::riverEntryAsStream},
    {"ReservoirBudgetOnTheSolverFileUnsaved", "restest", "restest.res",
     replaceLine(1, "         1        19         1         1        15 "), 1,
     "IRESCB is 19, the unit of the SIP file restest.sip; no step of the output control saves the budget, so the "
     "engine never writes there; kept as the program's own budget unit"},
    {"FormattedHeadsOnATextDataFile", "twrip", "twrip.oc",
     wholeFile("HEAD SAVE FORMAT (10F10.3)\nHEAD SAVE UNIT 58\nPERIOD 1 STEP 1\nSAVE HEAD\nPRINT BUDGET\n"), 0, nullptr,
     appendLine("DATA  58 twrip.hdt"), false, withHeadTextFile},
    {"HeadSaveUnitOfTheLakeFileUnsaved", "l1a2k", "l1a2k.oc", replaceLine(1, "       -14         9        16        19"), 0,
     nullptr},
    // The engine reads the step's records one line early, and the last three not at all.
    {"HeadSaveUnitOfTheListingUnsaved", "l1b2k_bath", "l1b2k_bath.oc", removeLine(1), 4,
     "the engine reads no further than line 3, where the file's last item ends; the 3 lines of data from here on "
     "(the first \"0 0 0 0\") are not read, by the engine or the import"},
    // A gage of no lake (l1a2k has one) on the solver file's unit: the engine finds no lake 9 and
    // never writes there.
    {"LakeGageOfNoLakeOnTheSolverFile", "l1a2k", "l1a2k.gag", replaceLine(2, "   -9   13"), 2,
     "the UNIT of gage record 1 of 1 is 13, the unit of the SIP file l1a2k.sip; the record names no known lake or "
     "reach, so the engine never writes the gage's values there; the record is not kept"},
    // Subsidence on the solver file's unit that no step saves: the engine never writes there.
    {"InterbedSubsidenceUnitOnTheSolverFileUnsaved", "ibs2k", "ibs2k.ibs",
     interbedOutputControl("         0         0         0        19         0         0", 0), 17,
     "ISUBUN is 19, the unit of the SIP file ibs2k.sip; no time step saves the subsidence (ISUBSV), so the engine "
     "never writes there; the program saves on units of its own"},
    // Layer 2's starting heads below its bottom, 97, where its constant heads are FHB's (every
    // boundary cell, at 160 or 140): the engine runs, the layer's inner cells dry from the start.
    {"ConstantHeadsStartingBelowTheirBottomWhereFhbSetsThem", "l1b2k_bath", "l1b2k_bath.bc6", unchanged(), 0,
     nullptr, {}, false, startingHeadsBelowTheSecondBottom},
    // The same of mnw1's CHD cells, which CHD sets at 139 to 119 at every step.
    {"ConstantHeadsStartingBelowTheirBottomWhereChdSetsThem", "mnw1", "mnw1.bas", unchanged(), 0, nullptr, {}, false,
     mnw1ChdCellsStartingAtForty, nullptr, nullptr, "mnw1.ufh"},
    // A CHD start head below the bottom (50) that no step's end reaches: the engine's first step
    // ends at 53.7, rising to 1500.
    {"ChdStartHeadBelowTheCellBottomThatNoStepEndReaches", "mnw1", "mnw1.chd",
     replaceLine(3, "         1         1        14        45      1500"), 3,
     "the constant head of the cell [1, 1, 14] in stress period 1 (SHEAD 45, EHEAD 1500) lies at or below the cell's "
     "bottom 50 in convertible layer 1 at the period's start; the engine sets the head it interpolates at the end "
     "of each time step, none of which lies there, and runs on; kept as read",
     {}, false, nullptr, nullptr, nullptr, "mnw1.ufh"},
    // A CHD head below the bottom (0) of mnw1's confined layer 2 (BCF type 0), which the engine
    // does not test: it runs.
    {"ChdHeadBelowTheBottomOfAConfinedLayer", "mnw1", "mnw1.chd",
     [](const QByteArray& text) {
         return replaceLine(2, "        22                            -2                  0")(replaceLine(
             3, "         2         1        14        -5        -5\n         1         1        14       139       139")(text));
     },
     0, nullptr, {}, false, nullptr, nullptr, nullptr, "mnw1.ufh"},
    // A CHD head (50) below the bottom (97) of a cell whose head FHB sets (160) after CHD's at
    // every step: the engine never tests CHD's, and runs.
    {"ChdHeadBelowTheBottomOfACellFhbSets", "l1b2k_bath", "l1b2k_bath.chd",
     wholeFile("         1         0\n         1\n         2         1         1       50.       50.\n"), 0, nullptr,
     appendLine("CHD  30 l1b2k_bath.chd")},
    // The same where FHB sets no head at another of its cells, [2, 2, 1]: that cell keeps its
    // starting head, above its bottom, and the engine runs.
    {"ChdHeadBelowTheBottomOfACellFhbSetsBesideOneItLeavesOut", "l1b2k_bath", "l1b2k_bath.chd",
     wholeFile("         1         0\n         1\n         2         1         1       50.       50.\n"), 0, nullptr,
     appendLine("CHD  30 l1b2k_bath.chd"), false, fhbWithoutTheCellTwoTwoOne},
    // The same parameter at 1.0: the file's heads, given by a parameter.
    {"ChdHeadsOfAParameter", "mnw1", "mnw1.chd", mnw1ChdWithAParameter("1.0"), 0, nullptr, {}, false, nullptr, nullptr,
     nullptr, "mnw1.ufh"},
    // Two records of one CHD cell, each below the bottom: the engine adds them, to 60 above it.
    {"ChdHeadsOfOneCellAddingUpAboveTheCellBottom", "mnw1", "mnw1.chd",
     [](const QByteArray& text) {
         return replaceLine(2, "        22                            -2                  0")(
             replaceLine(3, "         1         1        14        30        30\n         1         1        14        30        30")(text));
     },
     0, nullptr, {}, false, nullptr, nullptr, nullptr, "mnw1.ufh"},
    // Critical heads on the solver file's unit (Iun4 13) that no line saves (Ifl8 -1).
    {"CriticalHeadUnitOnTheSolverFileUnsaved", "tr2k_s3", "tr2k_s3.sub",
     replaceLine(59, "  0 41  0 42  0 42  0 13  0 43  0 43"), 59,
     "Iun4 is 13, the unit of the SIP file tr2k_s3.sip; no line of item 17 saves there (Ifl8), so the engine never "
     "writes there; kept as read"},
    // The zones' budget on the basic file's unit, where no step saves the budget: the engine never
    // writes there.
    {"SeawaterBudgetOnTheBasicFileUnsaved", "swi2ex4sww", "swi2ex4sww.swi",
     replaceLine(3, "         1         1         0        55        13         0"), 3,
     "ISWIBD is 13, the unit of the BAS6 file swi2ex4sww.bas; no step of the output control saves the budget, so "
     "the engine never writes there; kept as the program's own budget unit",
     {}, false, withPcgBoundOfOne},
    // Observations' zeta on the basic file's unit without observations (NOBS 0): the engine never
    // writes there.
    {"SeawaterObservationsOnTheBasicFileWithoutObservations", "swi2ex4sww", "swi2ex4sww.swi",
     replaceLine(3, "         1         1         0        55         0        13"), 3,
     "ISWIOBS is 13, the unit of the BAS6 file swi2ex4sww.bas; NOBS is 0, so the engine never writes the "
     "observations' zeta there; kept as the program's own unit",
     {}, false, withPcgBoundOfOne},
    // Reach flows as text on the solver's unit where no step saves the budget: the engine never
    // writes there.
    {"StreamFlowTextOnTheSolverFileUnsaved", "test1tr", "test1tr.sfr",
     sfr2fromtest1tr::asReachInput(
         [](const QByteArray& text) { return QByteArray(text).replace("0.0001 -1 81 1 ", "0.0001 59 13 1 "); }),
     3,
     "ISTCB2 is 13, the unit of the SIP file test1tr.sip; no step saves the budget in a stress period of IPTFLG 0 "
     "or below, so the engine never writes the reach flows there; kept as the program's own stream output unit",
     {}, false, withoutSavedBudgets},
    // A specified head below its cell's bottom at the first listed time only: the engine sets the
    // head it interpolates at the end of each step, rising from -182.5 at time 40, above the bottom.
    {"SpecifiedHeadBelowTheCellBottomBeforeTheFirstStepEnds", "fhb", "fhb.fhb",
     replaceLine(7, "    1    1   10    0   -210. 1. 5. 2."), 7,
     "the specified head of the cell [1, 1, 10] at time 0 (BDTIM(1)) is -210, leaving no saturated thickness above "
     "the cell's bottom -200 in convertible layer 1; the engine stops (\"CONSTANT-HEAD CELL WENT DRY\") only at a "
     "time step whose head, interpolated at its end, lies there; kept as read", {}, false, withConvertibleFhbLayer},
    // Two stream segments, the second fed by the first (its flow -1): read and written as they stand.
    {"StreamSegmentsWithATributary", "bcf2ss", "bcf2ss.riv", strfrombcf2ss::asSegments(unchanged()), 0, nullptr,
     strfrombcf2ss::riverEntryAsStream},
    // The engine reads the field's width only; the next rows are read as they stand.
    {"WideFieldInIBOUND", "ibs2k", "ibs2k.ba6", replaceLine(5, "  -1-1999999999999   1   1   1   1   1   1   1   1   1  -1"),
     0, nullptr},
    {"ShortLineInInterbedArray", "ibs2k", "ibs2k.ibs", replaceLine(5, "  5  6  7  8  9 10"), 5,
     "the line ends before the fields its record gives HC of layer 1; the engine reads the missing fields as blanks, "
     "and so they are kept as 0"},
    // mf2005's listing of this copy and of the fixture with NPCOND 1 and RELAX 0 differ only in the
    // two values it prints back: the same iterations, the same heads.
    {"PcgPreconditionerOutOfRange", "bcf2ss", "bcf2ss.pcg", replaceLine(1, "        40        20        -1"), 1,
     "NPCOND is -1; kept as 1, as the engine takes any NPCOND but 1 and 2: the Cholesky preconditioner without its "
     "relaxed terms, which is 1 with RELAX 0",
     {}, false, nullptr, "NPCOND 1 RELAX 0", pcgPreconditioner, nullptr, 2,
     "RELAX is 1; kept as 0, as the engine relaxes no preconditioner of NPCOND -1"},
    {"PcgNegativeRelaxation", "bcf2ss", "bcf2ss.pcg",
     replaceLine(2, "     .0010    1000.0      -1.0         2         1         1         0"), 2,
     "RELAX is -1; kept as 1, as the program holds no negative relaxation factor"},
    {"SipNegativePrintInterval", "fhb", "fhb.sip", replaceLine(2, "        1.    .00100         1         0        -5"), 2,
     "IPRSIP is -5; kept as 0, which the engine takes as 999 as it takes a negative one"},
    {"De4AccelerationNotAboveZero", "fhb", "fhb.sip",
     wholeFile("        50         0         0         0\n         3         0      -0.5     0.001         1\n"), 2,
     "ACCL is -0.5; kept as 1, the value the engine takes for an ACCL not above 0", retyped("SIP", "DE4")},
    {"De4PrintoutOnlyWhenFailing", "fhb", "fhb.sip",
     wholeFile("        50         0         0         0\n         3         3         1     0.001         1\n"), 2,
     "MUTD4 is 3; kept as 0, as the program offers printouts 0 to 2 (the engine's 3 prints what 0 prints, and only "
     "when the solver fails)", retyped("SIP", "DE4")},
    {"GmgDampingAboveOne", "bcf2ss", "bcf2ss.pcg", wholeFile("0.0001 30 0.001 50\n1.5 0 1\n0 0\n"), 2,
     "DAMP is 1.5; kept as 1, the value the engine takes for a DAMP not above 0 or above 1", retyped("PCG", "GMG")},
    {"GmgInnerIterationsBelowOne", "bcf2ss", "bcf2ss.pcg", wholeFile("0.0001 -30 0.001 50\n1.0 0 1\n0 0\n"), 1,
     "IITER is -30; kept as 1, the inner iterations the engine makes for an IITER below 1", retyped("PCG", "GMG")},
    // The engine reads the items the cut file does not hold as zeros, and runs as with them.
    {"PcgnCutToTwoOfItsFourItems", "bcf2ss", "bcf2ss.pcg",
     wholeFile("        50        30       1.0     0.001\n      0.99         0         0         0\n"), 2,
     "the file ends before items 3 and 4, which ITER_MO above 1 asks for; the engine reads them as zeros, and so they "
     "are kept as 0 (DAMP as 0.5, the value the engine takes for a DAMP of 0)",
     retyped("PCG", "PCGN")},
    {"PcgnCutToThreeOfItsFourItems", "bcf2ss", "bcf2ss.pcg",
     wholeFile("        50        30       1.0     0.001\n      0.99         0         0         0\n"
               "         0       1.0       0.5      0.05       0.0\n"),
     3, "the file ends before item 4, which ITER_MO above 1 asks for; the engine reads it as zeros, and so it is kept "
        "as 0",
     retyped("PCG", "PCGN")},
    {"PcgnNegativeDamping", "bcf2ss", "bcf2ss.pcg",
     wholeFile("        50        30       1.0     0.001\n      0.99         0         0         0\n"
               "         0      -0.7       0.5      0.05       0.0\n         0     0.001         1      0.01         1\n"),
     3, "DAMP is -0.7; kept as 0.5, the value the engine takes for a DAMP not above 0 or above 1", retyped("PCG", "PCGN")},
    {"PcgnDampingModeOutOfRange", "bcf2ss", "bcf2ss.pcg",
     wholeFile("        50        30       1.0     0.001\n      0.99         0         0         0\n"
               "         3       1.0       0.5      0.05       0.0\n         0     0.001         1      0.01         1\n"),
     3, "ADAMP is 3; kept as 0, the value the engine takes for a mode outside 0 to 2", retyped("PCG", "PCGN")},
    {"PcgnNegativeResidualClosure", "bcf2ss", "bcf2ss.pcg",
     wholeFile("        50        30      -1.0     0.001\n      0.99         0         0         0\n"
               "         0       1.0       0.5      0.05       0.0\n         0     0.001         1      0.01         1\n"),
     1, "CLOSE_R is -1; kept as 1, as the engine's closure test takes its square", retyped("PCG", "PCGN")},
    // The import reads UZFtest2 without its streams, whose file it does not take; the engine runs
    // the damaged copy whole.
    {"UzfNegativeTrailingWaves", "UZFtest2", "UZFtest2.uzf", replaceLine(2, "      1  1  1  1   0  61 -25 20 4  1.0"), 2,
     "NTRAIL2 is -25; kept as 25, as the engine takes a negative count of trailing waves", withoutTypes({"SFR", "GAGE"}),
     true},
    // The engine's XMD takes the reduced system for IREDSYS 1 only, and the drop tolerance for
    // every IDROPTOL but 0.
    {"XmdReducedSystemFlagBeyondOne", "mfnwt/Pr1a", "Pr1a.NWT", replaceLine(3, "2 0 8 2 100001 0.0 1 1.0E-3 1.0e-4 50    XMD"),
     3, "IREDSYS is 100001; kept as 0, as the engine reduces the system for an IREDSYS of 1 only"},
    {"XmdNegativeDropToleranceFlag", "mfnwt/Pr1a", "Pr1a.NWT", replaceLine(3, "2 0 8 2 0 0.0 -1 1.0E-3 1.0e-4 50    XMD"),
     3, "IDROPTOL is -1; kept as 1, as the engine preconditions by drop tolerance for every IDROPTOL but 0"},
    // A word-form output control cut to its first line asks for no output at any step: so it is read.
    {"OutputControlCutToOneLine", "twrip", "twrip.oc", keepLines(1), 0, nullptr},
    // Package records read as the engine reads them. A well listed twice in one period is set
    // anew from each line, the last one's rate holding.
    {"WellListedTwiceInAPeriod", "mnw1", "mnw1.mnw",
     mnw2frommnw1::asMnw2([](const QByteArray& text) {
         return replaceLine(16, "4                     3. ITMP of stress period 1")(
             replaceLine(19, "WELL-C -10000.\nWELL-A -15000.")(text));
     }),
     20,
     "the WELLID WELL-A is listed again in stress period 1 (first on line 17); as the engine, which sets the well anew "
     "from each line, the import keeps this line's Qdes -15000 for the well once",
     mnw2frommnw1::mnw1EntryAsMnw2, false, nullptr, "1 x Qdes -15000", firstPeriodRatesOfWellA},
    // The loss exponent as the engine reads it: NaN, on which each of its tests fails, gives the
    // skin's loss; a word that is no number leaves the exponent 1, the linear loss.
    {"NaNLossExponent", "mnw1", "mnw1.mnw", replaceLine(2, "NONLINEAR: nan"), 2,
     "the loss type NONLINEAR with the exponent NAN is SKIN to the engine, and is kept so", {}, false, nullptr, "SKIN",
     lossTypeKept},
    {"LossExponentThatIsNoNumber", "mnw1", "mnw1.mnw", replaceLine(2, "NONLINEAR: abc"), 2,
     "the loss type NONLINEAR with no exponent the engine reads (it takes 1) is LINEAR to the engine, and is kept so",
     {}, false, nullptr, "LINEAR", lossTypeKept},
    // ITMP1 -1 in the last period reuses the rates of the period before: the period's 9a line
    // that still follows is not read.
    {"LakeRatesReusedAboveTheirLine", "l1a2k", "l1a2k.lak", replaceLine(51, "        -1        -1         0"), 52,
     "the engine reads no further than line 51, where the file's last item ends; the 1 line of data from here on "
     "(\"0.0200 0.0103 0.0 0.0\") is not read, by the engine or the import",
     {}, false, l1a2ktwoperiods::prepare, "PRCPLK 0.0116", secondPeriodRainOfLakeOne},
    // Counts the program writes its own of, values the engine runs on and the program keeps
    // otherwise, a cluster the engine leaves out.
    {"RiverCellsFarBelowMXACTR", "bcf2ss", "bcf2ss.riv", replaceLine(1, "   1000000        30"), 1,
     "MXACTR is 1000000, and the stress periods hold at most 10 active river cells; the file is written with 10"},
    {"NegativeMXACTWithoutRecords", "bcf2ss", "bcf2ss.wel",
     wholeFile("        -5        30\n         0\n         0\n"), 1,
     "MXACTW is -5, and the stress periods hold at most 0 active wells; the file is written with 0"},
    {"StreamReachesFarBelowMXACTS", "bcf2ss", "bcf2ss.riv", strfrombcf2ss::asStream(replaceField(2, 0, "   1000000")), 2,
     "MXACTS is 1000000, and the stress periods hold at most 10 active stream reaches; the file is written with 10",
     strfrombcf2ss::riverEntryAsStream},
    {"SegmentRateAboveTheMaximum", "l1a2k", "l1a2k.evt", etsfroml1a2k::asSegmented(replaceLine(25, "         0       1.5")),
     25,
     "PETM of Segment 1 is 1.5 at row 1, column 1 and at 288 more cells, above 1; kept as read, as the engine computes "
     "with it: its ET there exceeds the maximum ET flux",
     etsfroml1a2k::evapotranspirationEntryAsSegmented},
    {"SubsidenceRestartSaved", "tr2k_s3", "tr2k_s3.sub", replaceLine(1, "  0  1  3  2  1  20  0.0  0.2  5  55  -1"), 1,
     "IDSAVE is 55 (the engine saves the delay interbeds' restart records on that unit); the file is written with 0"},
    {"ClusterOutsideTheLayers", "twrip", "twrip.lpf",
     [](const QByteArray& text) { return replaceLine(8, "HK1 HK  1.0E-3 2\n1 NONE ALL\n99 NONE ALL")(removeLine(9)(text)); },
     10, "cluster 2 of parameter HK1 names layer 99, not one of the 3 layers; the engine leaves it out, and so does the "
         "import"},
    // The engine interpolates a negative streambed conductivity along the segment as given.
    {"NegativeSegmentStreambedConductivity", "test1tr", "test1tr.sfr",
     sfr2fromtest1tr::ownFileByReach(replaceLine(45, "  -0.00003  3.  1075.  12.")), 3,
     "ISTCB1 is -1 (the reach flows printed in the listing); kept as 508, the model's budget file"},
    {"NegativeStreambedConductivity", "test1tr", "test1tr.sfr",
     sfr2fromtest1tr::asReachInput(replaceLine(5, "1 2 2 1 2 7000 1088.06 8.677E-4 3 -3E-5")), 3,
     "ISTCB1 is -1 (the reach flows printed in the listing); kept as 508, the model's budget file"},
    // List-directed items: repeats, a null the engine sets afterwards (the bottom layer's LAYCBD)
    // and items between commas read as the engine reads them.
    {"RepeatedConfiningBedFlags", "mnw1", "mnw1.dis", replaceLine(2, " 2*0                     LAYCBD"), 0, nullptr},
    {"NullBottomConfiningBedFlag", "mnw1", "mnw1.dis", replaceLine(2, " 0,,                     LAYCBD"), 0, nullptr},
    // A confining bed of no thickness: LPF stops only where its bottom lies above its top; it reads
    // this one whole, and its solver then fails to converge.
    {"ConfiningBedOfNoThickness", "twrip", "twrip.dis",
     replaceLine(7, "CONSTANT  -1.500000E+02  Confining bed BOTM layer   1"), 0, nullptr,
     {}, false, nullptr, nullptr, nullptr, nullptr, 0, nullptr, "FAILED TO MEET SOLVER CONVERGENCE CRITERIA"},
    {"CommaSeparatedLayerTypes", "twrip", "twrip.lpf", replaceLine(3, " 1,0,0"), 0, nullptr},
    {"RepeatedLayerFlags", "twrip", "twrip.lpf", replaceLine(4, " 3*0"), 0, nullptr},
    // A specific yield above 1 is no material, but the engine runs with it: kept as read, and said
    // once for the array, at its control record (UZFtest2's streams are left out of the import, which
    // reads them only as reach input; the engine runs the whole copy).
    {"SpecificYieldAboveOne", "UZFtest2", "UZFtest2.lpf",
     replaceLine(26, "INTERNAL      2.0    (10F5.0)    0            Sy"), 26,
     "Sy of layer 1 is above 1 in 57 cells, the largest 2 at row 1, column 1; no fraction of the aquifer's volume is, "
     "but the engine runs with it, and so the values are kept as read",
     withoutTypes({"SFR", "GAGE"}), true, nullptr, nullptr, nullptr, nullptr, 43, kUzfTest2LpfRowsLeft},
    {"BlockCenteredSpecificYieldAboveOne", "tr2k_s3", "tr2k_s3.bc6",
     replaceLine(4, "CONSTANT         1.5         SF1   layer  1"), 4,
     "Sf1 of layer 1, a specific yield, is above 1 in 100 cells, the largest 1.5 at row 1, column 1; no fraction of "
     "the aquifer's volume is, but the engine runs with it, and so the values are kept as read"},
    {"RepeatedBlockCenteredLayerType", "mnw1", "mnw1.bcf", replaceLine(2, " 1*1 0                  Item 2: Ltype"), 0,
     nullptr},
    {"BlockCenteredLayerTypesOverTwoLines", "mnw1", "mnw1.bcf", replaceLine(2, "01\n00                   Item 2: Ltype"), 0,
     nullptr},
    {"RepeatedDrainCount", "mnw1", "mnw1.drn", replaceLine(2, "        1*8"), 0, nullptr},
    {"RepeatedRechargeFlag", "mnw1", "mnw1.rch", replaceLine(2, "       1*3         0             7 in/yr             1"),
     0, nullptr},
    // (mnw1's own line after the items, naming them, is said as in the fixture's import.)
    {"RepeatInPcgItem2", "mnw1", "mnw1.pcg", replaceLine(2, "  0.001101  0.911000        1.         2  2*1    1.0"), 3,
     kMnw1PcgLabelLeft},
    // The solver's print settings left by a null: memory the engine never set, which only says what
    // it prints.
    {"NullPcgPrintSettings", "mnw1", "mnw1.pcg", replaceLine(2, "  0.001101  0.911000        1.         2         2*    1.0"),
     2,
     "the null value \"2*\" leaves IPRPCG and MUTPCG as the engine's memory held them (it never set them); kept as 0 "
     "and 0, as these only set what the solver prints and change no answer",
     {}, false, nullptr, nullptr, nullptr, nullptr, 3, kMnw1PcgLabelLeft},
    {"RepeatInFhbCounts", "fhb", "fhb.fhb", replaceLine(1, "         4         1         3    0   44   2*0"), 0, nullptr},
    // Neither flow nor head cells: the engine drops the package after item 1, whatever its other
    // counts (a negative aux count here) and the lines after it.
    {"FlowHeadBoundaryOfNoCells", "fhb", "fhb.fhb", replaceLine(1, "         4         0        -3    0   44        -1     0"),
     1,
     "NFLW is 0 and NHED -3, neither above 0; the engine cancels the package (\"SPECIFIED FLOW AND HEAD BOUNDARY "
     "OPTION CANCELLED\") and reads nothing more of the file: no cell is imported",
     {}, false, nullptr, "NBDTIM 0 NFLW 0 NHED 0", flowHeadBoundaryCounts, nullptr, 2,
     "the engine reads no further than line 1, where the file's last item ends; the 8 lines of data from here on (the "
     "first \"31 1. 1\") are not read, by the engine or the import"},
    {"RepeatedEvapotranspirationFlags", "test1ss", "test1ss.evt", replaceLine(2, "3*0  INSURF INEVTR INEXDP"), 0,
     nullptr, withoutTypes({"SFR", "GAGE"})},
    {"SlashAfterEvapotranspirationFlags", "test1ss", "test1ss.evt", replaceLine(2, "0 0 0 / 7"), 0, nullptr,
     withoutTypes({"SFR", "GAGE"})},
    // Segmented evapotranspiration's flags as the run-time reads them: a repeat, a record over two
    // lines, and a null INIETS, which the engine reads but uses only with NETSOP 2.
    {"RepeatedSegmentedEvapotranspirationFlags", "test1ss", "test1ss.evt",
     etsfromtest1ss::asSegmented(replaceLine(2, " 5*0  INETSS INETSR INETSX INIETS INSGDF")), 0, nullptr,
     etsfromtest1ss::nameFile},
    {"SegmentedEvapotranspirationFlagsOverTwoLines", "test1ss", "test1ss.evt",
     etsfromtest1ss::asSegmented(replaceLine(2, " 0 0 0\n 0 0  INIETS INSGDF")), 0, nullptr, etsfromtest1ss::nameFile},
    {"NullUnusedSegmentedLayerFlag", "test1ss", "test1ss.evt",
     etsfromtest1ss::asSegmented(replaceLine(2, " 0 0 0 ,, 0 / INIETS null")), 0, nullptr, etsfromtest1ss::nameFile},
    // The engine reads the unsaturated zone's gages into a list of zeros: a null value is 0.
    {"RepeatedUzfInfiltrationFlag", "UZFtest2", "UZFtest2.uzf",
     replaceLine(57, " 1*1                                    NUZF1    STRESS PERIOD  1"), 0, nullptr,
     withoutTypes({"SFR", "GAGE"}), true},
    {"NullUzfGageOption", "UZFtest2", "UZFtest2.uzf", replaceLine(54, " 6  3 66 ,,"), 0, nullptr,
     withoutTypes({"SFR", "GAGE"}), true},
    {"SlashInUzfGage", "UZFtest2", "UZFtest2.uzf", replaceLine(55, "10  5 67  3 / 99"), 0, nullptr,
     withoutTypes({"SFR", "GAGE"}), true},
    // A gage record read list-directed: a repeat is its count of values.
    {"RepeatInALakeGageRecord", "l1a2k", "l1a2k.gag", replaceLine(2, "   1*-1   1*37"), 0, nullptr},
    {"CommaEndsAnInterbedFlag", "ibs2k", "ibs2k.ibs", replaceLine(2, " 1,,0"), 0, nullptr},
    // Numeric output control as the engine reads it: a null leaves the flag of the step before
    // (free format); under (4I10) a comma ends a field early (fixed format).
    {"NullBudgetSaveFlagOfALaterStep", "mnw1", "mnw1.oc", replaceLine(24, "        -1        -0        -0         2*"), 0,
     nullptr},
    {"CommaEndsAFieldOfTheFixedOutputControl", "l1a2k", "l1a2k.oc",
     replaceLine(18, "         0,,0         0         1    9"), 0, nullptr},
    // A negative conductivity where the engine does not use it (an inactive cell): it runs.
    {"NegativeConductivityOfAnInactiveCell", "test1ss", "test1ss.lpf",
     replaceLine(9, " 10.0 10.0 -1.0  0.0  0.0  0.0  0.0  0.0  0.0  0.0"), 0, nullptr, withoutTypes({"SFR", "GAGE"})},
    // A time unit the engine does not know it takes as undefined, and computes with as days.
    {"TimeUnitBelowTheUnits", "twrip", "twrip.dis",
     replaceLine(1, "     3   15   15    1   -5    0  NLAY,NROW,NCOL,NPER,ITMUNI,LENUNI"), 1,
     "ITMUNI is -5, which the engine takes as 0 (undefined) and computes with as days; the time unit of the model is "
     "kept as Day"},
    {"TimeUnitBeyondTheUnits", "mt3dusgs/cts1", "cts1.dis", replaceLine(4, "    1   31   31    2     962      1"), 4,
     "ITMUNI is 962, which the engine takes as 0 (undefined) and computes with as days; the time unit of the model is "
     "kept as Day"},
    // A specified head on a cell the damage made no-flow: the engine keeps the cell no-flow and
    // gives it the head all the same.
    {"SpecifiedHeadOnANoFlowCell", "fhb", "fhb.ba6", replaceLine(5, "   1   1   1   1   1   1   1   1   1"), 5,
     "the line ends before the fields its record gives IBOUND of layer 1; the engine reads the missing fields as "
     "blanks, and so they are kept as 0",
     {}, false, nullptr, nullptr, nullptr, "fhb.hds"},
    {"SpecifiedHeadOnAConstantHeadCellMadeNoFlow", "l1a2k", "l1a2k.ba6",
     replaceLine(59, "  -1   0  -1  -1  -1  -1  -1  -1  -1  -1  -1  -1  -1  -1  -1  -1  -1"), 0, nullptr},
    // A well pumping by its capacity table, written with its table and CapMult.
    {"Mnw2PumpCapacityTable", "mnw1", "mnw1.mnw", withPumpCapacity(), 0, nullptr, mnw2frommnw1::mnw1EntryAsMnw2},
    // MNW2's items after the first as the run-time reads them: repeats, nulls and a slash of values
    // the read set before, a record over two lines, names holding "=" and ":".
    {"ListedMnw2Items", "mnw1", "mnw1.mnw",
     mnw2frommnw1::asMnw2([](const QByteArray& text) {
         return QByteArray(replaceLine(13, "WELL-C\n1")(replaceLine(14, "NONE 0 0 /")(replaceLine(
                               9, "SKIN 0 1 2*0")(replaceLine(7, "2 2*3")(text)))))
             .replace("WELL-A", "WELL=A:1");
     }),
     0, nullptr, mnw2frommnw1::mnw1EntryAsMnw2},
    // A fixed-format array read from the file: the run-time ends a field early at a comma, the next
    // starting after it, and reads a field a comma ends at once as 0.
    // (test1tr_byreach's written files, without its streams, are not run: the model needs them.)
    {"TwoCommasInAFixedIboundField", "test1tr_byreach", "test1tr_byreach.ba6",
     replaceLine(5, "   1   1   0   0   0   0   0   0,,0   0"), 0, nullptr, withoutTypes({"SFR", "GAGE"}), true},
    {"CommaEndsAFixedIboundField", "ibs2k", "ibs2k.ba6", replaceLine(6, "  -1   1   1   1   1   1   1   1   1,,1   1  -1"),
     0, nullptr},
    {"CommasBetweenFixedZoneFields", "twrip", "twrip.zon", replaceLine(10, " 1,1,1,1,1,1,1,2,2,2,2,2,2,2,2"), 0, nullptr},
    {"TwoCommasInAFixedZoneField", "twrip", "twrip.zon", replaceLine(15, " 1 1 1 1 1,,1 1 2 2 2 2 2 2 2 2"), 0, nullptr},
    // The multi-node well reader passes over a word that is no number, a slash among them.
    {"SlashAfterAMultiNodeWellsRate", "mnw1", "mnw1.mnw", replaceLine(18, "        1         9        12      0 /"), 18,
     "\"/\" among the node's values (QWval Rw Skin Hlim Href Iqwgrp) is no number; the engine passes over a word it "
     "cannot read as one and, no number following, takes QWval as -1, as for a line without it; so the node is kept "
     "with none of them"},
    // The stream file's reaches and segment ends are read list-directed: a repeat is its count of
    // values.
    {"RepeatedReachThickness", "test1tr_byreach", "test1tr_byreach.sfr",
     replaceLine(37, "1 13 3 8 4 5000 1003.12 1.250E-3 1*3 6E-5"), 3, kPrintedReachFlows},
    {"RepeatedSegmentWidth", "test1tr_byreach", "test1tr_byreach.sfr", replaceLine(49, "1*6. 1."), 3,
     kPrintedReachFlows},
    // A null in a reach leaves KRCH to IREACH as the reach before gave them, and a value of the
    // reach's own as the engine's array of 0s held it.
    {"NullReachColumn", "test1tr", "test1tr.sfr", reachesWithoutPrintedFlows(11, "1 7,,2 4 5000 1057.08 9.434E-4 3 3E-5"),
     11, "\",,\" leaves JRCH as the engine held it; kept as 6, the reach before's"},
    // A diversion's IPRIOR and FLOW as the engine's check of the period's segments leaves them: an
    // IPRIOR above 0 or below -3 is 0, as is a FLOW outside 0 to 1 with IPRIOR -2, and a null of a
    // later period leaves the value so taken.
    {"DiversionPriorityAboveZero", "test1tr", "test1tr.sfr", diversionRecords("3 0 5 1 2 10.0 0.0 0.0 0.0"), 47,
     "IPRIOR of segment 3 is 2, which the engine takes as 0 (it offers no priority above 0); kept as 0", {}, false,
     nullptr, "IPRIOR 0 FLOW 10; IPRIOR 0 FLOW 10", diversionOfSegment3},
    {"DiversionPriorityBelowItsRange", "test1tr", "test1tr.sfr", diversionRecords("3 0 5 1 -7 10.0 0.0 0.0 0.0"), 47,
     "IPRIOR of segment 3 is -7, which the engine takes as 0 (below its range of -3 to 0); kept as 0", {}, false,
     nullptr, "IPRIOR 0 FLOW 10; IPRIOR 0 FLOW 10", diversionOfSegment3},
    {"DiversionFractionAboveOne", "test1tr", "test1tr.sfr", diversionRecords("3 0 5 1 -2 10.0 0.0 0.0 0.0"), 47,
     "FLOW of segment 3 is 10 with IPRIOR -2, outside the fractions 0 to 1 of the flow diverted, which the engine "
     "takes as 0 (no diversion); kept as 0",
     {}, false, nullptr, "IPRIOR -2 FLOW 0; IPRIOR -2 FLOW 0", diversionOfSegment3},
    {"NullDiversionPriorityOfALaterPeriod", "test1tr", "test1tr.sfr",
     diversionRecords("3 0 5 1 2 10.0 0.0 0.0 0.0", "3 0 5 1 ,, 10.0 0.0 0.0 0.0"), 47,
     "IPRIOR of segment 3 is 2, which the engine takes as 0 (it offers no priority above 0); kept as 0", {}, false,
     nullptr, "IPRIOR 0 FLOW 10; IPRIOR 0 FLOW 10", diversionOfSegment3, nullptr, 72,
     "\",,\" leaves IPRIOR as the engine held it; kept as 0, segment 3's as given before"},
    // The engine's READ(In,*) of a reach reads on over the lines after it while it needs values.
    {"ReachRecordOverTwoLines", "test1tr", "test1tr.sfr",
     reachesWithoutPrintedFlows(11, "1 7 6 2 4 5000\n 1057.08 9.434E-4\n3 3E-5"), 0, nullptr},
    {"NullReachThickness", "test1tr", "test1tr.sfr", reachesWithoutPrintedFlows(11, "1 7 6 2 4 5000 1057.08 9.434E-4,,3E-5"),
     11, "\",,\" leaves STRTHICK as the engine held it; kept as 0, as the engine's array holds it before the read"},
    // The flags and segments are read list-directed as well: a null leaves a flag as the period
    // before set it, and a value of a segment as the engine's arrays held it, the segment's
    // given before or 0 before the first; a record may run over lines.
    {"NullPrintFlagOfALaterPeriod", "test1tr", "test1tr.sfr", reachesWithoutPrintedFlows(65, "2 ,, 0"), 65,
     "\",,\" leaves IRDFLG as the engine held it; kept as 0, stress period 1's"},
    {"NullSegmentFlowOfALaterPeriod", "test1tr", "test1tr.sfr",
     reachesWithoutPrintedFlows(66, "1 1 2 0 ,, 0.0 0.0 0.0 0.030"), 66,
     "\",,\" leaves FLOW as the engine held it; kept as 25, segment 1's as given before"},
    {"NullDiversionFlowOfTheFirstPeriod", "test1tr", "test1tr.sfr",
     reachesWithoutPrintedFlows(47, "3 0 5 1 0 ,, 0.0 0.0 0.0"), 47,
     "\",,\" leaves FLOW as the engine held it; kept as 0, as the engine's array holds it before the read"},
    {"NullCrossSectionPointOfALaterPeriod", "test1tr", "test1tr.sfr",
     reachesWithoutPrintedFlows(70, "0.0 10. 80. ,, 150. 170. 240. 250."), 70,
     "\",,\" leaves XCPT4 as the engine held it; kept as 100, segment 7's as given before"},
    {"SlashBeforeASegmentsBankRoughness", "test1tr", "test1tr.sfr",
     reachesWithoutPrintedFlows(69, "7 2 8 0 100.0 0.0 0.0 0.0 0.025 /"), 69,
     "\"/\" leaves ROUGHBK as the engine held it; kept as 0.045, segment 7's as given before"},
    {"SegmentRecordOverTwoLines", "test1tr", "test1tr.sfr",
     reachesWithoutPrintedFlows(69, "7 2 8 0 100.0 0.0\n 0.0 0.0 0.025 0.045"), 0, nullptr},
    // Comment lines where the engine skips them before an array: SWI2 passes over blank and
    // comment lines before each data set, SUB over "#" lines before its layer lists.
    {"CommentAndBlankLineBeforeASeawaterDataSet", "swi2ex4sww", "swi2ex4sww.swi",
     insertLine(137, "\n! a comment before SSZ"), 0, nullptr, {}, false, withPcgBoundOfOne},
    {"CommentBeforeTheDelayInterbedLayers", "tr2k_s3", "tr2k_s3.sub", insertLine(3, "# the delay layers"), 0, nullptr},
    // A blank line where U2DREL reads a control record: the engine reads it in fixed columns, LOCAT
    // and the constant blank, as CONSTANT 0 (here in place of Com's "0 0.0" record).
    {"BlankArrayControlRecord", "tr2k_s3", "tr2k_s3.sub", replaceLine(9, ""), 9,
     "the line is blank where the control record of 11. Com(NCOL,NROW) of interbed 1 is read; the engine reads it as "
     "CONSTANT 0, and so 11. Com(NCOL,NROW) of interbed 1 is kept as 0"},
    // A fixed-column record whose LOCAT is blank: I10 reads it as 0, a constant (HY 10 as given).
    {"BlankLocatOfAConstantRecord", "bcf2ss", "bcf2ss.bc6", replaceLine(4, "                 10."), 0, nullptr},
    // A line written twice: the engine reads every item after it one line early, and the file's
    // last line not at all; so does the import, and says so. mnw1's layers so read (layer 1's
    // storage 1 and conductivity 0.05, layer 2's transmissivity 1E-4) fail to converge in the
    // first time step.
    {"DuplicatedBlockCenteredArrayLine", "mnw1", "mnw1.bcf", duplicateLine(3), 9,
     "the engine reads no further than line 8, where the file's last item ends; the 1 line of data from here on "
     "(\"CONSTANT 15000. Item 5: T, layer 2\") is not read, by the engine or the import",
     {}, false, nullptr, nullptr, nullptr, nullptr, 0, nullptr, "FAILED TO MEET SOLVER CONVERGENCE CRITERIA"},
    // Stress period 2's eight wells take the duplicate: the well of the period's last line is left out.
    {"DuplicatedWellRecord", "mt3dusgs/cts1", "cts1.wel", duplicateLine(18), 20,
     "the engine reads no further than line 19, where the file's last item ends; the 1 line of data from here on "
     "(\"1 23 25 561600.\") is not read, by the engine or the import"},
    // The same of a solver file, which its reader takes whole, and of a zone file's row.
    {"DuplicatedSolverLine", "twrip", "twrip.sip", duplicateLine(2), 3,
     "the engine reads no further than line 2, where the file's last item ends; the 1 line of data from here on "
     "(\"1. .001 0 .001 1 ACCL,ERR,IPCALC,WSEED\") is not read, by the engine or the import"},
    {"DuplicatedZoneRow", "twrip", "twrip.zon", duplicateLine(11), 19,
     "the engine reads no further than line 18, where the file's last item ends; the 1 line of data from here on "
     "(\"1 1 1 1 1 1 1 2 2 2 2 2 2 2 2\") is not read, by the engine or the import"},
    // A record after the last stress period, which reuses the period before's.
    {"RiverRecordAfterTheLastPeriod", "bcf2ss", "bcf2ss.riv",
     appendLine("         2         5        15        0.    10000.       -5."), 14,
     "the engine reads no further than line 13, where the file's last item ends; the 1 line of data from here on "
     "(\"2 5 15 0. 10000. -5.\") is not read, by the engine or the import"},
    // List-directed items as the run-time reads them: BCF's item 1 (a repeat, a null the engine
    // never uses without wetting, HDRY's null leaving the value the basic package set), a
    // free-format basic array's null and slash (the 0 the engine set before the read), and a list
    // record without its last field, which the engine's word reader reads as 0.
    {"BlockCenteredItemOneWithARepeat", "mnw1", "mnw1.bcf",
     replaceLine(1, " 0  90.0  0  0.0  2*0  Item 1: IBCFCB HDRY IWDFLG WETFCT IWETIT IHDWET"), 0, nullptr},
    {"NullWettingFactorWithoutWetting", "mnw1", "mnw1.bcf",
     replaceLine(1, " 0  90.0  0,,0  0  Item 1: IBCFCB HDRY IWDFLG WETFCT IWETIT IHDWET"), 0, nullptr},
    {"NullDryCellHead", "mnw1", "mnw1.bcf",
     replaceLine(1, " 0 ,, 0  0.0  0  0  Item 1: IBCFCB HDRY IWDFLG WETFCT IWETIT IHDWET"), 1,
     "\",,\" leaves HDRY as the engine held it; kept as 1e+30, the value the engine sets before the read"},
    {"NullInAFreeFormatIbound", "mt3dusgs/cts1", "cts1.ba6",
     replaceLine(33, "-1  1  1  1  1  1  1  1  1  1  1  1  1  1  1  1  1  1  1  1  1  1  1  1  1  1  1  1  1,,1 -1"), 33,
     "\",,\" leaves 1 of the values of IBOUND of layer 1 as the engine held them before the read, 0; kept as 0"},
    // BCF's Tran and Vcont go into the conductances the engine's basic package set to 0.
    {"NullInAFreeFormatVerticalLeakance", "bcf2ss", "bcf2ss.bc6",
     replaceLine(5, bcf2ssFreeFormatArray("1.0E-3,,13*1.0E-3", "15*1.0E-3")), 6,
     "\",,\" leaves 1 of the values of Vcont of layer 1 as the engine held them before the read, 0; kept as 0"},
    {"SlashInAFreeFormatTransmissivity", "bcf2ss", "bcf2ss.bc6",
     replaceLine(27, bcf2ssFreeFormatArray("14*500. / the last of the row 0", "15*500.")), 28,
     "\"/\" leaves 1 of the values of Tran of layer 2 as the engine held them before the read, 0; kept as 0"},
    {"SlashInAFreeFormatIbound", "mt3dusgs/cts1", "cts1.ba6", replaceLine(33, "-1  1  1 / the rest of the row inactive"),
     33, "\"/\" leaves 28 of the values of IBOUND of layer 1 as the engine held them before the read, 0; kept as 0"},
    {"ListRecordWithoutItsLastField", "mnw1", "mnw1.drn", replaceLine(3, "         1        13        13       128"), 3,
     "the record \"1 13 13 128\" holds 4 of the 5 fields layer, row, column and 2 value(s); the engine reads a field "
     "past the line's last word as 0, and so the missing ones are kept as 0 (here and in any later such record of the "
     "file)"},
    {"LakeItemOneOverTwoLines", "l1a2k", "l1a2k.lak", replaceLine(1, "         1\n         0"), 0, nullptr, {}, false,
     l1a2kInFreeFormat},
    // The parameter-value file's records read list-directed: a carriage return alone runs the
    // record on to the next line feed, where the next record starts (the end of a file of one
    // record is no fault).
    {"ParameterValueFileOfCarriageReturnLineEndsAndOneValue", "twrip", "twrip.pvl", wholeFile("1\rRCH1 6.0E-8\r"), 0,
     nullptr, appendLine(kTwripParameterValueEntry)},
    // A name no package defines in a model of one period: the engine checks the names at the
    // start of period 2 only.
    {"ParameterValueOfNoDefinitionInOnePeriod", "twrip", "twrip.pvl", wholeFile("2\nRCH1 6.0E-8\nNOSUCH 1.0\n"), 3,
     "the parameter NOSUCH is defined by no package of the model; the engine checks the names at the start of "
     "stress period 2 only, and this model of one period never uses it",
     appendLine(kTwripParameterValueEntry)},
    {"ParameterValueRecordRunOnToALineFeed", "twrip", "twrip.pvl",
     wholeFile("2\rRCH1 6.0E-8\rRCH2 9.0E-8\nRCH2 1.5E-8\n"), 2,
     "the line ends in a carriage return that no line feed follows; the engine reads the parameter's record on past it "
     "to the next line feed, and so lines 3 to 3 (the first \"RCH2 9.0E-8\") are not read, by the engine or the import",
     appendLine(kTwripParameterValueEntry)},
    // An unsaturated-zone gage on the unit of a stream gage's DATA file (test1tr_byreach's 88):
    // the engine writes both into the one file, and so does the program's name file (one entry
    // for the unit). (The stream file, read as it stands, is said as in the fixture's import.)
    {"UnsaturatedZoneGageOnAStreamGageUnit", "test1tr_byreach", "test1tr_byreach.sfr", unchanged(), 3,
     kPrintedReachFlows, {}, false, uzfovertest1trbyreach::withGageOnTheStreamGageUnit},
    // A count whose arrays the engine is given the memory for (2 GB of MXLOW x MXBW at fhb's band of
    // 4) is kept as read, and the engine runs the written file alike.
    {"De4LowerEquationsOfEightNines", "fhb", "fhb.sip",
     wholeFile("       100         0  99999999         0\n         3         0         1     0.001         1\n"), 0,
     nullptr, retyped("SIP", "DE4")},
    // An MXMNW far above the nodes of every period, which the engine is given the memory for: the
    // file is written with the most nodes of a period, and the engine runs it alike.
    {"MultiNodeWellRoomFarAboveItsNodes", "mnw1", "mnw1.mnw", replaceLine(1, "     10000       -90       0     REFERENCE SP = 2"),
     1, "MXMNW is 10000, and the stress periods hold at most 17 well nodes; the file is written with 17"},
    // A node line of layer, row and column alone: the engine reads its fixed columns, Qdes 0.
    {"MultiNodeWellNodeWithoutItsRate", "mnw1", "mnw1.mnw", replaceLine(21, "        1        18         4"), 0, nullptr},
    // A negative THETA with the four values the engine reads again from its line.
    {"NegativeThetaWithItsSurfaceDepth", "l1a2k", "l1a2k.lak", replaceLine(2, "-0.7 100 1E-5 0.2"), 0, nullptr, {}, false,
     l1a2kInFreeFormat},
    // A segment's first reach numbered 0 starts its flow anew with its own inflow, as reach 1 does.
    {"StreamFirstReachNumberedZero", "bcf2ss", "bcf2ss.riv", strfrombcf2ss::asStream(replaceField(4, 20, "    0")), 0,
     nullptr, strfrombcf2ss::riverEntryAsStream, false, nullptr, "reach 0 written with the inflow 1e+06",
     firstStreamReachWritten},
    // Values outside their meaning that the engine reads and computes with: one warning line each.
    {"NegativeConductivityParameter", "twrip", "twrip.lpf", replaceLine(8, "HK1 HK  -1.0E-3 1"), 8,
     "the HK parameter HK1 has the value -0.001, below 0, which has no meaning for an aquifer; kept as read, as "
     "the engine reads it and computes with it",
     {}, false, nullptr, nullptr, nullptr, nullptr, 0, nullptr, "FAILED TO MEET SOLVER CONVERGENCE CRITERIA"},
    {"NegativeInterbedVerticalConductivity", "tr2k_s3", "tr2k_s3.sub",
     replaceLine(28, "    -1.E-6     6.E-6     6.E-4                    Kv Sske Sskv"), 28,
     "Kv of material zone 1 is -1e-06, below 0, which has no meaning for an interbed; kept as read, as the "
     "engine reads it and computes with it",
     {}, false, nullptr, nullptr, nullptr, nullptr, 0, nullptr, "FAILED TO MEET SOLVER CONVERGENCE CRITERIA"},
    {"ReservoirBedWithoutThickness", "restest", "restest.res", replaceLine(29, "         0         0"), 29,
     "Rbthck is 0 at row 3, column 5, a cell of reservoir 1; a bed thickness not above 0 has no meaning, and "
     "the engine divides the bed's conductance by it; kept as read",
     {}, false, nullptr, nullptr, nullptr, nullptr, 0, nullptr, "FAILED TO MEET SOLVER CONVERGENCE CRITERIA"},
    {"SegmentFlowingIntoItself", "test1tr", "test1tr.sfr", reachesWithoutPrintedFlows(41, "1 1 1 0 25.0 0.0 0.0 0.0 0.030"),
     41,
     "OUTSEG of segment 1 is the segment itself; kept as read, as the engine reads it and routes the segment's "
     "outflow back into it"},
    // The unsaturated zone over a confined layer of LPF where the engine takes neither its
    // specific yield (SPECIFYTHTR) nor its vertical conductivity (IUZFOPT 1: VKS read).
    {"UzfOverAConfinedLayerWithItsOwnResidualWaterContent", "UZFtest2", "UZFtest2.lpf", replaceLine(3, " 0   LAYTYP"),
     26,
     "the engine reads no further than line 25, where the file's last item ends; the 31 lines of data from here on "
     "(the first \"INTERNAL 0.2 (10F5.0) 0 Sy\") are not read, by the engine or the import",
     withoutTypes({"SFR", "GAGE"}), true, uzfTest2WithItsOwnResidualWaterContent},
    // ITMP below 0 in stress period 1: the engine reuses the list of no period before, the period
    // is without records of its own, and the lines after are read as what the engine reads next
    // (a parameter's name where NP is given, else the next period's ITMP and records).
    {"WellsReusedInTheFirstPeriod", "bcf2ss", "bcf2ss.wel", replaceLine(2, "        -1"), 2,
     reusedInTheFirstPeriod(-1, "wells")},
    {"WellsReusedInTheFirstPeriodWithAParameter", "twrip", "twrip.wel",
     // (the period's three wells of its own left out)
     bothEdits(replaceLine(16, "        -5         1"), bothEdits(removeLine(17), bothEdits(removeLine(17), removeLine(17)))),
     16,
     reusedInTheFirstPeriod(-5, "wells")},
    {"RiverCellsReusedInTheFirstPeriod", "bcf2ss", "bcf2ss.riv", replaceLine(2, "        -1"), 2,
     reusedInTheFirstPeriod(-1, "river cells"),
     {}, false, nullptr, nullptr, nullptr, nullptr, 6,
     "the engine reads no further than line 5, where the file's last item ends; the 8 lines of data from here on (the "
     "first \"2 4 15 0. 10000. -5.\") are not read, by the engine or the import"},
    // (tc2hufv4's HUF flow is not the program's: the engine runs the damaged copy alone.)
    {"DrainsReusedInTheFirstPeriodWithAParameter", "tc2hufv4", "tc2hufv4.drn", replaceLine(9, "        -5         1"), 9,
     reusedInTheFirstPeriod(-5, "drains"),
     {}, true, nullptr, nullptr, nullptr, nullptr, 11,
     "the engine reads no further than line 10, where the file's last item ends; the 2 lines of data from here on (the "
     "first \"0 1\") are not read, by the engine or the import"},
    {"GeneralHeadCellsReusedInTheFirstPeriodWithAParameter", "tc2hufv4", "tc2hufv4.ghb",
     replaceLine(9, "        -1         1"), 9,
     reusedInTheFirstPeriod(-1, "general-head cells"),
     {}, true},
    // Counts whose arrays a machine of the tests' memory gives the room for: the engine allocates
    // them and runs on, and so the import takes them as read.
    {"De4UpperEquationsOfEightNines", "fhb", "fhb.sip",
     wholeFile("       100  99999999         0         0\n         3         0         1     0.001         1\n"), 0,
     nullptr, retyped("SIP", "DE4")},
    {"DrainReturnParameterRoomOfEightNines", "twrip", "twrip.drn",
     twripdrainreturns::asDrainReturns(replaceLine(2, "         9         0         1  99999999 RETURNFLOW")), 0, nullptr,
     twripdrainreturns::drainEntryAsDrainReturns},
    {"BarrierParameterRoomOfEightNines", "bcf2ss", "bcf2ss.hfb", wholeFile("0 99999999 1\n1 3 4 3 5 1.0\n"), 0, nullptr,
     appendLine("HFB6 40 bcf2ss.hfb")},
    // Values the engine reads and computes with, where it may fail to solve: a maximum ET flux or
    // a segment's rate proportion below 0 adds water (this model's solver takes the matrix, an
    // outside model's stops on it: "MATRIX IS SEVERELY NON-DIAGONALLY DOMINANT"); an unsaturated
    // zone's extinction depth below 0, which the engine takes as 0 (UZFtest2 then fails to converge).
    {"NegativeEvapotranspirationRate", "l1a2k", "l1a2k.evt", replaceLine(21, "         0   -0.0141"), 21,
     "EVTR is -0.0141 at row 1, column 1 and at 288 more cells, below 0; kept as read, as the engine computes with it: "
     "a maximum ET flux below 0 has its ET add water to the cells there, on which its solver may stop (\"MATRIX IS "
     "SEVERELY NON-DIAGONALLY DOMINANT\") or fail to converge"},
    {"NegativeSegmentRate", "l1a2k", "l1a2k.evt", etsfroml1a2k::asSegmented(replaceLine(25, "         0      -0.3")), 25,
     "PETM of Segment 1 is -0.3 at row 1, column 1 and at 288 more cells, below 0; kept as read, as the engine "
     "computes with it: below 0 its ET adds water there, on which its solver may stop (\"MATRIX IS SEVERELY "
     "NON-DIAGONALLY DOMINANT\") or fail to converge",
     etsfroml1a2k::evapotranspirationEntryAsSegmented},
    {"UzfNegativeExtinctionDepth", "UZFtest2", "UZFtest2.uzf",
     replaceLine(77, "CONSTANT     -15.0                      EXTDPTH  STRESS PERIOD  1"), 77,
     "EXTDP is -15 at row 1, column 1 and at 149 more cells, below 0; kept as read, as the engine reads it, and takes a "
     "depth below 0 as 0",
     withoutTypes({"SFR", "GAGE"}), true, nullptr, nullptr, nullptr, nullptr, 0, nullptr,
     "FAILED TO MEET SOLVER CONVERGENCE CRITERIA"},
    // A word among a multi-node well's values, which the engine passes over.
    {"MultiNodeWellWordAmongItsValues", "mnw1", "mnw1.mnw",
     replaceLine(5, "        1         3         3      0      abc    0.5        1        SITE:Well-A"), 5,
     "\"ABC\" among the node's values (QWval Rw Skin Hlim Href Iqwgrp) is no number; the engine passes over a word it "
     "cannot read as one and takes the numbers after it in its place, and so the node is kept with QWval 0.5, Rw 1"},
    // A word in the place of the skin, the line's last value: the engine takes the skin as 0.
    {"MultiNodeWellWordForItsSkin", "mnw1", "mnw1.mnw",
     replaceLine(5, "        1         3         3      0      0.5    1      abc        SITE:Well-A"), 5,
     "\"ABC\" among the node's values (QWval Rw Skin Hlim Href Iqwgrp) is no number; the engine passes over a word it "
     "cannot read as one and, no number following, takes Skin as 0, as for a line without it; so the node is kept with "
     "QWval 0.5, Rw 1"},
};

}  // namespace refusalcases

#pragma once

// The damaged copies of the transport fixtures that the import refuses or takes, each made by one
// edit of one of its files: shared by the import's test and the engine check that MT3D-USGS stops
// on the refused ones and runs the taken ones. A copy of p7 is imported on a grid of its size
// alone; a copy of another fixture with its flow model imported first, as the window imports it.
#include "core/model/StressPeriod.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZMt3dData.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "core/packages/wel/ZModflowWELPackage.h"
#include "core/transport/Mt3dBTNPackage.h"
#include "core/transport/Mt3dADVPackage.h"
#include "core/transport/Mt3dDSPPackage.h"
#include "core/transport/Mt3dGCGPackage.h"
#include "core/transport/Mt3dRCTPackage.h"
#include "core/transport/Mt3dSFTPackage.h"
#include "support/TestSupport.h"
#include "support/TextEdits.h"

#include <QMap>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <vector>

namespace transportcases {

using testsupport::carriageReturnLineEnds;
using testsupport::Edit;
using testsupport::insertLine;
using testsupport::keepLines;
using testsupport::removeLine;
using testsupport::replaceLine;
using testsupport::wholeFile;

struct RefusalCase
{
    const char* what;
    const char* file;  // of the fixture
    Edit edit;
    int line;
    const char* refusal;  // after "<file>, line <line>: "
    const char* fixture = "p7";  // below mt3dusgs
    // The file the refusal names where it is not the damaged one (a name file's entry that does
    // not fit the damaged file).
    const char* refusedFile = nullptr;
};

// Whether a case's copy is imported with its flow model.
template <class Case>
bool withFlowModel(const Case& c)
{
    return QLatin1String(c.fixture) != QLatin1String("p7");
}

// p7's dispersion file on short lines a carriage return alone ends, its first layer's AL given
// by the control record `control` and the rows `row` (15 of them).
inline Edit dispersionOnCarriageReturnLines(const QByteArray& control, const QByteArray& row)
{
    QByteArray text = control + '\n';
    for (int i = 0; i < 15; ++i)
        text += row + '\n';
    for (int layer = 2; layer <= 8; ++layer)
        text += "         0       10.\n";
    text += "         0        .3\n         0        .3\n         0         0\n";
    return [text](const QByteArray&) { return carriageReturnLineEnds()(text); };
}

inline const RefusalCase kRefusals[] = {
    // Counts the file cannot hold are refused at once, before anything is looped for them.
    {"EndlessPointSources", "p7.ssm", replaceLine(3, "2147483647        NSS"), 3,
     "NSS is 2147483647, more than the file can hold"},
    {"EndlessObservationPoints", "p7.btn", replaceLine(45, "  99999999         1"), 45,
     "NOBS is 99999999, more than the file can hold"},
    {"EndlessPrintTimes", "p7.btn", replaceLine(44, "  99999999"), 44, "NPRS is 99999999, more than the file can hold"},
    // Transport periods past the flow model's one steady period are made as their records are
    // read: the engine, like the import, reads the first period's and stops at the file's end.
    {"EndlessTransportPeriods", "p7.btn", replaceLine(3, "         8        15        21  99999999         1         1"),
     52, "the file ends before the records of stress period 2 (NPER is 99999999); the engine stops at its end"},
    {"TransportPeriodsBeyondWholeNumbers", "p7.btn",
     replaceLine(3, "         8        15        212147483647         1         1"), 52,
     "the file ends before the records of stress period 2 (NPER is 2147483647); the engine stops at its end"},
    {"NaNSourceConcentration", "p7.ssm", replaceLine(4, "         7         8         3       nan         2"), 4,
     "CSS is nan; the engine computes on with it, to concentrations that are no numbers, and the model keeps finite "
     "values only"},
    // A tab in a fixed field: the engine's run-time stops on it ("Bad value during ... read").
    {"TabInAPointSourcesLayer", "p7.ssm", replaceLine(4, "        \t7         8         3      100.         2"), 4,
     "the field \"<tab>7\" holds a tab (expected KSS); the engine reads the record in fixed columns and stops on it "
     "(\"Bad value during integer read\")"},
    {"TabAfterAPeriodsLength", "p7.btn", replaceLine(51, "     100.\t         1        1."), 51,
     "the field \"100.<tab>\" holds a tab (expected PERLEN); the engine reads the record in fixed columns and stops "
     "on it (\"Bad value during floating point read\")"},
    {"CutMixingFile", "p7.ssm", keepLines(2), 2, "the file ends before NSS of stress period 1"},
    // A point source is read as the engine reads it, (3I10,F10.0,I10): a short line's missing
    // fields are 0, and what the engine then stops on is refused.
    {"PointSourceOfNoType", "p7.ssm", replaceLine(4, "         7         8         3      100."), 4,
     "ITYPE is 0; the engine stops: \"INVALID CODE FOR POINT SINK/SOURCE TYPE IN THE SSM INPUT FILE\""},
    {"PointSourceOfATypeOfNoFlowTerm", "p7.ssm", replaceLine(4, "         7         8         3      100.        99"), 4,
     "ITYPE is 99, a type of sink or source the engine names no flow of: it keeps a point source that no flow "
     "matches, which the model cannot hold"},
    {"PointSourceTypeAsAReal", "p7.ssm", replaceLine(4, "         7         8         3      100.       2.0"), 4,
     "\"2.0\" is not a whole number (expected ITYPE)"},
    {"PointSourceOutsideTheGrid", "p7.ssm", replaceLine(4, "         9         8         3      100.         2"), 4,
     "KSS ISS JSS 9 8 3 is outside the grid of 8 layers, 15 rows and 21 columns"},
    // The model keeps a specified-concentration cell by its concentration: one of 0 would be lost.
    {"MorePointSourcesThanMXSS", "p7.ssm", replaceLine(2, "         0        MXSS"), 3,
     "NSS is 1, more than MXSS (0); the engine stops: \"MAXIMUM NUMBER OF POINT SINKS/SOURCES EXCEEDED\""},
    {"UnknownDispersionKeyword", "p7.dsp", replaceLine(1, "$ MultiDiffusion NOCROS\n         0       10.   AL"), 1,
     "\"NOCROS\" is neither MULTIDIFFUSION nor NOCROSS; the engine stops: \"ERROR: INVALID DSP PACKAGE INPUT "
     "KEYWORDS\""},
    // SSTATE, the first word from column 31 of record 21 in any case, with an advection solution
    // other than the fully implicit finite differences (p7's MIXELM is -1, TVD): the engine stops.
    {"SteadyStateTransportWithTvd", "p7.btn", replaceLine(51, "      100.         1        1.    SSTATE"), 1,
     "MIXELM is -1 while stress period 1 of the basic transport file is steady-state (SSTATE); the engine stops at "
     "its first transport step: \"Steady-state transport can only be simulated with fully implicit finite-difference "
     "[MIXELM=0]\"",
     "p7", "p7.adv"},
    {"LowerCaseSteadyStateTransportWithTvd", "p7.btn", replaceLine(51, "      100.         1        1.            sstate"),
     1,
     "MIXELM is -1 while stress period 1 of the basic transport file is steady-state (SSTATE); the engine stops at "
     "its first transport step: \"Steady-state transport can only be simulated with fully implicit finite-difference "
     "[MIXELM=0]\"",
     "p7", "p7.adv"},
    {"EmptyMixingFile", "p7.ssm", wholeFile(""), 1, "the file ends before FWEL FDRN FRCH FEVT FRIV FGHB"},
    {"EmptyAdvectionFile", "p7.adv", wholeFile(""), 1, "the file ends before MIXELM PERCEL MXPART NADVFD"},
    {"JunkAdvectionFile", "p7.adv", wholeFile("junk\n"), 1, "\"junk\" is not a whole number (expected MIXELM)"},
    {"EmptySolverFile", "p7.gcg", wholeFile(""), 1, "the file ends before MXITER ITER1 ISOLVE NCRS"},
    {"NullSolverPreconditioner", "p7.gcg", replaceLine(1, "         1       200,,3         0"), 1,
     "the null value \",,\" stands for ISOLVE, which the engine leaves as it was, and it has given it no value before"},
    {"JunkSolverFile", "p7.gcg", wholeFile("\x7f\x01 junk\n"), 1, "\"\x7f\x01\" is not a whole number (expected MXITER)"},
    // A "#" line is data to the engine's reads after a file's heading lines: its list-directed and
    // formatted reads of a number stop on it.
    {"CommentLineBeforeTheSolverRecords", "p7.gcg", replaceLine(1, "# solver\n         1       200         3         0"), 1,
     "\"#\" is not a whole number (expected MXITER)"},
    {"CommentLineBeforeADispersionArray", "p7.dsp", replaceLine(9, "# TRPT\n         0        .3"), 9,
     "\"# TRPT\" is no array control record; the engine reads the line as the control record of TRPT and stops "
     "(\"Bad value during integer read\")"},
    // The basic transport file's layer arrays are named as the file names them.
    {"CommentLineBeforeAPorosityArray", "p7.btn", replaceLine(19, "# porosity\n         0       .20"), 19,
     "\"# porosity\" is no array control record; the engine reads the line as the control record of PRSITY and "
     "stops (\"Bad value during integer read\")"},
    {"CommentLineBeforeABoundaryArray", "p7.btn", replaceLine(26, "# active cells\n         0         1"), 26,
     "\"# active cells\" is no array control record; the engine reads the line as the control record of ICBUND and "
     "stops (\"Bad value during integer read\")"},
    {"CommentLineBeforeAStreamArray", "uzsft.sft",
     replaceLine(3, "# initial\n         0        0.                                STREAM INITIAL CONCENTRATION"), 3,
     "\"# initial\" is no array control record; the engine reads the line as the control record of 3. CINITSF(NRCH) "
     "and stops (\"Bad value during integer read\")",
     "uzsft"},
    {"CommentLineInTheStreamRecords", "uzsft.sft", replaceLine(2, "# solver\n         1       1.0       1.0    1.0E-6"
                                                                   "        10       1.0         0"),
     2, "\"#\" is not a whole number (expected ISFSOLV)", "uzsft"},
    {"CutSolverFile", "p7.gcg", keepLines(1), 1, "the file ends before ACCL CCLOSE IPRGCG"},
    {"SolverIterationsBeyondWholeNumbers", "p7.gcg", replaceLine(1, "2147483647       200         3         0"), 1,
     "MXITER x ITER1 is 429496729400, beyond the engine's whole numbers: the room it allocates for the iterations' "
     "records (5154.0 GB at 12 bytes each) comes out negative, and it stops"},
    // A short solver record goes on to the next line, as the engine reads it.
    {"SolverRecordCutShort", "p7.gcg", replaceLine(1, "         1       200"), 2,
     "\"1.000\" is not a whole number (expected ISOLVE)"},
    {"NegativeSolverClosure", "p7.gcg", replaceLine(2, "     1.000       -1.         0"), 2,
     "CCLOSE is -1; no change meets a negative closure criterion, and the engine stops at the first transport step "
     "that ends before its flow time step: \"GCG SOLVER FAILED TO CONVERGE.\""},
    // An array on a unit the transport name file opens no file on, which the engine cannot read.
    {"DispersivityOnAnUnlistedUnit", "p7.dsp", replaceLine(1, "        99       10.(10F10.0)                      AL"), 1,
     "the array is read from unit 99, which names no file of the name file; the engine cannot read it there (reading "
     "AL)"},
    // Name-file entries the engine stops on as it opens their files: a unit that is no whole
    // number or none it can open a file on, a unit two files share (0 stands for the type's own),
    // a package it reads from its own unit on another, a first entry other than LIST, a second
    // LIST, an unknown type, an entry without its unit.
    {"NameFileUnitAsAReal", "p7_mt.nam", replaceLine(12, "SSM 0.5 p7.ssm"), 12,
     "\"0.5\" is not a whole number (expected the unit of the entry)"},
    {"NameFileNegativeUnit", "p7_mt.nam", replaceLine(11, "DSP  -2 p7.dsp"), 11,
     "the unit -2 is negative; the engine opens no file on a negative unit, and stops"},
    {"NameFileUnitOfTheNameFile", "p7_mt.nam", replaceLine(11, "DSP  99 p7.dsp"), 11,
     "the unit 99 is the one the engine reads the name file on; it closes the name file to open p7.dsp there, reads "
     "on in that file, and stops"},
    {"NameFileUnitOfAnotherTypesOwn", "p7_mt.nam", replaceLine(9, "BTN   2 p7.btn"), 10,
     "the unit 2 (for 0) is given twice (also on line 9); the engine closes p7.btn to open p7.adv there"},
    {"TreatmentSystemsOnAnotherUnit", "p7_mt.nam", replaceLine(13, "GCG   0 p7.gcg\nCTS  35 p7.ssm"), 14,
     "the engine reads the CTS file from unit 20 whatever unit the name file gives it; on unit 35 it reads no file "
     "there, and stops"},
    {"NameFileListFirstMissing", "p7_mt.nam", removeLine(6), 8,
     "the first entry is BTN; the engine stops: \"FIRST ENTRY IN NAME FILE MUST BE \"LIST\".\""},
    {"NameFileListTwice", "p7_mt.nam", replaceLine(6, "LIST  0 p7.m3d\nLIST  0 p7.m3d"), 7,
     "the file type LIST is none the engine knows; it stops: \"ILLEGAL FILE TYPE IN NAME FILE: LIST\""},
    {"NameFileUnknownType", "p7_mt.nam", replaceLine(11, "DSPX  0 p7.dsp"), 11,
     "the file type DSPX is none the engine knows; it stops: \"ILLEGAL FILE TYPE IN NAME FILE: DSPX\""},
    {"NameFileEntryWithoutUnit", "p7_mt.nam", replaceLine(6, "LIST  p7.m3d"), 6,
     "\"p7.m3d\" is not a whole number (expected the unit of the entry)"},
    {"NameFileCommentAfterBlanks", "p7_mt.nam", replaceLine(5, "  # Standard output file"), 5,
     "\"Standard\" is not a whole number (expected the unit of the entry)"},
    {"NameFileEntryWithoutFileName", "p7_mt.nam", replaceLine(16, "FTL   0"), 16,
     "the entry \"FTL 0\" gives no file name; the engine cannot open its file, and stops"},
    // The engine opens no link file of its own, needs the solver, and reads the advection scheme
    // from memory it never set without an ADV file.
    {"NameFileWithoutLinkFile", "p7_mt.nam", removeLine(16), 27,
     "the name file has no FTL entry; the engine stops: \"Flow-Transport Link FILE HAS NOT BEEN OPENED.\""},
    {"NameFileWithoutSolver", "p7_mt.nam", removeLine(13), 27,
     "the name file has no GCG entry; the engine stops: \"STOP. GCG SOLVER PACKAGE MUST BE ACTIVATED\""},
    {"NameFileWithoutAdvection", "p7_mt.nam", removeLine(10), 27,
     "the name file has no ADV entry; the engine reads MIXELM from memory it never set"},
    // A listed input file that is not there refuses the name file: the engine cannot open it.
    {"MissingLakeTransportFile", "p7_mt.nam", replaceLine(13, "GCG   0 p7.gcg\nLKT  18 p7.lkt"), 14,
     "the file \"p7.lkt\" listed for the file type LKT is not found"},
    {"SolverWithoutOuterIterations", "p7.gcg", replaceLine(1, "         0       200         3         0"), 1,
     "MXITER is 0; the engine stops: \"OUTER ITERATION NUMBER MUST BE > 0.\""},
    // Values the engine stops on as it reads them.
    {"SolverWithoutPreconditioner", "p7.gcg", replaceLine(1, "         1       200         0         0"), 1,
     "ISOLVE is 0; the engine stops: \"INVALID PRECONDITIONING TYPE.\""},
    {"SolverOfAnUnknownPreconditioner", "p7.gcg", replaceLine(1, "         1       200         4         0"), 1,
     "ISOLVE is 4; the engine stops: \"INVALID PRECONDITIONING TYPE.\""},
    {"UnknownAdvectionScheme", "p7.adv", replaceLine(1, "         4        1."), 1,
     "MIXELM is 4; the engine takes -1 to 3 only"},
    {"AdvectionWithoutCourantNumber", "p7.adv", replaceLine(1, "        -1        0."), 1,
     "PERCEL is 0; the engine requires a Courant number above 1e-5"},
    {"ParticleTrackingWithoutParticles", "p7.adv", replaceLine(1, "         1        1.         0"), 1,
     "MXPART is 0; the engine requires at least one particle for MOC and HMOC"},
    // The stream observations go to a unit the name file opens.
    {"StreamObservationsOnAnUnopenedUnit", "uzsft_reuse.sft",
     replaceLine(1, "        12         1         0        46         0   NSFINIT,MXSFBC,ICBCSF,IOUTOBS,IETSFR"), 1,
     "IOUTOBS is 46, a unit the name file opens no file on; the engine stops: \"TO CREATE STREAM-FLOW OBSERVATION OUTPUT "
     "FILE, NAM FILE MUST CONTAIN UNIT NUMBER 46\"",
     "uzsft_reuse"},
    // The dry cells' mass flow of the basic transport file's DRYCELL takes finite differences or
    // TVD: uzsft_reuse says DRYCELL.
    {"DryCellsWithParticleTracking", "uzsft_reuse.adv", replaceLine(1, "         2        1."), 1,
     "MIXELM is 2 while the basic transport file gives DRYCELL; the engine stops: \"*** DRYCELL OPTION AVAILABLE ONLY "
     "WHEN (MIXELM<=0)\"",
     "uzsft_reuse"},
    // The basic transport file's records as the engine reads them ((4I10,L10), (L10,I10) ...): a
    // logical field the L edit does not read, a count it cannot take, a record the file ends
    // before.
    {"SaveFlagOfAnotherLetter", "p7.btn", replaceLine(43, "         1         2         0         0         Q         T"), 43,
     "\"Q\" is not a logical value T or F (expected SAVUCN); the engine stops reading it"},
    {"SaveFlagLeftOut", "p7.btn", replaceLine(43, "         1         2         0         0"), 43,
     "an empty field is not a logical value T or F (expected SAVUCN); the engine stops reading it"},
    {"MassCheckFlagOfAnotherLetter", "p7.btn", replaceLine(50, "         Q         1"), 50,
     "\"Q\" is not a logical value T or F (expected CHKMAS); the engine stops reading it"},
    // With no observation points the engine reads the first point's line as CHKMAS.
    // Read unchecked, a point far beyond the grid is memory the engine does not hold: it crashes.
    {"ObservationPointFarBeyondTheGrid", "p7.btn",
     replaceLine(46, "         7         8 2147483647                                !KOBS,IOBS,JOBS"), 46,
     "the observation point [7, 8, 214748364] lies outside the grid of 8 layers, 15 rows and 21 columns; the engine "
     "reads the concentration there unchecked, far beyond the arrays it holds, and crashes"},
    {"ObservationPointManyLayersAboveTheGrid", "p7.btn", replaceLine(46, "     -9999         8         3"), 46,
     "the observation point [-9999, 8, 3] lies outside the grid of 8 layers, 15 rows and 21 columns; the engine "
     "reads the concentration there unchecked, far beyond the arrays it holds, and crashes"},
    {"NoObservationPoints", "p7.btn", replaceLine(45, "         0         1"), 46,
     "\"7\" is not a logical value T or F (expected CHKMAS); the engine stops reading it"},
    {"NegativeObservationCount", "p7.btn", replaceLine(45, "        -1         1"), 46,
     "\"7\" is not a logical value T or F (expected CHKMAS); the engine stops reading it"},
    {"DecimalObservationCount", "p7.btn", replaceLine(45, "       4.0         1"), 45,
     "\"4.0\" is not a whole number (expected NOBS)"},
    {"DecimalPrintCount", "p7.btn", replaceLine(44, "       1.5"), 44, "\"1.5\" is not a whole number (expected NPRS)"},
    {"DecimalPrintFormat", "p7.btn", replaceLine(43, "         1       2.5         0         0         T         T"), 43,
     "\"2.5\" is not a whole number (expected IFMTNP)"},
    // The engine's I fields and list-directed integers convert digits with a sign only.
    {"DecimalAdvectionScheme", "p7.adv", replaceLine(1, "      -1.0        1.              MIXELM,PERCEL"), 1,
     "\"-1.0\" is not a whole number (expected MIXELM)"},
    {"DecimalSolverIterations", "p7.gcg", replaceLine(1, "       1.0       200         3         0"), 1,
     "\"1.0\" is not a whole number (expected MXITER)"},
    // A multiplier not above 0 makes the engine read the step lengths, here the line of DT0.
    {"NoTimeStepMultiplier", "p7.btn", replaceLine(51, "      100.         1        0."), 52,
     "the file ends before DT0 MXSTRN TTSMULT TTSMAX of stress period 1"},
    {"NegativeTimeStepMultiplier", "p7.btn", replaceLine(51, "      100.         1       -1."), 52,
     "the file ends before DT0 MXSTRN TTSMULT TTSMAX of stress period 1"},
    // A cut line reads NSTP and TSMULT 0: a period of no steps, which simulates no time.
    {"CutPeriodLine", "p7.btn", replaceLine(51, "      100."), 51, "NSTP is 0; the engine simulates no time in the period"},
    {"PeriodOfNoLength", "p7.btn", replaceLine(51, "      -100         1        1."), 51,
     "PERLEN is -100; the engine simulates no time in the period"},
    {"TimeStepsBeyondTheEngine", "p7.btn", replaceLine(51, "      100.    100001        1."), 51,
     "NSTP is 100001; the engine holds at most 9000 time steps a period and stops: \"MAXIMUM NUMBER OF TIME STEPS "
     "EXCEEDED!\""},
    {"NoTransportSteps", "p7.btn", replaceLine(52, "        0.         0        1.       3.5"), 52,
     "MXSTRN is 0; the engine takes no transport step and stops: \"NUMBER OF TRANSPORT STEPS EXCEEDS SPECIFIED "
     "MAXIMUM (MXSTRN)\""},
    {"NegativeTransportSteps", "p7.btn", replaceLine(52, "        0.        -5        1.       3.5"), 52,
     "MXSTRN is -5; the engine takes no transport step and stops: \"NUMBER OF TRANSPORT STEPS EXCEEDS SPECIFIED "
     "MAXIMUM (MXSTRN)\""},
    {"DecimalTransportSteps", "p7.btn", replaceLine(52, "        0.       1.5        1.       3.5"), 52,
     "\"1.5\" is not a whole number (expected MXSTRN)"},
    // The engine's volumes come from the cell widths of this file: none (concentrations NaN) or
    // negative ones give no answer.
    {"CellsWithoutWidth", "p7.btn", replaceLine(7, "         0        0."), 7,
     "DELR of column 1 is 0; the engine computes the cells' volumes from it, and its answer is undefined for a cell "
     "without a positive width"},
    {"NegativeCellWidths", "p7.btn", replaceLine(7, "         0      -10."), 7,
     "DELR of column 1 is -10; the engine computes the cells' volumes from it, and its answer is undefined for a "
     "cell without a positive width"},
    {"RowsWithoutWidth", "p7.btn", replaceLine(8, "         0        0."), 8,
     "DELC of row 1 is 0; the engine computes the cells' volumes from it, and its answer is undefined for a cell "
     "without a positive width"},
    // The engine allocates room for MXSS point sources at once: 60 bytes each for one species.
    {"PointSourceRoomBeyondMemory", "p7.ssm", replaceLine(2, " 199999999        MXSS"), 2,
     "MXSS is 199999999; the engine allocates room for that many point sources at once (60 bytes each: SS's 8, SSG's "
     "5 and SSMC's 1 values and KSSZERO's flag, 4 bytes each), 12.0 GB in all, and stops without the memory (the "
     "machine has 6.4 GB)"},
    {"PointSourceRoomOfAllWholeNumbers", "p7.ssm", replaceLine(2, "2147483647        MXSS"), 2,
     "MXSS is 2147483647; the engine allocates room for that many point sources at once (60 bytes each: SS's 8, "
     "SSG's 5 and SSMC's 1 values and KSSZERO's flag, 4 bytes each), 128.8 GB in all, and stops without the memory "
     "(the machine has 6.4 GB)"},
    // A negative NSS reuses the sources of the period before, of which the first period has none.
    {"PointSourcesReusedInTheFirstPeriod", "p7.ssm", replaceLine(3, "        -2        NSS"), 3,
     "NSS is -2 in stress period 1; the engine reuses the point sources of the period before, and there is none: it "
     "reads their number from memory it never set"},
    // The engine counts the flow model's constant-head cells among its point sinks and sources.
    {"FewerPointSourcesThanTheConstantHeadCells", "cts1.ssm",
     replaceLine(2, "        12                                              /MXSS"), 2,
     "MXSS is 12, and the engine counts at least 124 point sinks and sources in stress period 1 (the file's 4 point "
     "sources and, of the flow model's 120 constant-head cells, the 120 none of them names); it stops: \"ERROR: "
     "MAXIMUM NUMBER OF SINKS/SOURCES ALLOWED [MXSS]\"",
     "cts1"},
    // A treatment system's well names its WEL record by its place among the period's WEL records,
    // as the link file lists them: where that record's cell is not the well's, the engine stops.
    // A WEL line given twice takes the place of the period's last well.
    {"WellLineGivenTwiceUnderATreatmentWell", "cts1.wel",
     insertLine(18, "         1        18        25   388800.    "), 38,
     "the CTS well 8 at [1, 23, 25] is WEL record 8 of stress period 2, in the cell [1, 18, 25] (cts1.wel, line 19); "
     "the engine stops: \"MISMATCH IN CTS WELL AND WEL FILE\"",
     "cts1", "cts1.cts"},
    {"TreatmentWellOfAnotherCell", "cts1.cts",
     replaceLine(4, "         1         8         7         1              EXT # 1                        --- ICTS 1"),
     4,
     "the CTS well 1 at [1, 8, 7] is WEL record 1 of stress period 1, in the cell [1, 8, 6] (cts1.wel, line 3); the "
     "engine stops: \"MISMATCH IN CTS WELL AND WEL FILE\"",
     "cts1"},
    {"TreatmentWellBeyondTheWellRecords", "cts1.cts",
     replaceLine(10, "         1        23        25         9              INJ # 2                        --- ICTS 1"),
     10,
     "the CTS well 9 at [1, 23, 25] names WEL record 9 of stress period 1, which has 8 WEL records (and no period "
     "before it more); the engine stops: \"WELL NOT FOUND\"",
     "cts1"},
    // ICTSPKG 0 numbers the wells of MNW2, of which cts1 has none.
    {"TreatmentWellsOfMnw2WithoutMnw2", "cts1.cts",
     replaceLine(1, "         2        52         4         4         8         0        0        "
                    "MXCTS,ICTSOUT,MXEXT,MXINJ,MXWEL,IFORCE,ICTSPKG"),
     4,
     "the CTS well 1 at [1, 8, 6] has no source of its number: ICTSPKG is 0, and the flow model has no MNW2 file, "
     "whose wells the engine then numbers; the engine stops: \"WELL NOT FOUND\"",
     "cts1"},
    // A first record the engine's read fails on: it reads MXCTS again alone and leaves the rest,
    // ICTSPKG among them, as memory held them.
    {"TreatmentSystemsFirstRecordWithADecimalFlag", "cts1.cts",
     replaceLine(1, "         2        52         4         4         8         0       1.0        "
                    "MXCTS,ICTSOUT,MXEXT,MXINJ,MXWEL,IFORCE,ICTSPKG"),
     1,
     "\"1.0\" is not a whole number (expected ICTSPKG); the engine then reads MXCTS alone, with (I10), and ICTSPKG "
     "from memory it never set",
     "cts1"},
    {"MoreTreatmentSystemsThanTheirMaximum", "cts1.cts",
     replaceLine(2, "         3                                            NCTS"), 2,
     "NCTS is 3, above MXCTS 2; the engine stops: \"NCTS EXCEEDS MXCTS\"", "cts1"},
    {"TreatmentOptionOfNoMeaning", "cts1.cts",
     replaceLine(3, "         1         3         2         5         0    ICTS,NEXT,NINJ,ITRTINJ,ITRTEXT"), 3,
     "ITRTINJ is 5; the engine stops: \"ERROR: INVALID TREATMENT OPTION\"", "cts1"},
    // The link file in the form the LMT6 file has MODFLOW write it, against the form the FTL entry
    // reads: an LMT6 file cut before OUTPUT_FILE_FORMAT leaves it unformatted.
    {"LinkFileFormatCutOff", "cts1.lmt", keepLines(2), 8,
     "the entry reads the link file cts1.ftl as text (FREE); the flow model's LMT6 file cts1.lmt gives no "
     "OUTPUT_FILE_FORMAT FORMATTED, and MODFLOW writes it unformatted; the engine stops: \"Error Reading "
     "Flow-Transport Link File\"",
     "cts1", "cts1_mt.nam"},
    {"TextLinkFileReadUnformatted", "uzsft_mt.nam", replaceLine(9, "FTL 0 uzsft.ftl"), 9,
     "the entry reads the link file uzsft.ftl unformatted (no FREE); the flow model's LMT6 file uzsft.lmt gives "
     "OUTPUT_FILE_FORMAT FORMATTED, and MODFLOW writes it as text; the engine stops: \"Error Reading Flow-Transport "
     "Link File\"",
     "uzsft"},
    // LAYCON is read (40I2): a field that is no whole number stops the engine.
    {"LayerTypeThatIsNoNumber", "p7.btn",
     replaceLine(6, " 0 nan 0 0 0 0 0 0                                              !LAYCON"), 6,
     "\"n\" is not a whole number (expected LAYCON of layer 2)"},
    // The engine checks each link-file record's grid and its period and step against the basic
    // transport file's, and reads past the link file's end for more periods than it holds.
    {"TransportGridOfOtherRows", "cts1.btn", replaceLine(3, "         1        30        31         2         1         1"), 3,
     "NROW is 30 in the BTN Package input file and 31 in the flow model; MT3D-USGS stops at the link file's first "
     "record: \"INVALID NUMBER OF COLUMNS, ROWS OR LAYERS IN FLOW-TRANSPORT LINK FILE\"",
     "cts1"},
    {"MoreTransportPeriodsThanFlowPeriods", "cts1.btn", replaceLine(3, "         1        31        31         3         1         1"),
     3,
     "NPER is 3 in the BTN Package input file, more than the flow model's 2 stress periods; the program keeps the "
     "transport periods with the flow model's and cannot hold more",
     "cts1"},
    {"TimeStepsThatAreNotTheFlowModels", "cts1.btn",
     replaceLine(30, "     912.5         2        1.              !PERLEN,NSTP,TSMULT        (STRESS PERIOD 1)"), 30,
     "NSTP of stress period 1 is 2 in the BTN Package input file and 1 in the flow model; the engine stops at the link "
     "file's record of another period or step: \"INVALID NUMBER OF STRESS PERIOD OR TIME STEP IN FLOW-TRANSPORT LINK "
     "FILE\"",
     "cts1"},
    // Transport steps of at most DT0 cannot cover the time step within MXSTRN of them.
    {"PeriodBeyondTheTransportSteps", "cts1.btn",
     replaceLine(30, "2147483647         1        1.              !PERLEN,NSTP,TSMULT        (STRESS PERIOD 1)"), 31,
     "PERLEN 2147483647 in 1 time steps, at transport steps of at most 56.25 (DT0), takes at least 38177487 transport "
     "steps in a time step, more than MXSTRN (500); the engine stops: \"NUMBER OF TRANSPORT STEPS EXCEEDS SPECIFIED "
     "MAXIMUM (MXSTRN)\"",
     "cts1"},
    // Lines a carriage return alone ends: the engine's format ends the record there only where it
    // reaches it, and otherwise reads on to the next line feed for the next record.
    {"CarriageReturnLineEndsInADispersionFileOfLongLines", "cts1.dsp", carriageReturnLineEnds(), 1,
     "the line ends in a carriage return that no line feed follows, and the engine's format of 50 characters ends "
     "before it: the engine reads on to the next line feed for its next record (past the end of a file of such line "
     "ends) and stops",
     "cts1"},
    // An array read with its format or list-directed on such lines: the engine reads the first
    // row's record on past the carriage return (a format as wide as the line, or no format), and
    // stops at the end of the file.
    {"CarriageReturnLineEndsInADispersionArrayAsWideAsItsFormat", "p7.dsp",
     dispersionOnCarriageReturnLines("       100       1.0            (21F5.0)", QByteArray("  10.").repeated(21)), 2,
     "the line ends in a carriage return that no line feed follows, and the engine's format of 105 characters ends "
     "before it: the engine reads on to the next line feed for its next record (past the end of a file of such line "
     "ends) and stops (reading AL)"},
    {"CarriageReturnLineEndsInAFreeDispersionArray", "p7.dsp",
     dispersionOnCarriageReturnLines("       103       1.0              (FREE)", QByteArray("10. ").repeated(21)), 2,
     "the line ends in a carriage return that no line feed follows; the engine's list-directed read of the array's "
     "values reads on to the next line feed (past the end of a file of such line ends) and stops (reading AL)"},
    {"CarriageReturnLineEndsInAParticleTrackingFile", "p7.adv",
     wholeFile("         1        1.     40000         0   MIXELM\r         1       .50\r"
               "     1.E-5         0        16        16         4        32\r"),
     1,
     "the line ends in a carriage return that no line feed follows, and the engine's format of 40 characters ends "
     "before it: the engine reads on to the next line feed for its next record (past the end of a file of such line "
     "ends) and stops"},
    // The streams' arrays: one the engine cannot read stops it, whichever of them it is.
    {"NaNStreamInitialConcentrationCode", "uzsft.sft",
     replaceLine(3, "       NaN        0.                                STREAM INITIAL CONCENTRATION"), 3,
     "\"NAN        0.                                STREAM INITIAL \" is no array control record (reading 3. "
     "CINITSF(NRCH))",
     "uzsft"},
    // The streams' counts: a null NSFINIT is memory the engine never set; more boundaries than
    // MXSFBC stop it.
    {"NullStreamCount", "uzsft.sft", replaceLine(1, ",, 1 0 0 0   NSFINIT,MXSFBC,ICBCSF,IOUTOBS,IETSFR"), 1,
     "the null value \",,\" stands for NSFINIT, which the engine leaves as it was, and it has given it no value before",
     "uzsft"},
    {"StreamBoundariesBeyondTheirRoom", "uzsft.sft", replaceLine(6, "         2                                          NTMP"),
     6, "NTMP is 2, more than MXSFBC (1) of record 1; the engine stops on it", "uzsft"},
    {"StreamSolverRecordTwice", "uzsft.sft",
     replaceLine(2, "         1       1.0       1.0    1.0E-6        10       1.0         0   ISFSOLV,WIMP,WUPS,CCLOSESF,"
                    "MXITERSF,CRNTSF,IPRT\n         1       1.0       1.0    1.0E-6        10       1.0         0   "
                    "ISFSOLV,WIMP,WUPS,CCLOSESF,MXITERSF,CRNTSF,IPRT"),
     3,
     "the format \"1.01.0E-6\" of the array (columns 21 to 40) is no format in parentheses; the engine cannot read the "
     "array with it (reading 3. CINITSF(NRCH))",
     "uzsft"},
    // Counts whose arrays need more memory than the engine is given (its runs in the tests are held
    // to 5 GiB).
    {"SolverInnerIterationsBeyondMemory", "p7.gcg", replaceLine(1, "         1 2147483647         3         0"), 1,
     "MXITER x ITER1 is 2147483647; the engine allocates room for that many iterations' records at once (12 "
     "bytes each: LRCH's 3 values of 4 bytes), 25.8 GB in all, and stops without the memory (the machine has 6.4 GB)"},
    {"ParticlesBeyondMemory", "p7.adv", replaceLine(1, "         1        1.2147483647"), 1,
     "MXPART is 2147483647; the engine allocates room for that many particles of a mobile species at once (32 "
     "bytes each: a cell index and a place in each of the grid's 3 dimensions and CNPT's 2 values, 4 bytes "
     "each), 68.7 GB in all, and stops without the memory (the machine has 6.4 GB)"},
    {"PrintTimesBeyondMemory", "p7.btn", replaceLine(44, "2147483647"), 44,
     "NPRS is 2147483647; the engine allocates room for that many output times at once (4 bytes each: TIMPRS's "
     "value), 8.6 GB in all, and stops without the memory (the machine has 6.4 GB)"},
    {"ObservationPointsBeyondMemory", "p7.btn", replaceLine(45, "2147483647         1"), 45,
     "NOBS is 2147483647; the engine allocates room for that many observation cells at once (12 bytes each: "
     "LOCOBS's 3 whole numbers), 25.8 GB in all, and stops without the memory (the machine has 6.4 GB)"},
    {"StreamBoundariesBeyondMemory", "uzsft.sft",
     replaceLine(1, "        12 2147483647         0         0         0   NSFINIT,MXSFBC,ICBCSF,IOUTOBS,IETSFR"), 1,
     "MXSFBC is 2147483647; the engine allocates room for that many stream boundaries at once (12 bytes each: "
     "ISFNBC's and ISFBCTYP's values and CBCSF's 1, 4 bytes each), 25.8 GB in all, and stops without the memory "
     "(the machine has 6.4 GB)",
     "uzsft"},
};

// A further file a case changes beside its own: a file the fixture does not have is made.
struct FurtherEdit
{
    const char* file;
    Edit edit;
};

// A damaged copy the engine runs as if undamaged (or as the import keeps it): the import takes it,
// and `kept` says, as text, what it keeps of the damaged line.
struct TakenCase
{
    const char* what;
    const char* file;  // of the fixture
    Edit edit;
    std::function<QString(const ZMt3dData&, ZModflowData&)> kept;
    const char* keptText;
    // The engine runs it to the undamaged fixture's concentrations.
    bool fixturesConcentrations = true;
    const char* fixture = "p7";  // below mt3dusgs
    // The one warning of the import's log, at that line of the damaged file; none without it.
    int warningLine = 0;
    const char* warning = nullptr;
    // A second warning, at a later line of the damaged file.
    int laterLine = 0;
    const char* laterWarning = nullptr;
    // The other files the case changes: a value the engine reads is given in several files.
    std::vector<FurtherEdit> furtherEdits = {};
};

// The files a case changes, its own first (a case of one file: its own).
template <class Case>
QStringList editedFiles(const Case& c)
{
    return {QLatin1String(c.file)};
}

inline QStringList editedFiles(const TakenCase& c)
{
    QStringList files{QLatin1String(c.file)};
    for (const FurtherEdit& further : c.furtherEdits)
        files << QLatin1String(further.file);
    return files;
}

// Writes a case's edits into `copy`, a copy of its fixture's folder; false where a file cannot be
// written.
inline bool applyEdit(const QString& copy, const char* file, const Edit& edit)
{
    const QString path = copy + QLatin1Char('/') + QLatin1String(file);
    return testsupport::writeWholeFile(path, edit(testsupport::readWholeFile(path)));
}

template <class Case>
bool applyEdits(const Case& c, const QString& copy)
{
    return applyEdit(copy, c.file, c.edit);
}

inline bool applyEdits(const TakenCase& c, const QString& copy)
{
    bool written = applyEdit(copy, c.file, c.edit);
    for (const FurtherEdit& further : c.furtherEdits)
        written = applyEdit(copy, further.file, further.edit) && written;
    return written;
}

// The lines of data that the engine never reads at the end of a transport fixture's file: the
// import of the fixture says so, at the first of them.
struct FixtureLinesLeft
{
    const char* fixture;  // below mt3dusgs
    const char* file;
    int line;
    const char* warning;  // after "<file>, line <line>: "
};

inline const FixtureLinesLeft kFixtureLinesLeft[] = {
    // MIXELM 0: the engine reads the first line alone (the particle-tracking items and a note on
    // TVD follow it).
    {"cts1", "cts1.adv", 2,
     "the engine reads no further than line 1, where the file's last item ends; the 4 lines of data from here on "
     "(the first \"2 .50\") are not read, by the engine or the import"},
};

inline QString observationPoints(const ZMt3dData& t, ZModflowData&)
{
    QStringList points;
    for (const ZMt3dData::ObservationCell& cell : t.observationCells)
        points << QStringLiteral("%1 %2 %3").arg(cell.layer).arg(cell.row).arg(cell.column);
    return points.join(QStringLiteral(", ")) + QStringLiteral("; NPROBS %1").arg(t.NPROBS);
}

// ICBUND and the starting concentration of p7's cell 7 8 3 (layer, row, column).
inline QString constantCellOfP7(const ZMt3dData&, ZModflowData& model)
{
    QList<double> icbund, start;
    model.readStoredReals(QStringLiteral("MDT_ICBOUND"), 6, -1, -1, icbund);
    model.readStoredReals(QStringLiteral("MDT_MT3DSCONC"), 6, -1, 0, start);
    const int cell = 2 + 7 * 21;
    return QStringLiteral("ICBUND %1, SCONC %2").arg(icbund.value(cell, 99)).arg(start.value(cell, 99));
}

inline QString massCheck(const ZMt3dData& t, ZModflowData&)
{
    return QStringLiteral("CHKMAS %1, NPRMAS %2").arg(t.CHKMAS ? "T" : "F").arg(t.NPRMAS);
}

inline QString species(const ZMt3dData& t, ZModflowData&)
{
    return QStringLiteral("%1 species").arg(t.getActiveSpecies().size());
}

inline QString thicknessAndSave(const ZMt3dData& t, ZModflowData&)
{
    return QStringLiteral("CINACT %1, THKMIN %2, SAVUCN %3").arg(t.CINACT).arg(t.THKMIN).arg(t.SAVUCN ? "T" : "F");
}

inline QString transportSteps(const ZMt3dData&, ZModflowData& model)
{
    const StressPeriod& period = model.grid().discretization->periods.at(0);
    return QStringLiteral("MXSTRN %1, TTSMULT %2, TTSMAX %3")
        .arg(period.MaxNumberOfTransportSteps)
        .arg(period.TransportMultipiler)
        .arg(period.MaxTransportStepSize);
}

inline QString solverValues(const ZMt3dData& t, ZModflowData&)
{
    const Mt3dGCGPackage& gcg = *t.gcg;
    return QStringLiteral("MXITER %1, ITER1 %2, ISOLVE %3, ACCL %4, CCLOSE %5, IPRGCG %6")
        .arg(gcg.MXITER)
        .arg(gcg.ITER1)
        .arg(gcg.ISOLVE + 1)
        .arg(gcg.ACCL)
        .arg(gcg.CCLOSE)
        .arg(gcg.IPRGCG);
}

// The constants of the dispersion file's records of one name (TRPT, DMCOEF) as the package
// writes them.
inline QString dispersionConstants(const ZMt3dData& t, const char* name)
{
    QString text;
    QTextStream out(&text);
    t.dsp->writeRecords(out);
    out.flush();
    QStringList kept;
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        if (line.contains(QLatin1String(name)) && fields.size() >= 2)
            kept << QStringLiteral("%1 %2").arg(QLatin1String(name), fields.at(1));
    }
    return kept.join(QStringLiteral(", "));
}

inline QString dispersionRatios(const ZMt3dData& t, ZModflowData&)
{
    return dispersionConstants(t, "TRPT");
}

inline QString diffusionCoefficients(const ZMt3dData& t, ZModflowData&)
{
    return dispersionConstants(t, "DMCOEF");
}

inline QString streamTransport(const ZMt3dData& t, ZModflowData& model)
{
    const Mt3dSFTPackage& sft = *t.sft;
    auto* sfr = model.packageSet().packageAs<ZModflowSFR2Package>(PackageKind::SFR2);
    const QList<double> dispersion =
        sfr ? sfr->GetReachDispersionCoefficients(t.getActiveSpecies().value(0).index) : QList<double>();
    return QStringLiteral("ISFSOLV %1, WIMP %2, WUPS %3, CCLOSESF %4, MXITERSF %5, CRNTSF %6, IPRTXMD %7, DISPSF %8")
        .arg(sft.isfsolv)
        .arg(sft.wimp)
        .arg(sft.wups)
        .arg(sft.cclosesf)
        .arg(sft.mxitersf)
        .arg(sft.crntsf)
        .arg(sft.iprtxmd)
        .arg(dispersion.value(0));
}

// The distinct values of the first layer's stored array, each with its count.
inline QString firstLayerValues(ZModflowData& model, const QString& key, const QString& name)
{
    QList<double> values;
    if (!model.readStoredReals(key, 0, -1, -1, values))
        return QStringLiteral("no ") + name;
    QMap<double, int> counts;
    for (double value : values)
        ++counts[value];
    QStringList kept;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        kept << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value());
    return name + QLatin1Char(' ') + kept.join(QStringLiteral(", "));
}

inline QString firstLayerDispersivities(const ZMt3dData&, ZModflowData& model)
{
    return firstLayerValues(model, QStringLiteral("MDT_MT3DDSP_AL"), QStringLiteral("AL"));
}

inline QString firstLayerPorosities(const ZMt3dData&, ZModflowData& model)
{
    return firstLayerValues(model, QStringLiteral("MDT_Porosity"), QStringLiteral("PRSITY"));
}

inline QString advection(const ZMt3dData& t, ZModflowData&)
{
    const Mt3dADVPackage& adv = *t.adv;
    return QStringLiteral("MIXELM %1, PERCEL %2, MXPART %3, NADVFD %4").arg(adv.MIXELM).arg(adv.PERCEL).arg(adv.MXPART).arg(adv.NADVFD);
}

// Each run by the engine to the fixture's own concentrations (its UCN file byte for byte), except
// where said.
inline QString passedOver(const ZMt3dData& t, ZModflowData&)
{
    return t.passedOverFiles.join(QStringLiteral(", "));
}

// NCOMP, MCOMP and IATS as the basic transport file is written again.
inline QString writtenSpeciesCounts(const ZMt3dData& t, ZModflowData& model)
{
    QString text;
    QTextStream out(&text);
    t.btn->writeRecords(out);
    out.flush();
    const QString grid = QStringLiteral("%1%2%3%4")
                             .arg(model.grid().GetNumberOfLayers(), 10)
                             .arg(model.GetNumberOfRows(), 10)
                             .arg(model.GetNumberOfColumns(), 10)
                             .arg(model.grid().GetNumberOfStressPeriods(), 10);
    for (const QString& line : text.split(QStringLiteral("\r\n")))
        if (line.startsWith(grid)) {
            const QStringList fields = line.simplified().split(QLatin1Char(' '));
            return QStringLiteral("NCOMP %1, MCOMP %2, IATS %3")
                .arg(fields.value(4), fields.value(5), fields.value(6, QStringLiteral("0")));
        }
    return QStringLiteral("no dimension record");
}

// The well's concentration (of the first species) in each stress period.
inline QString wellConcentrations(const ZMt3dData& t, ZModflowData& model)
{
    auto* wel = model.packageSet().packageAs<ZModflowWELPackage>(PackageKind::WEL);
    if (!wel)
        return QStringLiteral("no WEL");
    QStringList periods;
    for (int p = 0; p < model.grid().GetNumberOfStressPeriods(); ++p) {
        bool found = false;
        const auto wells = wel->LoadCells(wel->GetEffectivePeriod(p), found);
        periods << QStringLiteral("period %1: %2").arg(p + 1).arg(wells.value(0).conc.value(t.getActiveSpecies().value(0).index));
    }
    return periods.join(QStringLiteral(", "));
}

// Each transport period as the model keeps it: PERLEN NSTP TSMULT, then DT0 MXSTRN TTSMULT TTSMAX.
inline QString transportPeriods(const ZMt3dData& t, ZModflowData&)
{
    QStringList periods;
    for (int p = 0; p < t.transportPeriodCount(); ++p) {
        const StressPeriod& period = t.transportPeriod(p);
        periods << QStringLiteral("%1 %2 %3, %4 %5 %6 %7")
                       .arg(period.transportPeriodLength())
                       .arg(period.transportTimeSteps())
                       .arg(period.transportTimeStepMultiplier())
                       .arg(period.TransportStepSize)
                       .arg(period.MaxNumberOfTransportSteps)
                       .arg(period.TransportMultipiler)
                       .arg(period.MaxTransportStepSize);
    }
    return periods.join(QStringLiteral("; "));
}

// p7's basic transport file of three periods on the flow model's one steady period, saving the
// concentrations at four times across them, and its mixing file of the well's record in each
// (the second reusing the first's).
inline QByteArray threeTransportPeriodsOfP7(const QByteArray& text)
{
    QByteArray edited = testsupport::replaceLine(3, "         8        15        21         3         1         1  !NLAY,NROW,NCOL,NPER")(text);
    edited = testsupport::replaceLine(44, "         4                                                    !NPRS")(edited);
    edited = testsupport::insertLine(45, "       20.       45.       70.      100.")(edited);
    edited = testsupport::keepLines(51)(edited);
    for (const QByteArray& line : {QByteArray("       30.         1        1.                                !PERLEN,NSTP,TSMULT"),
                                   QByteArray("        0.     10000        1.       3.5"),
                                   QByteArray("       30.         2       1.5"),
                                   QByteArray("        0.     10000        1.        2."),
                                   QByteArray("       40.         3        1."),
                                   QByteArray("        0.      5000        1.       3.5")})
        edited = testsupport::appendLine(line)(edited);
    return edited;
}

inline const QByteArray kThreePeriodsOfP7Sources =
    " T F F F F F      FWEL,FDRN,FRCH,FEVT,FRIV,FGHB\n      1000        MXSS\n"
    "         1        NSS\n         7         8         3      100.         2      KSS,ISS,JSS,CSS,ITYPE\n"
    "        -1\n"
    "         1\n         7         8         3      100.         2\n";

inline QString linkFileEcho(const ZMt3dData& t, ZModflowData&)
{
    return t.FtlEntryPrint ? QStringLiteral("FTL PRINT") : QStringLiteral("no FTL PRINT");
}

inline QString streamObservations(const ZMt3dData& t, ZModflowData&)
{
    return QStringLiteral("IOUTOBS %1, %2 observation reaches")
        .arg(t.sft->writtenObservationUnit())
        .arg(t.sft->observationReaches().size());
}

inline QString reaction(const ZMt3dData& t, ZModflowData&)
{
    return QStringLiteral("ISOTHM %1, IREACT %2").arg(t.rct->Isothm).arg(t.rct->Ireact);
}

inline const TakenCase kTaken[] = {
    // An IREACT of no reaction the engine knows: it reads no rate constants and computes no
    // reaction (so its answers are others than the fixture's), and the import reads it so.
    {"ReactionOfNoKind", "p7_irctop1.rct", replaceLine(1, "         1         9         1         0         0"), reaction,
     "ISOTHM 1, IREACT 9", false, "p7_irctop1", 3,
     "IRCTOP is 1 (one value per layer): MT3D-USGS 1.1.0 gives the file's value of RHOB, SP1 to layer 1 alone, and "
     "layers 2 to 8 other values (what its work array holds at their first cell); the file's values are kept and "
     "written in this form again, which the engine reads to the same answer",
     7,
     "the engine reads no further than line 6, where the file's last item ends; the 3 lines of data from here on (the "
     "first \"103 1.E-3 -1 RC1, one value per layer\") are not read, by the engine or the import"},
    // A constant concentration of 0 (ITYPE -1) in the first period: the engine makes the cell a
    // constant-concentration one at 0, as the basic transport file's ICBUND -1 starting at 0 does
    // (the well there no longer given its concentration, the engine's answers are others).
    {"SpecifiedConcentrationOfZero", "p7.ssm", replaceLine(4, "         7         8         3        0.        -1"),
     constantCellOfP7, "ICBUND -1, SCONC 0", false, "p7", 3,
     "1 point source of a constant concentration of 0 (ITYPE -1) is kept as the basic transport file's "
     "constant-concentration cell (ICBUND -1) starting at 0, which the engine holds alike"},
    // The engine reads an observation point unchecked: outside the grid it records no cell there,
    // and the concentrations are the same.
    {"ObservationPointBelowTheGrid", "p7.btn", replaceLine(46, "         9         8         3"), observationPoints,
     "9 8 3, 5 8 5, 5 9 5, 5 10 5; NPROBS 1"},
    {"ObservationPointInLayerZero", "p7.btn", replaceLine(46, "         0         8         3"), observationPoints,
     "0 8 3, 5 8 5, 5 9 5, 5 10 5; NPROBS 1"},
    {"ObservationPointBeyondTheLastColumn", "p7.btn", replaceLine(46, "         7         8        22"),
     observationPoints, "7 8 22, 5 8 5, 5 9 5, 5 10 5; NPROBS 1"},
    // (2I10) does not convert: read again as (I10), NPROBS 1; below 1 it is 1.
    {"DecimalObservationInterval", "p7.btn", replaceLine(45, "         4       1.5"), observationPoints,
     "7 8 3, 5 8 5, 5 9 5, 5 10 5; NPROBS 1"},
    {"WordForObservationInterval", "p7.btn", replaceLine(45, "         4         x"), observationPoints,
     "7 8 3, 5 8 5, 5 9 5, 5 10 5; NPROBS 1"},
    {"NoObservationInterval", "p7.btn", replaceLine(45, "         4         0"), observationPoints,
     "7 8 3, 5 8 5, 5 9 5, 5 10 5; NPROBS 1"},
    // (L10,I10) does not convert: read again as (L10), NPRMAS 1; below 1 it is 1.
    {"DecimalMassInterval", "p7.btn", replaceLine(50, "         T       1.5"), massCheck, "CHKMAS T, NPRMAS 1"},
    {"NegativeMassInterval", "p7.btn", replaceLine(50, "         T        -3"), massCheck, "CHKMAS T, NPRMAS 1"},
    {"LowerCaseMassFlag", "p7.btn", replaceLine(50, "         t         1"), massCheck, "CHKMAS T, NPRMAS 1"},
    {"DottedMassFlag", "p7.btn", replaceLine(50, "     .TRUE         1"), massCheck, "CHKMAS T, NPRMAS 1"},
    {"SaveFlagAsAWord", "p7.btn", replaceLine(43, "         1         2         0         0      TRUE         T"),
     thicknessAndSave, "CINACT 999.99, THKMIN 0, SAVUCN T"},
    // (2F10.0) does not convert: read again as (F10.0), THKMIN 0.
    {"WordForMinimumThickness", "p7.btn", replaceLine(42, "    999.99         x"), thicknessAndSave,
     "CINACT 999.99, THKMIN 0, SAVUCN T"},
    // Fewer than one species is one; a dimension record that does not convert as (7I10) nor
    // (6I10) is read as (4I10) with one species.
    {"NoSpecies", "p7.btn", replaceLine(3, "         8        15        21         1         0         1"), species,
     "1 species"},
    {"NegativeSpecies", "p7.btn", replaceLine(3, "         8        15        21         1        -2         1"), species,
     "1 species"},
    {"WordForMobileSpecies", "p7.btn", replaceLine(3, "         8        15        21         1         1         x"),
     species, "1 species"},
    // (F10.0,I10,2F10.0) does not convert: read again as (F10.0,I10), TTSMULT 1 and TTSMAX 0
    // (the engine's steps then differ from the fixture's, as the kept values say).
    // The solver's records read list-directed: a repeat is its count of values.
    {"RepeatedSolverRelaxation", "p7.gcg", replaceLine(2, "     1*1.000     1.E-6         0"), solverValues,
     "MXITER 1, ITER1 200, ISOLVE 3, ACCL 1, CCLOSE 1e-06, IPRGCG 0"},
    // An array control record read with (I10,F10.0,A20,I10): a comma ends a numeric field early,
    // the next starting after it.
    {"CommaEndsTheArrayControlRecordsCode", "p7.dsp", replaceLine(9, "0,       .3                                   TRPT"),
     dispersionRatios, "TRPT 0.3"},
    {"WordForTransportMultiplier", "p7.btn", replaceLine(52, "        0.     10000       abc       3.5"),
     transportSteps, "MXSTRN 10000, TTSMULT 1, TTSMAX 0", false},
    // The print interval is the only value of the solver that a null may leave as memory held it:
    // it changes no answer.
    {"NullSolverPrintInterval", "cts1.gcg", replaceLine(2, "     1.000     1.e-6,,0                 ACCL,CCLOSE,IPRGCG"),
     solverValues, "MXITER 1, ITER1 200, ISOLVE 3, ACCL 1, CCLOSE 1e-06, IPRGCG 0", true, "cts1", 2,
     "the null value \",,\" leaves IPRGCG as the engine's memory held it, which changes no answer (it only sets when "
     "the solver's largest changes are printed); kept as 0, which the engine prints as 999"},
    // A blank line where an array's control record stands is one to the engine: IREAD 0 and
    // CNSTNT 0, an array of 0s (TRPT here; the records after it are read one array on).
    {"BlankLineBeforeADispersionArray", "p7.dsp", replaceLine(9, "\n         0        .3"), dispersionRatios,
     "TRPT 0", false, "p7", 9,
     "the line is blank where the control record of TRPT stands; the engine reads it as one, IREAD 0 and CNSTNT 0, "
     "and so TRPT is kept as 0 in every cell",
     12,
     "the engine reads no further than line 11, where the file's last item ends; the 1 line of data from here on "
     "(\"0 0 DMCOEF\") is not read, by the engine or the import"},
    // The engine reads a lone "." in a fixed real field as 0.
    {"LoneDotForTheDiffusionCoefficient", "uzsft.dsp", replaceLine(4, "         0."), diffusionCoefficients, "DMCOEF 0",
     true, "uzsft"},
    // Files the engine reads with formats only, whose records a carriage return alone ends.
    // The treatment systems read list-directed, as the engine reads them, and checked against the
    // WEL records: the file passed over once they match.
    {"TreatmentWellWithCommasAndASlash", "cts1.cts", replaceLine(38, "1,23 25,8 / the last injection well"), passedOver,
     "CTS cts1.cts", true, "cts1"},
    {"TreatmentWellOverTwoLines", "cts1.cts", replaceLine(4, "         1         8\n         6         1"),
     passedOver, "CTS cts1.cts", true, "cts1"},
    // A negative NCTS reuses the period before's systems, whose wells match the second period's
    // WEL records too.
    {"TreatmentSystemsReusedInTheSecondPeriod", "cts1.cts", replaceLine(20, "        -1   NCTS --- STRESS PERIOD 2"),
     passedOver, "CTS cts1.cts", true, "cts1"},
    {"CarriageReturnLineEndsInTheAdvectionFile", "cts1.adv", carriageReturnLineEnds(), advection,
     "MIXELM 0, PERCEL 1, MXPART 40000, NADVFD 0", true, "cts1"},
    {"CarriageReturnLineEndsInTheDispersionFile", "uzsft.dsp", carriageReturnLineEnds(), dispersionRatios, "TRPT 0.1",
     true, "uzsft"},
    // A row shorter than its format's record: the run-time ends the record at the carriage return
    // (the last field, " 20.", is read up to it) and reads the next row after it.
    {"CarriageReturnLineEndsInADispersionArrayNarrowerThanItsFormat", "p7.dsp",
     dispersionOnCarriageReturnLines("       100       1.0            (21F5.0)",
                                     QByteArray("  10.").repeated(20) + " 20."),
     firstLayerDispersivities, "AL 10 x300, 20 x15", false},
    // An effective porosity above 1 is no material, but the engine runs with it: kept as read, and
    // said once for the array, at its control record.
    {"PorosityAboveOne", "p7.btn", replaceLine(18, "         0       1.5"), firstLayerPorosities, "PRSITY 1.5 x315",
     false, "p7", 18,
     "PRSITY of layer 1 is above 1 in 315 cells, the largest 1.5 at row 1, column 1; no fraction of the aquifer's "
     "volume is, but the engine runs with it, and so the values are kept as read"},
    // The streams' values as the engine reads them, whatever their range.
    {"NegativeStreamTimeWeight", "uzsft.sft",
     replaceLine(2, "         1        -2       1.0    1.0E-6        10       1.0         0   ISFSOLV,WIMP,WUPS,CCLOSESF,"
                    "MXITERSF,CRNTSF,IPRTXMD"),
     streamTransport, "ISFSOLV 1, WIMP -2, WUPS 1, CCLOSESF 1e-06, MXITERSF 10, CRNTSF 1, IPRTXMD 0, DISPSF 0.5", false,
     "uzsft"},
    {"LargeStreamDispersion", "uzsft.sft",
     replaceLine(4, "         0    100001                                DISPERSION COEFFICIENT"), streamTransport,
     "ISFSOLV 1, WIMP 1, WUPS 1, CCLOSESF 1e-06, MXITERSF 10, CRNTSF 1, IPRTXMD 0, DISPSF 100001", false, "uzsft"},
    // The streams' free records read list-directed: a record over two lines, a repeat, and a null
    // boundary type, which the engine's boundaries hold as 0 before the read.
    {"StreamCountsOverTwoLines", "uzsft.sft",
     replaceLine(1, "        12         1\n         0         0         0   NSFINIT,MXSFBC,ICBCSF,IOUTOBS,IETSFR"),
     streamTransport, "ISFSOLV 1, WIMP 1, WUPS 1, CCLOSESF 1e-06, MXITERSF 10, CRNTSF 1, IPRTXMD 0, DISPSF 0.5", true,
     "uzsft"},
    {"RepeatedStreamFlags", "uzsft.sft", replaceLine(1, "12 1 3*0   NSFINIT,MXSFBC,ICBCSF,IOUTOBS,IETSFR"), streamTransport,
     "ISFSOLV 1, WIMP 1, WUPS 1, CCLOSESF 1e-06, MXITERSF 10, CRNTSF 1, IPRTXMD 0, DISPSF 0.5", true, "uzsft"},
    {"NullStreamBoundaryType", "uzsft.sft", replaceLine(7, "         1 ,, 5.   ISFNBC,ISFBCTYP,CBCSF"), streamTransport,
     "ISFSOLV 1, WIMP 1, WUPS 1, CCLOSESF 1e-06, MXITERSF 10, CRNTSF 1, IPRTXMD 0, DISPSF 0.5", true, "uzsft", 7,
     "\",,\" leaves ISFBCTYP as the engine held it; kept as 0, as the engine sets the period's boundaries to 0 before it "
     "reads them"},
    // Values kept as read and written again, each given in the files the engine reads it from.
    // A second species, immobile (MCOMP 1 of NCOMP 2: its starting concentrations, its mixing
    // values, no diffusion coefficients of its own), and IATS 1, which the engine turns off
    // without a TSO entry: the first species runs as the fixture's.
    {"ImmobileSecondSpecies", "p7.btn",
     [](const QByteArray& text) {
         return insertLine(42, QByteArray("         0        5.                                          !SCONC-SPECIES 2\n")
                                   .repeated(8)
                                   .chopped(1))(
             replaceLine(3, "         8        15        21         1         2         1         1  "
                            "!NLAY,NROW,NCOL,NPER,NCOMP,MCOMP,IATS")(text));
     },
     writtenSpeciesCounts, "NCOMP 2, MCOMP 1, IATS 1", true, "p7", 0, nullptr, 0, nullptr,
     {{"p7.ssm", replaceLine(4, "         7         8         3      100.         2      100.        0.")},
      {"p7.dsp", [](const QByteArray& text) {
           return insertLine(1, "$MultiDiffusion")(
               replaceLine(11, QByteArray("         0         0                                   DMCOEF\n").repeated(8).chopped(1))(text));
       }}}},
    // A well of uzsft_reuse's (WEL reusing the first period's in the second) whose mixing value
    // the second period's list leaves out: the engine mixes no solute there then.
    {"WellLeftOutOfTheSecondPeriodsSources", "uzsft_reuse.ssm",
     wholeFile(" F F F F F F\n        10\n         2\n         1         2         1       10.         1\n"
               "         1         1         8       50.         2\n         1\n"
               "         1         2         1       10.         1\n"),
     wellConcentrations, "period 1: 50, period 2: 0", false, "uzsft_reuse", 0, nullptr, 0, nullptr,
     {{"uzsft_reuse_mf.nam", insertLine(8, "WEL 31 uzsft_reuse.wel")},
      {"uzsft_reuse.wel", wholeFile("         1         0\n         1\n         1         1         8       0.5\n"
                                    "        -1\n")}}},
    // The link file's PRINT of the FTL entry, and no stream observation file (IOUTOBS 0) though
    // the file observes two reaches.
    {"LinkFileFlowsEchoedIntoTheListing", "uzsft_reuse_mt.nam", replaceLine(9, "FTL 0 uzsft_reuse.ftl FREE PRINT"),
     linkFileEcho, "FTL PRINT", true, "uzsft_reuse"},
    {"NoStreamObservationFile", "uzsft_reuse.sft",
     replaceLine(1, "        12         1         0         0         0   NSFINIT,MXSFBC,ICBCSF,IOUTOBS,IETSFR"),
     streamObservations, "IOUTOBS 0, 2 observation reaches", true, "uzsft_reuse"},
    // Over the flow model's one steady period the engine runs every transport period on its one
    // solution: the three periods, their steps and the well's record in each are kept.
    {"ThreeTransportPeriodsOnOneSteadyFlowPeriod", "p7.btn", threeTransportPeriodsOfP7, transportPeriods,
     "30 1 1, 0 10000 1 3.5; 30 2 1.5, 0 10000 1 2; 40 3 1, 0 5000 1 3.5", false, "p7", 0, nullptr, 0, nullptr,
     {{"p7.ssm", wholeFile(kThreePeriodsOfP7Sources)}}},
};

}  // namespace transportcases

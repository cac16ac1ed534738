// The line a failed run quotes, over what the engines print when they meet broken input (their
// outputs as they came, shortened; build folders left out of the runtime's "At line" lines).
#include "core/runs/EngineMessage.h"

#include "support/TestSupport.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// One row of the table below: what a run prints, then what EngineMessage must make of it. The rows
// are filled in by position, so a new field belongs at the end with a default, or every row has to
// change.
struct Output
{
    // Names the row in failure messages only; EngineMessage never receives it.
    const char* engine;
    // Lines are given without line ends but with their leading and trailing blanks, which the
    // quoted text is expected to have lost.
    QStringList standardOutput;
    QStringList standardError;
    // The whole expected text, not a part of it. It can join several printed lines: "ERROR opening
    // output file:" gets the path from the line after it, and a runtime error gets the file named
    // in the "At line" line before it.
    QString quoted;
    bool cause;  // the quoted line names the cause (else it is the engine's last words)
    // Left empty, the listing is still handed over, as a file of no bytes, and must change
    // nothing.
    QStringList listing = {};  // the run's listing file, looked in after the console
    const char* causeFile = "";  // where the cause was read: "run.lst" for the listing, else the console
    // The outcome must not depend on the order in which the two channels arrive, so one row
    // reverses it.
    bool standardErrorFirst = false;  // standard error's lines arrive before standard output's
};

// The last line doubles as the engine's last words in rows where nothing follows the banner. The
// row without a name file takes only the first five lines, which leaves out the name file and the
// start date.
const QStringList kModflowBanner = {
    "",
    "                                  MODFLOW-2005     ",
    "    U.S. GEOLOGICAL SURVEY MODULAR FINITE-DIFFERENCE GROUND-WATER FLOW MODEL",
    "                             Version 1.12.01b 3/7/2019                       ",
    "",
    " Using NAME file: bcf2ss.nam ",
    " Run start date and time (yyyy/mm/dd hh:mm:ss): 2026/12/28 20:40:20",
};

// Only the first line tells the cause. The status lines and the closing STOP line come later and
// must not replace it.
const QStringList kOpenError = {
    " *** ERROR OPENING FILE \"bcf2ss.bc6\" ON UNIT    11",
    "       SPECIFIED FILE STATUS: OLD    ",
    "       SPECIFIED FILE FORMAT: FORMATTED           ",
    "       SPECIFIED FILE ACCESS: SEQUENTIAL          ",
    "       SPECIFIED FILE ACTION: READ                ",
    "  -- STOP EXECUTION (SGWF2BAS7OPEN)",
};

// Its last line is what gets quoted when the engine stops right here. One row prints the banner
// again after an open error, to show that ordinary output following a cause does not displace it.
const QStringList kGsflowBanner = {
    "                          U.S. Geological Survey",
    "        Coupled Groundwater and Surface-water FLOW model (GSFLOW)",
    "                         Version 1.2.2 02/23/2018",
    "",
    "    An integration of the Precipitation-Runoff Modeling System (PRMS)",
    "    and the Modular Groundwater Model (MODFLOW-NWT and MODFLOW-2005)",
};

// The second line contains the word ERROR in plain advice, so a search for that word alone would
// quote it in each row using this list.
const QStringList kGsflowModules = {
    "==========================================================================",
    "Please give careful consideration to fixing all ERROR and WARNING messages",
    "==========================================================================",
    "    Active modules listed in the order in which they are called",
    "Time Series Data               obs                        2017-09-27",
    "Potential Evapotranspiration   potet_pan                  2015-12-04",
};

// MODFLOW-2005's listing of testsfr2 with a segment's downstream end below the cells: the console
// ends after the banner with a bare STOP and exit code 0.
const QStringList kReachAltitudeListing = {
    " MAXIMUM ERROR FOR STREAM LEAKAGE RATES IS  1.00E-05",
    "",
    "  REACHES WITH ALTITUDE ERRORS:",
    "    LAY    ROW    COL    SEG  REACH      STR.ELEV.      CELL-BOT.",
    "      1      4     23      1     23     -4.5000000      0.0000000",
    "      1      4    100      1    100   -497.3000488      0.0000000",
    "  MODEL STOPPING DUE TO REACH ALTITUDE ERROR",
};

// MODFLOW-2005's listing of bcf2ss with the first stress period's ITMP of the well file made
// "XX": the reader writes its error only to the listing and stops with a bare STOP.
const QStringList kConversionListing = {
    " WEL -- WELL PACKAGE, VERSION 7, 5/2/2005 INPUT READ FROM UNIT   12",
    " MAXIMUM OF      2 ACTIVE WELLS AT ONE TIME",
    "",
    "",
    " FILE UNIT   12 : ERROR CONVERTING \"XX\" TO AN INTEGER IN LINE:",
    " XX         0",
};

// Follows the runtime's error line. "Error termination" begins like an error but says nothing
// about the cause, so the line before it has to stay the quoted one.
const QStringList kFortranTrailer = {"", "Error termination. Backtrace:", "#0  0x7fa7a32218c2 in ???"};

// The rows fix an order of preference. A cause on the console wins over one in the listing, a
// cause in the listing wins over a bare "ERROR STOP 1", and that bare stop is quoted only when
// nothing better exists. Of two errors, as in the first PESTCHEK row, the earlier is kept. Without
// any cause the last meaningful console line is used, never a line of the listing. The table is
// built from the lists above at start-up, so those must stay defined before it in this file.
const Output kOutputs[] = {
    {"MODFLOW-2005, a file of the name file missing", kModflowBanner + kOpenError, {},
     "*** ERROR OPENING FILE \"bcf2ss.bc6\" ON UNIT    11", true},
    {"MODFLOW-2005, a record it cannot read", kModflowBanner,
     QStringList{"At line 147 of file gwf2wel7.f (unit = 12, file = 'bcf2ss.wel')",
                 "Fortran runtime error: Bad value during integer read"} + kFortranTrailer,
     "Fortran runtime error: Bad value during integer read (file 'bcf2ss.wel')", true},
    {"MODFLOW-2005, an error told only in the listing", kModflowBanner, {}, "MODEL STOPPING DUE TO REACH ALTITUDE ERROR",
     true, kReachAltitudeListing, "run.lst"},
    {"MODFLOW-2005, a value its reader could not convert, told only in the listing", kModflowBanner, {},
     "FILE UNIT   12 : ERROR CONVERTING \"XX\" TO AN INTEGER IN LINE: XX         0", true, kConversionListing,
     "run.lst"},
    {"MODFLOW-2005, the console's cause before the listing's", kModflowBanner + kOpenError, {},
     "*** ERROR OPENING FILE \"bcf2ss.bc6\" ON UNIT    11", true, kReachAltitudeListing},
    {"SEAWAT, a file type of the name file it does not read, told only in the listing",
     {"                                  SEAWAT Version 4", " Using NAME file: seawat.nam",
      " Run start date and time (yyyy/mm/dd hh:mm:ss): 2027/01/02 16:08:19"},
     {}, "ILLEGAL FILE TYPE IN NAME FILE: PCGN", true,
     {" OPENING modflow.pcgn", " FILE TYPE:PCGN   UNIT  515   STATUS:OLD", " ILLEGAL FILE TYPE IN NAME FILE: PCGN"},
     "run.lst"},
    {"MODFLOW-2005, a listing that names no cause", kModflowBanner, {},
     "Run start date and time (yyyy/mm/dd hh:mm:ss): 2026/12/28 20:40:20", false, kReachAltitudeListing.mid(0, 4)},
    {"MODFLOW-2005, no name file", kModflowBanner.mid(0, 5) + QStringList{" Can't find name file nothere.nam or nothere.nam.nam"},
     {}, "Can't find name file nothere.nam or nothere.nam.nam", false},
    {"MODFLOW-NWT, a file of the name file missing",
     {"                                  MODFLOW-NWT-SWR1 ", " Using NAME file: Pr1a_MFNWT.nam ", "",
      " *** ERROR OPENING FILE \"Pr1a.UPW\" ON UNIT    33", "       SPECIFIED FILE STATUS: OLD    ",
      "  -- STOP EXECUTION (SGWF2BAS7OPEN)"},
     {}, "*** ERROR OPENING FILE \"Pr1a.UPW\" ON UNIT    33", true},
    {"MT3D-USGS, a package file missing",
     {" MT3D-USGS - Modular 3D Multi-Species Transport Model [Ver 1.1.0]   ", " Using NAME File: p7_mt.nam"},
     QStringList{"At line 254 of file btn1.f (unit = 3)",
                 "Fortran runtime error: Cannot open file 'p7.dsp': No such file or directory"} + kFortranTrailer,
     "Fortran runtime error: Cannot open file 'p7.dsp': No such file or directory", true},
    {"MT3D-USGS, a broken transport file",
     {" MT3D-USGS - Modular 3D Multi-Species Transport Model [Ver 1.1.0]   ", " Using NAME File: p7_mt.nam",
      " ERROR: INVALID BTN PACKAGE INPUT KEYWORDS"},
     {}, "ERROR: INVALID BTN PACKAGE INPUT KEYWORDS", true},
    {"MODPATH 7, a crash", {},
     {"", "Program received signal SIGSEGV: Segmentation fault - invalid memory reference.", "",
      "Backtrace for this error:", "#0  0x7ff97ba218c2 in ???"},
     "Program received signal SIGSEGV: Segmentation fault - invalid memory reference.", true},
    {"GSFLOW, a module without its stations", kGsflowBanner + kGsflowModules,
     {"STOP ERROR, potet_pan module selected, but nevap=0"}, "STOP ERROR, potet_pan module selected, but nevap=0",
     true},
    {"GSFLOW, a MODFLOW file missing", kGsflowBanner + kGsflowModules + kOpenError + kGsflowBanner, {},
     "*** ERROR OPENING FILE \"bcf2ss.bc6\" ON UNIT    11", true},
    {"GSFLOW, a parameter file missing",
     kGsflowBanner + kGsflowModules + QStringList{"Execution elapsed time    0 minutes  2.12 seconds"},
     {"", "ERROR: cannot open parameter file; file is ../input/prms/nothere.params; line number -1", "",
      "WARNING: parameter 'mapvars_freq' is not required; file is ../input/prms/prms.params; line number 67"},
     "ERROR: cannot open parameter file; file is ../input/prms/nothere.params; line number -1", true},
    {"GSFLOW, an output file it cannot open",
     kGsflowBanner + QStringList{"ERROR opening output file:", "../output/prms/sagehen_prms.out", "", "",
                                 "check to be sure the pathname is valid and the file is not open", "",
                                 "file specified by control parameter: model_output_file"},
     {}, "ERROR opening output file: ../output/prms/sagehen_prms.out", true},
    // The runtime's stop on unbuffered standard error may come before the engine's own words.
    {"GSFLOW 2, a stop told after its cause, whichever channel comes first",
     kGsflowBanner + QStringList{"", "ERROR, too many consecutive bad temperatures, tmax:   250.000",
                                 "       value > maximum; day:   5, HRU:   1"},
     {"ERROR STOP 7"}, "ERROR, too many consecutive bad temperatures, tmax:   250.000", true, {}, "", true},
    {"MODFLOW-NWT, a bare stop whose cause is in the listing", kModflowBanner, {"ERROR STOP 1"},
     "MODEL STOPPING DUE TO REACH ALTITUDE ERROR", true, kReachAltitudeListing, "run.lst"},
    {"an engine that says only that it stopped", kModflowBanner, {"ERROR STOP 2"}, "ERROR STOP 2", true},
    {"GSFLOW, no control file", {}, {"read_control: Couldn't open nothere.control"},
     "read_control: Couldn't open nothere.control", false},
    {"GSFLOW, stopped after its banner", kGsflowBanner, {},
     "and the Modular Groundwater Model (MODFLOW-NWT and MODFLOW-2005)", false},
    // A crash after a rule: the last words are the line above it.
    {"GSFLOW, crashed after its list of modules", kGsflowBanner + kGsflowModules + QStringList{"=========="}, {},
     "Potential Evapotranspiration   potet_pan                  2015-12-04", false},
    {"PEST, no control file",
     {" PEST Version 13.6. Watermark Numerical Computing.", "",
      " ******************************************************************************",
      " Error condition prevents continued PEST execution:-", "", " Cannot open PEST control file nothere.pst.",
      " ******************************************************************************"},
     {}, "Error condition prevents continued PEST execution:- Cannot open PEST control file nothere.pst.", true},
    {"PESTCHEK, a control file without parameters",
     {" PESTCHEK Version 14.02. Watermark Numerical Computing.", "", " Errors ----->",
      " Line 4 of file pest.pst: integer variable NPAR zero or negative.",
      " Line 8 of file pest.pst: SENREUSE variable provided twice."},
     {}, "Line 4 of file pest.pst: integer variable NPAR zero or negative.", true},
    {"PESTCHEK, its runtime refusing a read after the end of the file",
     {" PESTCHEK Version 14.02. Watermark Numerical Computing.", "", " Errors ----->"},
     {"At line 5941 of file pestchek.f (unit = 30, file = 'pest.pst')", "Fortran runtime error: Read past ENDFILE record",
      "", "Error termination. Backtrace:"},
     "Fortran runtime error: Read past ENDFILE record (file 'pest.pst')", true},
    {"nothing printed", {}, {}, "", false},
};

TEST(EngineMessageTest, AFailedRunQuotesTheEnginesErrorLineAndItsLastWordsOnlyWithoutOne)
{
    for (const Output& output : kOutputs) {
        SCOPED_TRACE(output.engine);
        EngineMessage message;
        // Feeds one channel line by line; the flag tells EngineMessage which channel a line came
        // from.
        const auto takeAll = [&message](const QStringList& lines, bool standardError) {
            for (const QString& line : lines)
                message.take(line, standardError);
        };
        // Exactly one of the two conditions holds, so standard error is fed once, either before or
        // after standard output. Lines of the two channels are never mixed.
        if (output.standardErrorFirst)
            takeAll(output.standardError, true);
        takeAll(output.standardOutput, false);
        if (!output.standardErrorFirst)
            takeAll(output.standardError, true);
        // The joined text has no line end after its last line, so a cause standing there, such as
        // the reach altitude error, must be found without one. The buffer works on this array
        // without copying it, so the array has to outlive the buffer.
        QByteArray listingText = output.listing.join('\n').toLatin1();
        QBuffer listing(&listingText);
        ASSERT_TRUE(listing.open(QIODevice::ReadOnly));
        // Comes after the console so that a cause already found there can take precedence. The
        // name passed here is the one causeFile() must give back when the listing supplied the
        // cause.
        message.takeListing(listing, "run.lst");
        EXPECT_EQ(message.text(), output.quoted);
        // Tells a real cause from mere last words, which text() alone does not: both give a line
        // to quote.
        EXPECT_EQ(message.hasError(), output.cause);
        EXPECT_EQ(message.causeFile(), output.causeFile) << "the file is named with its cause";
        // The next row gets its own object anyway; this call is here to test clear() itself, which
        // must also forget the last words.
        message.clear();
        EXPECT_TRUE(message.text().isEmpty()) << "a new run starts with nothing said";
    }
}

// Tests the rule for a single line, without the state that take() and takeListing() build up.
// Several lines come in near pairs: "MAXIMUM ERROR FOR STREAM LEAKAGE RATES" is a setting, "MODEL
// STOPPING DUE TO REACH ALTITUDE ERROR" a cause, although both contain ERROR. Likewise "error:" at
// the start counts in small letters, but "the error criterion" within a sentence does not.
TEST(EngineMessageTest, LinesThatOnlyMentionErrorsNameNoCause)
{
    // The lines carry no leading blanks, unlike those the engines print, so this table does not
    // show how isErrorLine treats them.
    const struct {
        const char* line;
        bool error;
    } lines[] = {
        {"Please give careful consideration to fixing all ERROR and WARNING messages", false},
        {"Error termination. Backtrace:", false},
        {"Backtrace for this error:", false},
        {"FAILED TO MEET SOLVER CONVERGENCE CRITERIA", false},
        {"MAXIMUM ERROR FOR STREAM LEAKAGE RATES IS  1.00E-05", false},
        {"REACHES WITH ALTITUDE ERRORS:", false},
        {"-- STOP EXECUTION (SGWF2BAS7OPEN)", false},
        {"MODEL STOPPING DUE TO REACH ALTITUDE ERROR", true},
        {"*** ERROR OPENING FILE \"modflow.lpf\" ON UNIT    12", true},
        {"STOP ERROR, potet_pan module selected, but nevap=0", true},
        {"Fortran runtime error: End of file", true},
        {"error: the grid is not defined", true},
        {"FILE UNIT   12 : ERROR CONVERTING \"XX\" TO AN INTEGER IN LINE:", true},
        {"KEYBOARD INPUT : ERROR CONVERTING \"1.5E\" TO A REAL NUMBER IN LINE:", true},
        {"ILLEGAL FILE TYPE IN NAME FILE: PCGN", true},
        {"Solver: the error criterion is 0.01", false},
        {"RCLOSE: MAXIMUM ERROR OF THE BUDGET", false},
    };
    // An EXPECT rather than an ASSERT, so one run reports all lines that a changed rule judges
    // wrongly.
    for (const auto& c : lines)
        EXPECT_EQ(EngineMessage::isErrorLine(c.line), c.error) << c.line;
}

// The listings, logs and consoles of the fixtures' runs, every one of which ended well: a rule
// that took one of their lines for a cause would quote it for the next failed run.
TEST(EngineMessageTest, TheFilesAndConsolesOfTheFixturesRunsNameNoCause)
{
    // Counts the files read, because the loop passes without checking anything when the folder is
    // missing or empty.
    int files = 0;
    // Searches all subfolders, so the outputs of a newly added fixture are covered once their
    // names match one of these patterns. An output of a failed run must not be stored under such a
    // name, or this test fails on it.
    QDirIterator found(testsupport::fixturesDir(), {"*.lst", "*.list", "*.mplist", "*.m3d", "*.log", "*.out", "console-*.txt"},
                       QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        QFile file(found.next());
        // Text mode turns Windows line ends into plain ones. A file that cannot be opened ends the
        // whole test here instead of being skipped.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
        // A new object per file keeps a cause wrongly found in one file from being reported for
        // the next ones too.
        EngineMessage message;
        // fileName() gives the whole path, so the slash ties the match to the start of a name.
        // Console texts go through take(), the way of a live run; the others take the way of a
        // listing.
        if (file.fileName().contains("/console-")) {
            // readLine() keeps the line end, so take() gets lines with a trailing newline here,
            // while the table's lines have none. All count as standard output.
            while (!file.atEnd())
                message.take(QString::fromLatin1(file.readLine()), false);
        } else {
            message.takeListing(file, file.fileName());
        }
        // On failure the text shows the very line that was taken for a cause, next to the file it
        // came from.
        EXPECT_FALSE(message.hasError()) << file.fileName().toStdString() << ": " << message.text().toStdString();
        ++files;
    }
    EXPECT_GT(files, 0) << "no fixture found under " << testsupport::fixturesDir().toStdString();
}

}  // namespace

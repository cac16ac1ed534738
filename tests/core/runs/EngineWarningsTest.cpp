// The warnings of an engine's listing that a normal end quotes: which lines they are, and how
// they are quoted.
#include "core/runs/EngineWarnings.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// Checks the predicate one line at a time, without a report or a file. The rejected lines share
// words with the accepted ones (DRY, INACTIVE, CONVERGENCE, WARNING), so a match on a single word
// would fail here; a change to the matching has to keep both halves of the table true.
TEST(EngineWarningsTest, LinesOfDryLakesDryBoundariesAndConvergenceAreWarningsRoutineLinesAreNot)
{
    const struct {
        // Held with the engine's own padding and, in "0WARNING", a leading character that touches
        // the word, so a match that needs a space or the line's start before WARNING would miss
        // it.
        const char* line;
        bool warning;
    } cases[] = {
        {" ..........LAKE  1 IS DRY..........", true},
        {" ..........LAKE 12 JUST GONE DRY..........", true},
        {"     SECTIONS OF THE LAKE BOTTOM HAVE BECOME DRY.  THE DRY SECTIONS", true},
        {" WARNING-- COMPUTED STAGE OF      95.00 IS GREATER THAN SPECIFIED MAXIMUM       0.00 FOR LAKE     1", true},
        {"     **WARNING** CELL BENEATH STREAM REACH IS INACTIVE", true},
        {" ***WARNING***  FOR CHD CELL (  1,    2,    3)", true},
        {" Note-- the following MNW2 well went dry: WELL1", true},
        {" CONSTANT-HEAD CELL WENT DRY -- SIMULATION ABORTED", true},
        {"   LAKE   1 DID NOT CONVERGE-- PREVIOUS INTERNAL ITERATION STAGE", true},
        {" FAILURE TO MEET SOLVER CONVERGENCE CRITERIA", true},
        {" INITIAL WATER CONTENT FOR CELL AT ROW     1, COL.     2 IS LESS THAN OR EQUAL TO ZERO-- SETTING "
         "UNSATURATED FLOW IN CELL TO INACTIVE       0.000", true},
        {" SATURATED VERTICAL K FOR CELL AT ROW     3, COL.     4 IS LESS THAN OR EQUAL TO ZERO-- SETTING "
         "UNSATURATED FLOW IN CELL TO INACTIVE", true},
        {" PLEASE CHECK INPUT  --  SETTING UZF PACKAGE TO INACTIVE", true},
        {"0WARNING: NUMERICAL OSCILLATION ENCOUNTERED", true},
        {" ONE OR MORE CELL CONCENTRATIONS LESS THAN CRHOREF", false},
        {"     0  LAKE CELLS ARE DRY.", false},
        {" IBOUND: CELLS ARE INACTIVE WHERE 0", false},
        {" HEAD AT CELLS THAT CONVERT TO DRY= -999.00", false},
        {"   DRY(  9,  7)   DRY(  9,  8)", false},
        {" CONVERGENCE CRITERION OF 0.100000E-05 FOR HEAD SOLUTION", false},
        {"                 WETDRY PARAMETER FOR LAYER   1", false},
        {" fixing all ERROR and WARNING messages", false},
    };
    // The predicate is given lines whose outer blanks are gone and whose inner runs of blanks are
    // one space: "LAKE  1 IS DRY" is tested as "LAKE 1 IS DRY". On a failure the unsimplified line
    // is printed, to find it in the table.
    for (const auto& c : cases)
        EXPECT_EQ(EngineWarnings::isWarningLine(QString::fromLatin1(c.line).simplified()), c.warning) << c.line;
}

TEST(EngineWarningsTest, EachDistinctLineIsQuotedOnceUnderItsFileAndTheRestCounted)
{
    // A routine line comes first and must not show up in the quote. It and the repeats end in CR
    // LF, the later lines in LF alone, so both endings have to be stripped.
    QByteArray listing = "     0  LAKE CELLS ARE DRY.\r\n";
    for (int step = 0; step < 3; ++step)
        listing += " ..........LAKE  1 IS DRY..........\r\n";
    // Lakes 2 to 9 add eight distinct lines to the one for lake 1, which makes nine. Six are
    // quoted and 9 - 6 = 3 are counted. The two repeats for lake 1 are left out of that count;
    // with them it would be 5.
    for (int lake = 2; lake <= 9; ++lake)
        listing += " ..........LAKE  " + QByteArray::number(lake) + " JUST GONE DRY..........\n";
    QBuffer file(&listing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EngineWarnings warnings;
    EXPECT_TRUE(warnings.isEmpty());
    warnings.takeReport(file, "modflow.list");
    EXPECT_EQ(warnings.text(),
              "\nThe engine warned in \"modflow.list\":"
              "\n  ..........LAKE 1 IS DRY.........."
              "\n  ..........LAKE 2 JUST GONE DRY.........."
              "\n  ..........LAKE 3 JUST GONE DRY.........."
              "\n  ..........LAKE 4 JUST GONE DRY.........."
              "\n  ..........LAKE 5 JUST GONE DRY.........."
              "\n  ..........LAKE 6 JUST GONE DRY.........."
              "\n  (and 3 more warning lines there)");

    QByteArray quiet = "     0  LAKE CELLS ARE DRY.\n Normal termination\n";
    QBuffer quietFile(&quiet);
    ASSERT_TRUE(quietFile.open(QIODevice::ReadOnly));
    // The same object takes a second report under the same file name, so what the first one left
    // must go, both the quoted lines and the count of the rest.
    warnings.clear();
    warnings.takeReport(quietFile, "modflow.list");
    EXPECT_TRUE(warnings.isEmpty());
    EXPECT_EQ(warnings.text(), "");
}

// GSFLOW's warning header stands alone on its line, what it warns of on the lines below it:
// those are quoted with it, up to the blank line that ends them.
TEST(EngineWarningsTest, AHeaderIsQuotedWithWhatItWarnsOf)
{
    // Two equal blocks come first, one ended by a line holding just a space and the other by an
    // empty line; both count as blank, and the joined texts match, so they are quoted once. The
    // HRU line carries its own text and does not draw in the header below it. That last header has
    // nothing after it when the log ends, and is still quoted, bare.
    QByteArray log = " \n ***WARNING***\n"
                     "Non-zero values were specified for precipitation,\n"
                     "streamflow, and ET for streams in MODFLOW input files.\n"
                     "These values are set to zero for GSFLOW simulations\n \n"
                     " ***WARNING***\n"
                     "Non-zero values were specified for precipitation,\n"
                     "streamflow, and ET for streams in MODFLOW input files.\n"
                     "These values are set to zero for GSFLOW simulations\n\n"
                     "WARNING, HRU      2 does not cascade or receive flow\n"
                     " ***WARNING***\n";
    QBuffer file(&log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EngineWarnings warnings;
    warnings.takeReport(file, "gsflow.log");
    EXPECT_EQ(warnings.text(),
              "\nThe engine warned in \"gsflow.log\":"
              "\n  ***WARNING*** Non-zero values were specified for precipitation, streamflow, and ET for streams in "
              "MODFLOW input files. These values are set to zero for GSFLOW simulations"
              "\n  WARNING, HRU 2 does not cascade or receive flow"
              "\n  ***WARNING***");
}

// The console's error lines of a run that still ends normally are quoted before the files'
// warnings: GSFLOW's parameter reader reports a record it cannot take and reads on.
TEST(EngineWarningsTest, TheConsolesErrorLinesAreQuoted)
{
    EngineWarnings warnings;
    // Adjacent literals join, so the list holds four lines, the last two equal: the error is
    // quoted once. The second line has the word ERROR in it but reports none, and is left out.
    for (const char* line : {" Normal completion of GSFLOW", "fixing all ERROR and WARNING messages",
                             "ERROR: dimensions are incompatable with declaration in module; file is "
                             "gsflow.potentialevapotranspiration; line number 4",
                             "ERROR: dimensions are incompatable with declaration in module; file is "
                             "gsflow.potentialevapotranspiration; line number 4"})
        warnings.takeConsoleLine(line);
    // No report was taken, so console errors alone make the object non-empty, and their heading
    // names no file.
    EXPECT_FALSE(warnings.isEmpty());
    EXPECT_EQ(warnings.text(), "\nThe engine reported errors as it ran:"
                               "\n  ERROR: dimensions are incompatable with declaration in module; file is "
                               "gsflow.potentialevapotranspiration; line number 4");
    // Clearing has to drop the console's errors as well as the files' warnings, or one run's
    // errors would be quoted for the next.
    warnings.clear();
    EXPECT_TRUE(warnings.isEmpty());
}

}  // namespace

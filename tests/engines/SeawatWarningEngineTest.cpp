// SEAWAT's warning of a density below its reference ("NUMERICAL OSCILLATION ENCOUNTERED") reaches
// the end of a normal run: a box of three cells, one of them at a concentration below CRHOREF,
// its density coupled without limits (DENSEMIN and DENSEMAX 0).
#include "core/runs/EngineProcess.h"
#include "core/runs/EngineReportFiles.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// The box's files, written as SEAWAT 4 reads them (a transient flow period of one day, transport
// steps of 0.1 day, the middle cell at -1).
const struct
{
    // Joined to the temporary folder when the box is written. The entries of seawat.nam name the
    // same files, so a file renamed here must be renamed there too.
    const char* name;
    // The whole content of the file, line ends included. Spaces count: many records are read in
    // fixed fields ten characters wide, so a shifted number is read as another value or split
    // between two.
    const char* text;
} kOscillatingBox[] = {
    {"seawat.nam",
        "LIST 7 swt.lst\n"
        "BAS6 1 swt.bas\n"
        "DIS 12 swt.dis\n"
        "BCF6 11 swt.bcf\n"
        "SIP 19 swt.sip\n"
        "OC 22 swt.oc\n"
        "BTN 23 swt.btn\n"
        "ADV 24 swt.adv\n"
        "SSM 25 swt.ssm\n"
        "GCG 26 swt.gcg\n"
        "VDF 27 swt.vdf\n"
        "DATA(BINARY) 30 swt.hds\n"},
    {"swt.dis",
        "         1         1         3         1         4         2\n"
        " 0\n"
        "         0   100.000(10E12.4)                   -1     DELR\n"
        "         0   100.000(10E12.4)                   -1     DELC\n"
        "         0    10.000(10E12.4)                   -1     TOP\n"
        "         0     0.000(10E12.4)                   -1     BOTTOM\n"
        "       1.0         1       1.0 TR\n"},
    {"swt.bas",
        "# tiny\n"
        "\n"
        "         0         1(25I3)                      -1     IBOUND\n"
        "9.9900e+02\n"
        "         0     5.000(10e12.4)                   -1     STARTING HEADS\n"},
    {"swt.bcf",
        "         0   999.000         0     1.000         5         0\n"
        " 0\n"
        "         0     1.000(10E12.4)                    0     ANISOTROPY\n"
        "         0    0.0001(10e12.4)                   -1     PRIMARY STORAGE\n"
        "         0  100.0000(10e12.4)                   -1     TRANSMISSIVITY\n"},
    {"swt.sip",
        "       200        10\n"
        "    1.00001.0000e-08         11.0000e+00         1\n"},
    {"swt.oc",
        "         0         0        30         0\n"
        "         0         1         1         1\n"
        "         1         0         1         0\n"},
    {"swt.btn",
        "oscillation\n"
        "tiny\n"
        "         1         1         3         1         1         1\n"
        "DAY M   KG  \n"
        " T F T F T\n"
        " 0\n"
        "         0   100.000(10E12.4)                   -1     DELR\n"
        "         0   100.000(10E12.4)                   -1     DELC\n"
        "         0    10.000(10E12.4)                   -1     HTOP\n"
        "         0    10.000(10E12.4)                   -1     DZ\n"
        "         0     0.300(10E12.4)                   -1     PRSITY\n"
        "         0         1(25I3)                      -1     ICBUND\n"
        "       103       1.0                            -1     SCONC\n"
        "1.0 -1.0 1.0\n"
        "-1.000e+30 1.000e-02\n"
        "         0         0         0         0         T\n"
        "         0\n"
        "         0         1\n"
        "         T         1\n"
        "       1.0         1       1.0\n"
        "       0.1       500       1.0       0.0\n"},
    {"swt.adv",
        "         0    1.0000    500000         1\n"},
    {"swt.ssm",
        " F F F F F F F F F F\n"
        "         1\n"
        "         0\n"},
    {"swt.gcg",
        " 1  50  3  0\n"
        " 1.000000  1.000000e-006  5\n"},
    {"swt.vdf",
        "         1         1         1         0                    MTDNCONC MFNADVFD NSWTCPL IWTABLE\n"
        "         0         0                                        DENSEMIN DENSEMAX\n"
        "     1000.       0.7                                        DENSEREF DENSESLP\n"
        "     0.001                                                  FIRSTDT\n"},
};

// The middle cell's concentration of -1 gives a density of 1000 + 0.7 * (-1) = 999.3, below the
// reference of 1000, while the cells at 1.0 come to 1000.7. The run goes through EngineProcess
// itself, since its outcome text is what is tested.
TEST(SeawatWarningEngineTest, TheNumericalOscillationWarningIsQuotedAfterANormalEnd)
{
    GV_SKIP_WITHOUT_ENGINE("swt_v4");
    // Declared before the process, so it is destroyed after it: the working folder outlasts the
    // object that runs the engine there.
    QTemporaryDir dir;
    for (const auto& file : kOscillatingBox)
        ASSERT_TRUE(writeWholeFile(dir.filePath(file.name), file.text));
    EngineProcess process;
    EngineProcess::Request request;
    request.program = enginePath("swt_v4");
    request.workingFolder = dir.path();
    // The engine reads the name of its name file from standard input; the line end completes that
    // answer. The name is relative to the working folder.
    request.standardInput = "seawat.nam\r\n";
    // The request names swt.lst nowhere else: it stands only in the LIST entry of seawat.nam, and
    // the last expectation needs the warning quoted from it.
    request.reportFiles = EngineReportFiles::ofNameFile(dir.path(), "seawat.nam");
    // In seconds, while the wait below is in milliseconds: the run's own limit of 120 s falls 30 s
    // before the 150 s the test waits.
    request.timeoutSeconds = 120;
    // Connected before the start, so that a signal sent early is recorded too.
    QSignalSpy finished(&process, &EngineProcess::finished);
    ASSERT_TRUE(process.start(request));
    // QSignalSpy::wait waits for a further signal, so after one already recorded it would sit out
    // the full 150 s.
    if (finished.isEmpty())
        finished.wait(150000);
    ASSERT_EQ(process.outcome(), EngineProcess::Outcome::Normal) << process.outcomeText().toStdString();
    // Looks in the engine's own listing first: a failure here means the box raised no warning, a
    // failure of the next expectation alone that the warning was not quoted. The leading 0 is part
    // of the line, a Fortran carriage control character.
    EXPECT_TRUE(readWholeFile(dir.filePath("swt.lst")).contains("0WARNING: NUMERICAL OSCILLATION ENCOUNTERED"));
    const QString text = process.outcomeText();
    // The layout is tested as well: the listing's name in quotes, then the warning on a line of
    // its own, indented by two spaces and with its 0 kept.
    EXPECT_TRUE(text.contains("The engine warned in \"swt.lst\":\n  0WARNING: NUMERICAL OSCILLATION ENCOUNTERED"))
        << text.toStdString();
}

}  // namespace

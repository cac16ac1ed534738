// Damaged copies of the p7 transport model, each made by the test: a record the file ends before,
// a field that is no finite number, a count the file cannot hold or a value the engine stops on
// fails the import, and the person is told the file, the line and the reason.
#include "core/transport/TransportTestProject.h"
#include "formats/ModflowInputReader.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"
#include "support/TextEdits.h"
#include "transport/Mt3dADVPackage.h"
#include "transport/Mt3dGCGPackage.h"
#include "transport/Mt3dSSMPackage.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <functional>

namespace {

using testsupport::Edit;
using testsupport::keepLines;
using testsupport::replaceLine;
using testsupport::wholeFile;

struct RefusalCase {
    const char* what;
    const char* file;  // of p7
    Edit edit;
    int line;
    const char* refusal;  // after "<file>, line <line>: "
};

class TransportImportRefusal : public ::testing::TestWithParam<RefusalCase>, public TransportTestProject
{
protected:
    testsupport::RecordingInteraction interaction;
};

TEST_P(TransportImportRefusal, IsRefusedWithFileLineAndReasonShownToThePerson)
{
    const RefusalCase& c = GetParam();
    const QString copy = folder.filePath("p7");
    ASSERT_TRUE(testsupport::copyFixtureFolder("mt3dusgs/p7", copy));
    const QString path = copy + "/" + c.file;
    ASSERT_TRUE(testsupport::writeWholeFile(path, c.edit(testsupport::readWholeFile(path))));
    auto model = makeModel("p7", 21, 15, 8, 1);
    ZMt3dData& transport = *model->GetMt3dData();
    const ImportOutcome refused = transport.importMt3dModel(QString(), copy + "/p7_mt.nam");
    EXPECT_FALSE(refused);
    const QString expected = ModflowInputReader::location(path, c.line) + ": " + c.refusal;
    EXPECT_EQ(model->importFailure, expected);
    const QStringList told = interaction.messages + QStringList{refused.log.question};
    EXPECT_TRUE(std::any_of(told.begin(), told.end(), [&](const QString& text) { return text.contains(expected); }))
        << "expected: " << expected.toStdString() << "\n told: " << told.join(" | ").toStdString();
}

const RefusalCase kRefusals[] = {
    // Counts the file cannot hold are refused at once, before anything is looped for them.
    {"EndlessPointSources", "p7.ssm", replaceLine(3, "2147483647        NSS"), 3,
     "NSS is 2147483647, more than the file can hold"},
    {"EndlessObservationPoints", "p7.btn", replaceLine(45, "2147483647         1"), 45,
     "NOBS is 2147483647, more than the file can hold"},
    {"EndlessPrintTimes", "p7.btn", replaceLine(44, "2147483647"), 44, "NPRS is 2147483647, more than the file can hold"},
    {"NaNSourceConcentration", "p7.ssm", replaceLine(4, "         7         8         3       nan         2"), 4,
     "\"nan\" is not a finite number (expected CSS)"},
    {"CutMixingFile", "p7.ssm", keepLines(2), 2, "the file ends before NSS of stress period 1"},
    // A point source is read as the engine reads it, (3I10,F10.0,I10): a short line's missing
    // fields are 0, and what the engine then stops on is refused.
    {"PointSourceOfNoType", "p7.ssm", replaceLine(4, "         7         8         3      100."), 4,
     "ITYPE is 0; the engine stops: \"INVALID CODE FOR POINT SINK/SOURCE TYPE IN THE SSM INPUT FILE\""},
    {"PointSourceTypeAsAReal", "p7.ssm", replaceLine(4, "         7         8         3      100.       2.0"), 4,
     "\"2.0\" is not a whole number (expected ITYPE)"},
    {"PointSourceOutsideTheGrid", "p7.ssm", replaceLine(4, "         9         8         3      100.         2"), 4,
     "KSS ISS JSS 9 8 3 is outside the grid of 8 layers, 15 rows and 21 columns"},
    // The model keeps a specified-concentration cell by its concentration: one of 0 would be lost.
    {"SpecifiedConcentrationOfZero", "p7.ssm", replaceLine(4, "         7         8         3        0.        -1"), 4,
     "a specified concentration of 0 (ITYPE -1) is not taken by the import: the model marks a specified-concentration "
     "cell by a concentration other than 0"},
    {"MorePointSourcesThanMXSS", "p7.ssm", replaceLine(2, "         0        MXSS"), 3,
     "NSS is 1, more than MXSS (0); the engine stops: \"MAXIMUM NUMBER OF POINT SINKS/SOURCES EXCEEDED\""},
    {"UnknownDispersionKeyword", "p7.dsp", replaceLine(1, "$ MultiDiffusion NOCROS\n         0       10.   AL"), 1,
     "\"NOCROS\" is neither MULTIDIFFUSION nor NOCROSS; the engine stops: \"ERROR: INVALID DSP PACKAGE INPUT "
     "KEYWORDS\""},
    {"EmptyMixingFile", "p7.ssm", wholeFile(""), 1, "the file ends before FWEL FDRN FRCH FEVT FRIV FGHB"},
    {"EmptyAdvectionFile", "p7.adv", wholeFile(""), 1, "the file ends before MIXELM PERCEL MXPART NADVFD"},
    {"JunkAdvectionFile", "p7.adv", wholeFile("junk\n"), 1, "\"junk\" is not a finite number (expected MIXELM)"},
    {"EmptySolverFile", "p7.gcg", wholeFile(""), 1, "the file ends before MXITER ITER1 ISOLVE NCRS"},
    {"JunkSolverFile", "p7.gcg", wholeFile("#!x\n\x7f\x01 junk\n"), 2,
     "\"\x7f\x01\" is not a finite number (expected MXITER)"},
    {"CutSolverFile", "p7.gcg", keepLines(1), 1, "the file ends before ACCL CCLOSE IPRGCG"},
    // A short solver record goes on to the next line, as the engine reads it.
    {"SolverRecordCutShort", "p7.gcg", replaceLine(1, "         1       200"), 2,
     "\"1.000\" is not a whole number (expected ISOLVE)"},
    {"NegativeSolverClosure", "p7.gcg", replaceLine(2, "     1.000       -1.         0"), 2,
     "CCLOSE is -1; no change meets a negative closure criterion, and the engine stops at the first transport step "
     "that ends before its flow time step: \"GCG SOLVER FAILED TO CONVERGE.\""},
    // A listed input file that is not there refuses the name file: the engine cannot open it.
    {"MissingLakeTransportFile", "p7_mt.nam", replaceLine(13, "GCG   0 p7.gcg\nLKT  18 p7.lkt"), 14,
     "the file \"p7.lkt\" listed for the file type LKT is not found"},
    {"SolverWithoutOuterIterations", "p7.gcg", replaceLine(1, "         0       200         3         0"), 1,
     "MXITER is 0; the engine stops: \"OUTER ITERATION NUMBER MUST BE > 0.\""},
    {"SolverIterationsBeyondWholeNumbers", "p7.gcg", replaceLine(1, "2147483647       200         3         0"), 1,
     "MXITER x ITER1 is 429496729400, beyond the engine's whole numbers: the room it allocates for the iterations' "
     "records (5154.0 GB at 12 bytes each) comes out negative, and it stops"},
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
};

INSTANTIATE_TEST_SUITE_P(DamagedCopies, TransportImportRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace

// The files of an engine's own where a failed run's cause is looked for, found from the inputs
// that name them: the fixtures' name files and simulation file, and a GSFLOW control file as the
// program writes it.
#include "core/runs/EngineReportFiles.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

TEST(EngineReportFilesTest, NameFilesAndTheModpathSimulationNameTheirListings)
{
    const struct {
        const char* fixture;
        const char* input;
        QStringList (*files)(const QString&, const QString&);
        QStringList expected;
    } cases[] = {
        {"mf2005/bcf2ss", "bcf2ss.nam", &EngineReportFiles::ofNameFile, {"bcf2ss.lst"}},
        {"mt3dusgs/p7", "p7_mt.nam", &EngineReportFiles::ofNameFile, {"p7.m3d"}},
        {"mf2005/bcf2ss", "nothere.nam", &EngineReportFiles::ofNameFile, {}},
        {"mp7/ex01_mf2005", "ex01a_mf2005.mpsim", &EngineReportFiles::ofModpathSimulation,
         {"ex01a_mf2005.mplist", "mpath7.log"}},
        {"mp7/ex01_mf2005", "nothere.mpsim", &EngineReportFiles::ofModpathSimulation, {"mpath7.log"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + "/" + c.input);
        EXPECT_EQ(c.files(fixturesDir() + "/" + c.fixture, c.input), c.expected);
    }
}

TEST(EngineReportFilesTest, GsflowsFilesAreTheListingOfItsModflowNameFileItsLogAndItsOutputs)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeWholeFile(dir.filePath("gsflow.control"),
                   "Built by the program\n####\nmodel_mode\n1\n4\nGSFLOW\n"
                   "####\ngsflow_output_file\n1\n4\ngsflow.out\n"
                   "####\nmodel_output_file\n1\n4\ngsflow.prms.out\n"
                   "####\nmodflow_name\n1\n4\nmodflow.nam\n");
    writeWholeFile(dir.filePath("modflow.nam"), "LIST 101 modflow.list\r\nBAS6 102 modflow.bas6\r\n");
    EXPECT_EQ(EngineReportFiles::ofGsflowControl(dir.path(), "gsflow.control"),
              QStringList({"modflow.list", "gsflow.log", "gsflow.out", "gsflow.prms.out"}));
    // A PRMS-only control file names no MODFLOW model.
    writeWholeFile(dir.filePath("prms.control"), "####\nmodel_output_file\n1\n4\nprms.out\n");
    EXPECT_EQ(EngineReportFiles::ofGsflowControl(dir.path(), "prms.control"), QStringList({"gsflow.log", "prms.out"}));
}

}  // namespace

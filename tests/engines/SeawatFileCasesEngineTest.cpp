// SEAWAT run on the damaged density and viscosity files of SeawatFileCases.h: where the import
// refuses a copy, the engine does not end it normally; where the import reads it, the engine runs
// the copy, and the program's files of the imported copy run to the same heads, budgets,
// concentrations, mass budgets and observations.
#include "core/model/ModelTestProject.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZMt3dData.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/transport/SeawatFileCases.h"
#include "engines/SeawatOutputs.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace testsupport;

namespace {

// Whether SEAWAT ended the run normally: with a name file that opens GLOBAL on unit 6, its last
// console words go to "fort.6".
bool endedNormally(const EngineRun& run, const QString& folder)
{
    const QString words = QStringLiteral("Normal termination of SEAWAT");
    return run.started && run.exitCode == 0 &&
           (run.output.contains(words) || QString::fromLatin1(readWholeFile(folder + "/fort.6")).contains(words));
}

class SeawatFileCasesEngineTest : public ::testing::Test, protected ModelTestProject
{
protected:
    BasicPackageClasses classes;
};

TEST_F(SeawatFileCasesEngineTest, TheEngineStopsOnTheRefusedCopiesAndTheReadOnesRunTheSameFromTheProgramsFiles)
{
    GV_SKIP_WITHOUT_ENGINE("swt_v4");
    int number = 0;
    for (const seawatcases::SeawatFileCase& c : seawatcases::seawatFileCases()) {
        SCOPED_TRACE(c.what);
        const QString copy = folder.filePath(QString("damaged%1").arg(++number));
        ASSERT_TRUE(copyFixtureFolder(QString("seawat/") + c.fixture, copy));
        for (const QString& output : QDir(copy).entryList({"MT3D0*", "*.hds"}, QDir::Files))
            QFile::remove(copy + "/" + output);
        const QString damaged = copy + "/" + c.file;
        ASSERT_TRUE(writeWholeFile(damaged, c.edit(readWholeFile(damaged))));
        const EngineRun theirs = runEngine("swt_v4", {{copy, "seawat.nam"}}).value(0);
        const bool ended = endedNormally(theirs, copy);
        if (c.undefinedForTheEngine) {
            std::printf("[ damaged ] %s | refused | swt_v4 runs on undefined values: %s\n", c.what,
                        qPrintable(ended ? QString("a normal end") : theirs.endLine()));
            continue;
        }
        if (c.line > 0) {
            EXPECT_FALSE(ended) << "refused, but the engine ends it normally: " << theirs.output.right(800).toStdString();
            std::printf("[ damaged ] %s | refused | swt_v4: %s\n", c.what, qPrintable(theirs.endLine()));
            continue;
        }
        ASSERT_TRUE(ended) << theirs.output.right(1500).toStdString();
        auto model = std::make_unique<ZModflowData>();
        model->m_id = QString("ours%1").arg(number);
        model->setProjectFolder(folder.path());
        model->OpenImportLog(model->GetModelFolder(true));
        ASSERT_TRUE(model->ImportBasicFiles(copy + "/seawat.nam", model->importLog()));
        ASSERT_TRUE(model->ImportModelFromNameFile());
        ZMt3dData& transport = *model->GetMt3dData();
        ASSERT_EQ(transport.TransportModel, int(ZMt3dData::SEAWAT)) << model->importFailure().toStdString();
        for (ZModflowPackage* package : model->packageSet().packages)
            package->setRebuildWanted(true);
        for (ZModflowPackage* package : transport.packages)
            package->setRebuildWanted(true);
        ASSERT_TRUE(model->BuildInputFiles());
        ASSERT_TRUE(transport.buildInputFiles());
        const QString written = model->GetModelFolder(false);
        const EngineRun ours = runEngine("swt_v4", {{written, "seawat.nam"}}).value(0);
        ASSERT_TRUE(endedNormally(ours, written)) << ours.output.right(1500).toStdString();
        const QString compared = seawatoutputs::expectTheSameSeawatOutputs(copy, written);
        std::printf("[ damaged ] %s | read | swt_v4: the same %s\n", c.what, qPrintable(compared));
    }
}

}  // namespace

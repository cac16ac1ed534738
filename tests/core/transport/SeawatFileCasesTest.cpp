// SEAWAT's density and viscosity files damaged one line at a time (SeawatFileCases.h), each copy
// imported as the window imports its name file: refused at the file and line where the engine
// stops, read to the engine's values where it runs, and then written again.
#include "core/model/ModelTestProject.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZMt3dData.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/transport/SeawatFileCases.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class SeawatFileCasesTest : public ::testing::Test, protected ModelTestProject
{
protected:
    BasicPackageClasses classes;
    testsupport::RecordingInteraction interaction;
};

TEST_F(SeawatFileCasesTest, EachDamagedLineIsRefusedWhereTheEngineStopsAndReadWhereItRuns)
{
    int number = 0;
    for (const seawatcases::SeawatFileCase& c : seawatcases::seawatFileCases()) {
        SCOPED_TRACE(c.what);
        const QString copy = folder.filePath(QString("case%1").arg(++number));
        ASSERT_TRUE(testsupport::copyFixtureFolder(QString("seawat/") + c.fixture, copy));
        const QString damaged = copy + "/" + c.file;
        ASSERT_TRUE(testsupport::writeWholeFile(damaged, c.edit(testsupport::readWholeFile(damaged))));
        auto model = std::make_unique<ZModflowData>();
        model->m_id = QString("case%1").arg(number);
        model->setProjectFolder(folder.path());
        model->OpenImportLog(model->GetModelFolder(true));
        ASSERT_TRUE(model->ImportBasicFiles(copy + "/seawat.nam", model->importLog()));
        // The flow part imports; a transport part that fails leaves the model without SEAWAT's.
        const bool imported = bool(model->ImportModelFromNameFile()) &&
                              model->GetMt3dData()->TransportModel == ZMt3dData::SEAWAT;
        const QString failure = model->importFailure();
        if (c.line > 0) {
            EXPECT_FALSE(imported);
            const QString place = QString("%1, line %2: ").arg(c.file).arg(c.line);
            EXPECT_TRUE(failure.contains(place) && failure.mid(failure.indexOf(place)).contains(c.refusal))
                << failure.toStdString();
            continue;
        }
        ASSERT_TRUE(imported) << failure.toStdString() << interaction.messages.join('|').toStdString();
        ZMt3dData& transport = *model->GetMt3dData();
        c.read(transport);
        for (ZModflowPackage* package : transport.packages)
            package->setRebuildWanted(true);
        EXPECT_TRUE(transport.buildInputFiles()) << interaction.messages.join('\n').toStdString();
    }
}

}  // namespace

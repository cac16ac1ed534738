// Every file an engine opens in its working folder, or tries to open there (a name it makes itself
// and looks for: "fort.<unit>", "<answer>.mpsim"), is one the run check's list holds: each engine
// runs the program's own files of a fresh model folder under strace, through the request the
// program starts it with, and every name of the folder among the system calls that open, create,
// rename or link a file is matched with that request's files. A name the list does not hold is a
// file a folder from someone else could put a link or a pipe at unseen.
#include "core/app/XEnum.h"
#include "core/model/ModelTestProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"
#include "core/modpath/Particle.h"
#include "core/modpath/ZModflowPathline.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/runs/EngineProcess.h"
#include "core/runs/ModflowRunSteps.h"
#include "core/runs/ModpathRunSteps.h"
#include "core/runs/ZoneBudgetRunSteps.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"
#include "OpenedFilesTrace.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class EngineOpenedFilesEngineTest : public ::testing::Test, protected ModelTestProject
{
protected:
    void SetUp() override
    {
        if (openedfiles::straceProgram().isEmpty())
            GTEST_SKIP() << "strace not found: the files an engine opens cannot be traced";
    }

    ::testing::AssertionResult unlistedAfterRun(const EngineProcess::Request& request, QStringList& left)
    {
        return openedfiles::runTraced(request, traces.filePath(QStringLiteral("trace%1.txt").arg(++runs)), opened, left);
    }

    // A fresh strip of two rows, heads, budgets (the unsaturated zone's switch among them) and
    // drawdowns saved, built in its own model folder.
    std::unique_ptr<ZModflowData> builtStrip(const QString& id)
    {
        auto model = std::make_unique<ZModflowData>();
        model->m_id = id;
        model->setProjectFolder(folder.path());
        if (!model->InitializeNewModel(uniformGrid(11, 2, 1, 1)))
            return nullptr;
        model->grid().discretization->layers[0].LAYTYP = 0;
        QList<double> ibound = filled(22, 1.0), heads = filled(22, 5.0);
        for (int first : {0, 11}) {
            ibound[first] = ibound[first + 10] = -1;
            heads[first] = 10.0;
            heads[first + 10] = 0.0;
        }
        ModelDataStore::writeDoubleList(id, "ModelData", modelDataTypeName(XEnum::MDT_IBOUND), 0, -1, -1, ibound);
        ModelDataStore::writeDoubleList(id, "ModelData", modelDataTypeName(XEnum::MDT_StartingHead), 0, -1, -1, heads);
        model->CreateRequiredPackages();
        auto* oc = model->packageSet().packageAs<ZModflowOCPackage>(PackageKind::OC);
        if (!oc)
            return nullptr;
        oc->SaveHead = oc->SaveFlow = oc->SaveDrawdown = oc->SaveUnsatZoneETAndInfiltration = true;
        oc->SetBasicSettingsXML();
        for (ZModflowPackage* package : model->packageSet().packages)
            package->setRebuildWanted(true);
        return model->BuildInputFiles() ? std::move(model) : nullptr;
    }

    QStringList opened;  // the folder's names the last traced run opened
    QTemporaryDir traces;
    int runs = 0;
    BasicPackageClasses classes;
};

TEST_F(EngineOpenedFilesEngineTest, MODFLOWOpensOnlyTheFilesTheRunCheckHolds)
{
    for (const char* engine : {"mf2005", "mfnwt"}) {
        SCOPED_TRACE(engine);
        if (enginePath(engine).isEmpty()) {
            std::cout << missingEngineMessage(engine).toStdString() << '\n';
            continue;
        }
        auto model = builtStrip(QStringLiteral("m_") + engine);
        ASSERT_TRUE(model) << messages.join('\n').toStdString();
        const EngineProcess::Request request = ModflowRunSteps::modflowRequest(
            model->GetModelFolder(true), model->projectFolderPath(), enginePath(engine), 0);
        QStringList left;
        ASSERT_TRUE(unlistedAfterRun(request, left));
        for (const char* name : {"modflow.nam", "modflow.list", "modflow.flow", "modflow.head", "modflow.drawdown"})
            EXPECT_TRUE(opened.contains(name)) << name << " among " << opened.join(", ").toStdString();
        EXPECT_TRUE(left.isEmpty()) << "opened, not in the run check's list: " << left.join(", ").toStdString();
    }
}

TEST_F(EngineOpenedFilesEngineTest, MODPATHAndZONEBUDGETOpenOnlyTheFilesTheRunCheckHolds)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    auto model = builtStrip("m1");
    ASSERT_TRUE(model) << messages.join('\n').toStdString();
    const QString modelFolder = model->GetModelFolderPath(false);
    QStringList left;
    ASSERT_TRUE(unlistedAfterRun(ModflowRunSteps::modflowRequest(model->GetModelFolder(true), model->projectFolderPath(),
                                                                 enginePath("mf2005"), 0),
                                 left));

    if (enginePath("mp7").isEmpty()) {
        std::cout << missingEngineMessage("mp7").toStdString() << '\n';
    } else {
        ZModflowPathline instance(model.get(), nullptr);
        Particle start;
        start.cell = ZCell3D(1, 0, 0);
        start.local = ZPoint3D(0.5, 0.5, 0.5);
        instance.Particles.insert(start.m_id, start);
        ASSERT_TRUE(instance.BuildModpathFiles());
        const EngineProcess::Request request = ModpathRunSteps::request(
            model->GetModelFolder(false), model->projectFolderPath(), enginePath("mp7"), instance.simulationFileName(), 0);
        ASSERT_TRUE(unlistedAfterRun(request, left));
        EXPECT_TRUE(left.isEmpty()) << "MODPATH 7 opened, not in the run check's list: " << left.join(", ").toStdString();
    }

    if (enginePath("zonbud").isEmpty()) {
        std::cout << missingEngineMessage("zonbud").toStdString() << '\n';
    } else {
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_NumericZone", 0, -1, -1, filled(22, 1.0)));
        QString log;
        QTextStream logStream(&log);
        ASSERT_EQ(ZoneBudgetRunSteps::writeZoneFile(*model, model->GetModelFolderPath(true), &logStream), 1) << log.toStdString();
        const EngineProcess::Request request =
            ZoneBudgetRunSteps::request(enginePath("zonbud"), model->GetModelFolderPath(true), false, 120);
        ASSERT_TRUE(unlistedAfterRun(request, left));
        EXPECT_TRUE(left.isEmpty()) << "ZONEBUDGET opened, not in the run check's list: " << left.join(", ").toStdString();
    }
}

}  // namespace

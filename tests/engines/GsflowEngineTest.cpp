// The GSFLOW files a build writes, run by the engine: it must read every one of them and report
// what the small model implies.
#include "core/gsflow/GsflowEngineModel.h"
#include "core/gsflow/GsflowTestModel.h"
#include "support/EngineRun.h"

#include <QRegularExpression>

namespace {

// Three HRUs of one hectare each.
class GsflowEngine : public GsflowTestModel
{
protected:
    void SetUp() override
    {
        GV_SKIP_WITHOUT_ENGINE("gsflow");
        makeModel(3, 1);
        storeHruGrid({1, 2, 3});
        storeSurface({100, 110, 120});
        gsflowengine::prepare(*model, {"1", "2", "3"});
    }
    QString prmsControlFile()
    {
        QFile control(modelFolder() + "gsflow.control");
        EXPECT_TRUE(control.open(QIODevice::ReadOnly));
        QFile file(modelFolder() + "gsflow_prms.control");
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(gsflowengine::prmsControl(control.readAll()));
        return "gsflow_prms.control";
    }
};

TEST_F(GsflowEngine, ReadsEveryFileOfABuildAndEchoesTheModel)
{
    ASSERT_TRUE(gsflow().BuildInputFiles()) << fileLines(modelFolder() + "gsflow_build_log.txt").join('\n').toStdString();
    const auto runs = testsupport::runEngine("gsflow", {{modelFolder(), prmsControlFile()}}, 120000);
    ASSERT_EQ(runs.size(), 1);
    const testsupport::EngineRun& run = runs.first();
    ASSERT_TRUE(run.started);
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("Normal completion of GSFLOW")) << run.output.toStdString();
    for (const char* refusal : {"ERROR:", "ERROR,", "declared array size", "incorrect parameter size"})
        EXPECT_FALSE(run.output.contains(refusal)) << refusal << "\n" << run.output.toStdString();
    // The period ends on the last of the ten days the data file holds.
    EXPECT_TRUE(run.output.contains("Simulation time period: 2000/01/01 - 2000/01/10")) << run.output.toStdString();

    const QString budget = gsflowengine::engineText(modelFolder() + "gsflow.prms.out");
    // Three HRUs of 100 m x 100 m: 3 x 2.47105 acres.
    EXPECT_TRUE(budget.contains(QRegularExpression(R"(Model domain area:\s+7\.41\s)"))) << budget.toStdString();
    gsflowengine::expectClosedBudget(budget);
}

}  // namespace

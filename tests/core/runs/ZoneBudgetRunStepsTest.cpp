// The window-free checks before a ZONEBUDGET run.
#include "core/model/SmallGridProject.h"
#include "core/model/ModelParts.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/runs/ZoneBudgetRunSteps.h"

#include <gtest/gtest.h>

namespace {

// ZONEBUDGET reads the budget file of the model's run: a model whose output control saves none
// leaves only an older run's file, which is not read. A model without output control yet gets
// one that saves it when it is built.
TEST(ZoneBudgetRunStepsTest, RunWantsTheBudgetTheModelsRunSaves)
{
    struct Case {
        const char* name;
        bool outputControl;
        bool saveFlow;
        bool refused;
    };
    const Case cases[] = {
        {"no output control yet", false, false, false},
        {"the budget saved", true, true, false},
        {"no budget saved", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmallGridProject project(1);
        if (c.outputControl)
            (new ZModflowOCPackage(project.model->packageParts()))->SaveFlow = c.saveFlow;  // owned by the model
        const QString problem = ZoneBudgetRunSteps::budgetFileProblem(project.model->packageSet());
        EXPECT_EQ(problem.contains("\"Save Flow\" in Output Control"), c.refused) << problem.toStdString();
        EXPECT_EQ(problem.isEmpty(), !c.refused) << problem.toStdString();
    }
}

}  // namespace

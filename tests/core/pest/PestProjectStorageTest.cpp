// The PEST set-up goes with the model into the project and comes back when the model is opened.
#include "core/model/ModelTestProject.h"
#include "core/model/ZModflowData.h"
#include "core/pest/PestData.h"
#include "core/pest/PestParameterData.h"

#include <gtest/gtest.h>

// Round trip of the PEST set-up through a project database. A model with one parameter writes
// itself into tempObjects, the test renames that table to Objects, and a second model made with
// the same storage key reads it. The key has to be set before writing and the tables swapped
// before the copy is constructed.
TEST(PestProjectStorage, TheModelStoresAndReadsItsSetUp)
{
    ModelTestProject project(QStringLiteral("site.gvproj"));
    ZModflowData model(nullptr, QString());
    ASSERT_TRUE(model.InitializeNewModel(uniformGrid(4, 3, 1, 1)));
    PestParameter parameter;
    parameter.PARNME = "HK_1";
    model.GetPestData()->parameters->parameters << parameter;
    model.GetPestData()->OperationMode = 2;
    model.m_qsStorageKey = "1_" + model.m_id + "_XML";
    {
        ZDatabase database(project.projectPath);
        ASSERT_TRUE(database.createObjectTable("tempObjects"));
    }
    ASSERT_TRUE(model.writeXML());
    {
        ZDatabase database(project.projectPath);
        // The old Objects table goes first, because a rename fails while the name is taken.
        ASSERT_TRUE(database.execute("DROP TABLE IF EXISTS Objects; ALTER TABLE tempObjects RENAME TO Objects;"));
    }

    ZModflowData copy(nullptr, model.m_qsStorageKey);
    // The pointer stays null when no set-up exists, and the assertion then ends the test before it
    // is dereferenced.
    PestData* pest = copy.existingPestSetup() ? copy.GetPestData() : nullptr;
    ASSERT_NE(pest, nullptr) << "the set-up is made when the model is read";
    EXPECT_TRUE(pest->loaded);
    EXPECT_EQ(pest->OperationMode, 2);
    EXPECT_EQ(pest->parameters->GetParameterNames(false), QStringList({"HK_1"}));
    EXPECT_EQ(copy.isActivePestParameter("HK_1"), true);
    EXPECT_TRUE(project.messages.isEmpty()) << project.messages.join('\n').toStdString();
}

/*
 * Drives the edits of the wetting package without a dialog. The fixture installs a scripted editor
 * as the package's class-wide hook, which records each request and returns the prepared answer. A
 * test sets that answer first, runs an edit, then compares the package's buffers, the
 * discretization's settings and the stored MDT_WETDRY arrays. The four values of an answer are, in
 * order, IWETIT, WETFCT, IHDWET and the threshold.
 */
#include "core/packages/BasicPackagesProject.h"
#include "model/ModelDataStore.h"
#include "packages/ZModflowWetting.h"
#include "shapes/ShapeValues.h"

#include <gtest/gtest.h>

namespace {

// The editor's part: records the request and answers with the given values, or cancels.
struct ScriptedEditor {
    bool accept = true;
    QList<double> answer;
    int scope = 0;
    QList<ZModflowWetting::EditRequest> seen;
};

class WettingTest : public ::testing::Test
{
protected:
    WettingTest() : project(2)
    {
        ZModflowWetting::setEditor([this](ZModflowWetting&, ZModflowWetting::EditRequest& request) {
            editor.seen.append(request);
            if (!editor.accept)
                return false;
            // Reached only on accept; a cancelled request goes back with the values the package
            // offered.
            request.values = editor.answer;
            request.scope = editor.scope;
            return true;
        });
        wetting = new ZModflowWetting(project.model.get(), nullptr);
        wetting->InitializeData();  // the stored array of every layer, as an edit starts it
        // Layer 0 becomes the loaded layer, the one a Reset with scope 0 changes.
        wetting->LoadData(-1, 0, -1, true, false);
    }
    // The hook belongs to the class and captures this fixture, so it must be cleared before the
    // fixture is gone.
    ~WettingTest() override { ZModflowWetting::setEditor({}); }

    QList<double> storedLayer(int layer)
    {
        QList<double> values;
        ModelDataStore::readDoubleList("m1", "ModelData", "MDT_WETDRY", layer, -1, -1, values);
        return values;
    }

    SmallGridProject project;
    ScriptedEditor editor;
    ZModflowWetting* wetting = nullptr;  // owned by the model
};

TEST_F(WettingTest, ResetGivesTheCurrentLayerOrEveryLayerOneThreshold)
{
    editor.answer = {1, 0.1, 0, -0.5};
    editor.scope = 0;
    wetting->Reset();
    ASSERT_EQ(editor.seen.size(), 1);
    EXPECT_TRUE(editor.seen.first().withScope);
    EXPECT_EQ(storedLayer(0), filled(6, -0.5));
    // Layer 1 must still differ here, which shows that scope 0 stopped at the loaded layer.
    EXPECT_NE(storedLayer(1), filled(6, -0.5));

    editor.answer = {1, 0.1, 0, 2};
    editor.scope = 1;
    wetting->Reset();
    EXPECT_EQ(storedLayer(0), filled(6, 2));
    EXPECT_EQ(storedLayer(1), filled(6, 2));
    EXPECT_EQ(project.model->typedPackage(PackageKind::Wetting), wetting);
}

TEST_F(WettingTest, EveryEditStoresTheRewettingSettingsIntoTheDiscretization)
{
    project.dis->IWETIT = 1;
    project.dis->WETFCT = 0.1;
    project.dis->IHDWET = 0;
    // Column 2 of row 1 is cell 1 * 3 + 2 = 5 of the layer, the position read from currentValues
    // below.
    project.model->currentColumn = 2;
    project.model->currentRow = 1;
    editor.answer = {3, 0.5, 1, 1e-3};
    wetting->EditCurrentCellValue();
    ASSERT_EQ(editor.seen.size(), 1);
    // The request offers the discretization's present settings, then the cell's threshold, which
    // is still 0.
    EXPECT_EQ(editor.seen.first().values, QList<double>({1, 0.1, 0, 0}));
    EXPECT_EQ(project.dis->IWETIT, 3);
    EXPECT_DOUBLE_EQ(project.dis->WETFCT, 0.5);
    EXPECT_EQ(project.dis->IHDWET, 1);
    EXPECT_DOUBLE_EQ(wetting->currentValues.at(5), 1e-3);
    EXPECT_DOUBLE_EQ(wetting->GetCurrentCellValue(), 1e-3);

    editor.accept = false;
    editor.answer = {9, 9, 0, 9};
    wetting->EditCurrentCellValue();
    EXPECT_EQ(project.dis->IWETIT, 3) << "cancel changes nothing";
}

TEST_F(WettingTest, SectionEditOfAnotherLayerStoresItAndLeavesTheLayerBuffer)
{
    wetting->LoadRowSection(-1, -1, 1);
    // The loaded buffer is layer 0, while the edit below goes to layer 1.
    const QList<double> buffer = wetting->currentValues;
    editor.answer = {1, 0.1, 0, 7};
    ASSERT_TRUE(wetting->EditRowSectionCell(1, 1, 2));
    EXPECT_FALSE(editor.seen.first().thresholdFocus);
    // Both positions come to 5: the section counts three columns per layer and the stored array
    // three per row, and layer and row are both 1 here.
    EXPECT_DOUBLE_EQ(wetting->rowSectionValues.at(2 + 1 * 3), 7);
    EXPECT_DOUBLE_EQ(storedLayer(1).value(2 + 1 * 3), 7);
    EXPECT_EQ(wetting->currentValues, buffer);
}

TEST_F(WettingTest, CopiedSectionValuesReachTheStoredArray)
{
    project.model->editingData = wetting;
    wetting->LoadRowSection(-1, -1, 0);
    wetting->rowSectionCellValue = 4.5;
    ASSERT_TRUE(wetting->SetRowSectionCellValue(1, 0, 1));
    wetting->SaveRowSection(-1, -1, 0, false);
    // Layer 1, row 0, column 1 is position 0 * 3 + 1 = 1 of the stored layer.
    EXPECT_DOUBLE_EQ(storedLayer(1).value(1), 4.5);
}

TEST_F(WettingTest, NewPolygonStartsAtZeroAndKeepsItWhenCancelled)
{
    wetting->polygons.append(rectangle(0, 0, 20, 20, 1, ShapeValues::noValue));
    wetting->pickedVertex = 0;
    editor.accept = false;
    wetting->EditPolygonData();
    ASSERT_EQ(editor.seen.size(), 1);
    EXPECT_DOUBLE_EQ(editor.seen.first().values.at(3), 0.0);
    EXPECT_TRUE(editor.seen.first().withApply);
    // The unset value became 0 before the editor was asked, and cancelling does not put the unset
    // value back.
    EXPECT_DOUBLE_EQ(wetting->polygons.first().values.first(), 0.0);
}

}  // namespace

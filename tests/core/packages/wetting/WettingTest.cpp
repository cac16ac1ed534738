/*
 * Drives the wetting package's edit operations without a dialog and checks where the results land.
 * Each edit helper passes a callback to the test support code. The callback records the request,
 * then fills it from the scripted answer or refuses it. The tests set the answer first, run the
 * edit, and then look at the stored layer arrays, the discretization's settings, the package's
 * current values or its polygons.
 */
#include "core/packages/base/BasicPackagesProject.h"
#include "core/model/ModelParts.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/wetting/ZModflowWetting.h"
#include "core/shapes/ShapeValues.h"
#include "support/RequestEdits.h"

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
        wetting = new ZModflowWetting(project.model->packageParts(), nullptr);
        wetting->InitializeData();  // the stored array of every layer, as an edit starts it
        wetting->LoadData(-1, 0, -1, true, false);
    }
    // One edit with the scripted editor in the dialog's place.
    bool scripted(ZModflowWetting&, ZModflowWetting::EditRequest& request)
    {
        // Recorded before the answer is written in, so `seen` holds the values the package
        // offered, not the ones sent back.
        editor.seen.append(request);
        if (!editor.accept)
            return false;
        request.values = editor.answer;
        request.scope = editor.scope;
        return true;
    }
    void edit(CellEditPlace place)
    {
        testsupport::editCell(*wetting, place, [this](auto& package, auto& request) { return scripted(package, request); });
    }
    void editPolygon()
    {
        testsupport::editShape(*wetting, true, [this](auto& package, auto& request) { return scripted(package, request); });
    }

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
    // Scope 0 confines the reset to the current layer, here layer 0; scope 1 below reaches both
    // layers of the project.
    editor.scope = 0;
    edit(CellEditPlace::Reset);
    ASSERT_EQ(editor.seen.size(), 1);
    EXPECT_TRUE(editor.seen.first().withScope);
    EXPECT_EQ(storedLayer(0), filled(6, -0.5));
    EXPECT_NE(storedLayer(1), filled(6, -0.5));

    editor.answer = {1, 0.1, 0, 2};
    editor.scope = 1;
    edit(CellEditPlace::Reset);
    EXPECT_EQ(storedLayer(0), filled(6, 2));
    EXPECT_EQ(storedLayer(1), filled(6, 2));
    EXPECT_EQ(project.model->packageSet().typedPackage(PackageKind::Wetting), wetting);
}

TEST_F(WettingTest, EveryEditStoresTheRewettingSettingsIntoTheDiscretization)
{
    project.dis->IWETIT = 1;
    project.dis->WETFCT = 0.1;
    project.dis->IHDWET = 0;
    // Column 2 of row 1 in the grid of three columns is index 1 * 3 + 2 = 5, the position read
    // from the current values below.
    project.model->grid().currentColumn = 2;
    project.model->grid().currentRow = 1;
    // The order matches the request: IWETIT, WETFCT, IHDWET, then the value for the cell. Each
    // differs from its starting value, so a setting that was not stored would show.
    editor.answer = {3, 0.5, 1, 1e-3};
    edit(CellEditPlace::CurrentCell);
    ASSERT_EQ(editor.seen.size(), 1);
    EXPECT_EQ(editor.seen.first().values, QList<double>({1, 0.1, 0, 0}));
    EXPECT_EQ(project.dis->IWETIT, 3);
    EXPECT_DOUBLE_EQ(project.dis->WETFCT, 0.5);
    EXPECT_EQ(project.dis->IHDWET, 1);
    EXPECT_DOUBLE_EQ(wetting->currentValues().at(5), 1e-3);
    EXPECT_DOUBLE_EQ(wetting->GetCurrentCellValue(), 1e-3);

    editor.accept = false;
    editor.answer = {9, 9, 0, 9};
    edit(CellEditPlace::CurrentCell);
    EXPECT_EQ(project.dis->IWETIT, 3) << "cancel changes nothing";
}

TEST_F(WettingTest, CopiedSectionValuesReachTheStoredArray)
{
    project.model->packageSet().editingData = wetting;
    wetting->LoadRowSection(-1, -1, 0);
    wetting->rowSectionCellValue = 4.5;
    ASSERT_TRUE(wetting->SetRowSectionCellValue(1, 0, 1));
    wetting->SaveRowSection(-1, -1, 0, false);
    // Index 1 is row 0, column 1 of layer 1. `value()` gives 0 for a list that is too short, so a
    // missing array fails the comparison instead of stopping the program.
    EXPECT_DOUBLE_EQ(storedLayer(1).value(1), 4.5);
}

TEST_F(WettingTest, NewPolygonStartsAtZeroAndKeepsItWhenCancelled)
{
    wetting->polygons.append(rectangle(0, 0, 20, 20, 1, ShapeValues::noValue));
    wetting->setPickedVertex(0);
    editor.accept = false;
    editPolygon();
    ASSERT_EQ(editor.seen.size(), 1);
    EXPECT_DOUBLE_EQ(editor.seen.first().values.at(3), 0.0);
    EXPECT_TRUE(editor.seen.first().withApply);
    // The shape began with `noValue`, so the zero must have been written outside the accepted
    // path: the editor refused this request.
    EXPECT_DOUBLE_EQ(wetting->polygons.first().values.first(), 0.0);
}

}  // namespace

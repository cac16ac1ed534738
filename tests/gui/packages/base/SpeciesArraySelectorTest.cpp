// The Discretization menu's species selector reaches the per-species array being edited: the
// shown layer of the old species is stored, the new species' layer is shown.
#include "gui/model/MainWindowProject.h"
#include "core/model/ModelParts.h"
#include "core/model/ModelTestProject.h"
#include "gui/model/ModelSelection.h"
#include "support/RecordingInteraction.h"
#include "gui/app/GAppData.h"
#include "gui/shell/Mainform.h"
#include "core/app/XEnum.h"
#include "gui/menus/DiscretizationMenu.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZMt3dData.h"
#include "core/model/species.h"
#include "core/transport/ZMT3DMultiSpeciesData.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

// Drives the species selector of the main window while a concentration array is open for editing,
// then compares both the values on show and the values in the store. The array under edit is a
// local object that the model reaches through a plain pointer, so the pointer is set before the
// edit starts and cleared after it ends.
class SpeciesArraySelectorTest : public MainWindowProject
{
protected:
    testsupport::RecordingInteraction interaction;
};

TEST_F(SpeciesArraySelectorTest, ChangingTheSpeciesReachesTheEditedArray)
{
    XModflowItem* item = models()->AddNewModel(uniformGrid(2, 1, 1, 1));
    ASSERT_NE(item, nullptr);
    selection().setActiveModel(item);
    ZModflowData* model = item->model();
    // The selector is expected to offer two entries, so the second species has to be active before
    // the list is filled.
    model->GetMt3dData()->speciesList[1]->isActive = true;
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DSCONC", 0, -1, 0, {1.0, 2.0}));
    // Different values per species show which layer is on view: 1, 2 for species 0 and 5, 6 for
    // species 1.
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DSCONC", 0, -1, 1, {5.0, 6.0}));
    ZMT3DMultiSpeciesData sconc(packagePartsOf(model), nullptr, XEnum::MDT_MT3DSCONC, "Initial Concentration",
                                "Initial Concentration [M/L^3]", -1e30, 1e30, QString(), true);
    model->grid().currentSpeciesIndex = 0;
    model->packageSet().editingData = &sconc;
    ASSERT_TRUE(sconc.StartEdit());
    sconc.setCurrentValue(0, 3.0);
    sconc.setModified(true);

    DiscretizationMenu* menu = window->discretizationMenu();
    menu->updateSpeciesComboBox();
    ASSERT_EQ(menu->speciesComboBox->count(), 2);
    // The entry is looked up by its data, the species index, so the test does not depend on list
    // position.
    menu->speciesComboBox->setCurrentIndex(menu->speciesComboBox->findData(1));
    EXPECT_EQ(model->grid().currentSpeciesIndex, 1);
    EXPECT_EQ(sconc.currentValues(), (QList<double>{5.0, 6.0}));
    QList<double> species0;
    ASSERT_TRUE(model->readStoredReals("MDT_MT3DSCONC", 0, -1, 0, species0));
    // 3.0 is the unsaved edit to cell 0; 2.0 is the untouched stored value of cell 1.
    EXPECT_EQ(species0, (QList<double>{3.0, 2.0})) << "the old species' layer was stored on the switch";

    ASSERT_TRUE(sconc.FinishEdit(ZObjectData::EditEnd::Keep));
    // sconc ends with this scope, so the model must not keep its address.
    model->packageSet().editingData = nullptr;
}

}  // namespace

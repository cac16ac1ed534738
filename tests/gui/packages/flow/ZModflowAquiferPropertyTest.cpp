/*
 * Takes one model array through loading, editing, saving, copying, sectioning, resampling and
 * undoing, on a grid of three layers with two rows of three columns. The tests change the array
 * object in memory and then read the ModelData rows through stored(), so memory and database are
 * checked apart. An edit goes from StartEdit, which copies existing rows to ModelDataBackup,
 * through the changes to EditFinishQuestion::finish, which asks when the modified flag is set and
 * leaves no backup rows once it succeeds. The fixture holds the user's side: answer is the reply
 * given, while questions and messages collect what was shown. Cells are numbered column + 3 * row
 * within a layer.
 */
#include "gui/tree/EditFinishQuestion.h"
#include "gui/model/PackageRecordEdits.h"
#include "gui/packages/flow/AquiferPropertyFixture.h"
#include "core/model/ModelDataStore.h"

#include <gtest/gtest.h>

using namespace aquifertest;


TEST_F(AquiferProperty, ALayerOfAPeriodKeepsItsValuesAndShapes)
{
    // SaveData takes the period first and the layer second, while stored() takes the layer first:
    // SaveData(0, 2, 0) is read back as layer 2 of period 0. Saving also marks the period as
    // existing.
    auto hk = array();
    hk->setPeriodDependent(true);
    hk->setCurrentValues(kValues);
    hk->polygons = {square(5.0)};
    ASSERT_TRUE(hk->SaveData(0, 2, 0));
    EXPECT_EQ(stored("MDT_HK", 2, 0), kValues);
    EXPECT_EQ(hk->periodDataStatus().value(0).ExistenceFlag, 1);

    // Unloading drops values and shapes and sets the loaded layer to -2. It cannot be -1, because
    // that is the layer number under which two-dimensional arrays are stored.
    hk->UnloadData();
    EXPECT_TRUE(hk->currentValues().isEmpty());
    EXPECT_TRUE(hk->polygons.isEmpty());
    EXPECT_EQ(hk->loadedLayer(), -2);

    // Cleared by hand so that the check after the load shows that reading a stored layer does not
    // raise the flag itself.
    hk->setModified(false);
    ASSERT_TRUE(hk->LoadData(0, 2, 0, false, true));
    EXPECT_EQ(hk->currentValues(), kValues);
    // An ASSERT, since the next line indexes the list and would read past its end if the shape had
    // not come back.
    ASSERT_EQ(hk->polygons.size(), 1);
    EXPECT_EQ(hk->polygons[0].values.value(0), 5.0);
    EXPECT_EQ(hk->shapesLayer(), 2);
    EXPECT_EQ(hk->shapesPeriod(), 0);
    EXPECT_FALSE(hk->isModified());

    // Layer 1 has nothing stored: default values and no shapes, which are no change.
    ASSERT_TRUE(hk->LoadData(0, 1, 0, false, true));
    // Layer 2 was in memory until now, so this also shows that its values and its polygon are
    // replaced, not left standing, when the new layer has no rows.
    EXPECT_EQ(hk->currentValues(), filled(6, 0.0001));
    EXPECT_TRUE(hk->polygons.isEmpty());
    EXPECT_FALSE(hk->isModified());
}

// Loading can write: when period 1 has no row, the values of period 0 are taken and stored under
// period 1 as well. From then on period 1 is its own effective period, and a later change to
// period 0 no longer reaches it.
TEST_F(AquiferProperty, APeriodWithoutItsOwnArrayTakesTheLastEarlierOneAndKeepsIt)
{
    auto rch = array(XEnum::MDT_TransientSandBox1);
    rch->setPeriodDependent(true);
    // A two-dimensional array has one row per period under layer -1, whatever layer the caller
    // passes. Here 0 is passed to both SaveData and LoadData, and the row is found at -1.
    rch->setTwoDimensional(true);
    rch->setCurrentValues(kValues);
    ASSERT_TRUE(rch->SaveData(0, 0, -1));
    rch->UnloadData();
    ASSERT_TRUE(rch->LoadData(1, 0, -1, false, false));
    EXPECT_EQ(rch->currentValues(), kValues);
    EXPECT_EQ(stored("MDT_TransientSandBox1", -1, 1), kValues);
    EXPECT_EQ(rch->GetEffectivePeriod(1), 1);
}

// A row whose length does not fit the grid is not used in part: all six cells get the default.
// Unlike a layer with no row, this raises the modified flag, because saving would now overwrite
// something that was stored.
TEST_F(AquiferProperty, AWronglySizedLayerLoadsAsDefaults)
{
    // Three numbers, where a layer of this grid needs six.
    ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_HK", 0, -1, -1, {1, 2, 3}));
    auto hk = array();
    hk->setModified(false);
    hk->LoadData(0, 0, -1, true, false);
    EXPECT_EQ(hk->currentValues().size(), 6);
    EXPECT_EQ(hk->currentValues().value(0), 0.0001);
    EXPECT_TRUE(hk->isModified()) << "the defaults replace the stored layer";
}

// StartEdit on an array without rows writes the defaults for all three layers, not just for the
// one on screen. Later steps of the edit can then rely on finding a row for whichever layer they
// turn to.
TEST_F(AquiferProperty, StartingTheFirstEditCreatesEveryLayer)
{
    // A layer other than 0, so that the loadedLayer check can tell the grid's current layer from a
    // plain start at the first one.
    model.grid().currentLayer = 1;
    auto hk = array();
    ASSERT_TRUE(hk->StartEdit());
    for (int layer = 0; layer < 3; ++layer) {
        EXPECT_EQ(stored("MDT_HK", layer), filled(6, 0.0001)) << layer;
        QByteArray shapes;
        // The success of the read is what counts here: a shapes row is expected for each layer
        // even though no shape was drawn.
        EXPECT_TRUE(ModelDataStore::readByteArray("m1", "ModelData", "MDT_HK_polygonsXML", layer, -1, -1, shapes));
    }
    EXPECT_FALSE(hk->isModified()) << "the defaults the edit starts from are no change";
    EXPECT_EQ(hk->loadedLayer(), 1);
    EXPECT_EQ(rows("ModelDataBackup", "MDT_HK"), 0);  // nothing existed to back up

    // currentCellValue is the input of SetCurrentCellValue, which puts it in the grid's current
    // cell of the loaded layer and raises the flag. That flag is why finish asks below, and layer
    // 1 is the layer whose first cell becomes 42 while layer 0 keeps its defaults.
    hk->currentCellValue = 42;
    ASSERT_TRUE(hk->SetCurrentCellValue());
    ASSERT_TRUE(EditFinishQuestion::finish(*hk, true));
    EXPECT_EQ(questions, QStringList{"Save the changes to Horizontal Hydraulic Conductivity of the model 'Valley'?"});
    EXPECT_EQ(stored("MDT_HK", 1).value(0), 42.0);
    EXPECT_EQ(stored("MDT_HK", 0), filled(6, 0.0001));
    EXPECT_EQ(hk->status(), 6);
    EXPECT_FALSE(hk->isModified());
}

// An array never stored, opened for an edit and left: nothing asked, and the rows its defaults
// were stored in go again, so that it reads as never given. Rows that changed by any way stay
// (a layer written straight to its row, a shape drawn), and an elevation whose neighbour shares
// its surface counts as changed from the start.
TEST_F(AquiferProperty, AnArrayOpenedAndLeftGoesBackToNeverStored)
{
    // Matching by prefix also counts companion rows such as MDT_HK_polygonsXML, so a count of zero
    // means that nothing of the array is left, not merely that its values are gone.
    const auto anyRow = [this](const QString& name) {
        return ModelDataStore::countModelData("m1", name, -1, -1, -1, ModelDataStore::NameMatch::Prefix);
    };
    // One way of spending the time between StartEdit and finish: meanwhile is run on the open
    // array, and goes tells whether its rows must have disappeared afterwards.
    struct Case
    {
        const char* what;
        std::function<void(ZModflowAquiferProperty&)> meanwhile;
        bool goes;
    };
    const Case cases[] = {
        {"left as it was", [](ZModflowAquiferProperty&) {}, true},
        {"another layer opened and left", [this](ZModflowAquiferProperty& hk) {
             // The grid's layer and the loaded layer move together, as when a user looks at
             // another layer. Looking must not count as a change.
             model.grid().currentLayer = 2;
             hk.LoadData(-1, 2, -1, true, true);
         }, true},
        {"a layer written to its row", [](ZModflowAquiferProperty& hk) {
             // The new values reach the row without the modified flag being raised, so no question
             // is asked. The rows must stay all the same, which means that the flag alone cannot
             // decide whether they are removed.
             hk.SetDataMap({{"MDT_HK", filled(6, 3.0)}});
         }, false},
        {"a polygon drawn", [](ZModflowAquiferProperty& hk) {
             // The values are still the defaults here; the shape alone has to be enough to keep
             // the rows.
             hk.polygons = {square(2.0)};
             hk.SaveData(-1, hk.loadedLayer(), -1);
         }, false},
    };
    for (const Case& c : cases) {
        // The cases that keep their rows would otherwise leave them to the next case, whose
        // StartEdit would then find a stored array and not create the defaults under test.
        ASSERT_TRUE(ModelDataStore::deleteModelDataByPrefix("m1", "ModelData", "MDT_HK"));
        model.grid().currentLayer = 0;
        auto hk = array();
        ASSERT_TRUE(hk->StartEdit()) << c.what;
        c.meanwhile(*hk);
        ASSERT_TRUE(EditFinishQuestion::finish(*hk, true)) << c.what;
        EXPECT_TRUE(questions.isEmpty()) << c.what << ": " << questions.join('|').toStdString();
        EXPECT_EQ(anyRow("MDT_HK") == 0, c.goes) << c.what;
        // The list belongs to the fixture and outlives the loop, so a question from one case would
        // be counted against the next.
        questions.clear();
    }

    // With the tops deleted and the bottoms kept, MDT_CellTop is never stored but has stored
    // neighbours. Writing its default of 50 also sets the bottom of the layer above, which was 90
    // or 80, so the edit has altered another array before the user does anything.
    storeTenMetreLayers();
    ASSERT_TRUE(ModelDataStore::deleteModelDataByPrefix("m1", "ModelData", "MDT_CellTop"));
    auto top = array(XEnum::MDT_CellTop, 50.0);
    ASSERT_TRUE(top->StartEdit());
    EXPECT_TRUE(top->isModified()) << "the layer above's bottom was written too";
}

// Discarding must undo both kinds of edit: rows already written during the edit and values still
// held in memory. The backup made by StartEdit is the source for the first kind, so it has to
// survive until the user has decided.
TEST_F(AquiferProperty, ADiscardedEditBringsThePreviousRowsBack)
{
    model.grid().currentLayer = 2;
    for (int layer = 0; layer < 3; ++layer)
        ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_HK", layer, -1, -1, kValues));
    auto hk = array();
    ASSERT_TRUE(hk->StartEdit());
    // One backup row for each of the three stored layers.
    EXPECT_EQ(rows("ModelDataBackup", "MDT_HK"), 3);
    EXPECT_FALSE(hk->isModified());

    // Edits that reach the rows at once (a layer copy) and edits held in memory.
    hk->setCurrentValue(5, 99);
    // Layer 2 is loaded, yet the save goes to layer 0: the memory, with 99 in its last cell and
    // the new square, lands in the rows of a layer that is not on screen.
    hk->polygons.append(square(3.0));
    hk->SaveData(0, 0, -1);
    // setCurrentValue does not raise the flag, and without it finish would end the edit without
    // asking.
    hk->setModified(true);

    // Cancel means carry on editing: finish returns false, the backup stays and the 99 is still in
    // memory, so a second finish can start from the same state.
    answer = UserInteraction::Cancel;
    EXPECT_FALSE(EditFinishQuestion::finish(*hk, true));
    EXPECT_EQ(rows("ModelDataBackup", "MDT_HK"), 3);  // still editing
    EXPECT_EQ(hk->currentValues().value(5), 99.0);

    // No restores the rows. The list then holds two questions because the cancelled attempt asked
    // one as well.
    answer = UserInteraction::No;
    ASSERT_TRUE(EditFinishQuestion::finish(*hk, true));
    ASSERT_EQ(questions.size(), 2);
    EXPECT_EQ(questions[0], "Save the changes to Horizontal Hydraulic Conductivity of the model 'Valley'?");
    EXPECT_EQ(stored("MDT_HK", 0), kValues);
    EXPECT_EQ(stored("MDT_HK", 2), kValues);
    // Layer 0 had no shapes before the edit, so putting old rows back is not enough: the shapes
    // saved during the edit have to go too.
    QList<ZPolygon2D> polygons;
    ZModflowUtility::getPolygonsFromDBXML("m1", "ModelData", "MDT_HK_polygonsXML", 0, -1, -1, polygons);
    EXPECT_TRUE(polygons.isEmpty());
    EXPECT_EQ(rows("ModelDataBackup", "MDT_HK"), 0);
    // The array is unloaded after the discard, so that the rejected 99 cannot be shown or saved
    // later from memory.
    EXPECT_TRUE(hk->currentValues().isEmpty());
}

// The modified flag, not a comparison of values, decides whether finish asks and saves. Code that
// calls setCurrentValue has to raise the flag itself, or the change is lost, as the 7 is here.
TEST_F(AquiferProperty, AnEditWithoutChangesStoresNothing)
{
    ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_HK", 0, -1, -1, kValues));
    auto hk = array();
    ASSERT_TRUE(hk->StartEdit());
    hk->setCurrentValue(0, 7);  // changed in memory, but nobody said so
    ASSERT_TRUE(EditFinishQuestion::finish(*hk, true));
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(stored("MDT_HK", 0), kValues);
    EXPECT_EQ(rows("ModelDataBackup", "MDT_HK"), 0);
}

// The first object ends with its block, so whatever the second one shows must have come from the
// database.
TEST_F(AquiferProperty, AnArrayMadeInCodeIsReadBackByANewObject)
{
    {
        auto hk = array();
        hk->m_qsDisplayName = "HK";
        ASSERT_TRUE(hk->StartEdit());
        hk->setCurrentValues(kValues);
        hk->polygons = {square(8.0)};
        // The plain setters above leave the flag alone, so code that fills an array has to raise
        // it before finishing.
        hk->setModified(true);
        // Called directly with Keep, this stores the edit without going through the question that
        // EditFinishQuestion::finish would ask.
        ASSERT_TRUE(hk->FinishEdit(ZObjectData::EditEnd::Keep));
    }
    // The display name is already there before StartEdit, so the settings are read when the object
    // is made, while values and shapes wait for the edit to start.
    auto again = array(XEnum::MDT_HK, 1.0);
    EXPECT_EQ(again->m_qsDisplayName, "HK");  // the stored settings win over the constructor's
    ASSERT_TRUE(again->StartEdit());
    EXPECT_EQ(again->currentValues(), kValues);
    ASSERT_EQ(again->polygons.size(), 1);
    EXPECT_EQ(again->polygons[0].values.value(0), 8.0);
    EXPECT_FALSE(again->isModified());
    ASSERT_TRUE(EditFinishQuestion::finish(*again, true));
    EXPECT_TRUE(questions.isEmpty());
}

// Two neighbouring layers share one surface: the top of layer n is the bottom of layer n - 1.
// Saving either array must write the other one as well, or the layers would come to overlap or
// gap.
TEST_F(AquiferProperty, ATopSavedBelowTheFirstLayerIsTheBottomOfTheLayerAbove)
{
    auto top = array(XEnum::MDT_CellTop, 0.0);
    top->setCurrentValues(kValues);
    // Layer 0 has nothing above it, so no bottom is written. The save of layer 2 below writes the
    // bottom of layer 1.
    ASSERT_TRUE(top->SaveData(-1, 0, -1));
    EXPECT_TRUE(stored("MDT_CellBottom", 0).isEmpty());
    ASSERT_TRUE(top->SaveData(-1, 2, -1));
    EXPECT_EQ(stored("MDT_CellBottom", 1), kValues);

    // The same link seen from the other side: the bottom of layer 0 is the top of layer 1. Saving
    // the bottom of layer 2, the last one, leaves the tops as they were.
    auto bottom = array(XEnum::MDT_CellBottom, 0.0);
    bottom->setCurrentValues({9, 9, 9, 9, 9, 9});
    ASSERT_TRUE(bottom->SaveData(-1, 2, -1));
    EXPECT_EQ(stored("MDT_CellTop", 2), kValues);  // no layer below the last
    ASSERT_TRUE(bottom->SaveData(-1, 0, -1));
    EXPECT_EQ(stored("MDT_CellTop", 1).value(0), 9.0);
}

TEST_F(AquiferProperty, CopyingALayerCopiesItsShapesAndNeedsASource)
{
    auto hk = array();
    hk->setCurrentValues(kValues);
    hk->polygons = {square(2.0)};
    ASSERT_TRUE(hk->SaveData(-1, 0, -1));
    hk->setModified(false);
    // The last two arguments are the source and target layers. Layer 1 has no row to copy, so the
    // call fails and leaves the flag alone.
    EXPECT_FALSE(hk->CopyLayerData(-1, -1, 1, 2));
    EXPECT_FALSE(hk->isModified());
    // The copy goes straight to the rows of layer 2 and also raises the flag, so an edit that
    // merely copied a layer still counts as changed.
    ASSERT_TRUE(hk->CopyLayerData(-1, -1, 0, 2));
    EXPECT_TRUE(hk->isModified());
    EXPECT_EQ(stored("MDT_HK", 2), kValues);
    QList<ZPolygon2D> polygons;
    ASSERT_TRUE(ZModflowUtility::getPolygonsFromDBXML("m1", "ModelData", "MDT_HK_polygonsXML", 2, -1, -1, polygons));
    EXPECT_EQ(polygons.size(), 1);
}

// The stored numbers spell out their place as layer * 10 + cell: 14 is layer 1, cell 4, which is
// row 1, column 1. A section that mixes up layers, rows or columns therefore shows at once.
TEST_F(AquiferProperty, SectionsReadAndWriteTheStoredLayers)
{
    for (int layer = 0; layer < 3; ++layer) {
        QList<double> values;
        for (int i = 0; i < 6; ++i)
            values << layer * 10 + i;
        ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_HK", layer, -1, -1, values));
    }
    auto hk = array();
    model.packageSet().editingData = hk.get();
    hk->LoadRowSection(-1, -1, 1);
    // A section lists one layer after another. Row 1 holds cells 3 to 5 of each layer, and column
    // 2 holds cells 2 and 5.
    EXPECT_EQ(hk->rowSectionValues(), (QList<double>{3, 4, 5, 13, 14, 15, 23, 24, 25}));
    hk->LoadColumnSection(-1, -1, 2);
    EXPECT_EQ(hk->columnSectionValues(), (QList<double>{2, 5, 12, 15, 22, 25}));

    hk->setRowSectionValue(4, 100);  // layer 1, column 1
    // setRowSectionValue changes the section in memory, at 1 * 3 + 1 = 4; the layer has to be
    // listed as edited separately.
    hk->setSectionEditedLayers({1});
    // Copies row 1 to row 0. Layer 1 ends with the 100 in both rows, so the edited section was
    // used and saved too, and layer 0 is copied although it was not listed as edited.
    hk->CopyRowSection(-1, -1, 1, 0);
    EXPECT_EQ(stored("MDT_HK", 1), (QList<double>{13, 100, 15, 13, 100, 15}));
    EXPECT_EQ(stored("MDT_HK", 0), (QList<double>{3, 4, 5, 3, 4, 5}));
    // The package set holds a plain pointer, which must not outlast the array that this test owns.
    model.packageSet().editingData = nullptr;
}

// The array's own name is the key in the maps it gives out, and a map passed in is searched for
// that key: values offered under MDT_VK leave an MDT_HK array empty.
TEST_F(AquiferProperty, RangesAndDataMapsAreKeyedByTheArray)
{
    auto hk = array();
    EXPECT_EQ(hk->GetValueRangeMap().value("MDT_HK"), (QList<double>{1e-30, 1e30, 0.0}));
    hk->SetDataMap({{"MDT_VK", kValues}});
    EXPECT_TRUE(hk->currentValues().isEmpty());
    hk->SetDataMap({{"MDT_HK", kValues}});
    EXPECT_EQ(hk->GetDataMap().value("MDT_HK"), kValues);
    EXPECT_EQ(hk->getVariables(0, 0, 0).value(0).second, "MDT_HK");
}

TEST_F(AquiferProperty, SettingsKeepThePeriodStatusAndReportABrokenDocument)
{
    {
        auto hk = array();
        // The arguments are the period, its ExistenceFlag and its UseFlag. Giving the two flags
        // different values shows that they are not swapped on the way through the stored settings.
        hk->SetPeriodStatus(1, 1, 0);
        ASSERT_TRUE(hk->SetBasicSettingsXML());
    }
    auto again = array();
    EXPECT_EQ(again->periodDataStatus().value(1).ExistenceFlag, 1);
    EXPECT_EQ(again->periodDataStatus().value(1).UseFlag, 0);
    EXPECT_TRUE(messages.isEmpty());

    // The Header element is never closed, so the document is not well-formed XML. It is written
    // past the array object, as damaged stored data would be.
    ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal("m1", "ModelData", "MDT_HK_BasicSettingsXML",
                                                      "<ObjectData><Header></ObjectData>"));
    // A failed read is reported twice over: by the return value and by one message that begins
    // with the method's name.
    EXPECT_FALSE(again->GetBasicSettingsXML());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("ZModflowAquiferProperty::GetBasicSettingsXML: ")) << messages[0].toStdString();
}

TEST_F(AquiferProperty, APolygonWithoutValueShowsZeroAndKeepsNoValueWhenCancelled)
{
    auto hk = array();
    hk->setCurrentValues(kValues);
    ZPolygon2D polygon(QRectF(0, 20, 30, 20), 0.0, 1);
    // The constructor gave the polygon a value of 0.0; clearing the list makes it a polygon that
    // was never given one.
    polygon.values.clear();
    hk->polygons = {polygon};
    hk->setPickedVertex(0);
    int redraws = 0;
    // Counts redraw requests. One is sent after a cancelled dialog too, so the count goes to 1 and
    // then to 2.
    QObject::connect(hk.get(), &ZModflowPackage::PolygonChanged, [&redraws] { ++redraws; });
    hk->setModified(false);
    {
        ValueDialogAnswer cancel("");
        PackageRecordEdits::editShape(*hk, true, nullptr);
        EXPECT_EQ(cancel.seen, QStringList{"Aquifer Property: 0"});
    }
    // The 0 offered in the dialog is for display. Cancelling leaves the marker -999999999 as the
    // polygon's value, so that a polygon without a value does not quietly become one with the
    // value 0.
    EXPECT_EQ(hk->polygons[0].values, QList<double>{-999999999.0});
    EXPECT_FALSE(hk->isModified());
    EXPECT_EQ(redraws, 1);
    {
        ValueDialogAnswer five("5");
        PackageRecordEdits::editShape(*hk, true, nullptr);
    }
    EXPECT_EQ(hk->polygons[0].values, QList<double>{5.0});
    EXPECT_TRUE(hk->isModified());
    EXPECT_EQ(hk->currentValues(), kValues);  // the value is the polygon's until it is applied
    EXPECT_EQ(redraws, 2);
}

TEST_F(AquiferProperty, PolygonStatisticsCountActiveCellsOnly)
{
    model.grid().currentLayer = 1;
    // Written for layer 1, the current layer. A nonzero entry makes a cell active, -1 included, so
    // cells 0, 2, 4 and 5 count: 1 + 3 + 5 + 6 = 15, and 15 / 4 = 3.75.
    ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_IBOUND", 1, -1, -1, {1, 0, 1, 0, 1, -1}));
    auto hk = array();
    hk->setCurrentValues(kValues);
    hk->polygons = {ZPolygon2D(QRectF(0, 20, 30, 20), 1.0, 1)};
    hk->setPickedVertex(0);
    hk->DisplayPolygonStatistics();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "Number of cells = 6\nNumber of active cells = 4\nSum of active cell values = 15\n"
                                  "Averge active cell value = 3.75");

    // With no active cell the average is given as 0 and not as the result of dividing by zero.
    ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_IBOUND", 1, -1, -1, {0, 0, 0, 0, 0, 0}));
    messages.clear();
    hk->DisplayPolygonStatistics();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].endsWith("Number of active cells = 0\nSum of active cell values = 0\n"
                                            "Averge active cell value = 0"));
}

TEST_F(AquiferProperty, ResettingTheEntireModelStoresEveryLayerAndItsNeighbours)
{
    auto top = array(XEnum::MDT_CellTop, 0.0);
    top->setCurrentValues(kValues);
    {
        // The second argument picks the entire model in the dialog's scope box, which is offered
        // because this array has layers.
        ValueDialogAnswer all("12.5", 1);
        PackageRecordEdits::reset(*top, nullptr);
        EXPECT_EQ(all.scopeShown, QList<bool>{true});
    }
    // All three layers hold the new value in their rows, though one layer at most is in memory.
    for (int layer = 0; layer < 3; ++layer)
        EXPECT_EQ(stored("MDT_CellTop", layer), filled(6, 12.5)) << layer;
    // The top of layer 2 carries over to the bottom of layer 1. The bottom of layer 2 stays empty,
    // as there is no layer 3 whose top could set it.
    EXPECT_EQ(stored("MDT_CellBottom", 1), filled(6, 12.5));
    EXPECT_TRUE(stored("MDT_CellBottom", 2).isEmpty());
    EXPECT_TRUE(top->isModified());

    // A two-dimensional array has no layers to choose from, so the dialog hides the scope and the
    // value is stored once, under layer -1.
    auto area = array(XEnum::MDT_SandBox1, 0.0);
    area->setTwoDimensional(true);
    {
        ValueDialogAnswer one("3");
        PackageRecordEdits::reset(*area, nullptr);
        EXPECT_EQ(one.scopeShown, QList<bool>{false});
    }
    EXPECT_EQ(stored("MDT_SandBox1", -1), filled(6, 3.0));
    EXPECT_TRUE(stored("MDT_SandBox1", 0).isEmpty());
}

TEST_F(AquiferProperty, TheCurrentCellIsEditedAndPastedInTheLoadedLayer)
{
    model.grid().currentLayer = 1;
    model.grid().currentColumn = 2;
    model.grid().currentRow = 1;
    auto hk = array();
    hk->setCurrentValues(kValues);
    // setCurrentValues fills the memory without saying which layer it is, so the test names the
    // grid's current layer itself.
    hk->setLoadedLayer(1);
    hk->setModified(false);
    // Reads cell 2 + 3 * 1 = 5, whose value is 6, and keeps that value in currentCellValue, ready
    // to be pasted.
    EXPECT_EQ(hk->GetCurrentCellValue(), 6.0);
    EXPECT_FALSE(hk->SetCurrentCellValue());  // the same value: nothing changes
    EXPECT_FALSE(hk->isModified());

    // The kept 6 is pasted in column 0 of row 1, which is cell 0 + 3 * 1 = 3. The 4 there differs,
    // so this time the call returns true and raises the flag.
    model.grid().currentColumn = 0;
    EXPECT_TRUE(hk->SetCurrentCellValue());
    EXPECT_EQ(hk->currentValues(), (QList<double>{1, 2, 3, 6, 5, 6}));
    EXPECT_TRUE(hk->isModified());

    {
        // The dialog starts from the value just pasted. The 7 typed goes to the cell and to
        // currentCellValue, so it would be the next value pasted.
        ValueDialogAnswer seven("7");
        PackageRecordEdits::editCurrentCell(*hk, nullptr);
        EXPECT_EQ(seven.seen, QStringList{"Horizontal Hydraulic Conductivity: 6"});
    }
    EXPECT_EQ(hk->currentValues().value(3), 7.0);
    EXPECT_EQ(hk->currentCellValue, 7.0);
}


TEST_F(AquiferProperty, RefiningTheGridResamplesEveryStoredLayer)
{
    // Layer n holds [a b c / d e f] = 10n + [1 2 3 / 4 5 6].
    for (int layer = 0; layer < 3; ++layer)
        ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_T", layer, -1, -1,
                                                     affine(kValues, 1, 10 * layer)));
    // The lists give, for each old column, row and layer, the number of parts it is split into: 1
    // + 2 + 1 = 4 columns, 2 + 1 = 3 rows and 2 + 1 + 1 = 4 layers.
    auto t = array(XEnum::MDT_T, 0.0);
    t->RefineGridData({1, 2, 1}, {2, 1}, {2, 1, 1}, nullptr, -1, -1);
    EXPECT_EQ(t->newColumnCount, 4);
    EXPECT_EQ(t->newRowCount, 3);
    // Splitting within a layer repeats values: 1 2 3 becomes 1 2 2 3, and that row appears twice
    // because old row 0 is split.
    const QList<double> resampled = QList<double>{1, 2, 2, 3} + QList<double>{1, 2, 2, 3} + QList<double>{4, 5, 5, 6};
    // Old layers 2 and 1 become new layers 3 and 2; old layer 0 is split into new layers 1 and
    // 0, and transmissivity is shared between them.
    EXPECT_EQ(stored("MDT_T", 3), affine(resampled, 1, 20));
    EXPECT_EQ(stored("MDT_T", 2), affine(resampled, 1, 10));
    EXPECT_EQ(stored("MDT_T", 1), affine(resampled, 0.5, 0));
    EXPECT_EQ(stored("MDT_T", 0), affine(resampled, 0.5, 0));
    EXPECT_EQ(t->endColumn, 4);
    EXPECT_EQ(t->endRow, 3);

    // Mass loading is divided among the new cells of a split column or row.
    auto load = array(XEnum::MDT_MT3DSSM_MassLoading, 0.0);
    // RefineGridData is not used here, so the test sets the row or column count itself before
    // calling a single step.
    load->setCurrentValues(kValues);
    load->newRowCount = 2;
    EXPECT_EQ(load->RefineColumns({1, 2, 1}), 4);
    // The split column's 2 becomes 1 + 1 and its 5 becomes 2.5 + 2.5, so the total stays 21.
    // Repeating the values, as for transmissivity, would add load to the model.
    EXPECT_EQ(load->currentValues(), (QList<double>{1, 1, 1, 3, 4, 2.5, 2.5, 6}));
    load->newColumnCount = 4;
    EXPECT_EQ(load->RefineRows({1, 1}), 2);  // nothing split: unchanged
    EXPECT_EQ(load->currentValues().size(), 8);
}

// Layer 0 runs from 100 down to 90 and is cut into four parts of 2.5, so each new bottom is the
// next top. Old layers 1 and 2 keep their elevations and move down to places 4 and 5.
TEST_F(AquiferProperty, SplittingALayerGivesSubLayersOfEqualThickness)
{
    storeTenMetreLayers();
    model.RefineCellTopsBottomsLayers({4, 1, 1});
    const double tops[] = {100, 97.5, 95, 92.5, 90, 80};
    const double bottoms[] = {97.5, 95, 92.5, 90, 80, 70};
    for (int layer = 0; layer < 6; ++layer) {
        EXPECT_EQ(stored("MDT_CellTop", layer), filled(6, tops[layer])) << layer;
        EXPECT_EQ(stored("MDT_CellBottom", layer), filled(6, bottoms[layer])) << layer;
    }

    // Splitting the last column gives 4 columns by 2 rows, hence 8 values in a resampled layer.
    model.RefineCellTopsBottomsInPlane({1, 1, 2}, {1, 1});
    EXPECT_EQ(stored("MDT_CellTop", 1).size(), 8);
    EXPECT_EQ(stored("MDT_CellBottom", 2).size(), 8);
    EXPECT_EQ(stored("MDT_CellTop", 5).size(), 6);  // beyond the grid's three layers
}

TEST_F(AquiferProperty, AnAddedPolygonWithAMovedVertexComesBackInTheNextEdit)
{
    model.grid().currentLayer = 0;
    {
        auto hk = array();
        model.packageSet().editingData = hk.get();
        ASSERT_TRUE(hk->StartEdit());
        // No call to setModified follows, yet finish asks its question, so adding polygons raises
        // the flag itself.
        hk->AddPolygons({rectangle(0, 0, 20, 20, 1, 1.0)});
        // Moved directly in memory after the add: the saved shape must be the one present when the
        // edit ends, not the one first passed in.
        hk->polygons[0].points[0] = ZPoint2D(-5, 25);
        ASSERT_TRUE(EditFinishQuestion::finish(*hk, true));
        EXPECT_EQ(questions.size(), 1);
        model.packageSet().editingData = nullptr;
    }
    // Another layer is opened in between, to show that the polygon was stored for layer 0 alone.
    model.grid().currentLayer = 1;
    auto other = array();
    ASSERT_TRUE(other->StartEdit());
    EXPECT_TRUE(other->polygons.isEmpty());
    ASSERT_TRUE(EditFinishQuestion::finish(*other, true));

    model.grid().currentLayer = 0;
    auto again = array();
    ASSERT_TRUE(again->StartEdit());
    ASSERT_EQ(again->polygons.size(), 1);
    EXPECT_EQ(again->polygons[0].points[0].x, -5.0);
    EXPECT_EQ(again->polygons[0].points[0].y, 25.0);
    EXPECT_EQ(again->polygons[0].Name, "polygon #1");
}

// A row section of tops is kept beside a linked section holding the bottoms. A pasted top must
// change the section, the linked bottom one layer up and, if its layer is loaded, the current
// values; saving then writes both arrays.
TEST_F(AquiferProperty, APastedTopInARowSectionMovesTheBottomOfTheLayerAbove)
{
    storeTenMetreLayers();
    model.grid().currentLayer = 2;
    auto top = array(XEnum::MDT_CellTop, 0.0);
    model.packageSet().editingData = top.get();
    top->setCurrentValues(filled(6, 80.0));
    top->LoadRowSection(-1, -1, 1);
    ASSERT_EQ(top->linkedRowSectionValues(), (QList<double>{90, 90, 90, 80, 80, 80, 70, 70, 70}));
    top->setModified(false);

    // The argument is a cell number for the whole grid, here 2 + 3 * 5 = 17. The value found is
    // kept in rowSectionCellValue for the calls below.
    top->GetRowSectionCellValue(2 + 3 * (1 + 2 * 2));  // column 2, row 1, layer 2
    EXPECT_EQ(top->rowSectionCellValue, 80.0);
    EXPECT_FALSE(top->SetRowSectionCellValue(2, 1, 2));  // already that value
    EXPECT_FALSE(top->isModified());

    top->rowSectionCellValue = 85;
    // The arguments are layer, row and column. In the section this is 2 * 3 + 1 = 7, in the linked
    // one 1 * 3 + 1 = 4, and in the loaded layer 1 + 3 * 1 = 4.
    ASSERT_TRUE(top->SetRowSectionCellValue(2, 1, 1));
    EXPECT_EQ(top->rowSectionValues()[7], 85.0);
    EXPECT_EQ(top->linkedRowSectionValues()[4], 85.0);  // bottom of layer 1, same column
    EXPECT_EQ(top->currentValues()[4], 85.0);           // the loaded layer is layer 2
    // Layer 1 is listed although its own top was not touched, because its bottom was.
    EXPECT_EQ(top->sectionEditedLayers(), (QList<int>{2, 1}));
    ASSERT_TRUE(top->SetRowSectionCellValue(0, 1, 0));  // layer 0 has no layer above
    EXPECT_EQ(top->sectionEditedLayers(), (QList<int>{2, 1, 0}));

    // Writes the listed layers back to both arrays and then empties the list. In layer 0 the 85
    // lands in cell 3, which is row 1, column 0.
    top->SaveRowSection(-1, -1, 1, false);
    EXPECT_EQ(stored("MDT_CellTop", 2), (QList<double>{80, 80, 80, 80, 85, 80}));
    EXPECT_EQ(stored("MDT_CellBottom", 1), (QList<double>{80, 80, 80, 80, 85, 80}));
    EXPECT_EQ(stored("MDT_CellTop", 0), (QList<double>{100, 100, 100, 85, 100, 100}));
    EXPECT_TRUE(top->sectionEditedLayers().isEmpty());
    model.packageSet().editingData = nullptr;
}

TEST_F(AquiferProperty, MovingToAnotherLayerStoresTheLeftLayerOnlyWhileEdited)
{
    // Layer 1 holds the values of layer 0 plus one, so the checks can tell which layer was loaded.
    for (int layer = 0; layer < 2; ++layer)
        ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_HK", layer, -1, -1, affine(kValues, 1, layer)));
    auto hk = array();
    hk->LoadData(-1, 0, -1, true, true);
    hk->setCurrentValue(0, 50);
    hk->ChangeLayer(-1, -1, 0, 1);  // not the edited object: layer 0 is not stored
    EXPECT_EQ(stored("MDT_HK", 0), kValues);
    // The new layer is loaded in either case; what was typed in the old one, the 50, is simply
    // dropped.
    EXPECT_EQ(hk->currentValues(), affine(kValues, 1, 1));
    EXPECT_EQ(hk->loadedLayer(), 1);

    // Being the package set's editingData is what makes ChangeLayer store the layer it leaves. The
    // 60 now reaches layer 1 before layer 0 is loaded.
    model.packageSet().editingData = hk.get();
    hk->setCurrentValue(0, 60);
    hk->ChangeLayer(-1, -1, 1, 0);
    EXPECT_EQ(stored("MDT_HK", 1).value(0), 60.0);
    EXPECT_EQ(hk->currentValues(), kValues);
    model.packageSet().editingData = nullptr;
}

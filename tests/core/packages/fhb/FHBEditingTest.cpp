// Editing the flow-and-head boundary cells on a 3 x 2 grid of three layers: the cell editor's
// requests, highlights and drawing values, section copies, resets, layer and slice copies,
// refinement, the shapes' values and the shapefile of the current layer.
#include "core/model/SmallGridProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/model/PackageShapes.h"
#include "core/model/cell.h"
#include "core/packages/fhb/ZModflowFHBPackage.h"
#include "core/shapes/ZBaseline2D.h"
#include "support/RequestEdits.h"

#include <gtest/gtest.h>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <QFileInfo>

// Named apart from the package test sharing its unity batch.
namespace fhbediting {

using Fhb = ZModflowFHBPackage;
using Cell = ZModflowFHBCell;
// Shape records below give the type as a plain number: 1 is a specified head, 2 a specified flow,
// and 0 means no boundary.
constexpr int kHead = Cell::SpecifiedHead;
constexpr int kFlow = Cell::SpecifiedFlow;
// Stands for a time without a value; scaling by area, length or refinement must leave it as it is.
constexpr double kNoValue = ModflowCell::NoValue;

Cell fhbCell(int layer, int row, int column, int type, const QList<double>& var = {1}, int face = 0)
{
    // The constructor takes the column before the row, while this helper and the tests give the
    // row first.
    Cell c(layer, column, row, type);
    c.var = var;
    c.direction = face;
    // The grid's 3 columns and 2 rows, from which the cell gets its 2D index. Copying the returned
    // cell also copies its FHBCellID, which several tests use to make cells that share a key.
    c.placeInGrid(3, 2);
    return c;
}

// One piece of a shape in one grid cell, as the intersection step hands it over. For polygons
// `values` holds type and face; for polylines it holds the length of the piece.
cell record(int index2D, const QString& id, const QList<double>& values, const QList<double>& var)
{
    cell r;
    r.index = index2D;
    r.id = id;
    r.values = values;
    r.var = var;
    r.conc = {0.5};
    return r;
}

// Edits run through `testsupport::editCell` with `editor` in the dialog's place. `answerWith` sets
// what it returns, and `shown` keeps the request as it arrived.
class FHBEditingTest : public ::testing::Test, public SmallGridProject
{
protected:
    FHBEditingTest() : SmallGridProject(3)
    {
        setPeriods(*dis, {1, 1});
        fhb = std::make_unique<Fhb>(model->packageParts(), nullptr);
    }
    // The editor answers with these cells (and scope); what it was shown is kept.
    void answerWith(const QList<Cell>& cells, bool accept = true, bool wholeModel = false)
    {
        editor = [this, cells, accept, wholeModel](Fhb&, Fhb::EditRequest& request) {
            // Copied before the request is changed, so `shown` holds what the package offered and
            // not the answer.
            shown = request;
            request.cells = cells;
            request.wholeModel = wholeModel;
            return accept;
        };
    }
    // One edit with the editor in the dialog's place.
    void edit(CellEditPlace place, int layer = 0, int row = 0, int column = 0)
    {
        // Passes the `editor` member, so a test calls `answerWith` first.
        testsupport::editCell(*fhb, place, editor, layer, row, column);
    }

    std::function<bool(Fhb&, Fhb::EditRequest&)> editor;
    void setCurrentCell(int layer, int row, int column)
    {
        model->grid().currentLayer = layer;
        model->grid().currentRow = row;
        model->grid().currentColumn = column;
    }
    int cellsOfLayer(int layer) const
    {
        return int(std::count_if(fhb->m_cells.begin(), fhb->m_cells.end(),
                                 [layer](const Cell& c) { return c.Layer == layer; }));
    }

    std::unique_ptr<Fhb> fhb;
    Fhb::EditRequest shown;
};

TEST_F(FHBEditingTest, HighlightsAverageTheGridCellsCellsAndFlowsDrawBelowZero)
{
    // Two instances share the grid cell at row 1 and column 2, index 5; the third lies in another
    // layer and row.
    fhb->m_cells = {fhbCell(0, 1, 2, kHead, {1}, 1), fhbCell(0, 1, 2, kFlow, {1}, 4), fhbCell(1, 0, 0, kFlow)};
    QList<double> expected = {0, 0, 0, 0, 0, 0};
    // The types 1 and 2 average to 1.5. With the fill parameter at 1 the faces are averaged
    // instead: (1 + 4) / 2 = 2.5.
    expected[5] = 1.5;
    EXPECT_EQ(fhb->LayerHighlightValues(0), expected) << "boundary types 1 and 2";
    fhb->setFloodFillParameter(1);
    expected[5] = 2.5;
    EXPECT_EQ(fhb->LayerHighlightValues(0), expected) << "faces 1 and 4";

    QList<double> section;
    // Values run layer by layer, so layer 0, column 2 is at index 2. The cell of layer 1 is in row
    // 0 and does not show.
    fhb->ShowRowSection(1, [&section](const QList<double>& values) { section = values; });
    EXPECT_EQ(section, (QList<double>{0, 0, 2.5, 0, 0, 0, 0, 0, 0})) << "three layers of three columns";

    fhb->RefreshDisplayCells(0);
    // The list covers all three cells, the one of layer 1 included.
    ASSERT_EQ(fhb->displayCells().size(), 3);
    EXPECT_EQ(fhb->displayCells().at(0).values[0], 2.0) << "specified head: the third colour";
    EXPECT_EQ(fhb->displayCells().at(1).values[0], -1.0) << "specified flow: the first colour";
}

TEST_F(FHBEditingTest, TheEditorKeepsOnlyHeadsAndFlowsAtTheEditedGridCell)
{
    setCurrentCell(0, 0, 0);
    answerWith({Cell(0, 0, 0, 0)});
    edit(CellEditPlace::CurrentCell);
    ASSERT_EQ(shown.cells.size(), 1);
    EXPECT_EQ(shown.cells.at(0).mBDType, 0) << "an empty grid cell opens one \"None\" instance";
    EXPECT_TRUE(fhb->m_cells.isEmpty()) << "and OK leaves it empty";

    // A section cell away from the current cell: the instances go to the edited cell, and a key
    // that a reset shares with other cells is not taken over.
    const Cell shared = fhbCell(0, 1, 1, kFlow);
    Cell sharedCopy = shared;
    sharedCopy.Column = 2;
    fhb->m_cells = {shared, sharedCopy};
    // Concentrations are kept by key, not by cell, so this one entry serves both cells.
    fhb->periodData.cell_conc.insert(shared.FHBCellID, {7});
    Cell edited = shared;
    edited.conc = {9};
    // The second answer says row 0, column 0. Both answers must still land on row 1, column 1, the
    // cell being edited.
    answerWith({edited, Cell(0, 0, 0, kHead)});
    edit(CellEditPlace::RowSection, 0, 1, 1);
    // The copy in column 2 stays first, and the two answers follow it in place of the old
    // instance.
    ASSERT_EQ(fhb->m_cells.size(), 3);
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(fhb->m_cells.at(i).Column, 1) << i;
        EXPECT_EQ(fhb->m_cells.at(i).Row, 1) << i;
        EXPECT_EQ(fhb->m_cells.at(i).cellindex2D, 4) << i;
    }
    EXPECT_NE(fhb->m_cells.at(1).FHBCellID, shared.FHBCellID);
    EXPECT_EQ(fhb->periodData.cell_conc.value(shared.FHBCellID), QList<double>{7}) << "the other cell's entry stays";
    EXPECT_EQ(fhb->periodData.cell_conc.value(fhb->m_cells.at(1).FHBCellID), QList<double>{9});
    EXPECT_EQ(fhb->rowSectionCells.size(), 2) << "the section's buffer holds the cells just edited";

    const int before = fhb->m_cells.size();
    answerWith({fhbCell(0, 0, 0, kFlow)}, false);
    edit(CellEditPlace::RowSection, 0, 0, 0);
    EXPECT_EQ(fhb->m_cells.size(), before) << "Cancel changes nothing";
}

TEST_F(FHBEditingTest, PastingGivesNewKeysAndAnEmptyBufferEmptiesTheTarget)
{
    Cell source = fhbCell(0, 0, 0, kFlow);
    source.conc = {3};
    const Cell target = fhbCell(1, 1, 2, kHead);
    Cell sharing = target;
    sharing.Layer = 2;
    // `target` and `sharing` have one key in two layers, so the key's concentrations must outlive
    // the first of them.
    fhb->m_cells = {source, target, sharing};
    fhb->periodData.cell_conc.insert(target.FHBCellID, {4});

    fhb->GetRowSectionCellValue(0);
    // The same buffer is pasted twice: each paste needs a key of its own, or editing one copy's
    // concentrations would change the other's.
    ASSERT_TRUE(fhb->SetRowSectionCellValue(0, 1, 0));
    ASSERT_TRUE(fhb->SetRowSectionCellValue(0, 1, 1));
    const Cell first = fhb->cellsAt(0, 1, 0).value(0);
    const Cell second = fhb->cellsAt(0, 1, 1).value(0);
    EXPECT_NE(first.FHBCellID, second.FHBCellID);
    EXPECT_NE(first.FHBCellID, source.FHBCellID);
    EXPECT_EQ(fhb->periodData.cell_conc.value(first.FHBCellID), QList<double>{3});
    EXPECT_EQ(fhb->periodData.cell_conc.value(second.FHBCellID), QList<double>{3});

    // An empty buffer is a valid source and clears the grid cell it is pasted on.
    fhb->rowSectionCells.clear();
    fhb->SetRowSectionCellValue(1, 1, 2);
    EXPECT_TRUE(fhb->cellsAt(1, 1, 2).isEmpty());
    EXPECT_TRUE(fhb->periodData.cell_conc.contains(target.FHBCellID)) << "a cell of layer 3 still carries the key";
    fhb->SetRowSectionCellValue(2, 1, 2);
    EXPECT_FALSE(fhb->periodData.cell_conc.contains(target.FHBCellID)) << "dropped with the last cell";
}

TEST_F(FHBEditingTest, ResetFillsTheCurrentLayerOrTheModelWithOneKeyPerEditedCell)
{
    const Cell other = fhbCell(1, 0, 0, kHead);
    fhb->m_cells = {fhbCell(0, 0, 1, kHead), other};
    setCurrentCell(0, 0, 1);
    const Cell flow = fhbCell(0, 0, 0, kFlow);
    answerWith({flow});
    edit(CellEditPlace::Reset);
    EXPECT_EQ(shown.role, Fhb::EditRequest::Reset);
    // The layer's head is gone and all six grid cells hold the flow.
    ASSERT_EQ(cellsOfLayer(0), 6);
    EXPECT_EQ(cellsOfLayer(1), 1) << "other layers untouched";
    // The condition lets cells of other layers pass and demands the shared key in layer 0 only.
    for (const Cell& c : fhb->m_cells)
        EXPECT_TRUE(c.Layer != 0 || c.FHBCellID == flow.FHBCellID) << "one key for the reset's copies";
    EXPECT_TRUE(fhb->periodData.cell_conc.contains(flow.FHBCellID));
    bool found = false;
    EXPECT_EQ(fhb->GetCells(-1, found).size(), 7) << "stored at once";

    // Editing one of the copies gives it a key of its own; the others keep theirs.
    answerWith({flow});
    // The answer still carries the reset's key, which five other cells use, so the package has to
    // replace it.
    edit(CellEditPlace::RowSection, 0, 1, 2);
    EXPECT_NE(fhb->cellsAt(0, 1, 2).value(0).FHBCellID, flow.FHBCellID);
    EXPECT_EQ(fhb->cellsAt(0, 0, 0).value(0).FHBCellID, flow.FHBCellID);

    answerWith({Cell(0, 0, 0, 0)});
    edit(CellEditPlace::Reset);
    EXPECT_EQ(cellsOfLayer(0), 0) << "no head or flow: the layer is emptied";
    // An empty answer with the whole model as its scope also removes the cell of layer 1, which
    // the resets of the current layer had left.
    answerWith({}, true, true);
    edit(CellEditPlace::Reset);
    EXPECT_TRUE(fhb->m_cells.isEmpty()) << "the whole model";
}

TEST_F(FHBEditingTest, SliceAndLayerCopiesAndPeriodDeletion)
{
    Cell inRow0 = fhbCell(0, 0, 1, kFlow);
    fhb->m_cells = {inRow0, fhbCell(1, 1, 0, kHead)};
    ASSERT_TRUE(fhb->CopySectionData(false, 0, -1, 0, 1));
    // The copy runs through the layers: row 0 is empty in layer 1, so row 1 loses its head there
    // and gains the flow in layer 0.
    ASSERT_EQ(fhb->m_cells.size(), 2) << "row 1's cell replaced by row 0's copy";
    EXPECT_EQ(fhb->m_cells.at(1).Row, 1);
    EXPECT_EQ(fhb->m_cells.at(1).FHBCellID, inRow0.FHBCellID) << "a slice copy shares its source's key";

    ASSERT_TRUE(fhb->SaveCells(-1, {inRow0, fhbCell(2, 0, 0, kHead)}));
    // Layer copies work on the stored cells, not on `m_cells`, which is why the results are read
    // with `GetCells` and later with a new load.
    ASSERT_TRUE(fhb->CopyLayerData(0, -1, 1, 2)) << "from an empty layer";
    bool found = false;
    const QList<Cell> stored = fhb->GetCells(-1, found);
    ASSERT_EQ(stored.size(), 1) << "the target layer is emptied";
    ASSERT_TRUE(fhb->CopyLayerData(0, -1, 0, 1));
    fhb->LoadData(0, -1, -1, false, false);
    ASSERT_EQ(fhb->m_cells.size(), 2) << "the next load reads the copy";
    EXPECT_EQ(fhb->m_cells.at(1).Layer, 1);
    // Unlike a slice copy, a layer copy gets a key of its own.
    EXPECT_NE(fhb->m_cells.at(1).FHBCellID, inRow0.FHBCellID);

    fhb->periodData.cell_conc.insert(inRow0.FHBCellID, {1});
    // Period 0 is the one loaded, so only its deletion may clear the concentrations in memory.
    fhb->DeletePeriodData(1);
    EXPECT_FALSE(fhb->periodData.cell_conc.isEmpty()) << "another period's deletion keeps the loaded concentrations";
    fhb->DeletePeriodData(0);
    EXPECT_TRUE(fhb->periodData.cell_conc.isEmpty());
}

TEST_F(FHBEditingTest, RefinementSharesFlowsAndCarriesEachPeriodsConcentrations)
{
    const Cell flow = fhbCell(0, 0, 0, kFlow, {10, kNoValue, 6});
    const Cell head = fhbCell(0, 1, 2, kHead, {4});
    fhb->m_cells = {flow, head};
    fhb->periodData.cell_conc.insert(flow.FHBCellID, {8});
    ASSERT_TRUE(fhb->SaveData(0, -1, -1));

    // The result is the number of columns after refinement, here still three.
    EXPECT_EQ(fhb->RefineColumns({1, 1, 1}), 3);
    EXPECT_EQ(fhb->m_cells.size(), 2) << "counts of 1 change nothing";

    // Column 0 is split in two and row 0 in three, so the flow's grid cell becomes six. The first
    // call, for -1, refines the cell list; the second, for 0, the concentrations of that period.
    fhb->RefineGridPeriod({2, 1, 1}, {3, 1}, {1, 1, 1}, -1, nullptr);
    fhb->RefineGridPeriod({2, 1, 1}, {3, 1}, {1, 1, 1}, 0, nullptr);
    ASSERT_EQ(fhb->m_cells.size(), 7);
    QSet<QString> keys;
    for (int i = 0; i < 6; ++i) {
        const Cell& part = fhb->m_cells.at(i);
        // Flows are divided among the six parts, 10 / 6 and 6 / 6 = 1, so their total stays the
        // same. The missing value stays missing.
        EXPECT_DOUBLE_EQ(part.var.at(0), 10.0 / 6) << i;
        EXPECT_EQ(part.var.at(1), kNoValue) << i;
        EXPECT_DOUBLE_EQ(part.var.at(2), 1.0) << i;
        keys.insert(part.FHBCellID);
    }
    EXPECT_EQ(keys.size(), 6) << "every new cell has its own key";
    EXPECT_EQ(fhb->m_cells.at(6).var, QList<double>{4}) << "heads are copied";
    // Column 2 moves to 2 + 1 = 3 and row 1 to 1 + 2 = 3, behind the new columns and rows.
    EXPECT_EQ(fhb->m_cells.at(6).Column, 3);
    EXPECT_EQ(fhb->m_cells.at(6).Row, 3);
    bool found = false;
    const ZFHBPeriodData refined = fhb->ReadPeriodData(0, found);
    ASSERT_TRUE(found);
    // Concentrations are copied whole to each part, not divided. The head had none and gets an
    // empty list.
    EXPECT_EQ(refined.cell_conc.value(fhb->m_cells.at(5).FHBCellID), QList<double>{8});
    EXPECT_EQ(refined.cell_conc.value(fhb->m_cells.at(6).FHBCellID), QList<double>{});
}

TEST_F(FHBEditingTest, PolygonValuesMakeCellsOfTheCurrentLayerWithFlowsPerArea)
{
    dis->DELR = {100, 10, 10};
    dis->DELC = {50, 10};
    // Edges and grid points are worked out again after the widths change, so the geometry agrees
    // with them.
    dis->UpdateEdgeCoordinates();
    dis->UpdateGridPoints();
    model->grid().currentLayer = 1;
    const Cell kept = fhbCell(0, 0, 0, kHead);
    fhb->m_cells = {kept, fhbCell(1, 0, 0, kHead), fhbCell(1, 0, 1, kHead)};
    // Every operation code replaces.
    for (int code : {0, 1, 5}) {
        fhb->ApplyPolygonIntersections(code,
                                       {record(0, "p1", {2, 3}, {2.0, kNoValue}), record(1, "p2", {1, 0}, {5.5}),
                                        record(2, "p3", {0, 0}, {1})},
                                       -1);
        // The kept head of layer 0 and the cells of p1 and p2; p3 has type 0 and makes none. The
        // count stays 3 in each round, so a second pass replaces and does not add.
        ASSERT_EQ(fhb->m_cells.size(), 3) << code;
        EXPECT_EQ(fhb->m_cells.at(0).FHBCellID, kept.FHBCellID) << "other layers keep theirs";
        const Cell& flow = fhb->m_cells.at(1);
        EXPECT_EQ(flow.mBDType, kFlow);
        EXPECT_EQ(flow.direction, 3);
        EXPECT_EQ(flow.m_id, "p1");
        EXPECT_EQ(flow.var, (QList<double>{10000.0, kNoValue})) << "2.0 per area over 100 x 50";
        EXPECT_EQ(fhb->m_cells.at(2).var, QList<double>{5.5}) << "heads copied";
        EXPECT_EQ(fhb->periodData.cell_conc.value(flow.FHBCellID), QList<double>{0.5});
    }
    bool found = false;
    EXPECT_EQ(fhb->GetCells(-1, found).size(), 3) << "stored at once";

    fhb->ApplyPolygonIntersections(0, {record(2, "p", {2, 0}, {1})}, 0);
    EXPECT_TRUE(fhb->cellsAt(1, 0, 2).isEmpty()) << "one value changes only cells already there";
    // Selector 0 applies the type alone: the flow turns into a head but the 5 does not reach its
    // face, and the type 0 takes the other cell away.
    fhb->ApplyPolygonIntersections(0, {record(0, "p", {1, 5}, {1}), record(1, "p", {0, 0}, {1})}, 0);
    ASSERT_EQ(fhb->m_cells.size(), 2) << "type 0 removes the cell";
    EXPECT_EQ(fhb->m_cells.at(1).mBDType, kHead);
    EXPECT_EQ(fhb->m_cells.at(1).direction, 3) << "selector 0 leaves the face";
    fhb->ApplyPolygonIntersections(0, {record(0, "p", {1, 5}, {3})}, 2);
    // Selector 2 sets the values; the cell is a head by now, so 3 is not multiplied by its area.
    EXPECT_EQ(fhb->m_cells.at(1).var, QList<double>{3});
}

TEST_F(FHBEditingTest, PolylinePiecesMakeOneCellEachWithFlowsPerLength)
{
    ZBaseline2D line(0);
    line.m_id = "l1";
    // A polyline's cells take type and face from its properties, found by the record's id, as the
    // record itself has only the length.
    line.properties = {kFlow, ZModflowFHBCell::kLateralFaces};
    fhb->polylines = {line};
    struct Case {
        int coordinateSystem;
        int lengthUnit;
        double expected;
    };
    // Geographic projects measure pieces in metres (unit 0 feet, 1 metres); Cartesian ones in
    // model units.
    for (const Case& c : {Case{0, 0, 328.0839895013123}, Case{0, 1, 100.0}, Case{1, 0, 100.0}}) {
        // A flow per length of 1.0 over a piece of 100 metres gives 100 in metres and 100 / 0.3048
        // = 328.08 in feet.
        session.coordinateSystemId = c.coordinateSystem;
        model->lengthUnit = c.lengthUnit;
        fhb->ApplyPolylineIntersections(true, {record(4, "l1", {100}, {1.0}), record(4, "l1", {20}, {1.0})}, -1);
        ASSERT_EQ(fhb->m_cells.size(), 2) << "a cell crossed twice holds two cells";
        EXPECT_DOUBLE_EQ(fhb->m_cells.at(0).var.at(0), c.expected) << c.coordinateSystem << " " << c.lengthUnit;
        EXPECT_EQ(fhb->m_cells.at(0).direction, ZModflowFHBCell::kLateralFaces);
    }
    fhb->ApplyPolylineIntersections(true, {record(4, "gone", {100}, {1.0})}, -1);
    EXPECT_TRUE(fhb->m_cells.isEmpty()) << "a piece of a polyline no longer there makes no cell";
}

TEST_F(FHBEditingTest, ShapeEditorsPadTheShapesValuesAlsoOnCancel)
{
    fhb->BDTIM = {0, 1, 2};
    fhb->polygons = {rectangle(0, 0, 30, 20, 0, kNoValue)};
    // The shape starts without values, so that whatever the check finds was filled in by opening
    // the editor.
    fhb->polygons[0].values.clear();
    fhb->setPickedVertex(0);
    testsupport::editShape(*fhb, true, [](Fhb&, Fhb::EditRequest&) { return false; });
    EXPECT_EQ(fhb->polygons.at(0).values, (QList<double>{1.0, 0.0, kNoValue, kNoValue}));

    // Cleared so that the mark found at the end comes from the accepted edit.
    fhb->setModified(false);
    testsupport::editShape(*fhb, true, [](Fhb&, Fhb::EditRequest& request) {
        request.values = {2, 7};
        request.timeSeries = {4};
        return true;
    });
    EXPECT_EQ(fhb->polygons.at(0).values, (QList<double>{2, 7}));
    EXPECT_EQ(fhb->polygons.at(0).var, QList<double>{4});
    EXPECT_TRUE(fhb->isModified());
}

TEST_F(FHBEditingTest, TheMenusReplaceOfAllPolylinesPadsEveryVertexSeriesToTheTimes)
{
    fhb->BDTIM = {0, 1, 2};
    ZBaseline2D line(0);
    line.m_id = "l1";
    // The line runs through all three columns within one row of the grid.
    line.AppendVertex(1, 15);
    line.AppendVertex(29, 15);
    for (ZVertex2D& vertex : line.vertices)
        vertex.var = {2};
    line.properties = {kFlow, 0};
    fhb->polylines = {line};
    model->grid().currentLayer = 0;
    // Calls through the base class, so the package's own version has to be reached by virtual
    // dispatch.
    ZModflowPackage& asTheMenuSeesIt = *fhb;
    asTheMenuSeesIt.shapes()->ApplyAllPolylineData(true);
    for (const ZVertex2D& vertex : fhb->polylines.at(0).vertices)
        EXPECT_EQ(vertex.var, (QList<double>{2, kNoValue, kNoValue}));
    ASSERT_EQ(cellsOfLayer(0), 3) << "one cell per crossed piece";
    for (const Cell& c : fhb->m_cells)
        EXPECT_EQ(c.var.size(), 3) << "a value per time";
}

TEST_F(FHBEditingTest, TheShapefileNumbersTheWholeListAndNamesTheBoundaryType)
{
    GDALAllRegister();
    fhb->m_cells = {fhbCell(0, 0, 0, kFlow), fhbCell(0, 1, 1, kFlow), fhbCell(1, 1, 2, kHead)};
    model->grid().currentLayer = 1;
    // `ExportCellsToShapefile` is run with the package as the one being edited; the pointer is
    // taken back at the end, as the fixture still owns the package.
    model->packageSet().editingData = fhb.get();
    const QString file = folder.filePath("fhb.shp");
    ASSERT_TRUE(fhb->ExportCellsToShapefile(file));
    GDALDataset* data = static_cast<GDALDataset*>(GDALOpenEx(file.toUtf8().constData(), GDAL_OF_VECTOR, nullptr,
                                                             nullptr, nullptr));
    ASSERT_NE(data, nullptr);
    OGRLayer* layer = data->GetLayer(0);
    // Only the cell of the current layer is written, though its ID counts from 1 through the list
    // of all layers. Layer, row and column also count from 1.
    ASSERT_EQ(layer->GetFeatureCount(), 1);
    OGRFeature* feature = layer->GetNextFeature();
    EXPECT_EQ(feature->GetFieldAsInteger("ID"), 3) << "the third cell of the list";
    EXPECT_EQ(feature->GetFieldAsInteger("Layer"), 2);
    EXPECT_EQ(feature->GetFieldAsInteger("Row"), 2);
    EXPECT_EQ(feature->GetFieldAsInteger("Column"), 3);
    EXPECT_STREQ(feature->GetFieldAsString("BDType"), "Specified Head");
    EXPECT_EQ(layer->GetLayerDefn()->GetFieldDefn(layer->GetLayerDefn()->GetFieldIndex("BDType"))->GetWidth(), 20);
    // The feature belongs to the caller and is released before its dataset is closed.
    OGRFeature::DestroyFeature(feature);
    GDALClose(data);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("fhb.prj"))) << "a Cartesian project writes no projection";
    // The fixture's `unique_ptr` owns the package, so the pointer lent to the package set is taken
    // back before the fixture goes.
    model->packageSet().editingData = nullptr;
}

}  // namespace fhbediting

/*
 * Checks edits made to a river or drain package's records in memory: refining the grid, copying a
 * column, row or layer, averaging for highlights, editing a section cell and pasting. Each test
 * fills m_Cells directly, runs the edits and looks either at the working lists or, through
 * LoadCells, at what was stored for a period. Layer, row, column and period count from 0, and a
 * negative period changes the working records without storing them.
 */
#include "core/packages/drn/ZModflowDRNPackage.h"
#include "core/packages/riv/ZModflowRIVPackage.h"

#include "core/model/SmallGridProject.h"
#include "core/packages/list/RiverDrainProject.h"
#include "core/model/ModelDataStore.h"
#include "support/RecordingInteraction.h"

#include <gtest/gtest.h>

namespace {

// A 10 x 10 grid of two layers and three stress periods holding a river and a drain package.
class RiverDrainEdits : public RiverDrainProject
{
protected:
    // Reads the period's saved records, not m_Cells, so a test can tell an edit that was stored
    // from one that stayed in memory. found reports whether the period has stored data.
    template <class Package>
    typename Package::RecordList stored(Package* package, int period, bool& found)
    {
        return package->LoadCells(period, found);
    }

};

TEST_F(RiverDrainEdits, RefinementDividesTheConductanceAmongTheNewCells)
{
    ZModflowRIVCell edited = reach(0, 2, 1, 7.5, 90);
    edited.conc[0] = 3.0;
    edited.Condfact = 0.5;
    riv->m_Cells = {edited};
    EXPECT_EQ(riv->RefineColumns(QVector<int>(10, 1).toList()), 10);
    EXPECT_EQ(riv->m_Cells.size(), 1) << "counts of 1 change nothing";
    // Column 1 splits into columns 1, 2 and 3, so 12 columns result. Conductance is shared out, 90
    // / 3 = 30, while stage, Condfact and concentration describe each part unchanged.
    EXPECT_EQ(riv->RefineColumns({1, 3, 1, 1, 1, 1, 1, 1, 1, 1}), 12);
    ASSERT_EQ(riv->m_Cells.size(), 3);
    for (int j = 0; j < 3; ++j) {
        const ZModflowRIVCell& part = riv->m_Cells.at(j);
        EXPECT_EQ(part.Column, 1 + j);
        EXPECT_DOUBLE_EQ(part.Cond, 30.0);
        EXPECT_EQ(part.Stage, 7.5);
        EXPECT_EQ(part.Condfact, 0.5);
        EXPECT_EQ(part.conc.value(0), 3.0);
    }

    drn->m_Cells = {drain(1, 4, 4, 2.0, 8)};
    // Layer 1 becomes layers 1 to 4 of five, and each drain takes 8 / 4 = 2 of the conductance.
    EXPECT_EQ(drn->RefineLayers({1, 4}), 5);
    ASSERT_EQ(drn->m_Cells.size(), 4);
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(drn->m_Cells.at(j).Layer, 1 + j);
        EXPECT_DOUBLE_EQ(drn->m_Cells.at(j).Cond, 2.0);
        EXPECT_EQ(drn->m_Cells.at(j).Elevation, 2.0);
    }
}

TEST_F(RiverDrainEdits, ColumnCopyReplacesTheTargetColumnAndStoresThePeriod)
{
    riv->m_Cells = {reach(0, 1, 2, 5, 1), reach(1, 3, 2, 6, 2), reach(0, 4, 7, 9, 9), reach(0, 8, 3, 1, 1)};
    // Column 2 holds two reaches and column 7 one, so 4 - 1 + 2 = 5 records are stored for period
    // 1.
    riv->CopyColumnData(1, -1, 2, 7);
    bool found = false;
    const auto cells = stored(riv, 1, found);
    ASSERT_TRUE(found);
    EXPECT_EQ(cells.size(), 5);
    int inTarget = 0;
    for (const ZModflowRIVCell& cell : cells) {
        if (cell.Column != 7)
            continue;
        ++inTarget;
        EXPECT_NE(cell.Stage, 9) << "the target column's reach is replaced";
        // The copy must renumber the cell index along with Column: the reach from layer 1, row 3
        // gets 7 + (3 + 10) * 10 = 137.
        EXPECT_EQ(cell.cellindex3D, 7 + (cell.Row + cell.Layer * 10) * 10);
    }
    EXPECT_EQ(inTarget, 2);

    drn->m_Cells = {drain(0, 2, 0, 1, 1), drain(0, 5, 0, 1, 1)};
    drn->CopyRowData(-1, -1, 2, 5);
    EXPECT_EQ(drn->m_Cells.size(), 2) << "a negative period only changes the loaded records";
    EXPECT_EQ(drn->CellInstances(0, 5, 0).size(), 1);
    // found is still true from the river's check, so the false expected next has to come from
    // LoadCells itself.
    ASSERT_TRUE(stored(drn, 0, found).isEmpty());
    EXPECT_FALSE(found);
}

TEST_F(RiverDrainEdits, HighlightValuesAverageTheRecordsOfACell)
{
    riv->setFloodFillParameter(1);  // stage
    // The stage of 99 lies in layer 1 and must stay out of layer 0's average, (10 + 20) / 2 = 15,
    // found at row 3 * 10 + column 4 = 34.
    riv->m_Cells = {reach(0, 3, 4, 10, 1), reach(0, 3, 4, 20, 1), reach(1, 3, 4, 99, 1)};
    const QList<double> layer = riv->LayerHighlightValues(0);
    ASSERT_EQ(layer.size(), 100);
    EXPECT_EQ(layer.at(34), 15.0);
    EXPECT_EQ(layer.at(35), 0.0) << "a cell without reaches shows 0";

    riv->setFloodFillParameter(0);
    riv->m_Cells = {reach(1, 3, 4, 1, 2), reach(1, 3, 4, 1, 4)};
    const QList<double> row = riv->RowSectionHighlightValues(3);
    // A row section has one value per layer and column, 2 * 10, indexed by layer * 10 + column.
    ASSERT_EQ(row.size(), 20);
    EXPECT_EQ(row.at(1 * 10 + 4), 3.0);

    drn->setFloodFillParameter(5);  // beyond the drain's values: the conductance
    drn->m_Cells = {drain(0, 6, 2, 40, 2), drain(0, 6, 2, 50, 8)};
    const QList<double> column = drn->ColumnSectionHighlightValues(2);
    ASSERT_EQ(column.size(), 20);
    EXPECT_EQ(column.at(6), 5.0);
}

TEST_F(RiverDrainEdits, SectionCellEditsStartFromADefaultReachAndKeepPositiveConductances)
{
    // The current cell differs from the edited one, so a request built from the current cell
    // instead of the arguments would show up in the index below.
    model.grid().currentLayer = 0;
    model.grid().currentRow = 0;
    model.grid().currentColumn = 0;
    riv->m_RowSectionCells = {reach(0, 0, 0, 1, 1)};
    const ZModflowRIVPackage::CellEditRequest seen = riv->cellEditRequest(CellEditPlace::RowSection, 1, 4, 6);
    ASSERT_EQ(seen.instances.size(), 1);
    const ZModflowRIVCell& shown = seen.instances.at(0);
    EXPECT_EQ(shown.Cond, 0.0);
    EXPECT_EQ(shown.Condfact, 1.0);
    EXPECT_EQ(shown.conc.value(0), ModflowCell::NoValue);
    EXPECT_EQ(shown.cellindex3D, 6 + (4 + 10) * 10);
    riv->applyCellEdit(seen);  // accepted as shown: conductance 0
    EXPECT_TRUE(riv->m_Cells.isEmpty()) << "a reach without conductance is not kept";
    EXPECT_TRUE(riv->m_RowSectionCells.isEmpty());

    // Instances the dialog added at the model's current cell belong to the edited section cell.
    ZModflowRIVPackage::CellEditRequest request = riv->cellEditRequest(CellEditPlace::ColumnSection, 1, 4, 6);
    // On applying, the reach moves from cell (0, 0, 0) to the requested (1, 4, 6), whose index is
    // 6 + (4 + 10) * 10 = 146.
    request.instances = {reach(0, 0, 0, 3, 5)};
    riv->applyCellEdit(request);
    ASSERT_EQ(riv->CellInstances(1, 4, 6).size(), 1);
    EXPECT_EQ(riv->m_ColumnSectionCells.value(0).cellindex3D, 146);
    EXPECT_TRUE(riv->CellInstances(0, 0, 0).isEmpty());
}

TEST_F(RiverDrainEdits, PastingAnEmptyClipboardDeletesAndNegativePeriodsStoreNothing)
{
    drn->m_Cells = {drain(0, 1, 1, 4, 4), drain(0, 1, 2, 5, 5)};
    // The cell at column 9, row 9, layer 0 has no drains, so this copy leaves the clipboard empty
    // and the paste that follows removes the target's drain.
    drn->GetRowSectionCellValue(model.grid().GetCellIndex3D(9, 9, 0));
    EXPECT_TRUE(drn->m_RowSectionCells.isEmpty());
    EXPECT_TRUE(drn->SetRowSectionCellValue(0, 1, 1));
    EXPECT_TRUE(drn->CellInstances(0, 1, 1).isEmpty());
    EXPECT_TRUE(session.isChanged()) << "drain edits mark the project changed too";

    drn->GetColumnSectionCellValue(model.grid().GetCellIndex3D(2, 1, 0));
    EXPECT_TRUE(drn->SetColumnSectionCellValue(1, 7, 8));
    // A paste does not use up the clipboard: the same drain goes to a second cell.
    EXPECT_TRUE(drn->SetColumnSectionCellValue(1, 8, 8));
    ASSERT_EQ(drn->CellInstances(1, 7, 8).size(), 1);
    EXPECT_EQ(drn->CellInstances(1, 8, 8).value(0).cellindex3D, 8 + (8 + 10) * 10);
    EXPECT_EQ(drn->CellInstances(0, 1, 2).size(), 1) << "the copied cell keeps its drain";

    drn->SaveRowSection(-1, -1, 1, false);
    // Starts as true so that only LoadCells can make it false.
    bool found = true;
    stored(drn, 0, found);
    EXPECT_FALSE(found);
    drn->SaveColumnSection(2, -1, 8, false);
    // All three drains are stored, including the one in column 2, not just those of the section at
    // column 8.
    EXPECT_EQ(stored(drn, 2, found).size(), 3);
    EXPECT_TRUE(found);
}

TEST_F(RiverDrainEdits, LayerCopyTakesTheLayersShapeRowsAlong)
{
    const QString polygons = riv->key() + QStringLiteral("_polygonsXML");
    const QString polylines = riv->key() + QStringLiteral("_polylinesXML");
    // The first number after the key is the layer and the second the period, so polygons has a row
    // for source layer 0 only and polylines one for target layer 1 only.
    ASSERT_TRUE(ModelDataStore::writeByteArray(model.m_id, "ModelData", polygons, 0, 1, -1, "from layer 1"));
    ASSERT_TRUE(ModelDataStore::writeByteArray(model.m_id, "ModelData", polylines, 1, 1, -1, "kept"));
    riv->m_Cells = {reach(0, 2, 2, 1, 1), reach(1, 2, 2, 2, 2), reach(1, 3, 3, 3, 3)};
    EXPECT_TRUE(riv->CopyLayerData(1, -1, 0, 1));
    QByteArray row;
    ASSERT_TRUE(ModelDataStore::readByteArray(model.m_id, "ModelData", polygons, 1, 1, -1, row));
    EXPECT_EQ(row, QByteArray("from layer 1"));
    ASSERT_TRUE(ModelDataStore::readByteArray(model.m_id, "ModelData", polylines, 1, 1, -1, row));
    EXPECT_EQ(row, QByteArray("kept")) << "a missing source row leaves the target's";
    bool found = false;
    const auto cells = stored(riv, 1, found);
    // The two reaches of layer 1 give way to a copy of layer 0's single reach, which follows its
    // source in the list.
    ASSERT_EQ(cells.size(), 2);
    EXPECT_EQ(cells.at(1).Layer, 1);
    EXPECT_EQ(cells.at(1).Stage, 1.0);
}

}  // namespace

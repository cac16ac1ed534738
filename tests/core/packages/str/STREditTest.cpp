// The stream package's reaches edited at the grid cursor's cell and at section cells through an
// installed reach editor, copied from row to row and reset over a layer or the whole model.
#include "core/packages/str/ZModflowSTRPackage.h"

#include "core/model/SmallGridProject.h"

#include "support/RequestEdits.h"

#include <gtest/gtest.h>

namespace {

// Plays the reach dialog without a window and checks what an edit, a copied row or column and a
// reset leave in the package's list of reaches. The fixture's edit hands testsupport::editCell a
// function that records the request in asked and lets answer change it and accept or cancel it. A
// test sets the grid cursor or names a section cell, gives an answer, calls edit and then compares
// m_PeriodData.Reaches. The remaining tests call the package's section and highlight methods
// directly.
ZModflowSTRCell editedReach(int layer, int row, int column, int segment, int number)
{
    ZModflowSTRCell reach(layer, column, row);
    reach.segment = segment;
    reach.reach = number;
    reach.sTop = 9;
    reach.sBottom = 8;
    reach.Cond = 1.5;
    return reach;
}

// The 3 x 2 grid of two layers with a stream package; the edits' dialog answers as `answer`
// says and records what it was asked.
class STREdit : public ::testing::Test
{
protected:
    // One edit with the dialog's part played by `answer`; what it was asked is recorded.
    void edit(CellEditPlace place, int layer = 0, int row = 0, int column = 0)
    {
        testsupport::editCell(
            *str, place,
            [this](ZModflowSTRPackage&, ZModflowSTRPackage::ReachEditRequest& request) {
                // The request is copied before answer runs, so asked holds what the package
                // offered and not what the test made of it.
                asked = request;
                // Calling an empty std::function throws, so an edit without an answer counts as
                // cancelled.
                return answer ? answer(request) : false;
            },
            layer, row, column);
    }

    // reachesAt takes column, row, layer; this helper takes them in the reverse order.
    int reachesAtCell(int layer, int row, int column) const { return str->reachesAt(column, row, layer).size(); }

    SmallGridProject project{2};
    ZModflowData& model = *project.model;
    ZModflowSTRPackage* str = new ZModflowSTRPackage(model.packageParts(), nullptr);  // owned by the model
    ZModflowSTRPackage::ReachEditRequest asked;
    std::function<bool(ZModflowSTRPackage::ReachEditRequest&)> answer;
};

TEST_F(STREdit, AnEmptyCellAcceptedWithSegmentZeroStaysEmptyAndCancelChangesNothing)
{
    model.grid().currentLayer = 1;
    model.grid().currentRow = 1;
    model.grid().currentColumn = 2;
    str->m_PeriodData.Reaches = {editedReach(0, 0, 0, 1, 1)};
    // Accepting without a change leaves the offered reach at segment 0, and a reach of segment 0
    // is not added to the list.
    answer = [](ZModflowSTRPackage::ReachEditRequest&) { return true; };
    edit(CellEditPlace::CurrentCell);
    ASSERT_EQ(asked.reaches.size(), 1) << "an empty cell is edited as one new reach";
    EXPECT_EQ(asked.reaches.first().Layer, 1);
    EXPECT_EQ(asked.reaches.first().Column, 2);
    EXPECT_FALSE(asked.reset);
    EXPECT_EQ(reachesAtCell(1, 1, 2), 0);
    EXPECT_EQ(str->m_PeriodData.Reaches.size(), 1);

    // The answer makes changes that would be valid and then cancels, so neither segment 3 nor the
    // stage choice may get from the request into the package.
    answer = [](ZModflowSTRPackage::ReachEditRequest& request) {
        request.reaches.first().segment = 3;
        request.calculateStage = 1;
        return false;
    };
    str->ICALC = 0;
    edit(CellEditPlace::CurrentCell);
    EXPECT_EQ(str->m_PeriodData.Reaches.size(), 1);
    EXPECT_EQ(str->ICALC, 0) << "a cancelled edit leaves the package's choices";
}

TEST_F(STREdit, AnAcceptedEditReplacesTheCellsReachesAtTheEndOfTheList)
{
    model.grid().currentLayer = 0;
    model.grid().currentRow = 1;
    model.grid().currentColumn = 1;
    // The edited cell holds the first and third entries, with another cell's reach between them.
    // Afterwards the other cell's reach comes first and the kept one stands at the end.
    str->m_PeriodData.Reaches = {editedReach(0, 1, 1, 1, 2), editedReach(0, 0, 0, 1, 1), editedReach(0, 1, 1, 2, 1)};
    answer = [](ZModflowSTRPackage::ReachEditRequest& request) {
        request.reaches[1].segment = 0;  // the second segment's reach leaves the cell
        request.calculateStage = 1;
        return true;
    };
    edit(CellEditPlace::CurrentCell);
    EXPECT_EQ(asked.reaches.size(), 2);
    ASSERT_EQ(str->m_PeriodData.Reaches.size(), 2);
    EXPECT_EQ(str->m_PeriodData.Reaches.at(0).Row, 0) << "the other cells are untouched";
    const ZModflowSTRCell& kept = str->m_PeriodData.Reaches.at(1);
    EXPECT_EQ(kept.segment, 1);
    EXPECT_EQ(kept.reach, 2);
    EXPECT_EQ(kept.cellindex3D, 1 * 3 + 1);
    EXPECT_EQ(str->ICALC, 1);
    EXPECT_EQ(str->displayCells().size(), 2);
}

TEST_F(STREdit, ARowSectionEditPlacesTheReachInTheSectionCell)
{
    // The cursor is put on a cell other than the section's, so a reach placed by the cursor would
    // show up in the wrong cell.
    model.grid().currentLayer = 0;
    model.grid().currentRow = 0;
    model.grid().currentColumn = 0;
    answer = [](ZModflowSTRPackage::ReachEditRequest& request) {
        request.reaches.first().segment = 4;
        request.reaches.first().reach = 1;
        return true;
    };
    edit(CellEditPlace::RowSection, 1, 1, 2);
    EXPECT_EQ(reachesAtCell(0, 0, 0), 0) << "not at the grid cursor's cell";
    ASSERT_EQ(reachesAtCell(1, 1, 2), 1);
    // The index counts whole layers, then rows, then columns: 1 x 6 + 1 x 3 + 2 = 11.
    EXPECT_EQ(str->reachesAt(2, 1, 1).first().cellindex3D, 6 + 1 * 3 + 2);
    EXPECT_EQ(str->m_RowSectionReaches.size(), 1);

    // This fills m_ColumnSectionReaches with the reaches of cell 11. SetColumnSectionCellValue
    // then writes that list to the cell it is given, so the change to segment 7 arrives in another
    // cell.
    str->GetColumnSectionCellValue(6 + 1 * 3 + 2);
    ASSERT_EQ(str->m_ColumnSectionReaches.size(), 1);
    str->m_ColumnSectionReaches.first().segment = 7;
    EXPECT_TRUE(str->SetColumnSectionCellValue(0, 0, 1));
    ASSERT_EQ(reachesAtCell(0, 0, 1), 1);
    EXPECT_EQ(str->reachesAt(1, 0, 0).first().segment, 7);
}

TEST_F(STREdit, CopyRowSectionReplacesTheTargetRowAndStoresThePeriod)
{
    str->m_PeriodData.Reaches = {editedReach(0, 0, 0, 1, 1), editedReach(0, 0, 1, 1, 2), editedReach(1, 1, 2, 2, 1)};
    str->SaveRowSection(-1, 0, 0, true);
    // Starting from true shows that LoadPeriodDataXML clears the flag when the period has no data.
    bool found = true;
    str->LoadPeriodDataXML(0, &found);
    EXPECT_FALSE(found) << "a negative period stores nothing";

    // Period 0's row 0 is copied onto row 1 in both layers: of three reaches the one in row 1 goes
    // and two copies come, 3 - 1 + 2 = 4.
    str->CopyRowSection(0, 0, 0, 1);
    ASSERT_EQ(str->m_PeriodData.Reaches.size(), 4);
    EXPECT_EQ(reachesAtCell(1, 1, 2), 0) << "the target row's reaches are replaced";
    EXPECT_EQ(reachesAtCell(0, 1, 0), 1);
    EXPECT_EQ(reachesAtCell(0, 1, 1), 1);
    EXPECT_EQ(reachesAtCell(0, 0, 0), 1) << "the source row stays";
    EXPECT_EQ(str->reachesAt(1, 1, 0).first().cellindex2D, 4);
    const ZSTRPeriodData stored = str->LoadPeriodDataXML(0, &found);
    EXPECT_TRUE(found);
    EXPECT_EQ(stored.Reaches.size(), 4);

    // After the row copy, column 0 has a reach in both rows, so column 2 receives one in each.
    str->CopyColumnSection(0, 0, 0, 2);
    EXPECT_EQ(reachesAtCell(0, 0, 2), 1);
    EXPECT_EQ(reachesAtCell(0, 1, 2), 1);
}

TEST_F(STREdit, ResetFillsTheLayerOrTheModelWithTheEnteredReaches)
{
    model.grid().currentLayer = 1;
    str->m_PeriodData.Reaches = {editedReach(0, 0, 0, 1, 1), editedReach(1, 0, 0, 1, 2)};
    answer = [](ZModflowSTRPackage::ReachEditRequest& request) {
        request.reaches = {editedReach(1, 0, 0, 5, 1), editedReach(1, 0, 0, 6, 1), editedReach(1, 0, 0, 0, 1)};
        // Scope 1 fills every cell of the model and replaces all reaches: two valid reaches in 12
        // cells make 24. Scope 0, used below, fills the current layer only.
        request.scope = 1;
        return true;
    };
    edit(CellEditPlace::Reset);
    EXPECT_TRUE(asked.reset);
    const int cells = 3 * 2 * 2;
    ASSERT_EQ(str->m_PeriodData.Reaches.size(), 2 * cells) << "segment 0 is dropped";
    EXPECT_EQ(str->m_PeriodData.Reaches.last().cellindex3D, cells - 1);

    str->m_PeriodData.Reaches = {editedReach(0, 0, 0, 1, 1), editedReach(1, 0, 0, 1, 2)};
    answer = [](ZModflowSTRPackage::ReachEditRequest& request) {
        request.reaches = {editedReach(1, 0, 0, 5, 1)};
        request.scope = 0;
        return true;
    };
    edit(CellEditPlace::Reset);
    // The reach in layer 0 stays in front, and the one in layer 1 gives way to one new reach in
    // each of its 6 cells.
    ASSERT_EQ(str->m_PeriodData.Reaches.size(), 1 + 6);
    EXPECT_EQ(str->m_PeriodData.Reaches.first().Layer, 0) << "other layers keep their reaches";
    for (int i = 1; i < str->m_PeriodData.Reaches.size(); ++i)
        EXPECT_EQ(str->m_PeriodData.Reaches.at(i).segment, 5);
}

TEST_F(STREdit, HighlightValuesAreTheMeanOfTheChosenReachValue)
{
    // Parameter 2 is the reach number, so the cell with reaches 3 and 4 shows (3 + 4) / 2 = 3.5.
    // Reach 9 has the same row and column in layer 1 and must not enter layer 0's mean.
    str->setFloodFillParameter(2);
    str->m_PeriodData.Reaches = {editedReach(0, 1, 2, 1, 3), editedReach(0, 1, 2, 1, 4), editedReach(0, 0, 0, 1, 3),
                                 editedReach(1, 1, 2, 1, 9)};
    const QList<double> layer = str->LayerHighlightValues(0);
    ASSERT_EQ(layer.size(), 6);
    EXPECT_EQ(layer.at(1 * 3 + 2), 3.5) << "reaches 3 and 4 of a cell";
    EXPECT_EQ(layer.at(0), 3.0);
    EXPECT_EQ(layer.at(1), 0.0) << "a cell without reaches";

    QList<double> section;
    str->ShowRowSection(1, [&section](const QList<double>& values) { section = values; });
    // A row section holds its values layer by layer with 3 columns each, so the index is layer x 3
    // + column.
    ASSERT_EQ(section.size(), 2 * 3);
    EXPECT_EQ(section.at(0 * 3 + 2), 3.5);
    EXPECT_EQ(section.at(1 * 3 + 2), 9.0) << "the section shows every layer";
    EXPECT_EQ(section.at(0), 0.0) << "row 0's reach is not in the section";

    str->setFloodFillParameter(42);
    EXPECT_EQ(str->highlightValue(editedReach(0, 0, 0, 7, 1)), 7.0) << "another index compares the segment";
}

}  // namespace

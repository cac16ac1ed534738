/*
 * Runs edits of a model's grid from StartEdit to FinishEdit and checks what each leaves behind. A
 * test changes cell widths or split factors through applyCellSize or applyCarriedValues, ends the
 * edit with Keep or Discard, and compares the discretization in memory, the refinement lists and
 * the stored width rows. Widths reach DELR and DELC at once, while split factors wait in the
 * refinement lists until a Keep finish carries them into the grid. The backup rows written at the
 * start are what a Discard goes back to.
 */
#include "core/model/SmallGridProject.h"
#include "support/RecordingInteraction.h"
#include "core/model/ZModflowGridData.h"
#include "core/model/ModelDataStore.h"

#include <gtest/gtest.h>

namespace {

using Answer = UserInteraction::Answer;

// A grid edit of the 3 x 2 model of 10 m cells, started as the Discretization menu starts it.
class GridEdit : public ::testing::Test
{
protected:
    // The grid is entered as the edit in progress before it starts; FinishEdit is expected to set
    // that pointer back to null.
    void SetUp() override
    {
        model.packageSet().editingData = &grid;
        ASSERT_TRUE(grid.StartEdit());
    }

    // The result of the read is dropped, so a failed read shows only through the values; rowExists
    // tells whether a row is there at all.
    QList<double> storedRow(const QString& name)
    {
        QList<double> values;
        ModelDataStore::readDoubleListGlobal("m1", "ModelData", name, values);
        return values;
    }
    bool rowExists(const QString& name) { return ModelDataStore::modelDataExists("m1", "ModelData", name); }

    // The entry as the dialog shows it for the current cell, with changes applied by the caller.
    ZModflowGridData::CellSizeEntry shown() const { return grid.currentCellSize(); }

    // Declared first because the references and the grid below reach into it. Members are
    // destroyed in reverse, so the grid goes before the model it points to.
    SmallGridProject project{2};
    ZModflowData& model = *project.model;
    ZModflowDiscretization& dis = *project.dis;
    ZModflowGridData grid{&model};
    testsupport::RecordingInteraction interaction;
};

TEST_F(GridEdit, StartKeepsTheWidthsAsBackupsAndAnUnchangedFinishAsksNothing)
{
    EXPECT_EQ(storedRow("ColumnWidth_backup"), (QList<double>{10, 10, 10}));
    EXPECT_EQ(storedRow("RowWidth_backup"), (QList<double>{10, 10}));
    // Overwrites the row behind the edit's back: had the unchanged finish written its own widths
    // of 10, the values 1, 2, 3 would be lost.
    ASSERT_TRUE(ModelDataStore::writeDoubleListGlobal("m1", "ModelData", "ColumnWidth", {1, 2, 3}));

    EXPECT_TRUE(grid.finishEditQuestion().isEmpty());
    EXPECT_TRUE(grid.FinishEdit(ZObjectData::EditEnd::Keep));
    EXPECT_EQ(storedRow("ColumnWidth"), (QList<double>{1, 2, 3})) << "nothing is stored";
    EXPECT_EQ(model.packageSet().editingData, nullptr);
    EXPECT_FALSE(grid.m_bChanged);
}

// A split that would give the refined grid more cells than a model may have is not taken: the
// project would not open again. The 3 x 2 x 2 grid reaches 10^8 cells at 25 million columns.
TEST_F(GridEdit, ASplitPastTheCellsAModelMayHaveIsRefused)
{
    model.grid().currentColumn = 1;
    ZModflowGridData::CellSizeEntry entry = shown();
    // The split column is one of three, so the other two add to the count: 24999998 + 2 = 25000000
    // columns, times 2 rows and 2 layers, is exactly 10^8 and still allowed. One more gives
    // 25000001 columns and 4 cells too many.
    entry.columnSplit = 24999998;
    EXPECT_EQ(grid.splitRefusal(entry), QString()) << "10^8 cells";
    entry.columnSplit = 24999999;
    EXPECT_EQ(grid.splitRefusal(entry), "The grid of NLAY 2, NROW 2 and NCOL 25000001 has 100000004 cells, more than "
                                         "the 100000000 a model may have.");
    EXPECT_FALSE(grid.applyCellSize(entry, false, false));
    EXPECT_FALSE(grid.m_bChanged);
    EXPECT_EQ(grid.columnRefinements, (QList<qint32>{1, 1, 1}));
    // Set directly in the discretization and not through a dialog entry, so the refusal has to
    // come from applyCarriedValues itself.
    dis.currentColumnRefinement = 24999999;
    EXPECT_FALSE(grid.applyCarriedValues(false, true)) << "the copy tool carries no such split";
    EXPECT_EQ(grid.columnRefinements, (QList<qint32>{1, 1, 1}));
}

TEST_F(GridEdit, SplitFactorSavedWithYesRefinesTheModel)
{
    model.grid().currentColumn = 1;
    ZModflowGridData::CellSizeEntry entry = shown();
    entry.columnSplit = 3;
    ASSERT_TRUE(grid.applyCellSize(entry, false, false));
    ASSERT_TRUE(grid.m_bChanged);

    EXPECT_EQ(grid.finishEditQuestion(), "Save the changes to the grid of the model '" + model.m_qsDisplayName + "'?");
    EXPECT_TRUE(grid.FinishEdit(ZObjectData::EditEnd::Keep));
    // Column 1 is cut into three between two uncut ones: 1 + 3 + 1 = 5. The refinement lists then
    // start again with a factor of 1 for each new column, so a second finish would not split the
    // same cells again.
    EXPECT_EQ(dis.NCOL, 5);
    EXPECT_EQ(grid.columnRefinements, (QList<qint32>{1, 1, 1, 1, 1}));
    EXPECT_EQ(grid.rowRefinements, (QList<qint32>{1, 1}));
    EXPECT_EQ(storedRow("ColumnWidth").size(), 5);
    // The column backup held three widths, which would no longer fit the five columns.
    EXPECT_FALSE(rowExists("ColumnWidth_backup"));
    EXPECT_FALSE(rowExists("RowWidth_backup"));
    EXPECT_TRUE(grid.m_bChanged) << "the model item still sees that the grid changed";
}

TEST_F(GridEdit, DiscardingRestoresTheBackupWidths)
{
    ZModflowGridData::CellSizeEntry entry = shown();
    entry.columnWidth = "25";
    entry.rowWidth = "4.5";
    // Unlike the widths, this only waits in layerRefinements as {2, 1}. Discard sets the list back
    // to ones, and NLAY stays 2.
    entry.layerSplit = 2;
    ASSERT_TRUE(grid.applyCellSize(entry, false, false));
    EXPECT_EQ(dis.DELR, (QList<double>{25, 10, 10}));
    EXPECT_EQ(dis.DELC, (QList<double>{4.5, 10}));
    // The last edge is the sum of the widths, 25 + 10 + 10; after the discard it is 30 again.
    EXPECT_DOUBLE_EQ(dis.columnEdges.last(), 45.0) << "the geometry follows at once";

    EXPECT_EQ(grid.layerRefinements, (QList<qint32>{2, 1}));
    EXPECT_TRUE(rowExists("ColumnWidth_backup"));

    EXPECT_TRUE(grid.FinishEdit(ZObjectData::EditEnd::Discard));
    EXPECT_EQ(dis.NCOL, 3);
    EXPECT_EQ(dis.NLAY, 2);
    EXPECT_EQ(dis.DELR, (QList<double>{10, 10, 10}));
    EXPECT_EQ(dis.DELC, (QList<double>{10, 10}));
    EXPECT_DOUBLE_EQ(dis.columnEdges.last(), 30.0);
    EXPECT_EQ(grid.layerRefinements, (QList<qint32>{1, 1}));
    EXPECT_FALSE(rowExists("ColumnWidth_backup"));
}

TEST_F(GridEdit, NoWithAMissingBackupKeepsTheCurrentWidths)
{
    ZModflowGridData::CellSizeEntry entry = shown();
    entry.columnWidth = "25";
    entry.rowWidth = "7";
    ASSERT_TRUE(grid.applyCellSize(entry, false, false));
    // One backup is removed and the other gets three values for a grid of two rows, so neither can
    // be restored. The finish still succeeds, with the edited widths left in place.
    ASSERT_TRUE(ModelDataStore::deleteModelData("m1", "ModelData", "ColumnWidth_backup", -1, -1, -1));
    ASSERT_TRUE(ModelDataStore::writeDoubleListGlobal("m1", "ModelData", "RowWidth_backup", {1, 2, 3}));

    EXPECT_TRUE(grid.FinishEdit(ZObjectData::EditEnd::Discard));
    EXPECT_EQ(dis.DELR, (QList<double>{25, 10, 10})) << "no backup row";
    EXPECT_EQ(dis.DELC, (QList<double>{7, 10})) << "a backup of the wrong size";
}

TEST_F(GridEdit, FinishingWithoutAskingAppliesTheEdit)
{
    ZModflowGridData::CellSizeEntry entry = shown();
    // Row 0 of width 10 is cut in two, so the stored widths become 5, 5 and the untouched 10.
    // Asking is left to the caller through finishEditQuestion; FinishEdit applies the edit without
    // putting a question itself.
    entry.rowSplit = 2;
    ASSERT_TRUE(grid.applyCellSize(entry, false, false));
    EXPECT_TRUE(grid.FinishEdit(ZObjectData::EditEnd::Keep));
    EXPECT_TRUE(interaction.questions.isEmpty());
    EXPECT_EQ(dis.NROW, 3);
    EXPECT_EQ(storedRow("RowWidth"), (QList<double>{5, 5, 10}));
}

// What an OK in the cell-size dialog writes for the texts of the two width fields.
TEST_F(GridEdit, WidthTextsOnlyChangeTheGridWhenTheyNameAnotherPositiveWidth)
{
    // This width is shown rounded, as 123.457. Confirming the dialog with that text untouched must
    // not write the rounded number over the stored one.
    dis.DELR[0] = 123.4567;
    dis.DELC[0] = 100;
    struct Case {
        const char* column;
        const char* row;
        bool changed;
        double delr0, delc0;
    };
    const Case cases[] = {
        {"123.457", "100", false, 123.4567, 100},   // as shown: the stored width stays unrounded
        {"123.457", "100.0", false, 123.4567, 100}, // the same number typed otherwise
        {"abc", "", false, 123.4567, 100},          // no number: not written as 0
        {"0", "-5", false, 123.4567, 100},          // not above 0
        {" 50 ", "100", true, 50, 100},
    };
    // The cases share one grid and expect the starting widths, so the one that does change them
    // has to stay last.
    for (const Case& c : cases) {
        grid.m_bChanged = false;
        ZModflowGridData::CellSizeEntry entry = shown();
        entry.columnWidth = c.column;
        entry.rowWidth = c.row;
        EXPECT_EQ(grid.applyCellSize(entry, false, false), c.changed) << c.column << " / " << c.row;
        EXPECT_EQ(grid.m_bChanged, c.changed) << c.column;
        EXPECT_EQ(dis.DELR[0], c.delr0) << c.column;
        EXPECT_EQ(dis.DELC[0], c.delc0) << c.row;
    }
}

TEST_F(GridEdit, CarriedValuesCountAsAnEditAndFollowTheDialog)
{
    // Copy Grid Size took the widths of cell (0, 0); the dialog then changed them.
    ZModflowGridData::CellSizeEntry entry = shown();
    entry.columnWidth = "30";
    entry.columnSplit = 2;
    // With both flags set the entry also goes into the carried values of the discretization, which
    // applyCarriedValues reads below.
    ASSERT_TRUE(grid.applyCellSize(entry, true, true));
    EXPECT_EQ(dis.currentColumnWidth, 30.0);
    EXPECT_EQ(dis.currentColumnRefinement, 2);

    // Cleared so that the flag checked below can only have been set by applyCarriedValues.
    grid.m_bChanged = false;
    model.grid().currentColumn = 2;
    model.grid().currentRow = 1;
    EXPECT_TRUE(grid.applyCarriedValues(true, true));
    // Column 2 took the carried width and factor of column 0, while column 1 between them keeps 10
    // and 1. The finish then gives 2 + 1 + 2 = 5 columns.
    EXPECT_EQ(dis.DELR, (QList<double>{30, 10, 30}));
    EXPECT_EQ(grid.columnRefinements, (QList<qint32>{2, 1, 2}));
    EXPECT_TRUE(grid.m_bChanged) << "so that the finish asks and refines";
    EXPECT_FALSE(grid.applyCarriedValues(true, true)) << "nothing left to change";

    EXPECT_FALSE(grid.finishEditQuestion().isEmpty());
    EXPECT_TRUE(grid.FinishEdit(ZObjectData::EditEnd::Keep));
    EXPECT_EQ(dis.NCOL, 5);
}

}  // namespace

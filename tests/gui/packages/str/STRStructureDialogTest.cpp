// The stream structure dialog: its table of segments, the checks of typed numbers, adding and
// deleting rows, and what OK and Cancel leave in the stream package.
#include "gui/packages/str/STRStructureDialog.h"
#include "gui/packages/str/STRStructureModel.h"
#include "gui/packages/str/STRStructureProxyModel.h"
#include "core/packages/str/ZModflowSTRPackage.h"

#include "gui/widgets/XPropertyTableWidget.h"
#include "gui/widgets/XTableView.h"
#include "gui/packages/list/ListPackagePropertyRows.h"
#include "gui/packages/base/PackageRowProject.h"
#include "support/ModalWatcher.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

// The dialog without its question box: the answer is set, the questions are recorded.
class ScriptedStructureDialog : public STRStructureDialog
{
public:
    using STRStructureDialog::STRStructureDialog;
    // Yes is the default, so a test that never sets the answer gets its rows deleted.
    bool answer = true;
    QStringList asked;

protected:
    // The texts pile up over the dialog's life: a second question adds a second entry, so a test
    // that compares the whole list has to do so before it asks again.
    bool askYesNo(const QString& text) override
    {
        asked << text;
        return answer;
    }
};

// Types a cell's text as the table's editor would; the messages of refused texts are returned.
QStringList typeCell(STRStructureModel& model, int row, int column, const QString& text)
{
    // A refused text opens a modal message inside setData, so the watcher has to exist before that
    // call and be read after it.
    testsupport::ModalWatcher watcher;
    model.setData(model.index(row, column), text, Qt::EditRole);
    return watcher.texts();
}

// The segments are listed as 3, 1, 2 on purpose: neither sorted nor reversed, so a dialog that
// wrote its view order back would be noticed.
class StreamStructure : public PackageRowProject
{
protected:
    StreamStructure()
    {
        for (int number : {3, 1, 2}) {
            ZModflowSTRSegment segment;
            segment.SegmentNumber = number;
            segment.tribs[0] = number == 3 ? 1 : 0;
            segment.tribs[1] = number == 3 ? 2 : -5;  // shown as 0
            segment.Iupseg = number == 2 ? 1 : 0;
            str->m_PeriodData.Segments << segment;
        }
        // A positive NDIV is what makes the dialog open with its diversion box checked.
        str->NDIV = 1;
    }
    // Reads the package and not the dialog's table, so it shows only what OK has written, in the
    // stored order.
    QList<int> numbers() const
    {
        QList<int> list;
        for (const ZModflowSTRSegment& s : str->m_PeriodData.Segments)
            list << s.SegmentNumber;
        return list;
    }

    // This initializer runs before the constructor's body, which already fills the package, and
    // after the base class has set up the model it is built from.
    ZModflowSTRPackage* str = new ZModflowSTRPackage(model.packageParts(), nullptr);  // owned by the model
};

TEST_F(StreamStructure, TableShowsTheSegmentsAndRefusesBadNumbers)
{
    ScriptedStructureDialog dialog(nullptr, str, GAppData::settingsFile());
    EXPECT_EQ(dialog.windowTitle(), "Stream Structure");
    EXPECT_TRUE(dialog.cbSimulateDiversion->isChecked());
    STRStructureModel& model = *dialog.model();
    ASSERT_EQ(model.rowCount(), 3);
    ASSERT_EQ(model.columnCount(), 12);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Segment #");
    EXPECT_EQ(model.headerData(11, Qt::Horizontal, Qt::DisplayRole).toString(), "IUpSeg");
    // Tributary columns follow the number column, so column c shows tribs[c - 1]: column 2 is
    // tribs[1], which is 2 for segment 3.
    EXPECT_EQ(model.data(model.index(0, 2), Qt::DisplayRole).toString(), "2");
    EXPECT_EQ(model.data(model.index(1, 2), Qt::DisplayRole).toString(), "0") << "below 1 shows as 0";
    EXPECT_EQ(dialog.tableView->columnWidth(0), 80);

    const QString range = "Must be >= 0 and <= 10000.\n";
    EXPECT_EQ(typeCell(model, 0, 5, "10001"), QStringList{range});
    EXPECT_EQ(typeCell(model, 0, 11, "-1"), QStringList{range});
    // A fraction is answered with the range message; there is no separate text for numbers that
    // are not whole.
    EXPECT_EQ(typeCell(model, 0, 11, "2.5"), QStringList{range});
    // Row 1 holds segment 1 and row 2 holds segment 2, so the typed 2 collides with the row below.
    EXPECT_EQ(typeCell(model, 1, 0, "2"), QStringList{"The segment #2 is already defined in the table.\n"});
    EXPECT_EQ(typeCell(model, 1, 0, "1"), QStringList{"The segment #1 is already defined in the table.\n"})
        << "the row's own number too";
    // 7 is free, so row 1 changes from 1 to 7 and the stored order becomes 3, 7, 2.
    EXPECT_TRUE(typeCell(model, 1, 0, "7").isEmpty());
    // Blanks around a number are accepted; column 5 is tribs[4], which is checked as 12 after OK.
    EXPECT_TRUE(typeCell(model, 0, 5, " 12 ").isEmpty());
    EXPECT_TRUE(typeCell(model, 0, 11, "").isEmpty()) << "an emptied cell counts as 0";
    dialog.OKClicked();
    EXPECT_EQ(numbers(), (QList<int>{3, 7, 2}));
    EXPECT_EQ(str->m_PeriodData.Segments.first().tribs[4], 12);
    EXPECT_TRUE(str->isModified());
}

TEST_F(StreamStructure, AddedRowsLeftAtZeroAreDroppedAndTheListedOrderStays)
{
    ScriptedStructureDialog dialog(nullptr, str, GAppData::settingsFile());
    dialog.AddClicked();
    // The two new rows become model rows 3 and 4. Only row 4 gets a number; row 3 stays at 0 and
    // must be missing after OK.
    dialog.AddClicked();
    STRStructureModel& model = *dialog.model();
    ASSERT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.rowStatus(3), int(XBaseTableModel::RowNew));
    EXPECT_TRUE(typeCell(model, 4, 0, "9").isEmpty());
    // Sorting happens in the proxy alone: the view now starts with 9, while OK still stores 3, 1,
    // 2, 9.
    dialog.tableView->sortByColumn(0, Qt::DescendingOrder);
    EXPECT_EQ(dialog.proxy()->index(0, 0).data().toString(), "9");
    dialog.cbSimulateDiversion->setChecked(false);
    dialog.OKClicked();
    EXPECT_EQ(numbers(), (QList<int>{3, 1, 2, 9}));
    EXPECT_EQ(str->NDIV, 0);
}

TEST_F(StreamStructure, DeletingSortedRowsRemovesExactlyThose)
{
    // The package has to be complete before the dialog is built, because the table is filled from
    // it then. The listed order becomes 3, 1, 2, 4, 5.
    for (int number : {4, 5}) {
        ZModflowSTRSegment segment;
        segment.SegmentNumber = number;
        str->m_PeriodData.Segments << segment;
    }
    ScriptedStructureDialog dialog(nullptr, str, GAppData::settingsFile());
    // Sorting makes view rows differ from model rows: view rows 0, 2, 4 are segments 1, 3, 5, held
    // in model rows 1, 0, 4. Deleting by unmapped view rows would remove 3, 2, 5 and leave 1 and
    // 4.
    dialog.tableView->sortByColumn(0, Qt::AscendingOrder);  // 1 2 3 4 5
    QItemSelectionModel* selection = dialog.tableView->selectionModel();
    // The question counts the selected rows, so nothing selected earlier may remain.
    selection->clearSelection();
    for (int row : {0, 2, 4})
        selection->select(dialog.proxy()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    dialog.answer = false;
    dialog.DeleteClicked();
    EXPECT_EQ(dialog.asked, QStringList{"Delete the selected 3 rows?\n"});
    EXPECT_EQ(dialog.model()->rowCount(), 5) << "No keeps them";
    dialog.answer = true;
    // No new selection is made: the refused question has to leave the three rows selected for this
    // second try.
    dialog.DeleteClicked();
    dialog.OKClicked();
    EXPECT_EQ(numbers(), (QList<int>{2, 4}));
}

TEST_F(StreamStructure, CancelLeavesThePackageAndTheHeaderStateIsKept)
{
    // Starts from a cleared flag, so that a set flag at the end could only come from the dialog.
    str->setModified(false);
    {
        // The dialog lives in its own block, so it is closed and destroyed before the settings
        // file is read and the next dialog opens.
        ScriptedStructureDialog dialog(nullptr, str, GAppData::settingsFile());
        dialog.cbSimulateDiversion->setChecked(false);
        dialog.AddClicked();
        typeCell(*dialog.model(), 3, 0, "8");
        dialog.tableView->setColumnWidth(3, 61);
        dialog.CancelClicked();
    }
    EXPECT_EQ(numbers(), (QList<int>{3, 1, 2}));
    EXPECT_EQ(str->NDIV, 1);
    EXPECT_FALSE(str->isModified());
    QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    // The table state is stored under this group name; with another one the check finds nothing.
    // Cancel drops the edits but still keeps the column widths.
    EXPECT_FALSE(settings.value("Dialogs/StagePropertyDialog/TableState").toByteArray().isEmpty());
    ScriptedStructureDialog again(nullptr, str, GAppData::settingsFile());
    EXPECT_EQ(again.tableView->columnWidth(3), 61);

    // With no segments the dialog still builds its model, and OK writes back an empty list instead
    // of failing.
    str->m_PeriodData.Segments.clear();
    ScriptedStructureDialog empty(nullptr, str, GAppData::settingsFile());
    EXPECT_EQ(empty.model()->rowCount(), 0);
    empty.OKClicked();
    EXPECT_TRUE(str->m_PeriodData.Segments.isEmpty());
}

// The stream package's reaches in the model's property table; the channel greyed while the
// stage is not calculated.
TEST_F(StreamStructure, ThePropertyTableShowsTheReachesOfTheCell)
{
    // Indices count from 0 here and from 1 in the table's heading, so the 3 turns up as the 4 in
    // [1, 1, 4].
    ZModflowSTRCell reach(0, 3, 0);
    reach.segment = 2;
    reach.reach = 1;
    reach.width = 4.5;
    str->m_PeriodData.Reaches = {reach};
    model.lengthUnit = 2;  // centimetres
    XPropertyTableWidget table(nullptr, nullptr);
    table.setColumnCount(2);
    int row = 0;
    ListPackagePropertyRows::AppendCellProperties(str, 0, model.grid().GetCellIndex3D(3, 0, 0), &table, &row);
    // One heading row for the reach and 13 property rows; row is advanced by what was appended.
    EXPECT_EQ(row, 1 + 13);
    EXPECT_EQ(table.item(0, 0)->text(), "Reaches at [1, 1, 4]");
    EXPECT_EQ(table.item(2, 1)->text(), "2");
    EXPECT_EQ(table.item(9, 0)->text(), "Width of the Stream Channel (Wstr) [cm]");
    EXPECT_EQ(table.item(9, 1)->text(), "4.5");
    EXPECT_EQ(table.item(9, 1)->foreground().color(), QColor(Qt::gray));
    // Row 5 is the counterpart: only some rows are greyed, not the whole reach.
    EXPECT_NE(table.item(5, 1)->foreground().color(), QColor(Qt::gray));
}

TEST(STRStructureDialog, AnotherPackageLeavesTheDialogEmpty)
{
    // Without a stream package neither the model nor the table view is created, so code using
    // either pointer must allow for null.
    STRStructureDialog dialog(nullptr, nullptr, GAppData::settingsFile());
    EXPECT_EQ(dialog.model(), nullptr);
    EXPECT_EQ(dialog.tableView, nullptr);
}

}  // namespace

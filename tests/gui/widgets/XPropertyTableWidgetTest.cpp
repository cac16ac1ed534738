/*
 * Checks two sides of the property table: the notes cell, whose button opens a modal dialog and
 * whose label shows a one-line summary, and the table's own handling of label cells and row
 * heights. The notes tests share a fixture that wires item, data object, table and button together
 * by hand. A modal dialog holds up the click that opens it, so its answer has to be queued with
 * answerNoteDialog before that click. The other tests call the table's methods directly, without
 * an item.
 */
#include "gui/widgets/XPropertyTableWidget.h"

#include "core/tree/ZObjectData.h"
#include "gui/widgets/XLabelPushButton.h"
#include "gui/widgets/XNoteDialog.h"
#include "gui/tree/XItem.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

// Types into the next modal note dialog and presses OK, or Cancel when text is null.
void answerNoteDialog(const QString& text)
{
    // Runs from the event loop of the open dialog, after answerNoteDialog has returned, so text is
    // captured by copy; a reference would dangle by then.
    QTimer::singleShot(0, [text] {
        auto* dialog = qobject_cast<XNoteDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        EXPECT_EQ(dialog->windowTitle(), "Notes");
        QPlainTextEdit* editor = dialog->text;
        if (text.isNull()) {
            QTest::mouseClick(dialog->pbCancel, Qt::LeftButton);
            return;
        }
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        // Return is pressed between the pieces, not after each: "\n\n" splits into three empty
        // pieces and so gives two key presses.
        const QStringList lines = text.split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(editor, Qt::Key_Return);
            QTest::keyClicks(editor, lines[i]);
        }
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
    });
}

// Members are destroyed in reverse order: the table and the data object go before the tree on
// which their item was created, and bareItems goes last.
struct NotesTable : ::testing::Test
{
    // Its items stand in no object tree: they have none of the shell's parts.
    XItem::BareItemsForTests bareItems;
    QTreeWidget tree;
    XItem* item = new XItem(&tree, "Wells");
    ZObjectData data{item};
    XPropertyTableWidget table{nullptr, item};

    void SetUp() override
    {
        item->setDataObject(&data);
        table.setRowCount(1);
        table.setColumnCount(2);
        table.m_pNotesWidget = new XLabelPushButton(&table, QString(), "Notes", 0);
        table.setCellWidget(0, 1, table.m_pNotesWidget);
        QObject::connect(table.m_pNotesWidget, &XLabelPushButton::buttonClicked, &table,
                         &XPropertyTableWidget::DisplayNotes);
        table.show();
    }

    QString shownNotes() const { return table.m_pNotesWidget->m_pLineEdit->text(); }
};

TEST(XPropertyTableWidgetTest, NotesSummaryIsTheFirstTextLineCutTo80)
{
    const QString longLine(100, QLatin1Char('x'));
    const struct { QString notes; QString shown; } cases[] = {
        {"\n\nfirst\nsecond", "first"},
        {"\n\n\n", ""},
        {longLine + "\nrest", longLine.left(80)},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XPropertyTableWidget::notesSummary(c.notes), c.shown) << c.notes.toStdString();
}

TEST_F(NotesTable, AcceptedNotesAreStoredAsTypedAndSummarised)
{
    answerNoteDialog("\n\nPumping test 1998\nsecond line");
    QTest::mouseClick(table.m_pNotesWidget->m_pButton, Qt::LeftButton);
    EXPECT_EQ(data.UserNotes, "\n\nPumping test 1998\nsecond line");
    EXPECT_EQ(shownNotes(), "Pumping test 1998");

    // Notes of line breaks alone are still stored as typed, although no line is left to serve as
    // the summary.
    answerNoteDialog("\n\n");
    QTest::mouseClick(table.m_pNotesWidget->m_pButton, Qt::LeftButton);
    EXPECT_EQ(data.UserNotes, "\n\n");
    EXPECT_EQ(shownNotes(), QString());
}

TEST_F(NotesTable, CancelledOrUnboundNotesChangeNothing)
{
    data.UserNotes = "kept";
    table.m_pNotesWidget->setText("kept");
    // A null string means Cancel here; an empty but non-null one would clear the editor and press
    // OK.
    answerNoteDialog(QString());
    QTest::mouseClick(table.m_pNotesWidget->m_pButton, Qt::LeftButton);
    EXPECT_EQ(data.UserNotes, "kept");
    EXPECT_EQ(shownNotes(), "kept");

    // Without a data object the dialog never opens: nothing waits for an answer.
    item->setDataObject(nullptr);
    table.DisplayNotes();
    EXPECT_EQ(data.UserNotes, "kept");
}

TEST(XPropertyTableWidgetTest, LabelCellsAreReadOnlyAndStyled)
{
    XPropertyTableWidget table(nullptr, nullptr);
    EXPECT_EQ(table.parent(), nullptr);
    EXPECT_FALSE(table.wordWrap());
    table.setRowCount(3);
    table.setColumnCount(2);
    QPixmap icon(8, 8);
    icon.fill(Qt::red);
    table.SetLabelItem(0, 0, "Layer", true, &icon, QString(), false);
    // Row 1 differs from row 0 in both flags and ends up greyed and hidden. It also has a tooltip
    // of its own, while row 0 falls back to its text.
    table.SetLabelItem(1, 0, "Area", false, nullptr, "Area of the polygon", true);

    const QTableWidgetItem* plain = table.item(0, 0);
    EXPECT_EQ(plain->flags(), Qt::ItemIsEnabled);
    EXPECT_EQ(plain->toolTip(), "Layer");
    EXPECT_EQ(plain->data(Qt::UserRole).toString(), "Layer");
    EXPECT_FALSE(plain->data(Qt::DecorationRole).isNull());
    EXPECT_FALSE(table.isRowHidden(0));

    const QTableWidgetItem* greyed = table.item(1, 0);
    EXPECT_EQ(greyed->toolTip(), "Area of the polygon");
    EXPECT_EQ(greyed->background().color(), QColor(235, 235, 235));
    EXPECT_EQ(greyed->foreground().color(), QColor(150, 150, 150));
    EXPECT_TRUE(table.isRowHidden(1));
}

TEST(XPropertyTableWidgetTest, RowsAreRefittedOnceWhileTheTableScrolls)
{
    XPropertyTableWidget table(nullptr, nullptr);
    table.setRowCount(40);
    table.setColumnCount(2);
    for (int row = 0; row < 40; ++row)
        table.SetLabelItem(row, 0, QString("row %1").arg(row));
    // Forty rows cannot fit into 150 pixels, so the vertical scroll bar has to appear once the
    // window is exposed.
    table.resize(200, 150);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    ASSERT_TRUE(table.verticalScrollBar()->isVisible());

    const int fitted = table.rowHeight(5);
    table.setRowHeight(5, fitted + 30);
    table.SectionResized();
    EXPECT_EQ(table.rowHeight(5), fitted) << "first resize refits";
    table.setRowHeight(5, fitted + 30);
    table.SectionResized();
    EXPECT_EQ(table.rowHeight(5), fitted + 30) << "later resizes while scrolling do not";
    // The count includes the call that refitted nothing, and it proves that showing the table left
    // the counter at 0.
    EXPECT_EQ(table.m_nResizeCount, 2);

    table.setRowCount(2);
    table.resize(200, 400);
    // The new size and row count reach the scroll bar through pending events; without this call
    // the bar could still count as visible below.
    QApplication::processEvents();
    ASSERT_FALSE(table.verticalScrollBar()->isVisible());
    table.setRowHeight(1, fitted + 30);
    table.SectionResized();
    EXPECT_EQ(table.rowHeight(1), fitted);
    // Without a scroll bar the row is refitted and the counter starts again from 0.
    EXPECT_EQ(table.m_nResizeCount, 0);
}

}  // namespace

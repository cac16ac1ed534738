/*
 * Drives a colour picker button and its popup grid of swatches by mouse and keyboard, then two
 * table cell widgets built around such a picker. The fixture fills the picker with the standard
 * colours and keeps a pointer to its popup. Tests place the focus on a grid cell, send a key to
 * whatever has the focus, and read the outcome from the focused cell's name, the picker's current
 * colour or its colorChanged signal. The cell widgets are judged by the cellChanged and
 * cellClicked signals of their table.
 */
#include "gui/widgets/ColorPickerButton.h"
#include "gui/widgets/ColorPickerItem.h"
#include "gui/widgets/ColorPickerPopup.h"
#include "gui/widgets/QtColorPicker.h"
#include "gui/widgets/XColorPicker.h"
#include "gui/widgets/XColorPicker2.h"

#include <gtest/gtest.h>
#include <QScreen>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// GoogleTest builds a new fixture for each test, so a custom swatch added in one test is not there
// in the next. The popup pointer is borrowed from the picker and is not deleted here.
struct StandardPicker : ::testing::Test
{
    QtColorPicker picker{nullptr, -1, true};
    ColorPickerPopup* popup = nullptr;

    void SetUp() override
    {
        picker.insertStandardColors();
        popup = picker.popup();
    }

    // Turns the focus into a comparable word: the swatch's text, "more" for the button that opens
    // the colour dialog, "none" for anything else. qobject_cast accepts null, so a popup without a
    // focused child also gives "none".
    QString focusedName() const
    {
        QWidget* focused = popup->focusWidget();
        if (auto* item = qobject_cast<ColorPickerItem*>(focused))
            return item->text();
        return qobject_cast<ColorPickerButton*>(focused) ? QString("more") : QString("none");
    }

    // Keys go to the focused child, as they would from a real keyboard, and to the popup itself
    // when no child has the focus.
    void press(Qt::Key key) { QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, key); }

    // Answers the next modal colour dialog by rejecting it.
    static void cancelNextColorDialog()
    {
        // Must be armed before the dialog opens, because a modal dialog holds up the caller. The
        // zero timer then fires inside the dialog's own event loop. If no colour dialog is active
        // at that moment, nothing is rejected.
        QTimer::singleShot(0, [] {
            if (auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
    }
};

TEST_F(StandardPicker, StandardGridIsFiveColumnsWithTheMoreButtonAfterLightGray)
{
    EXPECT_EQ(popup->itemCount(), 17);
    EXPECT_EQ(popup->columnCount(), 5);
    // Cells fill row by row: the 17th swatch has index 16 = 3 * 5 + 1, so it sits in row 3, column
    // 1, and the button takes the next cell.
    EXPECT_EQ(qobject_cast<ColorPickerItem*>(popup->widgetAt(3, 1))->text(), "Light gray");
    EXPECT_EQ(popup->widgetAt(3, 2), popup->moreButton());
    EXPECT_EQ(picker.currentColor(), QColor(Qt::black));
    EXPECT_EQ(popup->lastSelected(), QColor(Qt::black));
    // Black is the current colour from the start, yet no swatch is marked until a choice is made.
    for (int i = 0; i < popup->itemCount(); ++i)
        EXPECT_FALSE(popup->item(i)->isSelected()) << i;
}

TEST_F(StandardPicker, ArrowKeysWalkTheGrid)
{
    picker.show();
    popup->show();
    popup->widgetAt(3, 1)->setFocus();
    ASSERT_EQ(focusedName(), "Light gray");
    press(Qt::Key_Right);
    EXPECT_EQ(focusedName(), "more");
    press(Qt::Key_Right);
    EXPECT_EQ(focusedName(), "more") << "no next row";

    // Row 3 is filled only up to column 2, so Down from column 4 has no cell straight below and
    // falls back to the button.
    popup->widgetAt(2, 4)->setFocus();
    press(Qt::Key_Down);
    EXPECT_EQ(focusedName(), "more") << "last filled cell of the short row";

    // Focus is set anew for each move, so the rows are independent of each other. Left from (1, 0)
    // goes to (0, 4), Green; Down from (1, 2) goes to (2, 2), Yellow.
    const struct { int row, column; Qt::Key key; const char* expected; } moves[] = {
        {0, 0, Qt::Key_Left, "Black"},       // nothing at the first cell
        {1, 0, Qt::Key_Left, "Green"},       // to the last column of the previous row
        {0, 3, Qt::Key_Up, "Black"},         // from the top row to its first column
        {0, 4, Qt::Key_Right, "Dark green"}, // wraps to the next row
        {1, 2, Qt::Key_Down, "Yellow"},
    };
    for (const auto& move : moves) {
        popup->widgetAt(move.row, move.column)->setFocus();
        press(move.key);
        EXPECT_EQ(focusedName(), move.expected) << move.row << "," << move.column;
    }
}

TEST_F(StandardPicker, ReturnOnASwatchSelectsItAndHidesThePopup)
{
    QSignalSpy changes(&picker, &QtColorPicker::colorChanged);
    picker.show();
    // Opened by a click rather than by show(), so that the picker's checked state takes part and
    // can be seen to reset below.
    QTest::mouseClick(&picker, Qt::LeftButton);
    ASSERT_TRUE(popup->isVisible());
    popup->widgetAt(0, 2)->setFocus();
    press(Qt::Key_Return);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(picker.isChecked());
    EXPECT_EQ(picker.currentColor(), QColor(Qt::red));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.first()[0].value<QColor>(), QColor(Qt::red));
    // Index 2 is the swatch at row 0, column 2. Checking all of them also proves that no other
    // stays marked.
    for (int i = 0; i < popup->itemCount(); ++i)
        EXPECT_EQ(popup->item(i)->isSelected(), i == 2) << i;
}

TEST_F(StandardPicker, UnknownColourAddsOneCustomSwatch)
{
    QSignalSpy changes(&picker, &QtColorPicker::colorChanged);
    picker.setCurrentColor(QColor(Qt::black));
    picker.setCurrentColor(QColor());
    EXPECT_EQ(changes.count(), 0) << "the current colour and an invalid one change nothing";

    const QColor custom(12, 34, 56);
    picker.setCurrentColor(custom);
    // The custom swatch gets index 17 = 3 * 5 + 2, the cell the button had, and pushes the button
    // on to column 3.
    EXPECT_EQ(popup->itemCount(), 18);
    EXPECT_EQ(popup->item(17)->text(), "Custom");
    EXPECT_EQ(popup->columnCount(), 5);
    EXPECT_EQ(popup->widgetAt(3, 3), popup->moreButton());
    picker.setCurrentColor(QColor(Qt::red));
    picker.setCurrentColor(custom);
    EXPECT_EQ(popup->itemCount(), 18) << "set again, no second swatch";
    // Custom, red and custom again make three changes; the two calls at the top add none.
    EXPECT_EQ(changes.count(), 3);
}

TEST_F(StandardPicker, CancellingTheColourDialogChangesNothing)
{
    picker.show();
    QTest::mouseClick(&picker, Qt::LeftButton);
    QSignalSpy changes(&picker, &QtColorPicker::colorChanged);
    popup->moreButton()->setFocus();
    cancelNextColorDialog();
    QTest::keyClick(popup->moreButton(), Qt::Key_Space);  // opens the dialog, never selects
    // The spy was created after the popup opened, so it covers just the dialog and its rejection.
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(popup->itemCount(), 17);
    EXPECT_EQ(picker.currentColor(), QColor(Qt::black));
    EXPECT_EQ(popup->lastSelected(), QColor(Qt::black));
}

TEST_F(StandardPicker, PopupStaysOnTheScreenNearItsEdges)
{
    // The virtual geometry spans all screens of the desktop, so its right and bottom edges are
    // real outer edges, with no neighbouring screen beyond them.
    const QRect screen = picker.screen()->virtualGeometry();
    picker.resize(40, 20);
    // Only about ten pixels are left to the right and below, so a popup placed straight under the
    // button would run off both edges.
    picker.move(screen.right() - 10, screen.bottom() - 10);
    picker.show();
    QTest::mouseClick(&picker, Qt::LeftButton);
    ASSERT_TRUE(popup->isVisible());
    // Some platforms shift a shown window by their frame margins; measure that shift on a probe.
    QFrame probe(nullptr, Qt::Popup);
    probe.resize(10, 10);
    probe.move(100, 100);
    probe.show();
    // For example, a probe reported at (104, 108) gives a shift of (4, 8), which is then taken off
    // the popup's position.
    const QPoint platformShift = probe.pos() - QPoint(100, 100);
    probe.hide();
    const QRect placed = popup->geometry().translated(-platformShift);
    // QRect::right() and bottom() name the last pixel inside the rectangle, so equality still
    // means on the screen.
    EXPECT_LE(placed.right(), screen.right());
    EXPECT_LE(placed.bottom(), screen.bottom());
    popup->hide();
}

TEST(ColorPickerCells, ReportChangesAndClicksThroughTheTable)
{
    QTableWidget table(2, 1);
    auto* plain = new XColorPicker(&table, 0, 0, QColor(Qt::blue));
    auto* withBox = new XColorPicker2(&table, 1, 0, QColor(Qt::green), true);
    table.setCellWidget(0, 0, plain);
    table.setCellWidget(1, 0, withBox);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    EXPECT_EQ(plain->m_pColorPicker->currentColor(), QColor(Qt::blue));
    QSignalSpy changes(&table, &QTableWidget::cellChanged);
    QSignalSpy clicks(&table, &QTableWidget::cellClicked);

    withBox->m_pCheckBox->click();
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.last()[0].toInt(), 1);
    EXPECT_EQ(withBox->m_pColorPicker->currentColor(), QColor(Qt::green)) << "unchanged by the box";

    // A colour set by the program is reported like one that was picked: the count rises to 2 and
    // the row is 0.
    plain->setCurrentColor(QColor(Qt::red));
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.last()[0].toInt(), 0);

    QTest::mouseClick(plain->m_pColorPicker, Qt::LeftButton);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.last()[0].toInt(), 0);
    // The click opened the popup. It is hidden again so that it does not stay open over the rest
    // of the test.
    plain->m_pColorPicker->popup()->hide();
    EXPECT_EQ(withBox->m_pColorPicker->toolTip(), "Check the box to show.\nUncheck to hide.");
}

}  // namespace

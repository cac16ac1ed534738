/*
 * Exercises small composite editors (combo boxes, spin boxes and line edits with labels or
 * buttons, a slider with a digit read-out) and two table views with extra signals. The tests act
 * on the inner widgets through public members and count the signals on the outer widget or on the
 * table that holds it. Much of the checking is about when a report is due: at once, only when
 * editing ends, or later through the event loop. Where order matters, one spy keeps counting
 * across several steps, so each expected number includes the steps before it.
 */
#include "gui/widgets/XDoubleSpinBoxPushButton.h"
#include "gui/widgets/XLabelPushButton.h"
#include "gui/widgets/XLabledComboBox.h"
#include "gui/widgets/XLabledComboBox2.h"
#include "gui/widgets/XLabledDoubleSpinBox.h"
#include "gui/widgets/XSlider.h"
#include "gui/widgets/XSliderControl.h"
#include "gui/widgets/XTableView.h"
#include "gui/widgets/XTableWidget.h"

#include <gtest/gtest.h>
#include <QHeaderView>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTest>

TEST(XLabledComboBox2Test, StepButtonsReportIndexChangedOnly)
{
    XLabledComboBox2 box(nullptr, "Row", 1, {"1", "2", "3"}, QPixmap(), QPixmap());
    box.show();
    QSignalSpy stepped(&box, &XLabledComboBox2::indexChanged);
    // currentIndexChanged exists with an int and with a text argument, so QOverload has to name
    // the one meant.
    QSignalSpy byIndex(&box, QOverload<int>::of(&XLabledComboBox2::currentIndexChanged));
    QSignalSpy byText(&box, QOverload<const QString&>::of(&XLabledComboBox2::currentIndexChanged));

    // The box starts at index 1, so this moves it to 2. The int signal stays silent for a step
    // while the text signal still fires.
    QTest::mouseClick(box.m_pNextButton, Qt::LeftButton);
    EXPECT_EQ(box.m_pComboBox->currentIndex(), 2);
    EXPECT_EQ(stepped.count(), 1);
    EXPECT_EQ(byIndex.count(), 0);
    ASSERT_EQ(byText.count(), 1);
    EXPECT_EQ(byText.first()[0].toString(), "3");

    QTest::mouseClick(box.m_pNextButton, Qt::LeftButton);
    EXPECT_EQ(box.m_pComboBox->currentIndex(), 2) << "stays at the last item";
    // A press is reported even though the index could not move.
    EXPECT_EQ(stepped.count(), 2);

    // Goes from 2 to 0 without a button, so the int signal fires and indexChanged does not: the
    // count of 3 below comes from the three button presses alone.
    box.m_pComboBox->setCurrentIndex(0);
    EXPECT_EQ(byIndex.count(), 1) << "a direct change is still relayed";
    QTest::mouseClick(box.m_pPreviousButton, Qt::LeftButton);
    EXPECT_EQ(box.m_pComboBox->currentIndex(), 0);
    EXPECT_EQ(stepped.count(), 3);
    EXPECT_EQ(box.m_pNextButton->size(), QSize(21, 21));
}

TEST(LabelledEditors, ComboAndSpinRelayTheirSignals)
{
    XLabledComboBox combo(nullptr, "Layer", 0, {"1", "2"});
    QSignalSpy comboChanges(&combo, QOverload<int>::of(&XLabledComboBox::currentIndexChanged));
    // Has to differ from the starting index 0, since an unchanged index emits nothing.
    combo.m_pComboBox->setCurrentIndex(1);
    EXPECT_EQ(comboChanges.count(), 1);
    EXPECT_EQ(combo.m_pComboBox->maxVisibleItems(), 40);
    EXPECT_EQ(combo.m_pLabel->text(), "Layer");

    XLabledDoubleSpinBox spin(nullptr, "Exaggeration", 2.0, 1.0, 10.0);
    QSignalSpy spinChanges(&spin, &XLabledDoubleSpinBox::valueChanged);
    spin.show();
    spin.m_pSpinBox->setFocus();
    QTest::keyClick(spin.m_pSpinBox, Qt::Key_Up);
    ASSERT_EQ(spinChanges.count(), 1);
    // One step of 1.0 up from the starting value 2.0.
    EXPECT_DOUBLE_EQ(spinChanges.first()[0].toDouble(), 3.0);
}

TEST(XDoubleSpinBoxPushButtonTest, TableLearnsOfTheValueWhenEditingFinishes)
{
    QTableWidget table(2, 2);
    auto* editor = new XDoubleSpinBoxPushButton(&table, 1, 1, 5.0, 0.0, 100.0);
    table.setCellWidget(1, 1, editor);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    QSignalSpy changes(&table, &QTableWidget::cellChanged);
    QSignalSpy buttons(editor, &XDoubleSpinBoxPushButton::buttonReleased);

    editor->m_pSpinBox->setFocus();
    QTest::keyClick(editor->m_pSpinBox, Qt::Key_Up);
    // Two steps take the value from 5 to 7. The table hears of them only at Return, as a single
    // change.
    QTest::keyClick(editor->m_pSpinBox, Qt::Key_Up);
    EXPECT_EQ(changes.count(), 0) << "steps are not reported";
    QTest::keyClick(editor->m_pSpinBox, Qt::Key_Return);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.first()[0].toInt(), 1);
    EXPECT_DOUBLE_EQ(editor->m_pSpinBox->value(), 7.0);

    QTest::mouseClick(editor->m_pButton, Qt::LeftButton);
    EXPECT_EQ(buttons.count(), 1);
    // Setting the value from code shows it at once, padded to two decimals.
    editor->setValue(42.0);
    EXPECT_EQ(editor->m_pSpinBox->text(), "42.00");
}

TEST(XLabelPushButtonTest, ShowsTrimmedTextOrTheHint)
{
    XLabelPushButton notes(nullptr, "  first line  ", "Notes", 7);
    EXPECT_EQ(notes.m_pLineEdit->text(), "first line");
    EXPECT_TRUE(notes.m_pLineEdit->isReadOnly());
    XLabelPushButton empty(nullptr, QString(), "Click to edit", 3);
    EXPECT_EQ(empty.m_pLineEdit->text(), QString());
    EXPECT_EQ(empty.m_pLineEdit->placeholderText(), "Click to edit");

    QSignalSpy ids(&empty, &XLabelPushButton::buttonClicked2);
    QTest::mouseClick(empty.m_pButton, Qt::LeftButton);
    ASSERT_EQ(ids.count(), 1);
    // The id given to the constructor comes back with the click, so one receiver can tell several
    // such buttons apart.
    EXPECT_EQ(ids.first()[0].toInt(), 3);

    empty.setBackgroundColor(QColor(10, 20, 30));
    // Compared as an exact string, so spacing inside the style sheet counts too.
    EXPECT_EQ(empty.m_pLineEdit->styleSheet(), "QLineEdit { background-color : rgb(10,20,30); }");
}

TEST(XSliderControlTest, DigitCountFollowsTheMaximum)
{
    // The expected counts equal the number of decimal digits in maximum + 1: 9 gives 2 because 10
    // has two digits, 100 gives 3 because 101 has three, and 0 gives 1.
    const struct { int maximum; int digits; } cases[] = {{1, 1}, {9, 2}, {10, 2}, {100, 3}, {0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(XSliderControl::readOutDigits(c.maximum), c.digits) << "maximum " << c.maximum;
}

// A drag commits at the release only; a step of the keyboard or the wheel commits once the
// slider took it, a click beside the handle once (at its release), and a value set by the
// program commits nothing.
TEST(XSliderControlTest, TheReleaseAndEveryStepOfThePersonCommitTheValue)
{
    QTableWidget table(1, 1);
    auto* slider = new XSliderControl(&table, 0, 0, 0, 100, 20);
    table.setCellWidget(0, 0, slider);
    table.resize(400, 100);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    EXPECT_EQ(slider->m_pReadOut->intValue(), 20);
    EXPECT_EQ(slider->m_pReadOut->digitCount(), 3);

    QSignalSpy moved(slider, &XSliderControl::sliderMoved);
    QSignalSpy committed(&table, &QTableWidget::cellChanged);
    slider->m_pSlider->setFocus();
    QTest::keyClick(slider->m_pSlider, Qt::Key_Right);
    EXPECT_EQ(slider->m_pReadOut->intValue(), 21);
    EXPECT_EQ(moved.count(), 1);
    // wait() succeeds only for a signal that arrives after the call. The read-out and sliderMoved
    // have changed already, while the commit still has to come through the event loop.
    ASSERT_TRUE(committed.wait(1000)) << "a keyboard step commits";
    EXPECT_EQ(slider->value(), 21.0f);
    QTest::keyClick(slider->m_pSlider, Qt::Key_End);
    // Polls until the second commit has arrived, because End is committed with the same delay.
    QTRY_COMPARE(committed.count(), 2);
    QTest::keyClick(slider->m_pSlider, Qt::Key_End);  // at the end already: no step
    // Gives a late commit time to arrive; checking at once would pass even if one were on its way.
    QTest::qWait(50);
    EXPECT_EQ(committed.count(), 2);

    // The handle stands at the far end after End, so the centre of the slider is beside it.
    QTest::mouseClick(slider->m_pSlider, Qt::LeftButton, {}, slider->m_pSlider->rect().center());
    QTest::qWait(50);
    EXPECT_EQ(committed.count(), 3) << "a click beside the handle commits once";

    slider->setValue(2.9f);
    QTest::qWait(50);
    EXPECT_EQ(committed.count(), 3) << "the program's value is no person's step";
    // The fraction is cut off, not rounded: 2.9 becomes 2 in both the value and the read-out.
    EXPECT_FLOAT_EQ(slider->value(), 2.0f);
    EXPECT_EQ(slider->m_pReadOut->intValue(), 2);
}

TEST(TableViews, HeaderClickSortsAndKeysAreReported)
{
    QStandardItemModel model(3, 1);
    // Neither ascending nor descending, so the 1 in row 0 can only come from the sort.
    const int values[] = {3, 1, 2};
    for (int row = 0; row < 3; ++row)
        model.setData(model.index(row, 0), values[row]);
    XTableView view;
    view.setModel(&model);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(view.verticalHeader()->defaultSectionSize(), 20);
    // The header receives mouse events through its viewport, and the point is given in viewport
    // coordinates, five pixels into the first column.
    QTest::mouseClick(view.horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(view.horizontalHeader()->sectionViewportPosition(0) + 5, 5));
    EXPECT_EQ(model.data(model.index(0, 0)).toInt(), 1);

    // Created after the header click, so it counts only the two moves below: to row 0 by code and
    // to row 1 by the Down key.
    QSignalSpy current(&view, &XTableView::currentChangedSignal);
    int keys = 0;
    QObject::connect(&view, &XTableView::keyPressedSignal, [&keys](QKeyEvent*) { ++keys; });
    view.setCurrentIndex(model.index(0, 0));
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(current.count(), 2);
    EXPECT_EQ(view.currentIndex().row(), 1);

    XTableWidget widget;
    widget.setRowCount(2);
    widget.setColumnCount(1);
    int widgetKeys = 0;
    QObject::connect(&widget, &XTableWidget::keyPressedSignal, [&widgetKeys](QKeyEvent*) { ++widgetKeys; });
    // The key is sent straight to the widget, which therefore need not be shown or have the focus.
    QTest::keyClick(&widget, Qt::Key_Down);
    EXPECT_EQ(widgetKeys, 1);
}

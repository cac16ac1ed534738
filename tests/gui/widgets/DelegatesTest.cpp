/*
 * Edits cells of a live QTableView through a combo box delegate and two spin box delegates. The
 * model stores plain numbers; the combo delegate translates them to texts for display and back
 * when a choice is made. Each editing test opens an editor with view.edit, finds it among the
 * children of the viewport, sends keys to it and reads the model again.
 */
#include "gui/widgets/ComboBoxDelegate.h"
#include "gui/widgets/DoubleSpinBoxDelegate.h"
#include "gui/widgets/SpinBoxDelegate.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

namespace {

// The view takes ownership of neither the model nor the delegate, so the fixture holds all three
// for the length of a test.
struct ChoiceView : ::testing::Test
{
    QStandardItemModel model{2, 1};
    QTableView view;
    ComboBoxDelegate delegate;

    void SetUp() override
    {
        // The values skip from 1 to 4, so the item at index 2 stores 4. Confusing an index with a
        // value would therefore show up.
        delegate.m_Items = {{QString("Confined"), 0}, {QString("Convertible"), 1}, {QString("Variable"), 4}};
        // One tip for three items: the first gets it, the others have none.
        delegate.m_ToolTips = QStringList{"no drying"};
        // Called once the items are filled in; m_Data is expected to hold their values 0, 1 and 4.
        delegate.UpdateDataList();
        model.setData(model.index(0, 0), 4);
        // 7 matches none of the choices and serves as the unknown value.
        model.setData(model.index(1, 0), 7);
        view.setModel(&model);
        view.setItemDelegateForColumn(0, &delegate);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // Returns null when no combo box was opened, which is why callers assert on the result first.
    QComboBox* openEditor(int row)
    {
        view.edit(model.index(row, 0));
        return view.viewport()->findChild<QComboBox*>();
    }
};

TEST_F(ChoiceView, ShowsTheTextOfTheStoredChoiceOrTheFirstChoice)
{
    EXPECT_EQ(delegate.displayText(4, QLocale::c()), "Variable");
    EXPECT_EQ(delegate.displayText(7, QLocale::c()), "Confined");
    EXPECT_EQ(delegate.m_Data, (QList<QVariant>{0, 1, 4}));
}

TEST_F(ChoiceView, EditorOnAnUnknownValueHasNoCurrentItem)
{
    QComboBox* editor = openEditor(1);
    ASSERT_TRUE(editor);
    // The cell displays "Confined" for 7, but the editor selects nothing, so opening it does not
    // suggest that a choice was stored.
    EXPECT_EQ(editor->currentIndex(), -1);
    EXPECT_EQ(editor->count(), 3);
    EXPECT_EQ(editor->itemData(0, Qt::ToolTipRole).toString(), "no drying");
    EXPECT_FALSE(editor->itemData(1, Qt::ToolTipRole).isValid());
    EXPECT_EQ(editor->height(), 26);
}

TEST_F(ChoiceView, PickingAChoiceStoresItAndClosesTheEditor)
{
    QComboBox* editor = openEditor(0);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->currentIndex(), 2);
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Up);  // moves to "Convertible" without opening the list
    // No Return is sent: the step from index 2 to 1 alone already writes the value 1.
    EXPECT_EQ(model.data(model.index(0, 0)).toInt(), 1);
    // Lets pending events run. Afterwards the editor may be deleted or merely hidden, and both
    // count as closed.
    QTest::qWait(0);
    EXPECT_TRUE(view.viewport()->findChildren<QComboBox*>().isEmpty() ||
                !view.viewport()->findChild<QComboBox*>()->isVisible());
}

TEST(SpinDelegates, EditorsCarryTheRangeAndWriteTypedValues)
{
    QStandardItemModel model(1, 2);
    model.setData(model.index(0, 0), 5);
    model.setData(model.index(0, 1), 0.5);
    QTableView view;
    view.setModel(&model);
    SpinBoxDelegate ints(1, 10, 2);
    // Four decimals are needed for this range: QDoubleSpinBox rounds its bounds to its decimals,
    // so with the usual two, 0.0001 would become 0.00.
    DoubleSpinBoxDelegate doubles(0.0001, 1.0, 0.01, nullptr, 4);
    view.setItemDelegateForColumn(0, &ints);
    view.setItemDelegateForColumn(1, &doubles);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    view.edit(model.index(0, 0));
    auto* spin = view.viewport()->findChild<QSpinBox*>();
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->value(), 5);
    EXPECT_EQ(spin->singleStep(), 2);
    spin->selectAll();
    QTest::keyClicks(spin, "8");
    QTest::keyClick(spin, Qt::Key_Return);
    QCoreApplication::processEvents();  // the view commits and closes editors through a queued call
    EXPECT_EQ(model.data(model.index(0, 0)).toInt(), 8);

    view.edit(model.index(0, 1));
    auto* doubleSpin = view.viewport()->findChild<QDoubleSpinBox*>();
    ASSERT_TRUE(doubleSpin);
    EXPECT_EQ(doubleSpin->decimals(), 4);
    EXPECT_DOUBLE_EQ(doubleSpin->minimum(), 0.0001) << "bounds keep the delegate's decimals";
    EXPECT_EQ(doubleSpin->font().family(), "Segoe UI");
    doubleSpin->selectAll();
    // A value that survives only with four decimals; rounded to two it would be stored as 0.
    QTest::keyClicks(doubleSpin, "0.0002");
    QTest::keyClick(doubleSpin, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(model.data(model.index(0, 1)).toDouble(), 0.0002);
}

}  // namespace

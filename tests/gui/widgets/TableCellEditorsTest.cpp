/*
 * Covers the helpers that put editors and items into table cells and read them back. A setCell
 * function fills a cell, the matching getCell function reads its value, and a change made in an
 * editor has to reach the table as cellChanged for that row and column, which a signal spy
 * records. The later tests look at the check item and the scientific spin box more closely, by
 * roles, clicks and typed keys.
 */
#include "gui/widgets/QInt32Item.h"
#include "gui/widgets/SciXDoubleSpinbox.h"
#include "gui/widgets/TableCellHelpers.h"
#include "gui/widgets/XComboBox.h"
#include "gui/widgets/XSpinBox.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {

// Each test gets a fresh table of four rows and two columns. The spy is built from the table, so
// the table has to be declared first.
struct CellTable : ::testing::Test
{
    QTableWidget table{4, 2};
    QSignalSpy changes{&table, &QTableWidget::cellChanged};

    // Row and column of the newest cellChanged. The spy must hold at least one signal, so callers
    // assert the count first.
    QList<int> lastChange() const
    {
        const QList<QVariant> args = changes.last();
        return {args[0].toInt(), args[1].toInt()};
    }
};

TEST_F(CellTable, ComboBoxIndexOutsideTheListSelectsTheFirstItem)
{
    // Valid indexes are 0 to 2; 3 is the first one past the end.
    for (int index : {5, -1, 3}) {
        setCellComboBox(&table, 0, 1, index, {"a", "b", "c"}, "tip");
        EXPECT_EQ(getCellComboBoxIndex(&table, 0, 1), 0) << "index " << index;
    }
    setCellComboBox(&table, 0, 1, 2, {"a", "b", "c"});
    EXPECT_EQ(getCellComboBoxIndex(&table, 0, 1), 2);
    // The second call gave no tip, and the one from the earlier calls does not linger.
    EXPECT_EQ(table.cellWidget(0, 1)->toolTip(), QString());
    auto* combo = qobject_cast<XComboBox*>(table.cellWidget(0, 1));
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->maxVisibleItems(), 30);
}

TEST_F(CellTable, MapComboBoxShowsValuesInKeyOrderAndStoresKeys)
{
    // QMap sorts by key, so the order written here does not matter: a, b, c gives Alpha, Beta,
    // Gamma.
    const QMap<QString, QString> items = {{"b", "Beta"}, {"a", "Alpha"}, {"c", "Gamma"}};
    setCellComboBox(&table, 1, 1, QString("c"), items);
    auto* combo = qobject_cast<XComboBox*>(table.cellWidget(1, 1));
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->itemText(0), "Alpha");
    EXPECT_EQ(combo->itemText(1), "Beta");
    EXPECT_EQ(getCellComboBoxData(&table, 1, 1).toString(), "c");

    // An unknown key falls back to the first item, whose stored key is "a".
    setCellComboBox(&table, 1, 1, QString("missing"), items);
    EXPECT_EQ(getCellComboBoxIndex(&table, 1, 1), 0);
    EXPECT_EQ(getCellComboBoxData(&table, 1, 1).toString(), "a");
}

TEST_F(CellTable, EditorChangesReachTheTableAsCellChanged)
{
    setCellComboBox(&table, 2, 1, 0, {"x", "y"});
    // Drops whatever placing the editor recorded, so the count below is of the edit alone.
    changes.clear();
    auto* combo = qobject_cast<XComboBox*>(table.cellWidget(2, 1));
    combo->setCurrentIndex(1);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(lastChange(), (QList<int>{2, 1}));

    // A step of 0 asks for one derived from the maximum: 95 / 10 is 9 in whole numbers, so one key
    // press takes 4 to 13.
    setCellSpinBox(&table, 3, 1, 4, 0, 95, QString(), QString(), 0);
    changes.clear();
    auto* spin = qobject_cast<QSpinBox*>(table.cellWidget(3, 1));
    ASSERT_TRUE(spin);
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->value(), 13) << "step of maximum / 10 = 9";
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(lastChange(), (QList<int>{3, 1}));
    EXPECT_EQ(getCellSpinBoxValue(&table, 3, 1), 13);

    // The same rule without rounding to whole numbers: 1.0 / 10 gives a step of 0.1.
    setCellDoubleSpinBox(&table, 0, 0, 0.5, 0.0, 1.0, 3, QString(), QString(), 0.0);
    EXPECT_DOUBLE_EQ(qobject_cast<QDoubleSpinBox*>(table.cellWidget(0, 0))->singleStep(), 0.1);
    changes.clear();
    qobject_cast<QDoubleSpinBox*>(table.cellWidget(0, 0))->setValue(0.75);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(lastChange(), (QList<int>{0, 0}));
    EXPECT_DOUBLE_EQ(getCellDoubleSpinBoxValue(&table, 0, 0), 0.75);
}

TEST_F(CellTable, SpinBoxKeepsAnExplicitStepAndItsSpecialText)
{
    // QSpinBox shows its special text only at the minimum, so the value is 0 here. The given step
    // of 5 is kept in place of 100 / 10.
    setCellSpinBox(&table, 0, 1, 0, 0, 100, "none", QString(), 5);
    auto* spin = qobject_cast<QSpinBox*>(table.cellWidget(0, 1));
    EXPECT_EQ(spin->singleStep(), 5);
    EXPECT_EQ(spin->text(), "none");
}

TEST_F(CellTable, TextCellsAndTheirReaders)
{
    setCellText(&table, 0, 0, "12.5", "a tip");
    // Enabled and nothing more: the cell can be neither selected nor edited.
    EXPECT_EQ(table.item(0, 0)->flags(), Qt::ItemIsEnabled);
    EXPECT_EQ(table.item(0, 0)->toolTip(), "a tip");
    EXPECT_DOUBLE_EQ(getCellDouble(&table, 0, 0), 12.5);
    EXPECT_EQ(getCellInt(&table, 0, 0), 0) << "not a decimal integer";

    setCellEditableText(&table, 1, 0, "42");
    EXPECT_TRUE(table.item(1, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(getCellInt(&table, 1, 0), 42);

    setCellText(&table, 2, 0, "abc");
    EXPECT_DOUBLE_EQ(getCellDouble(&table, 2, 0), 0.0);
    // No item was ever put in this cell; the readers return an empty text and 0 for it.
    EXPECT_EQ(getCellText(&table, 3, 0), QString());
    EXPECT_EQ(getCellCheckItem(&table, 3, 0), 0);
    // A cell holding another kind of widget reads as holding none.
    table.setCellWidget(3, 1, new QLineEdit);
    EXPECT_EQ(getCellComboBoxIndex(&table, 3, 1), 0);
    EXPECT_FALSE(getCellComboBoxData(&table, 3, 1).isValid());
    EXPECT_EQ(getCellSpinBoxValue(&table, 3, 1), 0);
}

TEST_F(CellTable, ClickingACheckItemTogglesItsValue)
{
    // The table has to be on screen before item rectangles are taken and clicks sent to its
    // viewport.
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    setCellCheckItem(&table, 1, 0, false, "toggle me");
    // Table items are not QObjects, so qobject_cast cannot be used here.
    auto* item = dynamic_cast<QInt32Item*>(table.item(1, 0));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->toolTip(), "toggle me");

    const QRect cell = table.visualItemRect(item);
    QStyleOptionViewItem option;
    option.initFrom(table.viewport());
    option.rect = cell;
    // Tells the style that the item has a check box. Its rectangle is needed because Qt's standard
    // delegate toggles an item only for clicks inside the box, not anywhere in the cell.
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = table.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &table);
    for (int expected : {1, 0, 1}) {
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, box.center());
        EXPECT_EQ(getCellCheckItem(&table, 1, 0), expected);
        // Qt::Checked is 2 and not 1, so the role is compared separately from the stored value.
        EXPECT_EQ(item->data(Qt::CheckStateRole).toInt(), expected ? Qt::Checked : Qt::Unchecked);
    }
}

TEST(QInt32ItemTest, RolesFollowTheValue)
{
    QInt32Item item(0, "on", "off");
    EXPECT_EQ(item.data(Qt::DisplayRole).toString(), "off");
    // Any value other than 0 would do for "on"; 3 shows that the number itself is kept and not
    // reduced to 1.
    item.setData(Qt::EditRole, 3);
    EXPECT_EQ(item.data(Qt::DisplayRole).toString(), "on");
    EXPECT_EQ(item.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(item.data(Qt::EditRole).toInt(), 3);
    // A partial check does not count as checked and sets the value to 0.
    item.setData(Qt::CheckStateRole, Qt::PartiallyChecked);
    EXPECT_EQ(item.value(), 0);
    item.setToolTip("tip");
    EXPECT_EQ(item.data(Qt::ToolTipRole).toString(), "tip");
}

TEST(SciXDoubleSpinboxTest, ShowsGeneralFormatWithUpperCaseExponent)
{
    QTableWidget table(1, 1);
    setCellSciDoubleSpinBox(&table, 0, 0, 0.0, 0.0, 1e7, 1.0, 10);
    auto* spin = qobject_cast<SciXDoubleSpinbox*>(table.cellWidget(0, 0));
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->givenDecimals(), 10);
    // Six significant digits are shown whatever the decimals given. The exponent appears below
    // 0.0001 or from a million up, so 0.000123 stays plain while 0.0000025 does not.
    const struct { double value; const char* shown; } cases[] = {
        {0.0000025, "2.5E-06"}, {1234567.0, "1.23457E+06"}, {0.000123, "0.000123"}, {42.0, "42"}};
    for (const auto& c : cases) {
        spin->setValue(c.value);
        EXPECT_EQ(spin->text(), QString(c.shown)) << c.value;
    }
}

TEST(SciXDoubleSpinboxTest, AcceptsTypedScientificNotationWithinItsRange)
{
    QTableWidget table(1, 1);
    table.show();
    setCellSciDoubleSpinBox(&table, 0, 0, 1.0, 0.0, 10.0, 0.5, 8);
    auto* spin = qobject_cast<SciXDoubleSpinbox*>(table.cellWidget(0, 0));
    QSignalSpy changes(&table, &QTableWidget::cellChanged);
    spin->setFocus();
    QLineEdit* edit = spin->findChild<QLineEdit*>();
    ASSERT_TRUE(edit);
    // Selects the old text so that the typed number replaces it; Return then commits the entry.
    edit->selectAll();
    QTest::keyClicks(edit, "2.5e-3");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(spin->value(), 0.0025);
    EXPECT_EQ(spin->text(), "0.0025");
    // At least one, because typing may report values along the way as well as at Return.
    EXPECT_GE(changes.count(), 1);

    QString outOfRange = "2.5e3";
    int position = 0;
    // 2500 lies above the maximum of 10. Both Invalid and Intermediate would satisfy this check.
    EXPECT_NE(spin->validate(outOfRange, position), QValidator::Acceptable);
    QString inRange = "7.5E+00";
    EXPECT_EQ(spin->validate(inRange, position), QValidator::Acceptable);
    // Text that is not a number reads as 0.
    EXPECT_DOUBLE_EQ(spin->valueFromText("no number"), 0.0);
}

}  // namespace

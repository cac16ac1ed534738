/*
 * Puts check box, push button and colour widgets through real clicks and keys and looks at what
 * they report or paint. Each table editor receives the table plus a row and column in its
 * constructor and is then installed in that same cell. A spy on the table's cellChanged, whose two
 * arguments are row and column, shows what the editor reported. The colour buttons stand alone:
 * their swatch is grabbed as an image and single pixels are compared, so the button has to be
 * shown and exposed first.
 */
#include "gui/widgets/XCheckBox.h"
#include "gui/widgets/XCheckDoubleSpinBox.h"
#include "gui/widgets/XCheckLineEdit.h"
#include "gui/widgets/XCheckboxPushButton.h"
#include "gui/widgets/XColorPushButton.h"
#include "gui/widgets/XColorPushButton2.h"
#include "gui/widgets/XPushButton.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {

// Reads one pixel at half height, the given fraction of the width from the left. With two equal
// stripes, 0.25 and 0.75 land in the middle of each, away from the borders. The fraction must stay
// below 1.0, because the image width is already one past the last column.
QColor swatchColourAt(QFrame* swatch, double fraction)
{
    const QImage image = swatch->grab().toImage();
    return image.pixelColor(static_cast<int>(image.width() * fraction), image.height() / 2);
}

}  // namespace

TEST(CheckEditors, EditableOnesReportToggleOnceWithTheirCell)
{
    QTableWidget table(3, 2);
    auto* plain = new XCheckBox(&table, 0, 1, "Show");
    auto* spin = new XCheckDoubleSpinBox(&table, 1, 1, false, 100.0, false, 0.0, 100.0);
    auto* line = new XCheckLineEdit(&table, 2, 1, true, 0.1, false);
    table.setCellWidget(0, 1, plain);
    table.setCellWidget(1, 1, spin);
    table.setCellWidget(2, 1, line);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    // The spy starts after the editors are installed and shown, so the setup cannot add to its
    // count.
    QSignalSpy changes(&table, &QTableWidget::cellChanged);

    const struct { QCheckBox* box; int row; } cases[] = {
        {plain->m_pCheckBox, 0}, {spin->m_pCheckBox, 1}, {line->m_pCheckBox, 2}};
    for (const auto& c : cases) {
        // Cleared for each box, so that a count of 1 belongs to this click alone.
        changes.clear();
        QTest::mouseClick(c.box, Qt::LeftButton, {}, c.box->rect().center());
        // An assertion rather than an expectation, since first() below needs a recorded signal.
        ASSERT_EQ(changes.count(), 1) << "row " << c.row;
        EXPECT_EQ(changes.first()[0].toInt(), c.row);
        EXPECT_EQ(changes.first()[1].toInt(), 1);
    }
    EXPECT_EQ(plain->m_pCheckBox->toolTip(), "Show");
    EXPECT_EQ(spin->m_pSpinBox->text(), "100.00");
    EXPECT_EQ(line->m_pLineEdit->text(), "0.1");

    changes.clear();
    line->m_pLineEdit->setFocus();
    // With the old text selected, the first typed character replaces "0.1" instead of being added
    // to it.
    line->m_pLineEdit->selectAll();
    QTest::keyClicks(line->m_pLineEdit, "2.5e-3");
    QTest::keyClick(line->m_pLineEdit, Qt::Key_Return);
    // Only a lower bound: QLineEdit can signal the end of editing both on Return and when it loses
    // focus.
    EXPECT_GE(changes.count(), 1);
    EXPECT_FALSE(line->m_pLineEdit->hasFocus());
}

TEST(CheckEditors, ReadOnlyOnesNeverReport)
{
    QTableWidget table(2, 1);
    auto* spin = new XCheckDoubleSpinBox(&table, 0, 0, true, 5.0, true, 0.0, 10.0);
    auto* line = new XCheckLineEdit(&table, 1, 0, false, 1e-20, true);
    table.setCellWidget(0, 0, spin);
    table.setCellWidget(1, 0, line);
    QSignalSpy changes(&table, &QTableWidget::cellChanged);
    EXPECT_FALSE(spin->m_pCheckBox->isEnabled());
    // Each call sets the opposite of the state passed to the constructor. setChecked emits toggled
    // only on a change, so repeating the state would prove nothing.
    spin->m_pCheckBox->setChecked(false);
    line->m_pCheckBox->setChecked(true);
    // Emitted by hand, because this exercises the route to the table without any typing.
    emit line->m_pLineEdit->editingFinished();
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(line->m_pLineEdit->text(), "1E-20");
    EXPECT_TRUE(line->m_pLineEdit->isReadOnly());
}

TEST(CheckEditors, PushButtonsReportTheirCellOnRelease)
{
    QTableWidget table(2, 2);
    auto* withBox = new XCheckboxPushButton(&table, 1, 0, true, "Edit...");
    table.setCellWidget(1, 0, withBox);
    table.show();
    QSignalSpy changes(&table, &QTableWidget::cellChanged);
    // mouseClick sends a press and a release, so a single report shows that only one of the two
    // reaches the table.
    QTest::mouseClick(withBox->m_pButton, Qt::LeftButton);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.first()[0].toInt(), 1);
    EXPECT_EQ(changes.first()[1].toInt(), 0);
    EXPECT_TRUE(withBox->m_pCheckBox->isChecked());
    withBox->SetEnabled(false);
    EXPECT_FALSE(withBox->m_pButton->isEnabled());
    // An autoDefault button in a dialog would react to Enter pressed in another field.
    EXPECT_FALSE(withBox->m_pButton->autoDefault());
}

TEST(ColorButtons, RampPaintsOneStripePerIntervalInItsLowerColour)
{
    XColorPushButton button(nullptr);
    button.resize(200, 30);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    QSignalSpy clicks(&button, &XColorPushButton::changeColorClicked);
    QTest::mouseClick(button.findChild<QPushButton*>(), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);

    // Taken after the window is exposed, as the reference for a swatch without a ramp.
    const QColor before = swatchColourAt(button.m_pSwatch, 0.25);
    button.SetColorRamp({{10.0, Qt::green}});
    EXPECT_EQ(swatchColourAt(button.m_pSwatch, 0.25), before) << "one entry paints nothing";

    // The entries come unsorted. In value order they are 0 red, 10 green, 20 blue, which makes two
    // intervals: 0 to 10 fills the left half in red, 10 to 20 the right half in green. Blue starts
    // no interval and so gets no stripe.
    button.SetColorRamp({{20.0, Qt::blue}, {0.0, Qt::red}, {10.0, Qt::green}});
    EXPECT_EQ(swatchColourAt(button.m_pSwatch, 0.25), QColor(Qt::red));
    EXPECT_EQ(swatchColourAt(button.m_pSwatch, 0.75), QColor(Qt::green));
}

TEST(ColorButtons, SymbologyShowsUniqueValuesClassesOrTheLayerColour)
{
    XColorPushButton2 button(nullptr);
    button.resize(200, 30);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    QSignalSpy clicks(&button, &XColorPushButton2::changeColorClicked);
    QTest::mouseClick(button.findChild<QPushButton*>(), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);

    // Unique values get one stripe each, so two values fill the two halves, unlike the classes
    // below.
    SymbologyColors unique;
    unique.showType = 1;
    unique.numberOfUniqueValues = 2;
    unique.uniqueValueColors = {Qt::yellow, Qt::blue};
    button.ShowSymbology(unique);
    EXPECT_EQ(swatchColourAt(button.m_pSwatch, 0.25), QColor(Qt::yellow));
    EXPECT_EQ(swatchColourAt(button.m_pSwatch, 0.75), QColor(Qt::blue));

    SymbologyColors classes;
    classes.showType = 2;
    classes.numberOfClasses = 3;
    classes.classColors = {Qt::red, Qt::green, Qt::cyan};
    button.ShowSymbology(classes);
    // Three classes leave two stripes, so 0.75 lies in the second, green one. With three equal
    // stripes the same point would fall in the third and read cyan.
    EXPECT_EQ(swatchColourAt(button.m_pSwatch, 0.75), QColor(Qt::green)) << "the last class has no stripe";

    // showType keeps its default here. The button still carries the class stripes from the call
    // before, so this also shows that they are replaced.
    SymbologyColors single;
    single.layerColor = Qt::magenta;
    button.ShowSymbology(single);
    EXPECT_EQ(swatchColourAt(button.m_pSwatch, 0.5), QColor(Qt::magenta));
}

/*
 * Checks the making of a new model at three levels: the rules and unit conversions on plain texts,
 * the dialog on a bare model, and the menu commands in a whole main window. A dialog is given its
 * model by initialize(), then filled in and confirmed; refusals appear as message boxes that a
 * ModalWatcher records and closes, and finalize() writes the accepted values to the model.
 * Changing a unit rewrites the fields and lists the changes in conversionNote. In the main window
 * a command blocks until its dialogs are closed, so a timer answers them from inside.
 */
#include "gui/canvas/MapView.h"
#include "gui/shell/Shell.h"
#include "core/model/ModelTestProject.h"
#include "gui/model/ModelSelection.h"
#include "support/FixedFilePrompts.h"
#include "support/ModalWatcher.h"
#include "gui/shell/FileMenu.h"
#include "gui/app/GAppData.h"
#include "gui/shell/Mainform.h"
#include "gui/model/ModflowModelSetup.h"
#include "gui/model/NewModelDialog.h"
#include "core/model/NewModelValues.h"
#include "gui/model/XModflowFolder.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "gui/tree/XObjectDockWindow.h"
#include "gui/tree/XObjectList.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using V = NewModelValues;

TEST(NewModelValuesTest, FirstFailingValueIsReportedWithItsText)
{
    EXPECT_EQ(V::checkSimulationLength("1"), "");
    EXPECT_EQ(V::checkSimulationLength(" 1e-3 "), "");
    // Besides zero and negative values this covers text that is empty, not a number, or too large
    // for a double, as 1e400 is. All give the same message.
    for (const char* bad : {"0", "", "-5", "abc", "1e400"})
        EXPECT_EQ(V::checkSimulationLength(bad), "Length of Simulation must be > 0.\n\n") << bad;

    QString message;
    // The two arguments are the starting values of HNOFLOW and HDRY. The return value is the index
    // of the first failing field, or -1 if all pass.
    EXPECT_EQ(V::firstInvalidDefault(V::initialTexts(-1e20, -1e20), &message), -1);
    EXPECT_TRUE(message.isEmpty());

    struct Case {
        V::Field field;
        QString text;
        const char* expected;  // null: passes
    };
    const Case cases[] = {
        {V::HK, "", "HK must be > 0.\n\n"},
        {V::HK, "0", "HK must be > 0.\n\n"},
        {V::HK, "1e-3", nullptr},
        {V::T, "-1", "T must be > 0.\n\n"},
        {V::VCONT, "x", "VCONT must be > 0.\n\n"},
        {V::S, "0", "S must be > 0.\n\n"},
        {V::R, "0", "R must be > 0.\n\n"},
        {V::Sy, "1", nullptr},
        {V::Sy, "0", "Valid range of Sy is 0 < Sy <= 1.\n\n"},
        {V::Sy, "1.5", "Valid range of Sy is 0 < Sy <= 1.\n\n"},
        {V::Ne, "0", "Valid range of ne is 0 < ne <= 1.\n\n"},
        {V::BD, "-2000", "BD must be > 0.\n\n"},
        {V::HNOFLOW, "-1e+20", nullptr},
        {V::HNOFLOW, "1e36", "HNOFLOW must be between -1E35 and +1E35.\n\n"},
        {V::HDRY, "-1e36", "HDRY must be between -1E35 and +1E35.\n\n"},
    };
    for (const Case& c : cases) {
        // Each case starts from texts that pass and spoils at most one, so the reported index can
        // only be that of the changed field.
        V::Texts texts = V::initialTexts(-1e20, -1e20);
        texts[c.field] = c.text;
        message.clear();
        const int failed = V::firstInvalidDefault(texts, &message);
        if (c.expected) {
            EXPECT_EQ(failed, c.field) << c.expected;
            EXPECT_EQ(message, c.expected);
        } else {
            EXPECT_EQ(failed, -1) << c.text.toStdString();
        }
    }

    // R is checked before Sy, Sy before HDRY.
    V::Texts texts = V::initialTexts(-1e20, 1e40);
    texts[V::Sy] = "2";
    texts[V::R] = "0";
    // Three texts fail at once here, HDRY with 1e40, Sy with 2 and R with 0, but only the first in
    // the order of checking is reported.
    EXPECT_EQ(V::firstInvalidDefault(texts, &message), V::R);
}

TEST(NewModelValuesTest, UnitChangesReexpressRatesAndStorage)
{
    V::Texts texts = V::initialTexts(-1e20, -1e20);
    // The arguments are the old and new time unit, then the old and new length unit. Time unit 0
    // is second, 2 hour and 3 day; length unit 0 is foot and 1 metre.
    V::convertDefaults(texts, 0, 0, 1, 0);  // metre to foot
    EXPECT_EQ(texts[V::HK], "0.000328084");
    EXPECT_EQ(texts[V::T], "0.0107639");
    EXPECT_EQ(texts[V::VK], "3.28084e-05");
    // Ss is per length and so is multiplied: 0.0001 times 0.3048. HK is divided by 0.3048, T by
    // its square, and BD, per volume, is multiplied by its cube: 2000 times 0.0283168 is 56.6337.
    EXPECT_EQ(texts[V::Ss], "3.048e-05");
    EXPECT_EQ(texts[V::BD], "56.6337");
    // VCONT is per time and Sy has no unit, so a change of length leaves them alone. Their texts
    // stay as written, "0.000001" and not "1e-06".
    EXPECT_EQ(texts[V::VCONT], "0.000001");
    EXPECT_EQ(texts[V::Sy], "0.2");

    texts = V::initialTexts(-1e20, -1e20);
    V::convertDefaults(texts, 0, 3, 1, 1);  // second to day
    // Values per second are multiplied by 86400, so 0.0001 becomes 8.64. Ss has no time in its
    // unit and stays.
    EXPECT_EQ(texts[V::HK], "8.64");
    EXPECT_EQ(texts[V::T], "86.4");
    EXPECT_EQ(texts[V::VK], "0.864");
    EXPECT_EQ(texts[V::VCONT], "0.0864");
    EXPECT_EQ(texts[V::Ss], "0.0001");

    texts = V::initialTexts(-1e20, -1e20);
    // Neither 9 nor 7 is a unit with a known factor.
    V::convertDefaults(texts, 0, 9, 1, 7);  // no factor: nothing changes
    EXPECT_EQ(texts, V::initialTexts(-1e20, -1e20));
}

// A new-model dialog on a fresh model in Cartesian mode; message boxes are recorded and closed.
class NewModelDialogTest : public ::testing::Test, public ModelTestProject
{
protected:
    void SetUp() override
    {
        // The pointer is not kept here: the grid is reached through the model, as
        // grid().discretization, which finalize() fills in.
        new ZModflowDiscretization(model.packageParts());
        dialog.initialize(&model);
    }

    // Declared before the dialog and so destroyed after it, since the dialog was initialized with
    // this model.
    ZModflowData model;
    NewModelDialog dialog{nullptr, false};
};

TEST_F(NewModelDialogTest, BadInputKeepsTheDialogOpenAtTheFailingField)
{
    dialog.show();
    testsupport::ModalWatcher watcher(&dialog);
    dialog.OK_Clicked();
    EXPECT_TRUE(dialog.valuesAccepted()) << "the initial values pass";
    EXPECT_TRUE(watcher.texts().isEmpty());

    // The first OK left the result at Accepted. It is put back so that the check below tells
    // whether the second OK was refused.
    dialog.setResult(QDialog::Rejected);
    dialog.leSimulationLength->setText("0");
    // Another tab is brought up first, so that tab 0 can only be current again because the refusal
    // switched to it.
    dialog.tabWidget->setCurrentIndex(1);
    dialog.OK_Clicked();
    EXPECT_FALSE(dialog.valuesAccepted());
    EXPECT_EQ(watcher.texts(), QStringList{"Length of Simulation must be > 0.\n\n"});
    EXPECT_EQ(dialog.tabWidget->currentIndex(), 0) << "the length's tab is shown";
    EXPECT_EQ(dialog.focusWidget(), dialog.leSimulationLength);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    watcher.clear();
    // Only the first failing value is reported. The length has to be good again before the check
    // gets as far as Sy.
    dialog.leSimulationLength->setText("10");
    dialog.defaultValueEdit(V::Sy)->setText("1.5");
    dialog.OK_Clicked();
    EXPECT_EQ(watcher.texts(), QStringList{"Valid range of Sy is 0 < Sy <= 1.\n\n"});
    EXPECT_EQ(dialog.tabWidget->currentIndex(), 2);
    EXPECT_EQ(dialog.focusWidget(), dialog.defaultValueEdit(V::Sy));

    // Counts and widths cannot go to zero or below.
    dialog.sbNumberOfColumns->setValue(0);
    dialog.sbNumberOfRows->setValue(-3);
    dialog.sbNumberOfLayers->setValue(0);
    dialog.dsbModelWidthColumns->setValue(0);
    dialog.dsbModelWidthRows->setValue(-100);
    dialog.dsbModelWidthLayers->setValue(0);
    dialog.sbNumberStressPeriods->setValue(0);
    dialog.sbNumberTimeSteps->setValue(-1);
    EXPECT_EQ(dialog.sbNumberOfColumns->value(), 1);
    EXPECT_EQ(dialog.sbNumberOfRows->value(), 1);
    EXPECT_EQ(dialog.sbNumberOfLayers->value(), 1);
    EXPECT_DOUBLE_EQ(dialog.dsbModelWidthColumns->value(), 0.0001);
    EXPECT_DOUBLE_EQ(dialog.dsbModelWidthRows->value(), 0.0001);
    // The thickness has a higher lower limit than the two widths, 1 instead of 0.0001.
    EXPECT_DOUBLE_EQ(dialog.dsbModelWidthLayers->value(), 1);
    EXPECT_EQ(dialog.sbNumberStressPeriods->value(), 1);
    EXPECT_EQ(dialog.sbNumberTimeSteps->value(), 1);
    // setValue() pulls a number into the range without a message. Typed numbers go another way:
    // they stay as they are and are refused on OK, as the next test shows.
    dialog.sbNumberOfColumns->setValue(5001);
    EXPECT_EQ(dialog.sbNumberOfColumns->value(), 5000);
}

// What the user types stays in the field; on OK a value out of range or not a number is refused
// with the field named and its tab shown, whichever tab is current.
TEST_F(NewModelDialogTest, TypedNumbersStayAsTypedAndBadOnesAreRefusedOnTheirTab)
{
    // `field` is the object name by which the widget is found, and `tab` the tab that holds it.
    // The dialog has to return to that tab when it refuses the value.
    struct Case {
        const char* field;
        QString typed;
        QString message;
        int tab;
    };
    const Case cases[] = {
        {"sbNumberOfColumns", "-100", "Number of Columns must be between 1 and 5000.\n\n", 1},
        {"sbNumberOfColumns", "1e5x", "Number of Columns must be between 1 and 5000.\n\n", 1},
        {"sbNumberOfColumns", "0", "Number of Columns must be between 1 and 5000.\n\n", 1},
        {"sbNumberOfRows", "5001", "Number of Rows must be between 1 and 5000.\n\n", 1},
        {"dsbModelWidthColumns", "abc", "Total Width of Columns must be between 0.0001 and 1000000000.\n\n", 1},
        {"dsbModelTopElevation", "", "Top Elevation of the Model Grid must be between -1000000000 and 1000000000.\n\n", 1},
        {"sbNumberStressPeriods", "0", "Number of Stress Periods must be between 1 and 99999999.\n\n", 0},
        {"dsbTimeStepMultiplier", "-1", "Time Step Length Multiplier must be between 0 and 99.99.\n\n", 0},
        {"leSimulationLength", "abc", "Length of Simulation must be > 0.\n\n", 0},
        {"leAzimuth", "", "Grid Azimuth must be between 0 and 360.\n\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field + (" " + c.typed).toStdString());
        NewModelDialog typed(nullptr, false);
        typed.initialize(&model);
        typed.show();
        // Focus and key presses need a window that is really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&typed));
        QWidget* field = typed.findChild<QWidget*>(c.field);
        ASSERT_NE(field, nullptr);
        typed.tabWidget->setCurrentIndex(c.tab);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        // Typing would replace the selection anyway, but the cases with an empty text type
        // nothing, and for them this key does the clearing.
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, c.typed);
        // Leaving the field is when an input widget would correct its text. What was typed has to
        // survive this.
        QTest::keyClick(field, Qt::Key_Tab);
        typed.tabWidget->setCurrentIndex(2);  // the field's tab is hidden

        testsupport::ModalWatcher watcher(&typed);
        // Return is pressed in a field of another tab, which shows that the check covers the
        // hidden tabs as well as the current one.
        QTest::keyClick(typed.defaultValueEdit(V::HK), Qt::Key_Return);
        EXPECT_EQ(watcher.texts(), QStringList{c.message});
        EXPECT_FALSE(typed.valuesAccepted());
        EXPECT_TRUE(typed.isVisible()) << "the dialog stays open";
        EXPECT_EQ(typed.tabWidget->currentIndex(), c.tab) << "the field's tab is shown";
        // The focus may lie on the field itself or on a widget inside it.
        EXPECT_TRUE(field == typed.focusWidget() || field->isAncestorOf(typed.focusWidget()));
        // Spin boxes and line edits have no common class with a text() function, but both have a
        // property of that name.
        EXPECT_EQ(field->property("text").toString(), c.typed) << "what was typed is still there";
    }
}

// A grid of more cells than a model may have is refused on OK, so that no project the program
// makes is refused when it is opened again; the most it may have is accepted.
TEST_F(NewModelDialogTest, AGridOfMoreCellsThanAModelMayHaveIsRefused)
{
    // Each count is within its own range, so only their product can be at fault: 5 × 5000 × 5000
    // is 125,000,000. Four layers give exactly 100,000,000, which shows that the limit itself is
    // still allowed.
    const struct {
        int layers;
        QStringList messages;
    } cases[] = {
        {5, {"The grid of NLAY 5, NROW 5000 and NCOL 5000 has 125000000 cells, more than the 100000000 a model may have."}},
        {4, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layers);
        NewModelDialog large(nullptr, false);
        large.initialize(&model);
        large.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&large));
        large.sbNumberOfColumns->setValue(5000);
        large.sbNumberOfRows->setValue(5000);
        large.sbNumberOfLayers->setValue(c.layers);
        large.tabWidget->setCurrentIndex(2);
        testsupport::ModalWatcher watcher(&large);
        QTest::keyClick(large.defaultValueEdit(V::HK), Qt::Key_Return);
        EXPECT_EQ(watcher.texts(), c.messages);
        EXPECT_EQ(large.valuesAccepted(), c.messages.isEmpty());
        if (!c.messages.isEmpty()) {
            EXPECT_EQ(large.tabWidget->currentIndex(), 1) << "the grid's tab is shown";
        }
    }
}

// Replaces the file dialog behind the load button with a counter. The null string it returns is
// what a cancelled dialog gives, so nothing is loaded and no real dialog blocks the test.
class CountingNewModelDialog : public NewModelDialog
{
public:
    using NewModelDialog::NewModelDialog;
    int fileDialogs = 0;

protected:
    QString openFileName() override
    {
        ++fileDialogs;
        return QString();
    }
};

// Enter on the Grid tab accepts the dialog through its checks, wherever the focus is; it never
// opens the georeference file dialog.
TEST_F(NewModelDialogTest, EnterOnTheGridTabAcceptsAndNeverOpensAFileDialog)
{
    // The two push buttons are the telling cases: in a Qt dialog a button with the focus normally
    // takes Return as a click on itself.
    for (const char* focus : {"leAzimuth", "sbNumberOfColumns", "pbLoad", "pbFit", "cbLengthUnit"}) {
        SCOPED_TRACE(focus);
        CountingNewModelDialog enter(nullptr, false);
        enter.initialize(&model);
        enter.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&enter));
        enter.tabWidget->setCurrentIndex(1);
        QWidget* field = enter.findChild<QWidget*>(focus);
        ASSERT_NE(field, nullptr);
        field->setFocus();
        testsupport::ModalWatcher watcher(&enter);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(enter.fileDialogs, 0);
        EXPECT_EQ(enter.result(), QDialog::Accepted);
        EXPECT_TRUE(watcher.texts().isEmpty()) << watcher.texts().join("|").toStdString();
    }

    CountingNewModelDialog refused(nullptr, false);
    refused.initialize(&model);
    refused.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&refused));
    refused.tabWidget->setCurrentIndex(1);
    refused.sbNumberOfColumns->setFocus();
    QTest::keyClick(refused.sbNumberOfColumns, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(refused.sbNumberOfColumns, "0");
    testsupport::ModalWatcher watcher(&refused);
    // This is the Enter of the number pad, a different key code from the Return used in the loop
    // above.
    QTest::keyClick(refused.sbNumberOfColumns, Qt::Key_Enter);
    EXPECT_EQ(refused.fileDialogs, 0);
    EXPECT_NE(refused.result(), QDialog::Accepted);
    EXPECT_EQ(watcher.texts(), QStringList{"Number of Columns must be between 1 and 5000.\n\n"});

    // The direct click proves that the counter is connected to the button. Without it the zeros
    // above would say little.
    refused.pbLoad->click();
    EXPECT_EQ(refused.fileDialogs, 1) << "the button itself still loads";
}

TEST_F(NewModelDialogTest, FinalizeWritesTheValuesIntoModelAndGrid)
{
    EXPECT_EQ(dialog.leAzimuth->text(), "90.000000");
    EXPECT_EQ(dialog.leLongitude->text(), "0.000000");
    EXPECT_EQ(dialog.defaultValueEdit(V::HNOFLOW)->text(), "-1e+20");

    dialog.cbTimeUnit->setCurrentIndex(3);
    // One second is 1/86400 of a day.
    EXPECT_EQ(dialog.leSimulationLength->text(), "1.15741e-05");
    EXPECT_EQ(dialog.defaultValueEdit(V::HK)->text(), "8.64");
    dialog.cbLengthUnit->setCurrentIndex(0);
    EXPECT_DOUBLE_EQ(dialog.dsbModelWidthColumns->value(), 1000) << "Cartesian grids keep their size";

    // The units are chosen before these values are entered. The other way round, the length of 300
    // would be taken as seconds and converted to days.
    dialog.leSimulationLength->setText("300");
    dialog.sbNumberStressPeriods->setValue(2);
    dialog.dsbStressPeriodMultiplier->setValue(2);
    dialog.sbNumberOfColumns->setValue(6);
    dialog.sbNumberOfRows->setValue(4);
    dialog.sbNumberOfLayers->setValue(2);
    dialog.dsbModelWidthColumns->setValue(600);
    dialog.dsbModelWidthRows->setValue(200);
    dialog.dsbModelWidthLayers->setValue(20);
    dialog.dsbModelTopElevation->setValue(15);
    dialog.cbPrimaryFlowPackage->setCurrentIndex(ModflowRunSettings::UpwFlowPackage);
    dialog.cbGeoreferecingMethod->setCurrentIndex(1);
    // The grid is placed by the two ends of its lower edge. From (0, 0) to (100, 100) it rises as
    // far as it runs, hence the 45 degrees below.
    dialog.leLongitudeLL->setText("0");
    dialog.leLatitudeLL->setText("0");
    dialog.leLongitudeLR->setText("100");
    dialog.leLatitudeLR->setText("100");
    dialog.defaultValueEdit(V::Ne)->setText("0.3");
    dialog.finalize(&model);

    ZModflowDiscretization* dis = model.grid().discretization;
    EXPECT_EQ(model.runSettings().PrimaryFlowPackage, ModflowRunSettings::UpwFlowPackage);
    EXPECT_EQ(model.timeUnit, 3);
    EXPECT_EQ(model.lengthUnit, 0);
    EXPECT_EQ(model.m_startDateTime, QDateTime(QDate::currentDate(), QTime(0, 0)));
    EXPECT_EQ(dis->NCOL, 6);
    EXPECT_EQ(dis->NROW, 4);
    EXPECT_EQ(dis->NLAY, 2);
    EXPECT_EQ(dis->NPER, 2);
    EXPECT_DOUBLE_EQ(dis->newSimulationLength, 300);
    EXPECT_DOUBLE_EQ(dis->newPeriodLengthMultiplier, 2);
    EXPECT_DOUBLE_EQ(dis->newTotalWidthOfColumns, 600);
    EXPECT_DOUBLE_EQ(dis->newTotalWidthOfRows, 200);
    EXPECT_DOUBLE_EQ(dis->newTotalThickness, 20);
    EXPECT_DOUBLE_EQ(dis->newTopElevation, 15);
    // The exact comparison holds because the value is read from the field's rounded text, which
    // went from 0.0001 to 8.64 and then to 28.3465.
    EXPECT_DOUBLE_EQ(model.defaultValues().HK, 28.3465) << "8.64 m/day in feet";
    EXPECT_DOUBLE_EQ(model.defaultPorosity(), 0.3);
    EXPECT_DOUBLE_EQ(model.runSettings().HNOFLOW, -1e20);
    EXPECT_EQ(model.GeoreferencingMethod, 1);
    ASSERT_EQ(model.Corners.size(), 4);
    EXPECT_EQ(model.Corners[2], ZPoint2D(100, 100)) << "upper-left, upper-right, lower-right, lower-left";
    EXPECT_DOUBLE_EQ(model.ActualGridAzimuth, 45) << "a lower edge running north-east points at 45 degrees";

    // Up to here the grid holds only the entered totals; this call makes the periods from them.
    // Each period is twice as long as the one before, so 300 splits into 100 and 200.
    ASSERT_TRUE(dis->BuildNewModelGrid());
    ASSERT_EQ(dis->periods.size(), 2);
    EXPECT_DOUBLE_EQ(dis->periods[0].Length, 100);
    EXPECT_DOUBLE_EQ(dis->periods[1].Length, 200);
}

TEST_F(NewModelDialogTest, GeographicGridsFollowTheLengthUnitUnlessAutoUpdateIsOff)
{
    session.coordinateSystemId = 0;
    // A dialog of its own is needed, as the fixture's is Cartesian and keeps its grid size when
    // the unit changes.
    NewModelDialog geographic(nullptr, true);
    geographic.initialize(&model);
    EXPECT_EQ(geographic.leLongitude->text(), "0.000000") << "no view: the centre defaults to 0, 0";
    geographic.cbLengthUnit->setCurrentIndex(0);
    // 1000 m divided by 0.3048 gives 3280.8399 ft, and the thickness of 200 m gives 656.168 ft.
    EXPECT_DOUBLE_EQ(geographic.dsbModelWidthColumns->value(), 3280.8399);
    EXPECT_DOUBLE_EQ(geographic.dsbModelWidthRows->value(), 3280.8399);
    EXPECT_DOUBLE_EQ(geographic.dsbModelWidthLayers->value(), 656.168);

    geographic.cbAutoUpdate->setChecked(false);
    geographic.cbTimeUnit->setCurrentIndex(3);
    EXPECT_EQ(geographic.leSimulationLength->text(), "1");
    geographic.cbAutoUpdate->setChecked(true);
    geographic.cbTimeUnit->setCurrentIndex(2);
    // The 1 was never converted while the box was off, so it still counts as a second: 1/3600 of
    // an hour. Taken as a day, after the unit last shown, it would have become 24.
    EXPECT_EQ(geographic.leSimulationLength->text(), "0.000277778") << "converted from second, not from day";
}

// Types `text` into a field on its tab as a person does, then leaves it.
void typeInto(NewModelDialog& dialog, QWidget* field, int tab, const QString& text)
{
    // A field on a hidden tab cannot take the focus, so its tab comes first.
    dialog.tabWidget->setCurrentIndex(tab);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

// Picks a unit from the combo box's list on its tab, with the keys a person uses there.
void pickUnit(NewModelDialog& dialog, QComboBox* units, int tab, const QString& unit)
{
    dialog.tabWidget->setCurrentIndex(tab);
    units->showPopup();
    QAbstractItemView* list = units->view();
    // The list opens as a window of its own, and keys sent before it is on screen could be lost.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    // Starting from the first row makes the number of steps equal to the row of the unit: Day is
    // row 3 and takes three. A unit that is not in the list gives -1 and no step, which the last
    // check catches unless the first row was meant.
    QTest::keyClick(list, Qt::Key_Home);
    for (int row = 0; row < units->findText(unit); ++row)
        QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(units->currentText(), unit);
}

// A length typed under Second is converted when Day is picked after it, and the dialog says so
// where it is seen from every tab: the field, its old and new value and both units.
TEST_F(NewModelDialogTest, ALengthTypedBeforeTheUnitIsConvertedAndTheDialogSaysSo)
{
    NewModelDialog typing(nullptr, false);
    typing.initialize(&model);
    typing.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&typing));
    EXPECT_FALSE(typing.conversionNote->isVisible()) << "nothing converted yet";

    typeInto(typing, typing.leSimulationLength, 0, "10");
    pickUnit(typing, typing.cbTimeUnit, 0, "Day");
    EXPECT_EQ(typing.leSimulationLength->text(), "0.000115741");
    EXPECT_EQ(typing.defaultValueEdit(V::HK)->text(), "8.64");
    EXPECT_TRUE(typing.conversionNote->isVisible());
    // Changing only the time unit converts five values: the length, 10/86400, and HK, T, VK and
    // VCONT. The note spells out three and counts the other two.
    EXPECT_EQ(typing.conversionNote->text(),
              QString::fromUtf8("Converted to Day: Length of Simulation 10 Second → 0.000115741 Day; "
                                "HK 0.0001 Meter/Second → 8.64 Meter/Day; "
                                "T 0.001 Meter²/Second → 86.4 Meter²/Day; and 2 more."));
    // The tool tip has the full list, including entries that the note only counts.
    EXPECT_TRUE(typing.conversionNote->toolTip().contains(QString::fromUtf8("VCONT 0.000001 1/Second → 0.0864 1/Day")))
        << typing.conversionNote->toolTip().toStdString();
    typing.tabWidget->setCurrentIndex(2);
    EXPECT_TRUE(typing.conversionNote->isVisible()) << "seen from the other tabs too";

    // Typing again in a converted field: the note no longer speaks of it, but of the others
    // until each has been seen (has had the focus) or typed again.
    typeInto(typing, typing.defaultValueEdit(V::HK), 2, "5");
    EXPECT_TRUE(typing.conversionNote->isVisible());
    EXPECT_TRUE(typing.conversionNote->text().startsWith(
        QString::fromUtf8("Converted to Day: Length of Simulation 10 Second → 0.000115741 Day; ")))
        << typing.conversionNote->text().toStdString();
    EXPECT_FALSE(typing.conversionNote->toolTip().contains("HK 0.0001")) << "HK typed";
    typeInto(typing, typing.leSimulationLength, 0, "1");
    EXPECT_FALSE(typing.conversionNote->toolTip().contains("Length of Simulation"));
    // Each field that took the focus has been seen.
    typing.activateWindow();
    // setFocus() in an inactive window merely marks the field for later. An entry leaves the note
    // when its field really receives the focus, hence this wait and the one after each setFocus().
    ASSERT_TRUE(QTest::qWaitForWindowActive(&typing));
    typing.tabWidget->setCurrentIndex(2);
    for (int field = 0; field < V::FieldCount; ++field) {
        QLineEdit* edit = typing.defaultValueEdit(V::Field(field));
        edit->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; })) << field;
    }
    EXPECT_FALSE(typing.conversionNote->isVisible()) << "every converted field seen";
    EXPECT_TRUE(typing.conversionNote->text().isEmpty());
    // Puts back the length that was replaced by 1 above, so that the next conversion has a known
    // start: 0.000115741 days times 24 is 0.00277778 hours.
    typing.leSimulationLength->setText("0.000115741");

    // A pass that changes nothing leaves no note.
    pickUnit(typing, typing.cbTimeUnit, 0, "Hour");
    EXPECT_TRUE(typing.conversionNote->isVisible());
    EXPECT_TRUE(typing.conversionNote->text().startsWith(
        QString::fromUtf8("Converted to Hour: Length of Simulation 0.000115741 Day → 0.00277778 Hour; HK 5 Meter/Day")))
        << typing.conversionNote->text().toStdString();
    typing.cbAutoUpdate->setChecked(false);
    pickUnit(typing, typing.cbTimeUnit, 0, "Minute");
    // Converted to minutes this would read 0.166667. With the box off it stays, and the note left
    // by the change to Hour goes away.
    EXPECT_EQ(typing.leSimulationLength->text(), "0.00277778");
    EXPECT_FALSE(typing.conversionNote->isVisible());
}

// With the auto update box off a unit picked after a value converts nothing and says nothing.
TEST_F(NewModelDialogTest, WithAutoUpdateOffNothingIsConvertedAndNoNoteShows)
{
    // A geographic dialog is used because there the grid size follows the length unit as well. The
    // width that is still 1000 after choosing Foot shows that the box governs the grid too.
    session.coordinateSystemId = 0;
    NewModelDialog off(nullptr, true);
    off.initialize(&model);
    off.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&off));
    off.tabWidget->setCurrentIndex(2);
    // The click goes near the left edge, onto the box itself. A check box may be stretched wider
    // than its label, and its centre then takes no click.
    QTest::mouseClick(off.cbAutoUpdate, Qt::LeftButton, {}, QPoint(8, off.cbAutoUpdate->height() / 2));
    ASSERT_FALSE(off.cbAutoUpdate->isChecked());
    typeInto(off, off.leSimulationLength, 0, "10");
    pickUnit(off, off.cbTimeUnit, 0, "Day");
    pickUnit(off, off.cbLengthUnit, 1, "Foot");

    EXPECT_EQ(off.leSimulationLength->text(), "10");
    EXPECT_EQ(off.defaultValueEdit(V::HK)->text(), "0.0001");
    EXPECT_DOUBLE_EQ(off.dsbModelWidthColumns->value(), 1000);
    EXPECT_FALSE(off.conversionNote->isVisible());
    EXPECT_TRUE(off.conversionNote->text().isEmpty());
}

// In geographic mode the grid follows the length unit, and the note names the grid first.
TEST_F(NewModelDialogTest, TheNoteNamesTheConvertedGridOfAGeographicModel)
{
    session.coordinateSystemId = 0;
    NewModelDialog geographic(nullptr, true);
    geographic.initialize(&model);
    geographic.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&geographic));
    typeInto(geographic, geographic.dsbModelWidthLayers, 1, "30");
    pickUnit(geographic, geographic.cbLengthUnit, 1, "Foot");
    EXPECT_DOUBLE_EQ(geographic.dsbModelWidthLayers->value(), 98.4252);
    // Eight values depend on length: the three grid sizes, then HK, T, VK, Ss and BD. Three are
    // written out, which leaves "5 more".
    EXPECT_EQ(geographic.conversionNote->text(),
              QString::fromUtf8("Converted to Foot: Total Width of Columns 1000 Meter → 3280.8399 Foot; "
                                "Total Width of Rows 1000 Meter → 3280.8399 Foot; "
                                "Total Thickness of Layers 30 Meter → 98.4252 Foot; and 5 more."));
    EXPECT_TRUE(geographic.conversionNote->toolTip().contains(QString::fromUtf8("BD 2000 mass/Meter³ → 56.6337 mass/Foot³")))
        << geographic.conversionNote->toolTip().toStdString();
    EXPECT_FALSE(geographic.conversionNote->toolTip().contains("Top Elevation")) << "0 stays 0";
}

// The main window with an untitled project; the new-model dialog is answered by `answer` and
// every other modal box is recorded and closed.
class CreateModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("site.gvproj");
        window = std::make_unique<Mainform>(shell);
        window->resize(480, 400);  // as MainWindowProject's: a smaller map costs less to draw
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->loadDefaultConfiguration();
        // The project has no name yet. When a command asks for Save As, this path is the answer.
        usePromptsAnswering(path);
        // A command stays inside its dialog's event loop until the dialog closes. The timer keeps
        // firing there, so a modal window is met within about 10 ms of opening.
        QObject::connect(&modalTimer, &QTimer::timeout, [this] { answerModal(); });
        modalTimer.start(10);
    }

    void TearDown() override
    {
        // The timer stops first, so that nothing is answered while the project is closed and the
        // window taken down.
        modalTimer.stop();
        window->fileMenu()->discardOrKeep(-1);
        // The window goes while the shell it was built on still exists.
        window.reset();
    }

    void usePromptsAnswering(const QString& fileName)
    {
        auto fixed = std::make_unique<FixedFilePrompts>(fileName);
        // The file menu takes over the prompts, so a plain pointer is kept for reading their
        // messages. A second call replaces both together, and the pointer does not outlive its
        // object.
        prompts = fixed.get();
        window->fileMenu()->setPrompts(std::move(fixed));
    }

    void answerModal()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // This class has to be tested first: the cast to NewModelDialog below would succeed for it
        // as well, and the import would be counted and answered as a new model.
        if (auto* import = qobject_cast<ModflowModelSetup*>(modal)) {  // a NewModelDialog too
            ++importDialogsShown;
            import->reject();
        } else if (auto* dialog = qobject_cast<NewModelDialog*>(modal)) {
            ++dialogsShown;
            // The answer is expected to close the dialog. One that is still open at the next tick
            // is counted and answered again.
            answer(*dialog);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->button(QMessageBox::Save)) {
            // The request to save an untitled project offers Save and Cancel.
            boxes << box->text();
            EXPECT_EQ(box->standardButtons(), QMessageBox::Save | QMessageBox::Cancel);
            box->button(saveQuestionAnswer)->click();
        } else if (modal) {
            // A window without such a property is recorded as an empty text, so an unexpected one
            // still shows up in `boxes`.
            boxes << modal->property("text").toString();
            modal->close();
        }
    }

    // Looked up at each call and not stored, as the tests close and reopen the project in between.
    // The result is null if there is no folder of that type.
    XModflowFolder* models() const
    {
        return dynamic_cast<XModflowFolder*>(window->tocDock()->objectList()->folderOfType("Modflow Model"));
    }

    // Declared first and so destroyed last: `appData` refers into the shell, and the window is
    // built on it.
    Shell shell;
    GAppData& appData = shell.data();
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<Mainform> window;
    FixedFilePrompts* prompts = nullptr;
    QTimer modalTimer;
    QStringList boxes;
    int dialogsShown = 0;
    int importDialogsShown = 0;
    QMessageBox::StandardButton saveQuestionAnswer = QMessageBox::Save;
    // A test sets this before it triggers a command, because trigger() returns only when the
    // dialog has been dealt with. Left alone, it cancels.
    std::function<void(NewModelDialog&)> answer = [](NewModelDialog& dialog) { dialog.pbCancel->click(); };
};

TEST_F(CreateModelTest, FileMenuCreatesTheEnteredGridAfterTheUntitledProjectIsSaved)
{
    ASSERT_NE(models(), nullptr);
    QAction* create = window->fileMenu()->createModelAction();
    EXPECT_EQ(create->text(), "Create Model...");
    EXPECT_TRUE(window->fileMenu()->importModelAction()->isEnabled());

    answer = [](NewModelDialog& dialog) {
        dialog.sbNumberOfColumns->setValue(7);
        dialog.sbNumberOfRows->setValue(3);
        dialog.sbNumberOfLayers->setValue(2);
        dialog.dsbModelWidthColumns->setValue(700);
        dialog.dsbModelWidthRows->setValue(300);
        dialog.dsbModelTopElevation->setValue(25);
        dialog.pbOK->click();
    };
    create->trigger();
    EXPECT_EQ(boxes, QStringList{"Please save the project before creating a model"});
    EXPECT_EQ(appData.session().projectFileName, "site.gvproj") << "Save As ran first";
    EXPECT_EQ(dialogsShown, 1);
    ASSERT_EQ(models()->GetModelItems().size(), 1);
    XModflowItem* item = models()->GetModelItems().first();
    EXPECT_EQ(shell.selection().activeModel(), item);
    EXPECT_EQ(window->tocDock()->objectList()->currentItem(), item);
    ASSERT_NE(item->model()->grid().discretization, nullptr);
    EXPECT_EQ(item->model()->grid().discretization->NCOL, 7);

    // A titled project goes straight to the dialog; a cancelled dialog adds nothing.
    boxes.clear();
    answer = [](NewModelDialog& dialog) { dialog.pbCancel->click(); };
    create->trigger();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join("|").toStdString();
    EXPECT_EQ(dialogsShown, 2);
    EXPECT_EQ(models()->GetModelItems().size(), 1);
    EXPECT_EQ(shell.selection().activeModel(), item);

    // From here the model makes a round trip through the file. It is saved, the project is closed,
    // and the empty list proves that what is checked afterwards was read from disk.
    ASSERT_TRUE(window->fileMenu()->fileSave()) << prompts->messages.join("|").toStdString();
    window->fileMenu()->discardOrKeep(-1);
    ASSERT_TRUE(models()->GetModelItems().isEmpty());
    window->fileMenu()->openProject(path);
    ASSERT_EQ(models()->GetModelItems().size(), 1);
    // The project was closed in between, so the earlier `item` must not be used any more; the
    // reopened model has an item of its own.
    XModflowItem* reopened = models()->GetModelItems().first();
    EXPECT_EQ(shell.selection().activeModel(), reopened);
    ZModflowDiscretization* dis = reopened->model()->grid().discretization;
    ASSERT_NE(dis, nullptr);
    EXPECT_EQ(dis->NCOL, 7);
    EXPECT_EQ(dis->NROW, 3);
    EXPECT_EQ(dis->NLAY, 2);
    // 700 over 7 columns and 300 over 3 rows both make cells 100 wide. Index 2 is the last row.
    EXPECT_DOUBLE_EQ(dis->DELR.value(0), 100);
    EXPECT_DOUBLE_EQ(dis->DELC.value(2), 100);
    EXPECT_DOUBLE_EQ(reopened->model()->GetCellValue(0, "MDT_CellTop"), 25);
}

// 10 typed while the time unit says Second, then Day: the dialog shows the converted length and
// says so, and the model made is that long.
TEST_F(CreateModelTest, TheModelHasTheLengthTheDialogShowedConverted)
{
    QString note;
    answer = [&note](NewModelDialog& dialog) {
        typeInto(dialog, dialog.leSimulationLength, 0, "10");
        pickUnit(dialog, dialog.cbTimeUnit, 0, "Day");
        EXPECT_EQ(dialog.leSimulationLength->text(), "0.000115741");
        // The note is copied while the dialog is still open, as it is gone after OK. A hidden note
        // counts as none and fails the check below.
        note = dialog.conversionNote->isVisible() ? dialog.conversionNote->text() : QString();
        dialog.pbOK->click();
    };
    window->fileMenu()->createModelAction()->trigger();
    EXPECT_TRUE(note.contains(QString::fromUtf8("Length of Simulation 10 Second → 0.000115741 Day")))
        << note.toStdString();
    ASSERT_EQ(models()->GetModelItems().size(), 1);
    ZModflowData* created = models()->GetModelItems().first()->model();
    EXPECT_EQ(created->timeUnit, 3);
    ASSERT_EQ(created->grid().discretization->periods.size(), 1);
    // The only period has the whole length, and it is the rounded number from the field. The exact
    // quotient 10/86400 would fail this comparison.
    EXPECT_DOUBLE_EQ(created->grid().discretization->periods[0].Length, 0.000115741);
}

TEST_F(CreateModelTest, FolderMenuOffersCreationOnlyOutsideEditing)
{
    int shown = 0;
    // The handler receives the menu instead of a user seeing it. It is shared by all object lists
    // and this one refers to local variables, so it has to be cleared before the test ends.
    XObjectList::menuHandler() = [&](QMenu& menu) {
        ++shown;
        for (QAction* action : menu.actions())
            if (action->text() == "Create Model...")
                action->trigger();
    };
    // Mode 1 is the state in which data are edited, and 0 is the normal one. `shown` stays at 0
    // only if the first call builds no menu at all.
    appData.mapView().interactionMode = 1;
    models()->showContextMenu();
    EXPECT_EQ(shown, 0) << "no menu while data are edited";
    appData.mapView().interactionMode = 0;
    models()->showContextMenu();
    XObjectList::menuHandler() = nullptr;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(boxes, QStringList{"Please save the project before creating a model"});
    EXPECT_EQ(dialogsShown, 1) << "the entry runs the command";
    EXPECT_TRUE(models()->GetModelItems().isEmpty()) << "the dialog was cancelled";
}

TEST_F(CreateModelTest, FolderMenuImportOffersSaveAsBeforeTheImportDialog)
{
    QStringList entries;
    XObjectList::menuHandler() = [&](QMenu& menu) {
        for (QAction* action : menu.actions()) {
            entries << action->text();
            if (action->text() == "Import Model...")
                action->trigger();
        }
    };
    models()->showContextMenu();
    XObjectList::menuHandler() = nullptr;
    EXPECT_EQ(entries, (QStringList{"Create Model...", "Import Model..."}));
    EXPECT_EQ(boxes, QStringList{"Please save the project before importing a model"});
    EXPECT_EQ(appData.session().projectFileName, "site.gvproj") << "Save As ran first";
    EXPECT_EQ(importDialogsShown, 1) << "then the import dialog";
    EXPECT_TRUE(models()->GetModelItems().isEmpty()) << "the dialog was cancelled";

    // From the File menu, once the project has a name: straight to the dialog.
    boxes.clear();
    window->fileMenu()->importModelAction()->trigger();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join("|").toStdString();
    EXPECT_EQ(importDialogsShown, 2);
}

TEST_F(CreateModelTest, CancelOnTheRequestToSaveAsksForNoFileAndCreatesNothing)
{
    // A usable file name is ready on purpose. If Save As did run after the Cancel, the project
    // would be named site.gvproj, and the check in the loop would catch it.
    usePromptsAnswering(path);
    saveQuestionAnswer = QMessageBox::Cancel;
    // The project is still untitled after the first command, so the second has to ask as well.
    // Clearing `boxes` makes the count of one apply to each.
    for (QAction* command : {window->fileMenu()->createModelAction(), window->fileMenu()->importModelAction()}) {
        boxes.clear();
        command->trigger();
        EXPECT_EQ(boxes.size(), 1) << command->text().toStdString();
        EXPECT_EQ(dialogsShown + importDialogsShown, 0);
        EXPECT_NE(appData.session().projectFileName, "site.gvproj") << "no Save As";
    }
    EXPECT_TRUE(models()->GetModelItems().isEmpty());
}

TEST_F(CreateModelTest, CancelledSaveAsCreatesNothing)
{
    // An empty file name is what Save As gets when the user cancels it. The request to save is
    // still answered with Save, so the command stops one step later than in the test above.
    usePromptsAnswering(QString());
    window->fileMenu()->createModelAction()->trigger();
    EXPECT_EQ(boxes, QStringList{"Please save the project before creating a model"});
    EXPECT_EQ(dialogsShown, 0);
    EXPECT_TRUE(models()->GetModelItems().isEmpty());
    EXPECT_EQ(shell.selection().activeModel(), nullptr);
}

}  // namespace

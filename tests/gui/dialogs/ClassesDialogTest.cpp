/*
 * Exercises the editor of value classes and the classification dialog it opens, through clicks,
 * typed text and edited cells. The tests build parameters with classesOf(), load them into a
 * dialog, act on it, and compare both the visible table and the parameters behind it, as the two
 * have to stay in step. Several tests use equal values on purpose, since value alone then does not
 * tell which class was meant. Modal boxes block the click that opens them, so their driver has to
 * exist before that click.
 */
#include "gui/app/GAppData.h"
#include "gui/dialogs/ClassesDialog.h"
#include "gui/dialogs/ClassificationDialog.h"
#include "core/values/Base64ValueCodec.h"
#include "core/display/ColorRamps.h"
#include "gui/dialogs/ModalDriver.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFile>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testsupport::RecordingInteraction;

// The three lists must have the same length, as one index reads them all. Equal values keep the
// order given: for {4, 4} in red and blue, blue goes in first and red is then placed ahead of it.
ClassificationParameters classesOf(const QList<double>& values, const QList<QColor>& colors, const QList<bool>& flags)
{
    ClassificationParameters p;
    // Both are emptied so that the result holds just the listed classes, whatever a new object
    // starts with.
    p.ValueColorMap.clear();
    p.PlotFlags.clear();
    for (int i = values.size() - 1; i >= 0; --i)  // each goes before the ones after it
        p.insertClass(values[i], colors[i], flags[i]);
    return p;
}

// This and the next two helpers read what the table displays, not the parameters: the check box in
// column 0, the background colour in column 1 and the value text in column 2.
QList<bool> shownFlags(const ClassesDialog& d)
{
    QList<bool> flags;
    for (int row = 0; row < d.table->rowCount(); ++row)
        flags << (d.table->item(row, 0)->checkState() == Qt::Checked);
    return flags;
}

QStringList shownValues(const ClassesDialog& d)
{
    QStringList values;
    for (int row = 0; row < d.table->rowCount(); ++row)
        values << d.table->item(row, 2)->text();
    return values;
}

QList<QColor> shownColors(const ClassesDialog& d)
{
    QList<QColor> colors;
    for (int row = 0; row < d.table->rowCount(); ++row)
        colors << d.table->item(row, 1)->background().color();
    return colors;
}

// Clicks Add and answers the value box with `answer` (typed, then OK), or cancels it when null.
void addValue(ClassesDialog& d, const char* answer)
{
    // Set up before the click below, which returns only once the value box is closed. A null
    // answer presses Cancel, while an empty string presses OK on an empty field, so these are two
    // different cases.
    ModalDriver<QInputDialog> driver([answer](QInputDialog* box) {
        if (!answer) {
            QTest::mouseClick(standardButton(box, QDialogButtonBox::Cancel), Qt::LeftButton);
            return;
        }
        auto* edit = box->findChild<QLineEdit*>();
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(answer));
        QTest::mouseClick(standardButton(box, QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(d.pushButton, Qt::LeftButton);
    // Catches an Add button that opens no box; otherwise the cases that expect an unchanged table
    // would pass without testing anything.
    EXPECT_TRUE(driver.handled()) << "the value box opened";
}

// The rectangle is given in viewport coordinates, so the click goes to the viewport and not to the
// table itself. The table has to be laid out on screen, which is why tests that click cells call
// open() first.
void clickCell(QTableWidget* table, int row, int column)
{
    const QRect cell = table->visualItemRect(table->item(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

// Sends real key presses, so the field's input check applies as it does for a user; setText()
// would bypass it.
void typeInto(QLineEdit* edit, const QString& text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
}

class ClassesDialogTest : public ::testing::Test
{
protected:
    // Waits until the window is on screen, because clicks are aimed at positions in it. A failed
    // wait leaves only this helper, and the calling test goes on.
    void open(const ClassificationParameters& p)
    {
        dialog.setParameters(p);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    // Declared ahead of the dialog, so it is in place when the dialog is built and is destroyed
    // after it.
    RecordingInteraction interaction;
    ClassesDialog dialog{nullptr, GAppData::settingsFile()};
};

}  // namespace

TEST_F(ClassesDialogTest, AddPlacesTheValueWithAColourFromItsNeighbours)
{
    const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255);
    const ClassificationParameters three = classesOf({0, 10, 20}, {red, green, blue}, {true, false, true});
    struct Case {
        const char* name;
        ClassificationParameters start;
        const char* answer;
        QStringList values;
        QList<QColor> colors;
        QList<bool> flags;
    };
    // A new class is always switched on. Between two neighbours it takes the mean of each colour
    // channel, rounded down: 15 lies between green (0, 255, 0) and blue (0, 0, 255), which gives
    // (0, 127, 127). Beyond either end it copies the nearest class, and in an empty table it gets
    // a fixed colour. Text that is no number, an empty answer and Cancel leave the table as it
    // was.
    const Case cases[] = {
        {"empty table", classesOf({}, {}, {}), "200", {"200"}, {QColor(200, 200, 0)}, {true}},
        {"between on, off, on", three, "15", {"0", "10", "15", "20"}, {red, green, QColor(0, 127, 127), blue},
         {true, false, true, true}},
        {"below the first", three, "-5", {"-5", "0", "10", "20"}, {red, red, green, blue}, {true, true, false, true}},
        {"above the last", three, "25", {"0", "10", "20", "25"}, {red, green, blue, blue}, {true, false, true, true}},
        {"not a number", three, "abc", {"0", "10", "20"}, {red, green, blue}, {true, false, true}},
        {"empty answer", three, "", {"0", "10", "20"}, {red, green, blue}, {true, false, true}},
        {"cancelled", three, nullptr, {"0", "10", "20"}, {red, green, blue}, {true, false, true}},
    };
    for (const Case& c : cases) {
        // A fresh dialog for each case keeps the value added in one case out of the next.
        ClassesDialog d(nullptr, GAppData::settingsFile());
        d.setParameters(c.start);
        addValue(d, c.answer);
        EXPECT_EQ(shownValues(d), c.values) << c.name;
        EXPECT_EQ(shownColors(d), c.colors) << c.name;
        EXPECT_EQ(shownFlags(d), c.flags) << c.name;
        EXPECT_EQ(d.parameters.PlotFlags, c.flags) << c.name;
        EXPECT_EQ(d.parameters.ValueColorMap.size(), c.values.size()) << c.name;
    }
}

TEST_F(ClassesDialogTest, DeleteRemovesOnlyTheSelectedClass)
{
    const QColor grey(90, 90, 90);
    // The two classes of value 5 share their colour too, so only the flag tells them apart.
    // Removing row 2 must leave {true, true, true}; removing its twin by mistake would leave
    // {true, false, true}.
    open(classesOf({1, 5, 5, 9}, {Qt::red, grey, grey, Qt::blue}, {true, true, false, true}));
    QTest::mouseClick(dialog.pushButton_2, Qt::LeftButton);
    EXPECT_EQ(dialog.table->rowCount(), 4) << "nothing selected, nothing deleted";

    clickCell(dialog.table, 2, 2);
    QTest::mouseClick(dialog.pushButton_2, Qt::LeftButton);
    EXPECT_EQ(shownValues(dialog), (QStringList{"1", "5", "9"}));
    EXPECT_EQ(dialog.parameters.PlotFlags, (QList<bool>{true, true, true}));
}

TEST_F(ClassesDialogTest, EditedCellsChangeTheirClass)
{
    open(classesOf({1, 2, 3}, {Qt::red, Qt::green, Qt::blue}, {true, false, true}));
    dialog.table->item(0, 0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(dialog.parameters.PlotFlags, (QList<bool>{false, false, true}));

    // Changing 1 to 100 sorts the class to the end, and its red goes along. The flags belong to
    // the rows, so the moved class takes the true of the last row, not the false it had before.
    dialog.table->item(0, 2)->setText("100");
    EXPECT_EQ(shownValues(dialog), (QStringList{"2", "3", "100"}));
    EXPECT_EQ(shownColors(dialog).last(), QColor(Qt::red)) << "the colour moves with the value";
    EXPECT_EQ(shownFlags(dialog), (QList<bool>{false, false, true})) << "flags keep their rows";

    // Row 1 holds 3 at this point. It becomes 0 and sorts to the top, which pushes 2 down to row
    // 1.
    dialog.table->item(1, 2)->setText("x");
    EXPECT_EQ(shownValues(dialog), (QStringList{"0", "2", "100"})) << "text that is no number reads as 0";
}

TEST_F(ClassesDialogTest, ColourDoubleClickReplacesTheColourInPlace)
{
    // With two equal values, replacing the colour by value could hit the first class or swap the
    // two. The checks demand that red stays first and the new colour second, in the table and in
    // the parameters.
    open(classesOf({4, 4}, {Qt::red, Qt::blue}, {true, true}));
    ModalDriver<QColorDialog> driver([](QColorDialog* box) {
        box->setCurrentColor(QColor(10, 20, 30));
        QTest::mouseClick(standardButton(box, QDialogButtonBox::Ok), Qt::LeftButton);
    });
    // Calls the slot itself instead of sending a double click, so the dialog need not receive
    // mouse events here. Column 1 is the colour column.
    dialog.CellDoubleClicked(1, 1);
    ASSERT_TRUE(driver.handled());
    EXPECT_EQ(shownColors(dialog), (QList<QColor>{Qt::red, QColor(10, 20, 30)}));
    EXPECT_EQ(dialog.parameters.ValueColorMap.values(), (QList<QColor>{Qt::red, QColor(10, 20, 30)}));
}

TEST_F(ClassesDialogTest, RampChangeRecoloursFromFirstToLastStop)
{
    ClassificationParameters five = classesOf({1, 2, 3, 4, 5}, QVector<QColor>(5, Qt::gray).toList(),
                                              {true, false, true, true, false});
    // The ramp has to differ from the one chosen below, because a combo box reports a change of
    // index only when the index really changes.
    five.colorRampNumber = 0;
    open(five);
    dialog.ColorRampComboBox->setCurrentIndex(2);
    const QList<QColor> stops = getColorRamp(2);
    EXPECT_EQ(dialog.parameters.colorRampNumber, 2);
    EXPECT_EQ(shownColors(dialog).first(), stops.first());
    EXPECT_EQ(shownColors(dialog).last(), stops.last());
    // Class 2 of 0 to 4 lies at 2 / 4 = 0.5 of the ramp, which is where its stop 1 sits.
    EXPECT_EQ(shownColors(dialog)[2], stops[1]) << "the middle class sits on the middle stop";
    EXPECT_EQ(shownFlags(dialog), (QList<bool>{true, false, true, true, false}));
}

TEST_F(ClassesDialogTest, ClassifyRefusesAnInvertedRangeAndThenClassifies)
{
    ClassificationParameters start;
    start.minValue = 1;
    start.maxValue = 2;
    open(start);
    bool stayedOpen = false;
    // One opening of the dialog sees both attempts: OK with 10 and 5 is refused and leaves it
    // open, then the corrected maximum is accepted. The visibility has to be read between the two
    // clicks, as the second one closes the dialog.
    ModalDriver<ClassificationDialog> driver([&](ClassificationDialog* d) {
        d->cbClasses->setCurrentIndex(d->cbClasses->findText("5"));
        typeInto(d->leMinValue, "10");
        typeInto(d->leMaxValue, "5");
        QTest::mouseClick(d->pbOK, Qt::LeftButton);
        stayedOpen = d->isVisible();
        typeInto(d->leMaxValue, "50");
        QTest::mouseClick(d->pbOK, Qt::LeftButton);
    });
    QTest::mouseClick(dialog.pbCancel_2, Qt::LeftButton);
    ASSERT_TRUE(driver.handled());
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(interaction.messages, QStringList{"Max. Value must be greater than Min. Value!"});
    // Five classes include both ends, so they lie (50 - 10) / (5 - 1) = 10 apart.
    EXPECT_EQ(shownValues(dialog), (QStringList{"10", "20", "30", "40", "50"}));
    EXPECT_EQ(shownFlags(dialog), QVector<bool>(5, true).toList());
}

TEST(ClassificationDialog, OkStoresWhatTheFieldsShow)
{
    struct Case {
        const char* name;
        int classes;
        double minimum;
        bool positive;
        int storedClasses;
        double storedMinimum;
    };
    // OK stores what the fields display, not the numbers they were filled from. A count of 150 is
    // not in the list, so nothing is selected and 0 is stored, and 0.1234567 is shown and stored
    // as 0.123457 even though nobody edited it. Equal ends are accepted, and only a minimum above
    // the maximum is refused.
    const Case cases[] = {
        {"a count outside the list selects nothing", 150, 1, true, 0, 1},
        {"six significant digits", 11, 0.1234567, true, 11, 0.123457},
        {"equal ends pass", 3, 9, true, 3, 9},
        {"a zero minimum disables the log option", 4, 0, false, 4, 0},
    };
    for (const Case& c : cases) {
        ClassificationParameters p;
        p.nClasses = c.classes;
        p.minValue = c.minimum;
        p.maxValue = 9;
        p.useLogScale = true;
        ClassificationDialog d(p, nullptr, GAppData::settingsFile());
        EXPECT_EQ(d.cbClasses->currentIndex() < 0, c.storedClasses == 0) << c.name;
        EXPECT_EQ(d.cbUseLogScale->isEnabled(), c.positive) << c.name;
        QTest::mouseClick(d.pbOK, Qt::LeftButton);
        EXPECT_EQ(d.result(), QDialog::Accepted) << c.name;
        EXPECT_EQ(d.parameters.nClasses, c.storedClasses) << c.name;
        EXPECT_DOUBLE_EQ(d.parameters.minValue, c.storedMinimum) << c.name;
        EXPECT_TRUE(d.parameters.useLogScale) << c.name << ": checked counts even while disabled";
    }
}

TEST(ClassificationDialog, DefaultShowsTheDataRange)
{
    ClassificationParameters p;
    p.default_nClasses = 7;
    p.default_minValue = -2;
    p.default_maxValue = 123456789;
    // Switched on beforehand, so the unchecked box at the end must be the work of the default
    // button.
    p.useLogScale = true;
    ClassificationDialog d(p, nullptr, GAppData::settingsFile());
    QTest::mouseClick(d.pushButton, Qt::LeftButton);
    EXPECT_EQ(d.cbClasses->currentText(), "7");
    EXPECT_EQ(d.leMinValue->text(), "-2");
    // The fields show six significant digits, so a large maximum turns to exponent notation and
    // loses its last digits.
    EXPECT_EQ(d.leMaxValue->text(), "1.23457e+08");
    EXPECT_FALSE(d.cbUseLogScale->isChecked());
}

TEST_F(ClassesDialogTest, SaveThenImportRestoresTheClasses)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("classes.xml");
    // The two classes of value 3 differ in colour and flag, so the file has to keep their order as
    // well as their contents.
    ClassificationParameters saved = classesOf({-1, 3, 3, 8}, {Qt::red, Qt::green, Qt::cyan, Qt::blue},
                                               {false, true, false, true});
    saved.colorRampNumber = 7;
    saved.nClasses = 4;
    saved.minValue = -1;
    saved.maxValue = 8;
    saved.useLogScale = true;
    open(saved);
    // The file names are used up in order: the first answers the save box, the second the import
    // box.
    interaction.fileNames = QStringList{file, file};
    QTest::mouseClick(dialog.pbSave, Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(file));

    clickCell(dialog.table, 0, 2);
    ASSERT_EQ(dialog.table->rowCount(), 4);
    QTest::mouseClick(dialog.pushButton_2, Qt::LeftButton);
    ASSERT_EQ(dialog.table->rowCount(), 3);
    // Together with the deleted row, this makes the dialog differ from the file, so the checks
    // below can pass only if the import really replaced the state.
    dialog.parameters.nClasses = 2;
    QTest::mouseClick(dialog.pbImport, Qt::LeftButton);
    EXPECT_TRUE(interaction.messages.isEmpty());
    EXPECT_EQ(shownValues(dialog), (QStringList{"-1", "3", "3", "8"}));
    EXPECT_EQ(shownColors(dialog), (QList<QColor>{Qt::red, Qt::green, Qt::cyan, Qt::blue}));
    EXPECT_EQ(shownFlags(dialog), (QList<bool>{false, true, false, true}));
    EXPECT_EQ(dialog.parameters.nClasses, 4);
    EXPECT_EQ(dialog.parameters.colorRampNumber, 7);
    EXPECT_TRUE(dialog.parameters.useLogScale);
}

TEST_F(ClassesDialogTest, ImportOfAForeignFileIsRefusedAndChangesNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case {
        const char* name;
        QByteArray content;
        QString message;
    };
    // The first content is well-formed XML that lacks the identifier; the second breaks off inside
    // a tag. Only the start of each message is compared, so more text may follow it.
    const Case cases[] = {
        {"no identifier", "<ObjectData><Header/><ClassificationParameters/></ObjectData>",
         "The format of the selected file is invalid."},
        {"broken XML", "<ObjectData><Header", "Could not open the selected file for reading.\n"},
    };
    open(classesOf({1, 2}, {Qt::red, Qt::blue}, {true, false}));
    for (const Case& c : cases) {
        const QString file = folder.filePath(QString::fromLatin1(c.name) + ".xml");
        ASSERT_TRUE(testsupport::writeWholeFile(file, c.content));
        interaction.messages.clear();
        // Queued anew for each case, since the import takes one file name per click.
        interaction.fileNames = QStringList{file};
        QTest::mouseClick(dialog.pbImport, Qt::LeftButton);
        ASSERT_EQ(interaction.messages.size(), 1) << c.name;
        EXPECT_TRUE(interaction.messages.first().startsWith(c.message)) << c.name;
        EXPECT_EQ(shownValues(dialog), (QStringList{"1", "2"})) << c.name;
        EXPECT_EQ(dialog.parameters.PlotFlags, (QList<bool>{true, false})) << c.name;
    }
}

TEST_F(ClassesDialogTest, OkKeepsTheGeometryForTheNextEditor)
{
    open(classesOf({1}, {Qt::red}, {true}));
    dialog.resize(450, 400);
    dialog.move(40, 60);
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // The second dialog shares only the settings file with the first, so its size must have been
    // stored there by OK. It is never shown, so the size is applied before display. The position
    // is not compared.
    ClassesDialog next(nullptr, GAppData::settingsFile());
    next.setParameters(classesOf({1}, {Qt::red}, {true}));
    EXPECT_EQ(next.size(), QSize(450, 400));
}

/*
 * Drives the small value and selection dialogs as a user would, with key and mouse events, and
 * checks what they refuse, hand on and store. A refused value opens a modal message box from
 * within the click, so a test that expects one calls catchMessage first and clicks afterwards.
 * Applied values leave through applyToCells as an index and a number, and target() turns the index
 * back into the pointer given to the constructor.
 */
#include "gui/widgets/SelectItemDialog.h"
#include "gui/widgets/TwoValuesInputDialog.h"
#include "gui/widgets/ValueInputDialog.h"

#include "gui/app/GAppData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Reads and closes the next message box; the text lands in *text.
void catchMessage(QString* text)
{
    // The timer fires once an event loop runs, which is the box's own loop while the click that
    // opened it is still waiting. Armed after the click, it would come too late and the test would
    // hang.
    QTimer::singleShot(0, [text] {
        // With no message box active nothing is written, so an untouched text means that no
        // message appeared.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            *text = box->text();
            box->done(QMessageBox::Ok);
        }
    });
}

// Sends real key events instead of calling setText, which would bypass a validator. An empty text
// just clears the field.
void typeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Returns only when the slot behind OK has finished, including a message box it opened.
void clickOk(QDialog& dialog)
{
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// The result points at no object. It serves as an identity to compare and must never be
// dereferenced.
ZModflowAquiferProperty* fakeTarget(quintptr tag) { return reinterpret_cast<ZModflowAquiferProperty*>(tag); }


}  // namespace

TEST(ValueInputDialogTest, RefusesValuesOutsideTheRangeAndKeepsTheDialogOpen)
{
    GAppData appData;
    ValueInputDialog dialog(nullptr, fakeTarget(0x10), GAppData::settingsFile());
    EXPECT_EQ(dialog.objectName(), "ValueInputDialog");
    EXPECT_TRUE(dialog.pbApply0->isHidden());
    EXPECT_TRUE(dialog.comboBox->isHidden());
    EXPECT_EQ(dialog.labelNotes->text(), QString());
    // The refusals below quote only the first two numbers, 0 and 10, as the limits.
    dialog.SetRange(0.0, 10.0, 1000.0);
    dialog.show();

    // An empty field gets the same message as a number that is too large. 10.5 would slip through
    // if the value were cut to a whole number before the comparison with 10.
    for (const char* typed : {"", "12", "10.5"}) {
        typeInto(dialog.le0, typed);
        QString message;
        catchMessage(&message);
        clickOk(dialog);
        EXPECT_EQ(message, "Value must be >= 0 and <= 10 \n\n") << typed;
        EXPECT_TRUE(dialog.isVisible()) << typed;
    }

    bool closedSeen = false;
    QObject::connect(&dialog, &XDialog::closed, [&closedSeen](void*) { closedSeen = true; });
    // Exponent notation is accepted: 2.5e-3 is 0.0025 and lies between 0 and 10.
    typeInto(dialog.le0, "2.5e-3");
    clickOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(closedSeen) << "acceptance skips the closed signal";
    QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    // The position is stored on acceptance even though closed was not emitted, so saving does not
    // depend on a listener to that signal.
    EXPECT_TRUE(settings.contains("Dialogs/ValueInputDialog/position"));
}

TEST(ValueInputDialogTest, ApplyHandsOnlyValidValuesToTheCells)
{
    GAppData appData;
    ValueInputDialog dialog(nullptr, fakeTarget(0x20), QString());
    dialog.ShowApplyButton(true);
    dialog.show();
    QSignalSpy applied(&dialog, &std::remove_reference_t<decltype(dialog)>::applyToCells);

    QString message;
    // Nothing has been typed yet, so the untouched field counts as invalid. The message also shows
    // the range that holds until SetRange is called.
    catchMessage(&message);
    QTest::mouseClick(dialog.pbApply0, Qt::LeftButton);
    EXPECT_EQ(message, "Value must be >= -1e+20 and <= 1e+20 \n\n");
    EXPECT_EQ(applied.count(), 0);

    typeInto(dialog.le0, "42.5");
    QTest::mouseClick(dialog.pbApply0, Qt::LeftButton);
    ASSERT_EQ(applied.count(), 1);
    // The signal carries an index rather than the pointer, and the receiver asks the dialog for
    // the target that belongs to it.
    EXPECT_EQ(dialog.target(applied[0][0].toInt()), fakeTarget(0x20));
    EXPECT_DOUBLE_EQ(applied[0][1].toDouble(), 42.5);
    EXPECT_TRUE(dialog.isVisible()) << "applying leaves the dialog open";
}

TEST(TwoValuesInputDialogTest, EachFieldHasItsOwnRangeTargetAndMessage)
{
    GAppData appData;
    TwoValuesInputDialog dialog(nullptr, {fakeTarget(0x30), fakeTarget(0x40)}, QString());
    dialog.label0->setText("Hydraulic conductivity");
    dialog.label1->setText("Zone");
    dialog.ShowApplyButtons(true);
    // There are two fields, 0 and 1, so index 7 matches neither, and the 0 to 1000 range quoted
    // below for the second field is unaffected.
    dialog.SetRange(7, 5.0, 6.0, 0);  // ignored
    dialog.show();
    QSignalSpy applied(&dialog, &std::remove_reference_t<decltype(dialog)>::applyToCells);

    // 3.5 passes, while 2000 exceeds the second field's limit of 1000, so the message must take
    // its name from label1.
    typeInto(dialog.le0, "3.5");
    typeInto(dialog.le1, "2000");
    QString message;
    catchMessage(&message);
    clickOk(dialog);
    EXPECT_EQ(message, "Value of Zone must be >= 0 and <= 1000 \n\n");
    EXPECT_TRUE(dialog.isVisible());

    // The second field still holds the refused 2000, yet the first Apply goes through: each Apply
    // button checks its own field only.
    QTest::mouseClick(dialog.pbApply0, Qt::LeftButton);
    typeInto(dialog.le1, "12");
    QTest::mouseClick(dialog.pbApply1, Qt::LeftButton);
    ASSERT_EQ(applied.count(), 2);
    EXPECT_EQ(dialog.target(applied[0][0].toInt()), fakeTarget(0x30));
    EXPECT_DOUBLE_EQ(applied[0][1].toDouble(), 3.5);
    EXPECT_EQ(dialog.target(applied[1][0].toInt()), fakeTarget(0x40));
    EXPECT_DOUBLE_EQ(applied[1][1].toDouble(), 12.0);

    // The typed 3.5 stays in the field when the range shrinks to 0 to 1, and it is refused at the
    // next OK.
    dialog.SetRange(0, 0.0, 1.0, 3);
    catchMessage(&message);
    clickOk(dialog);
    EXPECT_EQ(message, "Value of Hydraulic conductivity must be >= 0 and <= 1 \n\n");
    typeInto(dialog.le0, "0.5");
    clickOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// A mistyped text stays in the field, is refused on OK and on Apply with a message naming the
// field, and the field gets the focus back with the text selected; nothing is applied.
TEST(ValueDialogsTest, TextsThatAreNoNumberAreRefusedInEveryValueField)
{
    GAppData appData;
    // The dialogs are made per case by a function, and the accessors cast back to the concrete
    // type, so an accessor must be paired with the factory of its own dialog.
    struct Case {
        const char* dialogName;
        std::function<std::unique_ptr<QDialog>()> make;
        std::function<QLineEdit*(QDialog&)> field;
        std::function<QPushButton*(QDialog&)> apply;
        const char* message;
    };
    auto one = [] {
        auto dialog = std::make_unique<ValueInputDialog>(nullptr, fakeTarget(0x50), QString());
        dialog->ShowApplyButton(true);
        return std::unique_ptr<QDialog>(std::move(dialog));
    };
    auto two = [] {
        auto dialog = std::make_unique<TwoValuesInputDialog>(nullptr, QList<ZModflowAquiferProperty*>{}, QString());
        dialog->label0->setText("Horizontal Hydraulic Conductivity");
        dialog->label1->setText("Parameter Number");
        dialog->ShowApplyButtons(true);
        return std::unique_ptr<QDialog>(std::move(dialog));
    };
    // The single dialog has no field name to quote, while the double one builds its message from
    // the label text set in its factory.
    const Case cases[] = {
        {"ValueInputDialog", one, [](QDialog& d) { return static_cast<ValueInputDialog&>(d).le0; },
         [](QDialog& d) { return static_cast<ValueInputDialog&>(d).pbApply0; }, "Value must be a numeric value."},
        {"TwoValuesInputDialog le0", two, [](QDialog& d) { return static_cast<TwoValuesInputDialog&>(d).le0; },
         [](QDialog& d) { return static_cast<TwoValuesInputDialog&>(d).pbApply0; },
         "Value of Horizontal Hydraulic Conductivity must be a numeric value."},
        {"TwoValuesInputDialog le1", two, [](QDialog& d) { return static_cast<TwoValuesInputDialog&>(d).le1; },
         [](QDialog& d) { return static_cast<TwoValuesInputDialog&>(d).pbApply1; },
         "Value of Parameter Number must be a numeric value."},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QDialog> dialog = c.make();
        dialog->show();
        // The checks below concern keyboard focus, which only an active window can hold.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get())) << c.dialogName;
        QLineEdit* field = c.field(*dialog);
        // Gives every field a valid number first, so that in the dialog with two fields the
        // refusal can only come from the field under test.
        for (QLineEdit* other : dialog->findChildren<QLineEdit*>())
            typeInto(other, "1");
        typeInto(field, "abc");
        EXPECT_EQ(field->text(), "abc") << c.dialogName << ": the field keeps what was typed";
        for (bool viaApply : {false, true}) {
            // The loop knows the dialog only as a QDialog, which has no such signal, so the signal
            // is looked up by its signature at run time.
            QSignalSpy applied(dialog.get(), SIGNAL(applyToCells(int, double)));
            // Takes the focus off the field, so finding it there afterwards shows that the refusal
            // put it back.
            dialog->setFocus();
            QString message;
            catchMessage(&message);
            if (viaApply)
                QTest::mouseClick(c.apply(*dialog), Qt::LeftButton);
            else
                clickOk(*dialog);
            EXPECT_EQ(message, c.message) << c.dialogName << (viaApply ? " Apply" : " OK");
            EXPECT_TRUE(dialog->isVisible()) << c.dialogName;
            EXPECT_EQ(applied.count(), 0) << c.dialogName;
            EXPECT_EQ(dialog->focusWidget(), field) << c.dialogName << ": the field has the focus back";
            EXPECT_EQ(field->selectedText(), "abc") << c.dialogName;
        }
        // The same dialog must still accept a good value after two refusals. The catcher closes an
        // unexpected box, which would otherwise block the test.
        typeInto(field, "2");
        QString unexpected;
        catchMessage(&unexpected);
        clickOk(*dialog);
        EXPECT_EQ(unexpected, QString()) << c.dialogName;
        EXPECT_EQ(dialog->result(), QDialog::Accepted) << c.dialogName;
    }
}

TEST(SelectItemDialogTest, PicksAnEntryWithTheKeyboard)
{
    GAppData appData;
    SelectItemDialog dialog(nullptr, GAppData::settingsFile());
    EXPECT_EQ(dialog.windowTitle(), "Select Data");
    EXPECT_EQ(dialog.label->text(), "Data Type:");
    // The first entry added becomes the current one, so a single Down key moves from Head to
    // Drawdown, whose data is 12.
    dialog.cbDataType->addItem("Head", 11);
    dialog.cbDataType->addItem("Drawdown", 12);
    dialog.show();
    QSignalSpy closed(&dialog, &XDialog::closed);
    dialog.cbDataType->setFocus();
    QTest::keyClick(dialog.cbDataType, Qt::Key_Down);
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.cbDataType->currentData().toInt(), 12);
    // Unlike ValueInputDialog, this dialog does emit closed when it is accepted.
    EXPECT_EQ(closed.count(), 1);

    SelectItemDialog cancelled(nullptr, GAppData::settingsFile());
    cancelled.show();
    QTest::mouseClick(cancelled.pbCancel, Qt::LeftButton);
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
}

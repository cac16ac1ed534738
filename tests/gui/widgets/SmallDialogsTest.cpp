/*
 * Works the small dialogs and the splash screen through their public widgets and compares what
 * they store or draw. Where a dialog runs in exec(), timers armed beforehand click OK twice, once
 * with bad input and once after correcting it, while ModalWatcher collects the texts of the
 * messages that appear. The note dialog test passes geometry from one dialog to another through
 * the settings file, and the splash test samples pixels of a grabbed image.
 */
#include "gui/app/GAppData.h"
#include "gui/widgets/XNoteDialog.h"
#include "gui/widgets/XQuestionDialog.h"
#include "gui/widgets/XRangeDialog.h"
#include "gui/widgets/XSplashScreen.h"
#include "support/ModalWatcher.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>
#include <QPlainTextEdit>

using testsupport::ModalWatcher;

TEST(XRangeDialog, InvertedRangeIsRefusedWithItsMessage)
{
    XRangeDialog dialog;
    dialog.m_Min = 10;
    dialog.m_Max = 1;
    // setup() fills the edits from m_Min and m_Max, so both are set before it; accepting the
    // dialog writes the edits back to them.
    dialog.setup();
    ModalWatcher watcher;
    // The first click meets 10 > 1 and leaves the dialog open. The one at 400 ms comes after the
    // maximum became 10, so 10 <= 10 passes and exec() returns.
    QTimer::singleShot(50, dialog.buttonOk, &QPushButton::click);
    QTimer::singleShot(400, &dialog, [&] {
        dialog.leMax->setText("10");
        dialog.buttonOk->click();
    });
    // The dialog is itself modal during exec() and must not be taken for one of the messages.
    watcher.ignore(&dialog);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(watcher.texts(), QStringList({"Min must be <= Max.\n\n"}));
    EXPECT_EQ(dialog.m_Min, 10);
    EXPECT_EQ(dialog.m_Max, 10) << "equal bounds are accepted";
}

TEST(XRangeDialog, LogScaleRefusesBoundsNotAboveZero)
{
    XRangeDialog dialog;
    dialog.m_Min = 1;
    dialog.m_Max = 100;
    dialog.setup();
    dialog.useLogScale->setChecked(true);
    dialog.leMin->setText("-5");
    dialog.leMax->setText("100");  // the last edit re-enables the box: only the edited field counts
    ModalWatcher watcher;
    // -5 and 100 are in order, so only the logarithmic check can refuse them; 0.5 then passes it.
    QTimer::singleShot(50, dialog.buttonOk, &QPushButton::click);
    QTimer::singleShot(400, &dialog, [&] {
        dialog.leMin->setText("0.5");
        dialog.buttonOk->click();
    });
    watcher.ignore(&dialog);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(watcher.texts(), QStringList({"Min and Max must be > 0 for a logarithmic scale.\n\n"}));
    EXPECT_EQ(dialog.m_Min, 0.5);
}

TEST(XRangeDialog, FormatDefaultsAndLogScale)
{
    XRangeDialog dialog;
    dialog.m_Min = 0.000123456789;
    dialog.m_Max = 1234567;
    dialog.m_DefaultMin = 0;
    dialog.m_DefaultMax = 100;
    dialog.setup();
    // Bounds are shown with six significant digits, and with an exponent once the number needs
    // more than six digits before the point.
    EXPECT_EQ(dialog.leMin->text(), "0.000123457");
    EXPECT_EQ(dialog.leMax->text(), "1.23457e+06");
    EXPECT_TRUE(dialog.useLogScale->isEnabled());

    dialog.defaultClicked();
    EXPECT_EQ(dialog.leMin->text(), "0");
    EXPECT_EQ(dialog.leMax->text(), "100");

    XRangeDialog fresh;
    fresh.m_Min = 0;
    fresh.m_Max = 100;
    fresh.setup();
    // The minimum of 0 rules out a logarithmic scale from the start.
    EXPECT_FALSE(fresh.useLogScale->isEnabled());
    fresh.leMin->setText("5");
    EXPECT_TRUE(fresh.useLogScale->isEnabled()) << "only the edited field counts";
    dialog.leMin->setText("5");
    EXPECT_TRUE(dialog.useLogScale->isEnabled()) << "only the edited field counts";
    dialog.leMin->setText("abc");
    EXPECT_FALSE(dialog.useLogScale->isEnabled());
}

TEST(XNoteDialog, SharesTheTopLevelGeometryWithTheQuestionDialog)
{
    // Clears geometry left by an earlier run, so the values read below come from this test's
    // question dialog.
    for (const char* key : {"position", "size", "maximized"})
        QSettings(GAppData::settingsFile(), QSettings::IniFormat).remove(key);
    {
        // The block ends the question dialog before the settings are read and the note dialog is
        // built.
        XQuestionDialog question(nullptr, GAppData::settingsFile());
        question.move(131, 117);
        question.accept();
    }
    ASSERT_EQ(QSettings(GAppData::settingsFile(), QSettings::IniFormat).value("position").toPoint(), QPoint(131, 117));
    XNoteDialog note(nullptr, GAppData::settingsFile());
    EXPECT_EQ(note.pos(), QPoint(131, 117));
    EXPECT_EQ(note.size(), QSize(508, 223)) << "the note dialog takes the question dialog's size too";
    EXPECT_EQ(note.m_SettingsGroup, "");
    note.text->setPlainText("kept");
    note.reject();
    EXPECT_EQ(note.result(), QDialog::Rejected);
}

TEST(XSplashScreen, MessageBarAtTheFoot)
{
    QPixmap picture(200, 100);
    picture.fill(Qt::white);
    XSplashScreen splash(picture);
    splash.showMessage("");
    const QImage empty = splash.grab().toImage();
    EXPECT_EQ(QColor(empty.pixel(100, 10)), QColor(Qt::white));
    EXPECT_EQ(QColor(empty.pixel(100, 95)), QColor(127, 127, 127)) << "the translucent bar is drawn without a message";

    splash.showMessage("IIIIIIIIIIII");
    EXPECT_EQ(splash.message(), "IIIIIIIIIIII");
    const QImage shown = splash.grab().toImage();
    int yellow = 0;
    for (int x = 10; x < 120; ++x)
        for (int y = 79; y < 100; ++y) {
            const QColor c(shown.pixel(x, y));
            // The grey bar (127) fails the red test and plain white fails the blue one, so only
            // yellowish text pixels add to the count.
            yellow += c.red() > 180 && c.green() > 180 && c.blue() < 120;
        }
    EXPECT_GT(yellow, 10);
}

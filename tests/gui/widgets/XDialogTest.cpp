/*
 * Checks where dialogs open and what they keep of their place, how WindowOnScreen::placed fits a
 * frame to the screens, the tips of XMenu, and a focus loss during a dialog's destruction.
 * SampleDialog restores its place on construction, and accept or reject writes it back, so one
 * dialog is closed before the settings are read or another is opened. The tests with SampleDialog
 * share one settings group and remove it first, since a place left by an earlier test would decide
 * the result.
 */
#include "gui/app/GAppData.h"
#include "gui/widgets/WindowOnScreen.h"
#include "gui/widgets/XDialog.h"
#include "gui/widgets/XMenu.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <memory>

namespace {

class SampleDialog : public XDialog
{
public:
    SampleDialog() : XDialog(nullptr, GAppData::settingsFile()) { open(); }
    explicit SampleDialog(const QString& settingsFile) : XDialog(nullptr, settingsFile) { open(); }

private:
    // The order matters: restoreState needs the group name to find its entries, and the default
    // size is set before it so that a stored size can replace it.
    void open()
    {
        m_SettingsGroup = "Dialogs/SampleDialog";
        resize(300, 200);
        restoreState();
        m_bInitialized = true;
    }
};

// Uses the whole screen, panels included. On a screen of 1280 x 1024 a 300 x 200 widget goes to
// 640 - 150 = 490 and 512 - 100 = 412.
QPoint screenCentreFor(const QWidget& widget)
{
    const QRect area = QGuiApplication::primaryScreen()->geometry();
    return QPoint(area.left() + area.width() / 2 - widget.width() / 2, area.top() + area.height() / 2 - widget.height() / 2);
}

// Rectangles are compared as text so that a failure prints readable numbers.
std::string rectText(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()).toStdString();
}

}  // namespace

TEST(XDialog, GeometrySurvivesUnderItsOwnGroup)
{
    QSettings(GAppData::settingsFile(), QSettings::IniFormat).remove("Dialogs/SampleDialog");
    QPoint moved;
    {
        SampleDialog first;
        EXPECT_EQ(first.pos(), screenCentreFor(first)) << "first open is centred";
        // The offset keeps the new place apart from the centre, so a dialog that merely centres
        // itself again cannot pass.
        moved = first.pos() + QPoint(-37, 23);
        first.move(moved);
        first.resize(310, 190);
        QSignalSpy closed(&first, &XDialog::closed);
        first.accept();
        ASSERT_EQ(closed.count(), 1);
        // The signal hands over the dialog's own address as an untyped pointer.
        EXPECT_EQ(closed.first().first().value<void*>(), static_cast<void*>(&first));
    }
    {
        QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
        settings.beginGroup("Dialogs/SampleDialog");
        EXPECT_EQ(settings.value("position").toPoint(), moved) << "the frame's corner";
        EXPECT_EQ(settings.value("size").toSize(), QSize(310, 190)) << "the contents' size";
        EXPECT_FALSE(settings.value("maximized").toBool());
        EXPECT_FALSE(settings.contains("geometry"));
    }
    EXPECT_FALSE(QSettings(GAppData::settingsFile(), QSettings::IniFormat).contains("11.0.4/Dialogs/SampleDialog/position"));

    SampleDialog second;
    EXPECT_EQ(second.pos(), moved);
    EXPECT_EQ(second.size(), QSize(310, 190));
    QSignalSpy closed(&second, &XDialog::closed);
    second.reject();
    QCloseEvent close;
    QCoreApplication::sendEvent(&second, &close);
    // Rejecting and then closing the same dialog emits the signal twice, so a listener must cope
    // with a second call.
    EXPECT_EQ(closed.count(), 2);
}

TEST(XDialog, APlaceKeptInTheEarlierFormOpensThereAndIsStoredAnew)
{
    QByteArray earlier;
    {
        QWidget placed;
        placed.setGeometry(120, 90, 330, 220);
        // The earlier form is the byte array of QWidget::saveGeometry under the single key
        // "geometry", instead of separate position and size.
        earlier = placed.saveGeometry();
    }
    QSettings(GAppData::settingsFile(), QSettings::IniFormat).remove("Dialogs/SampleDialog");
    QSettings(GAppData::settingsFile(), QSettings::IniFormat).setValue("Dialogs/SampleDialog/geometry", earlier);
    SampleDialog dialog;
    EXPECT_EQ(dialog.geometry(), QRect(120, 90, 330, 220));
    dialog.reject();
    QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    settings.beginGroup("Dialogs/SampleDialog");
    EXPECT_FALSE(settings.contains("geometry")) << "the earlier form goes once the place is stored anew";
    // The dialog was never shown and has no frame, so its position equals the corner of its
    // contents.
    EXPECT_EQ(settings.value("position").toPoint(), QPoint(120, 90));
    EXPECT_EQ(settings.value("size").toSize(), QSize(330, 220));
}

TEST(XDialog, ShownDialogReopensExactlyWhereItWasLeft)
{
    QSettings(GAppData::settingsFile(), QSettings::IniFormat).remove("Dialogs/SampleDialog");
    const QRect placed(140, 120, 320, 210);
    {
        SampleDialog first;
        first.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
        first.setGeometry(placed);
        // The window system applies a move in its own time. Accepting earlier could store the old
        // place.
        ASSERT_TRUE(QTest::qWaitFor([&] { return first.geometry() == placed; }, 5000));
        first.accept();
    }
    // Each round stores the place again on reject, so an error such as a title bar's height added
    // on reopening would grow from round to round and be noticed.
    for (int round = 1; round <= 3; ++round) {
        SampleDialog again;
        again.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
        QCoreApplication::processEvents();
        EXPECT_EQ(again.geometry(), placed) << "reopened " << round << " times";
        again.reject();
    }
}

TEST(XDialog, APlaceOnNoScreenComesBackToTheCentre)
{
    QSettings(GAppData::settingsFile(), QSettings::IniFormat).remove("Dialogs/SampleDialog");
    // Only the position is impossible here. The stored size is an ordinary one that fits the
    // screen.
    QSettings(GAppData::settingsFile(), QSettings::IniFormat).setValue("Dialogs/SampleDialog/position", QPoint(-50000, -50000));
    QSettings(GAppData::settingsFile(), QSettings::IniFormat).setValue("Dialogs/SampleDialog/size", QSize(300, 200));
    SampleDialog dialog;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // An unshown dialog has no title bar yet, so the expected height is added to judge the frame
    // as it will be.
    const QRect frame(dialog.pos(), dialog.size() + QSize(0, WindowOnScreen::expectedFrameMargins(&dialog).top()));
    EXPECT_TRUE(area.contains(frame));
    // Halving odd widths and heights rounds, so the centres may differ by a pixel in each
    // direction.
    EXPECT_LE((frame.center() - area.center()).manhattanLength(), 2);
}

// Two screens side by side, the primary one on the left with a panel along its foot; frames of
// 400 x 300 (a title bar included) kept in different places.
TEST(XDialog, AHandedSettingsFileKeepsThePlaceApartFromTheProgramsOwn)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString handed = folder.filePath("handed.ini");
    QSettings(GAppData::settingsFile(), QSettings::IniFormat).remove("Dialogs/SampleDialog");
    QPoint moved;
    {
        SampleDialog first(handed);
        EXPECT_EQ(first.settingsFilePath(), handed);
        moved = first.pos() + QPoint(-41, 19);
        first.move(moved);
        first.resize(320, 180);
        first.accept();
    }
    EXPECT_TRUE(QSettings(handed, QSettings::IniFormat).contains("Dialogs/SampleDialog/size"));
    // The group was removed above, so an entry here could only come from the dialog that was
    // handed another file.
    EXPECT_FALSE(QSettings(GAppData::settingsFile(), QSettings::IniFormat).contains("Dialogs/SampleDialog/size"))
        << "nothing of the dialog reaches the program's settings file";
    SampleDialog reopened(handed);
    EXPECT_EQ(reopened.pos(), moved);
    EXPECT_EQ(reopened.size(), QSize(320, 180));
    // Built without a path, this one reads the program's file, finds no entry and opens centred.
    SampleDialog elsewhere;
    EXPECT_EQ(elsewhere.pos(), screenCentreFor(elsewhere)) << "the program's file holds no place for it";
}

TEST(XDialog, WithoutASettingsFileNothingIsKept)
{
    QSettings(GAppData::settingsFile(), QSettings::IniFormat).remove("Dialogs/SampleDialog");
    {
        // The braces are needed: with parentheses the line would declare a function instead of a
        // dialog.
        SampleDialog first{QString()};
        first.move(first.pos() + QPoint(-29, 31));
        first.resize(330, 170);
        first.accept();
    }
    EXPECT_FALSE(QSettings(GAppData::settingsFile(), QSettings::IniFormat).contains("Dialogs/SampleDialog/size"));
    SampleDialog reopened{QString()};
    EXPECT_EQ(reopened.pos(), screenCentreFor(reopened));
    // The default size returns, not the 330 x 170 the first dialog was given.
    EXPECT_EQ(reopened.size(), QSize(300, 200));
}

TEST(WindowOnScreen, AFrameGoesOntoTheScreenThatHoldsMostOfIt)
{
    const QRect primary(0, 0, 1280, 994);
    const QRect second(1280, 0, 1920, 1080);
    const QSize frame(400, 300);
    struct Case
    {
        const char* what;
        QRect kept;
        QRect placed;
    };
    // A frame is pushed back only as far as needed: a foot at 800 + 300 passes 994, so the top
    // becomes 994 - 300 = 694. At x = 1000, 280 of 400 columns lie on the primary screen, so it
    // stays there at 1280 - 400 = 880; at 1200 only 80 do, so it moves to 1280. A frame that
    // touches no screen is centred on the first: QRect's whole-number centre (639, 496) less (200,
    // 150) gives (439, 346). One that is too large is cut to the screen.
    const Case cases[] = {
        {"whole on the primary screen", {QPoint(100, 200), frame}, {QPoint(100, 200), frame}},
        {"whole on the second screen", {QPoint(2000, 700), frame}, {QPoint(2000, 700), frame}},
        {"hanging past the top", {QPoint(100, -120), frame}, {QPoint(100, 0), frame}},
        {"its foot under the panel", {QPoint(100, 800), frame}, {QPoint(100, 694), frame}},
        {"mostly on the primary screen, past its right edge", {QPoint(1000, 100), frame}, {QPoint(880, 100), frame}},
        {"mostly on the second screen", {QPoint(1200, 100), frame}, {QPoint(1280, 100), frame}},
        {"past the second screen's right foot", {QPoint(3100, 1000), frame}, {QPoint(2800, 780), frame}},
        {"on no screen", {QPoint(9000, 9000), frame}, {QPoint(439, 346), frame}},
        {"left of every screen", {QPoint(-1000, 100), frame}, {QPoint(439, 346), frame}},
        {"higher than the primary screen", {QPoint(100, 50), QSize(400, 1200)}, {QPoint(100, 0), QSize(400, 994)}},
        {"larger than the second screen", {QPoint(1500, 10), QSize(2500, 1500)}, {QPoint(1280, 0), QSize(1920, 1080)}},
    };
    // The primary screen comes first in the list, and frames that lie on no screen go to it.
    for (const Case& kept : cases)
        EXPECT_EQ(rectText(WindowOnScreen::placed(kept.kept, {primary, second})), rectText(kept.placed)) << kept.what;
    EXPECT_EQ(rectText(WindowOnScreen::placed(QRect(9000, 9000, 400, 300), {})), "9000,9000 400x300")
        << "no screen at all: left as it is";
}

TEST(XMenu, ToolTipOfTheActiveActionOnly)
{
    XMenu menu;
    QAction* action = menu.addAction("Observation Tool");
    action->setToolTip("Pick observation points");
    menu.show();
    // The tip is taken from the active action, so one must be set before the event is sent.
    menu.setActiveAction(action);
    // The help event is sent by hand, which avoids waiting for the mouse to rest over the menu.
    QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), menu.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(&menu, &tip);
    EXPECT_EQ(QToolTip::text(), "Pick observation points");
    EXPECT_TRUE(QToolTip::isVisible());
    QEvent other(QEvent::Leave);
    QCoreApplication::sendEvent(&menu, &other);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000)) << "the tip fades out on a timer";
}

namespace {

// A dialog whose slot reads its own member, as the package dialogs' slots do: each call records
// whether the dialog was still whole.
class FieldDialog : public XDialog
{
public:
    explicit FieldDialog(QList<bool>& calls) : XDialog(nullptr, QString()), m_calls(calls)
    {
        field = new QLineEdit(this);
        other = new QLineEdit(this);
        other->move(0, 40);
        // QLineEdit emits editingFinished on losing the focus as well as on Return, so a child
        // being destroyed while focused can trigger it.
        connect(field, &QLineEdit::editingFinished, this, &FieldDialog::fieldDone);
    }
    // Runs before the base class destructors delete the child fields, so a slot reached from then
    // on would record false.
    ~FieldDialog() override { m_whole = false; }

    QLineEdit* field = nullptr;
    QLineEdit* other = nullptr;

private:
    void fieldDone() { m_calls.append(m_whole); }

    // The record lives outside the dialog because it is read after the dialog is gone.
    QList<bool>& m_calls;
    bool m_whole = true;
};

}  // namespace

// A shown dialog closed by the deletion of its owner (the main window at File > Exit, say) while
// a field holds the focus: the field's editingFinished of that focus loss reaches none of the
// dialog's slots, whose parts are gone.
TEST(XDialog, AFieldLosingTheFocusAtTheDialogsEndCallsNoSlotOfIt)
{
    QList<bool> calls;
    auto dialog = std::make_unique<FieldDialog>(calls);
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    dialog->field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->field->hasFocus(); }));
    dialog->field->setText("1");
    dialog->other->setFocus();
    // Shows first that the connection works. Without this, an unchanged list at the end would
    // prove nothing.
    ASSERT_EQ(calls, QList<bool>{true}) << "a focus loss while the dialog is whole reaches its slot";
    dialog->field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->field->hasFocus(); }));
    dialog->field->setText("2");
    // Deletes the dialog while the field holds the focus and a changed text, the state in which
    // the signal would be emitted.
    dialog.reset();
    // Still the one entry from before: the destruction added neither true nor false.
    EXPECT_EQ(calls, QList<bool>{true});
}

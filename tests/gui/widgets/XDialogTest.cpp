#include "app/GAppData.h"
#include "widgets/XDialog.h"
#include "widgets/XMenu.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

class SampleDialog : public XDialog
{
public:
    SampleDialog()
    {
        m_SettingsGroup = "Dialogs/SampleDialog";
        resize(300, 200);
        restoreState();
        m_bInitialized = true;
    }
};

QPoint screenCentreFor(const QWidget& widget)
{
    const QRect area = QGuiApplication::primaryScreen()->geometry();
    return QPoint(area.left() + area.width() / 2 - widget.width() / 2, area.top() + area.height() / 2 - widget.height() / 2);
}

}  // namespace

TEST(XDialog, GeometrySurvivesUnderItsOwnGroup)
{
    QSettings(GAppData::settingsFile(), QSettings::IniFormat).remove("Dialogs/SampleDialog");
    QPoint moved;
    {
        SampleDialog first;
        EXPECT_EQ(first.pos(), screenCentreFor(first)) << "first open is centred";
        moved = first.pos() + QPoint(-37, 23);
        first.move(moved);
        QSignalSpy closed(&first, &XDialog::closed);
        first.accept();
        ASSERT_EQ(closed.count(), 1);
        EXPECT_EQ(closed.first().first().value<void*>(), static_cast<void*>(&first));
    }
    QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    EXPECT_TRUE(settings.contains("Dialogs/SampleDialog/geometry"));
    EXPECT_FALSE(settings.contains("11.0.4/Dialogs/SampleDialog/geometry"));

    SampleDialog second;
    EXPECT_EQ(second.pos(), moved);
    QSignalSpy closed(&second, &XDialog::closed);
    second.reject();
    QCloseEvent close;
    QCoreApplication::sendEvent(&second, &close);
    EXPECT_EQ(closed.count(), 2);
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
        ASSERT_TRUE(QTest::qWaitFor([&] { return first.geometry() == placed; }, 5000));
        first.accept();
    }
    for (int round = 1; round <= 3; ++round) {
        SampleDialog again;
        again.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
        QCoreApplication::processEvents();
        EXPECT_EQ(again.geometry(), placed) << "reopened " << round << " times";
        again.reject();
    }
}

TEST(XDialog, WindowOnAMissingScreenComesBackToTheCentre)
{
    SampleDialog dialog;
    dialog.move(-50000, -50000);
    ensureOnScreen(&dialog);
    EXPECT_EQ(dialog.pos(), screenCentreFor(dialog));
    const QPoint visible = QGuiApplication::primaryScreen()->geometry().topLeft() + QPoint(10, 10);
    dialog.move(visible);
    ensureOnScreen(&dialog);
    EXPECT_EQ(dialog.pos(), visible);
}

TEST(XMenu, ToolTipOfTheActiveActionOnly)
{
    XMenu menu;
    QAction* action = menu.addAction("Observation Tool");
    action->setToolTip("Pick observation points");
    menu.show();
    menu.setActiveAction(action);
    QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), menu.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(&menu, &tip);
    EXPECT_EQ(QToolTip::text(), "Pick observation points");
    EXPECT_TRUE(QToolTip::isVisible());
    QEvent other(QEvent::Leave);
    QCoreApplication::sendEvent(&menu, &other);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000)) << "the tip fades out on a timer";
}

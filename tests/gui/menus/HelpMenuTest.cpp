/*
 * Checks the Help menu by triggering its actions and looking at what reaches the outside. The
 * fixture puts the menu in a real main window and diverts file and https addresses to a catcher,
 * so no viewer or browser starts. Messages to the user are recorded, and the modal about box is
 * closed by a timer.
 */
#include "support/RecordingInteraction.h"
#include "gui/app/GAppData.h"
#include "gui/widgets/AboutDialog.h"
#include "gui/menus/HelpMenu.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Receives what the menu hands to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    // Qt calls this slot by its name, so the string "open" given in SetUp must change along with
    // it.
    void open(const QUrl& url) { urls << url; }
};

class HelpMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        menu = new HelpMenu(QStringLiteral("&Help"), &window, GAppData::settingsFile());
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        QDesktopServices::setUrlHandler("https", &catcher, "open");
    }
    void TearDown() override
    {
        // The handlers are global to the process, while the catcher dies with the fixture.
        QDesktopServices::unsetUrlHandler("file");
        QDesktopServices::unsetUrlHandler("https");
        QFile::remove(HelpMenu::userGuidePath());
    }

    GAppData appData;
    QMainWindow window;
    HelpMenu* menu = nullptr;
    UrlCatcher catcher;
    // Never handed to the menu; it only has to exist while an action runs.
    testsupport::RecordingInteraction messages;
};

TEST_F(HelpMenuTest, EntriesStandInTheMenuBarAlwaysEnabled)
{
    ASSERT_EQ(window.menuBar()->actions().size(), 1);
    EXPECT_EQ(window.menuBar()->actions().first()->text(), "&Help");
    QStringList texts;
    for (QAction* action : menu->actions()) {
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        EXPECT_TRUE(action->isEnabled());
        EXPECT_TRUE(action->shortcut().isEmpty());
    }
    EXPECT_EQ(texts.join("|"), "&User Guide|-|&Visit Vantrel Website...|-|&About...");
}

TEST_F(HelpMenuTest, UserGuideOpensBesideTheProgramOrSaysWhatIsMissing)
{
    const QString guide = QCoreApplication::applicationDirPath() + "/gv11.pdf";
    ASSERT_EQ(HelpMenu::userGuidePath(), guide);
    QFile::remove(guide);
    menu->userGuideAction->trigger();
    EXPECT_TRUE(catcher.urls.isEmpty());
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages.first(), "The user guide was not found:\n" + guide);

    // Started from another folder, the guide is still the one beside the program.
    const QString previous = QDir::currentPath();
    // A path relative to the current folder would now miss the guide.
    QDir::setCurrent(QDir::tempPath());
    QFile file(guide);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // An empty file is enough, since the catcher only notes the address.
    file.close();
    menu->userGuideAction->trigger();
    QDir::setCurrent(previous);
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.first(), QUrl::fromLocalFile(guide));
    // The one message is still that of the missing guide above.
    EXPECT_EQ(messages.messages.size(), 1) << "no message when the desktop took the file";

    menu->webSiteAction->trigger();
    ASSERT_EQ(catcher.urls.size(), 2);
    EXPECT_EQ(catcher.urls.last(), QUrl(HelpMenu::webSiteAddress(GAppData::settingsFile())));
}

TEST_F(HelpMenuTest, AboutShowsTheAboutBox)
{
    QString shown;
    // Set before the trigger, which blocks while the modal box is open; the timer then fires
    // inside the box's own event loop.
    QTimer::singleShot(50, [&shown] {
        QWidget* modal = QApplication::activeModalWidget();
        if (qobject_cast<AboutDialog*>(modal))
            shown = QStringLiteral("AboutDialog");
        // Closes a modal window of another kind too, so that the test fails on the comparison
        // below instead of hanging.
        if (modal)
            modal->close();
    });
    menu->aboutAction->trigger();
    EXPECT_EQ(shown, "AboutDialog");
}

}  // namespace

#include "HelpMenuTest.moc"

/*
 * Builds the help menu and carries out its three entries: a local PDF handed to the desktop's
 * viewer, a web address looked up in the settings file at the moment it is chosen, and a modal
 * box. The constructor creates the actions without text, lets languageChange fill the texts in and
 * then connects them, so the same method can be called again to retranslate the menu in place.
 */
#include "gui/menus/HelpMenu.h"

#include "gui/app/InterfaceSettings.h"
#include "core/app/SettingsFile.h"
#include "gui/widgets/AboutDialog.h"
#include "core/interaction/UserInteraction.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QUrl>

#include <utility>

HelpMenu::HelpMenu(const QString& title, QWidget* parent, QString settingsFile)
    : QMenu(title, parent), m_settingsFile(std::move(settingsFile))
{
    auto* window = qobject_cast<QMainWindow*>(parent);
    if (window)
        window->menuBar()->addMenu(this);
    // With a parent the actions belong to it, not to the menu, and live until the parent is
    // destroyed; without one the menu owns them.
    QObject* owner = parent ? static_cast<QObject*>(parent) : this;
    userGuideAction = new QAction(owner);
    webSiteAction = new QAction(owner);
    aboutAction = new QAction(owner);
    addAction(userGuideAction);
    addSeparator();
    addAction(webSiteAction);
    addSeparator();
    addAction(aboutAction);
    // Must come after the three actions exist, because it dereferences each of them.
    languageChange();
    connect(userGuideAction, &QAction::triggered, this, &HelpMenu::HelpContents_Clicked);
    connect(webSiteAction, &QAction::triggered, this, &HelpMenu::HelpWeb_Clicked);
    connect(aboutAction, &QAction::triggered, this, &HelpMenu::HelpAbout_Clicked);
}

void HelpMenu::languageChange()
{
    userGuideAction->setText(tr("&User Guide"));
    webSiteAction->setText(tr("&Visit Vantrel Website..."));
    aboutAction->setText(tr("&About..."));
}

QString HelpMenu::userGuidePath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/gv11.pdf"); }

QString HelpMenu::webSiteAddress(const QString& settingsFile)
{
    return SettingsFile(settingsFile).value(InterfaceSettings::webSite);
}

// The guide opens in the desktop's viewer; a missing file or a viewer that refuses it is told to
// the user, naming the file.
void HelpMenu::HelpContents_Clicked()
{
    const QString path = userGuidePath();
    if (!QFileInfo(path).isFile()) {
        UserInteraction::warning(tr("The user guide was not found:\n%1").arg(path));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        UserInteraction::warning(tr("The user guide could not be opened:\n%1").arg(path));
}

void HelpMenu::HelpWeb_Clicked()
{
    // An address that does not parse is never passed to the desktop; it ends in the same warning
    // as a refused one.
    const QUrl address(webSiteAddress(m_settingsFile), QUrl::TolerantMode);
    if (!address.isValid() || !QDesktopServices::openUrl(address))
        UserInteraction::warning(tr("The web site could not be opened:\n%1").arg(address.toString()));
}

void HelpMenu::HelpAbout_Clicked()
{
    // The box lives on the stack, so exec must block until it is closed.
    AboutDialog dialog(parentWidget(), Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog.exec();
}

#pragma once

#include <QMenu>

class QAction;

// The main window's "&Help" menu: the user guide beside the program, the maker's web site and
// the About box.
class HelpMenu : public QMenu
{
    Q_OBJECT

public:
    // Adds itself to the main window's menu bar (parent when it is one); the web site's address
    // is read from the settings file.
    HelpMenu(const QString& title, QWidget* parent, QString settingsFile);

    // The user guide's path: "gv11.pdf" in the program's folder.
    static QString userGuidePath();
    // The web site's address: the settings file's "HelpMenu/WebSite", else the maker's home page.
    static QString webSiteAddress(const QString& settingsFile);

    QAction* userGuideAction = nullptr;
    QAction* webSiteAction = nullptr;
    QAction* aboutAction = nullptr;

public slots:
    virtual void HelpContents_Clicked();
    virtual void HelpAbout_Clicked();
    virtual void HelpWeb_Clicked();
    virtual void languageChange();

private:
    QString m_settingsFile;
};

#pragma once

#include "gui/widgets/XMenu.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>

class FileMenuPrompts;
class QAction;
class QImage;
class QMainWindow;
class QToolBar;
class ZProjectContents;

// The File menu: its actions and toolbar, the recent-file list, and the project commands behind
// them: new, open (with its checks and the store copy), save, save as (with backups, the lock
// file and the all-or-nothing write of the objects' descriptions), image export and exit.
// Main-window services are requested through signals, which the main window connects.
class FileMenu : public XMenu
{
    Q_OBJECT

public:
    FileMenu(const QString& title, QMainWindow* parent);
    ~FileMenu() override;

    void setProjectContents(ZProjectContents* contents) { m_contents = contents; }
    void setPrompts(std::unique_ptr<FileMenuPrompts> prompts);
    // The picture of the map view for the image export, at a magnification (1 = as shown),
    // and the map position of a display point of the view; empty picture when there is no view.
    void setViewCapture(std::function<QImage(int magnification)> capture,
                        std::function<QPointF(double x, double y)> displayToMap,
                        std::function<QSize()> viewSize);

    void setSaveActionsDisabled(bool off);
    void updateRecentFileActions();
    void addRecentFile(const QString& path);

    // Opening.
    bool checkProjectFile(const QString& path, bool report);
    void openProject(const QString& path);
    bool makeStoreCopy(const QString& path);
    // The copy of the open project as it was at its last save or open, which a close without
    // saving puts back; empty when there is none.
    const QString& storeCopyPath() const { return m_storeCopyPath; }
    void openFromCommandLine(const QString& path);
    // Closes the open project; with answer No the file returns to its last saved state.
    void discardOrKeep(int answer);

    // Saving.
    int askToSave();
    // True when every object's description was written and swapped in.
    bool saveProject(const QString& path, bool compact);

    // Lock file of a project.
    void writeLockFile(const QString& projectPath);
    bool removeLockFile(const QString& projectPath);
    bool isLockedByOther(const QString& projectPath, QString& computer, QString& machineId,
                         QString& user, QString& since);

    // The image export's file writing: picture, world file and projection file.
    bool saveImageFiles(const QImage& picture, const QString& fileName, const QString& filter,
                        int magnification);

    QAction* saveAction() const { return m_save; }
    QAction* saveAsAction() const { return m_saveAs; }
    QAction* recentFileAction(int index) const { return m_recent.at(index); }
    QMenu* fileMenu() const { return m_fileMenu; }
    QToolBar* fileToolBar() const { return m_toolBar; }
    QAction* createModelAction() const { return m_createModel; }
    QAction* importModelAction() const { return m_importModel; }

public slots:
    virtual bool fileSaveAs();
    virtual void fileNew();
    virtual void fileOpen();
    virtual bool fileSave();
    virtual bool fileSaveAsReducedSize();
    virtual void fileSaveImage();
    virtual void fileExit();
    virtual void filePreferences();
    virtual void Animation_slot();
    virtual void filePrint();
    virtual void languageChange();
    virtual void openRecentFile();

signals:
    // Main-window services.
    void noteRequested(const QString& text);
    void windowTitleUpdateRequested();
    void editModeEndRequested();
    void settingsWriteRequested();
    void defaultConfigurationRequested();
    // The objects of an opened project are in the tree: logo, scale bar and view can be drawn.
    void projectLoaded();
    // Work done so far of a long open or save.
    void progressChanged(int done, int total);
    // Dialogs that other parts of the program provide.
    void preferencesRequested();
    void animationRequested();
    void saveImageRequested();

private:
    void createActions(QMainWindow* window);
    void createMenusAndToolBar(QMainWindow* window);
    bool saveAsWithDialog(bool compact);
    void enterProjectFolder(const QString& path);
    void forgetStoreCopy();
    // The image export's view: the canvas the application data holds, unless one was set.
    void useMapViewByDefault();
    // The save question before a project closes, with base-map loading held meanwhile.
    int askBeforeClosing();
    // The wait cursor from the first moment of a long step, with the screen brought up to date
    // (the file dialog gone) before the work starts; true when this call set it.
    bool beginLongStep();
    QString settingsFile() const;
    void storeMostRecentProject(const QString& path);
    bool refusedByRunOrBusy(bool checkRun);
    void showLockRefusal(const QString& computer, const QString& user, const QString& since);
    // Asks whether a damaged project is opened all the same; remembers it when it is.
    bool acceptDamage(const QString& path, const QStringList& damage, bool report);
    // An open project is written into as the person works: a project file that is a link or has
    // other names is opened only as a copy of its own, in its place, when the person agrees.
    bool ownProjectFile(const QString& path, bool report);
    // A question with the buttons Yes and No (No the default); true on Yes.
    bool askYesNo(const QString& text);
    // Asks before a save writes over a project that was damaged when it was opened.
    bool mayWriteOver(const QString& path);

    ZProjectContents* m_contents = nullptr;
    // A project opened although it was damaged, and what was found; saving over it asks first.
    QString m_damagedPath;
    QString m_damageFound;
    QString m_storeCopyPath;
    std::unique_ptr<FileMenuPrompts> m_prompts;
    std::function<QImage(int)> m_capture;
    std::function<QPointF(double, double)> m_displayToMap;
    std::function<QSize()> m_viewSize;

    QAction* m_animation = nullptr;
    QAction* m_new = nullptr;
    QAction* m_open = nullptr;
    QAction* m_save = nullptr;
    QAction* m_saveAs = nullptr;
    QAction* m_saveAsReducedSize = nullptr;
    QAction* m_exit = nullptr;
    QAction* m_saveImage = nullptr;
    QAction* m_preferences = nullptr;
    QAction* m_createModel = nullptr;
    QAction* m_importModel = nullptr;
    QAction* m_print = nullptr;
    std::array<QAction*, 10> m_recent{};
    QMenu* m_fileMenu = nullptr;
    QMenu* m_recentMenu = nullptr;
    QToolBar* m_toolBar = nullptr;
};

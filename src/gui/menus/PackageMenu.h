#pragma once

#include "gui/widgets/XMenu.h"

#include <QString>

#include <functional>

class ModelSelection;
class ProgressTick;
class QAction;
class QTextStream;
class XProgressBar;
class ZModflowData;
class ZModflowPackage;

// The "Package" sub-menu of the Tools menu: acts on the package in edit (the active model's
// edited object). It imports the package's data from a MODFLOW file, replacing or appending,
// appends wells from a file, removes wells, moves features to layers by their elevation and
// clears the package.
class PackageMenu : public XMenu
{
    Q_OBJECT

public:
    // It works on the selection's edited package; its dialogs and messages open over `window`.
    PackageMenu(QWidget* parent, ModelSelection& selection, QWidget* window, QString settingsFile);

    // Enables the whole menu and shows or hides the entries that only some packages offer.
    void setActionsVisible(bool enabled, bool appendWells, bool removeWells, bool importAppend, bool autoLayer);

    // An open-file question: the chosen file (empty when cancelled) and the filter left selected.
    using FileChooser = std::function<QString(const QString& caption, const QString& filters, QString& selectedFilter)>;
    // Replaces the file dialogs (tests); an empty chooser brings the dialogs back.
    static void setFileChooser(const FileChooser& chooser);
    // The status bar's progress display an import shows while it reads (the main window's).
    void setProgressBar(XProgressBar* bar) { m_progressBar = bar; }

    QAction* clearAction = nullptr;
    QAction* importReplaceAction = nullptr;
    QAction* importAppendAction = nullptr;
    QAction* appendWellsAction = nullptr;
    QAction* removeWellsAction = nullptr;
    QAction* autoLayerAction = nullptr;

public slots:
    virtual void ImportPackageClicked();
    virtual void AppendPackageClicked();
    virtual void ClearClicked();
    virtual void AppendFromFileClicked();
    virtual void RemoveFeaturesClicked();
    virtual void AutoLayerClicked();

protected:
    // Imports the package in edit from a MODFLOW file, keeping its data with append. A failed
    // import puts the package back as it was before.
    void importPackage(bool append);

private:
    // The read itself into a package of model (whose name file, when named, is read first); the
    // tick (may be null) is called between its steps.
    bool runImport(ZModflowData& model, ZModflowPackage& package, QTextStream* log, const QString& fileName,
                   const QString& nameFile, int version, bool append, ProgressTick* tick);

    XProgressBar* m_progressBar = nullptr;
    ModelSelection& m_selection;
    QWidget* m_window;
    // Where the menu's dialogs keep their place and the file dialogs their last folder.
    QString m_settingsFile;
};

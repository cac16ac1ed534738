#pragma once

#include "gui/widgets/PeriodicEvents.h"
#include "gui/widgets/XDialog.h"

#include <functional>

class QAction;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTableView;
class ModflowRunModel;
class XMenu;
class ZModflowData;
class ZModflowPackage;
struct Preferences;

// The dialog shown before every MODFLOW run: the packages with their input files and build
// status, what to (re)build, a data inspection, and Run, which builds the checked files and is
// accepted only when every one of them was built. Esc stops a build and never closes it. Whether
// the project is saved first is the preferences' choice, or asked (and kept there when the person
// says so).
class ModflowRunDialog : public XDialog
{
    Q_OBJECT

public:
    // The dialog keeps its place in the settings file it is handed.
    ModflowRunDialog(QWidget* parent, const QString& settingsFile, ZModflowData* model, Preferences& preferences);
    ~ModflowRunDialog() override;

    ModflowRunModel* runModel() const { return m_runModel; }
    void clearStatus();
    // The File menu's "Save", which a run asked to save the changed project calls; the main
    // window installs it and takes it back. Empty: the project is not saved.
    static std::function<void()>& projectSaver();

    QLabel* pathLabel = nullptr;
    QTableView* table = nullptr;
    QLabel* label = nullptr;
    QPushButton* pbMoreActions = nullptr;
    QPushButton* pbRun = nullptr;
    QPushButton* pbClose = nullptr;
    QAction* inspectAction = nullptr;
    QAction* buildAction = nullptr;
    QAction* rebuildAction = nullptr;

public slots:
    void accept() override;
    virtual void checkModelData();
    virtual void RebuildInputFilesSlot();
    virtual void BuildInputFilesSlot();
    void dataChangeSlot(const QModelIndex&, const QModelIndex&) {}
    void WriteInputFileStartSlot(ZModflowPackage* package);
    void WriteInputFileEndSlot(ZModflowPackage* package);
    void CheckModelDataStartSlot(ZModflowPackage* package);
    void CheckModelDataEndSlot();

protected:
    // The transport run's dialog lays out the same form and completes it with its own table.
    struct DeferredSetup {};
    ModflowRunDialog(QWidget* parent, const QString& settingsFile, ZModflowData* model, Preferences& preferences,
                     DeferredSetup);
    // Makes the table (createRunModel) and restores the stored geometry.
    void completeSetup();
    virtual void createRunModel();
    virtual ModflowRunModel* makeRunModel();
    void keyPressEvent(QKeyEvent* event) override;
    void setButtonsEnabled(bool enabled);
    // Builds the checked files; when one of them could not be built the person is told where the
    // build log is.
    virtual bool buildInputFiles();
    // After a build: the buttons again, the rows refreshed, and a build that failed (not
    // stopped) reported with its cause, when one is known, and its log.
    bool finishBuild(bool built, const QString& logName, const QString& cause = QString());

    ZModflowData* m_model;
    Preferences& m_preferences;
    ModflowRunModel* m_runModel = nullptr;
    // The tick handed to the model's builds and inspections: the dialog stays drawn, and Esc
    // reaches keyPressEvent (the stop request) between the files.
    PeriodicEvents m_events;

private:
    void buildForm();
    bool decideToSaveProject();

    bool m_columnsConfigured = false;
};

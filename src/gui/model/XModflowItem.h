#pragma once

#include "core/runs/EngineProcess.h"
#include "core/runs/PestAgents.h"
#include "core/runs/ResultFilesAside.h"
#include "gui/tree/XItem.h"

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class PestConnectionWatch;

struct EnginePaths;
class ModelGrid;
class ModelNotices;
class ModelPackageSet;
class ModelResultFiles;
class ModflowOutputDialog;
class ProgressTick;
struct PestRunSettings;
class QKeyEvent;
class XModflowFolder;
class XModflowGridItem;
class XModflowModelChildItem;
class ZFDModel;
class ZModflowData;
class ZModflowDiscretization;
class ZModflowPackage;

// The table-of-contents item of one groundwater model under the "Models" folder. It owns the
// model object and builds the model's fixed sub-tree; it is the receiver of the commands that
// concern one model: becoming the active model, zooming to it, moving the current cell with
// the keys, switching the edited package between cell-by-cell, polygon and polyline input,
// and starting and ending the editing of a package or array.
class XModflowItem : public XItem, public ZModelTreeLink
{
    Q_OBJECT

public:
    // Fills the discretization of a new model (size and new-grid settings); it stands where the
    // new-model dialog stands, and false means the user cancelled.
    using NewModelSettings = std::function<bool(ZModflowDiscretization&)>;

    // A model to be made (createNewModel) or imported (importNameFile): the item holds an empty
    // model until then. Neither runs in the constructor, so that no dialog or event of theirs
    // meets an item still being built.
    struct ToBeMade {};
    XModflowItem(XModflowFolder* folder, const QString& caption, ToBeMade);
    // A new model: its id is the first free one of the project and its grid is built from
    // settings. When settings refuse, the item holds no model and the caller deletes it.
    void createNewModel(const NewModelSettings& settings);
    // The import itself: setup stands where the import dialog stands (it picks the name file and
    // reads the basic files, false when cancelled); the further packages are imported after it,
    // the tick (may be null) called between their steps. When it refuses, the item holds no
    // model and the caller deletes it.
    using ImportSetup = std::function<bool(ZModflowData&)>;
    void importNameFile(const ImportSetup& setup, ProgressTick* tick);
    // A model stored in the project under the object key; the caption shows until it is read.
    XModflowItem(XModflowFolder* folder, const QString& key, const QString& caption);
    ~XModflowItem() override;

    QString getClassName() const override { return QStringLiteral("XModflowItem"); }
    void showSettings() override;
    void showObject(bool render) override;
    void hideObject(bool render) override;
    void setVisible(bool on, bool render) override;
    void showContextMenu() override;

    ZModflowData* model() const { return m_model; }
    // The model's stored object (identity, times, extent), its grid and its packages, for a
    // caller that works with one of them; null while the item holds no model.
    ZFDModel* modelObject() const;
    ModelGrid* modelGrid() const;
    ModelPackageSet* modelPackages() const;
    // The item is the active model of its tree's selection.
    bool isActiveModel() const;
    XModflowFolder* folder() const { return m_folder; }

    // Keys of the seven child folders in the model's document, in written order, and the folder
    // of a key (null when the item has none).
    XItem* childFolder(const QString& key) const;
    // The seven child folders in the order of the keys.
    QList<XItem*> childFolders() const;
    // Every tree item below this one, in tree order (pre-order).
    QList<XItem*> subtreeItems() const;
    // The ids of the other models of the folder.
    QStringList siblingModelIds() const override;
    // Called by the model object's constructor: the item's data object becomes the model, and
    // the item shows what the model's notices say changed.
    void adoptModel(ZModflowData* model) override;
    void RestoreChildItem(const QString& typeKey, const QString& key) override { LoadChildItem(typeKey, key); }
    ZItemLink* itemLink() override { return this; }
    QList<ZItemLink*> subtreeLinks() const override;
    ZItemLink* childFolderLink(const QString& key) const override { return childFolder(key); }
    // Deletes every item below one of the child folders (a key of ZModelTreeLink::folderKeys()).
    void DeleteFolderChildren(const QString& folderKey);
    // Creates the tree item of a stored child object of the model (type key and object key) in
    // its folder, through the factory registered for its kind; a kind without a factory, or a
    // type key that names no child item, creates nothing.
    void LoadChildItem(const QString& typeKey, const QString& key);

    // Asks that the end of the object's editing be announced with EditFinished and the id (the
    // maps of the edited data redraw then); kept until that editing ends.
    void AnnounceEditFinish(const ZObjectData* object, int id) { m_editFinishedIds.insert(object, id); }

    // The tree item of the model's package of a data type (null when there is none).
    XItem* GetPackageItem(int dataType) const { return m_packageItems.value(dataType); }
    void SetPackageItem(int dataType, XItem* item) { m_packageItems.insert(dataType, item); }

    // Shows the current cell's data once the grid cursor has rested for 120 ms: every call
    // restarts the wait.
    void RequestShowData();
    bool isShowDataPending() const { return m_showDataTimerId != 0; }

    // Puts a package (or a cell array) of the model into data editing: it becomes the model's
    // edited object, the main window enters the data-edit mode, the package starts its edit and
    // the status bar names it. A temporary object is deleted when its editing ends.
    // setUpTools runs once the main window is in the data-edit mode, before the package starts
    // its edit: the command's own choice of tools.
    bool StartPackageEditing(ZModflowPackage* package, bool temporary,
                             const std::function<void()>& setUpTools = {});
    // Ends the editing of the object (asking whether to save when askToSave); false when the
    // user cancelled, which leaves the object in edit.
    virtual bool EndPackageEditing(ZObjectData* object, bool askToSave);
    // Refreshes the current layer's boundary buffers and locks the model menus while an object
    // is in edit.
    virtual bool ReloadModelData();

    // Moves the current cell by the keys of the map view (arrows, Home, End, PageUp, PageDown,
    // Ctrl for the grid's edges); Escape stops a running highlight. True when the key was used.
    bool MapKeyPressed(QKeyEvent* event);
    void SetCurrentCell(int column, int row, bool restartTimer);
    // A map point picked by a double click: while an object is in edit, the cell under it
    // becomes current.
    void CellPicked(double x, double y);

    void EmitCellDataChanged(const QString& name) override { emit CellDataChangedSignal(name); }
    // Opens the log in the text editor of the preferences.
    void ShowCheckLogFile(const QString& logPath) override;
    // Shows a cell's data in the Properties dock (a 3-D index; negative: the current cell).
    void ShowData(int cellIndex) override;
    // Opens a file of the model folder in the text editor of the preferences; when the file is
    // missing or the editor does not start, the user is told which file and false comes back.
    bool ShowModelFile(const QString& fileName);
    bool ShowZoneBudgetCsvFile() { return ShowModelFile(QStringLiteral("zonebudget.csv")); }
    bool ShowZoneBudgetCsv2File() { return ShowModelFile(QStringLiteral("zonebudget.2.csv")); }
    bool ShowZoneBudgetListFile() { return ShowModelFile(QStringLiteral("zonebudget.zblst")); }
    // Adds the cell to the cells marked in the grid view (once).
    void MarkEditedCell(int column, int row);
    // The model's current date-time, period and step follow the given time.
    void setDateTime(const QDate& date, const QTime& time);
    bool isEditRefreshPending() const { return m_editRefreshTimer.isActive(); }
    // The result layers are still to look again at whether the model changed since their run.
    bool isRunMarkCheckPending() const { return m_runMarkTimer.isActive(); }

    // ---- Grid view (XModflowItemGrid.cpp) ----
    // The grid item of the model's "Input Data" folder (null until it exists or after it went).
    XModflowGridItem* gridItem() const { return m_gridItem; }
    void setGridItem(XModflowGridItem* item) { m_gridItem = item; }
    // Makes the "Grid" item of a new or imported model (again, when the one there was made before
    // the model had its basic package and so draws nothing).
    void CreateGridItem();
    // The "Observation Points" item of a model being built.
    void CreateObservationItem();
    void RefreshGridView();
    void UpdateGridCursor();
    // Moves the current cell to the cell under a map point and draws the grid cursor there.
    void DrawGridCursor(double x, double y);
    // The grid edit (the Discretization menu's "Grid"): the grid settings become the edited
    // object, the main window enters the grid-edit mode and the widths are backed up. False
    // without a grid.
    bool StartGridEditing();
    // The copy tools of the Tools menu carry widths, split factors or a captured cell value into
    // the new current cell.
    // The Insert key: highlights the cells of the current layer whose value in the edited object
    // equals the current cell's, and notes their number and area.
    bool ShowEqualValueCells();
    // Georeference editing: the corner markers and the moved outline of the grid are shown.
    bool IsGeoreferenceEditing() const { return m_georeferenceEditing; }
    void SetGeoreferenceEditing(bool on);

    // ---- Engine runs (XModflowItemRuns.cpp) ----
    // MODFLOW-2005 (MODFLOW-NWT for a UPW model) on the model folder: the engine and the result
    // files are checked, the pre-run dialog builds the input files, and the engine starts with
    // the console showing its output. Returns once the engine started (or was refused); the end
    // of the run arrives as RunStateChanged(false).
    virtual void RunModflow();
    // MT3D-USGS, MT3DMS or SEAWAT (the transport model's choice) on the model folder: the
    // engine and the concentration files are checked, the transport pre-run dialog builds the
    // input files, and the engine starts with the console showing its output.
    virtual void RunMt3d();
    // GSFLOW on "gsflow.control" in the model folder: the engine and the result files are
    // checked, the GSFLOW pre-run dialog builds the GSFLOW and MODFLOW input files, and the
    // engine starts with the console showing its output.
    virtual void RunGsflow();
    // True while the model's engine is starting or running, or its end waits to be taken in;
    // the run commands are enabled only while it is false.
    bool IsRunning() const;
    // The console of the model's runs (null before the first run).
    ModflowOutputDialog* console() const { return m_console; }
    // How the last run ended (None while one is on or before the first).
    EngineProcess::Outcome lastRunOutcome() const { return m_engine.outcome(); }
    QString lastRunOutcomeText() const { return m_engine.outcomeText(); }
    bool isTerminateRequested() const { return m_terminateRequested; }

    // ---- PEST runs (XModflowItemPest.cpp) ----
    // PEST (one process) or BeoPEST (a master and agents in copies of the model folder) on
    // "pest.pst": the programs and result files are checked, the PEST pre-run dialog builds the
    // PEST and flow files, and the run starts with the console showing its output.
    virtual void RunPest();
    // PESTCHEK on "pest.pst" in the model folder, its report in the console.
    virtual void RunPestchek();
    // Builds the PEST files without a run and says what a run would still need: the programs
    // that cannot be found (PEST or BeoPEST, the flow engine, those of the model command).
    void BuildPestFiles();
    // Builds the PEST files and exports an agent folder for another machine into target (a folder
    // of its own, empty or new), with the text of what to install there; says where or why not.
    void ExportPestAgentFolder(const QString& target);
    // Whether the run on (or the last one) was started while BeoPEST was the preference: its
    // termination then starts PEST's stop program.
    bool isBeopestRun() const { return m_beopestRun; }

    // ---- ZONEBUDGET runs (XModflowItemZoneBudget.cpp) ----
    // ZONEBUDGET on the model's own zones in the model folder; returns once it started.
    virtual void RunZoneBudget();
    // One run per chosen zone-array file, each in a subfolder of its own, one after the other;
    // a terminated run ends the batch.
    virtual void RunZoneBudgetWithZoneFile();
    // 0 for a single run, 1 for the runs of a batch.
    int zoneFileFlag() const { return m_zoneFileFlag; }
    bool isZoneBudgetBatchRunning() const { return m_zoneBudgetBatch; }

public slots:
    // Asks whether to stop the run on and, on Yes, kills the engine.
    virtual void terminateRun();
    // Start handlers: each run connects the engine's start to its own handler, which
    // disconnects itself when it runs.
    void runModflowStarted();
    void runMt3dStarted();
    void runGsflowStarted();
    void runZoneBudgetStarted();
    void runPestStarted();
    void runPestchekStarted();
    void runEstimateCheckStarted();
    // Kept for the PHT3D engine, which no run starts yet: it only clears the terminate request
    // and updates the menus.
    void runPht3dStarted();
    void runFinished(EngineProcess::Outcome outcome);
    // The console's line for a program that could not be started or crashed.
    void processStartError(QProcess::ProcessError error);
    void refreshResultsAfterRun(const ModelResultFiles& run);
    // Tells the concentration maps that a transport run is about to rewrite (false) or has
    // written (true) their files.
    void announceConcentrationFiles(bool written, const QString& goneNote = QString()) const;
    // The transport results and the particle-tracking outputs go once a flow run replaced the
    // flow they were computed from (not when the run's end put the earlier flow back).
    void dropResultsComputedFromFlow();
    void engineOutput(const QString& line, bool standardError);
    void ModflowOutputDialogClosed();
    // Every result layer of the model takes again whether the model changed after the run of
    // its results (XItem::refreshRunMark); not while a run writes them.
    void refreshRunMarks();

    // ---- Observation charts (XModflowItemCharts.cpp) ----
    // Opens the chart of a kind ("Head", "Drawdown", "Stage", "Streamflow", "Concentration") of
    // the model's observation points, line or scatter, modally over the main window; false when the model has no observation set or the
    // kind no chart.
    bool ShowChart(const QString& kind, bool scatter);

public slots:
    // The chart commands of the model (the MODFLOW, PEST and MT3D/SEAWAT menus call them).
    void ShowHeadLineChart() { ShowChart(QStringLiteral("Head"), false); }
    void ShowDrawdownLineChart() { ShowChart(QStringLiteral("Drawdown"), false); }
    void ShowHeadScatterChart() { ShowChart(QStringLiteral("Head"), true); }
    void ShowDrawdownScatterChart() { ShowChart(QStringLiteral("Drawdown"), true); }
    void ShowStageLineChart() { ShowChart(QStringLiteral("Stage"), false); }
    void ShowStreamflowLineChart() { ShowChart(QStringLiteral("Streamflow"), false); }
    void ShowStageScatterChart() { ShowChart(QStringLiteral("Stage"), true); }
    void ShowStreamflowScatterChart() { ShowChart(QStringLiteral("Streamflow"), true); }
    void ShowConcLineChart() { ShowChart(QStringLiteral("Concentration"), false); }
    void ShowConcScatterChart() { ShowChart(QStringLiteral("Concentration"), true); }

public slots:
    void ShowData() { ShowData(-1); }
    void ShowCheckLogFile();
    void ShowRunListingFile();
    void ShowReachprobeFile();
    void ShowPoolprobeFile();
    void ZoomToLocation(double x, double y, bool drawPushPin);
    void ZoomTo();
    void setAsActiveModel();
    void setCBCMode();
    void setPolylineMode();
    void setPolygonMode();
    void updateTimer_slot();

protected:
    void timerEvent(QTimerEvent* event) override;

signals:
    void WriteInputFileStart(ZModflowPackage* package);
    void WriteInputFileEnd(ZModflowPackage* package);
    void CheckModelDataStart(ZModflowPackage* package);
    void CheckModelDataEnd();
    void CellDataChangedSignal(const QString& name);
    void EditFinished(int id);
    // A cell joined the marked cells of the grid view (the view redraws its mask).
    void EditedCellMarked();
    // A run of the model's engine started (true) or ended (false); the menus re-read IsRunning.
    void RunStateChanged(bool running);

private:
    // What the model's packages say they changed is shown: a cell's data in the property table,
    // the grid drawn again, an array's maps, a build's or a data check's steps in the run dialog.
    void listenTo(const ModelNotices& notices);
    // The maps and path lines drawn from the results of a grid refined since: they go.
    void dropResultsOfOldGrid();
    // A run started or ended: the menus of the active model (this one without an active model)
    // are out of date.
    void announceRunStateToMenus();
    // Centres the map on the model's corners (with that many frames of camera move).
    void zoomToModel(int steps);
    bool transportEngineReady(const EnginePaths& engines);
    // Opens the editor of the current cell of the object in edit (cell-by-cell tool); false when
    // there is none to open.
    bool editCurrentCell();
    // The PEST program a run starts: BeoPEST when it is the preference, except for a single model
    // run with the PARVAL1 values, which needs no agents.
    bool pestRunIsBeopest(const PestRunSettings& run) const;
    static QString pestRunProgram(const EnginePaths& engines, bool beopest);
    QStringList pestRunProblems(const EnginePaths& engines, bool beopest) const;
    // What the console says after a run of that engine kind besides its outcome: after PEST
    // estimated parameters, where the estimates are and how the model takes them.
    QString runClosingNote(int engineKind) const;
    // Whether the last PEST run estimated parameters and wrote "pest.par" since it started.
    bool pestEstimatesWritten() const;
    // After an estimating PEST run that ended normally: asks whether the model takes the
    // estimates (PestData::takeEstimates: the parameters' PARVAL1 and the values the parameters
    // stand for), ends an edit in progress first, takes them and says on the console what was
    // taken.
    void offerPestEstimates(int engineKind, EngineProcess::Outcome outcome);
    // A parallel run whose port others reach: the check of its estimates, one run of the model
    // here at them (PestEstimateCheck), started in place of the offer; false when it could not be
    // (the console says why and nothing is offered then either).
    bool startEstimateCheck();
    // The check's end: the estimates are offered when this machine's run gave what the master
    // took, else the person is told which agents answered runs, and nothing is offered.
    void finishEstimateCheck(EngineProcess::Outcome outcome);
    // The question whether the model takes the estimates, saying beside it which parameters'
    // derivatives PEST++ lost (PestRunRecord::lostDerivatives), and the take.
    void askToTakeEstimates();
    // A line on the console (after its leading blank), when there is one.
    void appendConsoleLine(const QString& line);
    void initialize();
    void createFolders(bool switchOn);
    void createImportedPackageItems();
    ZModflowPackage* editedPackage() const;
    // Shows one of the package's two shape visuals for input and empties the other.
    void showShapeInput(bool polygons, bool polylines);
    void finishModeSwitch();

    XModflowFolder* m_folder = nullptr;
    ZModflowData* m_model = nullptr;
    XModflowModelChildItem* m_inputFolder = nullptr;
    XModflowModelChildItem* m_packageFolder = nullptr;
    XModflowModelChildItem* m_visualizationFolder = nullptr;
    XModflowModelChildItem* m_parameterContourFolder = nullptr;
    XModflowModelChildItem* m_contourFolder = nullptr;
    XModflowModelChildItem* m_flowVectorFolder = nullptr;
    XModflowModelChildItem* m_flowPathFolder = nullptr;
    QTimer m_editRefreshTimer;
    // Whatever marked the project changed may have changed the model's input: the result
    // layers look again once the events of the change have run, once for all of them.
    QTimer m_runMarkTimer;
    int m_showDataTimerId = 0;
    ZObjectData* m_temporaryEditObject = nullptr;
    QHash<int, QPointer<XItem>> m_packageItems;
    QHash<const ZObjectData*, int> m_editFinishedIds;
    XModflowGridItem* m_gridItem = nullptr;  // cleared by the grid item when it goes
    bool m_georeferenceEditing = false;

    // Engine runs.
    void prepareConsole(const QString& title, int engineKind, const QString& startingLine);
    void connectStartHandler(void (XModflowItem::*handler)());
    // What every start handler does: the run is on for the menus and the application.
    void engineStarted();
    // The end of a run that came while work kept the project's change mark waits until that
    // work is done: true when it waits.
    bool runEndWaitsForChangeMark(EngineProcess::Outcome outcome);
    // After a flow run that set results aside: they go back when the run did not end normally
    // and wrote none of its own (heads, drawdowns, budget ...), with every other output the run
    // rewrote (gage files, GSFLOW's budget summaries), and the names of those put back are
    // returned; they go when it ended normally (nothing returned). A run that did not end
    // normally but wrote some results keeps each output it wrote (their names in `rewritten`) and
    // puts the previous run's others back (`partlyKept`); nothing is returned.
    QStringList settlePreviousResults(EngineProcess::Outcome outcome, QStringList& rewritten, QStringList& partlyKept);
    EngineProcess m_engine;
    QMetaObject::Connection m_startHandler;
    QMetaObject::Connection m_waitingRunEnd;
    ModflowOutputDialog* m_console = nullptr;  // child of the main window; cleared when it goes
    bool m_terminateRequested = false;
    int m_zoneFileFlag = 0;
    bool m_zoneBudgetBatch = false;
    bool m_beopestRun = false;
    // The hosts that connect to the master of a parallel run, looked at while it runs: a host
    // that is not this machine stops a run whose agents are all on this machine
    // (m_agentsAllLocal); the hosts of a run with agents elsewhere are listed.
    std::unique_ptr<PestConnectionWatch> m_agentConnections;
    QTimer m_agentConnectionPoll;
    bool m_agentsAllLocal = false;
    QString m_foreignAgent;
    void watchAgentConnections(const PestRunSettings& run, qint64 recordsAfter);
    void agentEndedWhileMasterRuns(const QString& folder, const QString& outcome);
    void checkAgentConnections();
    // The last look once the master ended; the console's line of the hosts that connected.
    QString agentConnectionsNote();
    QDateTime m_pestRunStart;  // when the last PEST run started
    // The last parallel run's port took agents other machines may run: its estimates are checked.
    bool m_checkEstimates = false;
    // The agents that answered the last parallel run's runs (PestRunRecord::answeredRunsText).
    QString m_answeredRuns;
    // The result files of the run before the last flow run, set aside until it ends.
    ResultFilesAside m_previousResults;
    // The concentration files of the transport run before the last one, set aside until it ends:
    // put back (and returned by name) when it did not end normally and wrote none of its own.
    ResultFilesAside m_previousConcentrations;
    QStringList settlePreviousConcentrations(EngineProcess::Outcome outcome);
    // The budget files of the ZONEBUDGET run before the last one, likewise.
    ResultFilesAside m_previousZoneBudgets;
    // The agents this item started for its BeoPEST run: they end with their master, with the
    // item and with the program.
    PestAgents m_agents;
    // Ends the agents of the last BeoPEST run that still run: at once, or after the time a
    // finished master's agents take to end by themselves.
    void stopAgents();
    void stopAgentsLater();
    // Starts the BeoPEST master and, once it runs, the agents in the folders just made for them.
    void startBeopest(const QString& program, const PestRunSettings& run, const QString& flowEngine);
    // PEST's stop program in the model folder, for a PEST run started under the BeoPEST preference.
    void startPestStopProgram();
    // Writes the zone file into folder and starts ZONEBUDGET in workingFolder; false (after a
    // message or a log) when the run did not start.
    bool startZoneBudget(const QString& folder, const QString& workingFolder, const QList<QList<double>>* zones);
};

#pragma once

#include "gui/widgets/XMenu.h"

#include "core/gsflow/GsflowModuleMarks.h"

#include <QMap>
#include <QSet>

class ModelSelection;
class ProjectSession;
class MapView;
class QAction;
class XModflowItem;
class ZModflowData;

// The Models menu's "GSFLOW" sub-menu: the simulation settings, the HRU tables, the PRMS module
// dialogs, the output control and the files of the last run. The data entries carry a mark of
// how much of their data the project holds, recomputed on every refresh of the Models menu and
// after the dialogs that change it; runs and "View" are disabled while an engine runs.
class GsflowMenu : public XMenu
{
    Q_OBJECT

public:
    GsflowMenu(QWidget* parent, ModelSelection& selection, ProjectSession& session, MapView& mapView,
               const QString& settingsFile, QWidget* dialogWindow);

    void UpdateActions(XModflowItem* item);
    // Every mark and data-dependent state for a model, and the entries a running engine disables.
    void updateActionsFor(ZModflowData* model, bool engineRunning);
    void UpdateModuleMark(ZModflowData* model, GsflowModuleMarks::Process process);
    // The runoff mark also decides whether the depression-storage file is written.
    void UpdateSurfaceRunoffMark(ZModflowData* model);
    // Makes the menu the Models menu's GSFLOW entry (before the main window is built).
    static void registerInModelMenu();

    QAction* settingsAction = nullptr;
    QAction* hruIndexAction = nullptr;
    QAction* hruTypeAction = nullptr;
    QAction* hruLakeAction = nullptr;
    QAction* cascadeAction = nullptr;
    QAction* surfaceElevationAction = nullptr;
    QMenu* modulesMenu = nullptr;
    QMap<GsflowModuleMarks::Process, QAction*> moduleActions;
    QAction* ocAction = nullptr;
    QAction* runAction = nullptr;
    QMenu* viewMenu = nullptr;

public slots:
    void SimulationSettings_slot();
    void HRUID_DataEditor_slot();
    void SurfaceElevation_slot();
    void HRUType_slot();
    void HRULake_slot();
    void CascadeFlow_slot();
    void Interception_slot();
    void PotentialET_slot();
    void Precip_slot();
    void Snow_slot();
    void SoilZone_slot();
    void SolarRadiation_slot();
    void SurfaceRunoff_slot();
    void Temp_slot();
    void Transpiration_slot();
    void oc_slot();
    void Run_slot();
    void RunListing_slot();
    void GsflowLogFile_slot();
    void PRMS_WaterBudget_slot();

private:
    void addModuleActions();
    // Opens a two-dimensional, time-independent array of the active model in the map's data
    // editor until "Finish Edit".
    void editGrid(int dataType, const QString& displayName, const QString& description, bool realValued,
                  double minimum, double maximum);
    // Runs a module dialog; on OK its mark is recomputed and the settings written.
    template <typename Dialog>
    void runModuleDialog(GsflowModuleMarks::Process process);
    void updateDataMarks(ZModflowData* model);
    void markModule(ZModflowData* model, GsflowModuleMarks::Process process, const QSet<QString>& storedLists);
    void markSurfaceRunoff(ZModflowData* model, const QSet<QString>& storedLists);
    // After the settings or the cascading links: every mark again, the settings written.
    void settingsAccepted(XModflowItem* item);
    static bool lakeAvailable(ZModflowData* model);
    void markModified();
    ModelSelection& m_selection;
    ProjectSession& m_session;
    MapView& m_mapView;
    const QString m_settingsFile;
    QWidget* const m_dialogWindow;
};

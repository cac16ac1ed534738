#pragma once

#include "gui/widgets/XDiscretizationMenu.h"

#include <functional>

class ModelSelection;
class ProjectSession;
class MapView;
struct Preferences;
class XCaptionFolder;
class QAction;
class QComboBox;
class QDateTime;
class QLabel;
class QToolBar;
class XModflowItem;
class ZModflowAquiferProperty;
class ZModflowData;

// The main window's "&Discretization" menu: time, grid, layer properties, layer elevations and
// the two cell-type arrays of the active model, with check marks for the definitions the model
// has. It owns the "Time", "Layer" and "Species" toolbars, whose buttons and lists select the
// model's current stress period, time step, layer and species.
class DiscretizationMenu : public XDiscretizationMenu
{
    Q_OBJECT

public:
    // Adds itself and its toolbars to the main window (parent when it is one); the captions of
    // the folder show the time it selects (none: no caption does).
    DiscretizationMenu(const QString& title, QWidget* parent, ModelSelection& selection, ProjectSession& session,
                       MapView& mapView, const Preferences& preferences, const QString& settingsFile,
                       XCaptionFolder* captions);

    // The transport menu's simulation settings, run by "MT3D Settings" (disabled while none).
    using Mt3dSettingsCommand = std::function<void(XModflowItem& active, XDiscretizationMenu& selectors)>;
    static void setMt3dSettingsCommand(const Mt3dSettingsCommand& command);
    static bool hasMt3dSettingsCommand();

    // Check marks for the item's model; all cleared for null or an item without a model.
    void updateMenu(XModflowItem* item);

    // The period list's text of a period ending at end: "<number> - MM/dd/yyyy".
    static QString periodItemText(int period, const QDateTime& end);

    // Refills the lists from the active model.
    void updatePeriodComboBox();
    void updateTimeStepComboBox();
    void updateLayerComboBox();
    void updateSpeciesComboBox() override;
    // All four, as a model becomes active.
    // The lists of the active model; empty and disabled without one.
    void refillSelectors() override;
    // The common period switch: packages load the period, the model's time follows.
    void setCurrentPeriod(int period);
    void goToFirstPeriod();
    // Enabled states of the menu and the toolbars in the main window's three working modes.
    void enterNavigationMode() override;
    void enterDataEditMode();
    void enterGridEditMode();

    QAction* timeAction = nullptr;
    QAction* gridAction = nullptr;
    QAction* layerPropertyAction = nullptr;
    QAction* topElevationAction = nullptr;
    QAction* bottomElevationAction = nullptr;
    QAction* iboundAction = nullptr;
    QAction* icbundAction = nullptr;

    QToolBar* timeToolBar = nullptr;
    QToolBar* layerToolBar = nullptr;
    QToolBar* speciesToolBar = nullptr;
    QAction* defineTimeAction = nullptr;
    QAction* managePeriodDataAction = nullptr;
    QAction* previousPeriodAction = nullptr;
    QAction* nextPeriodAction = nullptr;
    QAction* previousStepAction = nullptr;
    QAction* nextStepAction = nullptr;
    QAction* defineLayerAction = nullptr;
    QAction* layerUpAction = nullptr;
    QAction* layerDownAction = nullptr;
    QAction* mt3dSettingsAction = nullptr;
    QComboBox* periodComboBox = nullptr;
    QComboBox* timeStepComboBox = nullptr;
    QComboBox* layerComboBox = nullptr;
    QComboBox* speciesComboBox = nullptr;

public slots:
    void time_slot();
    void grid_slot();
    void layerproperty_slot();
    void layertopelevation_slot();
    void layerbottomelevation_slot();
    void ibound_slot();
    void icbund_slot();
    void ManagePeriodData_slot();
    void mt3d_settings_slot();

    void PeriodChanged_slot(int period);
    void TimeStepChanged_slot(int step);
    void LayerChanged_slot(int layer);
    void SpeciesChanged_slot(int);
    void PeriodNext_slot();
    void PeriodPrevious_slot();
    void TimeStepNext_slot();
    void TimeStepPrevious_slot();
    void LayerUp_slot() override;
    void LayerDown_slot() override;
    void moveToLayer(int layer);

private:
    void clearSelectors();
    void buildToolBars(QWidget* window);
    QAction* addMenuAction(const QString& text, const QString& tip, void (DiscretizationMenu::*slot)());
    // Starts the edit of a cell array made for this edit only.
    void editArray(ZModflowAquiferProperty* array);
    void setStepButtons(int step, int count);
    // After a change of time or layer: the model item's maps and the captions follow and the
    // Properties dock shows the current cell again.
    void refreshActiveModelViews(bool showData);
    template <typename Slot>
    void reconnect(QComboBox* combo, Slot slot, bool on);
    ModelSelection& m_selection;
    ProjectSession& m_session;
    MapView& m_mapView;
    const Preferences& m_preferences;
    const QString m_settingsFile;
    XCaptionFolder* m_captions;
};

#pragma once

#include "gui/widgets/XMenu.h"

class ModelSelection;
struct EnginePaths;
class QAction;
class XModflowItem;

// The Models menu's "PEST" sub-menu: the PEST settings of the active model, the PEST files
// built without a run, PEST or BeoPEST runs, PESTCHEK, PEST's result files in the text editor and
// the observation charts. "Settings..." carries a check mark once the model has stored PEST
// settings; the build, runs and "View" are disabled while an engine runs, and each file entry is
// enabled only while its file exists.
class PestMenu : public XMenu
{
    Q_OBJECT

public:
    PestMenu(QWidget* parent, ModelSelection& selection, const EnginePaths& engines, QWidget* dialogWindow);

    void updateActions(XModflowItem* item);
    // Enables a "Run PESTCHEK..." entry exactly when the item runs no engine, the model folder
    // holds the PEST files and the PESTCHEK of the preferences can run; a disabled entry says
    // why below its tool tip.
    static QString pestchekToolTip();
    // Makes the menu the Models menu's PEST entry (before the main window is built) and gives the
    // model item its PEST run dialog.
    static void registerInModelMenu();

    QAction* settingsAction = nullptr;
    QAction* buildAction = nullptr;
    QAction* exportAgentAction = nullptr;
    QAction* runAction = nullptr;
    QAction* pestchekAction = nullptr;
    QMenu* viewMenu = nullptr;
    QAction* runRecordAction = nullptr;
    QAction* parameterValuesAction = nullptr;
    QAction* residualsAction = nullptr;
    QAction* interimResidualsAction = nullptr;
    QAction* parameterSensitivitiesAction = nullptr;
    QAction* observationSensitivitiesAction = nullptr;
    QAction* svdOutputAction = nullptr;
    QMenu* scatterChartMenu = nullptr;
    QMenu* lineChartMenu = nullptr;
    // The entries of each chart sub-menu: Head, Drawdown, Streamflow, Stage.
    QList<QAction*> scatterChartActions;
    QList<QAction*> lineChartActions;

public slots:
    void SimulationSettings_slot();
    void buildFiles_slot();
    void exportAgentFolder_slot();
    void run_slot();
    void runPestChek_slot();
    void RunRecord_slot();
    void EstimatedParameterValues_slot();
    void CompositeParameterSensitivities_slot();
    void CompositeObservationSensitivities_slot();
    void SVDOutput_slot();
    void Residuals_slot();
    void InterimResiduals_slot();
    void HeadScatterChart_slot();
    void DrawdownScatterChart_slot();
    void HeadLineChart_slot();
    void DrawdownLineChart_slot();
    void StreamflowScatterChart_slot();
    void StageScatterChart_slot();
    void StreamflowLineChart_slot();
    void StageLineChart_slot();

private:
    void showFile(const QString& fileName);
    // The file entries with the file each opens, in menu order.
    QList<QPair<QAction*, QString>> fileActions() const;
    ModelSelection& m_selection;
    const EnginePaths& m_engines;
    QWidget* const m_dialogWindow;
};

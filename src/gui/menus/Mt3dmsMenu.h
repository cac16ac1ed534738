#pragma once

#include "gui/widgets/XMenu.h"

#include <QHash>

class ModelSelection;
class MapView;
struct EnginePaths;
class DiscretizationMenu;
class QAction;
class XModflowItem;
class ZModflowData;

// The Models menu's "MT3D/SEAWAT" sub-menu: the transport settings, the per-species and
// transport arrays (each edited as a temporary array object until "Finish Edit"), the advection,
// GCG solver and output-control dialogs, the transport run, its listing, the concentration
// charts and the mass, concentration and production summaries. updateMenu marks what is stored
// (":/images/check2.png" stored and in use, ":/images/check1.png" stored but not in use), shows
// the reaction arrays the sorption and reaction types need and enables the sub-menus of the
// active packages.
class Mt3dmsMenu : public XMenu
{
    Q_OBJECT

public:
    Mt3dmsMenu(QWidget* parent, ModelSelection& selection, MapView& mapView, const EnginePaths& engines,
               const QString& settingsFile, QWidget* dialogWindow, DiscretizationMenu* selectors);

    // Marks, visible reaction entries and enabled states for the model item; nothing for null.
    void updateMenu(XModflowItem* item);
    // Makes the menu the Models menu's MT3D/SEAWAT entry (before the main window is built).
    static void registerInModelMenu();

    // The entry that edits an array type (XEnum::ModelDataType); null for another type.
    QAction* arrayAction(int dataType) const { return m_arrayActions.value(dataType); }

    QAction* settingsAction = nullptr;
    QAction* advectionAction = nullptr;
    QAction* gcgAction = nullptr;
    QAction* outputControlAction = nullptr;
    QAction* runAction = nullptr;
    QAction* listingAction = nullptr;
    QAction* scatterChartAction = nullptr;
    QAction* lineChartAction = nullptr;
    QAction* massReportAction = nullptr;
    QAction* concentrationReportAction = nullptr;
    QAction* productionReportAction = nullptr;
    QMenu* packagesMenu = nullptr;
    QMenu* dspMenu = nullptr;
    QMenu* rctMenu = nullptr;
    QMenu* ssmMenu = nullptr;
    QMenu* vdfMenu = nullptr;
    QMenu* vscMenu = nullptr;
    QMenu* viewMenu = nullptr;

public slots:
    void SimulationSettings_slot();
    void Advection_slot();
    void GCG_slot();
    void oc_slot();
    void run_slot();
    void RunListing_slot();
    void ConcentrationScattered_slot();
    void ConcentraionLineChart_slot();
    void MassReport_slot();
    void ConcentrationReport_slot();
    void ProductionConcentration_Slot();

    void InitialConcentration_slot();
    void DSP_AL_slot();
    void DSP_DMCOEF_slot();
    void RCT_SrconcSorb_slot();
    void RCT_SrconcIm_slot();
    void RCT_Kd_slot();
    void RCT_Kdm_slot();
    void RCT_Kdim_slot();
    void RCT_Kf_slot();
    void RCT_FreundlichA_slot();
    void RCT_Kl_slot();
    void RCT_SorptionCapacity_slot();
    void RCT_PorosityIm_slot();
    void RCT_1stMTR_DS_slot();
    void RCT_1stMTR_DD_slot();
    void RCT_RC11_slot();
    void RCT_RC21_slot();
    void RCT_RC14_slot();
    void RCT_RC24_slot();
    void RCT_RC12_slot();
    void RCT_Ks_slot();
    void SSC_EVT_slot();
    void SSC_GWET_slot();
    void SSC_FixedHead_slot();
    void SSC_RCH_slot();
    void SSC_UZRCH_slot();
    void SSC_LAK_slot();
    void MassloadingRate_slot();
    void SSC_TimeVariantSpecifiedConc_slot();
    void PrescribedDensity_slot();
    void PrescribedViscosity_slot();

private:
    void buildPackagesMenu();
    void buildViewMenu();
    QAction* addArrayAction(QMenu* menu, int dataType, const QString& text, const QString& toolTip,
                            void (Mt3dmsMenu::*slot)());
    void updateMarks(ZModflowData& model);
    void updateReactionEntries(ZModflowData& model);
    void updateSourceEntries(ZModflowData& model);
    // The 1-based place among the active species the person picks, 0 for none; false when the
    // choice was cancelled.
    bool chooseSpecies(ZModflowData& model, int& number);
    // Edits the array of that type (Mt3dmsMenuArrays.cpp).
    void editTransportArray(int dataType);
    void refresh();

    QHash<int, QAction*> m_arrayActions;
    ModelSelection& m_selection;
    MapView& m_mapView;
    const EnginePaths& m_engines;
    const QString m_settingsFile;
    QWidget* const m_dialogWindow;
    DiscretizationMenu* const m_selectors;
};

#pragma once

#include <QMenu>

class QAction;
class XModflowItem;

// A reactive-transport menu that the Models menu keeps and refreshes but never shows: the
// program offers no reactive-transport engine, so none of its commands does anything.
class Pht3dMenu : public QMenu
{
    Q_OBJECT

public:
    explicit Pht3dMenu(QWidget* parent);

    // "Run..." and "View" follow whether the item runs an engine; nothing without an item.
    void updateActions(XModflowItem* item);

    QAction* runAction = nullptr;
    QMenu* viewMenu = nullptr;

public slots:
    void SimulationSettings_slot() {}
    void InitialConcentration_slot() {}
    void Advection_slot() {}
    void Dispersion_slot() {}
    void SorptionDualDomain_slot() {}
    void SSC_EVT_slot() {}
    void SSC_FixedHead_slot() {}
    void SSC_GHB_slot() {}
    void SSC_RCH_slot() {}
    void SSC_RIV_slot() {}
    void SSC_STR_slot() {}
    void SSC_TimeVariantSpecifiedConc_slot() {}
    void SSC_WEL_slot() {}
    void MassloadingRate_slot() {}
    void GCG_slot() {}
    void oc_slot() {}
    void run_slot() {}
    void RunListing_slot() {}
    void ConcentrationScattered_slot() {}
    void ConcentraionLineChart_slot() {}
    void ResultExtractor_slot() {}
};

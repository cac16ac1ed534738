#pragma once

#include "gui/widgets/XMenu.h"

#include <QList>

class ModelSelection;
class MapView;
struct Preferences;
class QAction;
class XModflowItem;

// The main window's "&Parameters" menu: one entry per aquifer-property array of the active
// model (starting head, the flow properties, the particle-tracking and transport properties and
// six sandbox arrays). An entry opens its array for editing on the map; the menu's enabled
// states follow the model's flow package and layer settings, and a check mark shows which
// arrays hold data in the project.
class ParameterMenu : public XMenu
{
    Q_OBJECT

public:
    // Adds itself to the menu bar of the main window (parent when it is one).
    ParameterMenu(const QString& title, QWidget* parent, ModelSelection& selection, MapView& mapView,
                  const Preferences& preferences);
    ~ParameterMenu() override;

    // Enabled states from the active model; check icons from the data stored for item's model
    // (none when item is null or has no model). Nothing changes without an active model.
    void updateActions(XModflowItem* item);

    // The twenty array actions in menu order (starting head first, transient sandbox 3 last).
    QList<QAction*> arrayActions() const;

    QAction* initialHeadAction = nullptr;
    QAction* hkAction = nullptr;
    QAction* vkAction = nullptr;
    QAction* ssAction = nullptr;
    QAction* haniAction = nullptr;
    QAction* vaniAction = nullptr;
    QAction* tAction = nullptr;
    QAction* leakanceAction = nullptr;
    QAction* sAction = nullptr;
    QAction* porosityAction = nullptr;
    QAction* retardationAction = nullptr;
    QAction* stopZoneAction = nullptr;
    QAction* syAction = nullptr;
    QAction* bulkDensityAction = nullptr;
    QAction* sandbox1Action = nullptr;
    QAction* sandbox2Action = nullptr;
    QAction* sandbox3Action = nullptr;
    QAction* transientSandbox1Action = nullptr;
    QAction* transientSandbox2Action = nullptr;
    QAction* transientSandbox3Action = nullptr;

public slots:
    void InitialHead_slot();
    void HK();
    void VK();
    void Ss();
    void S();
    void HANI();
    void VANI();
    void T();
    void Leakance();
    void Ne();
    void R();
    void StopZone();
    void Sy();
    void BulkDensity();
    void Sandbox1Slot();
    void Sandbox2Slot();
    void Sandbox3Slot();
    void TransientSandbox1Slot();
    void TransientSandbox2Slot();
    void TransientSandbox3Slot();

private:
    struct ArrayEntry;
    // Opens the array of the entry for editing on the active model; nothing without one.
    void openArray(const ArrayEntry& entry);
    // The nine flow properties open with their PEST parameter-number array as one edit.
    void openWithParameterNumbers(const ArrayEntry& entry, int numberType);
    static const ArrayEntry& entry(int dataType);
    // An entry named after the array's display name.
    QAction* addArrayAction(QMenu* menu, int dataType, void (ParameterMenu::*slot)(), const QString& tip = QString());
    ModelSelection& m_selection;
    MapView& m_mapView;
    const Preferences& m_preferences;
};

#pragma once

#include <QObject>
#include <QString>

class ModelGrid;
class XModflowItem;
class ZModflowData;
class ZModflowPackage;

// The model the person works on, and the stress period, time step, layer and species the tool
// bars select in it. Those four are the active model's own cursor (its grid keeps them, as the
// model's readers and writers use them); they are set here, so that who shows them hears of it.
// The active model's id in the item's session follows the active item, for the project document.
// The shell owns the run's one (Shell) and hands it down with its parts (ShellParts).
class ModelSelection : public QObject
{
    Q_OBJECT

public:
    ModelSelection();
    ~ModelSelection() override;

    XModflowItem* activeModel() const { return m_active; }
    // The active item's model; null without an active model or before the item has one.
    ZModflowData* activeData() const;
    bool isActive(const XModflowItem* item) const { return item && item == m_active; }
    // The package (or cell array) of the active model in data editing; null without one.
    ZModflowPackage* editedPackage() const;

    // Makes item the active model (its model's id the context's active id).
    void setActiveModel(XModflowItem* item);
    // No model is active; the active id stays, for the next item restored with it.
    void clear();
    // An item that goes: when it is the active one, neither it nor its id stays.
    void forget(const XModflowItem* item);

    // The active model's period, time step, layer and species; 0 without an active model.
    int period() const;
    int timeStep() const;
    int layer() const;
    int species() const;
    // Set them in the active model; nothing without one.
    void setPeriod(int period);
    void setTimeStep(int step);
    void setLayer(int layer);
    void setSpecies(int species);

    // A model's packages or state changed, so the menus that offer its packages are out of date.
    // The shell listens; whoever changes a model says so here instead of reaching the window.
    void announceModelMenusChanged(XModflowItem* item) { emit modelMenusChanged(item); }
    // What the map edits of the active model, in the status bar's words: its name ("Grid") and
    // its kind ("[3D, Stress Period: 4]"). The shell's status labels show them.
    void announceEditedDataName(const QString& name) { emit editedDataNameChanged(name); }
    void announceEditedDataKind(const QString& kind) { emit editedDataKindChanged(kind); }

signals:
    void activeModelChanged(XModflowItem* item);
    void periodChanged(int period);
    void timeStepChanged(int step);
    void layerChanged(int layer);
    void speciesChanged(int species);
    void modelMenusChanged(XModflowItem* item);
    void editedDataNameChanged(const QString& name);
    void editedDataKindChanged(const QString& kind);

private:
    void setActive(XModflowItem* item);
    // Writes one of the active model's cursor values; true when it changed.
    bool setCursor(int ModelGrid::*member, int value);

    XModflowItem* m_active = nullptr;
};

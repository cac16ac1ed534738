#pragma once

#include "gui/canvas/VObject.h"

#include <QList>
#include <QString>

class ModelGrid;
class XObservationItem;
class ZModflowDiscretization;
class ZObservation;
struct ObservationPoint;

// The observation points of a set on the map: a cross-and-square symbol per drawn point (five
// line cells each, in drawing order) in the current layer's colour, and the labels as stroked
// text beside them. A point is drawn when it is active, lies in the current layer (or has a
// proportion there) and its view position lies in the visible extent. Picking names the point of
// a symbol cell, a popup shows its label, and a drag moves it.
class VObservation : public VObject
{
public:
    VObservation(XObservationItem* item, ZObservation* observation);

    QString className() override { return QStringLiteral("VObservation"); }
    void UpdateByName(const QString& id) override;
    bool Create() override { return Update(false); }
    bool Update(bool) override { return BuildActors(); }
    bool BuildActors() override;
    bool Refresh() override { return Update(true); }
    QString GetPickedText(vtkProp* prop, int cellId) override;
    bool GetPopupText(int cellId, const QString& id) override;
    bool PickPoint(int cellId, double* position, bool whole, int control) override;
    void Highlight(const QString&, bool) override {}
    bool ShowSelection(int, int, bool) override { return false; }

    // The ids of the points drawn now, in drawing order.
    QStringList drawnPointIds() const;
    ZObservation* observationSet() const { return observation; }

    QString pickedText;
    int outlineCorners = 4;

private:
    bool isDrawn(const ObservationPoint& point, int layer, bool extentKnown, const double extent[4]) const;
    double planHeight() const;
    void buildSymbols(const QList<const ObservationPoint*>& drawn, double z);
    void buildLabels(const QList<const ObservationPoint*>& drawn, double z);
    QList<const ObservationPoint*> drawnPoints() const;
    void removePopup(bool render);

    ModelGrid* grid;  // the set's model's
    ZModflowDiscretization* discretization;
    ZObservation* observation;
};

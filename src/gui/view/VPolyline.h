#pragma once

#include "gui/canvas/VObject.h"
#include "core/geometry/ZPoint2D.h"

#include <QList>

// A measuring line of the map view: a yellow line with red vertex squares. Each point is kept in
// map coordinates and as longitude (x) and latitude (y) in degrees; in a Cartesian project, which
// has no geographic position, the second list repeats the map point. The canvas owns two, the
// measure tool's path ("VPOLYLINE") and line ("VLINE"). The vertex squares are pickable: a pick's
// cell id is the point's index.
class VPolyline : public VObject
{
public:
    explicit VPolyline(MapView* view);

    // Rebuilds the actors and adds them to the main renderer, then renders.
    bool Create() override;
    // Builds the line and vertex actors; false when there are no points.
    bool Update(bool render) override;
    QString GetPickedText(vtkProp*, int) override { return Name; }
    // Moves point `index` to the map point; false (the point stays) when the point has no
    // geographic position. The ruler window shows the new length.
    bool PickPoint(int index, double* xyz, bool whole, int control) override;
    QString className() override { return QStringLiteral("VPolyline"); }

    void AddPoint(double x, double y, double longitude, double latitude);
    void SetPoint(int index, double x, double y, double longitude, double latitude);
    void ClearPoints();
    void RemoveLastPoint();
    // Length of the path: in a Cartesian project the plane length of the map points, else metres
    // on the WGS 84 ellipsoid through the geographic points.
    double GetLength() const;

    // Longitude and latitude of a map point for the point lists (the map point itself in a
    // Cartesian project); false when it does not convert.
    bool geographicPoint(double x, double y, ZPoint2D& lonLat) const;

    double Color[3] = {1, 1, 0};
    QString Name;
    bool Finished = false;
    QList<ZPoint2D> MapPoints;
    QList<ZPoint2D> GeoPoints;
};

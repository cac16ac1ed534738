#pragma once

#include "core/shapes/ZBaseline2D.h"
#include "core/shapes/ZPolygon2D.h"

#include <QList>

// The polygons and polylines a package draws on the map, with the shape the user works on.
// The package base derives from it; the shape tables and visuals reach a package through it.
class ZShapeCollection
{
public:
    virtual ~ZShapeCollection() = default;

    // The polyline whose vertex entries hold `globalIndex`, counting the entries of the polylines
    // that are on and show their vertices in list order; null (local -1) when none does.
    ZBaseline2D* GetPolylineByVertex(int globalIndex, int& local, bool makeCurrent);
    // The same over the points of the polygons.
    ZPolygon2D* GetPolygonByVertex(int globalIndex, int& local, bool makeCurrent);
    // The same look-ups, changing nothing.
    const ZBaseline2D* polylineByVertex(int globalIndex, int& local) const;
    const ZPolygon2D* polygonByVertex(int globalIndex, int& local) const;
    // The extent of all vertex entries of all polylines (empty: min above max).
    virtual void UpdatePolylineBounds();

    QList<ZPolygon2D> polygons;
    QList<ZBaseline2D> polylines;
    int currentPolygon = -1;
    int currentPolyline = -1;
    // Which vertex value the polyline labels show.
    int VertexLabel = 0;
    double m_PolylineXmin = 0.0;
    double m_PolylineXmax = 0.0;
    double m_PolylineYmin = 0.0;
    double m_PolylineYmax = 0.0;
};

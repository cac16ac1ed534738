#pragma once

#include "gui/shapes/VShapeVisual.h"

// The polygons of a package on the map: closed outlines (the current polygon yellow) and
// textured markers on the points of the polygons that show their vertices.
class VPolygon2D : public VShapeVisual
{
public:
    VPolygon2D(ZObjectData* dataObject, MapView* view);

    QString className() override { return QStringLiteral("VPolygon2D"); }

    void UpdateLookupTable() override;
    int pickedElement(int markerIndex) override;

protected:
    int shapeCount(const ZShapeCollection& package) const override;
    QString pickedShapeId(ZShapeCollection& package, int markerIndex) const override;
    bool moveEntry(ZShapeCollection& package, int markerIndex, ZPoint2D& to, bool whole, double snap) override;
    bool insertEntries(ZShapeCollection& package, int markerIndex, bool noInsert) override;
    void createShapes(ZShapeCollection& package, double z, double s) override;
};

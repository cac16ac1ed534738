#pragma once

#include "shapes/VShapeVisual.h"

// The polygons of a package on the map: closed outlines (the current polygon yellow) and
// textured markers on the points of the polygons that show their vertices.
class VPolygon2D : public VShapeVisual
{
public:
    explicit VPolygon2D(ZObjectData* dataObject);

    QString className() override { return QStringLiteral("VPolygon2D"); }
    // The m_id of the polygon holding the marker.
    virtual QString GetPickedId(vtkProp* prop, int markerIndex);
    // position: map coordinates in, the snapped point out.
    virtual bool MoveVertex(int globalIndex, double position[2], bool whole, int reserved);
    virtual bool InsertVertices(int globalIndex, int reserved, bool noInsert);

    void UpdateLookupTable() override;

protected:
    int shapeCount(const ZShapeCollection& package) const override;
    void createShapes(ZShapeCollection& package, double z, double s) override;
};

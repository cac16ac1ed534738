#pragma once

#include "gui/shapes/ShapeTableModel.h"
#include "core/shapes/ZPolygon2D.h"

// Rows of the polygon table: On, Vertex, Hole, Priority, Name and the hidden ID.
class PolygonModel : public ShapeTableModel
{
    Q_OBJECT
public:
    PolygonModel(QObject* parent, const QList<ZPolygon2D>& polygons);

    bool SetupModelData() override;
    // Writes the rows back into the model's polygons, matched by ID.
    virtual bool UpdatePolygons();

    QList<ZPolygon2D> m_Polygons;
};

#pragma once

#include "gui/shapes/ShapeTableModel.h"
#include "core/shapes/ZBaseline2D.h"

// Rows of the polyline table: On, Vertex, Priority, Name and the hidden ID.
class PolylineModel : public ShapeTableModel
{
    Q_OBJECT
public:
    PolylineModel(QObject* parent, const QList<ZBaseline2D>& polylines);

    bool SetupModelData() override;
    // Writes the rows back into the model's polylines, matched by ID.
    virtual bool UpdatePolylines();

    QList<ZBaseline2D> m_Polylines;
};

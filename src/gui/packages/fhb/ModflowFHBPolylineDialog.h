#pragma once

#include "gui/packages/fhb/ModflowFHBShapeDialog.h"
#include "core/shapes/ZVertex2D.h"

// The FHB values of one polyline (type and face) and of one of its vertices (time series per
// unit length, concentrations); a crossed piece takes what its two ends give it. The caller sets
// the polyline and the vertex index.
class ModflowFHBPolylineDialog : public ModflowFHBShapeDialog
{
    Q_OBJECT

public:
    ModflowFHBPolylineDialog(ModelPackageSet* packages, const ZVertex2D& vertex, QWidget* parent,
                             const QString& settingsFile)
        : ModflowFHBShapeDialog(packages, Shape::Polyline, vertex.conc, parent, settingsFile)
    {
    }

    void setValues(const QList<double>& timeSeries, const QList<double>& values) { showValues(values, timeSeries); }
};

#pragma once

#include "gui/packages/fhb/ModflowFHBShapeDialog.h"
#include "core/shapes/ZPolygon2D.h"

// The FHB values of one polygon (the package's own): every cell whose centre it covers takes
// them, a specified flow as a rate per unit area.
class ModflowFHBPolygonDialog : public ModflowFHBShapeDialog
{
    Q_OBJECT

public:
    ModflowFHBPolygonDialog(ModelPackageSet* packages, ZPolygon2D* polygon, QWidget* parent,
                            const QString& settingsFile)
        : ModflowFHBShapeDialog(packages, Shape::Polygon, polygon ? polygon->conc : QList<double>(), parent,
                                settingsFile)
    {
        m_pPolygon = polygon;
    }

    void setValues(const QList<double>& values, const QList<double>& timeSeries) { showValues(values, timeSeries); }
};

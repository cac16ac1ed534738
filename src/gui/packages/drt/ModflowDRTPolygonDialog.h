#pragma once

#include "gui/packages/drt/ModflowDRTShapeDialog.h"

// The drain-return values of one polygon: a cell inside takes the conductance per unit area times
// its area; the polygon's own return-flow switch is value 8.
class ModflowDRTPolygonDialog : public ModflowDRTShapeDialog
{
    Q_OBJECT

public:
    ModflowDRTPolygonDialog(ModelPackageSet* packages, const QList<double>& conc, QWidget* parent,
                            const QString& settingsFile)
        : ModflowDRTShapeDialog(packages, Shape::Polygon, conc, {}, parent, settingsFile)
    {
    }
    // The shape editor builds either dialog from the same arguments; a polygon has no properties.
    ModflowDRTPolygonDialog(ModelPackageSet* packages, const QList<double>& conc, const QList<double>& /*properties*/,
                            QWidget* parent, const QString& settingsFile)
        : ModflowDRTPolygonDialog(packages, conc, parent, settingsFile)
    {
    }
};

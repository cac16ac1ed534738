#pragma once

#include "gui/charts/GageLineChartDialog.h"
#include "gui/charts/ScatterChartDialog.h"

// The calculated-versus-observed chart of the lake stages or of the streamflows at the gaged
// observation points, with the residual tables and workbooks of the line chart of the quantity.
class GageScatterChartDialog : public ScatterChartDialog
{
    Q_OBJECT

public:
    GageScatterChartDialog(QWidget* parent, ZObservation* observation, GageLineChartDialog::Quantity quantity,
                           QString settingsFile);
};

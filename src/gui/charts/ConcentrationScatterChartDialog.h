#pragma once

#include "gui/charts/ConcentrationChart.h"
#include "gui/charts/ScatterChartDialog.h"

// The calculated-versus-observed chart of the concentrations of one transport species, with
// the residual tables and workbooks of the concentration line chart. It starts on the species
// the line chart stored and keeps neither the species nor the time basis; the box "Show the
// regression line of all displayed data points" only redraws, as this chart draws no line
// through every point's pairs.
class ConcentrationScatterChartDialog : public ConcentrationChart<ScatterChartDialog>
{
    Q_OBJECT

public:
    ConcentrationScatterChartDialog(QWidget* parent, ZObservation* observation, QString settingsFile);

    void loadData() override;
    void updateRegressionLine() override {}

public slots:
    virtual void SpeciesChangedSlot();
    void cbRegressionLineChanged() override;
};

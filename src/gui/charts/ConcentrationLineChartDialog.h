#pragma once

#include "gui/charts/ConcentrationChart.h"
#include "gui/charts/LineChartDialog.h"

// The line chart of the concentrations of one transport species at the observation points: the
// observed series against the values read from the species' concentration file. The species
// selector switches the species; OK stores the chosen one with the chart settings. A calculated
// value at the inactive-cell concentration is a gap and pairs with nothing.
class ConcentrationLineChartDialog : public ConcentrationChart<LineChartDialog>
{
    Q_OBJECT

public:
    ConcentrationLineChartDialog(QWidget* parent, ZObservation* observation, QString settingsFile);

    void loadData() override;

public slots:
    virtual void SpeciesChangedSlot();
    void setupChart() override;
    void accept() override;
};

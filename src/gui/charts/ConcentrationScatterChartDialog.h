#pragma once

#include "charts/ConcentrationSpecies.h"
#include "charts/ScatterChartDialog.h"

// The calculated-versus-observed chart of the concentrations of one transport species, with
// the residual tables and workbooks of the concentration line chart. It starts on the species
// the line chart stored and keeps neither the species nor the time basis; the box "Show the
// regression line of all displayed data points" only redraws, as this chart draws no line
// through every point's pairs.
class ConcentrationScatterChartDialog : public ScatterChartDialog
{
    Q_OBJECT

public:
    ConcentrationScatterChartDialog(QWidget* parent, ZObservation* observation);

    QList<TimeValue>* observedSeries(ObservationPoint& point) const override { return m_species.observed(point); }
    QList<TimeValue>* calculatedSeries(ObservationPoint& point) const override
    {
        return m_species.calculated(point);
    }
    bool isMissingValue(double value) const override { return m_species.isMissing(value); }
    void loadSeries() override { m_species.load(); }
    void loadData() override;
    void updateRegressionLine() override {}

    const ConcentrationSpecies& species() const { return m_species; }

public slots:
    virtual void SpeciesChangedSlot();
    void cbRegressionLineChanged() override;

private:
    ConcentrationSpecies m_species;
};

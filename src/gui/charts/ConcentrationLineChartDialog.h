#pragma once

#include "charts/ConcentrationSpecies.h"
#include "charts/LineChartDialog.h"

// The line chart of the concentrations of one transport species at the observation points: the
// observed series against the values read from the species' concentration file. The species
// selector switches the species; OK stores the chosen one with the chart settings. A calculated
// value at the inactive-cell concentration is a gap and pairs with nothing.
class ConcentrationLineChartDialog : public LineChartDialog
{
    Q_OBJECT

public:
    ConcentrationLineChartDialog(QWidget* parent, ZObservation* observation);

    QList<TimeValue>* observedSeries(ObservationPoint& point) const override { return m_species.observed(point); }
    QList<TimeValue>* calculatedSeries(ObservationPoint& point) const override
    {
        return m_species.calculated(point);
    }
    bool isMissingValue(double value) const override { return m_species.isMissing(value); }
    void loadSeries() override { m_species.load(); }
    void loadData() override;

    const ConcentrationSpecies& species() const { return m_species; }

public slots:
    virtual void SpeciesChangedSlot();
    void setupChart() override;
    void accept() override;

private:
    ConcentrationSpecies m_species;
};

#pragma once

#include "gui/charts/ChartKind.h"
#include "gui/charts/ConcentrationSpecies.h"

#include <QComboBox>
#include <QLabel>

#include <utility>

class ZObservation;

// The species side shared by the concentration line and scatter charts, on the chart they
// build on: the species selector shown, the series of the chosen species, the inactive-cell
// concentration as no value.
template <typename Chart>
class ConcentrationChart : public Chart
{
public:
    ConcentrationChart(QWidget* parent, ZObservation* observation, QString settingsFile)
        : Chart(parent, observation, ChartKind::concentration(), std::move(settingsFile)), m_species(*this)
    {
        this->labelSpecies->show();
        this->cbSpecies->show();
    }

    QList<TimeValue>* observedSeries(ObservationPoint& point) const override { return m_species.observed(point); }
    QList<TimeValue>* calculatedSeries(ObservationPoint& point) const override
    {
        return m_species.calculated(point);
    }
    bool isMissingValue(double value) const override { return m_species.isMissing(value); }
    void loadSeries() override { m_species.load(); }

    const ConcentrationSpecies& species() const { return m_species; }

protected:
    // The chosen species' concentrations computed afresh, then the tables and the chart rebuilt.
    void showChosenSpecies()
    {
        m_species.computeAndMatch(m_species.current(), true);
        this->rebuildTablesAndChart();
    }

    ConcentrationSpecies m_species;
};

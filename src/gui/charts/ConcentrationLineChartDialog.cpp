#include "gui/charts/ConcentrationLineChartDialog.h"

#include "gui/charts/XCustomPlot.h"
#include "gui/widgets/MessageFunctions.h"

#include <utility>

ConcentrationLineChartDialog::ConcentrationLineChartDialog(QWidget* parent, ZObservation* observationSet,
                                                           QString settingsFile)
    : ConcentrationChart<LineChartDialog>(parent, observationSet, std::move(settingsFile))
{
}

void ConcentrationLineChartDialog::loadData()
{
    LineChartDialog::loadData();
    connect(cbSpecies, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ConcentrationLineChartDialog::SpeciesChangedSlot, Qt::UniqueConnection);
}

void ConcentrationLineChartDialog::SpeciesChangedSlot()
{
    bool waiting = setWaitCursor();
    showChosenSpecies();
    FullExtent();
    chart->replot();
    restoreWaitCursor(waiting);
}

// The axes start from the stored settings each time: a species change fits a chart that was
// never accepted to the new species.
void ConcentrationLineChartDialog::setupChart()
{
    if (observation)
        settings = storedSettings();
    LineChartDialog::setupChart();
}

void ConcentrationLineChartDialog::accept()
{
    settings.SpeciesID = m_species.current();
    LineChartDialog::accept();
}

/*
 * Shows one species' calculated against observed concentrations and redraws when the species or
 * the regression box changes.
 */
#include "gui/charts/ConcentrationScatterChartDialog.h"

#include "gui/charts/XCustomPlot.h"
#include "gui/widgets/MessageFunctions.h"

#include <QCheckBox>
#include <QSignalBlocker>

#include <utility>

ConcentrationScatterChartDialog::ConcentrationScatterChartDialog(QWidget* parent, ZObservation* observationSet,
                                                                 QString settingsFile)
    : ConcentrationChart<ScatterChartDialog>(parent, observationSet, std::move(settingsFile))
{
}

void ConcentrationScatterChartDialog::loadData()
{
    ScatterChartDialog::loadData();
    {
        // The box is cleared with its signals blocked, so the reset sets off no slot and no extra
        // redraw.
        const QSignalBlocker quiet(cbRegressionLine);
        cbRegressionLine->setChecked(false);
    }
    // The connection is unique, so a second loadData does not make one species change run the slot
    // twice.
    connect(cbSpecies, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ConcentrationScatterChartDialog::SpeciesChangedSlot, Qt::UniqueConnection);
}

void ConcentrationScatterChartDialog::SpeciesChangedSlot()
{
    bool waiting = setWaitCursor();
    showChosenSpecies();
    chart->replot();
    restoreWaitCursor(waiting);
}

void ConcentrationScatterChartDialog::cbRegressionLineChanged() { chart->replot(); }

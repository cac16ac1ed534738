#include "charts/ConcentrationScatterChartDialog.h"

#include "charts/XCustomPlot.h"
#include "widgets/MessageFunctions.h"

#include <QCheckBox>
#include <QSignalBlocker>

ConcentrationScatterChartDialog::ConcentrationScatterChartDialog(QWidget* parent, ZObservation* observationSet)
    : ConcentrationChart<ScatterChartDialog>(parent, observationSet)
{
}

void ConcentrationScatterChartDialog::loadData()
{
    ScatterChartDialog::loadData();
    {
        const QSignalBlocker quiet(cbRegressionLine);
        cbRegressionLine->setChecked(false);
    }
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

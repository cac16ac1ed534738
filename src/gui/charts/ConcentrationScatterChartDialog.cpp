#include "charts/ConcentrationScatterChartDialog.h"

#include "charts/XCustomPlot.h"
#include "common/MessageFunctions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

ConcentrationScatterChartDialog::ConcentrationScatterChartDialog(QWidget* parent, ZObservation* observationSet)
    : ScatterChartDialog(parent, observationSet, ChartKind::concentration()), m_species(*this)
{
    labelSpecies->show();
    cbSpecies->show();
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
    m_species.computeAndMatch(m_species.current(), true);
    rebuildTablesAndChart();
    restoreWaitCursor(waiting);
}

void ConcentrationScatterChartDialog::cbRegressionLineChanged() { chart->replot(); }

/*
 * Lets a person pick two stress periods from those holding data and fills the periods between
 * them. The constructor fills both boxes; accept checks the choice in rising order of cost, sizes
 * the progress bar, and then has the package interpolate while its step signal drives the bar.
 * Period numbers are one-based in the boxes and zero-based in calls to the discretization and the
 * package, hence the repeated minus one.
 */
#include "gui/dialogs/InterpolateDataDialog.h"

#include "core/interaction/UserInteraction.h"
#include "gui/dialogs/PeriodChoiceForm.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <utility>

namespace {

// The simulation time at the end of a period's last step, not rounded: periods ending at 10.2
// and 10.8 are apart.
double interpolationEndTime(const ZModflowDiscretization& dis, int period)
{
    // Steps are counted from zero, so a period of 10 steps is asked for step 9.
    return dis.GetElapsedTime(period, dis.GetNumberOfTimeSteps(period) - 1, 1.0);
}

}  // namespace

InterpolateDataDialog::InterpolateDataDialog(QWidget* parent, ZModflowPackage* edited, const ModelGrid& grid,
                                             QString settingsFile)
    : XDialog(parent, std::move(settingsFile)), m_package(edited), m_grid(grid)
{
    WaitScope wait;
    m_SettingsGroup = QStringLiteral("Dialogs/InterpolateDataDialog");
    setObjectName(QStringLiteral("InterpolateDataDialog"));
    setWindowTitle(QStringLiteral("Interpolate Data"));
    resize(293, 187);
    PeriodChoiceForm form(this, QStringLiteral("From Stress Period:"));
    form.addProgress();
    form.finish();
    cbFromPeriod = form.fromPeriod;
    cbToPeriod = form.toPeriod;
    progressLabel = form.progressLabel;
    progressBar = form.progressBar;
    pbOK = form.ok;
    pbClose = form.close;
    restoreState();
    if (ZModflowPackage* current = package()) {
        PeriodChoiceForm::fillPeriodsWithData(cbFromPeriod, *current);
        PeriodChoiceForm::fillPeriodsWithData(cbToPeriod, *current);
    }
    connect(pbOK, &QPushButton::clicked, this, &InterpolateDataDialog::accept);
    connect(pbClose, &QPushButton::clicked, this, &InterpolateDataDialog::reject);
}

void InterpolateDataDialog::AdvanceProgress(int value)
{
    progressBar->setValue(value);
}

void InterpolateDataDialog::accept()
{
    ZModflowPackage* current = package();
    const ZModflowDiscretization* dis = m_grid.discretization;
    if (!current || !dis) {
        UserInteraction::warning(QStringLiteral("Could not identify the current package."));
        return;
    }
    const int from = cbFromPeriod->currentText().toInt();
    const int to = cbToPeriod->currentText().toInt();
    // At least one period has to lie between the two: 3 and 4 are refused, 3 and 5 leave period 4
    // to fill. A reversed pair gives a negative difference and is refused here too.
    if (to - from <= 1) {
        UserInteraction::warning(QStringLiteral("(To Stress Period) - (From Stress Period) must be greater than 1."));
        return;
    }
    const int species = current->isSpeciesDependent() ? m_grid.currentSpeciesIndex : -1;
    // The values are linear in time, so a span of zero would leave no slope to compute.
    if (interpolationEndTime(*dis, to - 1) - interpolationEndTime(*dis, from - 1) <= 0.0) {
        UserInteraction::warning(QStringLiteral("The simulation times at the end of \nboth periods are the same."));
        return;
    }
    const int layers = current->isTwoDimensional() ? 1 : m_grid.GetNumberOfLayers();
    // Only the periods in between count: from 3 to 7 gives 7 - 3 - 1 = 3 periods of records.
    progressBar->setMaximum(current->GetDataRecordCount(to - from - 1, layers));
    progressBar->setValue(0);
    progressLabel->show();
    progressBar->show();
    // The handle is kept so that exactly this connection is dropped after the run, and later steps
    // of the package no longer move this bar.
    const auto progress =
        connect(current, &ZModflowPackage::AdvanceInterpolationStep, this, &InterpolateDataDialog::AdvanceProgress);
    current->InterpolatePeriods(from - 1, to - 1, species);
    disconnect(progress);
    progressLabel->hide();
    progressBar->hide();
    XDialog::accept();
}

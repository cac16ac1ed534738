/*
 * Shows periods counted from 1 and passes them to the package counted from 0. On OK the checks run
 * before anything is written: a missing package, equal periods, then data already in the target.
 * Each of them can end the attempt with the dialog still open.
 */
#include "gui/dialogs/CopyPeriodDataDialog.h"

#include "core/interaction/UserInteraction.h"
#include "gui/dialogs/PeriodChoiceForm.h"
#include "core/model/PackageLayerData.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ModelDataStore.h"

#include <QComboBox>
#include <QPushButton>

#include <utility>

// The grid is kept by reference, so it must outlive the dialog.
CopyPeriodDataDialog::CopyPeriodDataDialog(QWidget* parent, ZModflowPackage* edited, const ModelGrid& grid,
                                           QString settingsFile)
    : XDialog(parent, std::move(settingsFile)), m_package(edited), m_grid(grid)
{
    WaitScope wait;
    m_SettingsGroup = QStringLiteral("Dialogs/CopyPeriodDataDialog");
    setObjectName(QStringLiteral("CopyPeriodDataDialog"));
    setWindowTitle(QStringLiteral("Copy Data"));
    resize(262, 144);
    PeriodChoiceForm form(this, QStringLiteral("From Stress Period"));
    cbFromPeriod = form.fromPeriod;
    cbToPeriod = form.toPeriod;
    pbOK = form.ok;
    pbClose = form.close;
    form.finish();
    restoreState();
    // Without a package both boxes stay empty, and OK answers with a warning.
    if (ZModflowPackage* current = package()) {
        PeriodChoiceForm::fillPeriodsWithData(cbFromPeriod, *current);
        for (int period = 1; period <= grid.GetNumberOfStressPeriods(); ++period)
            cbToPeriod->addItem(QString::number(period));
    }
    connect(pbOK, &QPushButton::clicked, this, &CopyPeriodDataDialog::accept);
    connect(pbClose, &QPushButton::clicked, this, &CopyPeriodDataDialog::reject);
}

void CopyPeriodDataDialog::accept()
{
    ZModflowPackage* current = package();
    if (!current) {
        UserInteraction::warning(QStringLiteral("Could not identify the current package."));
        return;
    }
    const int from = cbFromPeriod->currentText().toInt();
    const int to = cbToPeriod->currentText().toInt();
    if (from == to) {
        UserInteraction::warning(QStringLiteral("The values for From Period and To Period should not be the same."));
        return;
    }
    // Choosing period 3 looks for stored data of period index 2. No is the default answer, so
    // overwriting takes a deliberate Yes.
    if (ModelDataStore::modelDataExistsById(current->modelId(), current->m_qsObjectType, -1, to - 1, -1,
                                         ModelDataStore::NameMatch::Prefix)
        && UserInteraction::current().question(QStringLiteral("Overwrite the existing data of the period %1?").arg(to),
                                               UserInteraction::Yes | UserInteraction::No, UserInteraction::No)
               != UserInteraction::Yes)
        return;
    // Cell change notifications are off only around the copy. They are switched on again before
    // the result is examined, so no exit below can leave them off.
    current->setNotifyCellDataChanged(false);
    const bool copied = current->CopyPeriodData(from - 1, to - 1);
    current->setNotifyCellDataChanged(true);
    // Only the current period is held in the layer data for display, so copying to another one
    // needs no reload. This runs before the failure check and thus for both results.
    if (to - 1 == m_grid.currentStressPeriod)
        if (PackageLayerData* data = current->layerData())
            data->LoadData(to - 1, m_grid.currentLayer, m_grid.currentSpeciesIndex, true, true);
    if (!copied) {
        // The copy runs in one transaction: the target period keeps what it held.
        UserInteraction::warning(QStringLiteral("The data of period %1 could not be copied to period %2; "
                                                "period %2 keeps its data.")
                                     .arg(from)
                                     .arg(to));
        return;
    }
    XDialog::accept();
}

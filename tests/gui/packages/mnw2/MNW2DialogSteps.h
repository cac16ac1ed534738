#pragma once

#include "gui/packages/mnw2/ModflowMNW2Dialog.h"
#include "support/OnModal.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>

// On the next wells dialog: note the selected row (-1 for none), add a well and press OK.
inline void addAWellAndAcceptNotingTheSelection(int& selectedRow)
{
    testsupport::onModal<ModflowMNW2Dialog>([&selectedRow](ModflowMNW2Dialog& dialog) {
        const QModelIndexList rows = dialog.tableView->selectionModel()->selectedRows();
        selectedRow = rows.isEmpty() ? -1 : rows.first().row();
        dialog.pbAdd->click();
        dialog.pbOK->click();
    });
}

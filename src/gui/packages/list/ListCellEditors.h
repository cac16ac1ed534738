#pragma once

#include "gui/model/PackageRecordEdits.h"
#include "gui/model/PackageRequestEditors.h"
#include "gui/packages/base/PackageDialogParts.h"
#include "core/packages/list/ZModflowListPackage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>

#include <functional>

class QWidget;

// The cell dialogs of the list packages (the well dialog for the well package) as the editors
// of their cells, sections and resets (PackageRecordEdits). Each list kind's row of
// PackageInterfaces names its dialog through editListCells.

// The package's cell dialog on the request, modal over `parent`; with a transport box the
// request's includeConc goes through it (the drain's stays hidden and unchanged).
template <class Dialog, class Record, QList<Record> (Dialog::*storedCells)() const, bool transportBox>
bool runListCellDialog(ZModflowListPackage<Record>& package, typename ZModflowListPackage<Record>::CellEditRequest& request,
                       QWidget* parent)
{
    Dialog dialog(&package, request.instances.toList(), request.layer, request.row, request.column, parent,
                  packageSettingsFile(&package));
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowContextHelpButtonHint);
    dialog.setModal(true);
    if (transportBox)
        dialog.cbConc->setChecked(request.includeConc);
    const bool withOption = request.packageOption && dialog.packageOptionBox;
    if (withOption)
        dialog.packageOptionBox->setChecked(*request.packageOption);
    if (request.resetMode()) {
        dialog.setWindowTitle(QStringLiteral("Reset - ") + dialog.windowTitle());
        dialog.SetApplyScopeVisible(true);
    }
    dialog.focusFirstField();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (transportBox)
        request.includeConc = dialog.cbConc->isChecked();
    if (withOption)
        request.packageOption = dialog.packageOptionBox->isChecked();
    request.instances = QVector<Record>::fromList((dialog.*storedCells)());
    request.scope = dialog.comboBox->currentIndex();
    return true;
}

// The list package's cell edit at `place` (PackageRecordEdits::Editor): the package's records of
// the cell in its dialog; after OK the edited records go back to the package.
template <class Dialog, class Record, QList<Record> (Dialog::*storedCells)() const, bool transportBox>
bool editListCells(ZModflowPackage& package, CellEditPlace place, int layer, int row, int column, QWidget* window)
{
    auto* list = dynamic_cast<ZModflowListPackage<Record>*>(&package);
    if (!list)
        return false;
    typename ZModflowListPackage<Record>::CellEditRequest request = list->cellEditRequest(place, layer, row, column);
    if (!runListCellDialog<Dialog, Record, storedCells, transportBox>(*list, request, window))
        return false;
    list->applyCellEdit(request);
    return true;
}

// The list package's polygon and vertex editor (PackageRecordEdits::ShapeEditor) around the
// kind's shape dialog: the picked shape's values in the dialog; after OK they go back to the
// package.
template <class Record>
PackageRecordEdits::ShapeEditor listShapeEditor(
    const RequestDialog<ZModflowListPackage<Record>, typename ZModflowListPackage<Record>::ShapeEditRequest>& dialog)
{
    return requestShapeEditor(dialog);
}

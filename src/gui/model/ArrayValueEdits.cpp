/*
 * Takes an edit request from a cell array, lets the user fill it in a dialog and hands it back to
 * the same array. The public functions find the array's concrete class by dynamic_cast and pass it
 * to a template, which runs the same steps for both classes. The number of fields in the request
 * decides which dialog opens. Shape edits can also be previewed while the dialog is open, which is
 * why they have a cancel step that cell edits lack.
 */
#include "gui/model/ArrayValueEdits.h"

#include "gui/tree/PackageSettingsFile.h"
#include "gui/widgets/TwoValuesInputDialog.h"
#include "gui/widgets/ValueInputDialog.h"
#include "core/packages/flow/ArrayValueEdit.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"
#include "core/packages/flow/ZModflowAquiferPropertyEditWraper.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

using Preview = std::function<void(int which, double value)>;

// The request is written only after OK; on cancel it keeps the values it came with.
bool askOne(ArrayValueEdit& edit, QWidget* window, const QString& settingsFile, const Preview& preview)
{
    ArrayValueEdit::Field& field = edit.fields[0];
    ValueInputDialog dialog(window, nullptr, settingsFile);
    dialog.setWindowFlags(Qt::WindowFlags(0x13003));
    dialog.setWindowTitle(edit.title);
    dialog.label0->setText(field.label);
    dialog.label0->setToolTip(field.toolTip);
    dialog.le0->setToolTip(field.toolTip);
    dialog.le0->setText(QString::number(field.shown, 'G', 12));
    dialog.le0->selectAll();
    dialog.SetRange(field.minimum, field.maximum, field.realValued ? 1000 : 0);
    dialog.labelNotes->clear();
    // The button needs both the request's wish and a receiver; editCell passes no preview, so cell
    // edits never show it.
    if (edit.withApply && preview) {
        dialog.ShowApplyButton(true);
        // The reference to preview is valid because the dialog lives and closes within this call.
        // The signal's own index is ignored, as field 0 is the only one.
        QObject::connect(&dialog, &ValueInputDialog::applyToCells, &dialog,
                         [&preview](int, double value) { preview(0, value); });
    }
    if (edit.withScope) {
        dialog.comboBox->setCurrentIndex(0);
        dialog.comboBox->show();
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    field.value = dialog.le0->text().toDouble();
    if (edit.withScope)
        edit.scope = dialog.comboBox->currentIndex();
    return true;
}

// Index i ties a field to its label, line edit and range; the values are read back in the same
// order.
bool askTwo(ArrayValueEdit& edit, QWidget* window, const QString& settingsFile, const Preview& preview)
{
    TwoValuesInputDialog dialog(window, {}, settingsFile);
    // The layer choice goes with the context-help button (the reset form).
    dialog.setWindowFlags(Qt::WindowFlags(edit.withScope ? 77827 : 12291));
    dialog.setWindowTitle(edit.title);
    QLabel* labels[2] = {dialog.label0, dialog.label1};
    QLineEdit* edits[2] = {dialog.le0, dialog.le1};
    for (int i = 0; i < 2; ++i) {
        const ArrayValueEdit::Field& field = edit.fields.at(i);
        labels[i]->setText(field.label);
        labels[i]->setToolTip(field.toolTip);
        edits[i]->setToolTip(field.toolTip);
        edits[i]->setText(QString::number(field.shown, 'G', 12));
        dialog.SetRange(i, field.minimum, field.maximum, field.realValued ? 1000 : 0);
    }
    dialog.le0->selectAll();
    const bool withApply = edit.withApply && preview;
    dialog.ShowApplyButtons(withApply);
    if (withApply)
        QObject::connect(&dialog, &TwoValuesInputDialog::applyToCells, &dialog, preview);
    dialog.comboBox->setVisible(edit.withScope);
    if (edit.withScope)
        dialog.comboBox->setCurrentIndex(0);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    edit.fields[0].value = dialog.le0->text().toDouble();
    edit.fields[1].value = dialog.le1->text().toDouble();
    if (edit.withScope)
        edit.scope = dialog.comboBox->currentIndex();
    return true;
}

// The steps stop at the first failure: no request for this cell, a cancelled dialog, or an array
// that reports that nothing was applied.
template <class Array>
bool editArrayCell(Array& array, CellEditPlace place, int layer, int row, int column, QWidget* window)
{
    std::optional<ArrayValueEdit> edit = array.cellEditRequest(place, layer, row, column);
    return edit && ArrayValueEdits::ask(*edit, window, packageSettingsFile(&array)) && array.applyCellEdit(*edit);
}

// Returns true once the edit was accepted and handed to the array, whatever the array changed.
template <class Array>
bool editArrayShape(Array& array, bool polygon, QWidget* window)
{
    std::optional<ArrayValueEdit> edit = array.shapeEditRequest(polygon);
    if (!edit)
        return false;
    // During a preview the request still holds its old field values, since ask stores the typed
    // ones only after OK; the new value therefore travels as an argument.
    const ArrayValueEdit& asked = *edit;
    if (!ArrayValueEdits::ask(*edit, window, packageSettingsFile(&array), [&array, &asked](int which, double value) {
            array.previewShapeEdit(asked, which, value);
        })) {
        // Previews may already have reached the array, so it is told about the cancel as well.
        array.cancelShapeEdit(*edit);
        return false;
    }
    array.applyShapeEdit(*edit);
    return true;
}

}  // namespace

// Names the same classes as editCell and editShape; a further array class has to be added to all
// three.
bool ArrayValueEdits::edits(const ZModflowPackage& package)
{
    return dynamic_cast<const ZModflowAquiferProperty*>(&package)
        || dynamic_cast<const ZModflowAquiferPropertyEditWraper*>(&package);
}

bool ArrayValueEdits::editCell(ZModflowPackage& package, CellEditPlace place, int layer, int row, int column,
                               QWidget* window)
{
    if (auto* array = dynamic_cast<ZModflowAquiferProperty*>(&package))
        return editArrayCell(*array, place, layer, row, column, window);
    if (auto* wrapper = dynamic_cast<ZModflowAquiferPropertyEditWraper*>(&package))
        return editArrayCell(*wrapper, place, layer, row, column, window);
    return false;
}

bool ArrayValueEdits::editShape(ZModflowPackage& package, bool polygon, QWidget* window)
{
    if (auto* array = dynamic_cast<ZModflowAquiferProperty*>(&package))
        return editArrayShape(*array, polygon, window);
    if (auto* wrapper = dynamic_cast<ZModflowAquiferPropertyEditWraper*>(&package))
        return editArrayShape(*wrapper, polygon, window);
    return false;
}

// askOne and askTwo index the fields without a check of their own, so the count is tested here.
// Any other count returns false without a dialog, which callers treat like a cancel.
bool ArrayValueEdits::ask(ArrayValueEdit& edit, QWidget* window, const QString& settingsFile,
                          const std::function<void(int which, double value)>& preview)
{
    if (edit.fields.size() == 1)
        return askOne(edit, window, settingsFile, preview);
    if (edit.fields.size() == 2)
        return askTwo(edit, window, settingsFile, preview);
    return false;
}

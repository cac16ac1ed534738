/*
 * Edits the values held at one vertex of a barrier polyline. edit() takes the layer count and the
 * current layer from the package's grid, runs the dialog and writes to the request only after OK.
 * The constructor turns the stored values into fields, values() turns the fields back into a list,
 * and accept() keeps the dialog open while the characteristic fails its check.
 */
#include "gui/packages/hfb/ModflowHFBPolylineDialog.h"

#include "gui/forms/ListFieldCheck.h"
#include "core/model/ZModflowDiscretization.h"
#include "gui/packages/hfb/HFBFieldForms.h"
#include "core/model/ModelGrid.h"
#include "gui/packages/base/PackageDialogParts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

using ShapeValue = ZModflowHFBPackage::ShapeValue;

// A box of one-based layer numbers. Without a value it shows the zero-based current layer plus
// one, so current layer 2 gives 3. A stored value is a double and is rounded; the box then limits
// it to its range, so a stored 4 shows as 3 in a model of three layers.
QSpinBox* layerBox(const QList<double>& values, int index, int layerCount, int currentLayer)
{
    auto* box = new QSpinBox;
    box->setRange(1, std::max(1, layerCount));
    const double value = values.value(index, ModflowCell::NoValue);
    box->setValue(value == ModflowCell::NoValue ? currentLayer + 1 : int(std::lround(value)));
    return box;
}

}  // namespace

ModflowHFBPolylineDialog::ModflowHFBPolylineDialog(const QList<double>& values, int layerCount, int currentLayer,
                                                   QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Horizontal Flow Barrier Package"));
    const RecordFieldForms& forms = HFBFieldForms::forms();
    const RecordFieldForm* hydchr = forms.form("Hydchr");
    leHydchr = new QLineEdit;
    const double characteristic = values.value(ShapeValue::HydraulicCharacteristic, ModflowCell::NoValue);
    // Without a value the field stays empty instead of showing the NoValue marker as a number.
    if (characteristic != ModflowCell::NoValue)
        leHydchr->setText(QString::number(characteristic, 'g', 15));
    if (hydchr)
        leHydchr->setToolTip(forms.placeTip(*hydchr, hydchr->cellPlace()));
    sbFirstLayer = layerBox(values, ShapeValue::FirstLayer, layerCount, currentLayer);
    sbLastLayer = layerBox(values, ShapeValue::LastLayer, layerCount, currentLayer);
    const QString layerTip = tr("The barriers stand in every layer from the first to the last.");
    sbFirstLayer->setToolTip(layerTip);
    sbLastLayer->setToolTip(layerTip);

    auto* form = new QFormLayout;
    form->addRow(hydchr ? forms.text(hydchr->label()) : QString(), leHydchr);
    form->addRow(tr("First Layer"), sbFirstLayer);
    form->addRow(tr("Last Layer"), sbLastLayer);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &ModflowHFBPolylineDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

QList<double> ModflowHFBPolylineDialog::values() const
{
    // The order must be that of ShapeValue, by which the constructor reads the list. Text that is
    // no number gives 0.
    return {leHydchr->text().simplified().toDouble(), double(sbFirstLayer->value()), double(sbLastLayer->value())};
}

void ModflowHFBPolylineDialog::accept()
{
    // Without a description of the field there is no minimum to check against, and OK closes the
    // dialog at once.
    const auto* field = ZModflowHFBCell::fields().find("Hydchr");
    if (!field
        || ListFieldCheck::inRange(this, leHydchr, field->entryMinimum(),
                                   ZModflowHFBCell::fields().text(field->entryMessage())))
        QDialog::accept();
}

bool ModflowHFBPolylineDialog::edit(ZModflowListPackage<ZModflowHFBCell>& package, Request& request, QWidget* parent)
{
    const ModelGrid* grid = packageGridOf(&package);
    // Without a grid one layer is assumed, so both boxes can show only 1.
    const int layers = grid && grid->discretization ? int(grid->discretization->NLAY) : 1;
    ModflowHFBPolylineDialog dialog(request.values, layers, grid ? grid->currentLayer : 0, parent);
    dialog.setModal(true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    request.values = dialog.values();
    return true;
}

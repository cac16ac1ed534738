/*
 * Builds the form shared by the GHB polygon and polyline-vertex dialogs and runs it for the
 * package's shape editor. The static edit function opens the dialog that fits the request and
 * copies the concentrations back after OK. The pointer leCd doubles as the sign that the form was
 * built, and the other methods rely on it.
 */
#include "gui/packages/ghb/ModflowGHBShapeDialog.h"

#include "gui/packages/ghb/GHBFieldForms.h"
#include "gui/packages/ghb/ModflowGHBPolygonDialog.h"
#include "gui/packages/ghb/ModflowGHBPolylineDialog.h"
#include "core/model/ModelPackageSet.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

ModflowGHBShapeDialog::ModflowGHBShapeDialog(ModelPackageSet* packages, Shape shape, const QList<double>& conc,
                                             QWidget* parent, const QString& settingsFile)
    : ModflowRecordShapeDialog(packages ? packages->typedPackage(PackageKind::GHB) : nullptr, shape,
                               GHBFieldForms::forms(), conc, parent, settingsFile)
{
    const ShapeTexts& texts = textsOf(PackageKind::GHB);
    // When the form cannot be started, all widget pointers stay null, so CheckInputData fails and
    // the dialog's input never counts as valid.
    if (!startForm(QStringLiteral("General-Head Boundary Package"), QSize(texts.width, texts.height)))
        return;
    // Both check boxes have to exist before settingsGroup and finishForm receive them.
    createAutoLayerBox(texts);
    createConcBox();
    QGroupBox* settings = settingsGroup(QStringLiteral("Simulation Settings"), QStringLiteral("groupBox_4"),
                                        QStringLiteral("Simulation Settings apply to the entire simulation."),
                                        {cbAutoLayerNumber, cbConc}, Qt::Horizontal);
    groupBox_5 = startValues(texts.groupTitle, QStringLiteral("groupBox_5"));
    addRecordRows();
    // The names come from the field table, and the rows must have been added by now for the
    // lookups to find them.
    leCd = formWidget<QLineEdit>("leCd");
    leHead = formWidget<QLineEdit>("leHead");
    leGHBElevation = formWidget<QLineEdit>("leGHBElevation");
    leWaterDensity = formWidget<QLineEdit>("leWaterDensity");
    pbApplyCd = formWidget<QPushButton>("pbApplyCd");
    pbApplyHead = formWidget<QPushButton>("pbApplyHead");
    pbApplyGHBElevation = formWidget<QPushButton>("pbApplyGHBElevation");
    pbApplyWaterDensity = formWidget<QPushButton>("pbApplyWaterDensity");
    finishForm(settings, {cbAutoLayerNumber, cbConc});
}

bool ModflowGHBShapeDialog::ShowValues()
{
    // Without widgets there is nothing to show; returning true leaves the result of SetValues to
    // takeValues alone.
    if (!leCd)
        return true;
    zeroMissingConcentrations();
    return showTakenValues();
}

bool ModflowGHBShapeDialog::edit(ZModflowListPackage<ZModflowGHBCell>& package, Request& request, QWidget* parent)
{
    auto dialog = editRequest<ModflowGHBShapeDialog, ModflowGHBPolygonDialog, ModflowGHBPolylineDialog>(
        request, parent, packageSettingsFile(&package), false, packageSetOf(&package), request.conc);
    // A null dialog means that the edit did not end with OK, and the request then keeps its old
    // concentrations.
    if (dialog)
        request.conc = dialog->concentrations();
    return dialog != nullptr;
}

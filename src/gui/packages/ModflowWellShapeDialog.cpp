/*
 * Fills the form shared by the polygon and polyline well dialogs and opens the right one for an
 * edit request. The constructor adds the rows described by WELFieldForms, looks up the widgets
 * they created and then sets the values. If startForm fails it stops early and the widget pointers
 * set after it are not assigned, which ShowValues and SetApplyButtonsVisible allow for.
 */
#include "gui/packages/ModflowWellShapeDialog.h"

#include "gui/packages/ModflowWellPolygonDialog.h"
#include "gui/packages/ModflowWellPolylineDialog.h"
#include "gui/packages/WELFieldForms.h"
#include "core/model/ModelPackageSet.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

ModflowWellShapeDialog::ModflowWellShapeDialog(ModelPackageSet* packages, Shape shape, const QList<double>& conc,
                                               double rate, double density, int parameterNumber, QWidget* parent,
                                               const QString& settingsFile)
    : ModflowRecordShapeDialog(packages ? packages->typedPackage(PackageKind::WEL) : nullptr, shape,
                               WELFieldForms::forms(), conc, parent, settingsFile)
{
    const ShapeTexts& texts = textsOf(PackageKind::WEL);
    if (!startForm(QStringLiteral("Well Package")))
        return;
    QGroupBox* settings =
        settingsGroup(QStringLiteral("Simulation Settings"), QString(), QString(), {createConcBox()}, Qt::Horizontal);
    startValues(texts.groupTitle);
    addRecordRows();
    leInjectionRate = formWidget<QLineEdit>("leInjectionRate");
    leFluidDensity = formWidget<QLineEdit>("leFluidDensity");
    pbApplyQ = formWidget<QPushButton>("pbApplyQ");
    pbApplyD = formWidget<QPushButton>("pbApplyD");
    finishForm(settings, {cbConc});
    // The list follows rate, parameter number, density, which differs from the constructor's
    // argument order. The number becomes a double because the list holds doubles.
    SetValues({rate, double(parameterNumber), density});
}

bool ModflowWellShapeDialog::ShowValues()
{
    // Without widgets there is nothing to show, and that counts as success.
    if (!leInjectionRate)
        return true;
    zeroMissingConcentrations();
    return showTakenValues();
}

void ModflowWellShapeDialog::SetApplyButtonsVisible(bool visible)
{
    for (QPushButton* button : {pbApplyQ, pbApplyD, pbApplyPN, pbApplyConc})
        if (button)
            button->setVisible(visible);
}

bool ModflowWellShapeDialog::edit(ZModflowListPackage<ZModflowWell>& package, Request& request, QWidget* parent)
{
    // The stored order is rate, density, parameter number. QList::value gives 0 for an entry
    // beyond the end, so a short list still opens the dialog.
    const QList<double>& stored = request.values;
    return editRequest<ModflowWellShapeDialog, ModflowWellPolygonDialog, ModflowWellPolylineDialog>(
               request, parent, packageSettingsFile(&package), true, packageSetOf(&package), request.conc,
               stored.value(0), stored.value(1), shownParameterNumber(stored.value(2)))
           != nullptr;
}

/*
 * Builds the form shared by the CHD polygon and vertex dialogs and opens the right one for an edit
 * request. The constructor makes the rows from the field forms and then looks up their widgets;
 * values arrive through SetValues, which takes them first and shows them second. A null leFlag
 * marks a dialog that was left without a form.
 */
#include "gui/packages/chd/ModflowCHDShapeDialog.h"

#include "gui/packages/chd/CHDFieldForms.h"
#include "gui/packages/chd/ModflowCHDPolygonDialog.h"
#include "gui/packages/chd/ModflowCHDPolylineDialog.h"
#include "core/model/ModelPackageSet.h"

#include <QPushButton>

ModflowCHDShapeDialog::ModflowCHDShapeDialog(ModelPackageSet* packages, Shape shape, QWidget* parent,
                                             const QString& settingsFile)
    : ModflowRecordShapeDialog(packages ? packages->typedPackage(PackageKind::CHD) : nullptr, shape,
                               CHDFieldForms::forms(), {}, parent, settingsFile)
{
    const ShapeTexts& texts = textsOf(PackageKind::CHD);
    // Leaving here keeps the widget pointers null, which ValidateInput and ShowValues test through
    // leFlag before they touch any field.
    if (!startForm(QStringLiteral("Time-Variant Specified Head Package")))
        return;
    startValues(texts.groupTitle);
    addRecordRows();
    // The lookups must follow addRecordRows, which makes the widgets, and the connect below needs
    // the combo box found here.
    leFlag = formWidget<QLineEdit>("leFlag");
    leStartHead = formWidget<QLineEdit>("leStartHead");
    leEndHead = formWidget<QLineEdit>("leEndHead");
    cbHeadConversionOption = formWidget<QComboBox>("cbHeadConversionOption");
    leWaterDensity = formWidget<QLineEdit>("leWaterDensity");
    pbApplyFlag = formWidget<QPushButton>("pbApplyFlag");
    pbApplyStartHead = formWidget<QPushButton>("pbApplyStartHead");
    pbApplyEndHead = formWidget<QPushButton>("pbApplyEndHead");
    pbApplyHeadConversionOption = formWidget<QPushButton>("pbApplyHeadConversionOption");
    pbApplyWaterDensity = formWidget<QPushButton>("pbApplyWaterDensity");
    finishForm(nullptr, {});
    connect(cbHeadConversionOption, QOverload<int>::of(&QComboBox::activated), this,
            &ModflowCHDShapeDialog::HeadConversionOptionChanged);
}

bool ModflowCHDShapeDialog::SetValues(const QList<double>& values)
{
    if (!takeValues(values))
        return false;
    ShowValues();
    return true;
}

void ModflowCHDShapeDialog::ShowValues()
{
    if (!leFlag)
        return;
    showTakenValues();
    // The option was set from code, which does not emit activated, so the density field's state
    // has to be refreshed by hand.
    HeadConversionOptionChanged();
}

bool ModflowCHDShapeDialog::edit(ZModflowListPackage<ZModflowCHDCell>& package, Request& request, QWidget* parent)
{
    // A null result means the edit was not accepted and becomes false.
    return editRequest<ModflowCHDShapeDialog, ModflowCHDPolygonDialog, ModflowCHDPolylineDialog>(
        request, parent, packageSettingsFile(&package), true, packageSetOf(&package))
           != nullptr;
}

/*
 * Edits the well values of a polygon or of one polyline vertex, with the rows taken from the WEL
 * field descriptions. The static edit unpacks a request into the matching dialog class, whose
 * constructor builds the form and then shows the values through SetValues. Without a well package
 * the widget pointers stay null, and the methods here test for that.
 */
#include "gui/packages/wel/ModflowWELShapeDialog.h"

#include "gui/packages/wel/ModflowWELPolygonDialog.h"
#include "gui/packages/wel/ModflowWELPolylineDialog.h"
#include "gui/packages/wel/WELFieldForms.h"
#include "core/model/ModelPackageSet.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

ModflowWELShapeDialog::ModflowWELShapeDialog(ModelPackageSet* packages, Shape shape, const QList<double>& conc,
                                               double rate, double density, int parameterNumber, QWidget* parent,
                                               const QString& settingsFile)
    : ModflowRecordShapeDialog(packages ? packages->typedPackage(PackageKind::WEL) : nullptr, shape,
                               WELFieldForms::forms(), conc, parent, settingsFile)
{
    // The texts supply the heading over the value rows.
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
    // Values go in by row order, rate, parameter number, density, which differs from the order of
    // the constructor's arguments.
    SetValues({rate, double(parameterNumber), density});
}

bool ModflowWELShapeDialog::ShowValues()
{
    // With no form there is nothing to show, which counts as success; ValidateInput still fails in
    // that state.
    if (!leInjectionRate)
        return true;
    zeroMissingConcentrations();
    return showTakenValues();
}

void ModflowWELShapeDialog::SetApplyButtonsVisible(bool visible)
{
    // The null test lets this run on a dialog without a form.
    for (QPushButton* button : {pbApplyQ, pbApplyD, pbApplyPN, pbApplyConc})
        if (button)
            button->setVisible(visible);
}

bool ModflowWELShapeDialog::edit(ZModflowListPackage<ZModflowWELCell>& package, Request& request, QWidget* parent)
{
    // The request lists rate, density, parameter number. QList::value gives 0 for a position the
    // list does not have, so a short list opens with zeros.
    const QList<double>& stored = request.values;
    return editRequest<ModflowWELShapeDialog, ModflowWELPolygonDialog, ModflowWELPolylineDialog>(
               request, parent, packageSettingsFile(&package), true, packageSetOf(&package), request.conc,
               stored.value(0), stored.value(1), shownParameterNumber(stored.value(2)))
           != nullptr;
}

#include "packages/ModflowWellShapeDialog.h"

#include "common/ModflowCell.h"
#include "model/ZModflowData.h"
#include "packages/ModflowWellPolygonDialog.h"
#include "packages/ModflowWellPolylineDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {

ZModflowPackage* wellPackage(ZModflowData* model)
{
    return model ? dynamic_cast<ZModflowWELPackage*>(model->GetWELPackage()) : nullptr;
}

}  // namespace

ModflowWellShapeDialog::ModflowWellShapeDialog(ZModflowData* model, Shape shape, const QList<double>& conc,
                                               double rate, double density, int parameterNumber, QWidget* parent)
    : ModflowListShapeDialog(model, wellPackage(model), shape, {2, 3}, conc, parent),
      m_rate(rate),
      m_density(density),
      m_parameterNumber(parameterNumber)
{
    buildForm(textsOf(ZModflowData::PackageKind::WEL));
}

void ModflowWellShapeDialog::buildForm(const ShapeTexts& texts)
{
    if (!startForm(QStringLiteral("Well Package")))
        return;
    QGroupBox* settings =
        settingsGroup(QStringLiteral("Simulation Settings"), QString(), QString(), {createConcBox()}, Qt::Horizontal);
    startValues(texts.groupTitle);
    addValueRows(texts.rateLabel, texts.densityTip);
    finishForm(settings, {cbConc});
    ShowValues();
}

void ModflowWellShapeDialog::addValueRows(const QString& rateLabel, const QString& densityTip)
{
    const QString rateTip =
        QStringLiteral("Enter a positive value for injection rate. Enter a negative value for extraction rate.");
    const QString numberTip =
        QStringLiteral("This is used to group cells, where the flow \nrate Q is to be estimated by PEST.");
    using Self = ModflowWellShapeDialog;
    leInjectionRate = lineEdit("leInjectionRate", rateTip);
    pbApplyQ = addRow(label(rateLabel, rateTip), leInjectionRate, "pbApplyQ", &Self::ApplyQClicked);
    createParameterBox(numberTip);
    addParameterRow(label(QStringLiteral("Parameter Number (PEST) [-]:"), numberTip));
    leFluidDensity = lineEdit("leFluidDensity", densityTip);
    pbApplyD = addRow(label(superscript(QStringLiteral("Water Density (SEAWAT) [ML"), QStringLiteral("-3"),
                                        QStringLiteral("]:")),
                            densityTip),
                      leFluidDensity, "pbApplyD", &Self::ApplyDClicked);
    addConcRow(label(superscript(QStringLiteral("Concentration (MT3D/SEAWAT) [ML"), QStringLiteral("-3"),
                                 QStringLiteral("]:")),
                     QStringLiteral("These values are used by the SSM package of MT3D and SEAWAT.")));
}

bool ModflowWellShapeDialog::ShowValues()
{
    if (!leInjectionRate)
        return true;
    leInjectionRate->setText(shownText(m_rate));
    leFluidDensity->setText(shownText(m_density));
    sbParameterNumber->setValue(m_parameterNumber);
    zeroMissingConcentrations();
    leInjectionRate->selectAll();
    leInjectionRate->setFocus();
    return true;
}

void ModflowWellShapeDialog::SetApplyButtonsVisible(bool visible)
{
    for (QPushButton* button : {pbApplyQ, pbApplyD, pbApplyPN, pbApplyConc})
        if (button)
            button->setVisible(visible);
}

bool ModflowWellShapeDialog::CheckInjectionRate()
{
    return checkField(leInjectionRate, -kLargestValue, QStringLiteral("Injection rate must be a numeric value."));
}

bool ModflowWellShapeDialog::CheckFluidDensity()
{
    return checkField(leFluidDensity, 0.0, QStringLiteral("Fluid density must be >= 0."));
}

bool ModflowWellShapeDialog::ValidateInput()
{
    return leInjectionRate && CheckInjectionRate() && CheckFluidDensity();
}

void ModflowWellShapeDialog::ApplyQClicked()
{
    applyChecked(CheckInjectionRate(), 0, leInjectionRate);
}

void ModflowWellShapeDialog::ApplyDClicked()
{
    applyChecked(CheckFluidDensity(), 1, leFluidDensity);
}

bool ModflowWellShapeDialog::edit(ZModflowListPackage<ZModflowWell>& package, ZModflowWELPackage::ShapeEditRequest& request)
{
    const QList<double> stored = request.values;
    const double rate = stored.value(0), density = stored.value(1);
    const int number = shownParameterNumber(stored.value(2));
    auto dialog = dialogFor<ModflowWellShapeDialog, ModflowWellPolygonDialog, ModflowWellPolylineDialog>(
        request, package.model, request.conc, rate, density, number);
    if (!dialog)
        return false;
    dialog->SetApplyButtonsVisible(true);
    dialog->leInjectionRate->setFocus();
    if (dialog->exec() != QDialog::Accepted)
        return false;
    const int shownNumber = dialog->sbParameterNumber->value();
    const bool numberKept = shownNumber == number && stored.value(2) != ModflowCell::NoValue;
    storeValues(request.values, {editedValue(dialog->leInjectionRate->text(), rate),
                                 editedValue(dialog->leFluidDensity->text(), density),
                                 numberKept ? stored.value(2) : double(shownNumber)});
    dialog->storeSettings(request);
    return true;
}

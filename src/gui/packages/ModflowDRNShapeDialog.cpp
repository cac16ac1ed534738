#include "packages/ModflowDRNShapeDialog.h"

#include "model/ZModflowData.h"
#include "packages/ModflowDRNPolygonDialog.h"
#include "packages/ModflowDRNPolylineDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {

ZModflowPackage* drainPackage(ZModflowData* model)
{
    return model ? dynamic_cast<ZModflowDRNPackage*>(model->GetDRNPackage()) : nullptr;
}

}  // namespace

ModflowDRNShapeDialog::ModflowDRNShapeDialog(ZModflowData* model, Shape shape, QWidget* parent)
    : ModflowListShapeDialog(model, drainPackage(model), shape, {ParameterNumber, -1}, {}, parent)
{
    buildForm(textsOf(ZModflowData::PackageKind::DRN));
}

void ModflowDRNShapeDialog::buildForm(const ShapeTexts& texts)
{
    if (!startForm(QStringLiteral("Drain Package"), QSize(texts.width, texts.height)))
        return;
    createAutoLayerBox(texts);
    groupBox_5 = startValues(texts.groupTitle, QStringLiteral("groupBox_5"));
    if (polygonForm())
        addGridHeader(cbAutoLayerNumber);
    else
        groupBox_4 = settingsGroup(QStringLiteral("Polyline Properties"), QStringLiteral("groupBox_4"), QString(),
                                   {cbAutoLayerNumber}, Qt::Horizontal);
    addValueRows(texts);
    finishForm(groupBox_4, {cbAutoLayerNumber});
}

void ModflowDRNShapeDialog::addValueRows(const ShapeTexts& texts)
{
    const QString elevationTip = QStringLiteral("Elevation of the drain");
    const QString bottomTip = QStringLiteral("Elevation of the drain bottom. Used by SEAWAT");
    using Self = ModflowDRNShapeDialog;
    conductanceLabel = conductanceLabelFor(texts);
    leCd = conductanceFieldFor(texts);
    pbApplyCd = addRow(conductanceLabel, leCd, "pbApplyCd", &Self::ApplyCdClicked);
    leElevation = lineEdit("leElevation", elevationTip);
    pbApplyElevation =
        addRow(label(QStringLiteral("<html><head/><body><p>Drain Elevation (hd) [L]:</p></body></html>"), elevationTip),
               leElevation, "pbApplyElevation", &Self::ApplyElevationClicked);
    leBottomElevation = lineEdit("leBottomElevation", bottomTip);
    pbApplyBottomElevation = addRow(label(QStringLiteral("Elevation of Drain Bottom (SEAWAT) [L]:"), bottomTip),
                                    leBottomElevation, "pbApplyBottomElevation", &Self::ApplyBottomElevationClicked);
    createParameterBox();
    sbParameterNumber->setToolTip(QStringLiteral("Used by PEST for estimating the drain Hydraulic Conductance. "));
    sbParameterNumber->setWhatsThis(QStringLiteral("Used by PEST for estimating the drain Hydraulic Conductance."));
    addParameterRow(label(QStringLiteral("Parameter Number (PEST) [-]:"),
                          QStringLiteral("Used by PEST for parameter estimation")));
}

bool ModflowDRNShapeDialog::SetValues(const QList<double>& values)
{
    if (values.size() < 4)
        return false;
    m_conductance = values.at(0);
    m_elevation = values.at(1);
    m_parameterNumber = shownParameterNumber(values.at(2));
    m_bottomElevation = values.at(3);
    return UpdateDialog();
}

bool ModflowDRNShapeDialog::UpdateDialog()
{
    if (!leCd)
        return true;
    leCd->setText(shownText(m_conductance));
    leElevation->setText(shownText(m_elevation));
    leBottomElevation->setText(shownText(m_bottomElevation));
    sbParameterNumber->setValue(m_parameterNumber);
    leCd->selectAll();
    leCd->setFocus();
    return true;
}

bool ModflowDRNShapeDialog::CheckConductance()
{
    return checkField(leCd, 0.0, QStringLiteral("Hydraulic Conductance must be >= 0."));
}

bool ModflowDRNShapeDialog::CheckElevation()
{
    return checkField(leElevation, -kLargestValue, QStringLiteral("Elevation must be a numeric value."));
}

bool ModflowDRNShapeDialog::CheckBottomElevation()
{
    return checkField(leBottomElevation, -kLargestValue, QStringLiteral("Bottom elevation must be a numeric value."));
}

bool ModflowDRNShapeDialog::CheckInput()
{
    return leCd && CheckConductance() && CheckElevation() && CheckBottomElevation();
}

void ModflowDRNShapeDialog::ApplyCdClicked()
{
    applyChecked(CheckConductance(), Conductance, leCd);
}

void ModflowDRNShapeDialog::ApplyElevationClicked()
{
    applyChecked(CheckElevation(), Elevation, leElevation);
}

void ModflowDRNShapeDialog::ApplyBottomElevationClicked()
{
    applyChecked(CheckBottomElevation(), BottomElevation, leBottomElevation);
}

bool ModflowDRNShapeDialog::edit(ZModflowListPackage<ZModflowDRNCell>& package, ZModflowDRNPackage::ShapeEditRequest& request)
{
    auto dialog = dialogFor<ModflowDRNShapeDialog, ModflowDRNPolygonDialog, ModflowDRNPolylineDialog>(request,
                                                                                                      package.model);
    if (!dialog)
        return false;
    const QList<double>& v = request.values;
    dialog->SetValues({shownValue(v, Conductance), shownValue(v, Elevation), shownValue(v, ParameterNumber),
                       shownValue(v, BottomElevation)});
    if (dialog->exec() != QDialog::Accepted)
        return false;
    storeValues(request.values, {dialog->leCd->text().toDouble(), dialog->leElevation->text().toDouble(),
                                 dialog->leBottomElevation->text().toDouble(),
                                 double(dialog->sbParameterNumber->value())});
    dialog->storeSettings(request);
    return true;
}

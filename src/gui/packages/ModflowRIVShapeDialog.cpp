#include "packages/ModflowRIVShapeDialog.h"

#include "model/ZModflowData.h"
#include "packages/ModflowRIVPolygonDialog.h"
#include "packages/ModflowRIVPolylineDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

QString riverSubscript(const QString& before, const QString& sub, const QString& after)
{
    return QStringLiteral("<html><head/><body><p><span style=\" font-size:9pt;\">%1</span><span style=\" "
                          "font-size:9pt; vertical-align:sub;\">%2</span><span style=\" font-size:9pt;\">%3</span>"
                          "</p></body></html>")
        .arg(before, sub, after);
}

ZModflowPackage* riverPackage(ZModflowData* model)
{
    return model ? dynamic_cast<ZModflowRIVPackage*>(model->GetRIVPackage()) : nullptr;
}

}  // namespace

ModflowRIVShapeDialog::ModflowRIVShapeDialog(ZModflowData* model, Shape shape, const QList<double>& conc,
                                             QWidget* parent)
    : ModflowListShapeDialog(model, riverPackage(model), shape, {ParameterNumber, Concentrations}, conc, parent)
{
    buildForm(textsOf(ZModflowData::PackageKind::RIV));
}

void ModflowRIVShapeDialog::buildForm(const ShapeTexts& texts)
{
    if (!startForm(QStringLiteral("River Package"), QSize(texts.width, texts.height)))
        return;
    createAutoLayerBox(texts);
    createConcBox();
    groupBox_6 = settingsGroup(QStringLiteral("Simulation Settings"), QStringLiteral("groupBox_6"),
                               QStringLiteral("Simulation Settings apply to the entire simulation."),
                               {cbAutoLayerNumber, cbConc}, Qt::Vertical);
    groupBox_4 = startValues(texts.groupTitle, QStringLiteral("groupBox_4"));
    addValueRows(texts);
    QList<QWidget*> trailing{cbAutoLayerNumber};
    if (texts.concBoxInTabOrder)
        trailing << cbConc;
    finishForm(groupBox_6, trailing);
}

void ModflowRIVShapeDialog::addValueRows(const ShapeTexts& texts)
{
    const QString stageTip = QStringLiteral("Hydraulic head in the river ");
    const QString bottomTip = QStringLiteral("Elevation of the bottom of the riverbed");
    const QString thicknessTip = QStringLiteral("This value is used by SEAWAT to appropriately include the effects of "
                                                "variable-density river leakage.");
    using Self = ModflowRIVShapeDialog;
    conductanceLabel = conductanceLabelFor(texts);
    leCd = conductanceFieldFor(texts);
    pbApplyCd = addRow(conductanceLabel, leCd, "pbApplyCd", &Self::ApplyCdClicked);
    leStage = lineEdit("leStage", stageTip);
    pbApplyStage = addRow(label(riverSubscript(QStringLiteral("River Stage (h"), QStringLiteral("riv"),
                                               QStringLiteral(") [L]:")),
                                stageTip),
                          leStage, "pbApplyStage", &Self::ApplyStageClicked);
    leRiverbedBottomElevation = lineEdit("leRiverbedBottomElevation", bottomTip);
    pbApplyRiverbedBottomElevation =
        addRow(label(riverSubscript(QStringLiteral("Elevation of the Riverbed Bottom (B"), QStringLiteral("riv"),
                                    QStringLiteral(") [L]:")),
                     bottomTip),
               leRiverbedBottomElevation, "pbApplyRiverbedBottomElevation", &Self::ApplyRiverbedBottomElevationClicked);
    createParameterBox(QStringLiteral("Used by PEST for estimating the Hydraulic Conductance"));
    addParameterRow(label(QStringLiteral("Parameter Number (PEST) [-]:"),
                          QStringLiteral("Used by PEST for parameter estimation")));
    leRiverbedThickness = lineEdit("leRiverbedThickness", thicknessTip);
    pbApplyRiverbedThickness = addRow(label(QStringLiteral("Thickness of Riverbed Sediments (SEAWAT) [L]:"), thicknessTip),
                                      leRiverbedThickness, "pbApplyRiverbedThickness",
                                      &Self::ApplyRiverbedThicknessClicked);
    leRiverWaterDensity = lineEdit("leRiverWaterDensity");
    pbApplyRiverWaterDensity =
        addRow(label(superscript(QStringLiteral("River Water Density (SEAWAT) [ML"), QStringLiteral("-3"),
                                 QStringLiteral("]:"))),
               leRiverWaterDensity, "pbApplyRiverWaterDensity", &Self::ApplyRiverWaterDensityClicked);
    addConcRow(label(superscript(QStringLiteral("Concentration (MT3D/SEAWAT) [ML"), QStringLiteral("-3"),
                                 QStringLiteral("]:")),
                     QStringLiteral("These values are used by the SSM package of MT3D and SEAWAT.")));
    pbConc->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

bool ModflowRIVShapeDialog::SetValues(const QList<double>& values)
{
    if (values.size() < 6)
        return false;
    m_conductance = values.at(0);
    m_stage = values.at(1);
    m_riverbedBottom = values.at(2);
    m_parameterNumber = shownParameterNumber(values.at(3));
    m_sedimentThickness = values.at(4);
    m_waterDensity = values.at(5);
    return UpdateDialog();
}

// Concentrations without a value stay without one here: the concentration editor shows them as
// 0, and only an edit there changes them.
bool ModflowRIVShapeDialog::UpdateDialog()
{
    if (!leCd)
        return true;
    leCd->setText(shownText(m_conductance));
    leStage->setText(shownText(m_stage));
    leRiverbedBottomElevation->setText(shownText(m_riverbedBottom));
    leRiverbedThickness->setText(shownText(m_sedimentThickness));
    leRiverWaterDensity->setText(shownText(m_waterDensity));
    sbParameterNumber->setValue(m_parameterNumber);
    leCd->selectAll();
    leCd->setFocus();
    return true;
}

bool ModflowRIVShapeDialog::CheckConductance()
{
    return checkField(leCd, 0.0, QStringLiteral("Hydraulic Conductance must be >= 0."));
}

bool ModflowRIVShapeDialog::CheckStage()
{
    return checkField(leStage, -kLargestValue, QStringLiteral("River Stage must be a numeric value."));
}

bool ModflowRIVShapeDialog::CheckRiverbedBottom()
{
    return checkField(leRiverbedBottomElevation, -kLargestValue,
                      QStringLiteral("Elevation of the Riverbed Bottom must be a numeric value."));
}

bool ModflowRIVShapeDialog::CheckRiverbedThickness()
{
    return checkField(leRiverbedThickness, 0.0, QStringLiteral("Thickness of Riverbed Sediments must be >= 0."));
}

bool ModflowRIVShapeDialog::CheckWaterDensity()
{
    return checkField(leRiverWaterDensity, 0.0, QStringLiteral("Density of River Water must be >= 0."));
}

bool ModflowRIVShapeDialog::CheckInput()
{
    return leCd && CheckConductance() && CheckStage() && CheckRiverbedBottom() && CheckRiverbedThickness()
           && CheckWaterDensity();
}

void ModflowRIVShapeDialog::ApplyCdClicked()
{
    applyChecked(CheckConductance(), Conductance, leCd);
}

void ModflowRIVShapeDialog::ApplyStageClicked()
{
    applyChecked(CheckStage(), Stage, leStage);
}

void ModflowRIVShapeDialog::ApplyRiverbedBottomElevationClicked()
{
    applyChecked(CheckRiverbedBottom(), RiverbedBottom, leRiverbedBottomElevation);
}

void ModflowRIVShapeDialog::ApplyRiverbedThicknessClicked()
{
    applyChecked(CheckRiverbedThickness(), Thickness, leRiverbedThickness);
}

void ModflowRIVShapeDialog::ApplyRiverWaterDensityClicked()
{
    applyChecked(CheckWaterDensity(), Density, leRiverWaterDensity);
}

bool ModflowRIVShapeDialog::edit(ZModflowListPackage<ZModflowRiverCell>& package,
                                 ZModflowRIVPackage::ShapeEditRequest& request)
{
    auto dialog = dialogFor<ModflowRIVShapeDialog, ModflowRIVPolygonDialog, ModflowRIVPolylineDialog>(
        request, package.model, request.conc);
    if (!dialog)
        return false;
    const QList<double>& v = request.values;
    dialog->SetValues({shownValue(v, Conductance), shownValue(v, Stage), shownValue(v, RiverbedBottom),
                       shownValue(v, ParameterNumber), shownValue(v, Thickness), shownValue(v, Density)});
    if (dialog->exec() != QDialog::Accepted)
        return false;
    storeValues(request.values, {dialog->leCd->text().toDouble(), dialog->leStage->text().toDouble(),
                                 dialog->leRiverbedBottomElevation->text().toDouble(),
                                 dialog->leRiverbedThickness->text().toDouble(),
                                 dialog->leRiverWaterDensity->text().toDouble(),
                                 double(dialog->sbParameterNumber->value())});
    dialog->storeSettings(request);
    return true;
}

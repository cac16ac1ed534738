/*
 * Builds and runs the form in which the GHB values of a polygon or polyline vertex are edited. The
 * static edit() picks the dialog for the request, loads it through SetValues, runs it modally and,
 * after OK, copies the fields back into the request. Each Apply button checks its own field and
 * then passes it on with the field's position in the package's shape order. A null leCd means that
 * the form was not built, and the methods that read or fill the whole form test for it first.
 */
#include "packages/ModflowGHBShapeDialog.h"

#include "model/ZModflowData.h"
#include "packages/ModflowGHBPolygonDialog.h"
#include "packages/ModflowGHBPolylineDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// Gives null without a model and also when the model's package is not a ZModflowGHBPackage, since
// dynamic_cast yields null in both cases.
ZModflowPackage* ghbPackage(ZModflowData* model)
{
    return model ? dynamic_cast<ZModflowGHBPackage*>(model->GetGHBPackage()) : nullptr;
}

}  // namespace

ModflowGHBShapeDialog::ModflowGHBShapeDialog(ZModflowData* model, Shape shape, const QList<double>& conc,
                                             QWidget* parent)
    : ModflowListShapeDialog(model, ghbPackage(model), shape, {ZModflowGHBPackage::ParameterNumber, 5}, conc, parent)
{
    buildForm(textsOf(ZModflowData::PackageKind::GHB));
}

// When startForm refuses, the method leaves before any field exists, so leCd stays null. The check
// boxes are created before the lists naming them, because those lists take the pointers as they
// are at that moment.
void ModflowGHBShapeDialog::buildForm(const ShapeTexts& texts)
{
    if (!startForm(QStringLiteral("General-Head Boundary Package"), QSize(texts.width, texts.height)))
        return;
    createAutoLayerBox(texts);
    createConcBox();
    QGroupBox* settings = settingsGroup(QStringLiteral("Simulation Settings"), QStringLiteral("groupBox_4"),
                                        QStringLiteral("Simulation Settings apply to the entire simulation."),
                                        {cbAutoLayerNumber, cbConc}, Qt::Horizontal);
    groupBox_5 = startValues(texts.groupTitle, QStringLiteral("groupBox_5"));
    addValueRows(texts);
    finishForm(settings, {cbAutoLayerNumber, cbConc});
}

// The rows appear in the order of the addRow calls. Each call ties a field to its Apply button and
// slot, so a new value needs its row here as well as a place in SetValues, ShowValues and
// shapeValues.
void ModflowGHBShapeDialog::addValueRows(const ShapeTexts& texts)
{
    using Self = ModflowGHBShapeDialog;
    conductanceLabel = conductanceLabelFor(texts);
    leCd = conductanceFieldFor(texts);
    pbApplyCd = addRow(conductanceLabel, leCd, "pbApplyCd", &Self::ApplyCdClicked);
    leHead = lineEdit("leHead");
    pbApplyHead = addRow(label(texts.headLabel), leHead, "pbApplyHead", &Self::ApplyHeadClicked);
    createParameterBox();
    addParameterRow(label(QStringLiteral("Parameter Number (PEST) [-]:")));
    leGHBElevation = lineEdit("leGHBElevation");
    pbApplyGHBElevation = addRow(label(QStringLiteral("GHB Elevation (SEAWAT) [L]:")), leGHBElevation,
                                 "pbApplyGHBElevation", &Self::ApplyGHBElevationClicked);
    leWaterDensity = lineEdit("leWaterDensity");
    pbApplyWaterDensity = addRow(label(superscript(QStringLiteral("Water Density at GHB (SEAWAT) [ML"),
                                                   QStringLiteral("-3"), QStringLiteral("]:"))),
                                 leWaterDensity, "pbApplyWaterDensity", &Self::ApplyWaterDensityClicked);
    addConcRow(label(superscript(QStringLiteral("Concentration (MT3D/SEAWAT) [ML"), QStringLiteral("-3"),
                                 QStringLiteral("]:"))));
}

// The order here differs from that of shapeValues, so its result can't be fed back in. {10, 5, 2,
// 0, 1000} means parameter 2, elevation 0 and density 1000, and shapeValues returns {10, 5, 0,
// 1000, 2} for it.
bool ModflowGHBShapeDialog::SetValues(const QList<double>& values)
{
    if (values.size() < 5)
        return false;
    m_cd = values.at(0);
    m_head = values.at(1);
    m_parameterNumber = shownParameterNumber(values.at(2));
    m_elevation = values.at(3);
    m_density = values.at(4);
    return ShowValues();
}

// Without a form there is nothing to fill and the call still counts as done; the members keep the
// values.
bool ModflowGHBShapeDialog::ShowValues()
{
    if (!leCd)
        return true;
    leCd->setText(shownText(m_cd));
    leHead->setText(shownText(m_head));
    leGHBElevation->setText(shownText(m_elevation));
    leWaterDensity->setText(shownText(m_density));
    sbParameterNumber->setValue(m_parameterNumber);
    zeroMissingConcentrations();
    leCd->selectAll();
    leCd->setFocus();
    return true;
}

// The parameter number is cast because a braced list of doubles does not accept an int variable.
QList<double> ModflowGHBShapeDialog::shapeValues() const
{
    if (!leCd)
        return {};
    return {leCd->text().toDouble(), leHead->text().toDouble(), leGHBElevation->text().toDouble(),
            leWaterDensity->text().toDouble(), double(sbParameterNumber->value())};
}

bool ModflowGHBShapeDialog::CheckCd()
{
    return checkField(leCd, 0.0, QStringLiteral("Hydraulic Conductance must be >= 0."));
}

// The lower limit is the negative of the largest value, so heads below the datum pass; conductance
// and density stop at 0.
bool ModflowGHBShapeDialog::CheckHead()
{
    return checkField(leHead, -kLargestValue, QStringLiteral("Hydraulic Head must be a numeric value."));
}

bool ModflowGHBShapeDialog::CheckGHBElevation()
{
    return checkField(leGHBElevation, -kLargestValue, QStringLiteral("GHB Elevation must be a numeric value."));
}

bool ModflowGHBShapeDialog::CheckWaterDensity()
{
    return checkField(leWaterDensity, 0.0, QStringLiteral("Density of GHB Water must be >= 0."));
}

// The checks run from left to right and stop at the first that fails. Without a form the result is
// false.
bool ModflowGHBShapeDialog::CheckInputData()
{
    return leCd && CheckCd() && CheckHead() && CheckGHBElevation() && CheckWaterDensity();
}

// CheckCd runs before applyChecked is entered, as its argument. The other Apply slots work the
// same way.
void ModflowGHBShapeDialog::ApplyCdClicked()
{
    applyChecked(CheckCd(), ZModflowGHBPackage::Conductance, leCd);
}

void ModflowGHBShapeDialog::ApplyHeadClicked()
{
    applyChecked(CheckHead(), ZModflowGHBPackage::Head, leHead);
}

void ModflowGHBShapeDialog::ApplyGHBElevationClicked()
{
    applyChecked(CheckGHBElevation(), ZModflowGHBPackage::Elevation, leGHBElevation);
}

void ModflowGHBShapeDialog::ApplyWaterDensityClicked()
{
    applyChecked(CheckWaterDensity(), ZModflowGHBPackage::Density, leWaterDensity);
}

// After OK the concentrations come back as shown, an entry without a value as 0.
bool ModflowGHBShapeDialog::edit(ZModflowListPackage<ZModflowGHBCell>& package, ZModflowGHBPackage::ShapeEditRequest& request)
{
    auto dialog = dialogFor<ModflowGHBShapeDialog, ModflowGHBPolygonDialog, ModflowGHBPolylineDialog>(
        request, package.model, request.conc);
    if (!dialog)
        return false;
    // A reference into the request, read before storeValues changes the list further down. The
    // values are picked by position, because SetValues wants the parameter number third.
    const QList<double>& v = request.values;
    dialog->SetValues({shownValue(v, ZModflowGHBPackage::Conductance), shownValue(v, ZModflowGHBPackage::Head),
                       shownValue(v, ZModflowGHBPackage::ParameterNumber), shownValue(v, ZModflowGHBPackage::Elevation),
                       shownValue(v, ZModflowGHBPackage::Density)});
    if (dialog->exec() != QDialog::Accepted)
        return false;
    // shapeValues already follows the package's order, so no reordering is needed here. A
    // cancelled dialog returns before this and leaves the request's values as they were.
    storeValues(request.values, dialog->shapeValues());
    dialog->storeSettings(request);
    request.conc = dialog->concentrations();
    return true;
}

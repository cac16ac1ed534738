#include "packages/ModflowGHBDialog.h"

#include "model/ZModflowData.h"
#include "packages/ZModflowGHBPackage.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <limits>

ModflowGHBDialog::ModflowGHBDialog(ZModflowData* model, const QList<ZModflowGHBCell>& instances, int layer, int row,
                                   int column, QWidget* parent)
    : ModflowRecordCellDialog(model, instances, layer, row, column, parent)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowGHBDialog");
    m_closesQuietly = true;
    buildFields();
    connect(pbConc, &QPushButton::clicked, this, &ModflowGHBDialog::ConcClicked);
    finishForm(QStringLiteral("General-Head Boundary Package"), 525, 339);
    chainTabs({leCd, leHead, sbParameterNumber, leGHBElevation, leWaterDensity, pbConc}, true);
}

void ModflowGHBDialog::buildFields()
{
    leCd = createField("leCd");
    leHead = createField("leHead");
    leGHBElevation = createField("leGHBElevation");
    leWaterDensity = createField("leWaterDensity");
    createParameterBox(ZModflowGHBPackage::kParameterLimit);
    pbConc = new QPushButton(QStringLiteral("Edit..."));
    pbConc->setObjectName(QStringLiteral("pbConc"));
    pbConc->setAutoDefault(false);
    pbConc->setToolTip(QStringLiteral("Click to edit the concentration values for the SSM Package."));

    addFieldRow("Qlabel",
                QStringLiteral("<html><head/><body><p>Boundary Conductance [L<span style=\" vertical-align:super;\">2</span>"
                               "T<span style=\" vertical-align:super;\">-1</span>]:</p></body></html>"),
                leCd);
    addFieldRow("LabelStage", QStringLiteral("Hydraulic Head on Boundary  [L]:"), leHead);
    addFieldRow("Plabel", QStringLiteral("Parameter Number (PEST) [-]:"), sbParameterNumber);
    addFieldRow("RiverbedThicknessLabel", QStringLiteral("GHB Elevation (SEAWAT) [L]:"), leGHBElevation);
    addFieldRow("DensityLabel",
                QStringLiteral("<html><head/><body><p>Water Density at GHB (SEAWAT) [ML<span style=\" "
                               "vertical-align:super;\">-3</span>]:</p></body></html>"),
                leWaterDensity);
    addFieldRow("Plabel_2",
                QStringLiteral("<html><head/><body><p>Concentration (MT3D/SEAWAT) [ML<span style=\" "
                               "vertical-align:super;\">-3</span>]:</p></body></html>"),
                pbConc);
}

void ModflowGHBDialog::showFields(int index)
{
    const ZModflowGHBCell& c = m_instances.at(index);
    showValue(leCd, c.Cond);
    showValue(leHead, c.BHead);
    showValue(leGHBElevation, c.ElevationOfGHB);
    showValue(leWaterDensity, c.density);
    showParameter(c.parameterNumber);
}

void ModflowGHBDialog::saveFields(int index)
{
    ZModflowGHBCell& c = m_instances[index];
    saveValue(leCd, c.Cond);
    saveValue(leHead, c.BHead);
    saveValue(leGHBElevation, c.ElevationOfGHB);
    saveValue(leWaterDensity, c.density);
    saveParameter(c.parameterNumber);
}

void ModflowGHBDialog::appendNewInstance()
{
    m_instances.append(ZModflowGHBCell(m_layer, m_column, m_row, 0.0, 0.0, 0.0));
}

bool ModflowGHBDialog::CheckCd()
{
    return checkValue(leCd, 0.0, QStringLiteral("Hydraulic Conductance must be >= 0."));
}

bool ModflowGHBDialog::CheckHead()
{
    return checkValue(leHead, -std::numeric_limits<double>::max(), QStringLiteral("Hydraulic Head must be a numeric value."));
}

bool ModflowGHBDialog::CheckGHBElevation()
{
    return checkValue(leGHBElevation, -std::numeric_limits<double>::max(), QStringLiteral("GHB Elevation must be a numeric value."));
}

bool ModflowGHBDialog::CheckWaterDensity()
{
    return checkValue(leWaterDensity, 0.0, QStringLiteral("Density of GHB Water must be >= 0."));
}

bool ModflowGHBDialog::ValidateInput()
{
    return CheckCd() && CheckHead() && CheckGHBElevation() && CheckWaterDensity();
}

void ModflowGHBDialog::ConcClicked()
{
    editCurrentConcentrations();
}

QList<ZModflowGHBCell> ModflowGHBDialog::GetValidCells() const
{
    return placedRecords(m_instances, [](const ZModflowGHBCell& c) { return !(c.Cond <= 0.0); });
}

QWidget* ModflowGHBDialog::firstField()
{
    return leCd;
}

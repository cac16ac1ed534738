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
    leCd = createRecordField("leCd", "Cond");
    leHead = createRecordField("leHead", "BHead");
    leGHBElevation = createRecordField("leGHBElevation", "ElevationOfGHB");
    leWaterDensity = createRecordField("leWaterDensity", "density");
    createParameterBox(ZModflowGHBPackage::kParameterLimit);
    pbConc = new QPushButton(QStringLiteral("Edit..."));
    pbConc->setObjectName(QStringLiteral("pbConc"));
    pbConc->setAutoDefault(false);
    pbConc->setToolTip(QStringLiteral("Click to edit the concentration values for the SSM Package."));

    addFieldRow("Qlabel",
                QStringLiteral("<html><head/><body><p>Boundary Conductance [L<span style=\" vertical-align:super;\">2</span>"
                               "T<span style=\" vertical-align:super;\">-1</span>]:</p></body></html>"),
                leCd);
    addFieldRow("LabelStage", ZModflowGHBCell::fields().dialogLabel(ZModflowGHBCell::Values::Head), leHead);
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
    showRecordFields(m_instances.at(index));
}

void ModflowGHBDialog::saveFields(int index)
{
    saveRecordFields(m_instances[index]);
}

void ModflowGHBDialog::appendNewInstance()
{
    m_instances.append(ZModflowGHBCell(m_layer, m_column, m_row, 0.0, 0.0, 0.0));
}

bool ModflowGHBDialog::CheckCd()
{
    return checkRecordField(leCd);
}

bool ModflowGHBDialog::CheckHead()
{
    return checkRecordField(leHead);
}

bool ModflowGHBDialog::CheckGHBElevation()
{
    return checkRecordField(leGHBElevation);
}

bool ModflowGHBDialog::CheckWaterDensity()
{
    return checkRecordField(leWaterDensity);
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
    return keptRecords();
}

QWidget* ModflowGHBDialog::firstField()
{
    return leCd;
}

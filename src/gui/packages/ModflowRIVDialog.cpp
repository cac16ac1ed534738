#include "packages/ModflowRIVDialog.h"

#include "model/ZModflowData.h"
#include "packages/ListPackagePest.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <limits>

namespace {

QString riverDialogText(const char* text)
{
    return QCoreApplication::translate("ModflowRIVDialog", text);
}

QString riverSuperscript(const char* text)
{
    return QStringLiteral("<span style=\" vertical-align:super;\">%1</span>").arg(QLatin1String(text));
}

QString riverSubscript(const char* text)
{
    return QStringLiteral("<span style=\" vertical-align:sub;\">%1</span>").arg(QLatin1String(text));
}

QString riverRichLabel(const QString& text)
{
    return QStringLiteral("<html><head/><body><p>%1</p></body></html>").arg(text);
}

}  // namespace

ModflowRIVDialog::ModflowRIVDialog(ZModflowData* model, const QList<ZModflowRiverCell>& instances, int layer, int row,
                                   int column, QWidget* parent)
    : ModflowRecordCellDialog(model, instances, layer, row, column, parent)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowRIVDialog");
    m_closesQuietly = true;
    label->setText(riverDialogText("River Cell 1/1"));
    label->setToolTip(riverDialogText("The location is given in [layer, row, column]."));
    buildFields();
    connect(pbConc, &QPushButton::clicked, this, &ModflowRIVDialog::ConcClicked);
    finishForm(riverDialogText("River Package"), 492, 362);
    chainTabs({leCd, leStage, leRiverbedBottomElevation, leRiverbedThickness, sbParameterNumber, leRiverWaterDensity,
               pbConc},
              true);
}

void ModflowRIVDialog::buildFields()
{
    leCd = createRecordField("leCd", "Cond", riverDialogText("The hydraulic conductance of the riverbed at the current cell "));
    leStage = createRecordField("leStage", "Stage", riverDialogText("Hydraulic head in the river at the current cell "));
    leRiverbedBottomElevation = createRecordField(
        "leRiverbedBottomElevation", "Rbot", riverDialogText("Elevation of the bottom of the riverbed at the current cell "),
        riverDialogText("Elevation of the bottom of the riverbed at the current cell  "));
    const QString thicknessTip = riverDialogText(
        "This value is used by SEAWAT to appropriately include the effects of variable-density river leakage.");
    leRiverbedThickness = createRecordField("leRiverbedThickness", "RiverbedSedimentThickness", thicknessTip);
    createParameterBox(ListPackagePest::kParameterLimit);
    sbParameterNumber->setToolTip(riverDialogText("Used by PEST for estimating the Hydraulic Conductance"));
    sbParameterNumber->setWhatsThis(sbParameterNumber->toolTip());
    leRiverWaterDensity = createRecordField("leRiverWaterDensity", "density", riverDialogText("Density of the river water in the current cell"));
    pbConc = new QPushButton(riverDialogText("Edit..."));
    pbConc->setObjectName(QStringLiteral("pbConc"));
    pbConc->setAutoDefault(false);
    pbConc->setToolTip(riverDialogText("Click to edit the concentration values for the SSM Package."));
    pbConc->setWhatsThis(pbConc->toolTip());

    addFieldRow("Qlabel",
                riverRichLabel(riverDialogText("Riverbed Conductance (Criv) [L") + riverSuperscript("2")
                               + QStringLiteral("T") + riverSuperscript("-1") + QStringLiteral("]:")),
                leCd, riverDialogText("Hydraulic conductance of the riverbed at the current cell "));
    addFieldRow("LabelStage",
                riverRichLabel(riverDialogText("River Stage (h") + riverSubscript("riv") + QStringLiteral(") [L]:")),
                leStage, riverDialogText("Hydraulic head in the river at the current cell "));
    addFieldRow("Plabel_3",
                riverRichLabel(riverDialogText("Elevation of the Riverbed Bottom (B") + riverSubscript("riv")
                               + QStringLiteral(") [L]:")),
                leRiverbedBottomElevation, riverDialogText("Elevation of the bottom of the riverbed at the current cell "));
    addFieldRow("RiverbedThicknessLabel", riverDialogText("Thickness of Riverbed Sediments (SEAWAT) [L]:"),
                leRiverbedThickness, thicknessTip);
    addFieldRow("Plabel", riverDialogText("Parameter Number (PEST) [-]:"), sbParameterNumber,
                riverDialogText("Used by PEST"));
    addFieldRow("DensityLabel",
                riverRichLabel(riverDialogText("River Water Density (SEAWAT) [ML") + riverSuperscript("-3")
                               + QStringLiteral("]:")),
                leRiverWaterDensity, riverDialogText("Density of the river water in the current cell"));
    addFieldRow("Plabel_2",
                riverRichLabel(riverDialogText("Concentration (MT3D/SEAWAT) [ML") + riverSuperscript("-3")
                               + QStringLiteral("]:")),
                pbConc, riverDialogText("These values are used by the SSM package of MT3D and SEAWAT."));
}

void ModflowRIVDialog::showFields(int index)
{
    showRecordFields(m_instances.at(index));
}

void ModflowRIVDialog::saveFields(int index)
{
    saveRecordFields(m_instances[index]);
}

void ModflowRIVDialog::appendNewInstance()
{
    m_instances.append(ZModflowRiverCell(m_layer, m_column, m_row, 0.0, 0.0, 0.0, 0.0));
}

bool ModflowRIVDialog::CheckConductance()
{
    return checkRecordField(leCd);
}

bool ModflowRIVDialog::CheckStage()
{
    return checkRecordField(leStage);
}

bool ModflowRIVDialog::CheckRiverbedBottom()
{
    return checkRecordField(leRiverbedBottomElevation);
}

bool ModflowRIVDialog::CheckRiverbedThickness()
{
    return checkRecordField(leRiverbedThickness);
}

bool ModflowRIVDialog::CheckWaterDensity()
{
    return checkRecordField(leRiverWaterDensity);
}

bool ModflowRIVDialog::CheckInput()
{
    return CheckConductance() && CheckStage() && CheckRiverbedBottom() && CheckRiverbedThickness()
           && CheckWaterDensity();
}

void ModflowRIVDialog::ConcClicked()
{
    editCurrentConcentrations();
}

QList<ZModflowRiverCell> ModflowRIVDialog::GetCells() const
{
    return keptRecords();
}

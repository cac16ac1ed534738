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
    leCd = createField("leCd", riverDialogText("The hydraulic conductance of the riverbed at the current cell "));
    leStage = createField("leStage", riverDialogText("Hydraulic head in the river at the current cell "));
    leRiverbedBottomElevation = createField(
        "leRiverbedBottomElevation", riverDialogText("Elevation of the bottom of the riverbed at the current cell "),
        riverDialogText("Elevation of the bottom of the riverbed at the current cell  "));
    const QString thicknessTip = riverDialogText(
        "This value is used by SEAWAT to appropriately include the effects of variable-density river leakage.");
    leRiverbedThickness = createField("leRiverbedThickness", thicknessTip);
    createParameterBox(ListPackagePest::kParameterLimit);
    sbParameterNumber->setToolTip(riverDialogText("Used by PEST for estimating the Hydraulic Conductance"));
    sbParameterNumber->setWhatsThis(sbParameterNumber->toolTip());
    leRiverWaterDensity = createField("leRiverWaterDensity", riverDialogText("Density of the river water in the current cell"));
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
    const ZModflowRiverCell& c = m_instances.at(index);
    showValue(leCd, c.Cond);
    showValue(leStage, c.Stage);
    showValue(leRiverbedBottomElevation, c.Rbot);
    showValue(leRiverbedThickness, c.RiverbedSedimentThickness);
    showValue(leRiverWaterDensity, c.density);
    showParameter(c.parameterNumber);
}

void ModflowRIVDialog::saveFields(int index)
{
    ZModflowRiverCell& c = m_instances[index];
    saveValue(leCd, c.Cond);
    saveValue(leStage, c.Stage);
    saveValue(leRiverbedBottomElevation, c.Rbot);
    saveValue(leRiverbedThickness, c.RiverbedSedimentThickness);
    saveValue(leRiverWaterDensity, c.density);
    saveParameter(c.parameterNumber);
}

void ModflowRIVDialog::appendNewInstance()
{
    m_instances.append(ZModflowRiverCell(m_layer, m_column, m_row, 0.0, 0.0, 0.0, 0.0));
}

bool ModflowRIVDialog::CheckConductance()
{
    return checkValue(leCd, 0.0, riverDialogText("Hydraulic Conductance must be >= 0."));
}

bool ModflowRIVDialog::CheckStage()
{
    return checkValue(leStage, -std::numeric_limits<double>::max(),
                      riverDialogText("River Stage must be a numeric value."));
}

bool ModflowRIVDialog::CheckRiverbedBottom()
{
    return checkValue(leRiverbedBottomElevation, -std::numeric_limits<double>::max(),
                      riverDialogText("Elevation of the Riverbed Bottom must be a numeric value."));
}

bool ModflowRIVDialog::CheckRiverbedThickness()
{
    return checkValue(leRiverbedThickness, 0.0, riverDialogText("Thickness of Riverbed Sediments must be >= 0."));
}

bool ModflowRIVDialog::CheckWaterDensity()
{
    return checkValue(leRiverWaterDensity, 0.0, riverDialogText("Density of River Water must be >= 0."));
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
    return placedRecords(m_instances, [](const ZModflowRiverCell& c) { return c.Cond > 0.0; });
}

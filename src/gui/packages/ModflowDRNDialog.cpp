#include "packages/ModflowDRNDialog.h"

#include "model/ZModflowData.h"
#include "packages/ListPackagePest.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <limits>

namespace {

QString drainDialogText(const char* text)
{
    return QCoreApplication::translate("ModflowDRNDialog", text);
}

}  // namespace

ModflowDRNDialog::ModflowDRNDialog(ZModflowData* model, const QList<ZModflowDRNCell>& instances, int layer, int row,
                                   int column, QWidget* parent)
    : ModflowRecordCellDialog(model, instances, layer, row, column, parent)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowDRNDialog");
    m_closesQuietly = true;
    label->setText(drainDialogText("Drain Cell 1/1"));
    label->setToolTip(drainDialogText("The location is given in [layer, row, column]."));
    buildFields();
    finishForm(drainDialogText("Drain Package"), 487, 237);
    // The frame's transport settings hold only the concentration box, which drains do not have.
    cbConc->parentWidget()->hide();
    chainTabs({leCd, leElevation, leBottomElevation, sbParameterNumber}, false);
}

void ModflowDRNDialog::buildFields()
{
    const QString conductanceTip = drainDialogText("Hydraulic conductance of the drain at the current cell ");
    const QString elevationTip = drainDialogText("Elevation of the drain at the current cell ");
    const QString bottomTip = drainDialogText("Elevation of the drain bottom at the current cell. Used by SEAWAT");
    leCd = createRecordField("leCd", "Cond", conductanceTip);
    leElevation = createRecordField("leElevation", "Elevation", elevationTip);
    leBottomElevation = createRecordField("leBottomElevation", ZModflowDRNCell::Values::BottomElevation, bottomTip);
    createParameterBox(ListPackagePest::kParameterLimit);
    sbParameterNumber->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    sbParameterNumber->setToolTip(drainDialogText("Used by PEST for estimating the drain Hydraulic Conductance. "));
    sbParameterNumber->setWhatsThis(drainDialogText("Used by PEST for estimating the drain Hydraulic Conductance."));

    addFieldRow("Qlabel",
                QStringLiteral("<html><head/><body><p>%1<span style=\" vertical-align:super;\">2</span>T"
                               "<span style=\" vertical-align:super;\">-1</span>]:</p></body></html>")
                    .arg(drainDialogText("Drain Conductance (Cd) [L")),
                leCd, conductanceTip);
    addFieldRow("Plabel_2",
                QStringLiteral("<html><head/><body><p>%1</p></body></html>").arg(drainDialogText("Drain Elevation (hd) [L]:")),
                leElevation, elevationTip);
    addFieldRow("DensityLabel", drainDialogText("Elevation of Drain Bottom (SEAWAT) [L]:"), leBottomElevation, bottomTip);
    addFieldRow("Plabel", drainDialogText("Parameter Number (PEST) [-]:"), sbParameterNumber,
                drainDialogText("Used by PEST"));
}

void ModflowDRNDialog::showFields(int index)
{
    showRecordFields(m_instances.at(index));
}

void ModflowDRNDialog::saveFields(int index)
{
    saveRecordFields(m_instances[index]);
}

void ModflowDRNDialog::appendNewInstance()
{
    ZModflowDRNCell drain;
    drain.Layer = m_layer;
    drain.Row = m_row;
    drain.Column = m_column;
    m_instances.append(drain);
}

bool ModflowDRNDialog::CheckConductance()
{
    return checkRecordField(leCd);
}

bool ModflowDRNDialog::CheckElevation()
{
    return checkRecordField(leElevation);
}

bool ModflowDRNDialog::CheckBottomElevation()
{
    return checkRecordField(leBottomElevation);
}

bool ModflowDRNDialog::CheckInput()
{
    return CheckConductance() && CheckElevation() && CheckBottomElevation();
}

QList<ZModflowDRNCell> ModflowDRNDialog::GetCells() const
{
    return keptRecords();
}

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
    : ModflowListCellDialog(model, layer, row, column, parent), m_instances(instances)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowDRNDialog");
    label->setText(drainDialogText("Drain Cell 1/1"));
    label->setToolTip(drainDialogText("The location is given in [layer, row, column]."));
    buildFields();
    sbParameterNumber->setMaximum(ListPackagePest::kParameterLimit - 1);
    finishForm(drainDialogText("Drain Package"), 487, 237);
    // The frame's transport settings hold only the concentration box, which drains do not have.
    cbConc->parentWidget()->hide();
    const QList<QWidget*> order{leCd, leElevation, leBottomElevation, sbParameterNumber, comboBox,
                                pbPrevious, pbNext, pbActions, pbOK, pbCancel};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));
}

void ModflowDRNDialog::buildFields()
{
    auto lineEdit = [](const char* name, const QString& tip) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QLatin1String(name));
        edit->setToolTip(tip);
        edit->setWhatsThis(tip);
        return edit;
    };
    const QString conductanceTip = drainDialogText("Hydraulic conductance of the drain at the current cell ");
    const QString elevationTip = drainDialogText("Elevation of the drain at the current cell ");
    const QString bottomTip = drainDialogText("Elevation of the drain bottom at the current cell. Used by SEAWAT");
    leCd = lineEdit("leCd", conductanceTip);
    leElevation = lineEdit("leElevation", elevationTip);
    leBottomElevation = lineEdit("leBottomElevation", bottomTip);
    sbParameterNumber = new QSpinBox;
    sbParameterNumber->setObjectName(QStringLiteral("sbParameterNumber"));
    sbParameterNumber->setMinimumWidth(60);
    sbParameterNumber->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    sbParameterNumber->setMaximum(99999);
    sbParameterNumber->setToolTip(drainDialogText("Used by PEST for estimating the drain Hydraulic Conductance. "));
    sbParameterNumber->setWhatsThis(drainDialogText("Used by PEST for estimating the drain Hydraulic Conductance."));

    struct Row {
        const char* name;
        QString text;
        QString tip;
        QWidget* field;
    };
    const Row rows[] = {
        {"Qlabel",
         QStringLiteral("<html><head/><body><p>%1<span style=\" vertical-align:super;\">2</span>T"
                        "<span style=\" vertical-align:super;\">-1</span>]:</p></body></html>")
             .arg(drainDialogText("Drain Conductance (Cd) [L")),
         conductanceTip, leCd},
        {"Plabel_2",
         QStringLiteral("<html><head/><body><p>%1</p></body></html>").arg(drainDialogText("Drain Elevation (hd) [L]:")),
         elevationTip, leElevation},
        {"DensityLabel", drainDialogText("Elevation of Drain Bottom (SEAWAT) [L]:"), bottomTip, leBottomElevation},
        {"Plabel", drainDialogText("Parameter Number (PEST) [-]:"), drainDialogText("Used by PEST"), sbParameterNumber},
    };
    int line = 0;
    for (const Row& row : rows) {
        auto* text = new QLabel(row.text);
        text->setObjectName(QLatin1String(row.name));
        text->setToolTip(row.tip);
        text->setWhatsThis(row.tip);
        propertiesGrid->addWidget(text, line, 0);
        propertiesGrid->addWidget(row.field, line, 1);
        ++line;
    }
}

void ModflowDRNDialog::showFields(int index)
{
    const ZModflowDRNCell& c = m_instances.at(index);
    showValue(leCd, c.Cond);
    showValue(leElevation, c.Elevation);
    showValue(leBottomElevation, c.DrainBottomElevation);
    m_shownParameter = qBound(0, c.parameterNumber, ListPackagePest::kParameterLimit - 1);
    sbParameterNumber->setValue(m_shownParameter);
}

void ModflowDRNDialog::saveFields(int index)
{
    ZModflowDRNCell& c = m_instances[index];
    saveValue(leCd, c.Cond);
    saveValue(leElevation, c.Elevation);
    saveValue(leBottomElevation, c.DrainBottomElevation);
    if (sbParameterNumber->value() != m_shownParameter || c.parameterNumber != m_shownParameter)
        c.parameterNumber = sbParameterNumber->value();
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
    return checkValue(leCd, 0.0, drainDialogText("Hydraulic Conductance must be >= 0."));
}

bool ModflowDRNDialog::CheckElevation()
{
    return checkValue(leElevation, -std::numeric_limits<double>::max(),
                      drainDialogText("Elevation must be a numeric value."));
}

bool ModflowDRNDialog::CheckBottomElevation()
{
    return checkValue(leBottomElevation, -std::numeric_limits<double>::max(),
                      drainDialogText("Bottom elevation must be a numeric value."));
}

bool ModflowDRNDialog::CheckInput()
{
    return CheckConductance() && CheckElevation() && CheckBottomElevation();
}

QList<ZModflowDRNCell> ModflowDRNDialog::GetCells() const
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (m_model)
        m_model->GetModelSize(ncol, nrow, nlay);
    QList<ZModflowDRNCell> cells;
    for (ZModflowDRNCell c : m_instances) {
        if (!(c.Cond > 0.0))
            continue;
        c.cellindex2D = c.Row * ncol + c.Column;
        c.cellindex3D = c.Layer * nrow * ncol + c.cellindex2D;
        cells.append(c);
    }
    return cells;
}

void ModflowDRNDialog::accept()
{
    if (instanceCount() == 0 || !CheckInput())
        return;
    SaveInputData();
    saveState();
    QDialog::accept();
}

void ModflowDRNDialog::reject()
{
    saveState();
    QDialog::reject();
}

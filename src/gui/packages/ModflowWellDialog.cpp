#include "packages/ModflowWellDialog.h"

#include "common/MessageFunctions.h"
#include "common/ValueFunctions.h"
#include "dialogs/ConcentrationDialog.h"
#include "model/ZModflowData.h"
#include "packages/ZModflowWELPackage.h"

#include <QDoubleValidator>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <limits>

namespace {

constexpr double kLargestWellValue = std::numeric_limits<double>::max();

QString shown(double value)
{
    return QString::number(value, 'G', 12);
}

QString oneLine(QString text)
{
    return text.replace(QStringLiteral(" \n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

}  // namespace

ModflowWellDialog::ModflowWellDialog(ZModflowData* model, const QList<ZModflowWell>& instances, int layer, int row,
                                     int column, QWidget* parent)
    : ModflowListCellDialog(model, layer, row, column, parent), m_instances(instances)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowWellDialog");
    buildFields();
    connect(pbConc, &QPushButton::clicked, this, &ModflowWellDialog::ConcClicked);
    sbParameterNumber->setMaximum(ZModflowWELPackage::kParameterLimit - 1);
    finishForm(QStringLiteral("Well Package"), 487, 303);
    setWellTabOrder();
    leFluidDensity->setValidator(new QDoubleValidator(0.0, kLargestWellValue, 1000, leFluidDensity));
    leInjectionRate->setValidator(new QDoubleValidator(-kLargestWellValue, kLargestWellValue, 1000, leInjectionRate));
}

void ModflowWellDialog::buildFields()
{
    leInjectionRate = new QLineEdit;
    leInjectionRate->setObjectName(QStringLiteral("leInjectionRate"));
    leInjectionRate->setToolTip(
        QStringLiteral("Enter a positive value for injection rate. Enter a negative value for extraction rate."));
    sbParameterNumber = new QSpinBox;
    sbParameterNumber->setObjectName(QStringLiteral("sbParameterNumber"));
    sbParameterNumber->setMinimumWidth(60);
    sbParameterNumber->setToolTip(QStringLiteral("This is used to group cells, where the flow \nrate Q is to be estimated by PEST."));
    leFluidDensity = new QLineEdit;
    leFluidDensity->setObjectName(QStringLiteral("leFluidDensity"));
    leFluidDensity->setToolTip(QStringLiteral("This is density of injected fluid. It is used by SEAWAT."));
    leWellName = new QLineEdit;
    leWellName->setObjectName(QStringLiteral("leWellName"));
    leWellName->setPlaceholderText(QStringLiteral("Optional text string to identify the well"));
    leWellName->setToolTip(QStringLiteral("Optional text string to identify the well"));
    pbConc = new QPushButton(QStringLiteral("Edit..."));
    pbConc->setObjectName(QStringLiteral("pbConc"));
    pbConc->setAutoDefault(false);

    struct Row {
        QString text;
        QWidget* field;
        QString toolTip;
    };
    const Row rows[] = {
        {QStringLiteral("Flow Rate (Q) [L<sup>3</sup>T<sup>-1</sup>]:"), leInjectionRate, leInjectionRate->toolTip()},
        {QStringLiteral("Parameter Number (PEST) [-]:"), sbParameterNumber, sbParameterNumber->toolTip()},
        {QStringLiteral("Water Density (SEAWAT) [ML<sup>-3</sup>]:"), leFluidDensity, leFluidDensity->toolTip()},
        {QStringLiteral("Well Name"), leWellName, leWellName->toolTip()},
        {QStringLiteral("Concentration (MT3D/SEAWAT) [ML<sup>-3</sup>]:"), pbConc,
         QStringLiteral("These values are used by the SSM package of MT3D and SEAWAT.")},
    };
    int line = 0;
    for (const Row& row : rows) {
        auto* text = new QLabel(row.text);
        text->setTextFormat(Qt::RichText);
        text->setToolTip(row.toolTip);
        text->setWhatsThis(oneLine(row.toolTip));
        if (row.field != pbConc)
            row.field->setWhatsThis(oneLine(row.toolTip));
        propertiesGrid->addWidget(text, line, 0);
        propertiesGrid->addWidget(row.field, line, 1);
        ++line;
    }
}

void ModflowWellDialog::setWellTabOrder()
{
    setTabOrder(leInjectionRate, sbParameterNumber);
    setTabOrder(sbParameterNumber, leFluidDensity);
    setTabOrder(leFluidDensity, leWellName);
    setTabOrder(leWellName, pbConc);
    setTabOrder(pbConc, comboBox);
    setTabOrder(comboBox, pbPrevious);
    setTabOrder(pbPrevious, pbNext);
    setTabOrder(pbNext, pbActions);
    setTabOrder(pbActions, pbOK);
    setTabOrder(pbOK, pbCancel);
    setTabOrder(pbCancel, cbConc);
}

QWidget* ModflowWellDialog::firstField()
{
    return leInjectionRate;
}

void ModflowWellDialog::showFields(int index)
{
    const ZModflowWell& well = m_instances.at(index);
    m_shownRate = shown(well.Q);
    m_shownDensity = shown(well.density);
    m_shownParameter = qBound(0, well.parameterNumber, ZModflowWELPackage::kParameterLimit - 1);
    m_shownName = well.name;
    leInjectionRate->setText(m_shownRate);
    sbParameterNumber->setValue(m_shownParameter);
    leFluidDensity->setText(m_shownDensity);
    leWellName->setText(m_shownName);
}

void ModflowWellDialog::saveFields(int index)
{
    ZModflowWell& well = m_instances[index];
    if (leInjectionRate->text() != m_shownRate)
        well.Q = leInjectionRate->text().simplified().toDouble();
    if (leFluidDensity->text() != m_shownDensity)
        well.density = leFluidDensity->text().simplified().toDouble();
    if (sbParameterNumber->value() != m_shownParameter || well.parameterNumber != m_shownParameter)
        well.parameterNumber = sbParameterNumber->value();
    if (leWellName->text() != m_shownName)
        well.name = leWellName->text();
}

void ModflowWellDialog::appendNewInstance()
{
    ZModflowWell well(m_layer, m_row, m_column, 0.0, 0.0);
    m_instances.append(well);
}

bool ModflowWellDialog::fail(QLineEdit* field, const QString& message)
{
    showMessageBox(message, this);
    field->selectAll();
    field->setFocus();
    return false;
}

bool ModflowWellDialog::CheckInjectionRate()
{
    if (isValidDouble(leInjectionRate->text().simplified(), -kLargestWellValue, kLargestWellValue))
        return true;
    return fail(leInjectionRate, QStringLiteral("Injection rate must be a numeric value."));
}

bool ModflowWellDialog::CheckFluidDensity()
{
    if (isValidDouble(leFluidDensity->text().simplified(), 0.0, kLargestWellValue))
        return true;
    return fail(leFluidDensity, QStringLiteral("Fluid density must be >= 0."));
}

bool ModflowWellDialog::ValidateInput()
{
    return CheckInjectionRate() && CheckFluidDensity();
}

void ModflowWellDialog::ConcClicked()
{
    if (m_index < 0 || m_index >= m_instances.size())
        return;
    QList<double>& conc = m_instances[m_index].conc;
    ConcentrationDialog::editConcentrations(this, m_model, conc);
}

QList<ZModflowWell> ModflowWellDialog::GetCells() const
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (m_model)
        m_model->GetModelSize(ncol, nrow, nlay);
    QList<ZModflowWell> cells;
    for (ZModflowWell well : m_instances) {
        if (well.Q == 0.0)
            continue;
        well.cellindex2D = well.Row * ncol + well.Column;
        well.cellindex3D = well.Layer * nrow * ncol + well.cellindex2D;
        cells.append(well);
    }
    return cells;
}

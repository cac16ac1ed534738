#include "packages/ModflowGHBDialog.h"

#include "common/MessageFunctions.h"
#include "common/ValueFunctions.h"
#include "dialogs/ConcentrationDialog.h"
#include "model/ZModflowData.h"
#include "packages/ZModflowGHBPackage.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <limits>

namespace {

constexpr double kLargestGhbValue = std::numeric_limits<double>::max();

QString shownGhbValue(double value)
{
    return QString::number(value, 'G', 12);
}

}  // namespace

ModflowGHBDialog::ModflowGHBDialog(ZModflowData* model, const QList<ZModflowGHBCell>& instances, int layer, int row,
                                   int column, QWidget* parent)
    : ModflowListCellDialog(model, layer, row, column, parent), m_instances(instances)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowGHBDialog");
    buildFields();
    connect(pbConc, &QPushButton::clicked, this, &ModflowGHBDialog::ConcClicked);
    sbParameterNumber->setMaximum(ZModflowGHBPackage::kParameterLimit - 1);
    finishForm(QStringLiteral("General-Head Boundary Package"), 525, 339);
    setGhbTabOrder();
}

void ModflowGHBDialog::buildFields()
{
    auto lineEdit = [](const char* name) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QLatin1String(name));
        return edit;
    };
    leCd = lineEdit("leCd");
    leHead = lineEdit("leHead");
    leGHBElevation = lineEdit("leGHBElevation");
    leWaterDensity = lineEdit("leWaterDensity");
    sbParameterNumber = new QSpinBox;
    sbParameterNumber->setObjectName(QStringLiteral("sbParameterNumber"));
    sbParameterNumber->setMinimumWidth(60);
    pbConc = new QPushButton(QStringLiteral("Edit..."));
    pbConc->setObjectName(QStringLiteral("pbConc"));
    pbConc->setAutoDefault(false);
    pbConc->setToolTip(QStringLiteral("Click to edit the concentration values for the SSM Package."));

    struct Row {
        const char* name;
        QString text;
        QWidget* field;
    };
    const Row rows[] = {
        {"Qlabel",
         QStringLiteral("<html><head/><body><p>Boundary Conductance [L<span style=\" vertical-align:super;\">2</span>"
                        "T<span style=\" vertical-align:super;\">-1</span>]:</p></body></html>"),
         leCd},
        {"LabelStage", QStringLiteral("Hydraulic Head on Boundary  [L]:"), leHead},
        {"Plabel", QStringLiteral("Parameter Number (PEST) [-]:"), sbParameterNumber},
        {"RiverbedThicknessLabel", QStringLiteral("GHB Elevation (SEAWAT) [L]:"), leGHBElevation},
        {"DensityLabel",
         QStringLiteral("<html><head/><body><p>Water Density at GHB (SEAWAT) [ML<span style=\" vertical-align:super;\">-3"
                        "</span>]:</p></body></html>"),
         leWaterDensity},
        {"Plabel_2",
         QStringLiteral("<html><head/><body><p>Concentration (MT3D/SEAWAT) [ML<span style=\" vertical-align:super;\">-3"
                        "</span>]:</p></body></html>"),
         pbConc},
    };
    int line = 0;
    for (const Row& row : rows) {
        auto* text = new QLabel(row.text);
        text->setObjectName(QLatin1String(row.name));
        propertiesGrid->addWidget(text, line, 0);
        propertiesGrid->addWidget(row.field, line, 1);
        ++line;
    }
}

void ModflowGHBDialog::setGhbTabOrder()
{
    setTabOrder(leCd, leHead);
    setTabOrder(leHead, sbParameterNumber);
    setTabOrder(sbParameterNumber, leGHBElevation);
    setTabOrder(leGHBElevation, leWaterDensity);
    setTabOrder(leWaterDensity, pbConc);
    setTabOrder(pbConc, comboBox);
    setTabOrder(comboBox, pbPrevious);
    setTabOrder(pbPrevious, pbNext);
    setTabOrder(pbNext, pbActions);
    setTabOrder(pbActions, pbOK);
    setTabOrder(pbOK, pbCancel);
    setTabOrder(pbCancel, cbConc);
}

void ModflowGHBDialog::showFields(int index)
{
    const ZModflowGHBCell& c = m_instances.at(index);
    m_shownCd = shownGhbValue(c.Cond);
    m_shownHead = shownGhbValue(c.BHead);
    m_shownElevation = shownGhbValue(c.ElevationOfGHB);
    m_shownDensity = shownGhbValue(c.density);
    m_shownParameter = qBound(0, c.parameterNumber, ZModflowGHBPackage::kParameterLimit - 1);
    leCd->setText(m_shownCd);
    leHead->setText(m_shownHead);
    leGHBElevation->setText(m_shownElevation);
    leWaterDensity->setText(m_shownDensity);
    sbParameterNumber->setValue(m_shownParameter);
}

void ModflowGHBDialog::saveFields(int index)
{
    ZModflowGHBCell& c = m_instances[index];
    if (leCd->text() != m_shownCd)
        c.Cond = leCd->text().simplified().toDouble();
    if (leHead->text() != m_shownHead)
        c.BHead = leHead->text().simplified().toDouble();
    if (leGHBElevation->text() != m_shownElevation)
        c.ElevationOfGHB = leGHBElevation->text().simplified().toDouble();
    if (leWaterDensity->text() != m_shownDensity)
        c.density = leWaterDensity->text().simplified().toDouble();
    if (sbParameterNumber->value() != m_shownParameter || c.parameterNumber != m_shownParameter)
        c.parameterNumber = sbParameterNumber->value();
}

void ModflowGHBDialog::appendNewInstance()
{
    m_instances.append(ZModflowGHBCell(m_layer, m_column, m_row, 0.0, 0.0, 0.0));
}

bool ModflowGHBDialog::fail(QLineEdit* field, const QString& message)
{
    showMessageBox(message, this);
    field->selectAll();
    field->setFocus();
    return false;
}

bool ModflowGHBDialog::checkField(QLineEdit* field, double min, const QString& message)
{
    return isValidDouble(field->text().simplified(), min, kLargestGhbValue) || fail(field, message);
}

bool ModflowGHBDialog::CheckCd()
{
    return checkField(leCd, 0.0, QStringLiteral("Hydraulic Conductance must be >= 0."));
}

bool ModflowGHBDialog::CheckHead()
{
    return checkField(leHead, -kLargestGhbValue, QStringLiteral("Hydraulic Head must be a numeric value."));
}

bool ModflowGHBDialog::CheckGHBElevation()
{
    return checkField(leGHBElevation, -kLargestGhbValue, QStringLiteral("GHB Elevation must be a numeric value."));
}

bool ModflowGHBDialog::CheckWaterDensity()
{
    return checkField(leWaterDensity, 0.0, QStringLiteral("Density of GHB Water must be >= 0."));
}

bool ModflowGHBDialog::ValidateInput()
{
    return CheckCd() && CheckHead() && CheckGHBElevation() && CheckWaterDensity();
}

void ModflowGHBDialog::ConcClicked()
{
    if (m_index < 0 || m_index >= m_instances.size())
        return;
    QList<double>& conc = m_instances[m_index].conc;
    ConcentrationDialog::editConcentrations(this, m_model, conc);
}

QList<ZModflowGHBCell> ModflowGHBDialog::GetValidCells() const
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (m_model)
        m_model->GetModelSize(ncol, nrow, nlay);
    QList<ZModflowGHBCell> cells;
    for (ZModflowGHBCell c : m_instances) {
        if (c.Cond <= 0.0)
            continue;
        c.cellindex2D = c.Row * ncol + c.Column;
        c.cellindex3D = c.Layer * nrow * ncol + c.cellindex2D;
        cells.append(c);
    }
    return cells;
}

QWidget* ModflowGHBDialog::firstField()
{
    return leCd;
}

void ModflowGHBDialog::accept()
{
    if (instanceCount() == 0 || !ValidateInput())
        return;
    SaveInputData();
    saveState();
    QDialog::accept();
}

void ModflowGHBDialog::reject()
{
    saveState();
    QDialog::reject();
}

#include "packages/ModflowETDialog.h"

#include "common/MessageFunctions.h"
#include "common/ValueFunctions.h"
#include "formats/ZModflowArrayRecords.h"
#include "model/ZModflowData.h"
#include "packages/RESDialogFields.h"
#include "packages/ZModflowArealPackage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QLineEdit* numberField(const char* name)
{
    auto* field = new QLineEdit;
    field->setObjectName(QLatin1String(name));
    return field;
}

int wholeValue(const QList<double>& values, int index)
{
    return index < values.size() ? int(std::trunc(values.at(index))) : 0;
}

}  // namespace

ModflowETDialog::ModflowETDialog(ZModflowData* model, ZModflowArealPackage* package, const QList<double>& values,
                                 QWidget* parent)
    : XDialog(parent), m_model(model), m_package(package), m_values(values)
{
    m_bSilentClose = true;
}

void ModflowETDialog::buildSharedForm(const Texts& texts, QGridLayout*& optionGrid, QGridLayout*& valueGrid)
{
    setFont(QFont(QStringLiteral("Segoe UI"), 9));

    groupBox_3 = new QGroupBox(QStringLiteral("Simulation Settings"));
    groupBox_3->setObjectName(QStringLiteral("groupBox_3"));
    groupBox_3->setToolTip(QStringLiteral("Simulation Settings apply to the entire simulation."));
    groupBox_3->setWhatsThis(QStringLiteral("Simulation Settings apply to the entire simulation."));
    cbConnectionOption = new QComboBox;
    cbConnectionOption->setObjectName(QStringLiteral("cbConnectionOption"));
    cbConnectionOption->addItems(texts.options);
    cbConnectionOption->setToolTip(texts.optionToolTip);
    cbConnectionOption->setWhatsThis(texts.optionWhatsThis);
    optionGrid = new QGridLayout(groupBox_3);
    auto* optionLabel = new QLabel(texts.optionLabel);
    optionLabel->setObjectName(QStringLiteral("Qlabel_4"));
    optionGrid->addWidget(optionLabel, 0, 0);

    Values = new QGroupBox(QStringLiteral("Cell Properties "));
    Values->setObjectName(QStringLiteral("Values"));
    const QVector<ZModflowArealPackage::ArealArray>& rows = m_package->arealArrays();
    leETRate = numberField(rows.at(RateRow).dialogName);
    leETSurface = numberField(rows.at(SurfaceRow).dialogName);
    leETDepth = numberField(rows.at(DepthRow).dialogName);
    m_layerSpin = new QSpinBox;
    m_layerSpin->setObjectName(QLatin1String(rows.at(LayerRow).dialogName));
    m_layerSpin->setMinimum(1);
    sbParameterNumber = new QSpinBox;
    sbParameterNumber->setObjectName(QLatin1String(rows.at(ParameterRow).dialogName));
    sbParameterNumber->setMinimum(0);
    sbParameterNumber->setMinimumWidth(80);
    valueGrid = new QGridLayout(Values);
    QWidget* fields[ValueRowCount] = {leETRate, leETSurface, leETDepth, m_layerSpin, sbParameterNumber};
    const char* labelNames[ValueRowCount] = {"Qlabel_2", "Qlabel_3", "Qlabel_5", "Plabel_2", "Plabel"};
    for (int row = 0; row < ValueRowCount; ++row) {
        auto* rowLabel = new QLabel(rows.at(row).dialogLabel);
        rowLabel->setObjectName(QLatin1String(labelNames[row]));
        m_applyButtons[row] = RESDialogFields::applyButton(rows.at(row).applyName);
        valueGrid->addWidget(rowLabel, row, 0);
        valueGrid->addWidget(fields[row], row, 1);
        valueGrid->addWidget(m_applyButtons[row], row, 2);
    }
    pbApplyPN = m_applyButtons[ParameterRow];
    m_layerSpin->setMaximum(std::max(1, m_model->GetNumberOfLayers()));
    sbParameterNumber->setMaximum(ZModflowUtility::parameterNumberLimit - 1);
}

void ModflowETDialog::addClosingRows(QVBoxLayout* layout)
{
    label = new QLabel(QStringLiteral("ET"));
    label->setObjectName(QStringLiteral("label"));
    label->setToolTip(QStringLiteral("The location is given in [layer, row, column]."));
    pbOK = new QPushButton(QStringLiteral("&OK"));
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbCancel = new QPushButton(QStringLiteral("&Cancel"));
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);
    layout->addWidget(label);
    layout->addItem(new QSpacerItem(20, 26, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addLayout(buttons);
}

void ModflowETDialog::connectSharedSlots()
{
    connect(pbOK, &QPushButton::clicked, this, &ModflowETDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ModflowETDialog::reject);
    connect(cbConnectionOption, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ModflowETDialog::ConnectionOptionChanged);
}

void ModflowETDialog::showValueRows(const QList<double>& values)
{
    label->setText(
        QStringLiteral("Cell [Row, Column] = [%1, %2]").arg(m_model->currentRow + 1).arg(m_model->currentColumn + 1));
    QLineEdit* numbers[] = {leETRate, leETSurface, leETDepth};
    for (int row = RateRow; row <= DepthRow; ++row)
        numbers[row]->setText(QString::number(values.value(row), 'G', 12));
    m_layerSpin->setValue(wholeValue(values, LayerRow));
    sbParameterNumber->setValue(wholeValue(values, ParameterRow));
}

QList<double> ModflowETDialog::valueRows() const
{
    return {toDoubleOrZero(leETRate->text()), toDoubleOrZero(leETSurface->text()), toDoubleOrZero(leETDepth->text()),
            double(m_layerSpin->value()), double(sbParameterNumber->value())};
}

void ModflowETDialog::ShowApplyButtons(bool visible)
{
    for (QPushButton* button : m_applyButtons)
        if (button)
            button->setVisible(visible);
}

void ModflowETDialog::ConnectionOptionChanged()
{
    if (m_layerSpin)
        m_layerSpin->setEnabled(cbConnectionOption->currentIndex() == 1);
}

bool ModflowETDialog::checkNumber(QLineEdit* field, const QString& message)
{
    const QString text = field->text().simplified();
    if (!text.isEmpty() &&
        isValidDouble(text, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max()))
        return true;
    showMessageBox(message, this);
    field->selectAll();
    field->setFocus();
    return false;
}

bool ModflowETDialog::CheckETRate()
{
    return checkNumber(leETRate, QStringLiteral("Maximuum ET Flux must be a numeric value."));
}

bool ModflowETDialog::CheckETSurface()
{
    return checkNumber(leETSurface, QStringLiteral("Elevation of ET Surface must be a numeric value."));
}

bool ModflowETDialog::CheckETDepth()
{
    return checkNumber(leETDepth, QStringLiteral("ET Extinction Depth must be a numeric value."));
}

bool ModflowETDialog::IsInputValid()
{
    return CheckETRate() && CheckETSurface() && CheckETDepth();
}

void ModflowETDialog::accept()
{
    if (IsInputValid())
        XDialog::accept();
}

// A number field that holds no number applies nothing, as OK refuses it.
void ModflowETDialog::applyCheckedField(int index)
{
    switch (index) {
    case RateRow:
        if (CheckETRate())
            ApplyShapeValue(m_model, m_package, RateRow, toDoubleOrZero(leETRate->text()));
        break;
    case SurfaceRow:
        if (CheckETSurface())
            ApplyShapeValue(m_model, m_package, SurfaceRow, toDoubleOrZero(leETSurface->text()));
        break;
    case DepthRow:
        if (CheckETDepth())
            ApplyShapeValue(m_model, m_package, DepthRow, toDoubleOrZero(leETDepth->text()));
        break;
    case LayerRow: ApplyShapeValue(m_model, m_package, LayerRow, m_layerSpin->value()); break;
    case ParameterRow: ApplyShapeValue(m_model, m_package, ParameterRow, sbParameterNumber->value()); break;
    default: break;
    }
}

#include "packages/ModflowRCHDialog.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "common/MessageFunctions.h"
#include "common/ValueFunctions.h"
#include "model/ZModflowData.h"
#include "model/ZModflowUtility.h"
#include "formats/ZModflowArrayRecords.h"
#include "packages/ArealPackageEditor.h"
#include "packages/ZModflowRCHPackage.h"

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

#include <cmath>
#include <limits>

ModflowRCHDialog::ModflowRCHDialog(ZModflowData* model, const QList<double>& values, QWidget* parent)
    : XDialog(parent), m_model(model)
{
    m_package = model ? model->packageAs<ZModflowRCHPackage>(ZModflowData::PackageKind::RCH) : nullptr;
    if (!m_package)
        return;
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowRCHDialog");
    m_bSilentClose = true;
    buildForm();
    connect(pbOK, &QPushButton::clicked, this, &ModflowRCHDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ModflowRCHDialog::reject);
    connect(cbConnectionOption, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ModflowRCHDialog::ConnectionOptionChanged);
    connect(pbApplyRECH, &QPushButton::clicked, this, &ModflowRCHDialog::ApplyRECHClicked);
    connect(pbApplyIRCH, &QPushButton::clicked, this, &ModflowRCHDialog::ApplyIRCHClicked);
    connect(pbApplyPN, &QPushButton::clicked, this, &ModflowRCHDialog::ApplyPNClicked);
    ShowApplyButtons(false);
    XDialog::restoreState();
    sbIRCH->setMaximum(std::max(1, model->GetNumberOfLayers()));
    sbParameterNumber->setMaximum(ZModflowUtility::parameterNumberLimit - 1);
    SetValues(values);
}

namespace {

QPushButton* applyButton(const char* name)
{
    auto* button = new QPushButton(QIcon(QStringLiteral(":/images/apply.png")), QString());
    button->setObjectName(QLatin1String(name));
    button->setMaximumSize(24, 24);
    button->setAutoDefault(false);
    button->setToolTip(QStringLiteral("Apply the value to the grid cells."));
    return button;
}

}  // namespace

void ModflowRCHDialog::buildForm()
{
    setWindowTitle(QStringLiteral("Recharge Package"));
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    resize(628, 260);

    auto* settings = new QGroupBox(QStringLiteral("Simulation Settings"));
    cbConnectionOption = new QComboBox;
    cbConnectionOption->setObjectName(QStringLiteral("cbConnectionOption"));
    cbConnectionOption->addItems({QStringLiteral("Recharge is only applied to the top layer"),
                                  QStringLiteral("Vertical distribution of recharge is specified in IRCH"),
                                  QStringLiteral("Recharge is applied to the highest variable-head cell in each "
                                                 "vertical column")});
    auto* optionRow = new QHBoxLayout(settings);
    optionRow->addWidget(new QLabel(QStringLiteral("Recharge Option (NRCHOP):")));
    optionRow->addWidget(cbConnectionOption);
    optionRow->addStretch();

    gbCellProperties = new QGroupBox(QStringLiteral("Cell Properties"));
    const QVector<ZModflowArealPackage::ArealArray>& rows = m_package->arealArrays();
    leRechargeFlux = new QLineEdit;
    sbIRCH = new QSpinBox;
    sbIRCH->setMinimum(1);
    sbParameterNumber = new QSpinBox;
    sbParameterNumber->setMinimumWidth(60);
    sbParameterNumber->setMinimum(0);
    QWidget* fields[] = {leRechargeFlux, sbIRCH, sbParameterNumber};
    QPushButton** applyButtons[] = {&pbApplyRECH, &pbApplyIRCH, &pbApplyPN};
    auto* grid = new QGridLayout(gbCellProperties);
    for (int row = 0; row < 3; ++row) {
        fields[row]->setObjectName(QLatin1String(rows.at(row).dialogName));
        *applyButtons[row] = applyButton(rows.at(row).applyName);
        grid->addWidget(new QLabel(rows.at(row).dialogLabel), row, 0);
        grid->addWidget(fields[row], row, 1);
        grid->addWidget(*applyButtons[row], row, 2);
    }

    label = new QLabel(QStringLiteral("Recharge"));
    label->setObjectName(QStringLiteral("label"));
    label->setToolTip(QStringLiteral("The location is given in [layer, row, column]."));
    pbOK = new QPushButton(QStringLiteral("&OK"));
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbOK->setDefault(true);
    pbCancel = new QPushButton(QStringLiteral("&Cancel"));
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(settings);
    layout->addWidget(gbCellProperties);
    layout->addWidget(label);
    layout->addItem(new QSpacerItem(20, 26, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addLayout(buttons);

    setTabOrder(leRechargeFlux, pbApplyRECH);
    setTabOrder(pbApplyRECH, sbIRCH);
    setTabOrder(sbIRCH, pbApplyIRCH);
    setTabOrder(pbApplyIRCH, sbParameterNumber);
    setTabOrder(sbParameterNumber, pbApplyPN);
    setTabOrder(pbApplyPN, pbOK);
    setTabOrder(pbOK, pbCancel);
    setTabOrder(pbCancel, cbConnectionOption);
}

bool ModflowRCHDialog::SetValues(const QList<double>& values)
{
    if (!leRechargeFlux)
        return true;
    label->setText(QStringLiteral("Cell [Row, Column] = [%1, %2]").arg(m_model->currentRow + 1).arg(m_model->currentColumn + 1));
    auto whole = [&values](int index) { return index < values.size() ? int(std::trunc(values.at(index))) : 0; };
    leRechargeFlux->setText(values.isEmpty() ? QStringLiteral("0") : QString::number(values.at(0), 'G', 12));
    sbIRCH->setValue(whole(1));
    sbParameterNumber->setValue(whole(2));
    cbConnectionOption->setCurrentIndex(whole(3));
    ConnectionOptionChanged();
    leRechargeFlux->selectAll();
    leRechargeFlux->setFocus();
    return true;
}

QList<double> ModflowRCHDialog::GetValues() const
{
    if (!leRechargeFlux)
        return {};
    return {toDoubleOrZero(leRechargeFlux->text()), double(sbIRCH->value()), double(sbParameterNumber->value()),
            double(cbConnectionOption->currentIndex())};
}

void ModflowRCHDialog::ShowApplyButtons(bool visible)
{
    for (QPushButton* button : {pbApplyRECH, pbApplyIRCH, pbApplyPN})
        if (button)
            button->setVisible(visible);
}

void ModflowRCHDialog::ConnectionOptionChanged()
{
    if (sbIRCH)
        sbIRCH->setEnabled(cbConnectionOption->currentIndex() == 1);
}

bool ModflowRCHDialog::CheckInputData()
{
    return CheckRechargeFlux();
}

bool ModflowRCHDialog::CheckRechargeFlux()
{
    const QString text = leRechargeFlux ? leRechargeFlux->text().simplified() : QString();
    if (!text.isEmpty() &&
        isValidDouble(text, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max()))
        return true;
    showMessageBox(QStringLiteral("Recharge flux must be a numeric value."), this);
    if (leRechargeFlux) {
        leRechargeFlux->selectAll();
        leRechargeFlux->setFocus();
    }
    return false;
}

void ModflowRCHDialog::accept()
{
    if (CheckInputData())
        XDialog::accept();
}

// A flux that is no number applies nothing (as OK refuses it).
void ModflowRCHDialog::ApplyRECHClicked()
{
    if (CheckRechargeFlux())
        ApplyShapeValue(m_model, m_package, ZModflowRCHPackage::Flux, toDoubleOrZero(leRechargeFlux->text()));
}

void ModflowRCHDialog::ApplyIRCHClicked()
{
    ApplyShapeValue(m_model, m_package, ZModflowRCHPackage::Layer, sbIRCH->value());
}

void ModflowRCHDialog::ApplyPNClicked()
{
    ApplyShapeValue(m_model, m_package, ZModflowRCHPackage::ParameterNumber, sbParameterNumber->value());
}

bool ModflowRCHDialog::edit(ZModflowRCHPackage& package, ZModflowRCHPackage::EditRequest& request)
{
    ModflowRCHDialog dialog(package.model, request.values, gAppData ? gAppData->mainWindowWidget : nullptr);
    if (!dialog.leRechargeFlux || !runArealEditor(dialog, dialog.gbCellProperties, dialog.leRechargeFlux, request))
        return false;
    request.values = dialog.GetValues();
    return true;
}

#include "packages/ModflowWellShapeDialog.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "common/MessageFunctions.h"
#include "common/ModflowCell.h"
#include "common/ValueFunctions.h"
#include "dialogs/ConcentrationDialog.h"
#include "model/ZModflowData.h"
#include "packages/ModflowWellPolygonDialog.h"
#include "packages/ModflowWellPolylineDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>
#include <tuple>
#include <memory>

namespace {

constexpr double kLargestWellShapeValue = std::numeric_limits<double>::max();

QPushButton* wellApplyButton(const char* name)
{
    auto* button = new QPushButton;
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(QStringLiteral(":/images/apply.png")));
    button->setMaximumSize(24, 24);
    button->setToolTip(QStringLiteral("Apply the value to the grid cells."));
    button->setAutoDefault(false);
    return button;
}

QString wellShownValue(double value)
{
    return QString::number(value == ModflowCell::NoValue ? 0.0 : value, 'G', 12);
}

// The What's This text of a tooltip: on one line.
QString wellHelpText(const QString& tip)
{
    QString text = tip;
    return text.replace(QStringLiteral(" \n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

void setWellTip(QWidget* widget, const QString& tip)
{
    widget->setToolTip(tip);
    widget->setWhatsThis(wellHelpText(tip));
}

// A typed value, or the stored one where the text still shows it.
double editedWellValue(const QString& text, double stored)
{
    if (text == wellShownValue(stored))
        return stored == ModflowCell::NoValue ? 0.0 : stored;
    return text.toDouble();
}

}  // namespace

ModflowWellShapeDialog::ModflowWellShapeDialog(ZModflowData* model, const QList<double>& conc, double rate,
                                               double density, int parameterNumber, QWidget* parent)
    : XDialog(parent), m_model(model), m_conc(conc), m_rate(rate), m_density(density), m_parameterNumber(parameterNumber)
{
    m_package = model ? dynamic_cast<ZModflowWELPackage*>(model->GetWELPackage()) : nullptr;
}

void ModflowWellShapeDialog::buildForm(const QString& groupTitle, const QString& rateLabel, const QString& densityTip)
{
    if (!m_package)
        return;
    setWindowTitle(QStringLiteral("Well Package"));

    auto* settings = new QGroupBox(QStringLiteral("Simulation Settings"));
    cbConc = new QCheckBox(QStringLiteral("Include Concentration Data in the SSM Package of MT3D/SEAWAT"));
    cbConc->setObjectName(QStringLiteral("cbConc"));
    setWellTip(cbConc, QStringLiteral("Check this box, if the concentration values should be used in the SSM package. "));
    (new QHBoxLayout(settings))->addWidget(cbConc);

    auto* group = new QGroupBox(groupTitle);
    auto* grid = new QGridLayout(group);
    leInjectionRate = new QLineEdit;
    leInjectionRate->setObjectName(QStringLiteral("leInjectionRate"));
    leFluidDensity = new QLineEdit;
    leFluidDensity->setObjectName(QStringLiteral("leFluidDensity"));
    sbParameterNumber = new QSpinBox;
    sbParameterNumber->setObjectName(QStringLiteral("sbParameterNumber"));
    sbParameterNumber->setMinimumWidth(60);
    sbParameterNumber->setMaximum(ZModflowWELPackage::kParameterLimit - 1);
    pbConc = new QPushButton(QStringLiteral("Edit..."));
    pbConc->setObjectName(QStringLiteral("pbConc"));
    pbConc->setAutoDefault(false);
    pbApplyQ = wellApplyButton("pbApplyQ");
    pbApplyPN = wellApplyButton("pbApplyPN");
    pbApplyD = wellApplyButton("pbApplyD");
    pbApplyConc = wellApplyButton("pbApplyConc");

    const QString rateTip = QStringLiteral("Enter a positive value for injection rate. Enter a negative value for extraction rate.");
    const QString numberTip = QStringLiteral("This is used to group cells, where the flow \nrate Q is to be estimated by PEST.");
    auto* rateText = new QLabel(rateLabel);
    auto* numberText = new QLabel(QStringLiteral("Parameter Number (PEST) [-]:"));
    auto* densityText = new QLabel(QStringLiteral("<html><head/><body><p>Water Density (SEAWAT) [ML<span style=\" "
                                                  "vertical-align:super;\">-3</span>]:</p></body></html>"));
    auto* concText = new QLabel(QStringLiteral("<html><head/><body><p>Concentration (MT3D/SEAWAT) [ML<span style=\" "
                                               "vertical-align:super;\">-3</span>]:</p></body></html>"));
    for (QWidget* widget : {static_cast<QWidget*>(rateText), static_cast<QWidget*>(leInjectionRate)})
        setWellTip(widget, rateTip);
    for (QWidget* widget : {static_cast<QWidget*>(numberText), static_cast<QWidget*>(sbParameterNumber)})
        setWellTip(widget, numberTip);
    for (QWidget* widget : {static_cast<QWidget*>(densityText), static_cast<QWidget*>(leFluidDensity)})
        setWellTip(widget, densityTip);
    setWellTip(concText, QStringLiteral("These values are used by the SSM package of MT3D and SEAWAT."));
    const std::tuple<QLabel*, QWidget*, QPushButton*> rows[] = {{rateText, leInjectionRate, pbApplyQ},
                                                                 {numberText, sbParameterNumber, pbApplyPN},
                                                                 {densityText, leFluidDensity, pbApplyD},
                                                                 {concText, pbConc, pbApplyConc}};
    int line = 0;
    for (const auto& [label, field, apply] : rows) {
        grid->addWidget(label, line, 0);
        grid->addWidget(field, line, 1);
        grid->addWidget(apply, line, 2);
        ++line;
    }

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
    layout->addWidget(group);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(pbOK, &QPushButton::clicked, this, &ModflowWellShapeDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ModflowWellShapeDialog::reject);
    connect(pbApplyQ, &QPushButton::clicked, this, &ModflowWellShapeDialog::ApplyQClicked);
    connect(pbApplyD, &QPushButton::clicked, this, &ModflowWellShapeDialog::ApplyDClicked);
    connect(pbApplyPN, &QPushButton::clicked, this, &ModflowWellShapeDialog::ApplyPNClicked);
    connect(pbApplyConc, &QPushButton::clicked, this, &ModflowWellShapeDialog::ApplyConcClicked);
    connect(pbConc, &QPushButton::clicked, this, &ModflowWellShapeDialog::ConcClicked);
    QWidget* order[] = {leInjectionRate, pbApplyQ, sbParameterNumber, pbApplyPN, leFluidDensity, pbApplyD,
                        pbConc, pbApplyConc, pbOK, pbCancel, cbConc};
    for (size_t i = 1; i < sizeof(order) / sizeof(order[0]); ++i)
        setTabOrder(order[i - 1], order[i]);
    ShowValues();
    restoreState();
}

bool ModflowWellShapeDialog::ShowValues()
{
    if (!leInjectionRate)
        return true;
    leInjectionRate->setText(wellShownValue(m_rate));
    leFluidDensity->setText(wellShownValue(m_density));
    sbParameterNumber->setValue(m_parameterNumber);
    for (double& c : m_conc)
        if (c == ModflowCell::NoValue)
            c = 0.0;
    leInjectionRate->selectAll();
    leInjectionRate->setFocus();
    return true;
}

void ModflowWellShapeDialog::SetApplyButtonsVisible(bool visible)
{
    for (QPushButton* button : {pbApplyQ, pbApplyD, pbApplyPN, pbApplyConc})
        if (button)
            button->setVisible(visible);
}

bool ModflowWellShapeDialog::checkField(QLineEdit* field, double min, const QString& message)
{
    if (isValidDouble(field->text().simplified(), min, kLargestWellShapeValue))
        return true;
    showMessageBox(message, this);
    field->selectAll();
    field->setFocus();
    return false;
}

bool ModflowWellShapeDialog::CheckInjectionRate()
{
    return checkField(leInjectionRate, -kLargestWellShapeValue, QStringLiteral("Injection rate must be a numeric value."));
}

bool ModflowWellShapeDialog::CheckFluidDensity()
{
    return checkField(leFluidDensity, 0.0, QStringLiteral("Fluid density must be >= 0."));
}

bool ModflowWellShapeDialog::ValidateInput()
{
    return leInjectionRate && CheckInjectionRate() && CheckFluidDensity();
}

void ModflowWellShapeDialog::accept()
{
    if (!ValidateInput())
        return;
    XDialog::accept();
}

void ModflowWellShapeDialog::reject()
{
    XDialog::reject();
}

// The apply buttons check their field first: a text that is no number would apply 0, and a
// rate of 0 deletes the wells of the shape's cells.
void ModflowWellShapeDialog::ApplyQClicked()
{
    if (CheckInjectionRate())
        applyValue(0, leInjectionRate->text().simplified().toDouble());
}

void ModflowWellShapeDialog::ApplyDClicked()
{
    if (CheckFluidDensity())
        applyValue(1, leFluidDensity->text().simplified().toDouble());
}

void ModflowWellShapeDialog::ApplyPNClicked()
{
    applyValue(2, double(sbParameterNumber->value()));
}

void ModflowWellShapeDialog::ApplyConcClicked()
{
    applyConcentrations(m_conc);
}

void ModflowWellShapeDialog::ConcClicked()
{
    if (ConcentrationDialog::editConcentrations(this, m_model, m_conc))
        m_concEdited = true;
}

bool ModflowWellShapeDialog::edit(ZModflowListPackage<ZModflowWell>& package, ZModflowWELPackage::ShapeEditRequest& request)
{
    QWidget* parent = gAppData ? gAppData->mainWidget() : nullptr;
    const QList<double> stored = request.values;
    const double rate = stored.value(0), density = stored.value(1);
    const int number = stored.value(2) == ModflowCell::NoValue ? 0 : int(stored.value(2));
    std::unique_ptr<ModflowWellShapeDialog> dialog;
    if (request.polygon)
        dialog = std::make_unique<ModflowWellPolygonDialog>(package.model, request.conc, rate, density, number, parent);
    else
        dialog = std::make_unique<ModflowWellPolylineDialog>(package.model, request.conc, rate, density, number, parent);
    if (!dialog->leInjectionRate)
        return false;
    dialog->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint);
    dialog->setModal(true);
    dialog->SetApplyButtonsVisible(true);
    dialog->m_pPolygon = request.polygon;
    dialog->m_pPolyline = request.polyline;
    dialog->m_nVertex = request.vertex;
    dialog->leInjectionRate->setFocus();
    dialog->cbConc->setChecked(request.includeConc);
    if (dialog->exec() != QDialog::Accepted)
        return false;
    while (request.values.size() < 3)
        request.values << ModflowCell::NoValue;
    request.values[0] = editedWellValue(dialog->leInjectionRate->text(), rate);
    request.values[1] = editedWellValue(dialog->leFluidDensity->text(), density);
    request.values[2] = dialog->sbParameterNumber->value() == number && stored.value(2) != ModflowCell::NoValue
                            ? stored.value(2)
                            : double(dialog->sbParameterNumber->value());
    if (dialog->concentrationsEdited())
        request.conc = dialog->concentrations();
    request.includeConc = dialog->cbConc->isChecked();
    return true;
}

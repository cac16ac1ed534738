#include "packages/ModflowGHBShapeDialog.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "packages/ModflowGHBPolygonDialog.h"
#include "packages/ModflowGHBPolylineDialog.h"

#include "common/MessageFunctions.h"
#include "common/ModflowCell.h"
#include "common/ValueFunctions.h"
#include "dialogs/ConcentrationDialog.h"
#include "model/ZModflowData.h"
#include "packages/ZModflowGHBPackage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>
#include <memory>

namespace {

constexpr double kLargestShapeValue = std::numeric_limits<double>::max();

QPushButton* ghbApplyButton(const char* name)
{
    auto* button = new QPushButton;
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(QStringLiteral(":/images/apply.png")));
    button->setMaximumSize(24, 24);
    button->setToolTip(QStringLiteral("Apply the value to the grid cells."));
    button->setAutoDefault(false);
    return button;
}

QString ghbShownValue(double value)
{
    return QString::number(value == ModflowCell::NoValue ? 0.0 : value, 'G', 12);
}

}  // namespace

ModflowGHBShapeDialog::ModflowGHBShapeDialog(ZModflowData* model, const QList<double>& conc, QWidget* parent)
    : XDialog(parent), m_model(model), m_conc(conc)
{
    m_package = model ? dynamic_cast<ZModflowGHBPackage*>(model->GetGHBPackage()) : nullptr;
}

void ModflowGHBShapeDialog::buildForm(const QString& groupTitle, const QString& conductanceText,
                                      const QString& conductanceTip, const QString& headText,
                                      const QString& autoLayerTip, int width, int height)
{
    if (!m_package)
        return;
    setWindowTitle(QStringLiteral("General-Head Boundary Package"));
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    resize(width, height);

    auto* settings = new QGroupBox(QStringLiteral("Simulation Settings"));
    settings->setObjectName(QStringLiteral("groupBox_4"));
    settings->setToolTip(QStringLiteral("Simulation Settings apply to the entire simulation."));
    cbAutoLayerNumber = new QCheckBox(QStringLiteral("Auto Layer Number"));
    cbAutoLayerNumber->setObjectName(QStringLiteral("cbAutoLayerNumber"));
    cbAutoLayerNumber->setToolTip(autoLayerTip);
    cbConc = new QCheckBox(QStringLiteral("Include Concentration Data in the SSM Package of MT3D/SEAWAT"));
    cbConc->setObjectName(QStringLiteral("cbConc"));
    cbConc->setToolTip(QStringLiteral("Check this box, if the concentration values should be used in the SSM package. "));
    auto* settingsRow = new QHBoxLayout(settings);
    settingsRow->addWidget(cbAutoLayerNumber);
    settingsRow->addWidget(cbConc);

    groupBox_5 = new QGroupBox(groupTitle);
    groupBox_5->setObjectName(QStringLiteral("groupBox_5"));
    auto* grid = new QGridLayout(groupBox_5);
    auto lineEdit = [](const char* name) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QLatin1String(name));
        return edit;
    };
    leCd = lineEdit("leCd");
    leCd->setToolTip(conductanceTip);
    leHead = lineEdit("leHead");
    leGHBElevation = lineEdit("leGHBElevation");
    leWaterDensity = lineEdit("leWaterDensity");
    sbParameterNumber = new QSpinBox;
    sbParameterNumber->setObjectName(QStringLiteral("sbParameterNumber"));
    sbParameterNumber->setMinimumWidth(60);
    sbParameterNumber->setMaximum(ZModflowGHBPackage::kParameterLimit - 1);
    pbConc = new QPushButton(QStringLiteral("Edit..."));
    pbConc->setObjectName(QStringLiteral("pbConc"));
    pbConc->setAutoDefault(false);
    pbApplyCd = ghbApplyButton("pbApplyCd");
    pbApplyHead = ghbApplyButton("pbApplyHead");
    pbApplyPN = ghbApplyButton("pbApplyPN");
    pbApplyGHBElevation = ghbApplyButton("pbApplyGHBElevation");
    pbApplyWaterDensity = ghbApplyButton("pbApplyWaterDensity");
    pbApplyConc = ghbApplyButton("pbApplyConc");
    conductanceLabel = new QLabel(conductanceText);
    conductanceLabel->setToolTip(conductanceTip);
    struct Row {
        QLabel* label;
        QWidget* field;
        QPushButton* apply;
    };
    const Row rows[] = {
        {conductanceLabel, leCd, pbApplyCd},
        {new QLabel(headText), leHead, pbApplyHead},
        {new QLabel(QStringLiteral("Parameter Number (PEST) [-]:")), sbParameterNumber, pbApplyPN},
        {new QLabel(QStringLiteral("GHB Elevation (SEAWAT) [L]:")), leGHBElevation, pbApplyGHBElevation},
        {new QLabel(QStringLiteral("<html><head/><body><p>Water Density at GHB (SEAWAT) [ML<span style=\" "
                                   "vertical-align:super;\">-3</span>]:</p></body></html>")),
         leWaterDensity, pbApplyWaterDensity},
        {new QLabel(QStringLiteral("<html><head/><body><p>Concentration (MT3D/SEAWAT) [ML<span style=\" "
                                   "vertical-align:super;\">-3</span>]:</p></body></html>")),
         pbConc, pbApplyConc},
    };
    int line = 0;
    for (const Row& row : rows) {
        grid->addWidget(row.label, line, 0);
        grid->addWidget(row.field, line, 1);
        grid->addWidget(row.apply, line, 2);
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
    layout->addWidget(groupBox_5);
    layout->addItem(new QSpacerItem(20, 26, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addLayout(buttons);

    connect(pbOK, &QPushButton::clicked, this, &ModflowGHBShapeDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ModflowGHBShapeDialog::reject);
    connect(pbApplyCd, &QPushButton::clicked, this, &ModflowGHBShapeDialog::ApplyCdClicked);
    connect(pbApplyHead, &QPushButton::clicked, this, &ModflowGHBShapeDialog::ApplyHeadClicked);
    connect(pbApplyPN, &QPushButton::clicked, this, &ModflowGHBShapeDialog::ApplyPNClicked);
    connect(pbApplyGHBElevation, &QPushButton::clicked, this, &ModflowGHBShapeDialog::ApplyGHBElevationClicked);
    connect(pbApplyWaterDensity, &QPushButton::clicked, this, &ModflowGHBShapeDialog::ApplyWaterDensityClicked);
    connect(pbApplyConc, &QPushButton::clicked, this, &ModflowGHBShapeDialog::ApplyConcClicked);
    connect(pbConc, &QPushButton::clicked, this, &ModflowGHBShapeDialog::ConcClicked);
    QWidget* order[] = {leCd, pbApplyCd, leHead, pbApplyHead, sbParameterNumber, pbApplyPN, leGHBElevation,
                        pbApplyGHBElevation, leWaterDensity, pbApplyWaterDensity, pbConc, pbApplyConc, pbOK,
                        pbCancel, cbAutoLayerNumber, cbConc};
    for (size_t i = 1; i < sizeof(order) / sizeof(order[0]); ++i)
        setTabOrder(order[i - 1], order[i]);
    restoreState();
}

bool ModflowGHBShapeDialog::SetValues(const QList<double>& values)
{
    if (values.size() < 5)
        return false;
    m_cd = values.at(0);
    m_head = values.at(1);
    m_parameterNumber = values.at(2) == ModflowCell::NoValue ? 0 : int(values.at(2));
    m_elevation = values.at(3);
    m_density = values.at(4);
    return ShowValues();
}

bool ModflowGHBShapeDialog::ShowValues()
{
    if (!leCd)
        return true;
    leCd->setText(ghbShownValue(m_cd));
    leHead->setText(ghbShownValue(m_head));
    leGHBElevation->setText(ghbShownValue(m_elevation));
    leWaterDensity->setText(ghbShownValue(m_density));
    sbParameterNumber->setValue(m_parameterNumber);
    for (double& c : m_conc)
        if (c == ModflowCell::NoValue)
            c = 0.0;
    leCd->selectAll();
    leCd->setFocus();
    return true;
}

QList<double> ModflowGHBShapeDialog::shapeValues() const
{
    if (!leCd)
        return {};
    return {leCd->text().toDouble(), leHead->text().toDouble(), leGHBElevation->text().toDouble(),
            leWaterDensity->text().toDouble(), double(sbParameterNumber->value())};
}

bool ModflowGHBShapeDialog::checkField(QLineEdit* field, double min, const QString& message)
{
    if (isValidDouble(field->text().simplified(), min, kLargestShapeValue))
        return true;
    showMessageBox(message, this);
    field->selectAll();
    field->setFocus();
    return false;
}

bool ModflowGHBShapeDialog::CheckCd()
{
    return checkField(leCd, 0.0, QStringLiteral("Hydraulic Conductance must be >= 0."));
}

bool ModflowGHBShapeDialog::CheckHead()
{
    return checkField(leHead, -kLargestShapeValue, QStringLiteral("Hydraulic Head must be a numeric value."));
}

bool ModflowGHBShapeDialog::CheckGHBElevation()
{
    return checkField(leGHBElevation, -kLargestShapeValue, QStringLiteral("GHB Elevation must be a numeric value."));
}

bool ModflowGHBShapeDialog::CheckWaterDensity()
{
    return checkField(leWaterDensity, 0.0, QStringLiteral("Density of GHB Water must be >= 0."));
}

bool ModflowGHBShapeDialog::CheckInputData()
{
    return leCd && CheckCd() && CheckHead() && CheckGHBElevation() && CheckWaterDensity();
}

void ModflowGHBShapeDialog::accept()
{
    if (!CheckInputData())
        return;
    saveState();
    QDialog::accept();
}

void ModflowGHBShapeDialog::reject()
{
    saveState();
    QDialog::reject();
}

// The apply buttons check their field first: text that is no number would otherwise apply 0,
// and a conductance of 0 deletes the shape's cells.
void ModflowGHBShapeDialog::ApplyCdClicked()
{
    if (CheckCd())
        applyValue(ZModflowGHBPackage::Conductance, leCd->text().simplified().toDouble());
}

void ModflowGHBShapeDialog::ApplyHeadClicked()
{
    if (CheckHead())
        applyValue(ZModflowGHBPackage::Head, leHead->text().simplified().toDouble());
}

void ModflowGHBShapeDialog::ApplyGHBElevationClicked()
{
    if (CheckGHBElevation())
        applyValue(ZModflowGHBPackage::Elevation, leGHBElevation->text().simplified().toDouble());
}

void ModflowGHBShapeDialog::ApplyWaterDensityClicked()
{
    if (CheckWaterDensity())
        applyValue(ZModflowGHBPackage::Density, leWaterDensity->text().simplified().toDouble());
}

void ModflowGHBShapeDialog::ApplyPNClicked()
{
    applyValue(ZModflowGHBPackage::ParameterNumber, double(sbParameterNumber->value()));
}

void ModflowGHBShapeDialog::ApplyConcClicked()
{
    applyConcentrations(m_conc);
}

void ModflowGHBShapeDialog::ConcClicked()
{
    ConcentrationDialog::editConcentrations(this, m_model, m_conc);
}

bool ModflowGHBShapeDialog::edit(ZModflowListPackage<ZModflowGHBCell>& package, ZModflowGHBPackage::ShapeEditRequest& request)
{
    QWidget* parent = gAppData ? gAppData->mainWidget() : nullptr;
    std::unique_ptr<ModflowGHBShapeDialog> dialog;
    if (request.polygon)
        dialog = std::make_unique<ModflowGHBPolygonDialog>(package.model, request.conc, parent);
    else
        dialog = std::make_unique<ModflowGHBPolylineDialog>(package.model, request.conc, parent);
    if (!dialog->leCd)
        return false;
    dialog->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint);
    dialog->m_pPolygon = request.polygon;
    dialog->m_pPolyline = request.polyline;
    dialog->m_nVertex = request.vertex;
    dialog->cbAutoLayerNumber->setChecked(request.autoLayer);
    dialog->setModal(true);
    const QList<double>& v = request.values;
    dialog->SetValues({v.value(0), v.value(1), v.value(4), v.value(2), v.value(3)});
    dialog->cbConc->setChecked(request.includeConc);
    dialog->leCd->setFocus();
    if (dialog->exec() != QDialog::Accepted)
        return false;
    const QList<double> shown = dialog->shapeValues();
    for (int i = 0; i < shown.size(); ++i) {
        while (request.values.size() <= i)
            request.values << ModflowCell::NoValue;
        request.values[i] = shown.at(i);
    }
    request.conc = dialog->concentrations();
    request.autoLayer = dialog->cbAutoLayerNumber->isChecked();
    request.includeConc = dialog->cbConc->isChecked();
    return true;
}

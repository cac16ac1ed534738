#include "packages/ModflowRIVShapeDialog.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "common/MessageFunctions.h"
#include "common/ModflowCell.h"
#include "common/ValueFunctions.h"
#include "dialogs/ConcentrationDialog.h"
#include "model/ZModflowData.h"
#include "packages/ListPackagePest.h"
#include "packages/ModflowRIVPolygonDialog.h"
#include "packages/ModflowRIVPolylineDialog.h"
#include "packages/ShapeDialogParts.h"
#include "packages/ZModflowRIVPackage.h"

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

constexpr double kLargestRiverValue = std::numeric_limits<double>::max();

QString riverSup(const QString& before, const QString& sup, const QString& after)
{
    return QStringLiteral("<html><head/><body><p>%1<span style=\" vertical-align:super;\">%2</span>%3</p></body></html>")
        .arg(before, sup, after);
}

QString riverSub(const QString& before, const QString& sub, const QString& after)
{
    return QStringLiteral("<html><head/><body><p><span style=\" font-size:9pt;\">%1</span><span style=\" "
                          "font-size:9pt; vertical-align:sub;\">%2</span><span style=\" font-size:9pt;\">%3</span>"
                          "</p></body></html>")
        .arg(before, sub, after);
}

// A shape value as the form shows it: no value shows as 0.
double riverShown(const QList<double>& values, int index)
{
    const double value = values.value(index, ModflowCell::NoValue);
    return value == ModflowCell::NoValue ? 0.0 : value;
}

}  // namespace

ModflowRIVShapeDialog::ModflowRIVShapeDialog(ZModflowData* model, const QList<double>& conc, QWidget* parent)
    : XDialog(parent), m_model(model), m_conc(conc)
{
    m_package = model ? dynamic_cast<ZModflowRIVPackage*>(model->GetRIVPackage()) : nullptr;
}

void ModflowRIVShapeDialog::buildForm(const ShapeTexts& texts)
{
    if (!m_package)
        return;
    setWindowTitle(QStringLiteral("River Package"));
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    resize(texts.width, texts.height);

    groupBox_6 = new QGroupBox(QStringLiteral("Simulation Settings"));
    groupBox_6->setObjectName(QStringLiteral("groupBox_6"));
    ShapeDialogParts::setTip(groupBox_6, QStringLiteral("Simulation Settings apply to the entire simulation."));
    cbAutoLayerNumber = new QCheckBox(QStringLiteral("Auto Layer Number"));
    cbAutoLayerNumber->setObjectName(QStringLiteral("cbAutoLayerNumber"));
    if (!texts.autoLayerTip.isEmpty())
        ShapeDialogParts::setTip(cbAutoLayerNumber, texts.autoLayerTip);
    cbConc = new QCheckBox(QStringLiteral("Include Concentration Data in the SSM Package of MT3D/SEAWAT"));
    cbConc->setObjectName(QStringLiteral("cbConc"));
    ShapeDialogParts::setTip(cbConc, QStringLiteral("Check this box, if the concentration values should be used in the "
                                                    "SSM package. "));
    auto* settings = new QVBoxLayout(groupBox_6);
    settings->addWidget(cbAutoLayerNumber);
    settings->addWidget(cbConc);

    groupBox_4 = new QGroupBox(texts.groupTitle);
    groupBox_4->setObjectName(QStringLiteral("groupBox_4"));
    auto* grid = new QGridLayout(groupBox_4);
    auto lineEdit = [](const char* name, const QString& tip) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QLatin1String(name));
        if (!tip.isEmpty())
            ShapeDialogParts::setTip(edit, tip);
        return edit;
    };
    const QString stageTip = QStringLiteral("Hydraulic head in the river ");
    const QString bottomTip = QStringLiteral("Elevation of the bottom of the riverbed");
    const QString thicknessTip = QStringLiteral("This value is used by SEAWAT to appropriately include the effects of "
                                                "variable-density river leakage.");
    leCd = lineEdit("leCd", texts.conductanceTip);
    leStage = lineEdit("leStage", stageTip);
    leRiverbedBottomElevation = lineEdit("leRiverbedBottomElevation", bottomTip);
    leRiverbedThickness = lineEdit("leRiverbedThickness", thicknessTip);
    leRiverWaterDensity = lineEdit("leRiverWaterDensity", QString());
    sbParameterNumber = new QSpinBox;
    sbParameterNumber->setObjectName(QStringLiteral("sbParameterNumber"));
    sbParameterNumber->setMinimumWidth(60);
    ShapeDialogParts::setTip(sbParameterNumber, QStringLiteral("Used by PEST for estimating the Hydraulic Conductance"));
    pbConc = new QPushButton(QStringLiteral("Edit..."));
    pbConc->setObjectName(QStringLiteral("pbConc"));
    pbConc->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    pbConc->setAutoDefault(false);
    pbApplyCd = ShapeDialogParts::applyButton("pbApplyCd");
    pbApplyStage = ShapeDialogParts::applyButton("pbApplyStage");
    pbApplyRiverbedBottomElevation = ShapeDialogParts::applyButton("pbApplyRiverbedBottomElevation");
    pbApplyPN = ShapeDialogParts::applyButton("pbApplyPN");
    pbApplyRiverbedThickness = ShapeDialogParts::applyButton("pbApplyRiverbedThickness");
    pbApplyRiverWaterDensity = ShapeDialogParts::applyButton("pbApplyRiverWaterDensity");
    pbApplyConc = ShapeDialogParts::applyButton("pbApplyConc");
    conductanceLabel = ShapeDialogParts::label(texts.conductanceLabel, texts.conductanceLabelTip);
    struct Row
    {
        QLabel* label;
        QWidget* field;
        QPushButton* apply;
    };
    const Row rows[] = {
        {conductanceLabel, leCd, pbApplyCd},
        {ShapeDialogParts::label(riverSub(QStringLiteral("River Stage (h"), QStringLiteral("riv"),
                                          QStringLiteral(") [L]:")),
                                 stageTip),
         leStage, pbApplyStage},
        {ShapeDialogParts::label(riverSub(QStringLiteral("Elevation of the Riverbed Bottom (B"), QStringLiteral("riv"),
                                          QStringLiteral(") [L]:")),
                                 bottomTip),
         leRiverbedBottomElevation, pbApplyRiverbedBottomElevation},
        {ShapeDialogParts::label(QStringLiteral("Parameter Number (PEST) [-]:"),
                                 QStringLiteral("Used by PEST for parameter estimation")),
         sbParameterNumber, pbApplyPN},
        {ShapeDialogParts::label(QStringLiteral("Thickness of Riverbed Sediments (SEAWAT) [L]:"), thicknessTip),
         leRiverbedThickness, pbApplyRiverbedThickness},
        {ShapeDialogParts::label(riverSup(QStringLiteral("River Water Density (SEAWAT) [ML"), QStringLiteral("-3"),
                                          QStringLiteral("]:"))),
         leRiverWaterDensity, pbApplyRiverWaterDensity},
        {ShapeDialogParts::label(riverSup(QStringLiteral("Concentration (MT3D/SEAWAT) [ML"), QStringLiteral("-3"),
                                          QStringLiteral("]:")),
                                 QStringLiteral("These values are used by the SSM package of MT3D and SEAWAT.")),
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
    layout->addWidget(groupBox_6);
    layout->addWidget(groupBox_4);
    layout->addItem(new QSpacerItem(20, 26, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addLayout(buttons);

    connect(pbOK, &QPushButton::clicked, this, &ModflowRIVShapeDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ModflowRIVShapeDialog::reject);
    connect(pbApplyCd, &QPushButton::clicked, this, &ModflowRIVShapeDialog::ApplyCdClicked);
    connect(pbApplyStage, &QPushButton::clicked, this, &ModflowRIVShapeDialog::ApplyStageClicked);
    connect(pbApplyRiverbedBottomElevation, &QPushButton::clicked, this,
            &ModflowRIVShapeDialog::ApplyRiverbedBottomElevationClicked);
    connect(pbApplyRiverbedThickness, &QPushButton::clicked, this, &ModflowRIVShapeDialog::ApplyRiverbedThicknessClicked);
    connect(pbApplyRiverWaterDensity, &QPushButton::clicked, this, &ModflowRIVShapeDialog::ApplyRiverWaterDensityClicked);
    connect(pbApplyPN, &QPushButton::clicked, this, &ModflowRIVShapeDialog::ApplyPNClicked);
    connect(pbApplyConc, &QPushButton::clicked, this, &ModflowRIVShapeDialog::ApplyConcClicked);
    connect(pbConc, &QPushButton::clicked, this, &ModflowRIVShapeDialog::ConcClicked);
    sbParameterNumber->setMaximum(ListPackagePest::kParameterLimit - 1);

    QList<QWidget*> order{leCd, pbApplyCd, leStage, pbApplyStage, leRiverbedBottomElevation,
                          pbApplyRiverbedBottomElevation, sbParameterNumber, pbApplyPN, leRiverbedThickness,
                          pbApplyRiverbedThickness, leRiverWaterDensity, pbApplyRiverWaterDensity, pbConc, pbApplyConc,
                          pbOK, pbCancel, cbAutoLayerNumber};
    if (texts.concBoxInTabOrder)
        order << cbConc;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    restoreState();
}

bool ModflowRIVShapeDialog::SetValues(const QList<double>& values)
{
    if (values.size() < 6)
        return false;
    m_conductance = values.at(0);
    m_stage = values.at(1);
    m_riverbedBottom = values.at(2);
    const double number = values.at(3);
    m_parameterNumber = number >= ListPackagePest::kParameterLimit ? ListPackagePest::kParameterLimit
                        : number <= -1.0                           ? -1
                                                                   : int(number);
    m_sedimentThickness = values.at(4);
    m_waterDensity = values.at(5);
    return UpdateDialog();
}

// Concentrations without a value stay without one here: the concentration editor shows them as
// 0, and only an edit there changes them.
bool ModflowRIVShapeDialog::UpdateDialog()
{
    if (!leCd)
        return true;
    leCd->setText(ShapeDialogParts::shownValue(m_conductance));
    leStage->setText(ShapeDialogParts::shownValue(m_stage));
    leRiverbedBottomElevation->setText(ShapeDialogParts::shownValue(m_riverbedBottom));
    leRiverbedThickness->setText(ShapeDialogParts::shownValue(m_sedimentThickness));
    leRiverWaterDensity->setText(ShapeDialogParts::shownValue(m_waterDensity));
    sbParameterNumber->setValue(m_parameterNumber);
    leCd->selectAll();
    leCd->setFocus();
    return true;
}

bool ModflowRIVShapeDialog::checkField(QLineEdit* field, double min, const QString& message)
{
    if (isValidDouble(field->text().simplified(), min, kLargestRiverValue))
        return true;
    showMessageBox(message, this);
    field->selectAll();
    field->setFocus();
    return false;
}

bool ModflowRIVShapeDialog::CheckConductance()
{
    return checkField(leCd, 0.0, QStringLiteral("Hydraulic Conductance must be >= 0."));
}

bool ModflowRIVShapeDialog::CheckStage()
{
    return checkField(leStage, -kLargestRiverValue, QStringLiteral("River Stage must be a numeric value."));
}

bool ModflowRIVShapeDialog::CheckRiverbedBottom()
{
    return checkField(leRiverbedBottomElevation, -kLargestRiverValue,
                      QStringLiteral("Elevation of the Riverbed Bottom must be a numeric value."));
}

bool ModflowRIVShapeDialog::CheckRiverbedThickness()
{
    return checkField(leRiverbedThickness, 0.0, QStringLiteral("Thickness of Riverbed Sediments must be >= 0."));
}

bool ModflowRIVShapeDialog::CheckWaterDensity()
{
    return checkField(leRiverWaterDensity, 0.0, QStringLiteral("Density of River Water must be >= 0."));
}

bool ModflowRIVShapeDialog::CheckInput()
{
    return leCd && CheckConductance() && CheckStage() && CheckRiverbedBottom() && CheckRiverbedThickness()
           && CheckWaterDensity();
}

void ModflowRIVShapeDialog::accept()
{
    if (!CheckInput())
        return;
    saveState();
    QDialog::accept();
}

void ModflowRIVShapeDialog::reject()
{
    saveState();
    QDialog::reject();
}

// The apply buttons check their field first: a negative conductance or a text that is no number
// (read as 0) would otherwise delete the shape's river cells.
void ModflowRIVShapeDialog::applyChecked(bool checked, int index, QLineEdit* field)
{
    if (checked)
        applyValue(index, field->text().simplified().toDouble());
}

void ModflowRIVShapeDialog::ApplyCdClicked()
{
    applyChecked(CheckConductance(), Conductance, leCd);
}

void ModflowRIVShapeDialog::ApplyStageClicked()
{
    applyChecked(CheckStage(), Stage, leStage);
}

void ModflowRIVShapeDialog::ApplyRiverbedBottomElevationClicked()
{
    applyChecked(CheckRiverbedBottom(), RiverbedBottom, leRiverbedBottomElevation);
}

void ModflowRIVShapeDialog::ApplyRiverbedThicknessClicked()
{
    applyChecked(CheckRiverbedThickness(), Thickness, leRiverbedThickness);
}

void ModflowRIVShapeDialog::ApplyRiverWaterDensityClicked()
{
    applyChecked(CheckWaterDensity(), Density, leRiverWaterDensity);
}

void ModflowRIVShapeDialog::ApplyPNClicked()
{
    applyValue(ParameterNumber, double(sbParameterNumber->value()));
}

void ModflowRIVShapeDialog::ApplyConcClicked()
{
    applyConcentrations(m_conc);
}

void ModflowRIVShapeDialog::ConcClicked()
{
    QList<double> edited = m_conc;
    if (ConcentrationDialog::editConcentrations(this, m_model, edited))
        m_conc = ShapeDialogParts::editedConcentrations(m_conc, edited);
}

bool ModflowRIVShapeDialog::edit(ZModflowListPackage<ZModflowRiverCell>& package,
                                 ZModflowRIVPackage::ShapeEditRequest& request)
{
    QWidget* parent = gAppData ? gAppData->mainWidget() : nullptr;
    std::unique_ptr<ModflowRIVShapeDialog> dialog;
    if (request.polygon)
        dialog = std::make_unique<ModflowRIVPolygonDialog>(package.model, request.conc, parent);
    else
        dialog = std::make_unique<ModflowRIVPolylineDialog>(package.model, request.conc, parent);
    if (!dialog->leCd)
        return false;
    dialog->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint);
    const QList<double>& v = request.values;
    dialog->SetValues({riverShown(v, Conductance), riverShown(v, Stage), riverShown(v, RiverbedBottom),
                       riverShown(v, ParameterNumber), riverShown(v, Thickness), riverShown(v, Density)});
    dialog->cbAutoLayerNumber->setChecked(request.autoLayer);
    dialog->setModal(true);
    dialog->m_pPolygon = request.polygon;
    dialog->m_pPolyline = request.polyline;
    dialog->m_nVertex = request.vertex;
    dialog->leCd->setFocus();
    dialog->cbConc->setChecked(request.includeConc);
    if (dialog->exec() != QDialog::Accepted)
        return false;
    while (request.values.size() < Concentrations)
        request.values << ModflowCell::NoValue;
    request.values[Conductance] = dialog->leCd->text().toDouble();
    request.values[Stage] = dialog->leStage->text().toDouble();
    request.values[RiverbedBottom] = dialog->leRiverbedBottomElevation->text().toDouble();
    request.values[ParameterNumber] = dialog->sbParameterNumber->value();
    request.values[Thickness] = dialog->leRiverbedThickness->text().toDouble();
    request.values[Density] = dialog->leRiverWaterDensity->text().toDouble();
    request.conc = dialog->concentrations();
    request.autoLayer = dialog->cbAutoLayerNumber->isChecked();
    request.includeConc = dialog->cbConc->isChecked();
    return true;
}

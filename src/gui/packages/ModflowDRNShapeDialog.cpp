#include "packages/ModflowDRNShapeDialog.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "common/MessageFunctions.h"
#include "common/ModflowCell.h"
#include "common/ValueFunctions.h"
#include "model/ZModflowData.h"
#include "packages/ListPackagePest.h"
#include "packages/ModflowDRNPolygonDialog.h"
#include "packages/ModflowDRNPolylineDialog.h"
#include "packages/ShapeDialogParts.h"
#include "packages/ZModflowDRNPackage.h"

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

constexpr double kLargestDrainValue = std::numeric_limits<double>::max();

double drainShown(const QList<double>& values, int index)
{
    const double value = values.value(index, ModflowCell::NoValue);
    return value == ModflowCell::NoValue ? 0.0 : value;
}

}  // namespace

ModflowDRNShapeDialog::ModflowDRNShapeDialog(ZModflowData* model, QWidget* parent) : XDialog(parent), m_model(model)
{
    m_package = model ? dynamic_cast<ZModflowDRNPackage*>(model->GetDRNPackage()) : nullptr;
}

void ModflowDRNShapeDialog::buildForm(const ShapeTexts& texts)
{
    if (!m_package)
        return;
    setWindowTitle(QStringLiteral("Drain Package"));
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    resize(texts.width, texts.height);

    cbAutoLayerNumber = new QCheckBox(QStringLiteral("Auto Layer Number"));
    cbAutoLayerNumber->setObjectName(QStringLiteral("cbAutoLayerNumber"));
    ShapeDialogParts::setTip(cbAutoLayerNumber, texts.autoLayerTip);
    if (!texts.autoLayerWhatsThis.isEmpty())
        cbAutoLayerNumber->setWhatsThis(texts.autoLayerWhatsThis);

    groupBox_5 = new QGroupBox(texts.groupTitle);
    groupBox_5->setObjectName(QStringLiteral("groupBox_5"));
    auto* grid = new QGridLayout(groupBox_5);
    auto lineEdit = [](const char* name, const QString& tip) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QLatin1String(name));
        ShapeDialogParts::setTip(edit, tip);
        return edit;
    };
    const QString elevationTip = QStringLiteral("Elevation of the drain");
    const QString bottomTip = QStringLiteral("Elevation of the drain bottom. Used by SEAWAT");
    leCd = lineEdit("leCd", texts.conductanceTip);
    if (!texts.conductanceWhatsThis.isEmpty())
        leCd->setWhatsThis(texts.conductanceWhatsThis);
    leElevation = lineEdit("leElevation", elevationTip);
    leBottomElevation = lineEdit("leBottomElevation", bottomTip);
    sbParameterNumber = new QSpinBox;
    sbParameterNumber->setObjectName(QStringLiteral("sbParameterNumber"));
    sbParameterNumber->setMinimumWidth(60);
    sbParameterNumber->setToolTip(QStringLiteral("Used by PEST for estimating the drain Hydraulic Conductance. "));
    sbParameterNumber->setWhatsThis(QStringLiteral("Used by PEST for estimating the drain Hydraulic Conductance."));
    pbApplyCd = ShapeDialogParts::applyButton("pbApplyCd");
    pbApplyElevation = ShapeDialogParts::applyButton("pbApplyElevation");
    pbApplyBottomElevation = ShapeDialogParts::applyButton("pbApplyBottomElevation");
    pbApplyPN = ShapeDialogParts::applyButton("pbApplyPN");
    conductanceLabel = ShapeDialogParts::label(texts.conductanceLabel, texts.conductanceTip);
    if (!texts.conductanceWhatsThis.isEmpty())
        conductanceLabel->setWhatsThis(texts.conductanceWhatsThis);
    struct Row
    {
        QLabel* label;
        QWidget* field;
        QPushButton* apply;
    };
    const Row rows[] = {
        {conductanceLabel, leCd, pbApplyCd},
        {ShapeDialogParts::label(QStringLiteral("<html><head/><body><p>Drain Elevation (hd) [L]:</p></body></html>"),
                                 elevationTip),
         leElevation, pbApplyElevation},
        {ShapeDialogParts::label(QStringLiteral("Elevation of Drain Bottom (SEAWAT) [L]:"), bottomTip), leBottomElevation,
         pbApplyBottomElevation},
        {ShapeDialogParts::label(QStringLiteral("Parameter Number (PEST) [-]:"),
                                 QStringLiteral("Used by PEST for parameter estimation")),
         sbParameterNumber, pbApplyPN},
    };
    int line = 0;
    if (texts.polygon)
        grid->addWidget(cbAutoLayerNumber, line++, 0, 1, 2);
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
    if (!texts.polygon) {
        groupBox_4 = new QGroupBox(QStringLiteral("Polyline Properties"));
        groupBox_4->setObjectName(QStringLiteral("groupBox_4"));
        auto* box = new QHBoxLayout(groupBox_4);
        box->addWidget(cbAutoLayerNumber);
        layout->addWidget(groupBox_4);
    }
    layout->addWidget(groupBox_5);
    layout->addItem(new QSpacerItem(20, 26, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addLayout(buttons);

    connect(pbOK, &QPushButton::clicked, this, &ModflowDRNShapeDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ModflowDRNShapeDialog::reject);
    connect(pbApplyCd, &QPushButton::clicked, this, &ModflowDRNShapeDialog::ApplyCdClicked);
    connect(pbApplyElevation, &QPushButton::clicked, this, &ModflowDRNShapeDialog::ApplyElevationClicked);
    connect(pbApplyBottomElevation, &QPushButton::clicked, this, &ModflowDRNShapeDialog::ApplyBottomElevationClicked);
    connect(pbApplyPN, &QPushButton::clicked, this, &ModflowDRNShapeDialog::ApplyPNClicked);
    sbParameterNumber->setMaximum(ListPackagePest::kParameterLimit - 1);

    const QList<QWidget*> order{leCd,      pbApplyCd,         leElevation, pbApplyElevation, leBottomElevation,
                                pbApplyBottomElevation, sbParameterNumber, pbApplyPN, pbOK, pbCancel,
                                cbAutoLayerNumber};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    restoreState();
}

bool ModflowDRNShapeDialog::SetValues(const QList<double>& values)
{
    if (values.size() < 4)
        return false;
    m_conductance = values.at(0);
    m_elevation = values.at(1);
    const double number = values.at(2);
    m_parameterNumber = number >= ListPackagePest::kParameterLimit ? ListPackagePest::kParameterLimit
                        : number <= -1.0                           ? -1
                                                                   : int(number);
    m_bottomElevation = values.at(3);
    return UpdateDialog();
}

bool ModflowDRNShapeDialog::UpdateDialog()
{
    if (!leCd)
        return true;
    leCd->setText(ShapeDialogParts::shownValue(m_conductance));
    leElevation->setText(ShapeDialogParts::shownValue(m_elevation));
    leBottomElevation->setText(ShapeDialogParts::shownValue(m_bottomElevation));
    sbParameterNumber->setValue(m_parameterNumber);
    leCd->selectAll();
    leCd->setFocus();
    return true;
}

bool ModflowDRNShapeDialog::checkField(QLineEdit* field, double min, const QString& message)
{
    if (isValidDouble(field->text().simplified(), min, kLargestDrainValue))
        return true;
    showMessageBox(message, this);
    field->selectAll();
    field->setFocus();
    return false;
}

bool ModflowDRNShapeDialog::CheckConductance()
{
    return checkField(leCd, 0.0, QStringLiteral("Hydraulic Conductance must be >= 0."));
}

bool ModflowDRNShapeDialog::CheckElevation()
{
    return checkField(leElevation, -kLargestDrainValue, QStringLiteral("Elevation must be a numeric value."));
}

bool ModflowDRNShapeDialog::CheckBottomElevation()
{
    return checkField(leBottomElevation, -kLargestDrainValue, QStringLiteral("Bottom elevation must be a numeric value."));
}

bool ModflowDRNShapeDialog::CheckInput()
{
    return leCd && CheckConductance() && CheckElevation() && CheckBottomElevation();
}

void ModflowDRNShapeDialog::accept()
{
    if (!CheckInput())
        return;
    saveState();
    QDialog::accept();
}

void ModflowDRNShapeDialog::reject()
{
    saveState();
    QDialog::reject();
}

// The apply buttons check their field first: a negative conductance or a text that is no number
// (read as 0) would otherwise delete the shape's drain cells.
void ModflowDRNShapeDialog::ApplyCdClicked()
{
    if (CheckConductance())
        applyValue(Conductance, leCd->text().simplified().toDouble());
}

void ModflowDRNShapeDialog::ApplyElevationClicked()
{
    if (CheckElevation())
        applyValue(Elevation, leElevation->text().simplified().toDouble());
}

void ModflowDRNShapeDialog::ApplyBottomElevationClicked()
{
    if (CheckBottomElevation())
        applyValue(BottomElevation, leBottomElevation->text().simplified().toDouble());
}

void ModflowDRNShapeDialog::ApplyPNClicked()
{
    applyValue(ParameterNumber, double(sbParameterNumber->value()));
}

bool ModflowDRNShapeDialog::edit(ZModflowListPackage<ZModflowDRNCell>& package, ZModflowDRNPackage::ShapeEditRequest& request)
{
    QWidget* parent = gAppData ? gAppData->mainWidget() : nullptr;
    std::unique_ptr<ModflowDRNShapeDialog> dialog;
    if (request.polygon)
        dialog = std::make_unique<ModflowDRNPolygonDialog>(package.model, parent);
    else
        dialog = std::make_unique<ModflowDRNPolylineDialog>(package.model, parent);
    if (!dialog->leCd)
        return false;
    dialog->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint);
    const QList<double>& v = request.values;
    dialog->SetValues({drainShown(v, Conductance), drainShown(v, Elevation), drainShown(v, ParameterNumber),
                       drainShown(v, BottomElevation)});
    dialog->cbAutoLayerNumber->setChecked(request.autoLayer);
    dialog->m_pPolygon = request.polygon;
    dialog->m_pPolyline = request.polyline;
    dialog->m_nVertex = request.vertex;
    dialog->setModal(true);
    dialog->leCd->setFocus();
    if (dialog->exec() != QDialog::Accepted)
        return false;
    while (request.values.size() <= ParameterNumber)
        request.values << ModflowCell::NoValue;
    request.values[Conductance] = dialog->leCd->text().toDouble();
    request.values[Elevation] = dialog->leElevation->text().toDouble();
    request.values[BottomElevation] = dialog->leBottomElevation->text().toDouble();
    request.values[ParameterNumber] = dialog->sbParameterNumber->value();
    request.autoLayer = dialog->cbAutoLayerNumber->isChecked();
    return true;
}

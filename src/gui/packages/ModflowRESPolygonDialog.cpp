#include "packages/ModflowRESPolygonDialog.h"

#include "app/GAppData.h"
#include "app/InterfaceGlobals.h"
#include "dialogs/ConcentrationDialog.h"
#include "model/ZModflowData.h"
#include "packages/ReservoirStageDialog.h"
#include "packages/ZModflowRESPackage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

ModflowRESPolygonDialog::ModflowRESPolygonDialog(ZModflowData* model, const QList<double>& concentrations,
                                                 QWidget* parent)
    : XDialog(parent), m_model(model), m_concentrations(concentrations)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowRESPolygonDialog");
    m_package = model ? model->packageAs<ZModflowRESPackage>(PackageKind::RES) : nullptr;
    if (!m_package)
        return;
    buildForm();
    // Auto refreshes the IRESL fields at once as well (the option combo does so too).
    connectCommonSlots(this);
    connect(pbApplyIRESL, &QPushButton::clicked, this, &ModflowRESPolygonDialog::ApplyIRESLClicked);
    connect(pbApplyReservoirNumber, &QPushButton::clicked, this, &ModflowRESPolygonDialog::ApplyReservoirNumberClicked);
    connect(pbApplyLandSurfaceElevation, &QPushButton::clicked, this,
            &ModflowRESPolygonDialog::ApplyLandSurfaceElevationClicked);
    connect(pbApplyConductivity, &QPushButton::clicked, this, &ModflowRESPolygonDialog::ApplyConductivityClicked);
    connect(pbApplyThickness, &QPushButton::clicked, this, &ModflowRESPolygonDialog::ApplyThicknessClicked);
    connect(pbApplyPN, &QPushButton::clicked, this, &ModflowRESPolygonDialog::ApplyPNClicked);
    connect(pbApplyConc, &QPushButton::clicked, this, &ModflowRESPolygonDialog::ApplyConcClicked);
    XDialog::restoreState();
}

void ModflowRESPolygonDialog::buildForm()
{
    setWindowTitle(QStringLiteral("Reservoir Package"));
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    resize(525, 390);
    QGroupBox* settings = buildSettings(QStringLiteral("Auto"), true);
    buildFields();
    pbApplyReservoirNumber = applyButton("pbApplyReservoirNumber");
    pbApplyLandSurfaceElevation = applyButton("pbApplyLandSurfaceElevation");
    pbApplyConductivity = applyButton("pbApplyConductivity");
    pbApplyThickness = applyButton("pbApplyThickness");
    pbApplyPN = applyButton("pbApplyPN");
    pbApplyConc = applyButton("pbApplyConc");

    auto* properties = new QGroupBox(QStringLiteral("Polygon Properties"));
    auto* grid = new QGridLayout(properties);
    struct Row {
        QString label;
        QWidget* field;
        QPushButton* apply;
    };
    const QList<Row> rows{
        {QStringLiteral("Reservoir Number [-]:"), sbReservoirNumber, pbApplyReservoirNumber},
        {QStringLiteral("Land Surface Elevation (Bres) [L]:"), leLandSurfaceElevation, pbApplyLandSurfaceElevation},
        {conductivityLabel(), leConductivity, pbApplyConductivity},
        {QStringLiteral("Reservoir Bed Thickness (Rbthck) [L]:"), leThickness, pbApplyThickness},
        {QStringLiteral("Parameter Number (PEST) [-]:"), sbParameterNumber, pbApplyPN},
        {concentrationLabel(), pbConc, pbApplyConc},
    };
    for (int row = 0; row < rows.size(); ++row) {
        grid->addWidget(new QLabel(rows.at(row).label), row, 0);
        grid->addWidget(rows.at(row).field, row, 1);
        grid->addWidget(rows.at(row).apply, row, 2);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(pbStage);
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(settings);
    layout->addWidget(properties);
    layout->addStretch();
    layout->addLayout(buttons);

    QWidget* order[] = {sbReservoirNumber, pbApplyReservoirNumber, leLandSurfaceElevation, pbApplyLandSurfaceElevation,
                        leConductivity, pbApplyConductivity, leThickness, pbApplyThickness, sbParameterNumber,
                        pbApplyPN, pbConc, pbApplyConc, pbStage, pbOK, pbCancel, cbConnectionOption, sbIRESL,
                        pbApplyIRESL, cbAutoLayerNumber, cbConc};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

bool ModflowRESPolygonDialog::SetValues(const QList<double>& values)
{
    if (!m_package || values.size() < 8)
        return false;
    m_reservoirNumber = int(values.at(0));
    m_elevation = values.at(1);
    m_conductivity = values.at(2);
    m_thickness = values.at(3);
    m_IRESL = int(values.at(4));
    m_parameterNumber = int(values.at(5));
    m_autoLayer = values.at(6) != 0.0;
    m_option = int(values.at(7));
    ShowValues();
    return true;
}

void ModflowRESPolygonDialog::ShowValues()
{
    sbReservoirNumber->setValue(m_reservoirNumber);
    leLandSurfaceElevation->setText(QString::number(m_elevation, 'G', 12));
    leConductivity->setText(QString::number(m_conductivity, 'G', 12));
    leThickness->setText(QString::number(m_thickness, 'G', 12));
    sbIRESL->setValue(m_IRESL);
    sbParameterNumber->setValue(m_parameterNumber);
    cbConnectionOption->setCurrentIndex(m_option);
    cbAutoLayerNumber->setChecked(m_autoLayer);
    for (double& value : m_concentrations)
        if (value == ModflowCell::NoValue)
            value = 0.0;
    sbReservoirNumber->selectAll();
    sbReservoirNumber->setFocus();
    ConnectionOptionChanged();
}

void ModflowRESPolygonDialog::ConnectionOptionChanged()
{
    enableAutoForOption();
    AutoLayerNumberChanged();
}

void ModflowRESPolygonDialog::AutoLayerNumberChanged()
{
    const bool byIRESL = cbConnectionOption->currentIndex() == 2 && !cbAutoLayerNumber->isChecked();
    sbIRESL->setEnabled(byIRESL);
    pbApplyIRESL->setEnabled(byIRESL);
}

void ModflowRESPolygonDialog::applyValue(int index, double value)
{
    XDialog::ApplyPolygonValue(m_model, m_package, m_pPolygon, index, value);
}

void ModflowRESPolygonDialog::ApplyReservoirNumberClicked()
{
    applyValue(ZModflowRESPackage::ReservoirNumber, sbReservoirNumber->value());
}

// A field that is no valid value applies nothing (as OK refuses it).
void ModflowRESPolygonDialog::ApplyLandSurfaceElevationClicked()
{
    if (CheckLandSurfaceElevation(this))
        applyValue(ZModflowRESPackage::Elevation, fieldValue(leLandSurfaceElevation));
}

void ModflowRESPolygonDialog::ApplyConductivityClicked()
{
    if (CheckConductivity(this))
        applyValue(ZModflowRESPackage::VerticalK, fieldValue(leConductivity));
}

void ModflowRESPolygonDialog::ApplyThicknessClicked()
{
    if (CheckThickness(this))
        applyValue(ZModflowRESPackage::BedThickness, fieldValue(leThickness));
}

void ModflowRESPolygonDialog::ApplyIRESLClicked()
{
    applyValue(ZModflowRESPackage::ConnectionLayer, sbIRESL->value());
}

void ModflowRESPolygonDialog::ApplyPNClicked()
{
    applyValue(ZModflowRESPackage::ParameterNumber, sbParameterNumber->value());
}

void ModflowRESPolygonDialog::ApplyConcClicked()
{
    XDialog::ApplyPolygonValues(m_model, m_package, m_pPolygon, m_concentrations, ZModflowRESPackage::kValuesPerCell - 1);
}

void ModflowRESPolygonDialog::ConcClicked()
{
    ConcentrationDialog dialog(this, m_model, m_concentrations,
                               QCoreApplication::translate("ConcentrationDialog", "Concentration"));
    if (dialog.exec() == QDialog::Accepted)
        m_concentrations = dialog.getConcentrations();
}

void ModflowRESPolygonDialog::StageClicked()
{
    ReservoirStageDialog dialog(this, m_package);
    dialog.exec();
}

void ModflowRESPolygonDialog::accept()
{
    if (!CheckInputData(this))
        return;
    saveState();
    QDialog::accept();
}

void ModflowRESPolygonDialog::reject()
{
    saveState();
    QDialog::reject();
}

bool ModflowRESPolygonDialog::edit(ZModflowRESPackage& package, ZModflowRESPackage::PolygonEditRequest& request)
{
    ModflowRESPolygonDialog dialog(package.model, request.concentrations,
                                   gAppData ? gAppData->mainWindowWidget : nullptr);
    if (!dialog.sbReservoirNumber || !dialog.SetValues(request.values))
        return false;
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint);
    dialog.setModal(true);
    dialog.m_pPolygon = request.polygon;
    dialog.cbConc->setChecked(request.includeConcentrations);
    dialog.sbReservoirNumber->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    request.values = {double(dialog.sbReservoirNumber->value()),
                       fieldValue(dialog.leLandSurfaceElevation),
                       fieldValue(dialog.leConductivity),
                       fieldValue(dialog.leThickness),
                       double(dialog.sbIRESL->value()),
                       double(dialog.sbParameterNumber->value()),
                       dialog.cbAutoLayerNumber->isChecked() ? 1.0 : 0.0,
                       double(dialog.cbConnectionOption->currentIndex())};
    request.concentrations = dialog.concentrations();
    request.includeConcentrations = dialog.cbConc->isChecked();
    return true;
}

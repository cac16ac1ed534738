#include "packages/ModflowRESPolygonDialog.h"

#include "common/DialogParent.h"
#include "common/RecordDialogFrame.h"
#include "dialogs/ConcentrationDialog.h"
#include "model/ModelPackageSet.h"
#include "model/ModelParts.h"
#include "packages/RESFieldForms.h"
#include "packages/ReservoirStageDialog.h"
#include "packages/ZModflowRESPackage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QVector>

ModflowRESPolygonDialog::ModflowRESPolygonDialog(ZModflowData* model, const QList<double>& concentrations,
                                                 QWidget* parent)
    : XDialog(parent), m_model(model), m_concentrations(concentrations)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowRESPolygonDialog");
    m_package = model ? packagesOf(model)->packageAs<ZModflowRESPackage>(PackageKind::RES) : nullptr;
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
    buildFields(Rows::Form::Polygon, ModelUnitText::of(m_model));
    QGroupBox* settings = buildSettings(true);

    auto* properties = new QGroupBox(QStringLiteral("Polygon Properties"));
    auto* grid = new QGridLayout(properties);
    QHash<QString, QPushButton*> applyButtons;
    for (const Rows::Row& row : rows->rows()) {
        if (RESFieldForms::isSettingRow(*row.place))
            continue;
        QPushButton* apply = applyButton(row.place->applyName());
        applyButtons.insert(apply->objectName(), apply);
        grid->addWidget(row.label, row.place->position(), 0);
        grid->addWidget(row.widget, row.place->position(), 1);
        grid->addWidget(apply, row.place->position(), 2);
    }
    pbApplyReservoirNumber = applyButtons.value(QStringLiteral("pbApplyReservoirNumber"));
    pbApplyLandSurfaceElevation = applyButtons.value(QStringLiteral("pbApplyLandSurfaceElevation"));
    pbApplyConductivity = applyButtons.value(QStringLiteral("pbApplyConductivity"));
    pbApplyThickness = applyButtons.value(QStringLiteral("pbApplyThickness"));
    pbApplyPN = applyButtons.value(QStringLiteral("pbApplyPN"));
    pbApplyConc = applyButtons.value(QStringLiteral("pbApplyConc"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(settings);
    layout->addWidget(properties);
    layout->addStretch();
    layout->addLayout(RecordDialogFrame::buttonRow({pbStage, pbOK, pbCancel}));

    QWidget* order[] = {sbReservoirNumber, pbApplyReservoirNumber, leLandSurfaceElevation, pbApplyLandSurfaceElevation,
                        leConductivity, pbApplyConductivity, leThickness, pbApplyThickness, sbParameterNumber,
                        pbApplyPN, pbConc, pbApplyConc, pbStage, pbOK, pbCancel, cbConnectionOption, sbIRESL,
                        pbApplyIRESL, cbAutoLayerNumber, cbConc};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// The eight values: the rows' fields at their value indices, Auto and the option after them.
bool ModflowRESPolygonDialog::SetValues(const QList<double>& values)
{
    if (!m_package || values.size() < kShownValues)
        return false;
    m_values = values.mid(0, kShownValues);
    ShowValues();
    return true;
}

void ModflowRESPolygonDialog::ShowValues()
{
    for (const Rows::Row& row : rows->rows())
        if (Rows::isMemberRow(row))
            Rows::showValue(row, m_values.at(valueIndexOf(row)));
    cbConnectionOption->setCurrentIndex(int(m_values.at(kOptionValue)));
    for (double& value : m_concentrations)
        if (value == ModflowCell::NoValue)
            value = 0.0;
    sbReservoirNumber->selectAll();
    sbReservoirNumber->setFocus();
    ConnectionOptionChanged();
}

QList<double> ModflowRESPolygonDialog::shownValues() const
{
    QList<double> values = QVector<double>(kShownValues, 0.0).toList();
    for (const Rows::Row& row : rows->rows())
        if (Rows::isMemberRow(row))
            values[valueIndexOf(row)] = Rows::value(row);
    values[kOptionValue] = cbConnectionOption->currentIndex();
    return values;
}

// Auto stands after the six values of the table.
int ModflowRESPolygonDialog::valueIndexOf(const Rows::Row& row)
{
    return row.field->valueIndex() >= 0 ? row.field->valueIndex() : kAutoValue;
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

// A field that is no valid value applies nothing (as OK refuses it).
void ModflowRESPolygonDialog::applyRow(QWidget* field)
{
    const Rows::Row* row = rows->rowOf(field);
    if (row && rows->check(this, field))
        XDialog::ApplyPolygonValue(m_model, m_package, m_pPolygon, row->field->valueIndex(), Rows::value(*row));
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
                                   dialogParent());
    if (!dialog.sbReservoirNumber || !dialog.SetValues(request.values))
        return false;
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint);
    dialog.setModal(true);
    dialog.m_pPolygon = request.polygon;
    dialog.cbConc->setChecked(request.includeConcentrations);
    dialog.sbReservoirNumber->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    request.values = dialog.shownValues();
    request.concentrations = dialog.concentrations();
    request.includeConcentrations = dialog.cbConc->isChecked();
    return true;
}

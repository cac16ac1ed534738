/*
 * Edits the values of one polygon by joining two bases: the shape frame, which lays out rows and
 * applies values, and the shared reservoir fields, which supply the widgets. The static edit
 * carries a request in through SetValues, runs the dialog modally and writes the request back only
 * after acceptance. Values travel as a flat list whose places come from valueIndexOf, with the
 * connection option in the last place. Apply buttons take a separate path: the clicked button is
 * looked up in m_appliedFields and its field's value goes to applyValue at once.
 */
#include "gui/packages/res/ModflowRESPolygonDialog.h"

#include "core/model/ModelPackageSet.h"
#include "gui/packages/res/RESFieldForms.h"
#include "gui/packages/res/RESStageDialog.h"
#include "core/packages/res/ZModflowRESPackage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVector>

namespace {

// The constructor calls this twice because the base class needs the package before m_reservoirs is
// initialised. A null package set gives a null package.
ZModflowRESPackage* reservoirsOf(ModelPackageSet* packages)
{
    return packages ? packages->packageAs<ZModflowRESPackage>(PackageKind::RES) : nullptr;
}

}  // namespace

ModflowRESPolygonDialog::ModflowRESPolygonDialog(ModelPackageSet* packages, const QList<double>& concentrations,
                                                 QWidget* parent, const QString& settingsFile)
    : ModflowListShapeDialog(reservoirsOf(packages), Shape::Polygon, {-1, ZModflowRESPackage::kValuesPerCell - 1},
                             concentrations, parent, settingsFile),
      m_reservoirs(reservoirsOf(packages))
{
    const ShapeTexts& texts = textsOf(PackageKind::RES);
    // When startForm returns false no field widget has been made, so the connections below must
    // not run. edit recognises this case by the null sbReservoirNumber.
    if (!startForm(QStringLiteral("Reservoir Package"), QSize(texts.width, texts.height)))
        return;
    buildForm(texts);
    connect(pbStage, &QPushButton::clicked, this, &ModflowRESPolygonDialog::StageClicked);
    connect(cbConnectionOption, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ModflowRESPolygonDialog::ConnectionOptionChanged);
    // Auto refreshes the IRESL fields at once as well (the option combo does so too).
    connect(cbAutoLayerNumber, &QCheckBox::stateChanged, this, &ModflowRESPolygonDialog::AutoLayerNumberChanged);
    connect(pbApplyIRESL, &QPushButton::clicked, this, &ModflowRESPolygonDialog::ApplyIRESLClicked);
}

void ModflowRESPolygonDialog::buildForm(const ShapeTexts& texts)
{
    // The order matters: buildSettings places widgets that buildFields makes, and
    // shareFieldsWithFrame needs the cbConc that buildSettings makes. addValueRows comes after the
    // sharing because addParameterRow is handed only a label, not the box.
    buildFields(Rows::Form::Polygon, packageUnitsOf(m_package));
    QGroupBox* settings = buildSettings(true);
    shareFieldsWithFrame();
    startValues(texts.groupTitle);
    addValueRows();
    finishForm(settings, {cbConnectionOption, sbIRESL, pbApplyIRESL, cbAutoLayerNumber, cbConc}, {pbStage});
}

void ModflowRESPolygonDialog::shareFieldsWithFrame()
{
    // Both bases have members with these names, and the using declarations make the plain names
    // mean those of RESDialogFields. The frame's own pointers therefore have to be set by
    // qualified name, or they would not refer to the widgets on screen.
    ModflowListShapeDialog::cbAutoLayerNumber = RESDialogFields::cbAutoLayerNumber;
    ModflowListShapeDialog::cbConc = RESDialogFields::cbConc;
    ModflowListShapeDialog::sbParameterNumber = RESDialogFields::sbParameterNumber;
    ModflowListShapeDialog::pbOK = RESDialogFields::pbOK;
    ModflowListShapeDialog::pbCancel = RESDialogFields::pbCancel;
}

void ModflowRESPolygonDialog::addValueRows()
{
    for (const Rows::Row& row : rows->rows()) {
        if (RESFieldForms::isSettingRow(*row.place))
            continue;
        if (row.widget == RESDialogFields::pbConc) {
            addConcRow(row.label, RESDialogFields::pbConc);
            continue;
        }
        if (row.widget == RESDialogFields::sbParameterNumber) {
            addParameterRow(row.label);
            continue;
        }
        QPushButton* apply = addRow(row.label, row.widget, row.place->applyName(),
                                    &ModflowRESPolygonDialog::applyFieldClicked);
        m_appliedFields.insert(apply, row.widget);
    }
    // A search by value from field back to button, so it must follow the loop that fills the hash.
    // It gives a null pointer for a field that has no recorded button.
    const auto applyOf = [this](QWidget* field) { return m_appliedFields.key(field); };
    pbApplyReservoirNumber = applyOf(sbReservoirNumber);
    pbApplyLandSurfaceElevation = applyOf(leLandSurfaceElevation);
    pbApplyConductivity = applyOf(leConductivity);
    pbApplyThickness = applyOf(leThickness);
}

// The eight values: the rows' fields at their value indices, Auto and the option after them.
bool ModflowRESPolygonDialog::SetValues(const QList<double>& values)
{
    if (!m_reservoirs || values.size() < kShownValues)
        return false;
    // A longer list is cut: of ten values the first eight are kept.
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
    zeroMissingConcentrations();
    sbReservoirNumber->selectAll();
    sbReservoirNumber->setFocus();
    // Called directly because setCurrentIndex emits no signal when the index stays the same, as
    // with option 0 on a new dialog. IRESL and Auto would then keep their old enabled states.
    ConnectionOptionChanged();
}

QList<double> ModflowRESPolygonDialog::shownValues() const
{
    // The list gets its full length first, so the rows can write to their places in whatever order
    // they come.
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
    // With option 2 and Auto unchecked IRESL can be typed and applied. With option 2 and Auto
    // checked, or with option 0 or 1, both widgets are disabled.
    const bool byIRESL = cbConnectionOption->currentIndex() == 2 && !cbAutoLayerNumber->isChecked();
    sbIRESL->setEnabled(byIRESL);
    pbApplyIRESL->setEnabled(byIRESL);
}

void ModflowRESPolygonDialog::applyFieldClicked()
{
    // sender() names the button only while a signal is being handled. Called in another way this
    // finds a null field, and applyRow then does nothing.
    applyRow(m_appliedFields.value(qobject_cast<QPushButton*>(sender())));
}

// A field that is no valid value applies nothing (as OK refuses it).
void ModflowRESPolygonDialog::applyRow(QWidget* field)
{
    const Rows::Row* row = field ? rows->rowOf(field) : nullptr;
    if (row && rows->check(this, field))
        applyValue(row->field->valueIndex(), Rows::value(*row));
}

void ModflowRESPolygonDialog::StageClicked()
{
    // The stage editor writes to the package on its own OK, so cancelling the polygon dialog
    // afterwards does not take the stages back.
    RESStageDialog dialog(this, m_reservoirs, settingsFilePath());
    dialog.exec();
}

bool ModflowRESPolygonDialog::edit(ZModflowRESPackage& package, ZModflowRESPackage::PolygonEditRequest& request, QWidget* parent)
{
    ModflowRESPolygonDialog dialog(packageSetOf(&package), request.concentrations, parent,
                                   packageSettingsFile(&package));
    if (!dialog.sbReservoirNumber || !dialog.SetValues(request.values))
        return false;
    dialog.prepareForShape(request.polygon, nullptr, 0);
    dialog.cbConc->setChecked(request.includeConcentrations);
    dialog.sbReservoirNumber->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The request is first changed here, so a cancelled edit leaves it as it was.
    request.values = dialog.shownValues();
    request.concentrations = dialog.concentrations();
    request.includeConcentrations = dialog.cbConc->isChecked();
    return true;
}

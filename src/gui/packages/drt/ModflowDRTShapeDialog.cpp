/*
 * Shows and collects the drain values of a polygon or a polyline vertex. edit() runs the course:
 * it fills gaps in the request, has the matching dialog built, passes the values through
 * SetValues, and after OK writes shownValues and the options back. SetValues stores the list,
 * ShowValues moves it into the widgets, and shownValues reads the widgets in the same order of
 * entries. The shapes differ in where the return-flow switch lives: for a polygon it is an entry
 * of the value list, for a polyline the first property.
 */
#include "gui/packages/drt/ModflowDRTShapeDialog.h"

#include "core/values/ModflowCell.h"
#include "gui/packages/drt/DRTFieldForms.h"
#include "gui/packages/drt/ModflowDRTDialog.h"
#include "gui/packages/drt/ModflowDRTPolygonDialog.h"
#include "gui/packages/drt/ModflowDRTPolylineDialog.h"
#include "core/shapes/ZBaseline2D.h"
#include "core/model/ModelPackageSet.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

// A stored index or number as a whole number, truncated toward zero and kept in int's range.
int truncated(double value)
{
    // NaN fails both comparisons below and its conversion to int is undefined, so it is caught
    // first.
    if (std::isnan(value))
        return 0;
    // Limits are tested before the cast because an out-of-range double has no defined int value:
    // 1e12 gives the largest int, 2.9 gives 2 and -2.9 gives -2.
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

// A 0-based recipient index shown from 1 (the box keeps it in the grid).
void showRecipient(QSpinBox* box, int index)
{
    // Comparing before adding keeps index + 1 from overflowing at the largest int. With a maximum
    // of 10, index 9 shows 10 and index 10 also shows 10; a negative index ends at the box's
    // minimum, 1.
    box->setValue(index < box->maximum() ? index + 1 : box->maximum());
}

}  // namespace

ModflowDRTShapeDialog::ModflowDRTShapeDialog(ModelPackageSet* packages, Shape shape, const QList<double>& conc,
                                             const QList<double>& polylineProperties, QWidget* parent,
                                             const QString& settingsFile)
    : ModflowRecordShapeDialog(packages ? packages->typedPackage(PackageKind::DRT) : nullptr, shape,
                               DRTFieldForms::forms(), conc, parent, settingsFile)
{
    const ShapeTexts& texts = textsOf(PackageKind::DRT);
    // On false the form is not built: leCd and the option boxes stay null, which SetValues,
    // ShowValues, CheckValues and showEvent test for.
    if (!startForm(QStringLiteral("Drain Return Package"), QSize(texts.width, texts.height)))
        return;
    // A polygon's switch arrives later with SetValues. An empty list means off here; edit() avoids
    // that case by adding 1.0 beforehand.
    if (!polygonForm())
        m_IsReturnFlowOn = !polylineProperties.isEmpty() && polylineProperties.first() != 0.0;
    buildForm(texts);
    // Shows the switch just read from the properties, so it comes after buildForm. Being called
    // from the constructor, it runs this class's ShowValues and not an override.
    if (!polygonForm())
        ShowValues();
}

// The order of steps matters: rows and groups are made before the tips and the tab order name
// their widgets, and the two return-flow boxes are connected last, so building the form does not
// trigger the enabling rule.
void ModflowDRTShapeDialog::buildForm(const ShapeTexts& texts)
{
    const bool polygon = polygonForm();
    cbActivateReturnFlow = new QCheckBox(QStringLiteral("Activate the Return-flow Option of the Drain Return Package"));
    cbActivateReturnFlow->setObjectName(QStringLiteral("cbActivateReturnFlow"));
    setTip(cbActivateReturnFlow, QStringLiteral("This option applies to the entire pacakge."));
    createConcBox();
    QGroupBox* settings = settingsGroup(QStringLiteral("Simulation Settings"), QStringLiteral("groupBox_6"), QString(),
                                        {cbActivateReturnFlow, cbConc}, Qt::Vertical);

    cbIsReturnFlowOn = new QCheckBox(polygon ? QStringLiteral("Activate the Return-flow Option for the Current Polygon")
                                             : QStringLiteral("Activate the Return-flow Option for the current Polyline"));
    cbIsReturnFlowOn->setObjectName(QStringLiteral("cbIsReturnFlowOn"));
    setTip(cbIsReturnFlowOn, polygon ? QStringLiteral("Check this box to activate the return-flow for the drain cells "
                                                      "within the polygon.")
                                     : QStringLiteral("Check this box to activate the return-flow for the drain cells "
                                                      "along the polyline."));
    createAutoLayerBox(texts);
    startValues(texts.groupTitle, QStringLiteral("groupBox_5"));
    QGroupBox* polylineGroup = nullptr;
    if (polygon)
        addGridHeader(cbIsReturnFlowOn);
    else
        polylineGroup = settingsGroup(QStringLiteral("Polyline Properties"), QStringLiteral("groupBox_4"), QString(),
                                      {cbIsReturnFlowOn}, Qt::Horizontal);
    addGridHeader(cbAutoLayerNumber);

    addRecordRows();
    leCd = formWidget<QLineEdit>("leCd");
    leElevation = formWidget<QLineEdit>("leElevation");
    leBottomElevation = formWidget<QLineEdit>("leBottomElevation");
    pbApplyCd = formWidget<QPushButton>("pbApplyCd");
    pbApplyElevation = formWidget<QPushButton>("pbApplyElevation");
    pbApplyBottomElevation = formWidget<QPushButton>("pbApplyBottomElevation");
    addGridHeader(createReturnFlowGroup());

    // pbApplyReturnFlow and pbApplyConc come from createReturnFlowGroup, so this loop must follow
    // it.
    for (QPushButton* button : {pbApplyBottomElevation, pbApplyPN, pbApplyReturnFlow, pbApplyConc})
        setTip(button, applyTip());
    setTip(pbApplyCd, polygon ? QStringLiteral("Apply the hydraulic conductance value to the existing drain cells "
                                               "within the polygon. ")
                              : QStringLiteral("Apply the hydraulic conductance value to the existing drain cells \n"
                                               "overlapped by the polyline. "));
    setTip(pbApplyElevation,
           polygon ? QStringLiteral("Apply the value to the existing drain cells within the polygon.\nNote that the "
                                    "Layer number of the drain cells will not be affected\neven if Auto Layer Number "
                                    "is checked.")
                   : QStringLiteral("Apply the value to the existing drain cells overlapped by the polyline. \nNote "
                                    "that the Layer number will not be affected even if \nAuto Layer Number is "
                                    "checked."));

    if (polylineGroup)
        polylineGroup->setParent(this);  // in the window before the tab order joins it
    finishForm(settings, {sbLayer, sbRow, sbColumn, sbFactor, pbApplyReturnFlow, pbConc, pbApplyConc,
                          cbIsReturnFlowOn, cbAutoLayerNumber, cbActivateReturnFlow, cbConc});
    if (polylineGroup)
        static_cast<QVBoxLayout*>(layout())->insertWidget(1, polylineGroup);
    connect(cbActivateReturnFlow, &QCheckBox::stateChanged, this, &ModflowDRTShapeDialog::ActivateReturnFlowStateChanged);
    // For a polygon either box can change the outcome, so both call the slot. A polyline's own
    // switch leaves the recipient boxes alone.
    if (polygon)
        connect(cbIsReturnFlowOn, &QCheckBox::stateChanged, this, &ModflowDRTShapeDialog::ActivateReturnFlowStateChanged);
}

QGroupBox* ModflowDRTShapeDialog::createReturnFlowGroup()
{
    gbReturnFlow = new QGroupBox(QStringLiteral("Return Flow"));
    gbReturnFlow->setObjectName(QStringLiteral("gbReturnFlow"));
    gbReturnFlow->setFlat(true);
    const bool polygon = polygonForm();
    const ModflowDRTDialog::RecipientLine recipient = ModflowDRTDialog::createRecipientLine(
        modelGrid(), [polygon](const RecordFieldForm& form) -> const RecordFormPlace& { return form.shapePlace(polygon); });
    sbLayer = recipient.layer;
    sbRow = recipient.row;
    sbColumn = recipient.column;
    sbFactor = recipient.proportion;
    pbApplyReturnFlow = applyButton("pbApplyReturnFlow");
    connect(pbApplyReturnFlow, &QPushButton::clicked, this, &ModflowDRTShapeDialog::ApplyReturnFlowClicked);
    recipient.line->addWidget(pbApplyReturnFlow);

    pbConc = new QPushButton(QStringLiteral("Edit..."));
    pbConc->setObjectName(QStringLiteral("pbConc"));
    pbConc->setAutoDefault(false);
    setTip(pbConc, QStringLiteral("Click to edit the concentration values for the SSM Package."));
    connect(pbConc, &QPushButton::clicked, this, &ModflowDRTShapeDialog::ConcClicked);
    pbApplyConc = applyButton("pbApplyConc");
    connect(pbApplyConc, &QPushButton::clicked, this, &ModflowDRTShapeDialog::ApplyConcClicked);
    auto* concentrations = new QHBoxLayout;
    concentrations->addWidget(label(superscript(QStringLiteral("Concentration (MT3D/SEAWAT) [ML"), QStringLiteral("-3"),
                                                QStringLiteral("]:")),
                                    QStringLiteral("Concentration values of return flow. These values are used by \n"
                                                   "the SSM package of MT3D and SEAWAT.\n(Read Only; Click [...] to "
                                                   "Edit) ")));
    concentrations->addStretch();
    concentrations->addWidget(pbConc);
    concentrations->addWidget(pbApplyConc);

    auto* layout = new QVBoxLayout(gbReturnFlow);
    layout->addLayout(recipient.line);
    layout->addLayout(concentrations);
    return gbReturnFlow;
}

QString ModflowDRTShapeDialog::applyTip() const
{
    return polygonForm() ? QStringLiteral("Apply the value to the existing drain cells within the polygon.")
                         : QStringLiteral("Apply the value to the existing drain cells overlapped by the polyline.");
}

bool ModflowDRTShapeDialog::SetValues(const QList<double>& values)
{
    // ReturnFlow is entry 8, so a polygon needs 9 values and a vertex 8, as its switch does not
    // come from the list. The test precedes the first change, so a refused list leaves the members
    // as they were.
    if (!leCd || values.size() < (polygonForm() ? ShapeValue::ReturnFlow + 1 : ShapeValue::ReturnFlow))
        return false;
    takeValues(values);
    m_ReturnColumn = truncated(values.at(ShapeValue::ColumnReturn));
    m_ReturnRow = truncated(values.at(ShapeValue::RowReturn));
    m_ReturnLayer = truncated(values.at(ShapeValue::LayerReturn));
    m_ReturnProportion = values.at(ShapeValue::Proportion);
    if (polygonForm())
        m_IsReturnFlowOn = values.at(ShapeValue::ReturnFlow) != 0.0;
    return ShowValues();
}

bool ModflowDRTShapeDialog::ShowValues()
{
    if (!leCd)
        return true;
    showRecipient(sbColumn, m_ReturnColumn);
    showRecipient(sbRow, m_ReturnRow);
    showRecipient(sbLayer, m_ReturnLayer);
    sbFactor->setValue(m_ReturnProportion);
    cbIsReturnFlowOn->setChecked(m_IsReturnFlowOn);
    zeroMissingConcentrations();
    return showTakenValues();
}

void ModflowDRTShapeDialog::ActivateReturnFlowStateChanged(int state)
{
    if (!gbReturnFlow)
        return;
    // The state could stem from either box, so it is ignored and both are read. Disabling the
    // group also disables its children: the recipient boxes, the concentration button and the
    // apply buttons.
    if (polygonForm()) {
        gbReturnFlow->setEnabled(cbActivateReturnFlow->isChecked() && cbIsReturnFlowOn->isChecked());
        return;
    }
    // Here the state must be that of cbActivateReturnFlow, the one box connected for a polyline.
    // The concentrations and the line's apply button are not in the list and keep their state.
    for (QWidget* widget : QList<QWidget*>{cbIsReturnFlowOn, sbLayer, sbRow, sbColumn, sbFactor})
        widget->setEnabled(state == Qt::Checked);
}

void ModflowDRTShapeDialog::ApplyReturnFlowClicked()
{
    // Boxes count from 1, the values from 0: layer 2 on screen is applied as 1.
    applyValue(ShapeValue::LayerReturn, sbLayer->value() - 1);
    applyValue(ShapeValue::RowReturn, sbRow->value() - 1);
    applyValue(ShapeValue::ColumnReturn, sbColumn->value() - 1);
    applyValue(ShapeValue::Proportion, sbFactor->value());
}

void ModflowDRTShapeDialog::showEvent(QShowEvent* event)
{
    ModflowListShapeDialog::showEvent(event);
    // A check box reports only changes, so setting it to the state it already has does not reach
    // the slot. Running the rule at each show covers that case, for example an unchecked option
    // left unchecked.
    if (cbActivateReturnFlow)
        ActivateReturnFlowStateChanged(cbActivateReturnFlow->checkState());
}

QList<double> ModflowDRTShapeDialog::shownValues(const QList<double>& stored) const
{
    auto kept = [&stored](int index) { return stored.value(index, ModflowCell::NoValue); };
    QList<double> values;
    // The order is the contract with SetValues: conductance, elevation, column, row, layer,
    // proportion, parameter number, bottom elevation, switch. A recipient shown as layer 2, row 5,
    // column 7 yields 6, 4, 1 in entries 2 to 4. Text fields go through editedValue with the
    // stored value; the number boxes are read directly.
    values << editedValue(leCd->text(), kept(ShapeValue::Conductance))
           << editedValue(leElevation->text(), kept(ShapeValue::Elevation)) << double(sbColumn->value() - 1)
           << double(sbRow->value() - 1) << double(sbLayer->value() - 1) << sbFactor->value()
           << double(sbParameterNumber->value()) << editedValue(leBottomElevation->text(), kept(ShapeValue::BottomElevation));
    // A vertex keeps its entry 8 as the editor showed it: the switch is the polyline's.
    values << (polygonForm() ? (cbIsReturnFlowOn->isChecked() ? 1.0 : 0.0) : shownValue(stored, ShapeValue::ReturnFlow));
    return values;
}

bool ModflowDRTShapeDialog::edit(ZModflowListPackage<ZModflowDRTCell>& package, Request& request, QWidget* parent)
{
    // Must precede the dialog, whose constructor reads the first property; it also ensures that
    // properties[0] exists after OK.
    if (request.polyline && request.polyline->properties.isEmpty())
        request.polyline->properties.append(1.0);  // return flow on
    const QList<double> properties = request.polyline ? request.polyline->properties : QList<double>();
    auto dialog = dialogFor<ModflowDRTShapeDialog, ModflowDRTPolygonDialog, ModflowDRTPolylineDialog>(
        request, parent, packageSettingsFile(&package), packageSetOf(&package), request.conc, properties);
    if (!dialog)
        return false;
    QList<double> shown;
    // Fills entries 0 to 8 whatever the length of request.values, so the size test in SetValues
    // passes for both shapes.
    for (int i = 0; i <= ShapeValue::ReturnFlow; ++i)
        shown << shownValue(request.values, i);
    // Looks at the request itself and not at the shown list, since a missing entry is recognised
    // there by NoValue.
    if (request.values.value(ShapeValue::ReturnFlow, ModflowCell::NoValue) == ModflowCell::NoValue)
        shown[ShapeValue::ReturnFlow] = 1.0;  // a new polygon returns flow
    dialog->SetValues(shown);
    // An option the request leaves unset counts as on.
    dialog->cbActivateReturnFlow->setChecked(request.packageOption.value_or(true));
    if (dialog->exec() != QDialog::Accepted)
        return false;
    // Reached only after OK. shownValues returns a finished new list before storeValues gets
    // request.values, which shownValues reads as the stored state.
    storeValues(request.values, dialog->shownValues(request.values));
    dialog->storeSettings(request);
    request.conc = dialog->concentrations();
    request.packageOption = dialog->cbActivateReturnFlow->isChecked();
    // A polygon's switch is already in entry 8; a polyline's goes to its first property.
    if (request.polyline)
        request.polyline->properties[0] = dialog->cbIsReturnFlowOn->isChecked() ? 1.0 : 0.0;
    return true;
}

/*
 * Edits the stream values at one vertex of a polyline, together with the segment number and inflow
 * of the whole polyline. The static edit drives it: the constructor builds the form,
 * SetVertexValues loads m_Shown and the widgets, and after OK the fields are read back into the
 * request. m_Shown keeps the loaded state, with which IsModified compares the widgets. m_fields
 * ties line edits to record fields, so that loading, comparing, enabling and storing go through
 * the same list.
 */
#include "gui/packages/str/ModflowSTRPolylineDialog.h"

#include "core/values/ModflowCell.h"
#include "core/values/ValueFunctions.h"
#include "core/model/ModelPackageSet.h"
#include "gui/forms/ListFieldCheck.h"
#include "gui/packages/str/STRFieldForms.h"
#include "gui/packages/str/STRStructureDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>


namespace {

// The context must be the class name, as tr would use it, or the translations entered for the
// dialog are not found.
QString vertexDialogText(const char* text)
{
    return QCoreApplication::translate("ModflowSTRPolylineDialog", text);
}

QString vertexNumberText(double value)
{
    return QString::number(value, 'G', 12);
}

// Empty or unreadable text gives 0, so range errors have to be caught by checkField before the
// value is used.
double vertexNumberOf(const QLineEdit* field)
{
    return field->text().simplified().toDouble();
}

}  // namespace

ModflowSTRPolylineDialog::ModflowSTRPolylineDialog(ModelPackageSet* packages, const QList<double>& concentrations,
                                                   int calculateStage, int autoLayerNumber,
                                                   const QList<double>& polylineValues, QWidget* parent,
                                                   const QString& settingsFile)
    : ModflowListShapeDialog(packages ? packages->typedPackage(PackageKind::STR) : nullptr, Shape::Polyline, {},
                             concentrations, parent, settingsFile),
      m_AutoLayerNumber(autoLayerNumber), m_CalculateStage(calculateStage)
{
    // Entry 0 is the segment number and entry 1 the inflow, the order in which edit writes them
    // back. Missing entries count as 0, so an empty list shows segment 0 without inflow.
    m_Shown.segment = int(polylineValues.value(0, 0.0));
    m_Shown.inflow = polylineValues.value(1, 0.0);
    const ShapeTexts& texts = textsOf(PackageKind::STR);
    // If the form cannot be started, nothing else is built; edit notices this by the missing pbOK.
    if (!startForm(vertexDialogText("Stream Package"), QSize(texts.width, texts.height)))
        return;
    buildForm(texts);
    // Both widgets are created in buildForm, so the connections have to follow it.
    connect(pbStructure, &QPushButton::clicked, this, &ModflowSTRPolylineDialog::StructureClicked);
    connect(cbCalculateStage, &QCheckBox::stateChanged, this, &ModflowSTRPolylineDialog::CalculateStreamStageStageChanged);
}

void ModflowSTRPolylineDialog::buildForm(const ShapeTexts& texts)
{
    cbCalculateStage = new QCheckBox(vertexDialogText("Calculate Stream Stage in Reaches"));
    cbCalculateStage->setObjectName(QStringLiteral("cbCalculateStage"));
    setTip(cbCalculateStage,
           vertexDialogText("If checked, the stream stage in each reach is calculated based on Manning\u2019s\n"
                            "formula under the assumption of a rectangular stream channel."));
    // Has to come before settingsGroup, whose list below takes the value of cbConc at that moment.
    createConcBox();
    QGroupBox* settings = settingsGroup(vertexDialogText("Simulation Settings"), QStringLiteral("groupBox_5"),
                                        vertexDialogText("Simulation Settings apply to the entire simulation."),
                                        {cbCalculateStage, cbConc}, Qt::Vertical);

    const QString groupTip = vertexDialogText(
        "Streams are divided into reaches and segments. A segment is a stream\nor diversion in which streamflow from "
        "surface sources are added at the\nbeginning of the segment or subtracted at the end of the a segment. A\n"
        "reach is the part of a segment that corresponds to an individual model\ncell. A segment may consist of one "
        "or more reaches.");
    // Field rows go to the group started last: the segment rows follow this call, the reach rows
    // the second startValues. Swapping the calls would put rows under the wrong heading.
    setTip(startValues(vertexDialogText("Segment (Polyline Properties)"), QStringLiteral("groupBox_3")), groupTip);
    addGridHeader(createAutoLayerBox(texts));
    addFieldRows(STRFieldForms::segment());
    setTip(startValues(texts.groupTitle, QStringLiteral("groupBox")), groupTip);
    addFieldRows(STRFieldForms::reach());

    pbStructure = new QPushButton(vertexDialogText("Structure"));
    pbStructure->setObjectName(QStringLiteral("pbStructure"));
    pbStructure->setAutoDefault(false);
    // The lists are read when the call is made, so the boxes and the Structure button must all
    // exist by now.
    finishForm(settings, {cbCalculateStage, cbConc, cbAutoLayerNumber}, {pbStructure});
    pbCancel->setAutoDefault(false);  // Enter never means Cancel in this form
    findFormWidgets();
}

// The rows' widgets by the names the field forms give them, once they are in the window.
void ModflowSTRPolylineDialog::findFormWidgets()
{
    // A name that differs from the one in STRFieldForms would give null here, and the pointer is
    // used on the next line.
    leSegmentNumber = findChild<QLineEdit*>(QStringLiteral("leSegmentNumber"));
    leSegmentNumber->setMinimumWidth(100);
    leInflowToSegment = findChild<QLineEdit*>(QStringLiteral("leInflowToSegment"));
    leStreamStage = findChild<QLineEdit*>(QStringLiteral("leStreamStage"));
    leCd = findChild<QLineEdit*>(QStringLiteral("leCd"));
    leStreambedTopElevation = findChild<QLineEdit*>(QStringLiteral("leStreambedTopElevation"));
    leStreambedBottomElevation = findChild<QLineEdit*>(QStringLiteral("leStreambedBottomElevation"));
    leStreamWidth = findChild<QLineEdit*>(QStringLiteral("leStreamWidth"));
    leStreamSlope = findChild<QLineEdit*>(QStringLiteral("leStreamSlope"));
    leRoughnessCoefficient = findChild<QLineEdit*>(QStringLiteral("leRoughnessCoefficient"));
    labelStreamWidth = findChild<QLabel*>(QStringLiteral("labelStreamWidth"));
    labelStreamSlope = findChild<QLabel*>(QStringLiteral("labelStreamSlope"));
    labelRoughnessCoefficient = findChild<QLabel*>(QStringLiteral("labelRoughnessCoefficient"));
}

void ModflowSTRPolylineDialog::addFieldRows(const RecordFieldForms& forms)
{
    // m_rows owns the Rows object, which therefore outlives this call; m_fields holds only plain
    // pointers taken from its rows.
    m_rows.push_back(std::make_unique<Rows>(forms, Rows::Form::Polyline, packageUnitsOf(m_package)));
    // The widget's type decides where it is kept: line edits go to m_fields, the spin box is the
    // parameter number, and the button is recognised by its field's widget kind, which is what
    // makes the static cast valid. Whatever its type, the widget then gets its row in the form.
    for (const Rows::Row& row : m_rows.back()->rows()) {
        if (auto* edit = qobject_cast<QLineEdit*>(row.widget))
            m_fields.append({edit, row.field, row.label});
        else if (auto* box = qobject_cast<QSpinBox*>(row.widget))
            takeParameterBox(box);
        else if (row.field->widget() == Field::Widget::Concentrations)
            takeConcentrationButton(static_cast<QPushButton*>(row.widget));
        addPlainRow(row.label, row.widget);
    }
}

void ModflowSTRPolylineDialog::takeConcentrationButton(QPushButton* button)
{
    pbConc = button;
    pbConc->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this, Enter could press the button while it has the focus or is the next
    // auto-default button.
    pbConc->setAutoDefault(false);
    connect(pbConc, &QPushButton::clicked, this, &ModflowSTRPolylineDialog::ConcClicked);
}

// Returns null for an edit that no row has bound; the pointer stays valid only as long as m_fields
// is not changed.
const ModflowSTRPolylineDialog::BoundField* ModflowSTRPolylineDialog::boundField(const QLineEdit* edit) const
{
    for (const BoundField& bound : m_fields)
        if (bound.edit == edit)
            return &bound;
    return nullptr;
}

bool ModflowSTRPolylineDialog::fieldInUse(const Field& field) const
{
    // The check box must exist by now, which holds from the first lines of buildForm on.
    return field.listedFor(cbCalculateStage->isChecked() ? 1 : 0);
}

bool ModflowSTRPolylineDialog::checkField(QLineEdit* edit)
{
    const BoundField* bound = boundField(edit);
    // A field not in use passes unread: text left in a disabled field cannot block OK, and edit
    // does not store it either.
    if (!bound || !fieldInUse(*bound->field))
        return true;
    const RecordEntryRule& rule = bound->field->shapeEntryRule();
    // The refusal is reached only when the rule rejects the text, so accepted input shows no
    // message.
    return rule.accepts(edit->text())
           || ListFieldCheck::refuse(this, edit, rule.refusal(ZModflowSTRCell::fields().text(rule.message())));
}

bool ModflowSTRPolylineDialog::edit(ZModflowSTRPackage& streams, ZModflowSTRPackage::VertexEditRequest& request, QWidget* parent)
{
    ModflowSTRPolylineDialog dialog(packageSetOf(&streams), request.concentrations, request.calculateStage,
                                    request.autoLayerNumber ? 1 : 0, request.properties, parent,
                                    packageSettingsFile(&streams));
    if (!dialog.pbOK)
        return false;
    // The values go in before the dialog runs, and they become the state that IsModified compares
    // with.
    dialog.SetVertexValues(request.values);
    dialog.prepareForShape(nullptr, request.polyline, request.vertex);
    dialog.cbConc->setChecked(request.includeConcentrations);
    dialog.leSegmentNumber->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    request.modified = dialog.IsModified();
    request.calculateStage = dialog.cbCalculateStage->isChecked() ? 1 : 0;
    request.autoLayerNumber = dialog.cbAutoLayerNumber->isChecked();
    // Written in place, so the caller's list must already hold both entries, although the
    // constructor also copes with a shorter one.
    request.properties[0] = dialog.leSegmentNumber->text().simplified().toInt();
    request.properties[1] = vertexNumberOf(dialog.leInflowToSegment);
    // Fields with a negative slot are not vertex values and are passed over. A field that is not
    // in use keeps the value the request came with, so unchecking the stage box does not wipe the
    // values that depend on it.
    for (const BoundField& bound : qAsConst(dialog.m_fields))
        if (bound.field->shapeSlot() >= 0 && dialog.fieldInUse(*bound.field))
            request.values[bound.field->shapeSlot()] = vertexNumberOf(bound.edit);
    // The parameter number sits in a spin box, which is not in m_fields, so the loop above does
    // not cover it.
    request.values[ZModflowSTRCell::kVertexParameterNumber] = dialog.sbParameterNumber->value();
    request.concentrations = dialog.concentrations();
    return true;
}

bool ModflowSTRPolylineDialog::SetVertexValues(const QList<double>& values)
{
    // A list that is too short is refused before m_Shown is touched, and the widgets are not
    // filled.
    if (values.size() < ZModflowSTRCell::kVertexValueCount)
        return false;
    // Slots are the positions in the value list; the record field of each slot knows which member
    // of m_Shown to set.
    for (int slot = 0; slot < ZModflowSTRCell::kVertexValueCount; ++slot)
        ZModflowSTRCell::fields().shapeField(slot)->set(m_Shown, values.at(slot));
    return ShowInputData();
}

bool ModflowSTRPolylineDialog::ShowInputData()
{
    for (const BoundField& bound : qAsConst(m_fields))
        bound.edit->setText(vertexNumberText(bound.field->get(m_Shown)));
    sbParameterNumber->setValue(m_Shown.parameterNumber);
    cbCalculateStage->setChecked(m_CalculateStage != 0);
    cbAutoLayerNumber->setChecked(m_AutoLayerNumber != 0);
    zeroMissingConcentrations();
    leSegmentNumber->selectAll();
    leSegmentNumber->setFocus();
    // Called directly because setChecked above sends no signal when the box already has that
    // state, for example for a stage choice of 0 in a new form.
    CalculateStreamStageStageChanged();
    return true;
}

// A whole field compares the text's whole number, a real its number (no number as 0).
bool ModflowSTRPolylineDialog::IsModified() const
{
    for (const BoundField& bound : m_fields) {
        // In a whole field "3.5" reads as 0, since toInt takes no fraction, and counts as a change
        // unless the loaded value is 0 too.
        const double shown = bound.field->isWhole() ? bound.edit->text().simplified().toInt() : vertexNumberOf(bound.edit);
        if (shown != bound.field->get(m_Shown))
            return true;
    }
    // Concentrations and the box that includes them are not compared here; edit returns them to
    // the request separately.
    return sbParameterNumber->value() != m_Shown.parameterNumber
           || cbAutoLayerNumber->isChecked() != (m_AutoLayerNumber != 0)
           || cbCalculateStage->isChecked() != (m_CalculateStage != 0);
}

bool ModflowSTRPolylineDialog::CheckInputData()
{
    // Stops at the first refused field, so one message appears at a time.
    return CheckSegmentNumber() && CheckSegmentInflow() && CheckStreamStage() && CheckConductance()
           && CheckStreambedTop() && CheckStreambedBottom() && CheckStreamWidth() && CheckStreamSlope()
           && CheckRoughness();
}

// Like the other single-field checks below, this relies on checkField for the rule and the
// message. Being virtual, each can be replaced without changing the order in CheckInputData.
bool ModflowSTRPolylineDialog::CheckSegmentNumber()
{
    return checkField(leSegmentNumber);
}

bool ModflowSTRPolylineDialog::CheckSegmentInflow()
{
    return checkField(leInflowToSegment);
}

bool ModflowSTRPolylineDialog::CheckStreamStage()
{
    return checkField(leStreamStage);
}

bool ModflowSTRPolylineDialog::CheckConductance()
{
    return checkField(leCd);
}

bool ModflowSTRPolylineDialog::CheckStreambedTop()
{
    return checkField(leStreambedTopElevation);
}

bool ModflowSTRPolylineDialog::CheckStreambedBottom()
{
    return checkField(leStreambedBottomElevation);
}

bool ModflowSTRPolylineDialog::CheckStreamWidth()
{
    return checkField(leStreamWidth);
}

bool ModflowSTRPolylineDialog::CheckStreamSlope()
{
    return checkField(leStreamSlope);
}

bool ModflowSTRPolylineDialog::CheckRoughness()
{
    return checkField(leRoughnessCoefficient);
}

void ModflowSTRPolylineDialog::CalculateStreamStageStageChanged()
{
    // Edit and label are switched together, so that a greyed field also has a greyed caption.
    for (const BoundField& bound : qAsConst(m_fields))
        for (QWidget* widget : {static_cast<QWidget*>(bound.edit), static_cast<QWidget*>(bound.label)})
            widget->setEnabled(fieldInUse(*bound.field));
}

void ModflowSTRPolylineDialog::StructureClicked()
{
    // The base holds the package under a more general type; the cast gives null if it is not a
    // stream package.
    STRStructureDialog structure(this, dynamic_cast<ZModflowSTRPackage*>(m_package), settingsFilePath());
    structure.setModal(true);
    structure.exec();
}

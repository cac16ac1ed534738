/*
 * Edits one vertex of a stream polyline along with the values shared by the whole polyline:
 * segment number, inflow and automatic layer choice. The input rows are not coded one by one but
 * generated from the field descriptions in STRFieldForms, and m_fields ties each line edit to its
 * description. Showing, checking, enabling, comparing and copying back all work through those
 * ties. The static edit() runs the sequence: construct, load the vertex values into m_Shown,
 * execute, and on acceptance copy the fields into the request. m_Shown keeps the values as they
 * were opened, which is what IsModified compares against.
 */
#include "packages/ModflowSTRPolylineDialog.h"

#include "values/ModflowCell.h"
#include "values/ValueFunctions.h"
#include "dialogs/ConcentrationDialog.h"
#include "model/ModelPackageSet.h"
#include "model/ModelParts.h"
#include "common/ListFieldCheck.h"
#include "common/RecordDialogFrame.h"
#include "packages/STRFieldForms.h"
#include "packages/StreamStructureDialog.h"

#include <QApplication>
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

// Free functions have no tr(), so the translation context is given by hand and has to match the
// class name under which the texts are filed.
QString vertexDialogText(const char* text)
{
    return QCoreApplication::translate("ModflowSTRPolylineDialog", text);
}

// Writes up to twelve significant digits with a decimal point in any locale, the form that
// vertexNumberOf can read back. Example: 2.50 is shown as "2.5".
QString vertexNumberText(double value)
{
    return QString::number(value, 'G', 12);
}

// Text that is not a number reads as 0, so results can be relied on only after the field has
// passed its check.
double vertexNumberOf(const QLineEdit* field)
{
    return field->text().simplified().toDouble();
}

// Short texts need no separate What's This wording: leaving the third argument out uses the tip
// for both.
void setVertexTips(QWidget* widget, const QString& tip, const QString& whatsThis = QString())
{
    widget->setToolTip(tip);
    widget->setWhatsThis(whatsThis.isEmpty() ? tip : whatsThis);
}

}  // namespace

// buildForm has to run first because the connections use the widgets it creates. The fields are
// still empty when the constructor ends; SetVertexValues fills them. The concentrations are copied
// into a member, so edits do not reach the caller's list before acceptance.
ModflowSTRPolylineDialog::ModflowSTRPolylineDialog(ZModflowData* model, const QList<double>& concentrations,
                                                   int calculateStage, int autoLayerNumber,
                                                   const QList<double>& polylineValues, QWidget* parent)
    : XDialog(parent), m_Concentrations(concentrations), m_Model(model), m_AutoLayerNumber(autoLayerNumber),
      m_CalculateStage(calculateStage)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowSTRPolylineDialog");
    buildForm();
    // Position 0 of the polyline values is the segment number and position 1 the inflow, the same
    // positions edit() writes back. value() supplies 0 for a list that is too short, and the cast
    // cuts off any fraction, so 3.7 becomes 3.
    m_Shown.segment = int(polylineValues.value(0, 0.0));
    m_Shown.inflow = polylineValues.value(1, 0.0);
    connect(pbOK, &QPushButton::clicked, this, &ModflowSTRPolylineDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ModflowSTRPolylineDialog::reject);
    connect(pbStructure, &QPushButton::clicked, this, &ModflowSTRPolylineDialog::StructureClicked);
    connect(pbConc, &QPushButton::clicked, this, &ModflowSTRPolylineDialog::ConcClicked);
    connect(cbCalculateStage, &QCheckBox::stateChanged, this, &ModflowSTRPolylineDialog::CalculateStreamStageStageChanged);
    restoreState();
}

// Creates all widgets, then the layouts, and only then looks up the generated fields by name. That
// order is required, as the lookup searches the children of the dialog.
void ModflowSTRPolylineDialog::buildForm()
{
    setWindowTitle(vertexDialogText("Stream Package"));
    resize(535, 534);
    setFont(QFont(QStringLiteral("Segoe UI"), 9));

    auto* settings = new QGroupBox(vertexDialogText("Simulation Settings"));
    settings->setObjectName(QStringLiteral("groupBox_5"));
    setVertexTips(settings, vertexDialogText("Simulation Settings apply to the entire simulation."));
    cbCalculateStage = new QCheckBox(vertexDialogText("Calculate Stream Stage in Reaches"));
    cbCalculateStage->setObjectName(QStringLiteral("cbCalculateStage"));
    setVertexTips(cbCalculateStage,
                  vertexDialogText("If checked, the stream stage in each reach is calculated based on Manning\u2019s\n"
                                   "formula under the assumption of a rectangular stream channel."),
                  vertexDialogText("If checked, the stream stage in each reach is calculated based on Manning\u2019s "
                                   "formula under the assumption of a rectangular stream channel."));
    cbConc = new QCheckBox(vertexDialogText("Include Concentration Data in the SSM Package of MT3D/SEAWAT"));
    cbConc->setObjectName(QStringLiteral("cbConc"));
    setVertexTips(cbConc, vertexDialogText("Check this box, if the concentration values should be used in the SSM package. "));
    auto* settingsLayout = new QVBoxLayout(settings);
    settingsLayout->addWidget(cbCalculateStage);
    settingsLayout->addWidget(cbConc);

    const QString groupTip = vertexDialogText(
        "Streams are divided into reaches and segments. A segment is a stream\nor diversion in which streamflow from "
        "surface sources are added at the\nbeginning of the segment or subtracted at the end of the a segment. A\n"
        "reach is the part of a segment that corresponds to an individual model\ncell. A segment may consist of one "
        "or more reaches.");
    const QString groupWhatsThis = vertexDialogText(
        "Streams are divided into reaches and segments. A segment is a stream or diversion in which streamflow from "
        "surface sources are added at the beginning of the segment or subtracted at the end of the a segment. A reach "
        "is the part of a segment that corresponds to an individual model cell. A segment may consist of one or more "
        "reaches.");
    auto* segment = new QGroupBox(vertexDialogText("Segment (Polyline Properties)"));
    segment->setObjectName(QStringLiteral("groupBox_3"));
    setVertexTips(segment, groupTip, groupWhatsThis);
    cbAutoLayerNumber = new QCheckBox(vertexDialogText("Auto Layer Number"));
    cbAutoLayerNumber->setObjectName(QStringLiteral("cbAutoLayerNumber"));
    setVertexTips(cbAutoLayerNumber,
                  vertexDialogText("If Auto Layer Number is checked, a reach is assigned to a layer where the\n"
                                   "Elevation of the Streambed Bottom (BOT) lies between the layer's upper and\n"
                                   "lower bounds. The layer number is set to the highest/lowest layer, if BOT\n"
                                   "is higher/lower than the model top/bottom. Clear this box to assign the \n"
                                   "current layer number to cells along the polyline."),
                  vertexDialogText("If Auto Layer Number is checked, a reach is assigned to a layer where the "
                                   "Elevation of the Streambed Bottom (BOT) lies between the layer's upper and lower "
                                   "bounds. The layer number is set to the highest/lowest layer, if BOT is "
                                   "higher/lower than the model top/bottom. Clear this box to assign the current "
                                   "layer number to cells along the polyline."));
    auto* segmentGrid = new QGridLayout(segment);
    segmentGrid->addWidget(cbAutoLayerNumber, 0, 0, 1, 2);
    // Row 0 of the grid is taken by the layer check box, which spans both columns, so the
    // generated rows start at 1. The reach group below has no such box and starts at 0.
    addFieldRows(STRFieldForms::segment(), segmentGrid, 1);

    auto* reach = new QGroupBox(vertexDialogText("Reach (Vertex Properties)"));
    reach->setObjectName(QStringLiteral("groupBox"));
    setVertexTips(reach, groupTip, groupWhatsThis);
    // Adds to the same m_fields list as the segment rows, so later loops over it cover both
    // groups. This call must also deliver the parameter box and the concentration button, which
    // are used further down.
    addFieldRows(STRFieldForms::reach(), new QGridLayout(reach), 0);

    pbStructure = new QPushButton(vertexDialogText("Structure"));
    pbStructure->setObjectName(QStringLiteral("pbStructure"));
    pbStructure->setAutoDefault(false);
    const RecordDialogFrame frame;
    pbOK = frame.pbOK;
    pbCancel = frame.pbCancel;
    QHBoxLayout* buttons = RecordDialogFrame::buttonRow({pbStructure, pbOK, pbCancel});
    buttons->setObjectName(QStringLiteral("horizontalLayout"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(settings);
    layout->addWidget(segment);
    layout->addWidget(reach);
    // The stretch takes up spare height, so the groups keep their size and the buttons stay at the
    // bottom when the window is enlarged.
    layout->addStretch();
    layout->addLayout(buttons);

    // The generated rows are found by object name. This works only after the groups have been
    // added to the dialog's layout, because that is what makes them its children. findChild
    // returns null for an unknown name, and the next line already uses the pointer, so a name
    // changed in the field descriptions must be changed here as well.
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
    // These three labels are looked up the same way as the fields, but the enabling code reaches
    // labels through m_fields instead.
    labelStreamWidth = findChild<QLabel*>(QStringLiteral("labelStreamWidth"));
    labelStreamSlope = findChild<QLabel*>(QStringLiteral("labelStreamSlope"));
    labelRoughnessCoefficient = findChild<QLabel*>(QStringLiteral("labelRoughnessCoefficient"));

    // The sequence follows the form from segment to reach, then the buttons, and ends with the
    // check boxes, although those sit higher up in the window.
    const QList<QWidget*> order{leSegmentNumber, leInflowToSegment, leStreamStage, leCd, leStreambedTopElevation,
                                leStreambedBottomElevation, leStreamWidth, leStreamSlope, leRoughnessCoefficient,
                                sbParameterNumber, pbConc, pbStructure, pbOK, pbCancel, cbCalculateStage, cbConc,
                                cbAutoLayerNumber};
    // Links each widget to its successor; the 17 entries give 16 links. The bound i + 1 keeps the
    // last step from reading past the end.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));
}

// Turns a set of field descriptions into label and widget rows, starting at grid row "first", and
// sorts the widgets by type. Line edits go into m_fields, while the spin box and the concentration
// button get members of their own and therefore need separate handling wherever m_fields is looped
// over.
void ModflowSTRPolylineDialog::addFieldRows(const RecordFieldForms& forms, QGridLayout* grid, int first)
{
    // The Rows object is kept in m_rows because m_fields goes on using the field and label
    // pointers taken from its rows after this method has returned.
    m_rows.push_back(std::make_unique<Rows>(forms, Rows::Form::Polyline, ModelUnitText::of(m_Model)));
    int position = first;
    for (const Rows::Row& row : m_rows.back()->rows()) {
        grid->addWidget(row.label, position, 0);
        grid->addWidget(row.widget, position, 1);
        ++position;
        if (auto* edit = qobject_cast<QLineEdit*>(row.widget))
            m_fields.append({edit, row.field, row.label});
        else if (auto* box = qobject_cast<QSpinBox*>(row.widget))
            takeParameterBox(box, *row.field);
        else if (row.field->widget() == Field::Widget::Concentrations)
            takeConcentrationButton(static_cast<QPushButton*>(row.widget));
    }
}

void ModflowSTRPolylineDialog::takeParameterBox(QSpinBox* box, const Field& field)
{
    sbParameterNumber = box;
    sbParameterNumber->setMinimumWidth(60);
    // The box stops one below the field's upper value: an upper value of 500 would allow 499. The
    // maximum has to be set before ShowInputData fills the box, as a QSpinBox clamps to its
    // maximum, which is 99 by default.
    sbParameterNumber->setMaximum(int(field.upper()) - 1);
}

// Called while the reach rows are built. The constructor connects pbConc afterwards, so the reach
// form has to contain a concentrations row.
void ModflowSTRPolylineDialog::takeConcentrationButton(QPushButton* button)
{
    pbConc = button;
    pbConc->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

// A linear search, which is enough for a handful of fields. The result points into m_fields and
// stays valid only while that list is not changed; after buildForm nothing here adds to it.
const ModflowSTRPolylineDialog::BoundField* ModflowSTRPolylineDialog::boundField(const QLineEdit* edit) const
{
    for (const BoundField& bound : m_fields)
        if (bound.edit == edit)
            return &bound;
    return nullptr;
}

// Asks the field description whether the field applies to the current stage option, passed as 1 or
// 0. It reads the check box and not m_CalculateStage, which keeps the opening state. Checking,
// enabling and copying back all go through this method, so they agree on which fields count.
bool ModflowSTRPolylineDialog::fieldInUse(const Field& field) const
{
    return field.listedFor(cbCalculateStage->isChecked() ? 1 : 0);
}

bool ModflowSTRPolylineDialog::checkField(QLineEdit* edit)
{
    const BoundField* bound = boundField(edit);
    // A field that is not in use passes whatever it contains, so leftover text in a disabled field
    // cannot block acceptance. An edit without a description passes too.
    if (!bound || !fieldInUse(*bound->field))
        return true;
    const RecordEntryRule& rule = bound->field->shapeEntryRule();
    // The refusal runs only when the rule rejects the text, and its result then becomes the result
    // of the check.
    return rule.accepts(edit->text())
           || ListFieldCheck::refuse(this, edit, rule.refusal(ZModflowSTRCell::fields().text(rule.message())));
}

// Entry point for callers. It returns false on Cancel with the request unchanged. The request has
// to bring a value list with at least kVertexValueCount entries and a property list with at least
// two, because the results are stored by position and operator[] does not lengthen a list.
bool ModflowSTRPolylineDialog::edit(ZModflowSTRPackage& streams, ZModflowSTRPackage::VertexEditRequest& request)
{
    ModflowSTRPolylineDialog dialog(streams.model, request.concentrations, request.calculateStage,
                                    request.autoLayerNumber ? 1 : 0, request.properties, QApplication::activeWindow());
    dialog.SetVertexValues(request.values);
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowContextHelpButtonHint);
    dialog.setModal(true);
    // Set here because ShowInputData does not cover the concentration box.
    dialog.cbConc->setChecked(request.includeConcentrations);
    dialog.leSegmentNumber->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The fields still hold their final text after exec(), so the comparison with the opening
    // values can be made now.
    request.modified = dialog.IsModified();
    request.calculateStage = dialog.cbCalculateStage->isChecked() ? 1 : 0;
    request.autoLayerNumber = dialog.cbAutoLayerNumber->isChecked();
    // These two belong to the whole polyline and are stored apart from the vertex values below, in
    // the positions the constructor read them from.
    request.properties[0] = dialog.leSegmentNumber->text().simplified().toInt();
    request.properties[1] = vertexNumberOf(dialog.leInflowToSegment);
    // A negative slot marks a field that has no place among the vertex values. Fields not in use
    // are skipped as well, so their incoming values stay in the request instead of being replaced
    // by text that was never checked.
    for (const BoundField& bound : qAsConst(dialog.m_fields))
        if (bound.field->shapeSlot() >= 0 && dialog.fieldInUse(*bound.field))
            request.values[bound.field->shapeSlot()] = vertexNumberOf(bound.edit);
    // The parameter number needs its own line because its spin box is not in m_fields.
    request.values[ZModflowSTRCell::kVertexParameterNumber] = dialog.sbParameterNumber->value();
    request.concentrations = dialog.m_Concentrations;
    return true;
}

// Loads the vertex values into m_Shown through the field descriptions, slot by slot, and then
// shows them. A list that is too short is turned down before anything changes; entries beyond
// kVertexValueCount are ignored.
bool ModflowSTRPolylineDialog::SetVertexValues(const QList<double>& values)
{
    if (values.size() < ZModflowSTRCell::kVertexValueCount)
        return false;
    for (int slot = 0; slot < ZModflowSTRCell::kVertexValueCount; ++slot)
        ZModflowSTRCell::fields().shapeField(slot)->set(m_Shown, values.at(slot));
    return ShowInputData();
}

// Expects m_Shown to be complete: segment and inflow come from the constructor, the rest from
// SetVertexValues.
bool ModflowSTRPolylineDialog::ShowInputData()
{
    for (const BoundField& bound : qAsConst(m_fields))
        bound.edit->setText(vertexNumberText(bound.field->get(m_Shown)));
    sbParameterNumber->setValue(m_Shown.parameterNumber);
    cbCalculateStage->setChecked(m_CalculateStage != 0);
    cbAutoLayerNumber->setChecked(m_AutoLayerNumber != 0);
    // Missing concentrations become 0 in the dialog's copy, so the editor opened by ConcClicked
    // starts with plain numbers, and zeros are also what edit() returns on acceptance.
    for (double& value : m_Concentrations)
        if (value == ModflowCell::NoValue)
            value = 0.0;
    leSegmentNumber->selectAll();
    leSegmentNumber->setFocus();
    // setChecked emits no signal when the state stays the same, so the enabling is brought up to
    // date explicitly for a box that was and remains unchecked.
    CalculateStreamStageStageChanged();
    return true;
}

// A whole field compares the text's whole number, a real its number (no number as 0).
bool ModflowSTRPolylineDialog::IsModified() const
{
    // Numbers are compared, not texts: changing "2.5" to "2.50" is no modification. The loop
    // covers every bound field, including those not in use at the moment.
    for (const BoundField& bound : m_fields) {
        const double shown = bound.field->isWhole() ? bound.edit->text().simplified().toInt() : vertexNumberOf(bound.edit);
        if (shown != bound.field->get(m_Shown))
            return true;
    }
    // The parameter box and the two check boxes lie outside m_fields and are compared here. The m_
    // values on the right still hold the state passed to the constructor, as the dialog does not
    // update them.
    return sbParameterNumber->value() != m_Shown.parameterNumber
           || cbAutoLayerNumber->isChecked() != (m_AutoLayerNumber != 0)
           || cbCalculateStage->isChecked() != (m_CalculateStage != 0);
}

// Stops at the first field that fails, so one message appears at a time. The parameter number
// needs no check, because its spin box cannot leave its range.
bool ModflowSTRPolylineDialog::CheckInputData()
{
    return CheckSegmentNumber() && CheckSegmentInflow() && CheckStreamStage() && CheckConductance()
           && CheckStreambedTop() && CheckStreambedBottom() && CheckStreamWidth() && CheckStreamSlope()
           && CheckRoughness();
}

// The limits and the message come from the field's description through checkField. The same holds
// for the methods below, so a range is changed in the description and not here.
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

// Also passes without a look at the text when the description says the field does not apply to the
// current stage option.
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

// Goes over all bound fields instead of naming the affected ones, so a field that depends on the
// option follows its description without a change here. The casts give the braced list a single
// element type, which the range-for needs.
void ModflowSTRPolylineDialog::CalculateStreamStageStageChanged()
{
    for (const BoundField& bound : qAsConst(m_fields))
        for (QWidget* widget : {static_cast<QWidget*>(bound.edit), static_cast<QWidget*>(bound.label)})
            widget->setEnabled(fieldInUse(*bound.field));
}

void ModflowSTRPolylineDialog::StructureClicked()
{
    // packagesOf is called only with a model; otherwise the structure window gets a null package.
    StreamStructureDialog structure(
        this, m_Model ? packagesOf(m_Model)->packageAs<ZModflowSTRPackage>(PackageKind::STR) : nullptr);
    structure.setModal(true);
    structure.exec();
}

void ModflowSTRPolylineDialog::ConcClicked()
{
    // Works on the dialog's own list. edit() copies it to the request after acceptance, so Cancel
    // in this dialog drops the changes.
    ConcentrationDialog::editConcentrations(this, m_Model, m_Concentrations);
}

void ModflowSTRPolylineDialog::accept()
{
    // Returning early leaves the dialog open with the text as entered, so the user can correct the
    // refused field.
    if (!CheckInputData())
        return;
    saveState();
    QDialog::accept();
}

// The state is saved on this way out too, matching restoreState in the constructor. Closing the
// window by its title bar or with Escape also ends up here, as QDialog turns both into reject().
void ModflowSTRPolylineDialog::reject()
{
    saveState();
    QDialog::reject();
}

/*
 * Edits the stream reaches of one model cell, together with the flag that decides for the whole
 * STR package whether stream stages are calculated. The static edit() fills the dialog from a
 * request, runs it modally and writes the results back into the request only on acceptance. In
 * between, the reaches live in m_Reaches, and showFields, saveFields and appendNewInstance move
 * one record at a time between that list and the input fields by index. The Check methods test the
 * text of the fields on screen, and they have to pass before acceptance goes on. The state of
 * cbCalculateStage is shared by the checks, by saving and by the enabling of the channel fields.
 */
#include "packages/ModflowSTRDialog.h"

#include "common/ValueFunctions.h"
#include "dialogs/ConcentrationDialog.h"
#include "model/ZModflowData.h"
#include "packages/ListFieldCheck.h"
#include "packages/StreamReachChecks.h"
#include "packages/StreamStructureDialog.h"
#include "packages/ZModflowSTRPackage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace {

// The context string is fixed to the class name because a free function has no tr() of its own; it
// must match the context under which the translations are filed.
QString reachDialogText(const char* text)
{
    return QCoreApplication::translate("ModflowSTRDialog", text);
}

// Yields a span that only shows as raised text inside a rich-text label, so the result has to end
// up in reachRichLabel. The text is read as Latin-1.
QString reachSuperscript(const char* text)
{
    return QStringLiteral("<span style=\" vertical-align:super;\">%1</span>").arg(QLatin1String(text));
}

// The html wrapper makes QLabel treat the text as rich text. The argument is inserted unescaped on
// purpose, since it carries the span tags from reachSuperscript; a literal < or & in it would be
// read as markup.
QString reachRichLabel(const QString& text)
{
    return QStringLiteral("<html><head/><body><p>%1</p></body></html>").arg(text);
}

void setReachTips(QWidget* widget, const QString& tip, const QString& whatsThis)
{
    widget->setToolTip(tip);
    widget->setWhatsThis(whatsThis);
}

QString reachNumberText(double value)
{
    return QString::number(value, 'G', 12);
}

// Gives null when there is no model, so callers have to test the result or pass it on to code that
// accepts null.
ZModflowSTRPackage* streamPackageOf(ZModflowData* model)
{
    return model ? model->packageAs<ZModflowSTRPackage>(PackageKind::STR) : nullptr;
}

}  // namespace

// Without a model the base class gets cell 0, 0, 0. The steps in the body depend on their order:
// widgets are created first, then connected, then given their state, and only after finishForm are
// they fitted into the finished layout. The reaches are held as the dialog's own list, so the
// caller's list is untouched until edit() hands the result back.
ModflowSTRDialog::ModflowSTRDialog(ZModflowData* model, const QList<ZModflowSTRCell>& reaches, int calculateStage,
                                   QWidget* parent)
    : ModflowListCellDialog(model, model ? model->currentLayer : 0, model ? model->currentRow : 0,
                            model ? model->currentColumn : 0, parent),
      m_Reaches(reaches), m_CalculateStage(calculateStage)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowSTRDialog");
    m_closesQuietly = true;
    label->setText(reachDialogText("Cell 1/1"));
    label->setToolTip(reachDialogText("The location is given in [layer, row, column]."));
    // These three calls create cbCalculateStage, pbConc and all the line edits. The connections,
    // the layout steps and the tab chain below use those pointers, so the calls must stay ahead of
    // them.
    buildSimulationSettings();
    buildSegmentGroup();
    buildReachFields();
    pbStructure = new QPushButton(reachDialogText("Structure"));
    pbStructure->setObjectName(QStringLiteral("pbStructure"));
    // A push button in a QDialog is auto-default unless told otherwise, and Enter in a line edit
    // could then press it. Switching this off keeps Enter from opening the structure window.
    pbStructure->setAutoDefault(false);
    connect(pbStructure, &QPushButton::clicked, this, &ModflowSTRDialog::StructureClicked);
    connect(pbConc, &QPushButton::clicked, this, &ModflowSTRDialog::ConcClicked);
    connect(cbCalculateStage, &QCheckBox::stateChanged, this, &ModflowSTRDialog::CalculateStreamStageStageChanged);
    // Qt emits stateChanged only on a real change. A new box is unchecked, so this runs the slot
    // when calculateStage is nonzero and does nothing when it is 0. The slot touches labels and
    // fields, which therefore have to exist by now.
    cbCalculateStage->setChecked(calculateStage != 0);

    finishForm(reachDialogText("Stream Package"), 568, 554);
    // The dialog's outer layout has to be a QVBoxLayout at this point, since both the segment
    // group and the Structure button are placed through it.
    auto* frame = qobject_cast<QVBoxLayout*>(layout());
    // Index 1 makes the segment group the second item from the top, directly below whatever
    // finishForm placed first.
    frame->insertWidget(1, groupBox_3);
    // The settings group is reached through the parent of cbConc, so cbConc must already sit in
    // its group. Index 0 puts the calculate-stage box above it.
    if (auto* settings = qobject_cast<QVBoxLayout*>(cbConc->parentWidget()->layout()))
        settings->insertWidget(0, cbCalculateStage);
    // The buttons' row is the frame's last item: Structure goes before OK.
    if (auto* buttons = qobject_cast<QHBoxLayout*>(frame->itemAt(frame->count() - 1)->layout()))
        buttons->insertWidget(buttons->indexOf(pbOK), pbStructure);
    // Covers the line edits, the parameter box and the concentration button in the order they are
    // read on the form, segment first and then reach. The calls below add the buttons and check
    // boxes that this list leaves out.
    chainTabs({leSegmentNumber, leInflowToSegment, leReachNumber, leStreamStage, leCd, leStreambedTopElevation,
               leStreambedBottomElevation, leStreamWidth, leStreamSlope, leRoughnessCoefficient, sbParameterNumber, pbConc},
              false);
    // setTabOrder moves its second widget directly behind its first, so the calls work as links of
    // a chain and their sequence matters. Structure ends up between the actions button and OK,
    // matching its place in the button row, and the two check boxes follow Cancel.
    setTabOrder(pbActions, pbStructure);
    setTabOrder(pbStructure, pbOK);
    setTabOrder(pbCancel, cbCalculateStage);
    setTabOrder(cbCalculateStage, cbConc);
    // Needed for calculateStage 0, where setChecked above emitted no signal: without this call the
    // width, slope and roughness fields would start out enabled.
    CalculateStreamStageStageChanged();
}

// Only creates the check box. It has no parent or layout until the constructor inserts it into the
// settings group after finishForm.
void ModflowSTRDialog::buildSimulationSettings()
{
    cbCalculateStage = new QCheckBox(reachDialogText("Calculate Stream Stage in Reaches"));
    cbCalculateStage->setObjectName(QStringLiteral("cbCalculateStage"));
    // The tool tip carries manual line breaks because Qt does not wrap plain-text tips; the What's
    // This text is the same wording without breaks. The other long tips in this dialog follow the
    // same pattern, so a change of wording has to be made twice.
    setReachTips(cbCalculateStage,
                 reachDialogText("If checked, the stream stage in each reach is calculated based on \nManning\u2019s "
                                 "formula under the assumption of a rectangular stream \nchannel. This option applies "
                                 "to the entire STR package."),
                 reachDialogText("If checked, the stream stage in each reach is calculated based on Manning\u2019s "
                                 "formula under the assumption of a rectangular stream channel. This option applies "
                                 "to the entire STR package."));
}

// Builds the group for the values that belong to the segment as a whole. The constructor inserts
// it into the dialog, which is when it gets its parent.
void ModflowSTRDialog::buildSegmentGroup()
{
    groupBox_3 = new QGroupBox(reachDialogText("Segment (Cell Properties)"));
    groupBox_3->setObjectName(QStringLiteral("groupBox_3"));
    setReachTips(groupBox_3,
                 reachDialogText("Streams are divided into reaches and segments. A segment is a stream\nor diversion in "
                                 "which streamflow from surface sources are added at the\nbeginning of the segment or "
                                 "subtracted at the end of the a segment. A\nreach is the part of a segment that "
                                 "corresponds to an individual model\ncell. A segment may consist of one or more reaches."),
                 reachDialogText("Streams are divided into reaches and segments. A segment is a stream or diversion in "
                                 "which streamflow from surface sources are added at the beginning of the segment or "
                                 "subtracted at the end of the a segment. A reach is the part of a segment that "
                                 "corresponds to an individual model cell. A segment may consist of one or more reaches."));
    // Passing the group to the layout's constructor installs the layout, and addWidget then makes
    // the labels and fields children of the group, which deletes them along with itself.
    auto* grid = new QGridLayout(groupBox_3);
    // The promise that 0 removes the cell is kept in two places: CheckSegmentNumber accepts 0, and
    // GetReaches asks for reaches with a segment above 0.
    const QString segmentTip = reachDialogText(
        "The number of the segment to which the current cell belongs. \nEnter 0 to remove the cell from the segment.");
    const QString segmentWhatsThis = reachDialogText(
        "The number of the segment to which the current cell belongs. Enter 0 to remove the cell from the segment.");
    leSegmentNumber = createField("leSegmentNumber", segmentTip, segmentWhatsThis);
    leSegmentNumber->setMinimumWidth(100);
    auto* segmentLabel = new QLabel(reachDialogText("Segment Number [-]:"));
    segmentLabel->setObjectName(QStringLiteral("Qlabel_2"));
    setReachTips(segmentLabel, segmentTip, segmentWhatsThis);

    // The -1 is a marker and not a flow rate. saveFields stores it like any other number, so code
    // that uses the inflow has to tell the two apart.
    const QString inflowTip = reachDialogText(
        "The streamflow entering the segment. Enter -1, if inflow into this \nsegment is the sum of outflow from its "
        "tributary segments.");
    const QString inflowWhatsThis = reachDialogText(
        "The streamflow entering the segment. Enter -1, if inflow into this segment is the sum of outflow from its "
        "tributary segments,");
    leInflowToSegment = createField("leInflowToSegment", inflowTip, inflowWhatsThis);
    // The pieces join to a unit with two raised parts, L with a raised 3 and T with a raised -1.
    // Only the leading words are looked up for translation; the unit parts are fixed.
    auto* inflowLabel = new QLabel(reachRichLabel(reachDialogText("Inflow to this Segment [L") + reachSuperscript("3")
                                                  + QStringLiteral("T") + reachSuperscript("-1") + QStringLiteral("]:")));
    inflowLabel->setObjectName(QStringLiteral("Plabel_2"));
    setReachTips(inflowLabel, inflowTip, inflowWhatsThis);

    grid->addWidget(segmentLabel, 0, 0);
    grid->addWidget(leSegmentNumber, 0, 1);
    grid->addWidget(inflowLabel, 1, 0);
    grid->addWidget(leInflowToSegment, 1, 1);
}

// Fills the inherited gbCellProperties group. Fields are created first and laid out afterwards,
// and the rows appear in the order of the addFieldRow calls rather than in the order of creation.
void ModflowSTRDialog::buildReachFields()
{
    gbCellProperties->setTitle(reachDialogText("Reach (Cell Properties)"));
    gbCellProperties->setObjectName(QStringLiteral("groupBox"));
    setReachTips(gbCellProperties,
                 reachDialogText("Streams are divided into reaches and segments. A segment is a stream\nor diversion in "
                                 "which streamflow from surface sources are added at the\nbeginning of the segment or "
                                 "subtracted at the end of the segment. A\nreach is the part of a segment that "
                                 "corresponds to an individual model\ncell. A segment may consist of one or more reaches."),
                 reachDialogText("Streams are divided into reaches and segments. A segment is a stream or diversion in "
                                 "which streamflow from surface sources are added at the beginning of the segment or "
                                 "subtracted at the end of the segment. A reach is the part of a segment that "
                                 "corresponds to an individual model cell. A segment may consist of one or more reaches."));

    const QString reachTip = reachDialogText(
        "Reach Number is a sequential number in a segment that begins with one \nfor the farthest upstream reach and "
        "continues in downstream order to \nthe last reach in the segment.");
    const QString reachWhatsThis = reachDialogText(
        "Reach Number is a sequential number in a segment that begins with one for the farthest upstream reach and "
        "continues in downstream order to the last reach in the segment.");
    leReachNumber = createField("leReachNumber", reachTip, reachWhatsThis);
    leReachNumber->setMinimumWidth(100);
    const QString stageTip = reachDialogText(
        "Stream Stage is the hydraulic head in the stream. Stream Stage \nis not used if \"Calculate Stream Stage in "
        "Reaches\" is checked. ");
    const QString stageWhatsThis = reachDialogText(
        "Stream Stage is the hydraulic head in the stream. Stream Stage is not used if \"Calculate Stream Stage in "
        "Reaches\" is checked.");
    leStreamStage = createField("leStreamStage", stageTip, stageWhatsThis);
    const QString condTip = reachDialogText(
        "The value describes all of the head loss between the stream and the \naquifer. It depends on the material "
        "and characteristics of the stream \nbed itself and the immediate environment.");
    const QString condWhatsThis = reachDialogText(
        "The value describes all of the head loss between the stream and the aquifer. It depends on the material and "
        "characteristics of the stream bed itself and the immediate environment.");
    leCd = createField("leCd", condTip, condWhatsThis);
    const QString topTip = reachDialogText("the elevation of the top of the streambed sediments, ");
    leStreambedTopElevation = createField("leStreambedTopElevation", topTip);
    const QString bottomTip = reachDialogText("the elevation of the bottom of the streambed sediments");
    leStreambedBottomElevation = createField("leStreambedBottomElevation", bottomTip);
    leStreamWidth = createField("leStreamWidth");
    leStreamSlope = createField("leStreamSlope");
    leRoughnessCoefficient = createField(
        "leRoughnessCoefficient",
        reachDialogText("The Manning's roughness coefficient (n) is used in an empirical formula\nfor estimating the "
                        "average velocity of water flowing in an open channel.\nThe units for n are often left off, "
                        "as n are usually given for SI units,\ni.e., [s/m^(1/3)]. If other units are used in the "
                        "model, you should \nconvert the value of n accordingly."),
        reachDialogText("The Manning's roughness coefficient (n) is used in an empirical formula for estimating the "
                        "average velocity of water flowing in an open channel. The units for n are often left off, as "
                        "n are usually given for SI units, i.e., [s/m^(1/3)]. If other units are used in the model, "
                        "you should convert the value of n accordingly."));
    // The parameter box has to be created before its tips are set, as the next statement already
    // uses sbParameterNumber.
    createParameterBox(ZModflowSTRPackage::kParameterNumberLimit);
    setReachTips(sbParameterNumber, reachDialogText("Used by PEST for estimating the Streambed Conductance. "),
                 reachDialogText("Used by PEST for estimating the Streambed Conductance."));
    // The concentrations are a list, so the row holds a button that opens a separate editor. The
    // constructor connects the button to ConcClicked, which means it has to be created in this
    // method.
    pbConc = new QPushButton(reachDialogText("Edit.."));
    pbConc->setObjectName(QStringLiteral("pbConc"));
    pbConc->setAutoDefault(false);
    pbConc->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    pbConc->setToolTip(reachDialogText("Click to edit the concentration values for the SSM Package."));
    pbConc->setWhatsThis(pbConc->toolTip());

    addFieldRow("Qlabel", reachDialogText("Reach Number [-]: "), leReachNumber, reachTip, reachWhatsThis);
    addFieldRow("Qlabel_3", reachDialogText("Stream Stage (hstr) [L]:"), leStreamStage, stageTip, stageWhatsThis);
    addFieldRow("Qlabel_5",
                reachRichLabel(reachDialogText("Streambed Conductance (Cstr) [L") + reachSuperscript("2")
                               + QStringLiteral("T") + reachSuperscript("-1") + QStringLiteral("]:")),
                leCd, condTip, condWhatsThis);
    addFieldRow("Qlabel_6", reachDialogText("Elevation of Streambed Top (Tstr) [L]:"), leStreambedTopElevation, topTip);
    addFieldRow("Qlabel_7", reachDialogText("Elevation of Streambed Bottom (Bstr) [L]:"), leStreambedBottomElevation,
                bottomTip);
    // The labels of width, slope and roughness are kept in members, unlike the others, because
    // CalculateStreamStageStageChanged enables and disables them along with their fields.
    labelStreamWidth = addFieldRow("labelStreamWidth", reachDialogText("Width of the Stream Channel (Wstr) [L]:"), leStreamWidth);
    labelStreamSlope = addFieldRow("labelStreamSlope", reachDialogText("Slope of the Stream Channel [-]:"), leStreamSlope);
    labelRoughnessCoefficient = addFieldRow(
        "labelRoughnessCoefficient",
        reachRichLabel(reachDialogText("Manning's Roughness Coefficient [TL") + reachSuperscript("-1/3") + QStringLiteral("]:")),
        leRoughnessCoefficient);
    addFieldRow("Plabel", reachDialogText("Parameter Number (PEST) [-]:"), sbParameterNumber);
    addFieldRow("Plabel_3",
                reachRichLabel(reachDialogText("Concentration (MT3D/SEAWAT) [ML") + reachSuperscript("-3") + QStringLiteral("]:")),
                pbConc, reachDialogText("These values are used by the SSM package of MT3D and SEAWAT."));
}

// Copies one record to the widgets. The index must lie within m_Reaches. The reference is not
// const because the loop at the end also changes the record itself.
void ModflowSTRDialog::showFields(int index)
{
    ZModflowSTRCell& reach = m_Reaches[index];
    leSegmentNumber->setText(reachNumberText(reach.segment));
    leInflowToSegment->setText(reachNumberText(reach.inflow));
    leReachNumber->setText(reachNumberText(reach.reach));
    leStreamStage->setText(reachNumberText(reach.stage));
    leCd->setText(reachNumberText(reach.Cond));
    leStreambedTopElevation->setText(reachNumberText(reach.sTop));
    leStreambedBottomElevation->setText(reachNumberText(reach.sBottom));
    leStreamWidth->setText(reachNumberText(reach.width));
    leStreamSlope->setText(reachNumberText(reach.slope));
    leRoughnessCoefficient->setText(reachNumberText(reach.rough));
    sbParameterNumber->setValue(reach.parameterNumber);
    // Concentrations without a value are turned into 0 in the stored record, so that ConcClicked
    // offers plain numbers. Showing a reach is enough to cause this, even if the user never opens
    // the concentration editor.
    for (double& value : reach.conc)
        if (value == ModflowCell::NoValue)
            value = 0.0;
}

void ModflowSTRDialog::saveFields(int index)
{
    ZModflowSTRCell& reach = m_Reaches[index];
    // toInt accepts whole numbers only: " 3 " gives 3, whereas "3.0" fails and gives 0, and a
    // segment of 0 means removal.
    reach.segment = leSegmentNumber->text().simplified().toInt();
    reach.inflow = leInflowToSegment->text().simplified().toDouble();
    reach.reach = leReachNumber->text().simplified().toInt();
    reach.stage = leStreamStage->text().simplified().toDouble();
    reach.Cond = leCd->text().simplified().toDouble();
    reach.sTop = leStreambedTopElevation->text().simplified().toDouble();
    reach.sBottom = leStreambedBottomElevation->text().simplified().toDouble();
    // The channel values count only while the stage is calculated; otherwise they keep theirs.
    if (cbCalculateStage->isChecked()) {
        // Example: with the box cleared, a record of width 5 still has width 5 afterwards, even if
        // the disabled field shows other text.
        reach.width = leStreamWidth->text().simplified().toDouble();
        reach.slope = leStreamSlope->text().simplified().toDouble();
        reach.rough = leRoughnessCoefficient->text().simplified().toDouble();
    }
    reach.parameterNumber = sbParameterNumber->value();
}

// The new record takes the position of the cell being edited. The arguments run layer, column, row
// here, while the base class constructor is called with layer, row, column; keep the two orders
// apart when editing either call.
void ModflowSTRDialog::appendNewInstance()
{
    m_Reaches.append(ZModflowSTRCell(m_layer, m_column, m_row));
}

// Entry point for callers. Returns true after acceptance with the request filled in; after Cancel
// it returns false and the request still holds what came in. ICALC is not set here, because
// accept() has already written it to the package by the time exec() returns.
bool ModflowSTRDialog::edit(ZModflowSTRPackage& streams, ZModflowSTRPackage::ReachEditRequest& request)
{
    ModflowSTRDialog dialog(streams.model, request.reaches, request.calculateStage, QApplication::activeWindow());
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowContextHelpButtonHint);
    // The title prefix is more than decoration: isResetMode looks for the word "Reset" in the
    // window title, and CheckReachNumber then allows reach number 0. The prefix goes in front of
    // the title that is already set, so this has to come after construction.
    if (request.reset) {
        dialog.setWindowTitle(reachDialogText("Reset - ") + dialog.windowTitle());
        dialog.ShowApplyOptions(true);
    }
    dialog.cbConc->setChecked(request.includeConcentrations);
    dialog.setModal(true);
    dialog.leSegmentNumber->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Takes the filtered list, so reaches whose segment was set to 0 are not meant to come back to
    // the caller.
    request.reaches = dialog.GetReaches();
    request.calculateStage = dialog.cbCalculateStage->isChecked() ? 1 : 0;
    request.includeConcentrations = dialog.cbConc->isChecked();
    // The combo box index is copied in either mode, so a caller should look at scope only for a
    // request that had reset set.
    request.scope = dialog.comboBox->currentIndex();
    return true;
}

// The predicate decides which reaches count as placed in a segment. For reaches with segments 2, 0
// and 5 it holds for the first and the last and fails for the 0, the number a user enters to take
// the cell out.
QList<ZModflowSTRCell> ModflowSTRDialog::GetReaches() const
{
    return placedRecords(m_Reaches, [](const ZModflowSTRCell& reach) { return reach.segment > 0; });
}

// The calculate-stage choice is the package's: it is written when the dialog is accepted, so that
// Cancel leaves the package as it was whatever Next, Previous or Add did before.
void ModflowSTRDialog::accept()
{
    // Returning without calling the base class keeps the dialog open. The checks cover the fields
    // on screen, that is, the current reach.
    if (instanceCount() == 0 || !CheckInputData())
        return;
    // Written before the base class ends the dialog, so the package has its new flag when exec()
    // returns to edit(). Without a model or an STR package this step is left out and acceptance
    // still goes ahead.
    if (ZModflowSTRPackage* streams = streamPackageOf(m_model))
        streams->ICALC = cbCalculateStage->isChecked() ? 1 : 0;
    ModflowListCellDialog::accept();
}

// The mode is not stored anywhere else: it is read from the title that edit() sets, ignoring
// letter case.
bool ModflowSTRDialog::isResetMode() const
{
    return windowTitle().contains(QStringLiteral("Reset"), Qt::CaseInsensitive);
}

// The && chain stops at the first failing check, so the user gets one message at a time, and the
// order is part of the logic. CheckReachNumber reads the segment number, which must have passed
// first, and CheckStreambedElevations compares two numbers whose own checks have to come before
// it.
bool ModflowSTRDialog::CheckInputData()
{
    return CheckSegmentNumber() && CheckReachNumber() && CheckSegmentInflow() && CheckStreamStage()
           && CheckConductance() && CheckStreambedTop() && CheckStreambedBottom() && CheckStreambedElevations()
           && CheckStreamWidth() && CheckStreamSlope() && CheckRoughness();
}

// Zero is a legal entry because it means removing the cell from its segment.
bool ModflowSTRDialog::CheckSegmentNumber()
{
    if (isValidInt(leSegmentNumber->text(), 0, 10000))
        return true;
    return refuse(leSegmentNumber, reachDialogText("Segment Number must be >= 0 and <= 10000"));
}

// A reach in a real segment counts from 1, but 0 is accepted in reset mode and for a cell being
// taken out of its segment. Example: segment 3 with reach 0 is refused with the ">= 1" message,
// while segment 0 with reach 0 passes.
bool ModflowSTRDialog::CheckReachNumber()
{
    const bool zeroAllowed = isResetMode() || leSegmentNumber->text().simplified().toInt() == 0;
    if (isValidInt(leReachNumber->text(), zeroAllowed ? 0 : 1, std::numeric_limits<int>::max()))
        return true;
    return refuse(leReachNumber, zeroAllowed ? reachDialogText("Reach Number must be >= 0.")
                                             : reachDialogText("Reach Number must be >= 1."));
}

// The rule and its message live in StreamReachChecks, as for the stage, conductance and single
// elevation checks below; this method only supplies the field.
bool ModflowSTRDialog::CheckSegmentInflow()
{
    return StreamReachChecks::segmentInflow(this, leInflowToSegment);
}

bool ModflowSTRDialog::CheckStreamStage()
{
    return StreamReachChecks::stage(this, leStreamStage);
}

bool ModflowSTRDialog::CheckConductance()
{
    return StreamReachChecks::conductance(this, leCd);
}

bool ModflowSTRDialog::CheckStreambedTop()
{
    return StreamReachChecks::streambedTop(this, leStreambedTopElevation);
}

bool ModflowSTRDialog::CheckStreambedBottom()
{
    return StreamReachChecks::streambedBottom(this, leStreambedBottomElevation);
}

// The comparison is strict, so a top of 10 and a bottom of 10 are refused, as the streambed needs
// some thickness. The refusal is tied to the top field. Both texts are expected to be valid
// numbers already, since unreadable text would be compared as 0.
bool ModflowSTRDialog::CheckStreambedElevations()
{
    const double top = leStreambedTopElevation->text().simplified().toDouble();
    const double bottom = leStreambedBottomElevation->text().simplified().toDouble();
    if (top > bottom)
        return true;
    return refuse(leStreambedTopElevation, reachDialogText("Elevation of the Streambed Top must be higher than Bottom."));
}

// The state of the box is passed along because the width matters only while the stage is
// calculated, which is also the only case in which saveFields stores it. Slope and roughness work
// the same way.
bool ModflowSTRDialog::CheckStreamWidth()
{
    return StreamReachChecks::width(this, leStreamWidth, cbCalculateStage->isChecked());
}

bool ModflowSTRDialog::CheckStreamSlope()
{
    return StreamReachChecks::slope(this, leStreamSlope, cbCalculateStage->isChecked());
}

bool ModflowSTRDialog::CheckRoughness()
{
    return StreamReachChecks::roughness(this, leRoughnessCoefficient, cbCalculateStage->isChecked());
}

// Serves as the slot of the check box and is also called directly by the constructor, so it reads
// the box instead of taking the state as an argument. Disabled fields keep their text, and it is
// usable again when the box is ticked.
void ModflowSTRDialog::CalculateStreamStageStageChanged()
{
    const bool calculated = cbCalculateStage->isChecked();
    for (QWidget* widget : std::initializer_list<QWidget*>{labelStreamWidth, leStreamWidth, labelStreamSlope,
                                                           leStreamSlope, labelRoughnessCoefficient,
                                                           leRoughnessCoefficient})
        widget->setEnabled(calculated);
}

// The structure window is given the package and not m_Reaches, so the list being edited here is
// not passed to it. The package pointer is null when there is no model.
void ModflowSTRDialog::StructureClicked()
{
    StreamStructureDialog structure(this, streamPackageOf(m_model));
    structure.setModal(true);
    structure.exec();
}

void ModflowSTRDialog::ConcClicked()
{
    // The test has to come first: with no current reach, m_index would not be a valid position in
    // m_Reaches.
    if (hasCurrentInstance())
        ConcentrationDialog::editConcentrations(this, m_model, m_Reaches[m_index].conc);
}

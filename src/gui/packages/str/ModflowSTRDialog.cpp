/*
 * Edits the stream reaches of one cell, which the base class keeps in m_instances and shows one at
 * a time. The constructor builds the boxes and field rows, lets the base finish the form and then
 * fits its own parts into the finished layout. The static edit is the way in from the package: it
 * fills the dialog from the request, runs it and writes the request back only after OK. The
 * calculate-stage box decides through fieldInUse which fields count.
 */
#include "gui/packages/str/ModflowSTRDialog.h"

#include "core/values/ValueFunctions.h"
#include "gui/dialogs/ConcentrationDialog.h"
#include "core/model/ModelGrid.h"
#include "gui/packages/str/STRFieldForms.h"
#include "gui/packages/str/STRStructureDialog.h"
#include "core/packages/str/ZModflowSTRPackage.h"
#include "gui/packages/base/PackageDialogParts.h"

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

// A free function has no tr of its own, so the context is named here. It must stay
// "ModflowSTRDialog": under another name the lookup finds no translation and returns the text as
// it is.
QString reachDialogText(const char* text)
{
    return QCoreApplication::translate("ModflowSTRDialog", text);
}

// The callers pass the same wording twice, with line breaks set by hand for the tool tip and
// without them for the What's This text.
void setReachTips(QWidget* widget, const QString& tip, const QString& whatsThis)
{
    widget->setToolTip(tip);
    widget->setWhatsThis(whatsThis);
}

// The grid's current cell, where new reaches are placed; 0 without a grid.
int currentOf(const ModelGrid* grid, int ModelGrid::*place)
{
    // The member pointer picks layer, row or column, so one null test serves all three calls in
    // the constructor.
    return grid ? grid->*place : 0;
}

}  // namespace

ModflowSTRDialog::ModflowSTRDialog(ZModflowSTRPackage* streams, const QList<ZModflowSTRCell>& reaches,
                                   int calculateStage, QWidget* parent, const QString& settingsFile)
    : ModflowRecordCellDialog(streams, reaches, currentOf(packageGridOf(streams), &ModelGrid::currentLayer),
                              currentOf(packageGridOf(streams), &ModelGrid::currentRow),
                              currentOf(packageGridOf(streams), &ModelGrid::currentColumn), parent, settingsFile),
      m_streams(streams),
      m_CalculateStage(calculateStage)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowSTRDialog");
    m_closesQuietly = true;
    label->setText(reachDialogText("Cell 1/1"));
    label->setToolTip(reachDialogText("The location is given in [layer, row, column]."));
    buildSimulationSettings();
    buildSegmentGroup();
    buildReachGroup();
    pbStructure = new QPushButton(reachDialogText("Structure"));
    pbStructure->setObjectName(QStringLiteral("pbStructure"));
    pbStructure->setAutoDefault(false);
    connect(pbStructure, &QPushButton::clicked, this, &ModflowSTRDialog::StructureClicked);
    // Connected only after the field rows exist, since setChecked on the next line can run the
    // slot at once.
    connect(cbCalculateStage, &QCheckBox::stateChanged, this, &ModflowSTRDialog::CalculateStreamStageStageChanged);
    cbCalculateStage->setChecked(calculateStage != 0);

    finishRecordForm(reachDialogText("Stream Package"), 568, 554, cbCalculateStage);
    auto* frame = qobject_cast<QVBoxLayout*>(layout());
    // Position 1 puts the segment group directly below the first item of the finished form.
    frame->insertWidget(1, groupBox_3);
    // The buttons' row is the frame's last item: Structure goes before OK.
    if (auto* buttons = qobject_cast<QHBoxLayout*>(frame->itemAt(frame->count() - 1)->layout()))
        buttons->insertWidget(buttons->indexOf(pbOK), pbStructure);
    // The tab order is set only now because Structure and the calculate-stage box are created
    // without a parent, and setTabOrder needs both widgets in the same window. The chain runs from
    // Actions over Structure to OK, and from Cancel over the calculate-stage box to the
    // concentration box.
    setTabOrder(pbActions, pbStructure);
    setTabOrder(pbStructure, pbOK);
    setTabOrder(pbCancel, cbCalculateStage);
    setTabOrder(cbCalculateStage, cbConc);
    // Needed even after setChecked above: with a calculateStage of 0 the box does not change
    // state, no signal is sent and the slot would not have run.
    CalculateStreamStageStageChanged();
}

void ModflowSTRDialog::buildSimulationSettings()
{
    cbCalculateStage = new QCheckBox(reachDialogText("Calculate Stream Stage in Reaches"));
    cbCalculateStage->setObjectName(QStringLiteral("cbCalculateStage"));
    setReachTips(cbCalculateStage,
                 reachDialogText("If checked, the stream stage in each reach is calculated based on \nManning\u2019s "
                                 "formula under the assumption of a rectangular stream \nchannel. This option applies "
                                 "to the entire STR package."),
                 reachDialogText("If checked, the stream stage in each reach is calculated based on Manning\u2019s "
                                 "formula under the assumption of a rectangular stream channel. This option applies "
                                 "to the entire STR package."));
}

void ModflowSTRDialog::buildSegmentGroup()
{
    groupBox_3 = new QGroupBox(reachDialogText("Segment (Cell Properties)"), this);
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
    // Starts the rows of this group, so it has to come before buildRecordForm; buildReachGroup
    // does the same with its own grid.
    startFieldRows(new QGridLayout(groupBox_3));
    buildRecordForm(STRFieldForms::segment(), WhatsThisRule::OneLineTrimmed);
    // The name must be the one STRFieldForms gives the widget, because the pointer is used right
    // away and again by edit and the checks.
    leSegmentNumber = formWidget<QLineEdit>("leSegmentNumber");
    leSegmentNumber->setMinimumWidth(100);
    leInflowToSegment = formWidget<QLineEdit>("leInflowToSegment");
}

void ModflowSTRDialog::buildReachGroup()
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
    startFieldRows(propertiesGrid);
    buildRecordForm(STRFieldForms::reach(), WhatsThisRule::OneLineTrimmed);
    leReachNumber = formWidget<QLineEdit>("leReachNumber");
    leReachNumber->setMinimumWidth(100);
    leStreamStage = formWidget<QLineEdit>("leStreamStage");
    leCd = formWidget<QLineEdit>("leCd");
    leStreambedTopElevation = formWidget<QLineEdit>("leStreambedTopElevation");
    leStreambedBottomElevation = formWidget<QLineEdit>("leStreambedBottomElevation");
    leStreamWidth = formWidget<QLineEdit>("leStreamWidth");
    leStreamSlope = formWidget<QLineEdit>("leStreamSlope");
    leRoughnessCoefficient = formWidget<QLineEdit>("leRoughnessCoefficient");
    // The labels are looked up as children of the group, so this works only once buildRecordForm
    // has created the rows.
    labelStreamWidth = gbCellProperties->findChild<QLabel*>(QStringLiteral("labelStreamWidth"));
    labelStreamSlope = gbCellProperties->findChild<QLabel*>(QStringLiteral("labelStreamSlope"));
    labelRoughnessCoefficient = gbCellProperties->findChild<QLabel*>(QStringLiteral("labelRoughnessCoefficient"));
    pbConc = formWidget<QPushButton>("pbConc");
    // This form spells its concentration button with two dots.
    pbConc->setText(reachDialogText("Edit.."));
    pbConc->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void ModflowSTRDialog::showFields(int index)
{
    ModflowRecordCellDialog::showFields(index);
    // The loop runs over references, so the zeros go into the instance itself and are returned by
    // GetReaches even if the concentrations are never opened. A reach that is never shown is not
    // changed here.
    for (double& value : m_instances[index].conc)
        if (value == ModflowCell::NoValue)
            value = 0.0;
}

bool ModflowSTRDialog::fieldInUse(const Field& field) const
{
    // A box that does not exist yet counts as unchecked, so the base may ask before
    // buildSimulationSettings has run. Checked asks listedFor(1), unchecked listedFor(0).
    return field.listedFor(cbCalculateStage && cbCalculateStage->isChecked() ? 1 : 0);
}

bool ModflowSTRDialog::edit(ZModflowSTRPackage& streams, ZModflowSTRPackage::ReachEditRequest& request, QWidget* parent)
{
    ModflowSTRDialog dialog(&streams, request.reaches, request.calculateStage, parent, packageSettingsFile(&streams));
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowContextHelpButtonHint);
    if (request.reset) {
        // More than a caption: isResetMode looks for the word "Reset" in the title, so this has to
        // be set before exec for the checks to follow the reset rules.
        dialog.setWindowTitle(reachDialogText("Reset - ") + dialog.windowTitle());
        dialog.ShowApplyOptions(true);
    }
    dialog.cbConc->setChecked(request.includeConcentrations);
    dialog.setModal(true);
    dialog.leSegmentNumber->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The request is touched only from here on; after Cancel it still holds what the caller put
    // in.
    request.reaches = dialog.GetReaches();
    request.calculateStage = dialog.cbCalculateStage->isChecked() ? 1 : 0;
    request.includeConcentrations = dialog.cbConc->isChecked();
    // The scope is passed on as the position in the list, so the order of the entries carries the
    // meaning.
    request.scope = dialog.comboBox->currentIndex();
    return true;
}

QList<ZModflowSTRCell> ModflowSTRDialog::GetReaches() const
{
    // Setting the segment number to 0 is how a reach is dropped: of three reaches with segments 1,
    // 0 and 2, the first and the last are returned.
    return placedRecords(m_instances, [](const ZModflowSTRCell& reach) { return reach.segment > 0; });
}

// The calculate-stage choice is the package's: it is written when the dialog is accepted, so that
// Cancel leaves the package as it was whatever Next, Previous or Add did before.
void ModflowSTRDialog::accept()
{
    // With no reach left, or a field refused, the dialog stays open and ICALC is not written.
    if (instanceCount() == 0 || !CheckInputData())
        return;
    if (m_streams)
        m_streams->ICALC = cbCalculateStage->isChecked() ? 1 : 0;
    ModflowListCellDialog::accept();
}

bool ModflowSTRDialog::isResetMode() const
{
    // The title is the only record of the mode that this class keeps. "Reset - Stream Package"
    // means reset mode; "Stream Package" does not.
    return windowTitle().contains(QStringLiteral("Reset"), Qt::CaseInsensitive);
}

bool ModflowSTRDialog::CheckInputData()
{
    // The chain stops at the first refusal, so the user deals with one field at a time. The
    // elevations are compared only after top and bottom have each passed their own check.
    return CheckSegmentNumber() && CheckReachNumber() && CheckSegmentInflow() && CheckStreamStage()
           && CheckConductance() && CheckStreambedTop() && CheckStreambedBottom() && CheckStreambedElevations()
           && CheckStreamWidth() && CheckStreamSlope() && CheckRoughness();
}

bool ModflowSTRDialog::CheckSegmentNumber()
{
    return checkRecordField(leSegmentNumber);
}

// In reset mode, and for a reach leaving its segment, a reach number of 0 is taken too.
bool ModflowSTRDialog::CheckReachNumber()
{
    // Segment 0 with reach 0 passes, as such a reach is dropped by GetReaches; with segment 3 the
    // reach number must meet the rule of its record field. Text that is no whole number also reads
    // as 0, but CheckInputData has the segment number checked first.
    const bool zeroAllowed = isResetMode() || leSegmentNumber->text().simplified().toInt() == 0;
    if (!zeroAllowed)
        return checkRecordField(leReachNumber);
    return checkEntry(leReachNumber, RecordEntryRule::whole(0, std::numeric_limits<int>::max(),
                                                            "Reach Number must be >= 0."));
}

bool ModflowSTRDialog::CheckSegmentInflow()
{
    return checkRecordField(leInflowToSegment);
}

bool ModflowSTRDialog::CheckStreamStage()
{
    return checkRecordField(leStreamStage);
}

bool ModflowSTRDialog::CheckConductance()
{
    return checkRecordField(leCd);
}

bool ModflowSTRDialog::CheckStreambedTop()
{
    return checkRecordField(leStreambedTopElevation);
}

bool ModflowSTRDialog::CheckStreambedBottom()
{
    return checkRecordField(leStreambedBottomElevation);
}

bool ModflowSTRDialog::CheckStreambedElevations()
{
    const double top = leStreambedTopElevation->text().simplified().toDouble();
    const double bottom = leStreambedBottomElevation->text().simplified().toDouble();
    // Equal elevations are refused too: top 10 with bottom 10 fails, top 10.1 passes.
    if (top > bottom)
        return true;
    return refuse(leStreambedTopElevation, reachDialogText("Elevation of the Streambed Top must be higher than Bottom."));
}

bool ModflowSTRDialog::CheckStreamWidth()
{
    return checkRecordField(leStreamWidth);
}

bool ModflowSTRDialog::CheckStreamSlope()
{
    return checkRecordField(leStreamSlope);
}

bool ModflowSTRDialog::CheckRoughness()
{
    return checkRecordField(leRoughnessCoefficient);
}

void ModflowSTRDialog::CalculateStreamStageStageChanged()
{
    // Runs on each change of the box and once at the end of the constructor, so that the enabled
    // fields match fieldInUse.
    enableFieldsInUse();
}

void ModflowSTRDialog::StructureClicked()
{
    // Works on the package, not on the reaches being edited here, and its result is not used:
    // closing it changes nothing in this dialog's fields.
    STRStructureDialog structure(this, m_streams, settingsFilePath());
    structure.setModal(true);
    structure.exec();
}

void ModflowSTRDialog::ConcClicked()
{
    editCurrentConcentrations();
}

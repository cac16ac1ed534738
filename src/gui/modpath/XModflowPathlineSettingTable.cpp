/*
 * Lays out the options of one particle-tracking instance as table rows, label in column 0 and
 * editor in column 1, and writes edits back into its ZModflowPathline. The three fill methods run
 * once, in the constructor, before cellChanged is connected; from then on ValueChanged picks by
 * row what to store and what must follow, such as a redraw or the locking of another cell. Stop
 * Zone and Local Z bypass it: they are plain Qt spin boxes with slots of their own. Corrections
 * that the code writes into an editor are made with signals blocked, or they would come back as
 * edits.
 */
#include "gui/modpath/XModflowPathlineSettingTable.h"

#include "gui/canvas/MapView.h"
#include "gui/tree/XItem.h"
#include "gui/widgets/QInt32Item.h"
#include "gui/widgets/QtColorPicker.h"
#include "gui/widgets/TableCellHelpers.h"
#include "core/interaction/UserInteraction.h"
#include "core/values/ValueFunctions.h"
#include "gui/canvas/VtkFunctions.h"
#include "gui/widgets/XCheckLineEdit.h"
#include "gui/widgets/XColorPicker.h"
#include "gui/widgets/XComboBox.h"
#include "gui/widgets/XPushButton.h"
#include "gui/widgets/XSliderControl.h"
#include "gui/model/ModelSelection.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "gui/modpath/VModflowPathline.h"
#include "gui/modpath/XModflowPathlineItem.h"
#include "core/modpath/ZModflowPathline.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSpinBox>

#include <vtkRenderWindow.h>

#include <algorithm>
#include <limits>

namespace {

using PT = XModflowPathlineSettingTable;

// The headers must stay in ascending row order: pathlineGroupEnd takes the first larger entry as
// the end of a group. A new group needs its header here and a case in expandedFlag, because the
// constructor dereferences the flag of each header listed.
const int kPathlineGroupHeaders[] = {PT::GeneralHeader, PT::TrackingHeader, PT::ParticleHeader,
                                     PT::EndPointHeader, PT::TimeMarkerHeader, PT::PathlineHeader};

// Gives the row after the last one of a group. For TrackingHeader (row 8) the next header is
// ParticleHeader (row 22), so the group holds rows 9 to 21. PathlineHeader has no header after it
// and ends at RowCount.
int pathlineGroupEnd(int header)
{
    for (int h : kPathlineGroupHeaders)
        if (h > header)
            return h;
    return PT::RowCount;
}

// Up to 15 significant digits hide binary rounding noise, so 0.1 + 0.2 shows as 0.3; large values
// switch to the exponent form, 1e20 becoming 1E+20.
QString generalNumber(double value)
{
    return QStringLiteral("%1").arg(value, 0, 'G', 15);
}

// The pattern yyyy-MM-ddTHH:mm:ss has 19 characters, so the cut drops whatever might follow the
// seconds. An invalid time, as before a first run, gives N/A.
QString timestampText(const QDateTime& time)
{
    return time.isValid() ? time.toLocalTime().toString(Qt::ISODate).left(19) : QStringLiteral("N/A");
}

// The position in this list is the value stored in ParticleSize, EndPointSize and TimeMarkerSize:
// Small is 3. Moving or inserting an entry would change what an already stored size means.
const QStringList& sizeEntries()
{
    static const QStringList entries{"None", "XXS", "XS", "Small", "Medium", "Large", "XL", "XXL"};
    return entries;
}

// Shared by RCH Face and ET Face. As with the sizes, the index itself is stored, so Left is 2 and
// Top is 7, and the order has to stay.
const QStringList& faceEntries()
{
    static const QStringList entries{"Lateral Faces", "Internal Distributed", "Left", "Right", "Front", "Back",
                                     "Bottom", "Top"};
    return entries;
}

// The text serves both as the third entry of the Stop Option list and inside the tool tip of Stop
// Time, so the tip names the entry exactly as the user sees it.
const QString kStopByTime = QStringLiteral("min(Stop Time, Simulation Limit)");
const QString kTimestampTip = QStringLiteral("Timestamp (local time) of the last MODPATH run.");

}  // namespace

// Takes the data object and its grid from the item once; both pointers are kept for the life of
// the table, so they must outlive it. Either may be null, and the methods that can be reached then
// test for that.
XModflowPathlineSettingTable::XModflowPathlineSettingTable(XModflowPathlineItem* item, QWidget* parent)
    : XPropertyTableWidget(parent, item), m_item(item), m_pathline(item ? item->pathline() : nullptr),
      m_grid(item && item->pathline() ? item->pathline()->grid() : nullptr)
{
    setUpSettingRows(RowCount);
    connect(this, &QTableWidget::cellClicked, this, &PT::CellClicked);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &XPropertyTableWidget::SectionResized);
    // Without a data object the rows stay empty and cellChanged is not connected, so no edit can
    // arrive at ValueChanged.
    if (!m_pathline)
        return;
    fillGeneralRows();
    fillTrackingRows();
    fillDisplayRows();
    // Comes after the fill methods because showGroup needs the header items they create. It hides
    // the rows of those groups that were stored as closed.
    for (int header : kPathlineGroupHeaders)
        showGroup(header, *expandedFlag(header));
    // Filling the editors above must not count as edits.
    connect(this, &QTableWidget::cellChanged, this, &PT::ValueChanged);
    m_bInitialized = true;
    hide();
}

// ---- Rows ----

void XModflowPathlineSettingTable::setHeader(int row, const char* title, bool expanded)
{
    // Since the header cell spans both columns, a click anywhere on it is reported for column 0,
    // the column CellClicked reacts to. The icon set here is replaced by showGroup when the group
    // opens or closes.
    QPixmap icon(expanded ? QStringLiteral(":/images/indicatoropen.png") : QStringLiteral(":/images/indicatorclose.png"));
    SetLabelItem(row, 0, QString::fromLatin1(title), true, &icon);
    item(row, 0)->setBackground(QColor(240, 240, 240));
    setSpan(row, 0, 1, 2);
}

// A label without a tool tip of its own shows its text as the tip, so it can still be read when
// the column is too narrow for it.
void XModflowPathlineSettingTable::setLabel(int row, const QString& text, const QString& toolTip)
{
    QPixmap blank(QStringLiteral(":/images/indicatornothing.png"));
    SetLabelItem(row, 0, text, true, &blank, toolTip.isEmpty() ? text : toolTip);
}

// The index must be set while cellChanged is still unconnected, as it is during the fill. The
// table owns the combo box; callers keep the returned pointer only if they need to read the box
// from another row's handler.
XComboBox* XModflowPathlineSettingTable::setCombo(int row, const QStringList& entries, int index)
{
    auto* combo = new XComboBox(this, row, 1);
    combo->addItems(entries);
    combo->setCurrentIndex(index);
    setCellWidget(row, 1, combo);
    return combo;
}

// Replaces the item in the cell, and the table deletes the former one. The flags leave out
// selection, and the tool tip repeats the text for values wider than the column.
void XModflowPathlineSettingTable::setEditText(int row, const QString& text)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
    cell->setToolTip(text);
    setItem(row, 1, cell);
}

// The state is held as the number 1 or 0 in a QInt32Item, and checked() reads it back by that
// type. A plain QTableWidgetItem here would always read as off.
void XModflowPathlineSettingTable::setCheck(int row, bool on, const QString& toolTip)
{
    auto* check = new QInt32Item(on ? 1 : 0);
    check->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    check->setToolTip(toolTip);
    setItem(row, 1, check);
}

void XModflowPathlineSettingTable::setSlider(int row, int minimum, int maximum, int value)
{
    setCellWidget(row, 1, new XSliderControl(this, row, 1, minimum, maximum, value));
}

// Used for Instance ID and Timestamp. ValueChanged has no case for these rows, so nothing entered
// there could reach the instance.
void XModflowPathlineSettingTable::setLockedText(int row, const QString& text, const QString& toolTip)
{
    QPixmap lock(QStringLiteral(":/images/lock.png"));
    SetLabelItem(row, 1, text, m_pathline->General_Expanded, &lock, toolTip);
}

void XModflowPathlineSettingTable::fillGeneralRows()
{
    ZModflowPathline& p = *m_pathline;
    setHeader(GeneralHeader, "General", p.General_Expanded);
    setLabel(Name, QStringLiteral("Name"));
    setEditText(Name, p.m_qsDisplayName);
    setLabel(Notes, QStringLiteral("Notes"), QStringLiteral("for your notes"));
    setEditText(Notes, p.m_qsDescription);
    const QString layerTip =
        QStringLiteral("The items with smaller values of Display Layer are drawn \non top of the items with larger values.");
    setLabel(DisplayLayer, QStringLiteral("Display Layer"), layerTip);
    setSlider(DisplayLayer, 1, 1000, p.m_Layer);
    cellWidget(DisplayLayer, 1)->setToolTip(layerTip);
    const QString popupTip = QStringLiteral("When the mouse hovers over an object,\nshow a popup containing more information.");
    setLabel(Popup, QStringLiteral("Popup on Hover"), popupTip);
    setCheck(Popup, p.ShowPopupText, popupTip);
    const QString highlightTip =
        QStringLiteral("When the mouse hovers over an object, highlight\nthe pathline containing that object.");
    setLabel(Highlight, QStringLiteral("Highlight Pathline"), highlightTip);
    setCheck(Highlight, p.HighlightPathline, highlightTip);
    // The id is shown because it ties the instance to its files: the tip spells out fileStem(),
    // the common start of their names.
    setLabel(InstanceId, QStringLiteral("Instance ID"));
    setLockedText(InstanceId, p.m_id,
                  QStringLiteral("This is the unique identifier of the MODPATH instance. The names\nof the input and "
                                 "output files of this MODPATH instance start with\n%1.")
                      .arg(p.fileStem()));
    setLabel(Timestamp, QStringLiteral("Timestamp"), kTimestampTip);
    setLockedText(Timestamp, timestampText(p.LastRunTime), kTimestampTip);
}

// Each combo box here is filled in the order of the stored number, so its index can be written to
// the instance unchanged: Forward is 0 and Backward 1, Pass 0 and Stop 1.
void XModflowPathlineSettingTable::fillTrackingRows()
{
    ZModflowPathline& p = *m_pathline;
    setHeader(TrackingHeader, "Particle Tracking", p.ParticleTracking_Expanded);
    setLabel(Run, QStringLiteral("MODPATH"));
    auto* run = new XPushButton(this, Run, 1, QStringLiteral("Run"));
    run->setToolTip(QStringLiteral("Start the particle tracking process with MODPATH."));
    setCellWidget(Run, 1, run);
    setLabel(TimePoints, QStringLiteral("Number of Time Points"));
    setCellSpinBox(this, TimePoints, 1, p.numberofTimePoints, 0, 10000, QString(), QStringLiteral("number of time points"),
                   10);
    setLabel(TimePointInterval, QStringLiteral("Time Point Interval"));
    setEditText(TimePointInterval, generalNumber(p.timePointInterval));
    setLabel(TrackingDirection, QStringLiteral("Tracking Direction"));
    m_direction = setCombo(TrackingDirection, {QStringLiteral("Forward"), QStringLiteral("Backward")}, p.trackingDirection);
    setLabel(ReferenceTime, QStringLiteral("Reference Time"));
    m_referenceTime = new XCheckLineEdit(this, ReferenceTime, 1, p.AutoReferenceTime, p.ReferenceTime, false);
    m_referenceTime->SetText(QStringLiteral("Auto"));
    // With Auto on, the time is derived from the direction, so the number can't be typed.
    // applyReferenceTime keeps this state in step when the box is toggled.
    m_referenceTime->m_pLineEdit->setEnabled(!p.AutoReferenceTime);
    m_referenceTime->setToolTip(QStringLiteral(
        "If the Auto box is checked, Reference Time is to 0 (start of the\nflow simulation) for forward particle "
        "tracking and is set to\nSimulation Length (end of the flow simulation) for backward\nparticle tracking."));
    setCellWidget(ReferenceTime, 1, m_referenceTime);
    setLabel(StopOption, QStringLiteral("Stop Option"));
    m_stopOption =
        setCombo(StopOption, {QStringLiteral("Simulation Limit"), QStringLiteral("Extended"), kStopByTime}, p.stopOption);
    setLabel(StopTime, QStringLiteral("Stop Time"));
    setEditText(StopTime, generalNumber(p.stopTime));
    item(StopTime, 1)->setToolTip(
        QStringLiteral("This is the tracking time at which a particle tracking simulation \nis stopped. Stop Time is "
                       "used only if the selected Stop Option is \n\"%1\"")
            .arg(kStopByTime));
    // Has to follow setEditText, which makes the cell editable: this locks it again unless the
    // stored Stop Option uses the time.
    applyStopTimeState();
    setLabel(WeakSink, QStringLiteral("Weak Sink Option"));
    setCombo(WeakSink, {QStringLiteral("Pass"), QStringLiteral("Stop")}, p.weakSinkOption);
    setLabel(WeakSource, QStringLiteral("Weak Source Option"));
    setCombo(WeakSource, {QStringLiteral("Pass"), QStringLiteral("Stop")}, p.weakSourceOption);
    setLabel(StopZone, QStringLiteral("Stop Zone"));
    m_stopZone = new QSpinBox(this);
    m_stopZone->setRange(0, 10000);
    m_stopZone->setSingleStep(1);
    m_stopZone->setValue(p.stopZone);
    m_stopZone->setToolTip(QStringLiteral("Set to 0 to deactivate stop zone. Particles will stop\nwhen entering cells "
                                          "with the same stop zone value as\ngiven here. "));
    // editingFinished fires on Enter or loss of focus, so typing 12 stores 12 and not first 1. The
    // box isn't tied to a table cell's row, hence the direct connection instead of a case in
    // ValueChanged.
    connect(m_stopZone, &QSpinBox::editingFinished, this, &PT::StopZoneChanged);
    setCellWidget(StopZone, 1, m_stopZone);
    setLabel(Retardation, QStringLiteral("Retardation"));
    setCheck(Retardation, p.useRetardation);
    setLabel(RchFace, QStringLiteral("RCH Face"));
    setCombo(RchFace, faceEntries(), p.RCHFace);
    setLabel(EtFace, QStringLiteral("ET Face"));
    setCombo(EtFace, faceEntries(), p.ETFace);
}

// Opacities are stored as float percentages and cut to whole numbers for the sliders: 62.5 shows
// as 62. The stored value keeps its fraction until the slider is moved.
void XModflowPathlineSettingTable::fillDisplayRows()
{
    ZModflowPathline& p = *m_pathline;
    setHeader(ParticleHeader, "Starting Point (Particle)", p.ParticleExpanded);
    setLabel(ParticleOpacity, QStringLiteral("Opacity"));
    setSlider(ParticleOpacity, 0, 100, int(p.ParticleOpacity));
    setLabel(ParticleSize, QStringLiteral("Size"));
    setCombo(ParticleSize, sizeEntries(), p.ParticleSize);
    const QString colorTip = QStringLiteral("Color of new particles.");
    setLabel(ParticleColor, QStringLiteral("Color"), colorTip);
    setCellWidget(ParticleColor, 1, new XColorPicker(this, ParticleColor, 1, p.particleColor));
    cellWidget(ParticleColor, 1)->setToolTip(colorTip);
    const QString localZTip = QStringLiteral("Local z-coordinate of new particles.");
    setLabel(LocalZ, QStringLiteral("Local Z"), localZTip);
    m_localZ = new QDoubleSpinBox(this);
    m_localZ->setRange(0.0, 1.0);
    // The spin box rounds to four decimals and clamps to 0 to 1, so DefaultLocalZChanged can store
    // its value without a check; 0.33333 becomes 0.3333.
    m_localZ->setDecimals(4);
    m_localZ->setSingleStep(0.1);
    m_localZ->setValue(p.defaultLocalZ);
    m_localZ->setToolTip(localZTip);
    connect(m_localZ, &QDoubleSpinBox::editingFinished, this, &PT::DefaultLocalZChanged);
    setCellWidget(LocalZ, 1, m_localZ);

    setHeader(EndPointHeader, "End Point", p.EndPointExpanded);
    setLabel(EndPointOpacity, QStringLiteral("Opacity"));
    setSlider(EndPointOpacity, 0, 100, int(p.EndPointOpacity));
    setLabel(EndPointSize, QStringLiteral("Size"));
    setCombo(EndPointSize, sizeEntries(), p.EndPointSize);
    setLabel(EndPointColor, QStringLiteral("Color"));
    setCellWidget(EndPointColor, 1, new XColorPicker(this, EndPointColor, 1, p.EndPointColor));

    setHeader(TimeMarkerHeader, "Time Point Marker", p.TimeMarkerExpanded);
    setLabel(TimeMarkerOpacity, QStringLiteral("Opacity"));
    setSlider(TimeMarkerOpacity, 0, 100, int(p.TimeMarkerOpacity));
    setLabel(TimeMarkerSize, QStringLiteral("Size"));
    setCombo(TimeMarkerSize, sizeEntries(), p.TimeMarkerSize);
    setLabel(TimeMarkerColor, QStringLiteral("Color"));
    setCellWidget(TimeMarkerColor, 1, new XColorPicker(this, TimeMarkerColor, 1, p.TimeMarkerColor));

    setHeader(PathlineHeader, "Pathline", p.PathlineExpanded);
    setLabel(PathlineOpacity, QStringLiteral("Opacity"));
    setSlider(PathlineOpacity, 0, 100, int(p.PathlineOpacity));
    setLabel(LineWidth, QStringLiteral("Line Width"));
    setSlider(LineWidth, 1, 10, p.LineWidth);
    setLabel(ColorOption, QStringLiteral("Color Option"));
    setCombo(ColorOption, {QStringLiteral("Use Particle Color"), QStringLiteral("Use Layer Color")},
             p.PathlineColorOption);
}

// Returns a pointer into the data object, so a caller can toggle the stored state directly. Null
// means the row is not a header, which CellClicked uses as its test. The data object must exist.
bool* XModflowPathlineSettingTable::expandedFlag(int header)
{
    ZModflowPathline& p = *m_pathline;
    switch (header) {
    case GeneralHeader: return &p.General_Expanded;
    case TrackingHeader: return &p.ParticleTracking_Expanded;
    case ParticleHeader: return &p.ParticleExpanded;
    case EndPointHeader: return &p.EndPointExpanded;
    case TimeMarkerHeader: return &p.TimeMarkerExpanded;
    case PathlineHeader: return &p.PathlineExpanded;
    default: return nullptr;
    }
}

// The header row itself stays visible, or a closed group could not be opened again. Changing its
// icon can emit cellChanged for column 0, which ValueChanged ignores.
void XModflowPathlineSettingTable::showGroup(int header, bool expanded)
{
    QPixmap icon(expanded ? QStringLiteral(":/images/indicatoropen.png") : QStringLiteral(":/images/indicatorclose.png"));
    item(header, 0)->setData(Qt::DecorationRole, icon);
    for (int row = header + 1; row < pathlineGroupEnd(header); ++row)
        setRowHidden(row, !expanded);
}

// Only option 2, the minimum of Stop Time and Simulation Limit, reads the time, so the cell is
// editable only then. It reads the stored option, so a new choice must be stored before the call.
void XModflowPathlineSettingTable::applyStopTimeState()
{
    QTableWidgetItem* cell = item(StopTime, 1);
    if (!cell)
        return;
    // Changing an item's flags counts as a cell change. Unblocked, it would enter ValueChanged for
    // Stop Time and validate a text the user never touched.
    const QSignalBlocker blocker(this);
    cell->setFlags(m_pathline->stopOption == 2 ? Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::NoItemFlags);
}

void XModflowPathlineSettingTable::UpdateTimestamp()
{
    if (!m_pathline)
        return;
    // Without the blocker the rewritten cell could be taken for an edit, and showing the time
    // would mark the project as changed.
    const QSignalBlocker blocker(this);
    setLockedText(Timestamp, timestampText(m_pathline->LastRunTime), kTimestampTip);
}

// ---- Reading the editors ----

int XModflowPathlineSettingTable::sliderValue(int row) const
{
    // Gives 0 when the cell holds no slider, a value outside the range of the Display Layer and
    // Line Width sliders, which start at 1.
    auto* slider = qobject_cast<XSliderControl*>(cellWidget(row, 1));
    return slider ? int(slider->value()) : 0;
}

bool XModflowPathlineSettingTable::checked(int row) const
{
    auto* check = dynamic_cast<QInt32Item*>(item(row, 1));
    return check && check->value() != 0;
}

QString XModflowPathlineSettingTable::cellText(int row) const
{
    QTableWidgetItem* cell = item(row, 1);
    return cell ? cell->text() : QString();
}

// Without a grid or its discretization the length is 0, and applyReferenceTime then accepts no
// manual time but 0.
double XModflowPathlineSettingTable::simulationLength() const
{
    return m_grid && m_grid->discretization ? m_grid->discretization->GetSimulationLength() : 0.0;
}

// Forward tracking starts at 0, backward tracking at the end of the flow simulation. With a length
// of 365, switching to Backward gives 365 and switching back gives 0.
double XModflowPathlineSettingTable::automaticReferenceTime() const
{
    return m_pathline->trackingDirection == 0 ? 0.0 : simulationLength();
}

// Both marks are needed: one on the instance's data, the other on the project. The slots that
// bypass ValueChanged call this themselves.
void XModflowPathlineSettingTable::markChanged()
{
    m_pathline->m_bChanged = true;
    m_item->markProjectChanged();
}

// The flag must be set before updateObject is called. A new Display Layer calls updateObject
// alone, without raising the flag.
void XModflowPathlineSettingTable::redraw()
{
    m_item->m_updateFlags[0] = true;
    m_item->updateObject(false);
}

// ---- Changes ----

void XModflowPathlineSettingTable::CellClicked(int row, int column)
{
    // Checks column and data object before asking for the flag, since expandedFlag dereferences
    // the data object. The open state belongs to the instance, so a toggle counts as a change to
    // the project.
    bool* expanded = column == 0 && m_pathline ? expandedFlag(row) : nullptr;
    if (!expanded)
        return;
    *expanded = !*expanded;
    showGroup(row, *expanded);
    markChanged();
}

// Entry point for edits in column 1. Without a visual nothing is handled, because applyOpacity
// uses its actors unchecked. The editor widget or item already holds the new value here, while the
// data object still holds the old one.
void XModflowPathlineSettingTable::ValueChanged(int row, int column)
{
    if (column != 1 || !m_item || !m_item->visual())
        return;
    markChanged();
    ZModflowPathline& p = *m_pathline;
    const auto comboIndex = [this](int r) { return getCellComboBoxIndex(this, r, 1); };
    // Leaves the target colour as it was when the cell has no picker.
    const auto pickedColour = [this](int r, QColor& target) {
        auto* picker = qobject_cast<XColorPicker*>(cellWidget(r, 1));
        if (picker && picker->m_pColorPicker)
            target = picker->m_pColorPicker->currentColor();
    };
    switch (row) {
    case Name: applyName(); return;
    case Notes: p.m_qsDescription = cellText(row).simplified(); return;
    case DisplayLayer:
        // The comparison spares an update of the object when the slider reports the layer it
        // already has.
        if (sliderValue(row) != p.m_Layer) {
            p.m_Layer = sliderValue(row);
            m_item->updateObject(false);
        }
        return;
    case Popup: p.ShowPopupText = checked(row); redraw(); return;
    case Highlight: p.HighlightPathline = checked(row); redraw(); return;
    case Run: m_item->runModpath(); return;
    case TimePoints: p.numberofTimePoints = getCellSpinBoxValue(this, row, 1); return;
    case TimePointInterval:
    case StopTime: applyPositiveNumber(row); return;
    case TrackingDirection: applyDirection(); return;
    case ReferenceTime: applyReferenceTime(); return;
    case StopOption:
        // The order matters: applyStopTimeState looks at the stored option, not at the combo box.
        p.stopOption = comboIndex(row);
        applyStopTimeState();
        return;
    case WeakSink: p.weakSinkOption = comboIndex(row); return;
    case WeakSource: p.weakSourceOption = comboIndex(row); return;
    case Retardation: p.useRetardation = checked(row); return;
    case RchFace: p.RCHFace = comboIndex(row); return;
    case EtFace: p.ETFace = comboIndex(row); return;
    case ParticleOpacity:
    case EndPointOpacity:
    case TimeMarkerOpacity:
    case PathlineOpacity: applyOpacity(row); return;
    case ParticleSize: p.ParticleSize = comboIndex(row); redraw(); return;
    // No redraw: the colour is for particles placed from now on, so nothing already drawn depends
    // on it. The end-point and time-marker colours below do redraw.
    case ParticleColor: pickedColour(row, p.particleColor); return;
    case EndPointSize: p.EndPointSize = comboIndex(row); redraw(); return;
    case EndPointColor: pickedColour(row, p.EndPointColor); redraw(); return;
    case TimeMarkerSize: p.TimeMarkerSize = comboIndex(row); redraw(); return;
    case TimeMarkerColor: pickedColour(row, p.TimeMarkerColor); redraw(); return;
    case LineWidth: p.LineWidth = sliderValue(row); redraw(); return;
    case ColorOption: p.PathlineColorOption = comboIndex(row); redraw(); return;
    default: return;
    }
}

// simplified() trims the ends and joins inner white space, so "  North   well " becomes "North
// well", and a name of spaces only counts as blank. A blank name puts the old one back; a valid
// one also renames the tree item.
void XModflowPathlineSettingTable::applyName()
{
    ZModflowPathline& p = *m_pathline;
    const QString name = cellText(Name).simplified();
    if (name.isEmpty()) {
        UserInteraction::warning(QStringLiteral("The name of the object may not be blank.\n\n"));
        const QSignalBlocker blocker(this);
        item(Name, 1)->setText(p.m_qsDisplayName);
    } else {
        p.m_qsDisplayName = name;
        m_item->setText(0, name);
    }
    if (const ModelSelection* selection = m_item->modelSelection(); selection && selection->activeModel())
        selection->activeModel()->ShowData(-1);
}

// Must be called with one of the four opacity rows, since any other row would fall through to the
// pathlines. It changes the actors in place and renders, without going through updateObject.
void XModflowPathlineSettingTable::applyOpacity(int row)
{
    ZModflowPathline& p = *m_pathline;
    VModflowPathline* visual = m_item->visual();
    const float value = float(sliderValue(row));
    struct Target {
        float* field;
        vtkPropCollection* actors;
    };
    const Target target = row == ParticleOpacity   ? Target{&p.ParticleOpacity, visual->m_props6}
                          : row == EndPointOpacity ? Target{&p.EndPointOpacity, visual->m_props3}
                          : row == TimeMarkerOpacity ? Target{&p.TimeMarkerOpacity, visual->m_props2}
                                                     : Target{&p.PathlineOpacity, visual->m_props1};
    *target.field = value;
    // The cap keeps the actors just below full opacity: 50 gives 0.5, but 100 gives 0.99, so VTK
    // still treats them as translucent. The data object keeps the uncapped 100.
    setCollectionOpacity(target.actors, std::min(value, 99.0f) / 100.0f);
    if (MapView* view = XItem::viewOf(m_item))
        view->renderNow();
}

// Serves Time Point Interval and Stop Time through one reference to the field concerned. The
// second test makes sure that 0 itself is refused. On refusal the field is untouched and the cell
// shows its old value again.
void XModflowPathlineSettingTable::applyPositiveNumber(int row)
{
    const bool interval = row == TimePointInterval;
    double& target = interval ? m_pathline->timePointInterval : m_pathline->stopTime;
    const QString text = cellText(row).simplified();
    if (!isValidDouble(text, 0.0, std::numeric_limits<double>::max()) || QLocale().toDouble(text) <= 0.0) {
        UserInteraction::warning(interval ? QStringLiteral("Time Point Interval must be > 0.\n\n")
                                          : QStringLiteral("Stop Time must be > 0.\n\n"));
        // Putting the old text back would otherwise run this check a second time.
        const QSignalBlocker blocker(this);
        item(row, 1)->setText(generalNumber(target));
        return;
    }
    target = QLocale().toDouble(text);
}

void XModflowPathlineSettingTable::showReferenceTime(double value)
{
    // The rewrite of the editor is no edit of its own.
    const QSignalBlocker blocker(m_referenceTime);
    m_referenceTime->SetValue(value);
}

// Only an automatic Reference Time follows the direction. A time typed by the user stays as it is.
void XModflowPathlineSettingTable::applyDirection()
{
    ZModflowPathline& p = *m_pathline;
    p.trackingDirection = m_direction->currentIndex();
    if (!p.AutoReferenceTime)
        return;
    p.ReferenceTime = automaticReferenceTime();
    showReferenceTime(p.ReferenceTime);
}

// Handles both parts of the editor, the Auto box and the number. Auto overwrites the stored time;
// a typed time is accepted from 0 up to and including the simulation length, and a refused one is
// replaced by the last accepted value.
void XModflowPathlineSettingTable::applyReferenceTime()
{
    ZModflowPathline& p = *m_pathline;
    p.AutoReferenceTime = m_referenceTime->m_pCheckBox->isChecked();
    m_referenceTime->m_pLineEdit->setEnabled(!p.AutoReferenceTime);
    if (p.AutoReferenceTime) {
        p.ReferenceTime = automaticReferenceTime();
        showReferenceTime(p.ReferenceTime);
        return;
    }
    const double value = m_referenceTime->value();
    if (value < 0.0 || value > simulationLength()) {
        UserInteraction::warning(QStringLiteral("Reference Time must be >= 0 and <= Simulation Length.\n\n"));
        showReferenceTime(p.ReferenceTime);
        return;
    }
    p.ReferenceTime = value;
}

// Stores the value and marks the change itself, since this spin box does not pass through
// ValueChanged. 0 means no stop zone.
void XModflowPathlineSettingTable::StopZoneChanged()
{
    if (!m_pathline)
        return;
    m_pathline->stopZone = m_stopZone->value();
    markChanged();
}

void XModflowPathlineSettingTable::DefaultLocalZChanged()
{
    if (!m_pathline)
        return;
    m_pathline->defaultLocalZ = m_localZ->value();
    markChanged();
}

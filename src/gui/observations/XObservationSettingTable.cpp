/*
 * Shows an observation set's display settings as a two-column table and writes edits straight back
 * to the set. The constructor fills the rows from the set before connecting signals, so filling is
 * not mistaken for editing. An edit arrives in ValueChanged, which reads the cell, stores the
 * value and then either rebuilds the drawing through the item or, for opacity, restyles the
 * existing actors. Header rows fold their groups, with the folded state also kept in the set.
 */
#include "gui/observations/XObservationSettingTable.h"

#include "gui/canvas/MapView.h"
#include "gui/tree/XItem.h"
#include "gui/widgets/QInt32Item.h"
#include "gui/widgets/QtColorPicker.h"
#include "gui/canvas/VtkFunctions.h"
#include "gui/widgets/XColorPicker.h"
#include "gui/widgets/XDoubleSpinBoxPushButton.h"
#include "gui/widgets/XSliderControl.h"
#include "gui/observations/VObservation.h"
#include "gui/observations/XObservationItem.h"
#include "core/observations/ZObservation.h"

#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QPixmap>

#include <vtkPropCollection.h>
#include <vtkRenderWindow.h>

#include <algorithm>

namespace {

using ObservationRows = XObservationSettingTable;

// Must stay in ascending row order, because observationGroupEnd takes the first entry greater than
// the given header as the end of the group.
const int kObservationGroupHeaders[] = {ObservationRows::GeneralHeader, ObservationRows::PointHeader,
                                        ObservationRows::LabelHeader};

// Returns the row just past a group. For GeneralHeader that is PointHeader; for LabelHeader no
// later header exists, so the group runs to RowCount.
int observationGroupEnd(int header)
{
    for (int h : kObservationGroupHeaders)
        if (h > header)
            return h;
    return ObservationRows::RowCount;
}

// Upper bound of both size editors; the lower bound is 0.
constexpr double kLargestSize = 999999999.0;

}  // namespace

// The set is taken from the item, so a non-null m_set implies a non-null m_item. Later methods
// rely on this when they test only m_set. Without a set the table keeps its empty rows, and no
// edit or click handler is connected.
XObservationSettingTable::XObservationSettingTable(XObservationItem* item, QWidget* parent)
    : XPropertyTableWidget(parent, item), m_item(item), m_set(item ? item->observationSet() : nullptr)
{
    setUpSettingRows(RowCount);
    setColumnWidth(0, 130);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &XPropertyTableWidget::SectionResized);
    if (!m_set)
        return;
    ZObservation& s = *m_set;
    setHeader(GeneralHeader, tr("General"), s.General_Expanded);
    setLabel(Notes, tr("Notes"), tr("for your notes"));
    auto* notes = new QTableWidgetItem(s.m_qsDescription);
    // Setting the flags explicitly leaves the cell editable but not selectable.
    notes->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
    setItem(Notes, 1, notes);
    const QString layerTip =
        tr("The items with smaller values of Display Layer are drawn \non top of the items with larger values.");
    setLabel(DisplayLayer, tr("Display Layer"), layerTip);
    setSlider(DisplayLayer, 1, 1000, s.m_Layer);
    cellWidget(DisplayLayer, 1)->setToolTip(layerTip);

    setHeader(PointHeader, tr("Observation Point"), s.Point_Expanded);
    const QString dragTip = tr("Check the box to make the observation points\ndraggable by mouse.");
    setLabel(Draggable, tr("Draggable"), dragTip);
    setCheck(Draggable, s.Draggable, dragTip);
    setLabel(SymbolOpacity, tr("Symbol Opacity"));
    // The conversion drops any fraction, so a stored 72.9 appears as 72. The set keeps its own
    // value until the slider is used.
    setSlider(SymbolOpacity, 0, 100, int(s.m_fOpacity));
    setLabel(SymbolLineWidth, tr("Line Width"));
    setSlider(SymbolLineWidth, 1, 10, s.ObservationPointLineWidth);
    setLabel(SymbolSize, tr("Symbol Size"));
    // The editor is remembered because the reset slot has to put the default value back into it.
    m_symbolSize = setSizeEditor(SymbolSize, s.ObservationPointRadius,
                                 tr("Radius of the observation point symbol.\nClick [..] button to reset to default."));

    setHeader(LabelHeader, QStringLiteral("Labels"), s.Label_Expanded);
    setLabel(LabelVisible, tr("Visible"));
    setCheck(LabelVisible, s.LabelVisible);
    setLabel(LabelOpacity, tr("Opacity"));
    setSlider(LabelOpacity, 0, 100, int(s.LabelOpacity));
    setLabel(LabelLineWidth, tr("Line Width"));
    setSlider(LabelLineWidth, 1, 10, s.LabelLineWidth);
    setLabel(LabelFontSize, tr("Font Size"));
    m_labelSize = setSizeEditor(LabelFontSize, s.ObservationPointLabelSize,
                                tr("Font size of the label text.\nClick [..] button to reset to default."));
    setLabel(LabelColor, tr("Color"));
    setCellWidget(LabelColor, 1, new XColorPicker(this, LabelColor, 1, s.LabelColor));

    // Applies the stored folding once all rows are filled, so a group saved as closed starts
    // hidden.
    for (int header : kObservationGroupHeaders)
        showGroup(header, *expandedFlag(header));
    // Connected only now because setItem itself emits cellChanged; connected earlier, building the
    // table would mark the project as changed and trigger redraws.
    connect(this, &QTableWidget::cellClicked, this, &XObservationSettingTable::CellClicked);
    connect(this, &QTableWidget::cellChanged, this, &XObservationSettingTable::ValueChanged);
    connect(m_symbolSize, &XDoubleSpinBoxPushButton::buttonReleased, this, &XObservationSettingTable::symbolSizeResetSlot);
    connect(m_labelSize, &XDoubleSpinBoxPushButton::buttonReleased, this, &XObservationSettingTable::labelFontSizeResetSlot);
    // Second guard for the same purpose: ValueChanged ignores calls until this is set, including
    // any that reach it without the signal.
    m_bInitialized = true;
    hide();
}

// ---- Rows ----

void XObservationSettingTable::setHeader(int row, const QString& title, bool expanded)
{
    QPixmap icon(expanded ? QStringLiteral(":/images/indicatoropen.png") : QStringLiteral(":/images/indicatorclose.png"));
    SetLabelItem(row, 0, title, true, &icon);
    item(row, 0)->setBackground(QColor(240, 240, 240));
    // The header covers both columns and has no value cell, so folding is driven by clicks in
    // column 0.
    setSpan(row, 0, 1, 2);
}

void XObservationSettingTable::setLabel(int row, const QString& text, const QString& toolTip)
{
    QPixmap blank(QStringLiteral(":/images/indicatornothing.png"));
    SetLabelItem(row, 0, text, true, &blank, toolTip);
}

void XObservationSettingTable::setSlider(int row, int minimum, int maximum, int value)
{
    setCellWidget(row, 1, new XSliderControl(this, row, 1, minimum, maximum, value));
}

// The state is held as an integer, 1 or 0, in the item, and checked reads it back. Without the
// editable flag the cell can be toggled but not typed into.
void XObservationSettingTable::setCheck(int row, bool on, const QString& toolTip)
{
    auto* check = new QInt32Item(on ? 1 : 0);
    check->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    if (!toolTip.isEmpty())
        check->setToolTip(toolTip);
    setItem(row, 1, check);
}

XDoubleSpinBoxPushButton* XObservationSettingTable::setSizeEditor(int row, double value, const QString& toolTip)
{
    auto* editor = new XDoubleSpinBoxPushButton(this, row, 1, value, 0.0, kLargestSize);
    // The precision is set before the value because changing the decimals can round what the spin
    // box holds. The value is then set again from the original: 0.126 shows as 0.13, while the set
    // keeps 0.126 until an edit.
    editor->m_pSpinBox->setDecimals(2);
    editor->m_pSpinBox->setValue(value);
    editor->setToolTip(toolTip);
    setCellWidget(row, 1, editor);
    return editor;
}

// Returns a pointer into the set, so CellClicked toggles the stored flag directly. It dereferences
// m_set, so callers must have checked it. A row other than the two named headers falls back to the
// general group.
bool* XObservationSettingTable::expandedFlag(int header)
{
    switch (header) {
    case PointHeader: return &m_set->Point_Expanded;
    case LabelHeader: return &m_set->Label_Expanded;
    default: return &m_set->General_Expanded;
    }
}

void XObservationSettingTable::showGroup(int header, bool expanded)
{
    // Starts after the header, which stays visible so that the group can be opened again. With
    // headers at rows 0 and 3, for example, closing the first would hide rows 1 and 2.
    for (int row = header + 1; row < observationGroupEnd(header); ++row)
        setRowHidden(row, !expanded);
}

// ---- Values ----

int XObservationSettingTable::sliderValue(int row) const
{
    // A cell without a slider reads as 0 instead of failing.
    auto* slider = qobject_cast<XSliderControl*>(cellWidget(row, 1));
    return slider ? int(slider->value()) : 0;
}

bool XObservationSettingTable::checked(int row) const
{
    // Table items are not QObjects, so this needs dynamic_cast where the widget readers use
    // qobject_cast. A missing or different item counts as unchecked.
    auto* check = dynamic_cast<QInt32Item*>(item(row, 1));
    return check && check->value() != 0;
}

double XObservationSettingTable::spinValue(int row) const
{
    auto* editor = qobject_cast<XDoubleSpinBoxPushButton*>(cellWidget(row, 1));
    return editor ? editor->m_pSpinBox->value() : 0.0;
}

void XObservationSettingTable::CellClicked(int row, int column)
{
    // Only the label column of the three header rows reacts; clicks on ordinary rows and values
    // pass through without effect.
    if (column != 0 || !m_set || (row != GeneralHeader && row != PointHeader && row != LabelHeader))
        return;
    bool* flag = expandedFlag(row);
    *flag = !*flag;
    QPixmap icon(*flag ? QStringLiteral(":/images/indicatoropen.png") : QStringLiteral(":/images/indicatorclose.png"));
    // Changing the icon emits cellChanged for column 0, which ValueChanged discards because it
    // accepts only column 1. Folding therefore causes no redraw.
    item(row, 0)->setIcon(QIcon(icon));
    showGroup(row, *flag);
}

// Opacity from the table restyles the drawn actors at most 0.99; a rebuild draws 100 opaque.
void XObservationSettingTable::setActorOpacity(int collection, double percent)
{
    // Collection 1 is the symbols and any other number the labels. A value of 40 gives 0.4, while
    // 100 is capped to 0.99. Only the existing actors are restyled, so this is cheaper than a
    // rebuild and needs just a render, which is skipped if the item has no view.
    VObservation* visual = m_item ? m_item->visual() : nullptr;
    if (visual)
        setCollectionOpacity(collection == 1 ? visual->m_props1 : visual->m_props3, float(std::min(percent, 99.0) / 100.0));
    if (MapView* view = XItem::viewOf(m_item))
        view->renderNow();
}

void XObservationSettingTable::redraw()
{
    if (m_item)
        m_item->updateObject(false);
}

// Cases that break go on to the common redraw at the end. Cases that return either need no redraw,
// as with the notes, or have already refreshed the view in their own way.
void XObservationSettingTable::ValueChanged(int row, int column)
{
    if (column != 1 || !m_set || !m_bInitialized)
        return;
    // Done before the switch so that edits which return early, such as notes and opacity, also
    // mark the project and the set as changed.
    m_item->markProjectChanged();
    ZObservation& s = *m_set;
    s.m_bChanged = true;
    switch (row) {
    // simplified trims the ends and collapses inner white space, line breaks included, so "a  b "
    // is stored as "a b". A missing item stores an empty text.
    case Notes: s.m_qsDescription = item(row, 1) ? item(row, 1)->text().simplified() : QString(); return;
    case DisplayLayer: {
        // An unchanged value leaves before the flags are raised, which avoids a needless rebuild.
        const int value = sliderValue(row);
        if (value == s.m_Layer)
            return;
        s.m_Layer = value;
        // Raises all update flags, where Draggable raises only the first. They must be set before
        // redraw, which runs the item's update.
        for (bool& flag : m_item->m_updateFlags)
            flag = true;
        redraw();
        return;
    }
    case Draggable:
        s.Draggable = checked(row);
        m_item->m_updateFlags[0] = true;
        redraw();
        return;
    case SymbolOpacity:
        // The full percentage is stored and the cap applies only to the actors, so 100 stays 100
        // in the set and the next rebuild can draw it opaque.
        s.m_fOpacity = sliderValue(row);
        setActorOpacity(1, s.m_fOpacity);
        return;
    case SymbolLineWidth: s.ObservationPointLineWidth = sliderValue(row); break;
    case SymbolSize: s.ObservationPointRadius = spinValue(row); break;
    case LabelVisible: s.LabelVisible = checked(row); break;
    case LabelOpacity:
        s.LabelOpacity = sliderValue(row);
        setActorOpacity(3, s.LabelOpacity);
        return;
    case LabelLineWidth: s.LabelLineWidth = sliderValue(row); break;
    case LabelFontSize: s.ObservationPointLabelSize = spinValue(row); break;
    case LabelColor: {
        // If the picker is missing, the stored colour is kept and the redraw still follows.
        auto* picker = qobject_cast<XColorPicker*>(cellWidget(row, 1));
        if (picker && picker->m_pColorPicker)
            s.LabelColor = picker->m_pColorPicker->currentColor();
        break;
    }
    default: return;
    }
    redraw();
}

// The set works out the default first, then the editor copies it, so both agree before the redraw.
// Reversing the first two steps would leave the old radius in the editor.
void XObservationSettingTable::symbolSizeResetSlot()
{
    if (!m_set)
        return;
    m_set->ResetPointRadius();
    m_symbolSize->setValue(m_set->ObservationPointRadius);
    redraw();
}

// Follows the same order as the symbol reset: set, editor, drawing. The default comes from the
// set's ResetLabelSize, so the table holds no default of its own.
void XObservationSettingTable::labelFontSizeResetSlot()
{
    if (!m_set)
        return;
    m_set->ResetLabelSize();
    m_labelSize->setValue(m_set->ObservationPointLabelSize);
    redraw();
}

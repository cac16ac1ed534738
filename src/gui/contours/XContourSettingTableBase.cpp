/*
 * Builds the two-column settings table of a contour and carries each edit into the contour and its
 * drawing. The constructor prepares rows and group headers, the fill functions put labels in
 * column 0 and editors in column 1, and finishConstruction must come last because it connects the
 * change signal. From then on an edit reaches ValueChanged, which turns the row into a role and
 * offers it to applyOwnChange before applyChange. The contour holds the settings, including which
 * groups are open; the editors only show them and are read back by row.
 */
#include "gui/contours/XContourSettingTableBase.h"

#include "gui/canvas/MapView.h"
#include "gui/tree/XItem.h"
#include "gui/widgets/QInt32Item.h"
#include "gui/widgets/QtColorPicker.h"
#include "core/interaction/UserInteraction.h"
#include "core/values/ValueFunctions.h"
#include "gui/widgets/XColorPicker.h"
#include "gui/widgets/XColorPushButton.h"
#include "gui/widgets/XComboBox.h"
#include "gui/widgets/XPushButton.h"
#include "gui/widgets/XSliderControl.h"
#include "gui/contours/VModflowContour.h"
#include "gui/contours/XModflowContourItem.h"
#include "core/contours/ZModflowContour.h"
#include "gui/dialogs/ClassesDialog.h"
#include "gui/model/ModelSelection.h"
#include "gui/model/XModflowItem.h"

#include <QHeaderView>
#include <QPixmap>
#include <QSignalBlocker>

#include <vtkActor.h>
#include <vtkPropCollection.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <limits>

namespace {

QPixmap indicatorIcon(const char* kind)
{
    // The kind "open" gives :/images/indicatoropen.png.
    return QPixmap(QStringLiteral(":/images/indicator%1.png").arg(QLatin1String(kind)));
}

QMap<double, QColor> rampOf(const ZModflowContour& contour)
{
    QMap<double, QColor> ramp;
    const auto& map = contour.m_Classification.ValueColorMap;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        ramp.insert(it.key(), it.value());
    return ramp;
}

// Flags both the contour data and the project as changed; either pointer may be null.
void markTableObjectModified(ZObjectData* data, const XItem* item)
{
    if (data)
        data->m_bChanged = true;
    if (item)
        item->markProjectChanged();
}

}  // namespace

XContourSettingTableBase::XContourSettingTableBase(XModflowContourItem* item, QWidget* parent,
                                                   const QVector<Role>& roles, const QList<Group>& groups)
    : XPropertyTableWidget(parent, item),
      m_item(item),
      m_contour(item ? item->contour() : nullptr),
      m_roles(roles),
      m_groups(groups)
{
    // cellChanged is left unconnected here, since filling the rows would otherwise run
    // ValueChanged for each value. Without a contour the headers are not made, because their open
    // state is read from it.
    setUpSettingRows(roles.size());
    connect(this, &QTableWidget::cellClicked, this, &XContourSettingTableBase::CellClicked);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &XPropertyTableWidget::SectionResized);
    if (m_contour)
        for (const Group& group : m_groups)
            setGroupHeader(group);
}

void XContourSettingTableBase::setGroupHeader(const Group& group)
{
    // group.expanded is a pointer to a bool member of the contour, so the open state belongs to
    // the contour rather than to this table.
    const bool open = m_contour->*group.expanded;
    QPixmap icon = indicatorIcon(open ? "open" : "close");
    SetLabelItem(group.header, 0, QString::fromLatin1(group.title), true, &icon);
    item(group.header, 0)->setBackground(QColor(240, 240, 240));
    setSpan(group.header, 0, 1, 2);
}

void XContourSettingTableBase::setRowLabel(Role role, const QString& text, const QString& toolTip)
{
    // A role that has no row in this table is skipped.
    const int row = rowOf(role);
    if (row < 0)
        return;
    QPixmap blank = indicatorIcon("nothing");
    SetLabelItem(row, 0, text, true, &blank, toolTip);
}

void XContourSettingTableBase::setText(Role role, const QString& text, const QString& toolTip)
{
    auto* cell = new QTableWidgetItem(text);
    // The tool tip goes on the label cell, so setRowLabel must have run for this role first. The
    // same holds for setSlider and setCombo.
    if (!toolTip.isEmpty())
        item(rowOf(role), 0)->setToolTip(toolTip);
    setItem(rowOf(role), 1, cell);
}

void XContourSettingTableBase::setCheck(Role role, bool on, const QString& toolTip)
{
    auto* check = new QInt32Item(on ? 1 : 0);
    // Leaving out the editable flag lets the user toggle the box but not type into the cell. The
    // state is kept as 1 or 0 and read back by checked().
    check->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    if (!toolTip.isEmpty())
        check->setToolTip(toolTip);
    setItem(rowOf(role), 1, check);
}

void XContourSettingTableBase::setSlider(Role role, int minimum, int maximum, double value, const QString& toolTip)
{
    const int row = rowOf(role);
    // The slider works in whole steps: a stored 79.6 is shown as 79, and the stored value stays as
    // it is until the slider reports a change.
    auto* slider = new XSliderControl(this, row, 1, minimum, maximum, int(value));
    if (!toolTip.isEmpty()) {
        slider->setToolTip(toolTip);
        item(row, 0)->setToolTip(toolTip);
    }
    setCellWidget(row, 1, slider);
}

void XContourSettingTableBase::setColor(Role role, const QColor& colour)
{
    const int row = rowOf(role);
    setCellWidget(row, 1, new XColorPicker(this, row, 1, colour));
}

// Returns the combo so that the caller can add entries that carry data, as the Reference row does,
// or replace the tool tip.
XComboBox* XContourSettingTableBase::setCombo(Role role, const QStringList& entries, int index, const QString& toolTip)
{
    const int row = rowOf(role);
    auto* combo = new XComboBox(this, row, 1);
    combo->addItems(entries);
    combo->setCurrentIndex(index);
    if (!toolTip.isEmpty()) {
        combo->setToolTip(toolTip);
        item(row, 0)->setToolTip(toolTip);
    }
    setCellWidget(row, 1, combo);
    return combo;
}

QString XContourSettingTableBase::numberText(double value) const
{
    const int precision = m_item->preferences().displayPrecision;
    // With 'G' the precision counts significant digits: 1234.5 at precision 3 becomes 1.23E+03.
    return QStringLiteral("%1").arg(value, 0, 'G', precision);
}

// Needs a contour. Passing false leaves out the result file and inactive cell rows, for a table
// whose roles do not include them.
void XContourSettingTableBase::fillGeneralRows(bool withResultRows)
{
    ZModflowContour& c = *m_contour;
    setRowLabel(Name, QStringLiteral("Name"));
    setText(Name, c.m_qsDisplayName);
    setRowLabel(Notes, QStringLiteral("Notes"), QStringLiteral("for your notes"));
    setText(Notes, c.m_qsDescription);
    if (withResultRows) {
        setRowLabel(ResultFile, QStringLiteral("Result File"));
        QPixmap lock(QStringLiteral(":/images/lock.png"));
        SetLabelItem(rowOf(ResultFile), 1, c.resultFilename, true, &lock, c.resultFilename);
        setRowLabel(IgnoreInactive, QStringLiteral("Ignore Inactive Cells"));
        auto* check = new QInt32Item(c.IgnoreInactiveCells ? 1 : 0);
        check->setToolTip(QStringLiteral("If this box is checked, contours will not \nbe drawn in inactive cells."));
        setItem(rowOf(IgnoreInactive), 1, check);
    }
    const QString referenceTip = QStringLiteral(
        "If Invert Reference is cleared, the values for display = Result - Reference.\nIf Invert Reference is checked, "
        "the values for display = Reference - Result.");
    setRowLabel(Reference, QStringLiteral("Reference"));
    const QList<QPair<QString, int>> references{{"None", 0},         {"Static Sandbox 1", 1013}, {"Static Sandbox 2", 1021},
                                                {"Static Sandbox 3", 1022}, {"Starting Head", 3},     {"Top of Layer", 6},
                                                {"Bottom of Layer", 7}};
    // The combo starts empty because each entry also carries its reference code as data. The
    // contour stores that code, not the position: code 3 selects "Starting Head", which is at
    // index 4.
    XComboBox* combo = setCombo(Reference, {}, 0, referenceTip);
    for (const auto& reference : references)
        combo->addItem(reference.first, reference.second);
    // findData returns -1 for a code that is not in the list; the combo then shows "None".
    combo->setCurrentIndex(std::max(0, combo->findData(c.m_Reference)));
    setRowLabel(InvertReference, QStringLiteral("Invert Reference"));
    setCheck(InvertReference, c.InvertReference, QStringLiteral("Check the box to invert reference."));
    setRowLabel(DisplayLayer, QStringLiteral("Display Layer"));
    setSlider(DisplayLayer, 1, 1000, c.m_Layer,
              QStringLiteral("The items with smaller values of Display Layer are drawn \non top of the items with larger values."));
    setRowLabel(Resolution, QStringLiteral("Resolution"));
    // The position in this list is stored as the resolution level, so the order of the texts must
    // match the level numbers. The orientation and label format lists follow the same rule.
    setCombo(Resolution, {"Native", "Highest", "High", "Medium", "Low", "Lowest"}, c.m_ResolutionLevel);
    setRowLabel(Levels, QStringLiteral("Contour Levels"));
    // The button does not go through ValueChanged: its click opens the classes dialog in
    // changeColor.
    m_levelsButton = new XColorPushButton(this);
    m_levelsButton->setToolTip(QStringLiteral("Define contour levels and colors."));
    m_levelsButton->SetColorRamp(rampOf(c));
    connect(m_levelsButton, &XColorPushButton::changeColorClicked, this, &XContourSettingTableBase::changeColor);
    setCellWidget(rowOf(Levels), 1, m_levelsButton);
}

void XContourSettingTableBase::fillDrawingRows()
{
    ZModflowContour& c = *m_contour;
    setRowLabel(FillVisible, QStringLiteral("Visible"));
    setCheck(FillVisible, c.ContourColorFill, QStringLiteral("Turn on/off color fill."));
    setRowLabel(FillOpacity, QStringLiteral("Opacity"));
    setSlider(FillOpacity, 0, 100, c.m_fOpacity);

    setRowLabel(LineVisible, QStringLiteral("Visible"));
    setCheck(LineVisible, c.m_contourLineVisible);
    setRowLabel(LineOpacity, QStringLiteral("Opacity"));
    setSlider(LineOpacity, 0, 100, c.m_contourLineOpacity);
    setRowLabel(LineWidth, QStringLiteral("Line Width"));
    setSlider(LineWidth, 1, 10, c.m_contourLineWidth);
    setRowLabel(LineColor, QStringLiteral("Color"));
    setColor(LineColor, c.m_contourLineColor);

    const QString centredTip =
        QStringLiteral("Check to center the labels along the contours.\nUncheck to align the label bottom along the contours");
    setRowLabel(LabelVisible, QStringLiteral("Visible"));
    setCheck(LabelVisible, c.m_contourLabelVisible);
    setRowLabel(LabelCentered, QStringLiteral("Centered"), centredTip);
    setCheck(LabelCentered, c.m_centered, centredTip);
    setRowLabel(LabelOpacity, QStringLiteral("Opacity"));
    setSlider(LabelOpacity, 0, 100, c.m_contourLabelOpacity);
    setRowLabel(LabelLineWidth, QStringLiteral("Line Width"));
    setSlider(LabelLineWidth, 1, 10, c.m_contourLabelLineWidth);
    setRowLabel(LabelDistance, QStringLiteral("Distance"), QStringLiteral("Distance between contour labels"));
    setText(LabelDistance, numberText(c.m_contourLabelDistance));
    setRowLabel(LabelFontSize, QStringLiteral("Font Size"), QStringLiteral("Font size of contour labels"));
    setText(LabelFontSize, numberText(c.m_contourLabelFontSize));
    setRowLabel(LabelColor, QStringLiteral("Color"));
    setColor(LabelColor, c.m_contourLabelColor);
    setRowLabel(LabelOrientation, QStringLiteral("Orientation"));
    setCombo(LabelOrientation, {"Downhill", "Uphill"}, c.m_contourLableOrientation);
    setRowLabel(LabelFormat, QStringLiteral("Format"));
    setCombo(LabelFormat, {"Decimal Notation", "Scientific Notation", "Compact Notation"}, c.m_ContourLabelFormat);
    setRowLabel(LabelPrecision, QStringLiteral("Precision"));
    // The list runs from 0 to 14 without gaps, so the combo index is itself the number of digits
    // and is stored directly.
    QStringList digits;
    for (int d = 0; d <= 14; ++d)
        digits << QString::number(d);
    XComboBox* precision = setCombo(LabelPrecision, digits, c.m_contourLabelNumberOfDigits);
    precision->setToolTip(QStringLiteral("For Decimal and Scientific Notations: maximum number of digits after the "
                                         "decimal point\nFor Compact Notation: maximum number of significant digits."));
}

void XContourSettingTableBase::fillLegendRows()
{
    LogoData& logo = m_contour->m_LogoData;
    // The ratio of pixels to width value is taken from the stored legend now, before a slider can
    // alter it; applyLegendWidth relies on it.
    keepLegendBase();
    const QString visibleTip = QStringLiteral("Check/uncheck to turn on/off the legend.");
    setRowLabel(LegendVisible, QStringLiteral("Visible"), visibleTip);
    setCheck(LegendVisible, logo.isOn, visibleTip);
    const QString interactionTip =
        QStringLiteral("If this option is checked, you can use the mouse\nto drag and resize the legend.");
    setRowLabel(LegendInteraction, QStringLiteral("Enable Interaction"), interactionTip);
    setCheck(LegendInteraction, logo.isEnabled, interactionTip);
    setRowLabel(LegendOpacity, QStringLiteral("Opacity"));
    setSlider(LegendOpacity, 0, 100, logo.opacity);
    setRowLabel(LegendWidth, QStringLiteral("Width"));
    setSlider(LegendWidth, 0, 100, logo.width);
    setRowLabel(LegendReset, QStringLiteral("Reset Legend"));
    const int row = rowOf(LegendReset);
    setCellWidget(row, 1, new XPushButton(this, row, 1, QStringLiteral("Reset")));
}

void XContourSettingTableBase::finishConstruction()
{
    // To be called once all rows are filled. Rows of closed groups are hidden according to the
    // contour's flags, so a table with groups needs a contour here.
    for (const Group& group : m_groups)
        for (int row = group.first; row <= group.last; ++row)
            setRowHidden(row, !(m_contour->*group.expanded));
    for (int row = 0; row < rowCount(); ++row)
        setRowHeight(row, 26);
    // Connected only now, so the values put in by the fill functions are not taken for user edits
    // and do not mark the project as changed.
    connect(this, &QTableWidget::cellChanged, this, &XContourSettingTableBase::ValueChanged);
    m_bInitialized = true;
    hide();
}

void XContourSettingTableBase::paintEvent(QPaintEvent* event)
{
    XPropertyTableWidget::paintEvent(event);
    // The ramp is taken again at each paint, so class colours that were changed elsewhere reach
    // the button without a signal of their own.
    if (m_levelsButton && m_contour)
        m_levelsButton->SetColorRamp(rampOf(*m_contour));
}

void XContourSettingTableBase::showGroup(const Group& group, bool expanded)
{
    // Changing the icon can emit cellChanged for column 0, which ValueChanged ignores.
    item(group.header, 0)->setData(Qt::DecorationRole, indicatorIcon(expanded ? "open" : "close"));
    for (int row = group.first; row <= group.last; ++row)
        setRowHidden(row, !expanded);
}

// Only a click on a group header's first column has an effect. The toggled flag is part of the
// contour's data, so opening or closing a group counts as a change to the project.
void XContourSettingTableBase::CellClicked(int row, int column)
{
    if (column != 0 || !m_contour)
        return;
    for (const Group& group : qAsConst(m_groups)) {
        if (group.header != row)
            continue;
        bool& expanded = m_contour->*group.expanded;
        expanded = !expanded;
        markTableObjectModified(m_contour, m_item);
        showGroup(group, expanded);
        return;
    }
}

// ---------------------------------------------------------------------------------------------
// Reading the editors

bool XContourSettingTableBase::checked(int row) const
{
    // Table items are not QObjects, hence dynamic_cast here and qobject_cast for the cell widgets
    // below. A missing or different item reads as unchecked.
    auto* check = dynamic_cast<QInt32Item*>(item(row, 1));
    return check && check->value() != 0;
}

double XContourSettingTableBase::sliderValue(int row) const
{
    auto* slider = qobject_cast<XSliderControl*>(cellWidget(row, 1));
    return slider ? slider->value() : 0.0;
}

int XContourSettingTableBase::comboIndex(int row) const
{
    // A row without a combo reads as index 0, the first entry, so the result cannot be used to
    // tell whether an editor exists.
    auto* combo = qobject_cast<XComboBox*>(cellWidget(row, 1));
    return combo ? combo->currentIndex() : 0;
}

QVariant XContourSettingTableBase::comboData(int row) const
{
    // Without a combo the result is an invalid QVariant, whose toInt() is 0, the code of "None" in
    // the Reference row.
    auto* combo = qobject_cast<XComboBox*>(cellWidget(row, 1));
    return combo ? combo->currentData() : QVariant();
}

QColor XContourSettingTableBase::pickerColor(int row) const
{
    auto* picker = qobject_cast<XColorPicker*>(cellWidget(row, 1));
    // A missing picker gives an invalid QColor rather than black.
    return picker && picker->m_pColorPicker ? picker->m_pColorPicker->currentColor() : QColor();
}

// ---------------------------------------------------------------------------------------------
// Changes

void XContourSettingTableBase::refresh(bool line, bool fill)
{
    // The flags are combined with what is already pending: if lineRefresh is set, refresh(false,
    // true) leaves both set. They are raised before updateObject so that the update can see them.
    m_item->lineRefresh = m_item->lineRefresh || line;
    m_item->fillRefresh = m_item->fillRefresh || fill;
    m_item->updateObject(false);
}

// Changes the opacity of the existing actors and renders, without rebuilding any geometry. A null
// collection, as when the contour has no drawing yet, is skipped; the stored value is then left
// for a later drawing.
void XContourSettingTableBase::setOpacity(vtkPropCollection* props, double percent)
{
    if (!props)
        return;
    // Capped at 99 percent: 40 gives 0.4, but 100 gives 0.99. Staying below 1 keeps the actors in
    // VTK's translucent pass.
    const double opacity = std::min(percent, 99.0) / 100.0;
    props->InitTraversal();
    while (vtkProp* prop = props->GetNextProp())
        if (auto* actor = vtkActor::SafeDownCast(prop))
            actor->GetProperty()->SetOpacity(opacity);
    if (MapView* view = XItem::viewOf(m_item))
        view->renderNow();
}

// True only when a new positive number was stored, so the caller can skip the redraw otherwise.
// Retyping the present value returns false without a warning; zero, a negative number or plain
// text brings the warning and restores the old text.
bool XContourSettingTableBase::acceptPositive(int row, float& stored, const QString& warning)
{
    const QString text = item(row, 1) ? item(row, 1)->text() : QString();
    if (isValidDouble(text, 0, std::numeric_limits<double>::max()) && text.toDouble() > 0) {
        // Compared as float because the stored value is one: 0.1 as a double differs from 0.1f and
        // would look like a change each time.
        const float value = float(text.toDouble());
        if (value == stored)
            return false;
        stored = value;
        return true;
    }
    UserInteraction::warning(warning);
    // Without the blocker, putting the old text back would emit cellChanged and enter ValueChanged
    // again.
    const QSignalBlocker blocker(this);
    item(row, 1)->setText(numberText(stored));
    return false;
}

// Accepts every level here; applyChange stores a new resolution only when this returns true.
bool XContourSettingTableBase::acceptResolution(int)
{
    return true;
}

// Does nothing here; applyChange calls it after the label format or precision has been stored.
void XContourSettingTableBase::labelFormatChanged() {}

void XContourSettingTableBase::applyName(int row)
{
    // Outer blanks are dropped and inner runs reduced to one: "  Head   map " becomes "Head map".
    // A name made of blanks alone is refused, and the cell gets the present name back with signals
    // blocked.
    const QString text = item(row, 1) ? item(row, 1)->text().simplified() : QString();
    if (!text.isEmpty()) {
        m_contour->m_qsDisplayName = text;
        m_item->setText(0, text);
        m_item->UpdateOnMapLegend();
    } else {
        UserInteraction::warning(QStringLiteral("The name of the object may not be blank.\n\n"));
        const QSignalBlocker blocker(this);
        item(row, 1)->setText(m_contour->m_qsDisplayName);
    }
    if (const ModelSelection* selection = m_item->modelSelection(); selection && selection->activeModel())
        selection->activeModel()->ShowData(-1);
}

void XContourSettingTableBase::keepLegendBase()
{
    const LogoData& logo = m_contour->m_LogoData;
    // The two base numbers give the pixels per width unit. A legend without a usable width or
    // right edge falls back to 150 pixels for 15, the same pair that resetLegend sets.
    if (logo.width > 0 && logo.p2.x > 0) {
        m_legendBasePixels = logo.p2.x;
        m_legendBaseValue = logo.width;
    } else {
        m_legendBasePixels = 150.0;
        m_legendBaseValue = 15;
    }
}

void XContourSettingTableBase::applyLegendWidth(int width)
{
    LogoData& logo = m_contour->m_LogoData;
    // With the base 150 for 15, a width of 20 puts the right edge at 200. Scaling starts from the
    // kept base and not from the current edge, so a width of 0 can be undone and rounding does not
    // build up over many slider moves.
    logo.p2.x = m_legendBasePixels * width / m_legendBaseValue;
    logo.width = width;
    m_item->UpdateOnMapLegend();
}

void XContourSettingTableBase::resetLegend()
{
    LogoData& logo = m_contour->m_LogoData;
    logo.width = 15;
    logo.p1 = ZPoint2D(10, 50);
    logo.p2 = ZPoint2D(150, 150);
    logo.opacity = 80;
    // Must follow the new width and p2, from which the base is taken; the old ratio would
    // otherwise be applied to the next slider move.
    keepLegendBase();
    {
        // The table emits no cellChanged while the sliders move to the reset values, so they do
        // not run ValueChanged; the legend is updated once, after the block.
        const QSignalBlocker blocker(this);
        for (auto pair : {qMakePair(LegendOpacity, 80), qMakePair(LegendWidth, 15)})
            if (auto* slider = qobject_cast<XSliderControl*>(cellWidget(rowOf(pair.first), 1)))
                slider->setValue(pair.second);
    }
    m_item->UpdateOnMapLegend();
}

void XContourSettingTableBase::ValueChanged(int row, int column)
{
    if (column != 1 || !m_contour || !m_item)
        return;
    // The contour is marked before the edit is looked at, so an entry that is then refused also
    // marks the project.
    markTableObjectModified(m_contour, m_item);
    // A true result from applyOwnChange means the role is dealt with, and the common handling is
    // left out.
    if (!applyOwnChange(roleOf(row), row))
        applyChange(roleOf(row), row);
}

// Stores the editor's value in the contour, then does no more redrawing than the role needs: a
// refresh of lines or fills, a new opacity on existing actors, a legend update, or nothing.
// Returns true for each role with a case, even if the input was refused, and false for the others,
// such as ResultFile and Levels.
bool XContourSettingTableBase::applyChange(Role role, int row)
{
    ZModflowContour& c = *m_contour;
    VModflowContour* visual = m_item->contourVisual();
    switch (role) {
    case Name: applyName(row); break;
    case Notes: c.m_qsDescription = item(row, 1) ? item(row, 1)->text().simplified() : QString(); break;
    case IgnoreInactive:
        c.IgnoreInactiveCells = checked(row);
        // The values held so far were taken under the other setting, so they are dropped before
        // the refresh.
        c.Result2D.clear();
        refresh(true, true);
        break;
    case Reference:
    case InvertReference:
        if (role == Reference)
            c.m_Reference = comboData(row).toInt();
        else
            c.InvertReference = checked(row);
        // A locked map keeps its values: they are taken again with the new reference.
        c.Result2D.clear();
        refresh(true, true);
        m_item->UpdateLegend();
        m_item->UpdateOnMapLegend();
        break;
    case DisplayLayer:
        // Compared as whole numbers, so a slider report that leaves the layer unchanged causes no
        // redraw.
        if (int(sliderValue(row)) != c.m_Layer) {
            c.m_Layer = int(sliderValue(row));
            refresh(true, true);
        }
        break;
    case Resolution:
        // The new level is stored and m_x emptied before the refresh, so that the redraw finds
        // both. A refused level changes neither.
        if (acceptResolution(comboIndex(row))) {
            c.m_ResolutionLevel = comboIndex(row);
            c.m_x.clear();
            refresh(true, true);
        }
        break;
    case FillVisible:
        c.ContourColorFill = checked(row);
        refresh(true, true);
        m_item->UpdateLegend();
        m_item->UpdateOnMapLegend();
        break;
    case FillOpacity:
        c.m_fOpacity = sliderValue(row);
        // The visual may not exist yet, in which case setOpacity gets null and only the stored
        // value changes. Lines and labels use m_props4 and m_props5 in the same way, but only
        // while they are visible.
        setOpacity(visual ? visual->m_props1 : nullptr, c.m_fOpacity);
        break;
    case LineVisible:
        c.m_contourLineVisible = checked(row);
        refresh(true, false);
        break;
    case LineOpacity:
        c.m_contourLineOpacity = float(sliderValue(row));
        if (c.m_contourLineVisible)
            setOpacity(visual ? visual->m_props4 : nullptr, c.m_contourLineOpacity);
        break;
    case LineWidth:
        c.m_contourLineWidth = int(sliderValue(row));
        // Raised even while the lines are hidden, so the new width is still pending for the next
        // update; the redraw itself is left out when there is nothing to see. The line colour and
        // the label settings work alike.
        m_item->lineRefresh = true;
        if (c.m_contourLineVisible)
            m_item->updateObject(false);
        break;
    case LineColor:
        c.m_contourLineColor = pickerColor(row);
        m_item->lineRefresh = true;
        if (c.m_contourLineVisible) {
            m_item->updateObject(false);
            m_item->UpdateLegend();
            m_item->UpdateOnMapLegend();
        }
        break;
    case LabelVisible:
    case LabelCentered:
        (role == LabelVisible ? c.m_contourLabelVisible : c.m_centered) = checked(row);
        refresh(true, false);
        break;
    case LabelOpacity:
        c.m_contourLabelOpacity = float(sliderValue(row));
        if (c.m_contourLabelVisible)
            setOpacity(visual ? visual->m_props5 : nullptr, c.m_contourLabelOpacity);
        break;
    case LabelColor:
        c.m_contourLabelColor = pickerColor(row);
        if (c.m_contourLabelVisible)
            refresh(true, false);
        break;
    case LabelLineWidth:
    case LabelOrientation:
    case LabelFormat:
    case LabelPrecision:
    case LabelDistance:
    case LabelFontSize:
        // A refused or unchanged distance or font size breaks out of the whole switch, so neither
        // the line flag nor the redraw follows.
        if (role == LabelLineWidth)
            c.m_contourLabelLineWidth = int(sliderValue(row));
        else if (role == LabelOrientation)
            c.m_contourLableOrientation = comboIndex(row);
        else if (role == LabelFormat)
            c.m_ContourLabelFormat = comboIndex(row);
        else if (role == LabelPrecision)
            c.m_contourLabelNumberOfDigits = comboIndex(row);
        else if (role == LabelDistance && !acceptPositive(row, c.m_contourLabelDistance, "Distance must be > 0\n\n"))
            break;
        else if (role == LabelFontSize && !acceptPositive(row, c.m_contourLabelFontSize, "Font size must be > 0\n\n"))
            break;
        m_item->lineRefresh = true;
        if (c.m_contourLabelVisible)
            m_item->updateObject(false);
        if (role == LabelFormat || role == LabelPrecision)
            labelFormatChanged();
        break;
    case LegendVisible:
        c.m_LogoData.isOn = checked(row);
        m_item->ToggleOnMapLegend();
        break;
    case LegendInteraction:
        c.m_LogoData.isEnabled = checked(row);
        m_item->EnableOnMapLegendInteraction(c.m_LogoData.isEnabled);
        break;
    case LegendOpacity: m_item->LogoWidgetOpacityChanged(int(sliderValue(row))); break;
    case LegendWidth: applyLegendWidth(int(sliderValue(row))); break;
    case LegendReset: resetLegend(); break;
    // The zeta and GWL roles only store their value and ask for no redraw here. The section
    // drawing reads the zeta settings when it next draws its markers.
    case ZetaVisible: c.m_zetaMarkerVisible = checked(row); break;
    case ZetaOpacity: c.m_zetaMarkerOpacity = float(sliderValue(row)); break;
    case ZetaLineWidth: c.m_zetaMarkerLineWidth = int(sliderValue(row)); break;
    case ZetaSize: c.m_zetaMarkerSize = int(sliderValue(row)); break;
    case ZetaColor: c.m_zetaMarkerColor = pickerColor(row); break;
    case GwlVisible: c.m_GWLVisible = checked(row); break;
    case GwlOpacity: c.m_GWLOpacity = float(sliderValue(row)); break;
    case GwlLineWidth: c.m_GWLLineWidth = int(sliderValue(row)); break;
    case GwlColor: c.m_GWLColor = pickerColor(row); break;
    default: return false;
    }
    return true;
}

void XContourSettingTableBase::changeColor()
{
    if (!m_contour || !m_item)
        return;
    ClassesDialog dialog(this, m_item->settingsFilePath());
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The value range for the current time is brought up to date before the dialog copies the
    // classification, so the user edits classes against the present results.
    m_contour->UpdateValueRange(m_contour->m_currentDateTime);
    dialog.setParameters(m_contour->m_Classification);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog's result replaces the whole classification, plot flags included. Cancelling
    // returns earlier and leaves the classes and the project's changed mark as they were.
    m_contour->m_Classification = dialog.parameters;
    if (m_levelsButton)
        m_levelsButton->SetColorRamp(rampOf(*m_contour));
    // New classes affect lines, fills and both legends, so the item is marked before the update
    // and the legends follow it.
    m_item->markForRefresh();
    m_item->updateObject(true);
    m_item->UpdateLegend();
    m_item->UpdateOnMapLegend();
    markTableObjectModified(m_contour, m_item);
}

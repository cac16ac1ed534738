/*
 * Builds the setting table of a result map from the map's data object and writes edits of its Sync
 * mode, time and layer rows back into it. A list of roles, one per row, fixes the layout, and the
 * filling methods find their rows by role. An edit is stored in the map first, the editors that
 * depend on it are then set with their signals blocked, and the tree item's updateObject brings
 * the drawing in line. Date, stress period and time step describe one moment, so a change of one
 * has to carry the others along.
 */
#include "gui/contours/XModflowContourSettingTable.h"

#include "core/interaction/UserInteraction.h"
#include "gui/widgets/XComboBox.h"
#include "gui/contours/XModflowContourItem.h"
#include "core/contours/ZModflowContour.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QSignalBlocker>

namespace {

using ResultRow = XContourSettingTableBase;

// The position in this list is the row number, and each Header entry is the title row of a group.
// Adding or moving a role shifts all rows below it, and the row numbers in kResultTableGroups must
// then be changed as well.
const QVector<ResultRow::Role> kResultTableRoles{
    ResultRow::Header, ResultRow::Name, ResultRow::Notes, ResultRow::ResultFile, ResultRow::IgnoreInactive,
    ResultRow::Reference, ResultRow::InvertReference, ResultRow::DisplayLayer,
    ResultRow::Resolution, ResultRow::Levels,
    ResultRow::Header, ResultRow::Mode, ResultRow::DateTime, ResultRow::Period, ResultRow::Step, ResultRow::Layer,
    ResultRow::Header, ResultRow::FillVisible, ResultRow::FillOpacity,
    ResultRow::Header, ResultRow::LineVisible, ResultRow::LineOpacity, ResultRow::LineWidth, ResultRow::LineColor,
    ResultRow::Header, ResultRow::LabelVisible, ResultRow::LabelCentered, ResultRow::LabelOpacity,
    ResultRow::LabelLineWidth, ResultRow::LabelDistance,
    ResultRow::LabelFontSize, ResultRow::LabelColor, ResultRow::LabelOrientation, ResultRow::LabelFormat,
    ResultRow::LabelPrecision,
    ResultRow::Header, ResultRow::LegendVisible, ResultRow::LegendInteraction, ResultRow::LegendOpacity,
    ResultRow::LegendWidth, ResultRow::LegendReset,
    ResultRow::Header, ResultRow::ZetaVisible, ResultRow::ZetaOpacity, ResultRow::ZetaLineWidth,
    ResultRow::ZetaSize, ResultRow::ZetaColor,
    ResultRow::Header, ResultRow::GwlVisible, ResultRow::GwlOpacity, ResultRow::GwlLineWidth, ResultRow::GwlColor,
};

// Each group gives its title row, its text, the member that remembers whether it is expanded, and
// its first and last row. "Sync" has its title in row 10 and owns rows 11 to 15, Mode to Layer in
// the list above.
const QList<ResultRow::Group> kResultTableGroups{
    {0, "General", &ZObjectData::General_Expanded, 1, 9},
    {10, "Sync", &ZObjectData::Sync_Expanded, 11, 15},
    {16, "Color Fill", &ZObjectData::ColorFill_Expanded, 17, 18},
    {19, "Contour Lines", &ZObjectData::ContourLine_Expanded, 20, 23},
    {24, "Contour Labels", &ZObjectData::ContourLabel_Expanded, 25, 34},
    {35, "On-map Legend", &ZObjectData::Legend_Expanded, 36, 40},
    {41, "Zeta Marker on Cross Section", &ZObjectData::ZetaMarker_Expanded, 42, 46},
    {47, "Potentiometric Surface on Cross Section", &ZObjectData::GWL_Expanded, 48, 51},
};

const QString kTimeTip = QStringLiteral(
    "When the stress period or time step is changed, the value for the \nDate/Time control will be set to the end of "
    "the given stress period \nand time step. The contour map will be updated with the model \nresult at the given "
    "date/time.");

QStringList resultTableNumbers(int count)
{
    // Index 0 shows "1", so a combo index is directly the map's zero-based period, step or layer.
    // A count of 3 gives "1", "2", "3"; a count of 0 gives an empty list.
    QStringList numbers;
    for (int n = 1; n <= count; ++n)
        numbers << QString::number(n);
    return numbers;
}

}  // namespace

XModflowContourSettingTable::XModflowContourSettingTable(XModflowContourItem* item, QWidget* parent)
    : XModflowContourSettingTable(item, parent, kResultTableRoles, kResultTableGroups)
{
}

// Takes the layout from the caller, so a derived table can bring rows of its own and still be
// filled here.
XModflowContourSettingTable::XModflowContourSettingTable(XModflowContourItem* item, QWidget* parent,
                                                         const QVector<Role>& roles, const QList<Group>& groups)
    : XContourSettingTableBase(item, parent, roles, groups)
{
    // The filling methods use the grid's discretization without further tests, so a map lacking it
    // gets no rows filled and no editors.
    if (!m_contour || !m_contour->grid() || !m_contour->grid()->discretization)
        return;
    fillGeneralRows(true);
    fillSyncRows();
    fillDrawingRows();
    fillLegendRows();
    fillSectionRows();
    finishConstruction();
    // The cross-section rows: the zeta markers of zeta maps, the water table of head maps.
    if (m_contour->m_qsObjectType != QLatin1String("MDT_SWI2ZetaContour"))
        hideSectionRows(ZetaVisible, ZetaColor);
    if (m_contour->m_qsObjectType != QLatin1String("MDT_HeadContour"))
        hideSectionRows(GwlVisible, GwlColor);
}

QVector<XContourSettingTableBase::Role> XModflowContourSettingTable::resultTableRoles()
{
    return kResultTableRoles;
}

QList<XContourSettingTableBase::Group> XModflowContourSettingTable::resultTableGroups()
{
    return kResultTableGroups;
}

// The group's header row and its members.
void XModflowContourSettingTable::hideSectionRows(Role first, Role last)
{
    // The title row sits directly above the group's first role: in the standard layout ZetaVisible
    // is row 42, so rows 41 to 46 are hidden. A result below 1 means that the layout lacks the
    // role or has no row above it for a title.
    if (rowOf(first) < 1)
        return;
    for (int row = rowOf(first) - 1; row <= rowOf(last); ++row)
        setRowHidden(row, true);
}

bool XModflowContourSettingTable::isSubsidenceMap() const
{
    return m_contour->m_qsObjectType == QLatin1String("MDT_SUBSubsidenceContour");
}

void XModflowContourSettingTable::fillSyncRows()
{
    ZModflowContour& c = *m_contour;
    const ZModflowDiscretization& dis = *c.grid()->discretization;
    setRowLabel(Mode, QStringLiteral("Mode"), QStringLiteral("Switch the Sync mode."));
    // The order of the entries is the meaning of Sync: 0 is Locked, 1 Manual and 2 Auto.
    // ApplySyncMode and takeManualMode rely on these numbers.
    m_modeBox = setCombo(Mode, {"Locked", "Manual", "Auto"}, c.Sync);

    setRowLabel(DateTime, QStringLiteral("Date/Time"));
    m_dateTime = new QDateTimeEdit(this);
    m_dateTime->setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    m_dateTime->setTimeSpec(Qt::LocalTime);
    // Shows the time of the values drawn, which can differ from the map's m_currentDateTime;
    // DateTimeEditFinished has to tell the two apart.
    m_dateTime->setDateTime(c.shownDateTime());
    m_dateTime->setToolTip(QStringLiteral("This is the date/time for which the model result is displayed."));
    setCellWidget(rowOf(DateTime), 1, m_dateTime);
    connect(m_dateTime, &QDateTimeEdit::editingFinished, this, &XModflowContourSettingTable::DateTimeEditFinished);

    // A model may have fewer periods than when the map was stored: with 5 periods left, a stored
    // index of 7 becomes 4. This comes before the step list is built, because the number of steps
    // is asked for this period.
    if (c.stressPeriod > dis.NPER - 1)
        c.stressPeriod = std::max(0, dis.NPER - 1);
    setRowLabel(Period, QStringLiteral("Stress Period"));
    m_periodBox = setCombo(Period, resultTableNumbers(dis.NPER), c.stressPeriod, kTimeTip);
    setRowLabel(Step, QStringLiteral("Time Step"));
    m_stepBox = setCombo(Step, resultTableNumbers(dis.GetNumberOfTimeSteps(c.stressPeriod)), c.timeStep, kTimeTip);
    const QString layerTip = QStringLiteral(
        "This is the model layer for which the model result is displayed\non the Map Viewer.This control does not "
        "affect the display on\nthe Row Cross Section tool.");
    setRowLabel(Layer, QStringLiteral("Layer"));
    // Created empty and filled by fillLayerBox, which alone knows how many layers the kind of map
    // offers.
    m_layerBox = setCombo(Layer, {}, 0, layerTip);
    fillLayerBox();
    // Comes last because it enables or disables the four editors made above.
    ApplySyncMode(c.Sync);
}

void XModflowContourSettingTable::fillSectionRows()
{
    // These rows are filled for every kind of map; the constructor hides the groups that do not
    // apply afterwards.
    ZModflowContour& c = *m_contour;
    setRowLabel(ZetaVisible, QStringLiteral("Visible"));
    setCheck(ZetaVisible, c.m_zetaMarkerVisible);
    setRowLabel(ZetaOpacity, QStringLiteral("Opacity"));
    setSlider(ZetaOpacity, 0, 100, c.m_zetaMarkerOpacity);
    setRowLabel(ZetaLineWidth, QStringLiteral("Line Width"));
    setSlider(ZetaLineWidth, 1, 10, c.m_zetaMarkerLineWidth);
    setRowLabel(ZetaSize, QStringLiteral("Sze"));
    setSlider(ZetaSize, 1, 100, c.m_zetaMarkerSize);
    setRowLabel(ZetaColor, QStringLiteral("Color"));
    setColor(ZetaColor, c.m_zetaMarkerColor);
    setRowLabel(GwlVisible, QStringLiteral("Visible"));
    setCheck(GwlVisible, c.m_GWLVisible);
    setRowLabel(GwlOpacity, QStringLiteral("Opacity"));
    setSlider(GwlOpacity, 0, 100, c.m_GWLOpacity);
    setRowLabel(GwlLineWidth, QStringLiteral("Line Width"));
    setSlider(GwlLineWidth, 1, 10, c.m_GWLLineWidth);
    setRowLabel(GwlColor, QStringLiteral("Color"));
    setColor(GwlColor, c.m_GWLColor);
}

void XModflowContourSettingTable::fillLayerBox()
{
    // Clearing and refilling a combo box changes its index. With the signals blocked, this is not
    // mistaken for a layer chosen by the user.
    const QSignalBlocker blocker(m_layerBox);
    m_layerBox->clear();
    const int nlay = m_contour->grid()->discretization->NLAY;
    // A subsidence map offers a single entry whatever the number of model layers, and its
    // selection is fixed at the first one.
    m_layerBox->addItems(resultTableNumbers(isSubsidenceMap() ? 1 : nlay));
    m_layerBox->setCurrentIndex(isSubsidenceMap() ? 0 : m_contour->layer);
}

void XModflowContourSettingTable::fillStepBox(int period)
{
    // Leaves the first step selected; callers set the map's own step afterwards, once it is known
    // to exist in the new list.
    const QSignalBlocker blocker(m_stepBox);
    m_stepBox->clear();
    m_stepBox->addItems(resultTableNumbers(m_contour->grid()->discretization->GetNumberOfTimeSteps(period)));
}

// Adapts the editors to a mode but does not store it: the callers that change the mode set Sync
// themselves.
void XModflowContourSettingTable::ApplySyncMode(int mode)
{
    static const QStringList tips{
        QStringLiteral("The controls of this group are disabled and locked."),
        QStringLiteral("The controls of this group are enabled."),
        QStringLiteral("The controls of this group are disabled and synced \nwith the corresponding controls on the toolbar."),
    };
    // A number outside the three modes keeps the former tool tip, and the editors below end up
    // disabled.
    if (mode >= 0 && mode < tips.size())
        m_modeBox->setToolTip(tips[mode]);
    const bool manual = mode == 1;
    for (QWidget* widget : {static_cast<QWidget*>(m_periodBox), static_cast<QWidget*>(m_stepBox),
                            static_cast<QWidget*>(m_layerBox), static_cast<QWidget*>(m_dateTime)})
        widget->setEnabled(manual);
    // The output times row occurs only in layouts that list it, and it stays usable in all modes.
    if (QWidget* own = rowOf(OutputTimes) >= 0 ? cellWidget(rowOf(OutputTimes), 1) : nullptr)
        own->setEnabled(true);
    viewport()->update();
    // Lets the table repaint before a possibly long redraw. User input is held back, so no second
    // edit can start in the middle of this one; other pending events do run here.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void XModflowContourSettingTable::SyncStateChanged(int mode)
{
    // The mode must be in the map before updateObject is called, since following the model depends
    // on it.
    m_contour->Sync = mode;
    m_contour->m_bChanged = true;
    m_item->markProjectChanged();
    ApplySyncMode(mode);
    m_item->updateObject(false);
}

void XModflowContourSettingTable::takeManualMode()
{
    if (m_contour->Sync == 1)
        return;
    {
        // Blocked so that setting the box does not come back as an edit of the Mode row. Unlike
        // SyncStateChanged, this method does not call updateObject and leaves the redrawing to its
        // caller.
        const QSignalBlocker blocker(m_modeBox);
        m_modeBox->setCurrentIndex(1);
    }
    m_contour->Sync = 1;
    m_contour->m_bChanged = true;
    m_item->markProjectChanged();
    ApplySyncMode(1);
}

void XModflowContourSettingTable::connectTimeEditors()
{
    // Qt calls a slot once for each connection, so this is to be called only after
    // disconnectTimeEditors; connecting twice would handle each edit twice.
    connect(this, &QTableWidget::cellChanged, this, &XContourSettingTableBase::ValueChanged);
    connect(m_dateTime, &QDateTimeEdit::editingFinished, this, &XModflowContourSettingTable::DateTimeEditFinished);
}

void XModflowContourSettingTable::disconnectTimeEditors()
{
    disconnect(this, &QTableWidget::cellChanged, this, &XContourSettingTableBase::ValueChanged);
    disconnect(m_dateTime, &QDateTimeEdit::editingFinished, this, &XModflowContourSettingTable::DateTimeEditFinished);
}

void XModflowContourSettingTable::showShownDateTime()
{
    // An editor that already shows the right time is left alone. Only the date is brought up to
    // date here; the period, step and layer boxes are the work of UpdateTimeRows.
    if (!m_contour || !m_dateTime || m_dateTime->dateTime() == m_contour->shownDateTime())
        return;
    const QSignalBlocker blocker(m_dateTime);
    m_dateTime->setDateTime(m_contour->shownDateTime());
}

void XModflowContourSettingTable::UpdateTimeRows()
{
    // A negative period means that the map has no time step to show, and the rows stay as they
    // are.
    if (!m_contour || !m_periodBox || m_contour->stressPeriod < 0)
        return;
    // The handlers are taken off for the whole refill and put back at the end, so the map's values
    // written into the editors are not handled as edits.
    disconnectTimeEditors();
    {
        const QSignalBlocker periods(m_periodBox), steps(m_stepBox);
        m_dateTime->setDateTime(m_contour->shownDateTime());
        m_periodBox->clear();
        m_periodBox->addItems(resultTableNumbers(m_contour->grid()->discretization->NPER));
        m_periodBox->setCurrentIndex(m_contour->stressPeriod);
        // The order matters: the step list depends on the period and loses its selection when
        // refilled, so the map's step is selected only after it.
        fillStepBox(m_contour->stressPeriod);
        m_stepBox->setCurrentIndex(m_contour->timeStep);
        fillLayerBox();
    }
    viewport()->update();
    connectTimeEditors();
}

void XModflowContourSettingTable::setResultFileRow(XModflowContourSettingTable* table)
{
    if (!table || !table->m_contour)
        return;
    const QString name = table->m_contour->resultFilename;
    QString origin = table->m_contour->resultOrigin();
    // The note about a changed model is added only where an origin is known, because it qualifies
    // the run named there.
    if (!origin.isEmpty() && table->contourItem() && table->contourItem()->runMarked())
        origin += QStringLiteral("; ") + XItem::modelChangedNote().toLower();
    // A file "a.hds" with the origin "run 1" reads "a.hds (run 1)"; without an origin the bare
    // name is shown.
    const QString text = origin.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, origin);
    QPixmap lock(QStringLiteral(":/images/lock.png"));
    // Writing the cell would otherwise emit cellChanged, which leads to ValueChanged as if the
    // user had typed the text.
    const QSignalBlocker blocker(table);
    table->SetLabelItem(table->rowOf(ResultFile), 1, text, table->m_contour->General_Expanded, &lock,
                        origin.isEmpty() ? name : name + QLatin1Char('\n') + origin);
}

bool XModflowContourSettingTable::acceptResolution(int index)
{
    const ZModflowDiscretization& dis = *m_contour->grid()->discretization;
    // Only index 0, the native resolution, needs consent, and only above the limit. The product is
    // taken in 64 bits: 50000 columns by 50000 rows are 2.5 billion cells, more than an int holds.
    if (index != 0 || qint64(dis.NCOL) * dis.NROW <= kNativeCellLimit)
        return true;
    const bool go = UserInteraction::current().question(
                        QStringLiteral("Your model has a large number of cells in a layer.\nUsing native resolution may "
                                       "cause the application to crash.\nDo you want to continue?"),
                        UserInteraction::Yes | UserInteraction::No, UserInteraction::No)
                    == UserInteraction::Yes;
    if (!go) {
        auto* box = qobject_cast<XComboBox*>(cellWidget(rowOf(Resolution), 1));
        const QSignalBlocker blocker(box);
        // After a refusal the box goes back to the level the map still has, without a signal that
        // would ask the question again.
        box->setCurrentIndex(m_contour->m_ResolutionLevel);
    }
    return go;
}

void XModflowContourSettingTable::applyPeriod(int row)
{
    ZModflowContour& c = *m_contour;
    const ZModflowDiscretization& dis = *c.grid()->discretization;
    // Another period or step means other values, so lines and bands are both marked before
    // updateObject, which draws only what is marked.
    m_item->markForRefresh();
    if (roleOf(row) == Period) {
        c.stressPeriod = comboIndex(row);
        fillStepBox(c.stressPeriod);
        // Periods differ in their number of steps: going from step index 9 to a period of 5 steps
        // starts over at index 0 instead of pointing past the list.
        if (c.timeStep >= dis.GetNumberOfTimeSteps(c.stressPeriod))
            c.timeStep = 0;
        const QSignalBlocker blocker(m_stepBox);
        m_stepBox->setCurrentIndex(c.timeStep);
    } else {
        c.timeStep = comboIndex(row);
    }
    // Choosing a period or step always means its end, so any date within the step that was typed
    // earlier is replaced.
    c.m_currentDateTime = dis.GetTimeStepEndDateTime(c.stressPeriod, c.timeStep);
    {
        const QSignalBlocker blocker(m_dateTime);
        m_dateTime->setDateTime(c.m_currentDateTime);
    }
    m_item->updateObject(false);
}

// Answers true when the row was handled here, including its redraw, and false for all other roles.
bool XModflowContourSettingTable::applyOwnChange(Role role, int row)
{
    switch (role) {
    case Mode: SyncStateChanged(comboIndex(row)); return true;
    case Period:
    case Step: applyPeriod(row); return true;
    case Layer:
        m_item->markForRefresh();
        m_contour->layer = comboIndex(row);
        m_item->updateObject(false);
        return true;
    default: return false;
    }
}

void XModflowContourSettingTable::DateTimeEditFinished()
{
    ZModflowContour& c = *m_contour;
    const ZModflowDiscretization& dis = *c.grid()->discretization;
    const QDateTime chosen = m_dateTime->dateTime();
    // The editor still shows the time of the values drawn, which may lie beyond the model's end.
    if (chosen == c.shownDateTime() && chosen != c.m_currentDateTime)
        return;
    int period = 0, step = 0;
    // FindTimeStep reports a date outside the model through the period: -1 before the start, -2
    // after the end. Both end in a warning and the map's former date, with the map itself
    // unchanged.
    dis.FindTimeStep(chosen, period, step);
    if (period == -1 || period == -2) {
        UserInteraction::warning(period == -1 ? QStringLiteral("The specified date/time lies before the model start date/time.")
                                              : QStringLiteral("The specified date/time lies after the model end date/time."));
        const QSignalBlocker blocker(m_dateTime);
        m_dateTime->setDateTime(c.m_currentDateTime);
        return;
    }
    // Leaving the editor also finishes an edit, so an unchanged moment must not cause a rebuild.
    if (chosen == c.m_currentDateTime && period == c.stressPeriod && step == c.timeStep)
        return;
    // Results are interpolated within a step too: any other date rebuilds the map.
    m_item->markForRefresh();
    // The date is kept exactly as entered, not moved to the end of its step as applyPeriod does;
    // period and step only tell where it falls.
    c.m_currentDateTime = chosen;
    c.stressPeriod = period;
    c.timeStep = step;
    c.m_bChanged = true;
    m_item->markProjectChanged();
    // Brings the period box in line and lists the steps of the period found, which may differ in
    // number from the former one.
    UpdateTimeRows();
    m_item->updateObject(false);
}

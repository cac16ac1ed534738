/*
 * Extends the result map's settings table by a combo box of the concentration file's output times.
 * The row is worked into the base table's roles and groups before construction; the box is then
 * filled from the reader's index and its selection follows the time the map draws. A choice in the
 * box travels the other way: it switches to manual mode, sets the map's output time and runs the
 * base class's date handling.
 */
#include "gui/contours/XMt3dConcSettingTable.h"

#include "gui/widgets/XComboBox.h"
#include "gui/contours/XMt3dConcItem.h"
#include "core/contours/ZMt3dConc.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/results/ZMt3dConcResult.h"
#include "core/values/ValueFunctions.h"

#include <QDateTimeEdit>
#include <QSignalBlocker>

namespace {

using ConcentrationRow = XContourSettingTableBase;

// The result map's rows with "Output Times" after "Date/Time"; the groups below move down by one.
QVector<ConcentrationRow::Role> concentrationRoles()
{
    QVector<ConcentrationRow::Role> roles = XModflowContourSettingTable::resultTableRoles();
    roles.insert(roles.indexOf(ConcentrationRow::DateTime) + 1, ConcentrationRow::OutputTimes);
    return roles;
}

QList<ConcentrationRow::Group> concentrationGroups()
{
    // Rows from this index on move down by one. If it is 5, a group with header 3, first 4 and
    // last 7 ends at 8, and one with header 8, first 9 and last 12 becomes 9, 10 and 13. The group
    // around Date/Time is widened only because it has rows after that one.
    const int inserted = XModflowContourSettingTable::resultTableRoles().indexOf(ConcentrationRow::DateTime) + 1;
    QList<ConcentrationRow::Group> groups = XModflowContourSettingTable::resultTableGroups();
    for (ConcentrationRow::Group& group : groups) {
        if (group.header >= inserted) {
            ++group.header;
            ++group.first;
        }
        if (group.last >= inserted)
            ++group.last;
    }
    return groups;
}

const QString kOutputTimesTip =
    QStringLiteral("This contains the output times that are found\nin the selected result file.");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

}  // namespace

XMt3dConcSettingTable::XMt3dConcSettingTable(XMt3dConcItem* item, QWidget* parent)
    : XModflowContourSettingTable(item, parent, concentrationRoles(), concentrationGroups())
{
    // Leaving here keeps m_outputTimes null, and the methods that fill or select in the box return
    // on that.
    if (!concentration() || !m_contour->grid()->discretization)
        return;
    setRowLabel(OutputTimes, QStringLiteral("Output Times"), kOutputTimesTip);
    m_outputTimes = setCombo(OutputTimes, {}, 0, kOutputTimesTip);
    UpdateOutputTimes();
    ApplySyncMode(m_contour->Sync);
}

ZMt3dConc* XMt3dConcSettingTable::concentration() const
{
    return dynamic_cast<ZMt3dConc*>(m_contour);
}

void XMt3dConcSettingTable::UpdateOutputTimes()
{
    ZMt3dConc* map = concentration();
    if (!map || !m_outputTimes)
        return;
    const ZModflowDiscretization& dis = *map->grid()->discretization;
    // Clearing and refilling emits index changes, which must not pass for a choice by the user.
    const QSignalBlocker blocker(m_outputTimes);
    m_outputTimes->clear();
    QList<double> times;
    // The index repeats a time for each layer's record, so a time is added once, in the order of
    // its first record.
    for (const ModflowResultTime& entry : map->reader()->index())
        if (!times.contains(entry.time))
            times.append(entry.time);
    for (double time : qAsConst(times)) {
        const QDateTime date = dis.GetDateTime(time);
        // The date is also stored as item data; applyOwnChange and selectShownOutputTime read it
        // from there, not from the text.
        m_outputTimes->addItem(date.toString(kDateFormat), date);
    }
    selectShownOutputTime();
}

void XMt3dConcSettingTable::selectShownOutputTime()
{
    ZMt3dConc* map = concentration();
    if (!map || !m_outputTimes)
        return;
    const ZModflowDiscretization& dis = *map->grid()->discretization;
    const QDateTime shown = map->shownDateTime();
    int drawn = -1;
    if (shown.isValid()) {
        const double time = dis.GetSimulationTime(shown);
        // The comparison has a tolerance because the times in the box went from number to date and
        // back. If several entries match, the last one is selected.
        for (int i = 0; i < m_outputTimes->count(); ++i)
            if (isAlmostEqual(dis.GetSimulationTime(m_outputTimes->itemData(i).toDateTime()), time, 1e-4, 1e-6, 2))
                drawn = i;
    }
    const QSignalBlocker blocker(m_outputTimes);
    m_outputTimes->setCurrentIndex(drawn);
    // Qt shows the placeholder while no entry is current, so it appears just for index -1. An
    // empty box gets no text.
    m_outputTimes->setPlaceholderText(drawn < 0 && m_outputTimes->count() > 0
                                          ? QStringLiteral("between output times (interpolated)")
                                          : QString());
}

void XMt3dConcSettingTable::showShownDateTime()
{
    XModflowContourSettingTable::showShownDateTime();
    selectShownOutputTime();
}

void XMt3dConcSettingTable::UpdateTimeRows()
{
    if (!m_contour || m_contour->stressPeriod < 0)
        return;
    XModflowContourSettingTable::UpdateTimeRows();
    UpdateOutputTimes();
}

void XMt3dConcSettingTable::SetInfoText(const QString&)
{
    // The given path is ignored; the row is filled by the base class's helper.
    setResultFileRow(this);
}

bool XMt3dConcSettingTable::applyOwnChange(Role role, int row)
{
    if (role != OutputTimes)
        return XModflowContourSettingTable::applyOwnChange(role, row);
    const QDateTime chosen = m_outputTimes->currentData().toDateTime();
    // Without a valid date the change is taken as dealt with and the map stays as it is.
    if (!chosen.isValid())
        return true;
    // A chosen output time no longer follows the tool bar's flow steps.
    takeManualMode();
    m_contour->m_MT3DOutputTime = chosen;
    dateTimeEditor()->setDateTime(chosen);
    // Called directly, because setting a date in code does not make the editor emit
    // editingFinished.
    DateTimeEditFinished();
    return true;
}

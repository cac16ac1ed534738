/*
 * Shows and edits the settings of one flow vector display as a two-column table of labels and
 * editors in foldable groups. The values live in the ZModflowFlowVector object, so the table keeps
 * no copy: the fill methods read it and the change handlers write to it. An edit reaches
 * ValueChanged by its row number, is checked and stored there or in one of the apply methods, and
 * usually ends in rebuild, which asks the tree item to update its arrows. Code that refills
 * editors must silence their signals, or the refill would come back as an edit by the user.
 */
#include "gui/contours/XModflowFlowVectorSettingTable.h"

#include "gui/canvas/MapView.h"
#include "gui/tree/XItem.h"
#include "gui/widgets/QInt32Item.h"
#include "gui/widgets/QtColorPicker.h"
#include "core/interaction/UserInteraction.h"
#include "core/values/ValueFunctions.h"
#include "gui/widgets/XColorPicker.h"
#include "gui/widgets/XComboBox.h"
#include "gui/widgets/XSliderControl.h"
#include "gui/contours/VModflowFlowVector.h"
#include "gui/contours/XModflowFlowVectorItem.h"
#include "core/model/ModelGrid.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/results/ZModflowFlowVector.h"

#include <QDateTimeEdit>
#include <QHeaderView>
#include <QPixmap>
#include <QSignalBlocker>

#include <vtkActor.h>
#include <vtkCollectionIterator.h>
#include <vtkProperty.h>
#include <vtkPropCollection.h>
#include <vtkRenderWindow.h>

#include <limits>

namespace {

using T = XModflowFlowVectorSettingTable;

// Keep these in ascending row order: groupEnd takes the first entry above a given header as the
// end of its group, so a header out of place would make one group hide the rows of another.
const int kHeaders[] = {T::GeneralHeader, T::SyncHeader, T::VectorHeader, T::ColumnHeader, T::RowHeader,
                        T::LayerHeader};

// The combo boxes show numbers from 1 while the settings hold indexes from 0, so a box's current
// index can be stored as it is. A count of 3 gives "1", "2", "3", and choosing "3" stores 2. A
// count of zero gives an empty list.
QStringList oneBasedNumbers(int count)
{
    QStringList numbers;
    for (int i = 1; i <= count; ++i)
        numbers << QString::number(i);
    return numbers;
}

// Fifteen significant digits hide the rounding noise of doubles: 0.30000000000000004 is shown as
// 0.3. Very large or small values switch to an exponent, such as 1E+20.
QString settingNumber(double value)
{
    return QStringLiteral("%1").arg(value, 0, 'G', 15);
}

const QString& regionTip()
{
    static const QString tip = QStringLiteral(
        "The values of the Column, Row and Layer groups define the region of interest.\nFlow vectors are displayed "
        "only if they lie within the region of interest.\nThe Interval values specify how often the vectors should be "
        "displayed.\nThe layer controls \nonly affect the display on the Cross Section.");
    return tip;
}

// Gives the row after the last one of the group, which is the next header or, for the last group,
// RowCount.
int groupEnd(int header)
{
    for (int h : kHeaders)
        if (h > header)
            return h;
    return T::RowCount;
}

}  // namespace

// Without an item, vectors, a grid or a discretization the constructor stops after setting up bare
// rows. The editor pointers are then never filled, which is why UpdateToolTips and UpdateTimeRows
// test m_periodBox before they touch anything.
XModflowFlowVectorSettingTable::XModflowFlowVectorSettingTable(XModflowFlowVectorItem* item, QWidget* parent)
    : XPropertyTableWidget(parent, item), m_item(item), m_vectors(item ? item->vectors() : nullptr),
      m_grid(item ? item->grid() : nullptr)
{
    const ModelGrid* grid = m_grid;
    setUpSettingRows(RowCount);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &XPropertyTableWidget::SectionResized);
    if (!m_vectors || !grid || !grid->discretization)
        return;
    fillGeneralRows();
    fillSyncRows();
    fillVectorRows();
    ZModflowFlowVector& v = *m_vectors;
    fillRegionRows(ColumnHeader, "Column", v.Column_Expanded, grid->GetNumberOfColumns(), v.ColumnStart, v.ColumnEnd,
                   v.ColumnInterval);
    fillRegionRows(RowHeader, "Row", v.Row_Expanded, grid->GetNumberOfRows(), v.RowStart, v.RowEnd, v.RowInterval);
    fillRegionRows(LayerHeader, "Layer", v.Layer_Expanded, grid->GetNumberOfLayers(), v.LayerStart, v.LayerEnd,
                   v.LayerInterval);
    // Folding comes after all rows are filled, since showGroup changes the header's cell and that
    // must exist. expandedFlag has a case for each entry of kHeaders, so its result can be
    // dereferenced here.
    for (int header : kHeaders)
        showGroup(header, *expandedFlag(header));
    UpdateToolTips();
    connect(this, &QTableWidget::cellClicked, this, &T::CellClicked);
    // Connected last on purpose: placing cells and setting tool tips on them also emits
    // cellChanged, and the filling above would otherwise run ValueChanged, mark the project as
    // changed and start rebuilds.
    connectEditors();
    m_bInitialized = true;
    hide();
}

// ---- Rows ----

void XModflowFlowVectorSettingTable::setHeader(int row, const char* title, bool expanded)
{
    QPixmap icon(expanded ? QStringLiteral(":/images/indicatoropen.png") : QStringLiteral(":/images/indicatorclose.png"));
    SetLabelItem(row, 0, QString::fromLatin1(title), true, &icon);
    item(row, 0)->setBackground(QColor(240, 240, 240));
    // The header covers both columns, so a click anywhere on it is reported for column 0, the
    // column CellClicked looks for.
    setSpan(row, 0, 1, 2);
}

void XModflowFlowVectorSettingTable::setLabel(int row, const QString& text, const QString& toolTip)
{
    QPixmap blank(QStringLiteral(":/images/indicatornothing.png"));
    SetLabelItem(row, 0, text, true, &blank, toolTip);
}

// The index is set before the box goes into the table, and the table takes ownership of the box.
// The box is given its row because the change handlers find it again by row through cellWidget.
XComboBox* XModflowFlowVectorSettingTable::setCombo(int row, const QStringList& entries, int index,
                                                    const QString& toolTip)
{
    auto* combo = new XComboBox(this, row, 1);
    combo->addItems(entries);
    combo->setCurrentIndex(index);
    if (!toolTip.isEmpty())
        combo->setToolTip(toolTip);
    setCellWidget(row, 1, combo);
    return combo;
}

void XModflowFlowVectorSettingTable::setEditText(int row, const QString& text)
{
    auto* cell = new QTableWidgetItem(text);
    // The flags leave out selection: the cell can be edited but not selected. The table owns the
    // new cell.
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
    setItem(row, 1, cell);
}

void XModflowFlowVectorSettingTable::fillGeneralRows()
{
    ZModflowFlowVector& v = *m_vectors;
    setHeader(GeneralHeader, "General", v.General_Expanded);
    setLabel(Name, QStringLiteral("Name"));
    setEditText(Name, v.m_qsDisplayName);
    setLabel(Notes, QStringLiteral("Notes"), QStringLiteral("for your notes"));
    setEditText(Notes, v.m_qsDescription);
    const QString layerTip =
        QStringLiteral("The items with smaller values of Display Layer are drawn \non top of the items with larger values.");
    setLabel(DisplayLayer, QStringLiteral("Display Layer"), layerTip);
    setCellWidget(DisplayLayer, 1, new XSliderControl(this, DisplayLayer, 1, 1, 1000, v.m_Layer));
    cellWidget(DisplayLayer, 1)->setToolTip(layerTip);
    const QString popupTip = QStringLiteral("When the mouse hovers over a vector,\nshow a popup containing more information.");
    setLabel(Popup, QStringLiteral("Popup on Hover"), popupTip);
    // The check box works with 1 and 0, and ValueChanged turns any value other than 0 back into
    // true.
    auto* check = new QInt32Item(v.ShowPopupText ? 1 : 0);
    check->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    check->setToolTip(popupTip);
    setItem(Popup, 1, check);
}

void XModflowFlowVectorSettingTable::fillSyncRows()
{
    ZModflowFlowVector& v = *m_vectors;
    const ZModflowDiscretization& dis = *m_grid->discretization;
    setHeader(SyncHeader, "Sync", v.Sync_Expanded);
    item(SyncHeader, 0)->setToolTip(QStringLiteral("This group controls what data is displayed."));
    setLabel(Mode, QStringLiteral("Mode"), QStringLiteral("Switch the Sync mode."));
    // The entry order must match the values of the Sync setting, because the index chosen here is
    // stored as the mode without translation.
    m_modeBox = setCombo(Mode, {QStringLiteral("Locked"), QStringLiteral("Manual"), QStringLiteral("Auto")}, v.Sync);
    setLabel(DateTime, QStringLiteral("Date/Time"));
    m_dateTime = new QDateTimeEdit(this);
    m_dateTime->setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    m_dateTime->setTimeSpec(Qt::LocalTime);
    m_dateTime->setDateTime(v.m_currentDateTime);
    setCellWidget(DateTime, 1, m_dateTime);
    // A stored period can lie beyond the end of a model that now has fewer periods. With NPER 3
    // the last index is 2, so a stored 5 becomes 2; with NPER 0 the result is 0. This has to
    // happen before the step box is filled, which asks for the number of steps of this very
    // period.
    if (v.stressPeriod > dis.NPER - 1)
        v.stressPeriod = std::max(0, dis.NPER - 1);
    setLabel(Period, QStringLiteral("Stress Period"));
    m_periodBox = setCombo(Period, oneBasedNumbers(dis.NPER), v.stressPeriod);
    setLabel(Step, QStringLiteral("Time Step"));
    m_stepBox = setCombo(Step, oneBasedNumbers(dis.GetNumberOfTimeSteps(v.stressPeriod)), v.timeStep);
    setLabel(Layer, QStringLiteral("Layer"));
    m_layerBox = setCombo(Layer, oneBasedNumbers(dis.NLAY), v.layer);
    applySyncPresentation(v.Sync);
}

void XModflowFlowVectorSettingTable::fillVectorRows()
{
    ZModflowFlowVector& v = *m_vectors;
    setHeader(VectorHeader, "Vector", v.Vector_Expanded);
    setLabel(Opacity, QStringLiteral("Opacity"));
    setCellWidget(Opacity, 1, new XSliderControl(this, Opacity, 1, 0, 100, int(v.m_fOpacity)));
    setLabel(LineWidth, QStringLiteral("Line Width"));
    setCellWidget(LineWidth, 1, new XSliderControl(this, LineWidth, 1, 1, 10, v.LineWidth));
    setLabel(Color, QStringLiteral("Color"));
    setCellWidget(Color, 1, new XColorPicker(this, Color, 1, v.color));
    setLabel(DataType, QStringLiteral("Data Type"));
    // VectorType is the index in this list, so reordering the entries would change the meaning of
    // values already set.
    setCombo(DataType,
             {QStringLiteral("Volumetric Flow Rate [L^3/T]"), QStringLiteral("Volumetric Flow Rate (Log) [L^3/T]"),
              QStringLiteral("Darcy Velocity [L/T]"), QStringLiteral("Darcy Velocity (Log) [L/T]"),
              QStringLiteral("Pore Velocity [L/T]"), QStringLiteral("Pore Velocity (Log) [L/T]")},
             v.VectorType);
    setLabel(VectorSize, QStringLiteral("Vector Size"), QStringLiteral("Display length of flow vectors"));
    setEditText(VectorSize, settingNumber(v.VectorSize));
    setLabel(LowerThreshold, QStringLiteral("Lower Threshold"));
    setEditText(LowerThreshold, settingNumber(v.vLowerThreshold));
    setLabel(UpperThreshold, QStringLiteral("Upper Threshold"));
    setEditText(UpperThreshold, settingNumber(v.vUpperThreshold));
}

// Fills the three rows right below the header, always in the order Start, End, Interval.
// applyRegion relies on that order when it works out from the row's distance to the header which
// value was edited.
void XModflowFlowVectorSettingTable::fillRegionRows(int header, const char* title, bool expanded, int count, int start,
                                                    int end, int interval)
{
    setHeader(header, title, expanded);
    item(header, 0)->setToolTip(regionTip());
    const QStringList numbers = oneBasedNumbers(count);
    const QString labels[] = {QStringLiteral("Start"), QStringLiteral("End"), QStringLiteral("Interval")};
    // Start and End are already indexes from 0, but the interval is a true count from 1, so it is
    // lowered by one to find its entry: interval 1 selects index 0, shown as "1".
    const int values[] = {start, end, interval - 1};
    for (int i = 0; i < 3; ++i) {
        setLabel(header + 1 + i, labels[i], regionTip());
        setCombo(header + 1 + i, numbers, values[i], regionTip());
    }
}

// Returns the address of the flag inside the vectors object, so a caller can both read and toggle
// it. Null means the row is not a header, and CellClicked uses that as its test.
bool* XModflowFlowVectorSettingTable::expandedFlag(int header)
{
    ZModflowFlowVector& v = *m_vectors;
    switch (header) {
    case GeneralHeader: return &v.General_Expanded;
    case SyncHeader: return &v.Sync_Expanded;
    case VectorHeader: return &v.Vector_Expanded;
    case ColumnHeader: return &v.Column_Expanded;
    case RowHeader: return &v.Row_Expanded;
    case LayerHeader: return &v.Layer_Expanded;
    default: return nullptr;
    }
}

// Only changes what is seen: the arrow icon and the hidden rows. The caller stores the flag.
// Setting the icon emits cellChanged for column 0, which ValueChanged ignores.
void XModflowFlowVectorSettingTable::showGroup(int header, bool expanded)
{
    QPixmap icon(expanded ? QStringLiteral(":/images/indicatoropen.png") : QStringLiteral(":/images/indicatorclose.png"));
    item(header, 0)->setData(Qt::DecorationRole, icon);
    for (int row = header + 1; row < groupEnd(header); ++row)
        setRowHidden(row, !expanded);
}

// Only Manual mode enables the date, period, step and layer editors. The mode box itself is left
// enabled in every mode, as it is the way back to Manual. The tips are indexed by mode, so their
// order must follow that of the mode box; a mode outside the list leaves the old tip.
void XModflowFlowVectorSettingTable::applySyncPresentation(int mode)
{
    static const QStringList tips{
        QStringLiteral("The controls of this group are disabled and locked."),
        QStringLiteral("The controls of this group are enabled."),
        QStringLiteral("The controls of this group are disabled and synced \nwith the corresponding controls on the toolbar."),
    };
    if (mode >= 0 && mode < tips.size())
        m_modeBox->setToolTip(tips[mode]);
    const bool manual = mode == ZModflowFlowVector::Manual;
    for (QWidget* editor : {static_cast<QWidget*>(m_dateTime), static_cast<QWidget*>(m_periodBox),
                            static_cast<QWidget*>(m_stepBox), static_cast<QWidget*>(m_layerBox)})
        editor->setEnabled(manual);
}

void XModflowFlowVectorSettingTable::UpdateToolTips()
{
    if (!m_vectors || !m_periodBox)
        return;
    const QString timeTip = QStringLiteral("This is the date/time for which the model result is displayed.");
    item(DateTime, 0)->setToolTip(timeTip);
    const QString periodTip = QStringLiteral("The model result of this \nstress period is displayed.");
    item(Period, 0)->setToolTip(periodTip);
    m_periodBox->setToolTip(periodTip);
    const QString stepTip =
        QStringLiteral("This is the time step of the stress period given above\nfor which the model result is displayed.");
    item(Step, 0)->setToolTip(stepTip);
    m_stepBox->setToolTip(stepTip);
    const QString layerTip = QStringLiteral("This is the model layer for which the model result is displayed.");
    item(Layer, 0)->setToolTip(layerTip);
    m_layerBox->setToolTip(layerTip);
    const QString typeTip = QStringLiteral(
        "Flow vectors may be scaled based on the flow volume, Darcy velocity,\npore velocity, or their logarithmic "
        "variants.");
    item(DataType, 0)->setToolTip(typeTip);
    cellWidget(DataType, 1)->setToolTip(typeTip);
    // The text holds the magnitude range as it is at the time of the call, so this method has to
    // run again for the tip to show a newer range.
    const QString thresholdTip =
        QStringLiteral("A flow vector is displayed only if its magnitude is \nbetween the lower and upper thresholds.")
        + QStringLiteral("\n") + QStringLiteral("The minimum magnitude of the current flow field is %1").arg(settingNumber(m_vectors->m_vmin))
        + QStringLiteral("\n") + QStringLiteral("The maximum magnitude of the current flow field is %1").arg(settingNumber(m_vectors->m_vmax));
    for (int row : {int(LowerThreshold), int(UpperThreshold)})
        for (int column : {0, 1})
            if (QTableWidgetItem* cell = item(row, column))
                cell->setToolTip(thresholdTip);
}

// ---- Editors ----

void XModflowFlowVectorSettingTable::connectEditors()
{
    connect(this, &QTableWidget::cellChanged, this, &T::ValueChanged);
    connect(m_dateTime, &QDateTimeEdit::editingFinished, this, &T::DateTimeEditFinished);
}

// Must mirror connectEditors exactly. Qt does not merge repeated connections, so connecting again
// without this step would run each handler twice for one edit.
void XModflowFlowVectorSettingTable::disconnectEditors()
{
    disconnect(this, &QTableWidget::cellChanged, this, &T::ValueChanged);
    disconnect(m_dateTime, &QDateTimeEdit::editingFinished, this, &T::DateTimeEditFinished);
}

void XModflowFlowVectorSettingTable::fillStepBox()
{
    // Clearing and refilling a combo box moves its current index on the way, to -1 and then to 0.
    // Blocked signals keep those passing values from being taken for a chosen time step.
    const QSignalBlocker blocker(m_stepBox);
    m_stepBox->clear();
    m_stepBox->addItems(oneBasedNumbers(m_grid->discretization->GetNumberOfTimeSteps(m_vectors->stressPeriod)));
    m_stepBox->setCurrentIndex(m_vectors->timeStep);
}

// Brings the date, period, step and layer editors in line with the vectors object after its values
// were changed elsewhere. The counts are read again from the discretization, so the lists follow a
// model whose periods or layers changed. A negative stress period leaves the rows as they are.
void XModflowFlowVectorSettingTable::UpdateTimeRows()
{
    const ModelGrid* grid = m_grid;
    if (!m_vectors || !m_periodBox || m_vectors->stressPeriod < 0)
        return;
    disconnectEditors();
    {
        const QSignalBlocker periods(m_periodBox), layers(m_layerBox);
        m_dateTime->setDateTime(m_vectors->m_currentDateTime);
        m_periodBox->clear();
        m_periodBox->addItems(oneBasedNumbers(grid->discretization->NPER));
        m_periodBox->setCurrentIndex(m_vectors->stressPeriod);
        fillStepBox();
        m_layerBox->clear();
        m_layerBox->addItems(oneBasedNumbers(grid->discretization->NLAY));
        m_layerBox->setCurrentIndex(m_vectors->layer);
    }
    // Repaints by hand, because the boxes were changed while their signals were blocked.
    viewport()->update();
    connectEditors();
}

// A row without a combo box yields 0, the same as its first entry, so call this only for rows that
// have one. An empty box yields -1.
int XModflowFlowVectorSettingTable::comboIndex(int row) const
{
    auto* combo = qobject_cast<XComboBox*>(cellWidget(row, 1));
    return combo ? combo->currentIndex() : 0;
}

// Puts back a refused choice. The signals are blocked so that the restored value is not handled as
// another edit.
void XModflowFlowVectorSettingTable::setComboIndex(int row, int index)
{
    auto* combo = qobject_cast<XComboBox*>(cellWidget(row, 1));
    if (!combo)
        return;
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index);
}

QString XModflowFlowVectorSettingTable::cellText(int row) const
{
    QTableWidgetItem* cell = item(row, 1);
    return cell ? cell->text() : QString();
}

// The flag is raised before the update so that the item finds it set; updateObject alone is used
// where the item may decide for itself whether new vectors are needed.
void XModflowFlowVectorSettingTable::rebuild()
{
    m_item->needsRebuild = true;
    m_item->updateObject(false);
}

// ---- Changes ----

void XModflowFlowVectorSettingTable::CellClicked(int row, int column)
{
    // Rows that are not headers give a null flag and are left alone. The folded state is part of
    // the display's settings, so toggling it marks the project as changed.
    bool* expanded = column == 0 ? expandedFlag(row) : nullptr;
    if (!expanded)
        return;
    *expanded = !*expanded;
    showGroup(row, *expanded);
    m_item->markProjectChanged();
    m_vectors->m_bChanged = true;
}

void XModflowFlowVectorSettingTable::SyncStateChanged(int mode)
{
    // The mode is stored before the item updates, since the update follows the mode. needsRebuild
    // is not raised here.
    m_vectors->Sync = mode;
    applySyncPresentation(mode);
    m_item->updateObject(false);
    m_item->markProjectChanged();
    m_vectors->m_bChanged = true;
}

void XModflowFlowVectorSettingTable::ValueChanged(int row, int column)
{
    // Changes in column 0 are only icons and tips of labels and headers, never values.
    if (column != 1 || !m_vectors || !m_item)
        return;
    m_item->markProjectChanged();
    ZModflowFlowVector& v = *m_vectors;
    v.m_bChanged = true;
    switch (row) {
    case Name: {
        const QString name = cellText(row).trimmed();
        // A blank name is refused and the old one written back. The table's own signals are
        // blocked meanwhile, or setText would call this method again.
        if (name.isEmpty()) {
            UserInteraction::warning(QStringLiteral("The name of the object may not be blank.\n\n"));
            const QSignalBlocker blocker(this);
            item(row, 1)->setText(v.m_qsDisplayName);
            return;
        }
        v.m_qsDisplayName = name;
        m_item->setText(0, name);
        if (m_item->modelItem())
            m_item->modelItem()->ShowData(-1);
        return;
    }
    case Notes: v.m_qsDescription = cellText(row).trimmed(); return;
    case DisplayLayer: {
        auto* slider = qobject_cast<XSliderControl*>(cellWidget(row, 1));
        const int value = slider ? int(slider->value()) : v.m_Layer;
        // The old value is compared before it is overwritten, so a slider that reports an
        // unchanged value costs no rebuild.
        const bool differs = value != v.m_Layer;
        v.m_Layer = value;
        if (differs)
            rebuild();
        return;
    }
    case Popup: {
        auto* check = dynamic_cast<QInt32Item*>(item(row, 1));
        v.ShowPopupText = check && check->value() != 0;
        rebuild();
        return;
    }
    case Mode: SyncStateChanged(comboIndex(row)); return;
    case Period:
    case Step: applyTime(row); return;
    case Layer:
        v.layer = comboIndex(row);
        rebuild();
        return;
    case Opacity: {
        auto* slider = qobject_cast<XSliderControl*>(cellWidget(row, 1));
        v.m_fOpacity = slider ? slider->value() : v.m_fOpacity;
        // Opacity is applied straight to the existing actors and the view is rendered, which
        // avoids rebuilding the arrows. Props that are not actors are skipped.
        if (VModflowFlowVector* visual = m_item->visual()) {
            vtkCollectionSimpleIterator it;
            visual->m_props1->InitTraversal(it);
            // The value is capped at 99, so a slider at 100 sets 0.99 and one at 45 sets 0.45.
            // Below 1.0 VTK goes on treating the actors as translucent.
            while (vtkProp* prop = visual->m_props1->GetNextProp(it))
                if (auto* actor = vtkActor::SafeDownCast(prop))
                    actor->GetProperty()->SetOpacity(std::min(v.m_fOpacity, 99.0) / 100.0);
        }
        if (MapView* view = XItem::viewOf(m_item))
            view->renderNow();
        return;
    }
    case LineWidth: {
        auto* slider = qobject_cast<XSliderControl*>(cellWidget(row, 1));
        v.LineWidth = slider ? int(slider->value()) : v.LineWidth;
        rebuild();
        return;
    }
    case Color: {
        auto* picker = qobject_cast<XColorPicker*>(cellWidget(row, 1));
        if (picker && picker->m_pColorPicker)
            v.color = picker->m_pColorPicker->currentColor();
        rebuild();
        return;
    }
    case DataType:
        v.VectorType = comboIndex(row);
        // The known range belongs to the previous data type. Setting the minimum to the largest
        // double and the maximum to its negative makes an empty range, which the first magnitude
        // compared with it replaces at both ends.
        v.m_vmin = std::numeric_limits<double>::max();
        v.m_vmax = -std::numeric_limits<double>::max();
        rebuild();
        return;
    case VectorSize:
    case LowerThreshold:
    case UpperThreshold: applyNumber(row); return;
    // The rows left over are those of the Column, Row and Layer groups; applyRegion ignores a row
    // that fits none of them.
    default: applyRegion(row); return;
    }
}

// Stores a new period or step and derives the date from them. DateTimeEditFinished goes the other
// way, from a date to its period and step.
void XModflowFlowVectorSettingTable::applyTime(int row)
{
    ZModflowFlowVector& v = *m_vectors;
    const ZModflowDiscretization& dis = *m_grid->discretization;
    if (row == Period) {
        v.stressPeriod = comboIndex(row);
        // Step 9 (index 8) does not exist in a period of 5 steps, so the step falls back to the
        // first; a step that exists in the new period is kept. The step box is refilled only
        // afterwards, because it selects the stored step.
        if (v.timeStep >= dis.GetNumberOfTimeSteps(v.stressPeriod))
            v.timeStep = 0;
        fillStepBox();
    } else {
        v.timeStep = comboIndex(row);
    }
    v.m_currentDateTime = dis.GetTimeStepEndDateTime(v.stressPeriod, v.timeStep);
    {
        const QSignalBlocker blocker(m_dateTime);
        m_dateTime->setDateTime(v.m_currentDateTime);
    }
    rebuild();
}

// Checks the text against the rule of its row before anything is stored. A refused text is
// replaced by the value still in force, with signals blocked so that this is not a new edit.
void XModflowFlowVectorSettingTable::applyNumber(int row)
{
    ZModflowFlowVector& v = *m_vectors;
    const QString text = cellText(row).trimmed();
    const double most = std::numeric_limits<double>::max();
    double* target = nullptr;
    QString refusal;
    bool accepted = false;
    if (row == VectorSize) {
        target = &v.VectorSize;
        accepted = isValidDouble(text, 0.0, most) && text.toDouble() > 0.0;
        refusal = QStringLiteral("Vector size must be > 0\n\n");
    } else if (row == LowerThreshold) {
        target = &v.vLowerThreshold;
        // Each threshold is checked against the other one in force, and equal values pass. With 2
        // and 5 set, a lower threshold of 5 is accepted and one of 6 refused. To move both above
        // the old range, the upper one has to be entered first.
        accepted = isValidDouble(text, -most, most) && text.toDouble() >= 0.0 && v.vUpperThreshold >= 0.0
                   && text.toDouble() <= v.vUpperThreshold;
        refusal = QStringLiteral("Lower threshold must be a number and\nmust be less than the upper threshold.\n\n");
    } else {
        target = &v.vUpperThreshold;
        accepted = isValidDouble(text, -most, most) && text.toDouble() >= 0.0 && v.vLowerThreshold >= 0.0
                   && text.toDouble() >= v.vLowerThreshold;
        refusal = QStringLiteral("Upper threshold must be a number and\nmust be greater than the lower threshold.\n\n");
    }
    if (!accepted) {
        UserInteraction::warning(refusal);
        const QSignalBlocker blocker(this);
        item(row, 1)->setText(settingNumber(*target));
        return;
    }
    const double value = text.toDouble();
    // Numbers are compared, not texts: typing "5.0" over 5 starts no rebuild.
    const bool differs = value != *target;
    *target = value;
    if (differs)
        rebuild();
}

void XModflowFlowVectorSettingTable::applyRegion(int row)
{
    ZModflowFlowVector& v = *m_vectors;
    // Pointers to the fields of each group let one piece of code serve all three. Layer is stored
    // without a rebuild, as its values only matter on the cross section.
    struct Region {
        int header;
        qint32* start;
        qint32* end;
        qint32* interval;
        const char* name;
        bool redraws;
    };
    const Region regions[] = {
        {ColumnHeader, &v.ColumnStart, &v.ColumnEnd, &v.ColumnInterval, "Column", true},
        {RowHeader, &v.RowStart, &v.RowEnd, &v.RowInterval, "Row", true},
        {LayerHeader, &v.LayerStart, &v.LayerEnd, &v.LayerInterval, "Layer", false},
    };
    for (const Region& r : regions) {
        // The distance to the header tells the value: 1 is Start, 2 is End and 3 is Interval. Any
        // other distance means the row belongs to another group.
        const int place = row - r.header;
        if (place < 1 || place > 3)
            continue;
        const int index = comboIndex(row);
        const QString name = QString::fromLatin1(r.name);
        // Start must stay strictly below End, here and in the next test. With Start at index 3 and
        // End at index 9, choosing "10" as Start gives index 9, which is refused, and the box
        // returns to "4". An interval needs no such check: index 0 is stored as 1.
        if (place == 1 && index >= *r.end) {
            UserInteraction::warning(QStringLiteral("%1 Start must be less than %1 End.\n\n").arg(name));
            setComboIndex(row, *r.start);
            return;
        }
        if (place == 2 && index <= *r.start) {
            UserInteraction::warning(QStringLiteral("%1 End must be greater than %1 Start.\n\n").arg(name));
            setComboIndex(row, *r.end);
            return;
        }
        *(place == 1 ? r.start : place == 2 ? r.end : r.interval) = place == 3 ? index + 1 : index;
        if (r.redraws)
            rebuild();
        return;
    }
}

void XModflowFlowVectorSettingTable::DateTimeEditFinished()
{
    ZModflowFlowVector& v = *m_vectors;
    const ZModflowDiscretization& dis = *m_grid->discretization;
    const QDateTime chosen = m_dateTime->dateTime();
    int period = 0, step = 0;
    dis.FindTimeStep(chosen, period, step);
    // FindTimeStep reports a date outside the model through the period: -1 before its start, -2
    // after its end. Nothing has been stored yet, so restoring the editor is enough.
    if (period == -1 || period == -2) {
        UserInteraction::warning(period == -1
                                     ? QStringLiteral("The specified date/time lies before the model start date/time.")
                                     : QStringLiteral("The specified date/time lies after the model end date/time."));
        const QSignalBlocker blocker(m_dateTime);
        m_dateTime->setDateTime(v.m_currentDateTime);
        return;
    }
    // The vectors are built at the object's own date, so any new date asks for a rebuild.
    const bool differs = chosen != v.m_currentDateTime;
    // The date is kept exactly as entered, not moved to the end of its time step as applyTime
    // does. All three values must be stored before UpdateTimeRows, which fills the editors from
    // them.
    v.m_currentDateTime = chosen;
    v.stressPeriod = period;
    v.timeStep = step;
    UpdateTimeRows();
    if (differs)
        m_item->needsRebuild = true;
    // The update runs even for an unchanged date, but without raising needsRebuild.
    m_item->updateObject(false);
    m_item->markProjectChanged();
    v.m_bChanged = true;
}

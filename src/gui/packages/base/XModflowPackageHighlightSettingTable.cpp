/*
 * Shows a package's settings as a table of two collapsible sections, one with the notes and one
 * with the parameter used for highlighting. The package holds the state: the constructor reads the
 * expanded flags and the chosen parameter from it, and CellClicked and ValueChanged write them
 * back. The parameter is kept as a position in the list of choices, so the order of that list
 * matters.
 */
#include "gui/packages/base/XModflowPackageHighlightSettingTable.h"

#include "gui/forms/DataToolVariables.h"
#include "gui/widgets/XComboBox.h"
#include "gui/widgets/XLabelPushButton.h"
#include "core/model/ZModflowPackage.h"
#include "gui/tree/XItem.h"

#include <QHeaderView>
#include <QPixmap>
#include <QSignalBlocker>

namespace {

QPixmap sectionIndicator(bool open)
{
    return QPixmap(open ? QStringLiteral(":/images/indicatoropen.png") : QStringLiteral(":/images/indicatorclose.png"));
}

}  // namespace

XModflowPackageHighlightSettingTable::XModflowPackageHighlightSettingTable(QWidget* parent, XItem* item,
                                                                           const QStringList& highlightChoices)
    : XPropertyTableWidget(parent, item), m_package(item ? ZObjectData::packageOf(item->getData()) : nullptr)
{
    // The rows are set up even without a package, but then they stay unfilled and no signal is
    // connected.
    setUpSettingRows(RowCount);
    if (!m_package)
        return;

    QPixmap blank(QStringLiteral(":/images/indicatornothing.png"));
    setSection(General, QStringLiteral("General"), m_package->General_Expanded);
    SetLabelItem(Notes, 0, QStringLiteral("Notes"), true, &blank, QStringLiteral("notes about this package"));
    m_pNotesWidget = new XLabelPushButton(this, notesSummary(m_package->UserNotes),
                                          QStringLiteral("Click the [...] button to edit \nnotes about this package"), 0);
    setCellWidget(Notes, 1, m_pNotesWidget);
    connect(m_pNotesWidget, &XLabelPushButton::buttonClicked, this, &XPropertyTableWidget::DisplayNotes);
    setRowHidden(Notes, !m_package->General_Expanded);

    setSection(DisplaySettings, QStringLiteral("Display Settings"), m_package->DisplaySettings_Expanded);
    SetLabelItem(HighlightParameter, 0, QStringLiteral("Highlight Parameter"), true, &blank);
    auto* highlight = new XComboBox(this, HighlightParameter, 1);
    highlight->addItems(highlightChoices);
    highlight->setCurrentIndex(m_package->floodFillParameter());
    highlight->setToolTip(QStringLiteral("When double-clicking on a cell, all cells with the same parameter value\n"
                                         "will be filled with a color."));
    setCellWidget(HighlightParameter, 1, highlight);
    setRowHidden(HighlightParameter, !m_package->DisplaySettings_Expanded);

    connect(this, &QTableWidget::cellClicked, this, &XModflowPackageHighlightSettingTable::CellClicked);
    // Connected after the cells are filled, so that filling them does not reach ValueChanged and
    // mark the project as changed.
    connect(this, &QTableWidget::cellChanged, this, &XModflowPackageHighlightSettingTable::ValueChanged);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &XPropertyTableWidget::SectionResized);
}

QStringList XModflowPackageHighlightSettingTable::fieldLabels(ZItemLink* item)
{
    // A null link is passed on as a null object, which the other overload hands to
    // DataToolVariables.
    return fieldLabels(item ? item->getData() : nullptr);
}

QStringList XModflowPackageHighlightSettingTable::fieldLabels(ZObjectData* object)
{
    QStringList labels;
    for (const auto& variable : DataToolVariables::of(object))
        labels << variable.first;
    return labels;
}

void XModflowPackageHighlightSettingTable::setHighlightChoices(const QStringList& choices)
{
    auto* highlight = dynamic_cast<XComboBox*>(cellWidget(HighlightParameter, 1));
    if (!highlight || !m_package)
        return;
    // Clearing and refilling a combo box changes its current index; with its signals blocked, this
    // cannot overwrite the parameter stored in the package.
    const QSignalBlocker quiet(highlight);
    highlight->clear();
    highlight->addItems(choices);
    // A stored position beyond the new list selects nothing: with 3 choices, 2 selects the last
    // one and 5 gives -1, while the package keeps its 5.
    highlight->setCurrentIndex(m_package->floodFillParameter() < choices.size() ? m_package->floodFillParameter() : -1);
}

void XModflowPackageHighlightSettingTable::setSection(int row, const QString& text, bool open)
{
    QPixmap icon = sectionIndicator(open);
    SetLabelItem(row, 0, text, true, &icon);
    // The item exists only after SetLabelItem, so the background has to come second.
    item(row, 0)->setBackground(QColor(240, 240, 240));
    setSpan(row, 0, 1, 2);
}

void XModflowPackageHighlightSettingTable::CellClicked(int row, int column)
{
    if (column != 0 || !m_package || (row != General && row != DisplaySettings))
        return;
    bool& expanded = row == General ? m_package->General_Expanded : m_package->DisplaySettings_Expanded;
    expanded = !expanded;
    item(row, 0)->setData(Qt::DecorationRole, sectionIndicator(expanded));
    // Each section has a single setting, which must stay directly below its header for this to
    // hide the right row. The new icon changes column 0, which ValueChanged ignores, so folding a
    // section does not mark the project as changed there.
    setRowHidden(row + 1, !expanded);
}

void XModflowPackageHighlightSettingTable::ValueChanged(int row, int column)
{
    if (column != 1 || !m_package)
        return;
    // A change in column 1 marks the project whatever its row; only the highlight row goes on to
    // store a parameter.
    m_package->markProjectChanged();
    if (row != HighlightParameter)
        return;
    if (auto* highlight = dynamic_cast<XComboBox*>(cellWidget(row, column))) {
        // The parameter is stored before the item is updated, so the update already finds the new
        // choice.
        m_package->setFloodFillParameter(highlight->currentIndex());
        if (m_pItem)
            m_pItem->updateObject(true);
    }
}

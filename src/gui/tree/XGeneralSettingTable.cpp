/*
 * Builds a two-column setting table whose first row folds the rest, and handles the renaming of
 * its object. A subclass fills the rows with the label and edit helpers and passes a name edit to
 * renameFromRow, which has acceptedName check the text before data and tree entry change.
 */
#include "gui/tree/XGeneralSettingTable.h"

#include "core/tree/ZObjectData.h"
#include "gui/tree/XItem.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QPixmap>

XGeneralSettingTable::XGeneralSettingTable(XItem* item, QWidget* parent, int rowCount)
    : XPropertyTableWidget(parent, item)
{
    setUpSettingRows(rowCount);

    QPixmap open(":/images/indicatoropen.png");
    SetLabelItem(0, 0, "General", true, &open);
    this->item(0, 0)->setBackground(QColor(240, 240, 240));
    setSpan(0, 0, 1, 2);
    connect(this, &QTableWidget::cellClicked, this, &XGeneralSettingTable::CellClicked);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &XPropertyTableWidget::SectionResized);
}

void XGeneralSettingTable::setLabelRow(int row, const QString& text, const QString& toolTip)
{
    QPixmap blank(":/images/indicatornothing.png");
    SetLabelItem(row, 0, text, true, &blank, toolTip);
    setRowHeight(row, 26);
}

void XGeneralSettingTable::setEditableItem(int row, int column, const QString& text)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
    setItem(row, column, cell);
}

void XGeneralSettingTable::CellClicked(int row, int column)
{
    // Only the section cell folds. Rows are hidden, not removed, so their contents and indexes
    // survive.
    if (row != 0 || column != 0)
        return;
    m_bFolded = !m_bFolded;
    item(0, 0)->setData(Qt::DecorationRole, QPixmap(m_bFolded ? ":/images/indicatorclose.png"
                                                              : ":/images/indicatoropen.png"));
    for (int r = 1; r < rowCount(); ++r)
        setRowHidden(r, m_bFolded);
}

// Does nothing without an item or its data. The simplified text is what gets stored, so "  North
// view " becomes "North view" in both the data and the caption.
void XGeneralSettingTable::renameFromRow(int row)
{
    ZObjectData* data = m_pItem ? m_pItem->getData() : nullptr;
    if (!data)
        return;
    const QString name = acceptedName(row, data->m_qsDisplayName);
    if (name.isEmpty())
        return;
    data->m_qsDisplayName = name;
    m_pItem->setCaption(name);
    m_pItem->updateObject(false);
}

QString XGeneralSettingTable::acceptedName(int row, const QString& current)
{
    const QString name = item(row, 1) ? item(row, 1)->text().simplified() : QString();
    if (!name.isEmpty())
        return name;
    QMessageBox::warning(this, QString(), "The name of the object may not be blank.\n\n");
    // Putting the old name back would otherwise emit a cell change and be taken for another edit.
    // The earlier blocking state is restored, not simply switched off.
    const bool blocked = blockSignals(true);
    item(row, 1)->setText(current);
    blockSignals(blocked);
    return QString();
}

/*
 * Fills a fixed table of three rows from the layer and folds the two lower ones when the heading
 * is clicked. The fold state is kept in the layer's General_Expanded, so a table built later
 * starts as the last one was left. The URL and credits are read only in the constructor.
 */
#include "gui/maps/XOSMPropertyTable.h"

#include "gui/maps/XOSMItem.h"
#include "core/maps/ZOSM.h"

#include <QHeaderView>
#include <QPixmap>

XOSMPropertyTable::XOSMPropertyTable(XOSMItem* item, QWidget* parent)
    : XPropertyTableWidget(parent, item), m_osmItem(item)
{
    setColumnCount(2);
    setRowCount(3);
    setHorizontalHeaderLabels({"Property", "Value"});
    setColumnWidth(0, 130);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft);
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::NoSelection);
    setWordWrap(true);
    const ZOSM* layer = item->layer();
    const bool open = layer->General_Expanded;
    QPixmap heading(open ? ":/images/indicatoropen.png" : ":/images/indicatorclose.png");
    SetLabelItem(0, 0, "Map Data", true, &heading);
    this->item(0, 0)->setBackground(QColor(240, 240, 240));
    // The heading covers both columns, so a click on its right part is also reported as column 0,
    // which CellClicked() tests for.
    setSpan(0, 0, 1, 2);
    QPixmap blank(":/images/indicatornothing.png");
    SetLabelItem(1, 0, "Server URL Schema", open, &blank);
    SetLabelItem(1, 1, layer->serverURL.simplified(), open, nullptr);
    SetLabelItem(2, 0, "Credits", open, &blank);
    SetLabelItem(2, 1, layer->comments.simplified(), open, nullptr);
    connect(this, &QTableWidget::cellClicked, this, &XOSMPropertyTable::CellClicked);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &XPropertyTableWidget::SectionResized);
    hide();
    m_bInitialized = true;
}

void XOSMPropertyTable::CellClicked(int row, int column)
{
    if (row != 0 || column != 0)
        return;
    ZOSM* layer = m_osmItem->layer();
    layer->General_Expanded = !layer->General_Expanded;
    const bool open = layer->General_Expanded;
    item(0, 0)->setData(Qt::DecorationRole,
                        QPixmap(open ? ":/images/indicatoropen.png" : ":/images/indicatorclose.png"));
    // Starts at 1 because the heading must stay visible: it is the only place to unfold the
    // section again.
    for (int r = 1; r < rowCount(); ++r)
        setRowHidden(r, !open);
}

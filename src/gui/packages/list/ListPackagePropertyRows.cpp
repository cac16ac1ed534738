/*
 * Writes the edited package's rows for one picked cell into the property table. install hands
 * AppendCellProperties to XModflowPropertyTable; the function then asks the package for the cell's
 * rows, lets PackageWords name them and fills the table from *row on. *row ends just below the
 * last row written, so the caller can continue there.
 */
#include "gui/packages/list/ListPackagePropertyRows.h"

#include "gui/widgets/XPropertyTableWidget.h"
#include "gui/model/XModflowPropertyTable.h"
#include "core/model/ZModflowPackage.h"
#include "gui/packages/base/PackageWords.h"

#include <QIcon>
#include <QPixmap>

#include <algorithm>

namespace ListPackagePropertyRows {

namespace {

const QColor kListHeaderBackground(Qt::yellow);
const QColor kListInstanceBackground(255, 240, 187);
const QColor kListNoneBackground(245, 245, 245);

}  // namespace

void AppendCellProperties(ZObjectData* object, int, int cellIndex, QTableWidget* table, int* row, bool open)
{
    ZModflowPackage* package = ZObjectData::packageOf(object);
    auto* properties = dynamic_cast<XPropertyTableWidget*>(table);
    if (!package || !properties || !row)
        return;
    QList<CellPropertyRow> rows = package->CellInfoRows(cellIndex);
    for (CellPropertyRow& r : rows)
        PackageWords::nameRow(*package, r);
    // Without rows both the table and *row stay as they were.
    if (rows.isEmpty())
        return;
    QPixmap member = QIcon(QStringLiteral(":/images/indicatornothing.png")).pixmap(16, 16);
    // The table only grows: with 10 rows, *row at 8 and 5 new rows it gets 13, while a longer
    // table keeps its length.
    table->setRowCount(std::max(table->rowCount(), *row + rows.size()));
    for (const CellPropertyRow& r : rows) {
        const int at = (*row)++;
        using Kind = CellPropertyRow::Kind;
        if (r.kind == Kind::Header) {
            // The header passes true where the other rows pass open, so it does not depend on the
            // section's state; only its icon does.
            properties->SetLabelItem(at, 0, r.label, true, nullptr, r.toolTip);
            table->item(at, 0)->setIcon(QIcon(open ? QStringLiteral(":/images/indicatoropen.png")
                                                   : QStringLiteral(":/images/indicatorclose.png")));
            table->item(at, 0)->setBackground(kListHeaderBackground);
            table->setSpan(at, 0, 1, 2);
        } else if (r.kind == Kind::Instance || r.kind == Kind::None) {
            properties->SetLabelItem(at, 0, r.label, open, &member, r.toolTip);
            table->item(at, 0)->setBackground(r.kind == Kind::Instance ? kListInstanceBackground : kListNoneBackground);
            // These rows have a label but no value, so the label takes both columns.
            table->setSpan(at, 0, 1, 2);
        } else {
            properties->SetLabelItem(at, 0, r.label, open, &member, r.labelToolTip);
            properties->SetLabelItem(at, 1, r.value, open, nullptr, r.toolTip);
            if (r.greyed)
                for (int column : {0, 1})
                    table->item(at, column)->setForeground(QColor(Qt::gray));
        }
    }
}

void install()
{
    XModflowPropertyTable::setObjectRows(AppendCellProperties);
}

}  // namespace ListPackagePropertyRows

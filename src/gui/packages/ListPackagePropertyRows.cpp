#include "packages/ListPackagePropertyRows.h"

#include "common/XPropertyTableWidget.h"
#include "model/XModflowPropertyTable.h"
#include "model/ZModflowData.h"
#include "packages/ZModflowArealPackage.h"
#include "packages/ZModflowListPackageBase.h"
#include "packages/ZModflowRESPackage.h"
#include "packages/ZModflowSFR2Package.h"
#include "packages/ZModflowSTRPackage.h"
#include "packages/ZModflowSUBPackage.h"

#include <QIcon>
#include <QPixmap>

#include <algorithm>

namespace ListPackagePropertyRows {

namespace {

const QColor kListHeaderBackground(Qt::yellow);
const QColor kListInstanceBackground(255, 240, 187);
const QColor kListNoneBackground(245, 245, 245);

}  // namespace

void AppendCellProperties(ZObjectData* object, int, int cellIndex, QTableWidget* table, int* row)
{
    auto* package = dynamic_cast<ZModflowPackage*>(object);
    auto* properties = dynamic_cast<XPropertyTableWidget*>(table);
    if (!package || !properties || !row)
        return;
    auto* areal = dynamic_cast<ZModflowArealPackage*>(package);
    auto* interbeds = dynamic_cast<ZModflowSUBPackage*>(package);
    QList<CellPropertyRow> rows;
    if (auto* records = dynamic_cast<ZModflowListPackageBase*>(package))
        rows = records->CellInfoRows(cellIndex);
    else if (auto* reservoirs = dynamic_cast<ZModflowRESPackage*>(package))
        rows = reservoirs->CellInfoRows(cellIndex);
    else if (auto* streams = dynamic_cast<ZModflowSTRPackage*>(package))
        rows = streams->CellInfoRows(cellIndex);
    else if (areal)
        rows = areal->CellInfoRows(cellIndex);
    else if (auto* routing = dynamic_cast<ZModflowSFR2Package*>(package))
        rows = routing->CellInfoRows(cellIndex);
    else if (interbeds)
        rows = interbeds->CellInfoRows(cellIndex);
    if (rows.isEmpty())
        return;
    const bool open =
        !package->model || package->model->propertyTableExpanded.value(QStringLiteral("CurrentPropertyExpanded"), true);
    QPixmap member = QIcon(QStringLiteral(":/images/indicatornothing.png")).pixmap(16, 16);
    table->setRowCount(std::max(table->rowCount(), *row + rows.size()));
    for (const CellPropertyRow& r : rows) {
        const int at = (*row)++;
        using Kind = CellPropertyRow::Kind;
        if (r.kind == Kind::Header) {
            properties->SetLabelItem(at, 0, r.label, true, nullptr, r.toolTip);
            table->item(at, 0)->setIcon(QIcon(open ? QStringLiteral(":/images/indicatoropen.png")
                                                   : QStringLiteral(":/images/indicatorclose.png")));
            table->item(at, 0)->setBackground(kListHeaderBackground);
            table->setSpan(at, 0, 1, 2);
        } else if (r.kind == Kind::Instance || r.kind == Kind::None) {
            properties->SetLabelItem(at, 0, r.label, open, &member, r.toolTip);
            table->item(at, 0)->setBackground(r.kind == Kind::Instance ? kListInstanceBackground : kListNoneBackground);
            table->setSpan(at, 0, 1, 2);
        } else {
            // An array's row explains the array on both cells; a record's field only on its value.
            properties->SetLabelItem(at, 0, r.label, open, &member, areal || interbeds ? r.toolTip : r.labelToolTip);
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

#include "common/TableDialogSteps.h"

#include "common/MessageFunctions.h"
#include "common/XBaseTableModel.h"
#include "common/XTableView.h"

#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>

#include <algorithm>

void TableDialogSteps::setUpRowEditing(XTableView* view)
{
    view->setAlternatingRowColors(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                          | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    view->horizontalHeader()->setStretchLastSection(true);
}

void TableDialogSteps::applyColumnWidths(XTableView* view, const XBaseTableModel& model)
{
    for (int column = 0; column < model.m_ColumnWidths.size(); ++column)
        view->setColumnWidth(column, model.m_ColumnWidths.at(column));
}

QList<int> TableDialogSteps::rowsToDelete(XTableView* view, const QSortFilterProxyModel& proxy,
                                          const std::function<bool(const QString&)>& ask)
{
    const QModelIndexList selected = view->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return {};
    const QString question =
        selected.size() == 1
            ? QCoreApplication::translate("TableDialogSteps", "Delete the selected row?\n")
            : QCoreApplication::translate("TableDialogSteps", "Delete the selected %1 rows?\n").arg(selected.size());
    if (!ask(question))
        return {};
    QList<int> rows;
    for (const QModelIndex& index : selected)
        rows << proxy.mapToSource(index).row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

TableDialogSteps::FileWrite TableDialogSteps::writeFile(const QString& name, const QByteArray& text)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return FileWrite::NotOpened;
    if (file.write(text) != text.size() || !file.flush())
        return FileWrite::Incomplete;
    file.close();
    return FileWrite::Written;
}

void TableDialogSteps::writeFileAndReport(QWidget* parent, const QString& name, const QByteArray& text,
                                          const QString& incomplete, const QString& saved)
{
    const FileWrite written = writeFile(name, text);
    if (written == FileWrite::Incomplete)
        showMessageBox(incomplete, parent);
    else if (written == FileWrite::Written)
        showInformation(saved);
}

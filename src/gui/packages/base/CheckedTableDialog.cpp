/*
 * Fills a table from text rows and checks its value cells, either one at a time as the current
 * cell moves or all together in checkAllCells. Both ways go through checkCell, which asks the
 * derived dialog's cellProblem for a message. A failed check moves the current cell, so the
 * callers here disconnect the cell signal around it and connect it again afterwards.
 */
#include "gui/packages/base/CheckedTableDialog.h"

#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/XTableWidget.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableWidgetItem>
#include <QVBoxLayout>

CheckedTableDialog::CheckedTableDialog(QWidget* parent, const QString& settingsFile)
    : XTableStateDialog(parent, 1, settingsFile)
{
    m_bSilentClose = true;
}

void CheckedTableDialog::buildForm(const QStringList& headings, QPushButton* leading)
{
    auto* layout = new QVBoxLayout(this);
    table = new XTableWidget(this);
    table->setObjectName(QStringLiteral("table"));
    table->setColumnCount(headings.size());
    table->setHorizontalHeaderLabels(headings);
    table->verticalHeader()->hide();
    layout->addWidget(table);
    auto* buttons = new QHBoxLayout;
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    QFont font(QStringLiteral("Segoe UI"), 9);
    pbOK = new QPushButton(tr("&OK"), this);
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbOK->setDefault(true);
    pbCancel = new QPushButton(tr("&Cancel"), this);
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    // A null leading button is skipped; otherwise it stands before OK.
    for (QPushButton* button : {leading, pbOK, pbCancel}) {
        if (!button)
            continue;
        button->setFont(font);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    m_stateTable = table;
    connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this, &CheckedTableDialog::HorizontalHeaderClicked);
    connect(pbOK, &QPushButton::clicked, this, &CheckedTableDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &CheckedTableDialog::reject);
}

// The row must already exist in the table. Value i goes to column i + 1: row 0 with two values
// shows 1 in column 0 and the values in columns 1 and 2.
void CheckedTableDialog::setRow(int row, const QStringList& values)
{
    auto* number = new QTableWidgetItem(QString::number(row + 1));
    number->setFlags(Qt::ItemIsEnabled);
    table->setItem(row, 0, number);
    for (int i = 0; i < values.size(); ++i)
        table->setItem(row, i + 1, new QTableWidgetItem(values.at(i)));
    table->setRowHeight(row, 22);
}

QString CheckedTableDialog::cellText(int row, int column) const
{
    // A cell that never got an item reads as empty text, so it is checked like a blank one.
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text().simplified() : QString();
}

bool CheckedTableDialog::checkCell(int row, int column)
{
    // Row -1 means no cell and column 0 holds the row number, so both pass unchecked.
    if (row < 0 || column < 1)
        return true;
    const QString problem = cellProblem(column, cellText(row, column));
    if (problem.isEmpty())
        return true;
    showMessageBox(problem, this);
    table->setCurrentCell(row, column);
    return false;
}

void CheckedTableDialog::connectCellCheck(bool on)
{
    // Disconnecting first keeps repeated calls from stacking connections, which would run the
    // check several times for one move.
    disconnect(table, &QTableWidget::currentCellChanged, this, &CheckedTableDialog::currentCellChanged);
    if (on)
        connect(table, &QTableWidget::currentCellChanged, this, &CheckedTableDialog::currentCellChanged);
}

void CheckedTableDialog::currentCellChanged(int, int, int previousRow, int previousColumn)
{
    if (previousRow < 0 || previousColumn < 0)
        return;
    // checkCell may set the current cell back, and with the signal connected that move would enter
    // this slot again.
    connectCellCheck(false);
    checkCell(previousRow, previousColumn);
    connectCellCheck(true);
}

bool CheckedTableDialog::checkAllCells()
{
    connectCellCheck(false);
    bool passed = true;
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 1; column < table->columnCount(); ++column)
            passed = checkCell(row, column) && passed;
    connectCellCheck(true);
    return passed;
}

#include "gui/forms/IntegerRecordTable.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

IntegerRecordTable::IntegerRecordTable(const QList<Column>& columns, QWidget* parent)
    : QTableWidget(0, int(columns.size()), parent), m_columns(columns)
{
    for (int column = 0; column < columns.size(); ++column) {
        auto* header = new QTableWidgetItem(columns.at(column).title);
        header->setToolTip(columns.at(column).tip);
        setHorizontalHeaderItem(column, header);
    }
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void IntegerRecordTable::setRecords(const QList<Record>& records)
{
    setRowCount(0);
    for (const Record& record : records)
        appendRecord(record);
}

void IntegerRecordTable::appendRecord(const Record& record)
{
    const int row = rowCount();
    insertRow(row);
    for (int column = 0; column < m_columns.size(); ++column) {
        const Column& form = m_columns.at(column);
        const int value = record.value(column, form.minimum);
        auto* box = new QSpinBox(this);
        // A value of the file outside the usual range is shown as it is, not clipped.
        box->setRange(std::min(form.minimum, value), std::max(form.maximum, value));
        box->setSpecialValueText(form.notGiven);
        box->setValue(value);
        box->setEnabled(form.editable);
        box->setToolTip(form.tip);
        box->setFrame(false);
        box->installEventFilter(this);
        setCellWidget(row, column, box);
    }
}

QSpinBox* IntegerRecordTable::field(int row, int column) const
{
    return qobject_cast<QSpinBox*>(cellWidget(row, column));
}

QList<IntegerRecordTable::Record> IntegerRecordTable::records() const
{
    QList<Record> shown;
    for (int row = 0; row < rowCount(); ++row) {
        Record record;
        for (int column = 0; column < m_columns.size(); ++column)
            record << field(row, column)->value();
        shown << record;
    }
    return shown;
}

bool IntegerRecordTable::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* box = qobject_cast<QSpinBox*>(watched);
        if (box && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            box->interpretText();
            setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn)
        for (int row = 0; row < rowCount(); ++row)
            for (int column = 0; column < columnCount(); ++column)
                if (cellWidget(row, column) == watched)
                    setCurrentCell(row, column);
    return QTableWidget::eventFilter(watched, event);
}

void IntegerRecordTable::removeCurrentRecord()
{
    if (currentRow() >= 0)
        removeRow(currentRow());
}

int IntegerRecordTable::largestOf(int column) const
{
    int largest = 0;
    for (const Record& record : records())
        largest = std::max(largest, record.value(column));
    return largest;
}

void IntegerRecordTable::placeInGroup(QGroupBox* group, QPushButton* add, QPushButton* remove)
{
    connect(remove, &QPushButton::clicked, this, &IntegerRecordTable::removeCurrentRecord);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(this);
    layout->addLayout(buttons);
}

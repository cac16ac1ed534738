/*
 * Re-sends each value change, whether typed or set by code, as cellChanged for the row and column
 * given at construction.
 */
#include "gui/widgets/XSpinBox.h"

#include <QTableWidget>

XSpinBox::XSpinBox(QTableWidget* table, int row, int column)
    : QSpinBox(table), m_nRow(row), m_nColumn(column)
{
    connect(this, QOverload<int>::of(&QSpinBox::valueChanged), this, &XSpinBox::currentChanged);
    if (table)
        connect(this, &XSpinBox::cellChanged, table, &QTableWidget::cellChanged);
}

void XSpinBox::currentChanged(int) { emit cellChanged(m_nRow, m_nColumn); }

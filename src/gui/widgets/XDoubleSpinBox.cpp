/*
 * Reports value changes as cellChanged with the row and column given at construction. These are
 * not updated afterwards, so moving the table's rows leaves them behind.
 */
#include "gui/widgets/XDoubleSpinBox.h"

#include <QTableWidget>

XDoubleSpinBox::XDoubleSpinBox(QTableWidget* table, int row, int column)
    : QDoubleSpinBox(table), m_nRow(row), m_nColumn(column)
{
    connect(this, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &XDoubleSpinBox::currentChanged);
    if (table)
        connect(this, &XDoubleSpinBox::cellChanged, table, &QTableWidget::cellChanged);
}

void XDoubleSpinBox::currentChanged(double) { emit cellChanged(m_nRow, m_nColumn); }

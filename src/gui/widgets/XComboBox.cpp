#include "gui/widgets/XComboBox.h"

#include <QTableWidget>

XComboBox::XComboBox(QTableWidget* table, int row, int column)
    : QComboBox(table), m_nRow(row), m_nColumn(column)
{
    setMaxVisibleItems(30);
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &XComboBox::currentChanged);
    if (table)
        connect(this, &XComboBox::cellChanged, table, &QTableWidget::cellChanged);
}

void XComboBox::currentChanged(int) { emit cellChanged(m_nRow, m_nColumn); }

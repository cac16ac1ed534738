/*
 * Re-sends the button's release as cellChanged with the row and column given at construction; a
 * parent that is no QTableWidget is accepted and simply gets no signal.
 */
#include "gui/widgets/XPushButton.h"

#include <QTableWidget>

XPushButton::XPushButton(QWidget* table, int row, int column, const QString& text)
    : QPushButton(text, table), m_nRow(row), m_nColumn(column)
{
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::released, this, &XPushButton::buttonReleased);
    if (auto* tableWidget = qobject_cast<QTableWidget*>(table))
        connect(this, &XPushButton::cellChanged, tableWidget, &QTableWidget::cellChanged);
}

void XPushButton::buttonReleased() { emit cellChanged(m_nRow, m_nColumn); }

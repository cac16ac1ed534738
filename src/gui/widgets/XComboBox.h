#pragma once

#include <QComboBox>

class QTableWidget;

// Combo box living in a table cell: every change of the current index makes the table emit
// cellChanged(row, column), so the table handles item and widget cells in one slot.
class XComboBox : public QComboBox
{
    Q_OBJECT
public:
    XComboBox(QTableWidget* table, int row, int column);

    int row() const { return m_nRow; }
    int column() const { return m_nColumn; }

signals:
    void cellChanged(int row, int column);

public slots:
    void currentChanged(int index);

private:
    int m_nRow;
    int m_nColumn;
};

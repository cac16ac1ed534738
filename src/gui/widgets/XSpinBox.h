#pragma once

#include <QSpinBox>

class QTableWidget;

// Integer spin box living in a table cell; a value change makes the table emit cellChanged.
class XSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    XSpinBox(QTableWidget* table, int row, int column);

signals:
    void cellChanged(int row, int column);

public slots:
    void currentChanged(int value);

private:
    int m_nRow;
    int m_nColumn;
};

#pragma once

#include <QDoubleSpinBox>

class QTableWidget;

// Double spin box living in a table cell; a value change makes the table emit cellChanged.
class XDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    XDoubleSpinBox(QTableWidget* table, int row, int column);

signals:
    void cellChanged(int row, int column);

public slots:
    void currentChanged(double value);

private:
    int m_nRow;
    int m_nColumn;
};

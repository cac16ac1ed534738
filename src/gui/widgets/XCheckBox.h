#pragma once

#include <QWidget>

class QCheckBox;
class QTableWidget;

// A check box alone in a table cell; toggling it makes the table emit cellChanged(row, column).
class XCheckBox : public QWidget
{
    Q_OBJECT
public:
    XCheckBox(QTableWidget* table, int row, int column, const QString& text);

    QCheckBox* m_pCheckBox;
    int m_nRow;
    int m_nColumn;

signals:
    void cellChanged(int row, int column);

public slots:
    void currentChanged(int state);
};

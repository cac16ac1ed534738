#pragma once

#include <QPushButton>

// Push button in a table cell; a release makes the table emit cellChanged(row, column).
class XPushButton : public QPushButton
{
    Q_OBJECT
public:
    XPushButton(QWidget* table, int row, int column, const QString& text);

signals:
    void cellChanged(int row, int column);

private slots:
    void buttonReleased();

private:
    int m_nRow;
    int m_nColumn;
};

#pragma once

#include <QWidget>

class QDoubleSpinBox;
class QPushButton;
class QTableWidget;

// A double spin box with a "..." button in a table cell. The table learns of a new value only
// when editing finishes (cellChanged), the button is reported by buttonReleased().
class XDoubleSpinBoxPushButton : public QWidget
{
    Q_OBJECT
public:
    XDoubleSpinBoxPushButton(QTableWidget* table, int row, int column, double value, double minimum,
                             double maximum);

    void setValue(double value);

    QDoubleSpinBox* m_pSpinBox;
    QPushButton* m_pButton;
    int m_nRow;
    int m_nColumn;

signals:
    void buttonReleased();
    void cellChanged(int row, int column);

public slots:
    void ValueChanged();
};

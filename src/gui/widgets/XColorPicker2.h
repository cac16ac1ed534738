#pragma once

#include <QColor>
#include <QWidget>

class QCheckBox;
class QTableWidget;
class QtColorPicker;

// A show/hide check box with a colour picker in a table cell; either change makes the table emit
// cellChanged(row, column), a click on the picker cellClicked(row, column).
class XColorPicker2 : public QWidget
{
    Q_OBJECT
public:
    XColorPicker2(QTableWidget* table, int row, int column, QColor color, bool checked);

    int m_nRow;
    int m_nColumn;
    QtColorPicker* m_pColorPicker;
    QCheckBox* m_pCheckBox;

signals:
    void valueChanged(int row, int column);
    void clicked2(int row, int column);

public slots:
    void ValueChangedSlot();
    void XcolorChanged(const QColor& color);
    void clickedSlot();
};

#pragma once

#include <QColor>
#include <QWidget>

class QTableWidget;
class QtColorPicker;

// A colour picker in a table cell: a new colour makes the table emit cellChanged(row, column),
// a click on the button cellClicked(row, column).
class XColorPicker : public QWidget
{
    Q_OBJECT
public:
    XColorPicker(QTableWidget* table, int row, int column, QColor color);

    void setCurrentColor(QColor color);

    int m_nRow;
    int m_nColumn;
    QtColorPicker* m_pColorPicker;

signals:
    void valueChanged(int row, int column);
    void clicked2(int row, int column);

public slots:
    void XcolorChanged(const QColor& color);
    void clickedSlot();
};

#pragma once

#include <QWidget>

class QCheckBox;
class QDoubleSpinBox;
class QTableWidget;

// A check box with a number field in a table cell. Toggling the box or finishing an edit of the
// number makes the table emit cellChanged(row, column), unless the widget is read-only.
class XCheckDoubleSpinBox : public QWidget
{
    Q_OBJECT
public:
    XCheckDoubleSpinBox(QTableWidget* table, int row, int column, bool checked, double value,
                        bool readOnly, double minimum, double maximum);

    virtual void SetEnabled(bool enabled);
    virtual void SetText(QString text);

    bool m_bReadOnly;
    QDoubleSpinBox* m_pSpinBox;
    QCheckBox* m_pCheckBox;
    int m_nRow;
    int m_nColumn;

signals:
    void cellChanged(int row, int column);

public slots:
    void ValueChanged();
};

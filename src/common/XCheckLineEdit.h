#pragma once

#include <QWidget>

class QCheckBox;
class QDoubleValidator;
class QLineEdit;
class QTableWidget;

// A check box with a free number field (any double, scientific notation allowed) in a table cell.
// Toggling the box or finishing an edit makes the table emit cellChanged, unless read-only.
class XCheckLineEdit : public QWidget
{
    Q_OBJECT
public:
    XCheckLineEdit(QTableWidget* table, int row, int column, bool checked, double value, bool readOnly);

    virtual void SetEnabled(bool enabled);
    virtual void SetText(QString text);
    // Up to 15 significant digits, upper-case exponent when one is used.
    void SetValue(double value);

    bool m_bReadOnly;
    QLineEdit* m_pLineEdit;
    QCheckBox* m_pCheckBox;
    QDoubleValidator* m_pValidator;
    int m_nRow;
    int m_nColumn;

signals:
    void cellChanged(int row, int column);

public slots:
    void ValueChanged();
};

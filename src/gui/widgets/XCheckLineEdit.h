#pragma once

#include "gui/widgets/XCheckFieldWidget.h"

class QDoubleValidator;
class QLineEdit;

// A check box with a free number field (any double, scientific notation allowed) in a table cell.
class XCheckLineEdit : public XCheckFieldWidget
{
    Q_OBJECT
public:
    XCheckLineEdit(QTableWidget* table, int row, int column, bool checked, double value, bool readOnly);

    // Up to 15 significant digits, upper-case exponent when one is used.
    void SetValue(double value);
    // The field's number; 0 when the text is no number.
    double value() const;

    QLineEdit* m_pLineEdit;
    QDoubleValidator* m_pValidator;
};

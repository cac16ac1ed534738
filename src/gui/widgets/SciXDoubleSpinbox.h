#pragma once

#include "gui/widgets/XDoubleSpinBox.h"

// Double spin box that shows its value in scientific notation when that is shorter
// (general format, 6 significant digits, upper-case exponent) and accepts typed exponents.
class SciXDoubleSpinbox : public XDoubleSpinBox
{
    Q_OBJECT
public:
    SciXDoubleSpinbox(QTableWidget* table, int row, int column, int decimals);

    int givenDecimals() const { return m_nDecimals; }

    QValidator::State validate(QString& text, int& position) const override;
    double valueFromText(const QString& text) const override;
    QString textFromValue(double value) const override;

private:
    int m_nDecimals;
};

/*
 * Replaces the spin box's conversions between text and number with general-format ones; the
 * decimals passed in are only stored and do not shape the text.
 */
#include "gui/widgets/SciXDoubleSpinbox.h"

#include <QDoubleValidator>

SciXDoubleSpinbox::SciXDoubleSpinbox(QTableWidget* table, int row, int column, int decimals)
    : XDoubleSpinBox(table, row, column), m_nDecimals(decimals)
{
}

QValidator::State SciXDoubleSpinbox::validate(QString& text, int& position) const
{
    // The limits are read on each call, so later range changes apply.
    QDoubleValidator validator(minimum(), maximum(), 99);
    validator.setNotation(QDoubleValidator::ScientificNotation);
    return validator.validate(text, position);
}

double SciXDoubleSpinbox::valueFromText(const QString& text) const
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // Unreadable text counts as 0.
    return ok ? value : 0.0;
}

QString SciXDoubleSpinbox::textFromValue(double value) const
{
    // 1234567 shows as 1.23457E+06, 0.5 as 0.5.
    return QString::number(value, 'G', 6);
}

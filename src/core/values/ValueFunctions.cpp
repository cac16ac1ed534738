#include "core/values/ValueFunctions.h"

#include <QDoubleValidator>
#include <QIntValidator>
#include <QRegularExpression>

#include <cmath>
#include <limits>

bool isAlmostEqual(double a, double b, double relTol, double absTol, int mode)
{
    if (a == b)
        return true;
    const double d = std::fabs(a - b);
    const auto within = [&](double reference) { return d <= std::fabs(relTol * reference); };
    bool relative = false;
    switch (mode) {
    case 0: relative = within(b); break;
    case 1: relative = within(a) && within(b); break;
    case 2: relative = within(a) || within(b); break;
    case 3: relative = within((a + b) / 2.0); break;
    default: return false;
    }
    return relative || d <= std::fabs(absTol);
}

bool isInsideRectangle(double x, double y, double xmin, double ymin, double xmax, double ymax)
{
    return !(x < xmin || x > xmax || y < ymin || y > ymax);
}

bool isDigits(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("\\A\\d*\\z"));
    return digits.match(text).hasMatch();
}

bool isInteger(const QString& text)
{
    static const QRegularExpression integer(QStringLiteral("\\A[-+]?\\d*\\z"));
    return integer.match(text).hasMatch();
}

static bool acceptableDouble(QString text, double min, double max)
{
    QDoubleValidator validator(min, max, 99);
    validator.setNotation(QDoubleValidator::ScientificNotation);
    int position = 0;
    return validator.validate(text, position) == QValidator::Acceptable;
}

bool isValidDouble(const QString& text, double min, double max)
{
    return acceptableDouble(text.simplified(), min, max);
}

bool isValueInRange(double value, double min, double max)
{
    return acceptableDouble(QString::number(value, 'g', 12), min, max);
}

bool isValidInt(const QString& text, int min, int max)
{
    QString simplified = text.simplified();
    QIntValidator validator(min, max);
    int position = 0;
    return validator.validate(simplified, position) == QValidator::Acceptable;
}

bool isPositiveDouble(const QString& text, double max)
{
    return isValidDouble(text, 0.0, max) && QLocale().toDouble(text.simplified()) > 0.0;
}

double toDoubleOrZero(const QString& text)
{
    const double limit = std::numeric_limits<double>::max();
    if (!isValidDouble(text, -limit, limit))
        return 0.0;
    return QLocale().toDouble(text.simplified());
}

double roundTo(double x, int decimals)
{
    const double scale = decimals == 2 ? 100.0 : std::pow(10.0, decimals);
    const double rounded = std::floor(x * scale + 0.5) / scale;
    return std::isfinite(rounded) ? rounded : x;
}

bool convertLengthUnit(int fromUnit, int toUnit, double& value)
{
    static const double factors[4][4] = {
        {1.0, 1.0 / 1000.0, 3.2808399, 0.000621371192},
        {1000.0, 1.0, 3280.8399, 0.621371192},
        {0.3048, 0.0003048, 1.0, 0.000189393939},
        {1609.344, 1.609344, 5280.0, 1.0},
    };
    if (fromUnit < 0 || fromUnit > 3 || toUnit < 0 || toUnit > 3)
        return false;
    if (fromUnit == 0 && toUnit == 1)
        value /= 1000.0;
    else
        value *= factors[fromUnit][toUnit];
    return true;
}

QString rangeMessage(const QString& label, double min, double max)
{
    return QStringLiteral("%1 must be between %2 and %3.\n\n")
        .arg(label, QString::number(min, 'g', 15), QString::number(max, 'g', 15));
}

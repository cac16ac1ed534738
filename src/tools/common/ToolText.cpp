#include "tools/common/ToolText.h"

#include <QRegularExpression>

namespace {

const QRegularExpression& separators()
{
    static const QRegularExpression expression(QStringLiteral("[,\\s]"));
    return expression;
}

}  // namespace

QStringList splitArguments(const QStringList& arguments)
{
    return splitTokens(arguments.join(QLatin1Char(' ')));
}

QStringList splitTokens(const QString& text)
{
    return text.split(separators(), Qt::SkipEmptyParts);
}

QString formatNumber(double value, int significantDigits)
{
    // QString::number ignores the locale: the decimal point is always a full stop.
    return QString::number(value, 'g', significantDigits);
}

QString quotedToken(const QString& token)
{
    constexpr int kLongest = 40;
    if (token.size() <= kLongest)
        return QLatin1Char('"') + token + QLatin1Char('"');
    return QLatin1Char('"') + token.left(kLongest) + QStringLiteral("...\"");
}

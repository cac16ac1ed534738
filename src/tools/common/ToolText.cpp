#include "tools/common/ToolText.h"

namespace {

// A comma or an ASCII white-space character (tab, line feed, vertical tab, form feed, carriage
// return, blank), as the pattern [,\s] matches them.
bool isSeparator(QChar c)
{
    const ushort code = c.unicode();
    return code == ',' || code == ' ' || (code >= '\t' && code <= '\r');
}

}  // namespace

QStringList splitArguments(const QStringList& arguments)
{
    return splitTokens(arguments.join(QLatin1Char(' ')));
}

QStringList splitTokens(const QString& text)
{
    QStringList tokens;
    const int size = text.size();
    int start = 0;
    for (int i = 0; i <= size; ++i) {
        if (i < size && !isSeparator(text[i]))
            continue;
        if (i > start)
            tokens.append(text.mid(start, i - start));
        start = i + 1;
    }
    return tokens;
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

int integerAfter(const QString& text, QChar separator)
{
    const QStringList pieces = text.split(separator, Qt::SkipEmptyParts);
    if (pieces.size() < 2)
        return 0;
    const QStringList tokens = splitTokens(pieces[1]);
    return tokens.isEmpty() ? 0 : tokens.first().toInt();
}

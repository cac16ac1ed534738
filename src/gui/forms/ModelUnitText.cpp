#include "gui/forms/ModelUnitText.h"

#include "core/model/ZFDModel.h"

#include <QRegularExpression>

namespace {

// By the program's unit codes: length 0 foot, 1 metre, 2 centimetre; time 0 second to 4 year.
const char* const kLengths[] = {"ft", "m", "cm"};
const char* const kTimes[] = {"s", "min", "h", "d", "yr"};

template <int N>
QString symbolOr(const char* const (&symbols)[N], int code, QChar letter)
{
    return code >= 0 && code < N ? QString::fromLatin1(symbols[code]) : QString(letter);
}

bool isDimensions(const QString& text)
{
    static const QRegularExpression dimensions(QStringLiteral("^[LTM0-9^/.*-]+$"));
    return dimensions.match(text).hasMatch();
}

}  // namespace

ModelUnitText ModelUnitText::of(const ZFDModel* model)
{
    return model ? ModelUnitText(model->lengthUnit, model->timeUnit) : ModelUnitText();
}

QString ModelUnitText::shown(const char* dimensions) const
{
    QString text;
    for (const char* c = dimensions; c && *c; ++c) {
        if (*c == 'L')
            text += symbolOr(kLengths, m_lengthUnit, QLatin1Char('L'));
        else if (*c == 'T')
            text += symbolOr(kTimes, m_timeUnit, QLatin1Char('T'));
        else
            text += QLatin1Char(*c);
    }
    return text;
}

QString ModelUnitText::inBrackets(const QString& label) const
{
    static const QRegularExpression bracket(QStringLiteral("\\[([^\\[\\]]*)\\]"));
    QString text;
    qsizetype copied = 0;
    for (auto matches = bracket.globalMatch(label); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        if (!isDimensions(match.captured(1)))
            continue;
        text += label.mid(copied, match.capturedStart(1) - copied);
        text += shown(match.captured(1).toLatin1().constData());
        copied = match.capturedEnd(1);
    }
    return text + label.mid(copied);
}

#include "core/text/CleanText.h"

QString cleanText(const QString& text)
{
    static const QString removed = QStringLiteral("[]-`~!#$%^&*()_+=|:;<>,.?/{}'\"\\@");
    QString cleaned;
    for (const QChar c : text.simplified())
        if (!removed.contains(c))
            cleaned.append(c);
    return cleaned;
}

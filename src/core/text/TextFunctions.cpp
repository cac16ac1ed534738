#include "core/text/TextFunctions.h"

#include "core/text/XmlNesting.h"

#include <QXmlStreamReader>

QString removeSpecialCharacters(const QString& text)
{
    static const QString removed = QStringLiteral("[]-~!@#$%^&*()_+=|:;<>,.?/{}'\"\\`")
                                   + QChar(0x2014) + QChar(0x00AB) + QChar(0x00BB);
    QString result = text.simplified();
    for (const QChar c : removed)
        result.remove(c);
    return result;
}

QString trimTrailingSpaces(const QString& text)
{
    int end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

QString xmlElementText(const QString& tagName, const QString& xml)
{
    if (!XmlNesting::within(xml))
        return QString();
    QXmlStreamReader reader(xml);
    // Names are taken as written, prefixes included, and need no declared namespace.
    reader.setNamespaceProcessing(false);
    QString text;
    bool found = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!found && reader.isStartElement() && reader.qualifiedName() == tagName) {
            text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            found = true;
        }
    }
    return reader.hasError() ? QString() : text;
}

double secondsBetween(const QDateTime& from, const QDateTime& to)
{
    return double(from.daysTo(to)) * 86400.0 + double(from.time().msecsTo(to.time())) / 1000.0;
}

bool breaksLine(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

QString keptToLine(QString text, const QString& alsoReplaced)
{
    for (QChar& c : text)
        if (breaksLine(c) || alsoReplaced.contains(c))
            c = QLatin1Char('_');
    return text;
}

#include "core/text/XmlNesting.h"

#include <QXmlStreamReader>

namespace {

bool readerStaysWithin(QXmlStreamReader& reader, int limit)
{
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > limit)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return true;
}

}  // namespace

bool XmlNesting::within(const QByteArray& document, int limit)
{
    QXmlStreamReader reader(document);
    return readerStaysWithin(reader, limit);
}

bool XmlNesting::within(const QString& document, int limit)
{
    QXmlStreamReader reader(document);
    return readerStaysWithin(reader, limit);
}

QString XmlNesting::refusal(int limit)
{
    return QStringLiteral("it nests elements more than %1 deep").arg(limit);
}

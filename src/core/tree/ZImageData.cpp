/*
 * Saves and loads an image object as the shared header and common data plus one "LogoData" element
 * for the picture box.
 */
#include "core/tree/ZImageData.h"

#include "core/tree/TreeObjectDocument.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

ZImageData::ZImageData(ZItemLink* owner) : ZObjectData(owner)
{
    m_qsObjectType = "Image";
    m_qsDisplayName = "Image";
    m_qsDescription = "Image";
}

QByteArray ZImageData::composeXML()
{
    return composeDocument(true, [this](QXmlStreamWriter& writer) { m_LogoData.writeXML(writer); });
}

bool ZImageData::writeXML()
{
    return storeDocument(composeXML());
}

bool ZImageData::readDocument(const QByteArray& document, QString* error)
{
    // Returning false leaves the reader on the element's start, so the caller can skip it; after
    // true the element must have been consumed.
    auto logo = [this](QXmlStreamReader& reader) {
        if (reader.name() != QLatin1String("LogoData"))
            return false;
        m_LogoData.readXML(reader, false);
        return true;
    };
    return TreeObjectDocument::read(*this, document, "ZImageData::readXML", logo, true, error);
}

bool ZImageData::readXML()
{
    return TreeObjectDocument::readStored(
        *this, [this](const QByteArray& document, QString* error) { return readDocument(document, error); });
}

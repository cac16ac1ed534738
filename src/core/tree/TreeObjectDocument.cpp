/*
 * Walks an object's stored XML and hands each element to the reader that knows it, then passes the
 * resulting states to the tree entry. readStored() fetches the document from the project and
 * leaves the parsing to a callback, which normally ends in read().
 */
#include "core/tree/TreeObjectDocument.h"

#include "core/tree/ZObjectData.h"
#include "core/interaction/UserInteraction.h"
#include "core/text/XmlNesting.h"
#include "core/tree/ZItemLink.h"

#include <QXmlStreamReader>

bool TreeObjectDocument::read(ZObjectData& data, const QByteArray& document, const QString& readerName,
                              const ElementReader& ownElement, bool withText, QString* error)
{
    QXmlStreamReader reader(document);
    // Each nested "ObjectData" is read one call further down: a document nested without end
    // would run the stack out.
    int depth = 0;
    // The lambda receives itself as an argument because it cannot name itself. Nested "ObjectData"
    // elements fill the same object, so a later value replaces an earlier one.
    auto readChildren = [&](auto& self) -> void {
        if (++depth > XmlNesting::deepest) {
            // The raised error makes readNextStartElement() return false in the enclosing calls
            // too, so the whole recursion unwinds and the error is reported below.
            reader.raiseError(XmlNesting::refusal());
            return;
        }
        while (reader.readNextStartElement()) {
            const auto element = reader.name();
            if (element == QLatin1String("ObjectData"))
                self(self);
            else if (element == QLatin1String("Header"))
                data.readHeaderXML(reader, false);
            else if (element == QLatin1String("CommonData"))
                data.readCommonDataXML(reader, false);
            else if (!ownElement || !ownElement(reader))
                reader.skipCurrentElement();
        }
        --depth;
    };
    // The root "ObjectData" is entered; reading on past its end would be an error of its own.
    if (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("ObjectData"))
            readChildren(readChildren);
        else
            reader.skipCurrentElement();
    }
    // Done even after a parser error, with whatever states the object then holds. An object
    // without an entry skips this.
    if (ZItemLink* item = data.m_pItem) {
        item->setExpanded(data.m_bXItemExpanded);
        item->setOn(data.m_bXItemOn);
        if (withText)
            item->setCaption(data.m_qsDisplayName);
    }
    if (reader.hasError()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(readerName, reader.errorString());
        return false;
    }
    return true;
}

bool TreeObjectDocument::readStored(ZObjectData& data,
                                    const std::function<bool(const QByteArray&, QString*)>& readDocument)
{
    QByteArray document;
    // An empty document counts as no row, so it gives no parser message.
    if (!data.loadDocument(document) || document.isEmpty())
        return false;
    QString error;
    if (!readDocument(document, &error)) {
        UserInteraction::warning(error);
        return false;
    }
    return true;
}

/*
 * Stores one text as an attribute of a "Details" element and reads it back through the document
 * helpers of the base class, with a switch that makes writing fail on request.
 */
#pragma once

#include "core/tree/ZObjectData.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

// A small stored object for the project-file tests: a header, the common data and one
// "Details" element with a text.
class NoteObject : public ZObjectData
{
public:
    explicit NoteObject(const QString& name = QString(), const QString& text = QString())
    {
        m_qsObjectType = "MDT_Note";
        m_qsDisplayName = name;
        m_text = text;
    }

    bool writeXML() override
    {
        // Refuses before anything is composed or stored, so that a save meets a failing object.
        if (failWrites)
            return false;
        return storeDocument(composeDocument(true, [this](QXmlStreamWriter& w) {
            w.writeStartElement("Details");
            w.writeAttribute("text", m_text);
            w.writeEndElement();
        }));
    }

    bool readXML() override
    {
        QByteArray document;
        return loadDocument(document) && parseDocument(document, [this](QXmlStreamReader& r) {
                   if (r.name() == QLatin1String("Details"))
                       m_text = r.attributes().value("text").toString();
                   // Leaves the reader at the element's end, for "Details" and for unknown
                   // elements alike.
                   r.skipCurrentElement();
               });
    }

    QString m_text;
    bool failWrites = false;
};

#pragma once

#include "core/values/Base64ValueCodec.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QXmlStreamWriter>

namespace testsupport {

// One record of a version 1.0 cells document: its element name and its attributes, each value
// already in the stored form (toBase64Value of the field).
struct VersionOneRecord
{
    QString element;
    QList<QPair<QString, QString>> attributes;
};

// A stored version 1.0 cells document as a list package wrote it: the "Cells" element with
// "CellDataVersion" 1.0 (left out when withDataVersion is false, as the first writers did) and
// "numberofElements", holding one element per record.
inline QByteArray versionOneCells(const QList<VersionOneRecord>& records, bool withDataVersion = true)
{
    QByteArray document;
    QXmlStreamWriter w(&document);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("Cells"));
    if (withDataVersion)
        w.writeAttribute(QStringLiteral("CellDataVersion"), toBase64Value(1.0));
    w.writeAttribute(QStringLiteral("numberofElements"), toBase64Value(int(records.size())));
    for (const VersionOneRecord& record : records) {
        w.writeStartElement(record.element);
        for (const auto& attribute : record.attributes)
            w.writeAttribute(attribute.first, attribute.second);
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return document;
}

}  // namespace testsupport

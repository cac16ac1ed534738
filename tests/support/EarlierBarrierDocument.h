#pragma once

#include "core/packages/hfb/ZModflowHFBCell.h"
#include "core/packages/base/RecordFieldTable.h"
#include "core/values/RecordXml.h"

#include <QByteArray>
#include <QVector>
#include <QXmlStreamWriter>

namespace testsupport {

// The barrier list as earlier versions stored it in the header row "MDT_HFB_cellsXML": the
// "Cells" element with the package's CellDataVersion and the count, then one "Cell" element per
// barrier carrying every field as a base64 attribute. That writer, kept here to make projects of
// that form.
inline QByteArray earlierBarrierDocument(const QVector<ZModflowHFBCell>& cells, double cellDataVersion)
{
    QByteArray document;
    QXmlStreamWriter writer(&document);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("Cells"));
    RecordXml::write(writer, "CellDataVersion", cellDataVersion);
    RecordXml::write(writer, "numberofElements", int(cells.size()));
    for (const ZModflowHFBCell& cell : cells) {
        writer.writeEmptyElement(QStringLiteral("Cell"));
        ZModflowHFBCell::fields().writeXml(writer, cell);
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return document;
}

}  // namespace testsupport

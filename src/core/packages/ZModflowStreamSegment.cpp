/*
 * Compares a stream segment and converts it to and from a "Segment" XML element. The scalar fields
 * go through one setting table shared by writer and reader, and the tributaries follow as numbered
 * attributes of the same element.
 */
#include "packages/ZModflowStreamSegment.h"

#include "values/RecordXml.h"
#include "values/SettingTable.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

// The index counts from 0, so the first tributary is stored as "tribs0". Writer and reader both
// take the name from here, which keeps them in step.
QByteArray tributaryAttribute(int i)
{
    return QByteArrayLiteral("tribs") + QByteArray::number(i);
}

// The stored attributes, in written order.
const SettingTable<ZModflowStreamSegment>& segmentSettings()
{
    static const SettingTable<ZModflowStreamSegment> table{
        {"m_DataVersion", &ZModflowStreamSegment::m_DataVersion},
        {"SegmentNumber", &ZModflowStreamSegment::SegmentNumber},
        {"Iupseg", &ZModflowStreamSegment::Iupseg},
        {"name", &ZModflowStreamSegment::name},
    };
    return table;
}

}  // namespace

bool ZModflowStreamSegment::operator==(const ZModflowStreamSegment& o) const
{
    return m_DataVersion == o.m_DataVersion && SegmentNumber == o.SegmentNumber && Iupseg == o.Iupseg
           && std::equal(std::begin(tribs), std::end(tribs), std::begin(o.tribs)) && name == o.name;
}

void ZModflowStreamSegment::writeXML(QXmlStreamWriter& w) const
{
    w.writeStartElement(QStringLiteral("Segment"));
    segmentSettings().write(w, *this);
    for (int i = 0; i < kTributaries; ++i)
        RecordXml::write(w, tributaryAttribute(i).constData(), tribs[i]);
    w.writeEndElement();
}

// The reader must stand on the segment's start element: only its attributes are taken, and the
// reader is not moved on.
void ZModflowStreamSegment::readXML(QXmlStreamReader& reader)
{
    const QXmlStreamAttributes a = reader.attributes();
    segmentSettings().read(a, *this);
    for (int i = 0; i < kTributaries; ++i) {
        // Cleared before the read, so a reused object does not carry a tributary over from an
        // earlier segment.
        tribs[i] = 0;
        RecordXml::read(a, tributaryAttribute(i).constData(), tribs[i]);
    }
}

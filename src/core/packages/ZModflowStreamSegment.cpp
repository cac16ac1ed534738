#include "packages/ZModflowStreamSegment.h"

#include "common/RecordXml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

QByteArray tributaryAttribute(int i)
{
    return QByteArrayLiteral("tribs") + QByteArray::number(i);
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
    RecordXml::write(w, "m_DataVersion", m_DataVersion);
    RecordXml::write(w, "SegmentNumber", SegmentNumber);
    RecordXml::write(w, "Iupseg", Iupseg);
    RecordXml::write(w, "name", name);
    for (int i = 0; i < kTributaries; ++i)
        RecordXml::write(w, tributaryAttribute(i).constData(), tribs[i]);
    w.writeEndElement();
}

void ZModflowStreamSegment::readXML(QXmlStreamReader& reader)
{
    const QXmlStreamAttributes a = reader.attributes();
    RecordXml::read(a, "m_DataVersion", m_DataVersion);
    RecordXml::read(a, "SegmentNumber", SegmentNumber);
    RecordXml::read(a, "Iupseg", Iupseg);
    RecordXml::read(a, "name", name);
    for (int i = 0; i < kTributaries; ++i) {
        tribs[i] = 0;
        RecordXml::read(a, tributaryAttribute(i).constData(), tribs[i]);
    }
}

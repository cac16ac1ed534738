/*
 * Saves a particle-placing setting as the attributes of one XML element, restores it and compares
 * two settings. Writing and reading both run through visitFields, which hands each attribute name
 * and its field to a visitor, so one list fixes the names for both directions. Equality keeps its
 * own list of the same fields.
 */
#include "core/modpath/AddParticleSetting.h"

#include "core/values/RecordXml.h"

namespace {

const QString kElement = QStringLiteral("AddParticleSetting");

// The attributes in written order.
template <class Setting, class Visit>
void visitFields(Setting& s, Visit&& visit)
{
    // Setting is deduced as const for writeXML and as non-const for readXML, so one template lets
    // the writer look and the reader assign. A new field belongs here and in operator==.
    visit("m_DataVersion", s.m_DataVersion);
    visit("color", s.color);
    visit("onCellFace", s.onCellFace);
    visit("leftRow", s.leftRow);
    visit("leftLayer", s.leftLayer);
    visit("rightRow", s.rightRow);
    visit("rightLayer", s.rightLayer);
    visit("frontColumn", s.frontColumn);
    visit("frontLayer", s.frontLayer);
    visit("backColumn", s.backColumn);
    visit("backLayer", s.backLayer);
    visit("lowerRow", s.lowerRow);
    visit("lowerColumn", s.lowerColumn);
    visit("upperRow", s.upperRow);
    visit("upperColumn", s.upperColumn);
    visit("withinCells", s.withinCells);
    visit("layer", s.layer);
    visit("Row", s.Row);
    visit("column", s.column);
    visit("onCircles", s.onCircles);
    visit("circleN", s.circleN);
    visit("circleLayer", s.circleLayer);
    visit("circleRadius", s.circleRadius);
    visit("OptimizeDistribution", s.OptimizeDistribution, false);
    visit("rowInterval", s.rowInterval);
    visit("columnInterval", s.columnInterval);
    visit("tag", s.tag);
}

}  // namespace

bool AddParticleSetting::operator==(const AddParticleSetting& o) const
{
    // The doubles are compared exactly: radii of 20.0 and 20.0000001 make two settings unequal.
    return m_DataVersion == o.m_DataVersion && onCellFace == o.onCellFace && leftRow == o.leftRow
           && leftLayer == o.leftLayer && rightRow == o.rightRow && rightLayer == o.rightLayer
           && frontColumn == o.frontColumn && frontLayer == o.frontLayer && backColumn == o.backColumn
           && backLayer == o.backLayer && lowerRow == o.lowerRow && lowerColumn == o.lowerColumn
           && upperRow == o.upperRow && upperColumn == o.upperColumn && withinCells == o.withinCells
           && layer == o.layer && Row == o.Row && column == o.column && onCircles == o.onCircles
           && circleN == o.circleN && circleLayer == o.circleLayer && circleRadius == o.circleRadius
           && color == o.color && tag == o.tag && OptimizeDistribution == o.OptimizeDistribution
           && rowInterval == o.rowInterval && columnInterval == o.columnInterval;
}

bool AddParticleSetting::writeXML(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(kElement);
    visitFields(*this, RecordXml::Writer{writer});
    writer.writeEndElement();
    return true;
}

bool AddParticleSetting::readXML(QXmlStreamReader& reader, bool readNext)
{
    visitFields(*this, RecordXml::Reader{RecordXml::startReading(reader, readNext)});
    // The element name is taken before the skipping starts, while the reader still stands where
    // the attributes were found.
    RecordXml::skipToEndOf(reader, reader.name().toString());
    return true;
}

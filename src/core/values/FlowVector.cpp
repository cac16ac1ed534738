/*
 * Compares flow records and fills one from the attributes of an XML element.
 */
#include "core/values/FlowVector.h"

#include "core/values/RecordXml.h"

#include <QXmlStreamReader>

bool FlowVector::operator==(const FlowVector& o) const
{
    // Exact comparison without tolerance; a NaN in a field makes a record unequal even to itself.
    return vx == o.vx && vy == o.vy && vz == o.vz && vm == o.vm && x == o.x && y == o.y
           && z == o.z && cellIndex3D == o.cellIndex3D && cellIndex2D == o.cellIndex2D
           && dataVersion == o.dataVersion;
}

// dataVersion is not read and keeps its current value, which still counts in comparisons.
bool FlowVector::readXML(QXmlStreamReader& reader, bool readNext)
{
    const QXmlStreamAttributes attributes = RecordXml::startReading(reader, readNext);
    RecordXml::read(attributes, "vx", vx);
    RecordXml::read(attributes, "vy", vy);
    RecordXml::read(attributes, "vz", vz);
    RecordXml::read(attributes, "vm", vm);
    RecordXml::read(attributes, "x", x);
    RecordXml::read(attributes, "y", y);
    RecordXml::read(attributes, "z", z);
    RecordXml::read(attributes, "cellIndex3D", cellIndex3D);
    RecordXml::read(attributes, "cellIndex2D", cellIndex2D);
    // Moves past any children, so the caller continues after this element.
    reader.skipCurrentElement();
    return true;
}

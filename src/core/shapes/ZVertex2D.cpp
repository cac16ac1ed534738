/*
 * Moves a vertex entry between memory and two stored forms: the attributes of an XML element, and
 * a block of text lines. One table names the XML attributes and serves reading and writing alike.
 * The text form has no such table: its reader takes the lines in the order the writer puts them
 * out and goes by the version on the first line to know which lines are there. It holds the
 * position as longitude and latitude, converted from and to map coordinates on the way.
 */
#include "core/shapes/ZVertex2D.h"

#include "core/values/GuidKey.h"
#include "core/values/RecordXml.h"
#include "core/values/SettingTable.h"
#include "core/shapes/ShapeTextFunctions.h"
#include "core/shapes/ShapeValues.h"

#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

ZVertex2D::ZVertex2D() : vertex_id(createGuidKey()), att1(ShapeValues::unsetInt) {}

// The delegated constructor supplies the key and att1. A zero or negative nValues leaves values
// empty, and var starts empty in either case.
ZVertex2D::ZVertex2D(double x, double y, double value, int nValues) : ZVertex2D()
{
    point = ZPoint2D(x, y);
    for (int i = 0; i < nValues; ++i)
        values.append(value);
    for (int i = 0; i < ShapeValues::speciesSlots; ++i) {
        conc.append(ShapeValues::noValue);
        aux1.append(0.0);
        aux2.append(0.0);
    }
}

namespace {

QString keyText(const QString& key)
{
    return toBase64Value(key);
}

// A vertex stored without a key gets a new one.
void readKeyOrNew(const QXmlStreamAttributes& attributes, const char* name, QString& key)
{
    // The new key is an argument, so one is generated on every read, even when the stored key is
    // used.
    key = fromBase64Value(attributes.value(QLatin1String(name)).toString(), createGuidKey());
}

// The stored attributes, in written order.
const SettingTable<ZVertex2D>& vertexSettings()
{
    // Built on the first call and shared from then on. A field listed here is both read and
    // written; vertex_id alone brings its own pair of conversions.
    static const SettingTable<ZVertex2D> table{
        {"vertex_id", &ZVertex2D::vertex_id, keyText, readKeyOrNew},
        {"VertexDataVersion", &ZVertex2D::VertexDataVersion},
        {"point", &ZVertex2D::point},
        {"values", &ZVertex2D::values},
        {"var", &ZVertex2D::var},
        {"conc", &ZVertex2D::conc},
        {"att1", &ZVertex2D::att1},
        {"aux1", &ZVertex2D::aux1},
        {"aux2", &ZVertex2D::aux2},
        {"ObsptID", &ZVertex2D::ObsptID},
        {"gage", &ZVertex2D::gage},
        {"weight", &ZVertex2D::weight},
    };
    return table;
}

}  // namespace

bool ZVertex2D::readXML(QXmlStreamReader& reader)
{
    // Passes over text and comments. An end element met first closes the enclosing element, which
    // tells a caller's loop that the list is finished.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement())
            return false;
        if (reader.isStartElement())
            break;
    }
    // The loop also ends when the input runs out or is malformed, with no element to read.
    if (!reader.isStartElement())
        return false;

    const QXmlStreamAttributes a = reader.attributes();
    vertexSettings().read(a, *this);
    // Moves on to this element's own end tag. Otherwise the next call would meet that tag first
    // and report the end of the list after one vertex.
    reader.skipCurrentElement();
    return true;
}

bool ZVertex2D::writeXML(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(QStringLiteral("ZVertex2D"));
    vertexSettings().write(writer, *this);
    writer.writeEndElement();
    return true;
}

QTextStream& operator<<(QTextStream& out, const ZVertex2D& vertex)
{
    using namespace ShapeText;
    double longitude = 0.0;
    double latitude = 0.0;
    mapToLongitudeLatitude(vertex.point, longitude, latitude);

    // The layout below is that of 1.04, with att1 and both aux lists, so this number is written
    // whatever VertexDataVersion holds.
    out << "1.04  --VertexDataVersion \r\n";
    out << vertex.vertex_id << "  --vertex_id \r\n";
    out << vertex.att1 << "  --att1 \r\n";
    out << QStringLiteral("%1, %2  --Longitude, Latitude").arg(g15(longitude), g15(latitude)) << "\r\n";
    writeCountedLine(out, vertex.values, "NValues");
    writeCountedLine(out, vertex.var, "NVars");
    writeCountedLine(out, vertex.conc, "NConcs");
    writeCountedLine(out, vertex.aux1, "Naux1");
    writeCountedLine(out, vertex.aux2, "Naux2");
    return out;
}

namespace {

void readCountedList(QTextStream& in, QList<double>& list, const QString& label)
{
    list.clear();
    ShapeText::readNumberRun(in, ShapeText::readCount(in, label), list, label);
}

}  // namespace

QTextStream& operator>>(QTextStream& in, ZVertex2D& vertex)
{
    using namespace ShapeText;
    // Decides which lines follow: a 1.0 block goes straight to the position, a 1.02 block has a
    // key line but neither att1 nor aux lists, and a 1.04 block has them all.
    const double version = realToken(readTokens(in), 0, 1.0);
    vertex.VertexDataVersion = version;
    if (version >= 1.01) {
        const QStringList idTokens = readTokens(in);
        vertex.vertex_id = idTokens.isEmpty() ? createGuidKey() : idTokens.first();
    }
    if (version >= 1.04)
        vertex.att1 = intToken(readTokens(in), 0, ShapeValues::unsetInt);

    const QStringList position = readTokens(in);
    vertex.point = longitudeLatitudeToMap(realToken(position, 0, 0.0), realToken(position, 1, 0.0));

    ShapeText::readNumberRun(in, readCount(in, QStringLiteral("NValues")), vertex.values,
                             QStringLiteral("NValues"));
    readCountedList(in, vertex.var, QStringLiteral("NVars"));
    readCountedList(in, vertex.conc, QStringLiteral("NConcs"));
    // The filler matches the constructor's: noValue for conc, 0.0 for the aux lists.
    padList(vertex.conc, ShapeValues::speciesSlots, ShapeValues::noValue);

    if (version == 1.02)
        skipLegacyNamedLists(in);
    if (version >= 1.04) {
        readCountedList(in, vertex.aux1, QStringLiteral("Naux1"));
        padList(vertex.aux1, ShapeValues::speciesSlots, 0.0);
        readCountedList(in, vertex.aux2, QStringLiteral("Naux2"));
        padList(vertex.aux2, ShapeValues::speciesSlots, 0.0);
    }
    return in;
}

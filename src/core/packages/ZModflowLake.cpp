/*
 * Keeps a lake's colour and its concentrations by kind and slot, and stores the lake's fields as
 * attributes of a "Lake" element. Settings and period values are separate sets, each listed by one
 * visitor function that writing and reading share, so both directions use the same names.
 */
#include "packages/ZModflowLake.h"

#include "values/Base64ValueCodec.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdlib>
#include <functional>

namespace {

QList<double> zeroLakeSlots()
{
    QList<double> values;
    for (int i = 0; i < ZModflowLake::kSpeciesSlots; ++i)
        values.append(0.0);
    return values;
}

// The callback runs between start and end because QXmlStreamWriter accepts attributes only
// directly after a start element.
void writeLakeElement(QXmlStreamWriter& writer, const std::function<void(QXmlStreamWriter&)>& attributes)
{
    writer.writeStartElement(QStringLiteral("Lake"));
    attributes(writer);
    writer.writeEndElement();
}

}  // namespace

ZModflowLake::ZModflowLake()
{
    // Blue is drawn first, then green, then red.
    const int blue = std::rand() % 255;
    const int green = std::rand() % 255;
    const int red = std::rand() % 255;
    // The draws are separate statements because C++ leaves the evaluation order of arguments open;
    // drawn inside this call, the colours could trade places.
    m_Color = QColor(red, green, blue, 255);
    for (int kind : {Cinit, Cprecip, Crunoff})
        m_Conc.insert(kind, zeroLakeSlots());
}

double ZModflowLake::concentration(Concentration kind, int slot) const
{
    // An unknown kind yields an empty list and a slot beyond the list yields 0.0, so reading never
    // adds an entry.
    return m_Conc.value(kind).value(slot, 0.0);
}

void ZModflowLake::setConcentration(Concentration kind, int slot, double value)
{
    QList<double>& values = m_Conc[kind];
    // Setting slot 4 of a list of two first appends three zeros. The slot must be 0 or more.
    while (values.size() <= slot)
        values.append(0.0);
    values[slot] = value;
}

void ZModflowLake::writeSettingsXML(QXmlStreamWriter& writer) const
{
    writeLakeElement(writer, [this](QXmlStreamWriter& w) {
        visitSettingsFields(*this, [&w](const char* name, const auto& field) {
            w.writeAttribute(QLatin1String(name), toBase64Value(field));
        });
    });
}

void ZModflowLake::writePeriodXML(QXmlStreamWriter& writer) const
{
    writeLakeElement(writer, [this](QXmlStreamWriter& w) {
        visitPeriodFields(*this, [&w](const char* name, const auto& field) {
            w.writeAttribute(QLatin1String(name), toBase64Value(field));
        });
    });
}

bool ZModflowLake::readSettingsXML(QXmlStreamReader& reader)
{
    if (reader.readNextStartElement()) {
        const QXmlStreamAttributes attributes = reader.attributes();
        visitSettingsFields(*this, [&attributes](const char* name, auto& field) {
            field = fromBase64Value(attributes.value(QLatin1String(name)).toString(), field);
        });
        // Moves the reader to the element's end tag, so the caller goes on behind this lake.
        reader.skipCurrentElement();
    }
    return true;
}

bool ZModflowLake::readPeriodXML(QXmlStreamReader& reader)
{
    if (reader.readNextStartElement()) {
        const QXmlStreamAttributes attributes = reader.attributes();
        visitPeriodFields(*this, [&attributes](const char* name, auto& field) {
            field = fromBase64Value(attributes.value(QLatin1String(name)).toString(), field);
        });
        reader.skipCurrentElement();
    }
    return true;
}

#include "display/LogoData.h"

#include "values/Base64ValueCodec.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

void LogoData::writeXML(QXmlStreamWriter& writer) const
{
    writer.writeStartElement("LogoData");
    writer.writeAttribute("dataVerion", dataVerion);
    writer.writeAttribute("image", toBase64Value(image));
    writer.writeAttribute("p1", toBase64Value(p1));
    writer.writeAttribute("p2", toBase64Value(p2));
    writer.writeAttribute("opacity", toBase64Value(opacity));
    writer.writeAttribute("width", toBase64Value(width));
    writer.writeAttribute("isOn", toBase64Value(isOn));
    writer.writeAttribute("isEnabled", toBase64Value(isEnabled));
    writer.writeAttribute("ProportionalResizeOn", toBase64Value(ProportionalResizeOn));
    writer.writeAttribute("anchorLeft", toBase64Value(anchorLeft));
    writer.writeAttribute("anchorBottom", toBase64Value(anchorBottom));
    writer.writeEndElement();
}

void LogoData::readXML(QXmlStreamReader& reader, bool readNext)
{
    if (readNext)
        reader.readNextStartElement();
    const QXmlStreamAttributes a = reader.attributes();
    auto text = [&a](const char* name) { return a.value(name).toString(); };
    dataVerion = text("dataVerion");
    image = fromBase64Value(text("image"), QImage());
    p1 = fromBase64Value(text("p1"), ZPoint2D(0, 0));
    p2 = fromBase64Value(text("p2"), ZPoint2D(0, 0));
    opacity = fromBase64Value(text("opacity"), 80.0);
    width = fromBase64Value(text("width"), 15);
    isOn = fromBase64Value(text("isOn"), isOn);
    isEnabled = fromBase64Value(text("isEnabled"), isEnabled);
    ProportionalResizeOn = fromBase64Value(text("ProportionalResizeOn"), ProportionalResizeOn);
    anchorLeft = fromBase64Value(text("anchorLeft"), true);
    anchorBottom = fromBase64Value(text("anchorBottom"), true);
    reader.skipCurrentElement();
}

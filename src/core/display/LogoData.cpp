/*
 * Saves and loads the box through one table that ties each stored name to a member and, where
 * given, a fallback. Writing and reading share that table, so a setting added there takes part in
 * both.
 */
#include "core/display/LogoData.h"

#include "core/values/SettingTable.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// The stored settings, in written order; absent ones read as these fallbacks, not as the
// constructor's defaults.
const SettingTable<LogoData>& logoSettings()
{
    using Setting = SettingTable<LogoData>::Setting;
    // Built once, on the first call. The quoted names are the stored ones: after a rename, values
    // in existing files are no longer found.
    static const SettingTable<LogoData> table{
        Setting::text("dataVerion", &LogoData::dataVerion),
        {"image", &LogoData::image, QImage()},
        {"p1", &LogoData::p1, ZPoint2D(0, 0)},
        {"p2", &LogoData::p2, ZPoint2D(0, 0)},
        {"opacity", &LogoData::opacity, 80.0},
        {"width", &LogoData::width, 15},
        {"isOn", &LogoData::isOn},
        {"isEnabled", &LogoData::isEnabled},
        {"ProportionalResizeOn", &LogoData::ProportionalResizeOn},
        {"anchorLeft", &LogoData::anchorLeft, true},
        {"anchorBottom", &LogoData::anchorBottom, true},
    };
    return table;
}

}  // namespace

void LogoData::writeXML(QXmlStreamWriter& writer) const
{
    writer.writeStartElement("LogoData");
    logoSettings().write(writer, *this);
    writer.writeEndElement();
}

void LogoData::readXML(QXmlStreamReader& reader, bool readNext)
{
    // The skip afterwards leaves the reader at the end of this element, whatever children it
    // holds.
    logoSettings().read(RecordXml::startReading(reader, readNext), *this);
    reader.skipCurrentElement();
}

#include "core/observations/ChartSettings.h"

#include "core/values/RecordXml.h"

namespace {

template <typename Settings, typename Visit>
void visitFields(Settings& s, const Visit& visit)
{
    visit("version", s.version);
    visit("size", s.size);
    visit("SpeciesID", s.SpeciesID);
    visit("xlabel", s.xlabel);
    visit("xlabelType", s.xlabelType);
    visit("datetimeFormat", s.datetimeFormat);
    visit("ylabel", s.ylabel);
    visit("Interval", s.Interval);
    visit("xinitialized", s.xinitialized);
    visit("yinitialized", s.yinitialized);
    visit("xmin", s.xmin);
    visit("ymin", s.ymin);
    visit("xmax", s.xmax);
    visit("ymax", s.ymax);
    visit("horizontalScaleType", s.horizontalScaleType);
    visit("verticalScaleType", s.verticalScaleType);
    visit("LegendIsOn", s.LegendIsOn);
    visit("LegendType", s.LegendType);
    visit("showRegressionLine", s.showRegressionLine);
    visit("chartData", s.chartData);
}

}  // namespace

bool ChartSettings::writeXML(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(name);
    visitFields(*this, RecordXml::Writer{writer});
    writer.writeEndElement();
    return true;
}

bool ChartSettings::readXML(QXmlStreamReader& reader)
{
    if (!reader.readNextStartElement())
        return true;
    visitFields(*this, RecordXml::Reader{reader.attributes()});
    reader.skipCurrentElement();
    return true;
}

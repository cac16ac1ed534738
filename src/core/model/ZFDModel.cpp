#include "model/ZFDModel.h"

#include "values/Base64ValueCodec.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

struct TimeStampField {
    const char* name;
    QDateTime ZFDModel::*member;
};

const TimeStampField kTimeStamps[] = {
    {"ModflowTimeStampStart", &ZFDModel::ModflowTimeStampStart},
    {"ModflowTimeStamp", &ZFDModel::ModflowTimeStamp},
    {"MT3DMSTimeStamp", &ZFDModel::MT3DMSTimeStamp},
    {"PHT3DTimeStamp", &ZFDModel::PHT3DTimeStamp},
    {"PESTTimeStamp", &ZFDModel::PESTTimeStamp},
    {"SEAWATTimeStamp", &ZFDModel::SEAWATTimeStamp},
};

}  // namespace

ZFDModel::ZFDModel(ZItemLink* item)
    : ZObjectData(item), Corners{ZPoint2D(0, 0), ZPoint2D(0, 0), ZPoint2D(0, 0), ZPoint2D(0, 0)}
{
    m_startDateTime = QDateTime(QDate::currentDate(), QTime(0, 0));
}

ZFDModel::~ZFDModel() = default;

void ZFDModel::writeCommonDataXML(QXmlStreamWriter& writer)
{
    writer.writeStartElement("ZFDModelDetails");
    writer.writeAttribute("lengthUnit", toBase64Value(lengthUnit));
    writer.writeAttribute("timeUnit", toBase64Value(timeUnit));
    writer.writeAttribute("massUnit", toBase64Value(massUnit));
    writer.writeAttribute("concentrationUnit", toBase64Value(concentrationUnit));
    writer.writeAttribute("datetimeFormat", toBase64Value(datetimeFormat));
    writer.writeAttribute("GeoreferencingMethod", toBase64Value(GeoreferencingMethod));
    writer.writeAttribute("GridAzimuth", toBase64Value(GridAzimuth));
    writer.writeAttribute("ActualGridAzimuth", toBase64Value(ActualGridAzimuth));
    writer.writeAttribute("GridLatitude", toBase64Value(GridLatitude));
    writer.writeAttribute("GridLongitude", toBase64Value(GridLongitude));
    writer.writeAttribute("Corners", toBase64Value(Corners));
    for (const TimeStampField& field : kTimeStamps)
        writer.writeAttribute(field.name, toBase64Value(this->*field.member));
    writer.writeEndElement();
}

void ZFDModel::readCommonDataXML(QXmlStreamReader& reader, bool readNext)
{
    if (readNext)
        reader.readNextStartElement();
    const QXmlStreamAttributes a = reader.attributes();
    auto text = [&a](const char* name) { return a.value(QLatin1String(name)).toString(); };
    lengthUnit = fromBase64Value(text("lengthUnit"), 1);
    timeUnit = fromBase64Value(text("timeUnit"), 0);
    massUnit = fromBase64Value(text("massUnit"), 0);
    concentrationUnit = fromBase64Value(text("concentrationUnit"), 1);
    datetimeFormat = fromBase64Value(text("datetimeFormat"), datetimeFormat);
    GeoreferencingMethod = fromBase64Value(text("GeoreferencingMethod"), 0);
    GridAzimuth = fromBase64Value(text("GridAzimuth"), 90.0);
    ActualGridAzimuth = fromBase64Value(text("ActualGridAzimuth"), 90.0);
    GridLatitude = fromBase64Value(text("GridLatitude"), 0.0);
    GridLongitude = fromBase64Value(text("GridLongitude"), 0.0);
    Corners = fromBase64Value(text("Corners"), QList<ZPoint2D>());
    for (const TimeStampField& field : kTimeStamps)
        this->*field.member = fromBase64Value(text(field.name), QDateTime::currentDateTime());
    reader.skipCurrentElement();
}

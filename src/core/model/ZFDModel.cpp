/*
 * Keeps a model's units, georeference and run time stamps and stores them as attributes of one
 * "ZFDModelDetails" element. A single settings table drives both writing and reading, with
 * fallbacks for attributes that an element lacks. units() and georeference() hand out the same
 * fields bundled as values, built anew on each call.
 */
#include "core/model/ZFDModel.h"

#include "core/values/SettingTable.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// A run's time stamp; an absent one reads as the time of reading.
SettingTable<ZFDModel>::Setting runTimeStamp(const char* key, QDateTime ZFDModel::*member)
{
    // The lambdas capture the member pointer by value, because they live on in the static table
    // after this function has returned.
    return SettingTable<ZFDModel>::Setting::encoded(
        key, [member](const ZFDModel& model) { return toBase64Value(model.*member); },
        [member](const QXmlStreamAttributes& attributes, const char* name, ZFDModel& model) {
            // The current time is taken at each read, not when the table is built, so two absent
            // stamps in one element can differ slightly.
            model.*member = fromBase64Value(attributes.value(QLatin1String(name)).toString(), QDateTime::currentDateTime());
        });
}

// The stored details, in written order; absent ones read as these fallbacks.
const SettingTable<ZFDModel>& detailSettings()
{
    using M = ZFDModel;
    // Built on the first call and shared by every model: it holds member pointers, not values of
    // one object.
    static const SettingTable<M> table{
        {"lengthUnit", &M::lengthUnit, 1},
        {"timeUnit", &M::timeUnit, 0},
        {"massUnit", &M::massUnit, 0},
        {"concentrationUnit", &M::concentrationUnit, 1},
        {"datetimeFormat", &M::datetimeFormat},
        {"GeoreferencingMethod", &M::GeoreferencingMethod, 0},
        {"GridAzimuth", &M::GridAzimuth, 90.0},
        {"ActualGridAzimuth", &M::ActualGridAzimuth, 90.0},
        {"GridLatitude", &M::GridLatitude, 0.0},
        {"GridLongitude", &M::GridLongitude, 0.0},
        {"Corners", &M::Corners, QList<ZPoint2D>()},
        runTimeStamp("ModflowTimeStampStart", &M::ModflowTimeStampStart),
        runTimeStamp("ModflowTimeStamp", &M::ModflowTimeStamp),
        runTimeStamp("MT3DMSTimeStamp", &M::MT3DMSTimeStamp),
        runTimeStamp("PHT3DTimeStamp", &M::PHT3DTimeStamp),
        runTimeStamp("PESTTimeStamp", &M::PESTTimeStamp),
        runTimeStamp("SEAWATTimeStamp", &M::SEAWATTimeStamp),
    };
    return table;
}

}  // namespace

// A new model starts with four corners at the origin, whereas reading an element without "Corners"
// leaves the list empty.
ZFDModel::ZFDModel(ZItemLink* item)
    : ZObjectData(item), Corners{ZPoint2D(0, 0), ZPoint2D(0, 0), ZPoint2D(0, 0), ZPoint2D(0, 0)}
{
    // Midnight at the start of today, so a new model begins on a whole day.
    m_startDateTime = QDateTime(QDate::currentDate(), QTime(0, 0));
}

ZFDModel::~ZFDModel() = default;

ModelUnits ZFDModel::units() const
{
    // The values are matched by position, so their order must follow the members of ModelUnits.
    return ModelUnits{lengthUnit, timeUnit, massUnit, concentrationUnit};
}

ModelGeoreference ZFDModel::georeference() const
{
    // Also matched by position; note that longitude comes before latitude here.
    return ModelGeoreference{GeoreferencingMethod, GridLongitude, GridLatitude, GridAzimuth, ActualGridAzimuth, Corners};
}

void ZFDModel::writeCommonDataXML(QXmlStreamWriter& writer)
{
    writer.writeStartElement("ZFDModelDetails");
    detailSettings().write(writer, *this);
    writer.writeEndElement();
}

void ZFDModel::readCommonDataXML(QXmlStreamReader& reader, bool readNext)
{
    // The attributes must be taken while the reader stands on the start tag; skipping the element
    // then passes any children and stops at its end tag.
    detailSettings().read(RecordXml::startReading(reader, readNext), *this);
    reader.skipCurrentElement();
}

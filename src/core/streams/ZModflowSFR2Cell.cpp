#include "core/streams/ZModflowSFR2Cell.h"

#include "core/values/GuidKey.h"
#include "core/values/Base64ValueBytes.h"
#include "core/values/ValueTypeStreams.h"

namespace {
QList<double> speciesList(double value)
{
    QList<double> list;
    list.reserve(ModflowCell::MaximumSpecies);
    for (int i = 0; i < ModflowCell::MaximumSpecies; ++i)
        list.append(value);
    return list;
}
}  // namespace

ZModflowSFR2Cell::ZModflowSFR2Cell()
    : conc(speciesList(NoValue)), dispsf(speciesList(0.0)), cinitsf(speciesList(0.0))
{
    DataVersion = CurrentVersion;
    m_id = createGuidKey();
    reach_id = m_id;
}

bool ZModflowSFR2Cell::operator==(const ZModflowSFR2Cell& o) const
{
    return m_id == o.m_id && name == o.name && DataVersion == o.DataVersion && Column == o.Column
           && Row == o.Row && Layer == o.Layer && cellindex3D == o.cellindex3D
           && cellindex2D == o.cellindex2D && reach_id == o.reach_id && iseg == o.iseg
           && ireach == o.ireach && rchlen == o.rchlen && slope == o.slope && strtop == o.strtop
           && strthick == o.strthick && strhc1 == o.strhc1 && thts == o.thts && thti == o.thti
           && eps == o.eps && uhc == o.uhc && parameterNumber == o.parameterNumber
           && isObservationPoint == o.isObservationPoint
           && observationPointName == o.observationPointName && weight == o.weight && gageRecords == o.gageRecords
           && conc == o.conc && dispsf == o.dispsf && cinitsf == o.cinitsf;
}

XDataStream& operator<<(XDataStream& s, const ZModflowSFR2Cell& v)
{
    s << ZModflowSFR2Cell::CurrentVersion;
    s << v.name;
    s << v.reach_id;
    s << v.m_id;
    s << qint32(v.Layer) << qint32(v.Row) << qint32(v.Column);
    s << qint32(v.cellindex2D) << qint32(v.cellindex3D);
    s << qint32(v.iseg) << qint32(v.ireach);
    s << v.rchlen << v.slope << v.strtop << v.strthick << v.strhc1 << v.thts << v.thti << v.eps
      << v.uhc;
    s << qint32(v.parameterNumber) << v.isObservationPoint;
    s << v.conc;
    s << v.dispsf;
    s << v.cinitsf;
    s << v.observationPointName;
    s << v.weight;
    s << qint32(v.gageRecords.size());
    for (const ZModflowSFR2Cell::GageRecord& record : v.gageRecords)
        s << qint32(record.order) << qint32(record.unit) << qint32(record.outType);
    return s;
}

XDataStream& operator>>(XDataStream& s, ZModflowSFR2Cell& v)
{
    double version = 0.0;
    s >> version;
    s >> v.name;
    s >> v.reach_id;
    s >> v.m_id;
    s >> v.Layer >> v.Row >> v.Column;
    s >> v.cellindex2D >> v.cellindex3D;
    s >> v.iseg >> v.ireach;
    s >> v.rchlen >> v.slope >> v.strtop >> v.strthick >> v.strhc1 >> v.thts >> v.thti >> v.eps
        >> v.uhc;
    s >> v.parameterNumber >> v.isObservationPoint;
    s >> v.conc;
    s >> v.dispsf;
    s >> v.cinitsf;
    if (version >= 1.1) {
        s >> v.observationPointName;
        s >> v.weight;
    }
    v.gageRecords.clear();
    if (version >= 1.2) {
        qint32 count = 0;
        s >> count;
        for (qint32 i = 0; i < count && s.status() == XDataStream::Ok; ++i) {
            ZModflowSFR2Cell::GageRecord record;
            s >> record.order >> record.unit >> record.outType;
            v.gageRecords.append(record);
        }
    }
    v.DataVersion = ZModflowSFR2Cell::CurrentVersion;
    return s;
}

QString toBase64Value(const QList<ZModflowSFR2Cell>& value)
{
    return base64bytes::base64Text(base64bytes::streamBytes(value));
}

QList<ZModflowSFR2Cell> fromBase64Value(const QString& text, const QList<ZModflowSFR2Cell>& defaultValue)
{
    return base64bytes::decode(text, defaultValue);
}

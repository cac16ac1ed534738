#include "core/streams/ZModflowSFR2Segment.h"

#include "core/values/Base64ValueBytes.h"
#include "core/values/ValueTypeStreams.h"

ZModflowSFR2Segment::ZModflowSFR2Segment()
{
    for (int i = 0; i < 8; ++i)
        eightpoint.append(qMakePair(0.0, 0.0));
}

bool ZModflowSFR2Segment::operator==(const ZModflowSFR2Segment& o) const
{
    return m_DataVersion == o.m_DataVersion && nseg == o.nseg && icalc == o.icalc
           && outseg == o.outseg && iupseg == o.iupseg && iprior == o.iprior && flow == o.flow
           && runoff == o.runoff && etsw == o.etsw && pptsw == o.pptsw && roughch == o.roughch
           && width1 == o.width1 && width2 == o.width2 && depth1 == o.depth1
           && depth2 == o.depth2 && hcond1 == o.hcond1 && hcond2 == o.hcond2
           && thickm1 == o.thickm1 && thickm2 == o.thickm2 && elevup == o.elevup
           && elevdn == o.elevdn && roughbk == o.roughbk && eightpoint == o.eightpoint
           && name == o.name;
}

XDataStream& operator<<(XDataStream& s, const ZModflowSFR2Segment& v)
{
    s << v.m_DataVersion;
    s << qint32(v.nseg) << qint32(v.icalc) << qint32(v.outseg) << qint32(v.iupseg)
      << qint32(v.iprior);
    s << v.flow << v.runoff << v.etsw << v.pptsw << v.roughch << v.roughbk;
    s << v.width1 << v.width2 << v.depth1 << v.depth2 << v.hcond1 << v.hcond2 << v.thickm1
      << v.thickm2 << v.elevup << v.elevdn;
    s << v.eightpoint;
    return s << v.name;
}

XDataStream& operator>>(XDataStream& s, ZModflowSFR2Segment& v)
{
    s >> v.m_DataVersion;
    s >> v.nseg >> v.icalc >> v.outseg >> v.iupseg >> v.iprior;
    s >> v.flow >> v.runoff >> v.etsw >> v.pptsw >> v.roughch >> v.roughbk;
    s >> v.width1 >> v.width2 >> v.depth1 >> v.depth2 >> v.hcond1 >> v.hcond2 >> v.thickm1
        >> v.thickm2 >> v.elevup >> v.elevdn;
    s >> v.eightpoint;
    return s >> v.name;
}

QString toBase64Value(const QList<ZModflowSFR2Segment>& value)
{
    return base64bytes::base64Text(base64bytes::streamBytes(value));
}

QList<ZModflowSFR2Segment> fromBase64Value(const QString& text, const QList<ZModflowSFR2Segment>& defaultValue)
{
    return base64bytes::decode(text, defaultValue);
}

/*
 * Stores and restores the common value types on an XDataStream through paired operators. The
 * stream carries no field names or lengths for these members, so a reader must take them in
 * exactly the order and widths its writer used, and the two halves of a pair have to change
 * together. Particle and ZModflowSFR2Cell begin with a layout version that tells the reader which
 * later fields are present; the other types have one layout. Nested points and cells go through
 * the operators for those types. The readers return the stream without testing it, so a short or
 * corrupt read shows in its status.
 */
#include "common/ValueTypeStreams.h"

XDataStream& operator<<(XDataStream& s, const ZPoint2D& v)
{
    return s << v.x << v.y;
}

XDataStream& operator>>(XDataStream& s, ZPoint2D& v)
{
    return s >> v.x >> v.y;
}

XDataStream& operator<<(XDataStream& s, const ZPoint3D& v)
{
    return s << v.x << v.y << v.z;
}

XDataStream& operator>>(XDataStream& s, ZPoint3D& v)
{
    return s >> v.x >> v.y >> v.z;
}

XDataStream& operator<<(XDataStream& s, const ZCell3D& v)
{
    // The casts fix the stored width at 32 bits whatever integer type the members have, so a cell
    // takes 12 bytes: column, row, layer.
    return s << qint32(v.column) << qint32(v.row) << qint32(v.layer);
}

XDataStream& operator>>(XDataStream& s, ZCell3D& v)
{
    return s >> v.column >> v.row >> v.layer;
}

XDataStream& operator<<(XDataStream& s, const ZComplexPolygon2D& v)
{
    s << v.points;
    return s << v.partStarts;
}

XDataStream& operator>>(XDataStream& s, ZComplexPolygon2D& v)
{
    s >> v.points;
    return s >> v.partStarts;
}

XDataStream& operator<<(XDataStream& s, const FlowVector& v)
{
    // dataVersion is carried along as an ordinary member: the reader restores it but does not
    // branch on it.
    s << v.dataVersion << v.vx << v.vy << v.vz << v.vm << v.x << v.y << v.z;
    return s << qint32(v.cellIndex3D) << qint32(v.cellIndex2D);
}

XDataStream& operator>>(XDataStream& s, FlowVector& v)
{
    s >> v.dataVersion >> v.vx >> v.vy >> v.vz >> v.vm >> v.x >> v.y >> v.z;
    return s >> v.cellIndex3D >> v.cellIndex2D;
}

// The stream holds elapsedTime before trackingTime.
XDataStream& operator<<(XDataStream& s, const Particle& v)
{
    // The class constant goes out rather than the object's own DataVersion, because the fields
    // below follow the current layout even for a particle loaded from an older stream.
    s << Particle::CurrentVersion;
    s << v.m_id;
    s << qint32(v.particleID) << v.releaseElapsedTime << v.elapsedTime << v.trackingTime;
    s << v.color;
    s << qint32(v.trackingDirection) << v.cell << v.local << v.global << v.gridcoord;
    s << v.tag;
    return s << qint32(v.status);
}

XDataStream& operator>>(XDataStream& s, Particle& v)
{
    // Starts at 0.0, which is below both limits tested further down, so without a usable version
    // the optional fields are skipped.
    double version = 0.0;
    s >> version;
    s >> v.m_id;
    s >> v.particleID >> v.releaseElapsedTime >> v.elapsedTime >> v.trackingTime;
    s >> v.color;
    s >> v.trackingDirection >> v.cell >> v.local >> v.global >> v.gridcoord;
    // A 1.0 stream ends before tag, and a 1.1 stream holds tag but not status. Reading an absent
    // field would consume bytes of whatever follows the particle, so it is skipped and the member
    // keeps the value it had before the call.
    if (version >= 1.1)
        s >> v.tag;
    if (version >= 1.11)
        s >> v.status;
    // The version just read has done its work; the object in memory now counts as current.
    v.DataVersion = Particle::CurrentVersion;
    return s;
}

XDataStream& operator<<(XDataStream& s, const Pathline& v)
{
    // Min and Max are stored as they stand and are not recomputed from the vertices on reading, so
    // they must be up to date before the line is written.
    s << v.m_DataVersion << qint32(v.particleID) << v.Min << v.Max;
    return s << v.vertices;
}

XDataStream& operator>>(XDataStream& s, Pathline& v)
{
    s >> v.m_DataVersion >> v.particleID >> v.Min >> v.Max;
    return s >> v.vertices;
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
    return s << v.weight;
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
    // Both fields sit at the end of the record, so an older stream is simply a shorter prefix of
    // the current one. A further field belongs after weight, with a higher CurrentVersion and its
    // own test here.
    if (version >= 1.1) {
        s >> v.observationPointName;
        s >> v.weight;
    }
    // operator== compares DataVersion too, so a cell that kept an older number would differ from
    // an otherwise equal current one.
    v.DataVersion = ZModflowSFR2Cell::CurrentVersion;
    return s;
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

XDataStream& operator<<(XDataStream& s, const HRUVariableSetting& v)
{
    s << v.selected;
    return s << v.description;
}

XDataStream& operator>>(XDataStream& s, HRUVariableSetting& v)
{
    s >> v.selected;
    return s >> v.description;
}

XDataStream& operator<<(XDataStream& s, const OSMData& v)
{
    // Must keep its place at the head of the record, since every later field is found only by
    // position.
    s << v.reserved;
    s << v.name;
    s << v.serverURL;
    s << qint32(v.minZoomLevel) << qint32(v.maxZoomLevel) << qint32(v.layer) << qint32(v.opacity)
      << qint32(v.checkState);
    s << v.comments;
    return s << v.id;
}

XDataStream& operator>>(XDataStream& s, OSMData& v)
{
    s >> v.reserved;
    s >> v.name;
    s >> v.serverURL;
    s >> v.minZoomLevel >> v.maxZoomLevel >> v.layer >> v.opacity >> v.checkState;
    s >> v.comments;
    return s >> v.id;
}

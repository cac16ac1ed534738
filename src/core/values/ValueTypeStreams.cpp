#include "core/values/ValueTypeStreams.h"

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
    s << v.dataVersion << v.vx << v.vy << v.vz << v.vm << v.x << v.y << v.z;
    return s << qint32(v.cellIndex3D) << qint32(v.cellIndex2D);
}

XDataStream& operator>>(XDataStream& s, FlowVector& v)
{
    s >> v.dataVersion >> v.vx >> v.vy >> v.vz >> v.vm >> v.x >> v.y >> v.z;
    return s >> v.cellIndex3D >> v.cellIndex2D;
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

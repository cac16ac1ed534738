#pragma once

#include "core/values/FlowVector.h"
#include "core/values/HRUVariableSetting.h"
#include "core/values/OSMData.h"
#include "core/values/XDataStream.h"
#include "core/geometry/ZCell3D.h"
#include "core/geometry/ZComplexPolygon2D.h"
#include "core/geometry/ZPoint2D.h"
#include "core/geometry/ZPoint3D.h"

// Binary forms of the value types. Nothing in the bytes names the type: the reader must know
// what comes next. Versioned records read what the stored version carries, keep defaults for the
// rest and end at the current version; writers always write the current version. The records of
// an area of their own (particles and pathlines, stream reaches and segments) keep their forms
// beside them, in their own headers.

XDataStream& operator<<(XDataStream& s, const ZPoint2D& v);
XDataStream& operator>>(XDataStream& s, ZPoint2D& v);
XDataStream& operator<<(XDataStream& s, const ZPoint3D& v);
XDataStream& operator>>(XDataStream& s, ZPoint3D& v);
XDataStream& operator<<(XDataStream& s, const ZCell3D& v);
XDataStream& operator>>(XDataStream& s, ZCell3D& v);
XDataStream& operator<<(XDataStream& s, const ZComplexPolygon2D& v);
XDataStream& operator>>(XDataStream& s, ZComplexPolygon2D& v);
XDataStream& operator<<(XDataStream& s, const FlowVector& v);
XDataStream& operator>>(XDataStream& s, FlowVector& v);
XDataStream& operator<<(XDataStream& s, const HRUVariableSetting& v);
XDataStream& operator>>(XDataStream& s, HRUVariableSetting& v);
XDataStream& operator<<(XDataStream& s, const OSMData& v);
XDataStream& operator>>(XDataStream& s, OSMData& v);

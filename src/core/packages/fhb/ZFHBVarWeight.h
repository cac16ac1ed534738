#pragma once

#include "core/values/XDataStream.h"

#include <QString>

// An auxiliary variable of the flow-and-head boundary cells and its weight (items 2 and 3 of the
// FHB file). Stored as version, name and weight, a list with its 32-bit count before them.
struct ZFHBVarWeight
{
    QString version = QStringLiteral("1.00");
    QString name;
    double weight = 0.0;
};

inline XDataStream& operator<<(XDataStream& s, const ZFHBVarWeight& w)
{
    return s << w.version << w.name << w.weight;
}

inline XDataStream& operator>>(XDataStream& s, ZFHBVarWeight& w)
{
    return s >> w.version >> w.name >> w.weight;
}

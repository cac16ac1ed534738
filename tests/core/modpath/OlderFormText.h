#pragma once

#include "core/values/ValueTypeStreams.h"

#include <QString>

// Attribute text of a cell address in the older document form (the program only reads it).
inline QString cellAttribute(const ZCell3D& cell)
{
    QByteArray bytes;
    {
        XDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << cell;
    }
    return QString::fromLatin1(bytes.toBase64());
}

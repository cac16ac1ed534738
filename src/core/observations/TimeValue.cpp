/*
 * Turns observation series into the byte form kept in storage and back. The bytes carry no field
 * names, so the field order in the two loops must stay the same.
 */
#include "core/observations/TimeValue.h"

#include "core/values/XDataStream.h"

#include <algorithm>

QByteArray TimeValue::encodeSeries(const QList<TimeValue>& values)
{
    QByteArray bytes;
    // Four bytes for the count, then 8 + 1 + 8 + 8 + 8 + 8 = 41 per value: three values take 127
    // bytes.
    bytes.reserve(4 + 41 * values.size());
    XDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << quint32(values.size());
    for (const TimeValue& v : values)
        stream << v.DataVersion << v.active << v.elapsedTime << v.observedValue << v.weight << v.calculatedValue;
    return bytes;
}

QList<TimeValue> TimeValue::decodeSeries(const QByteArray& bytes)
{
    XDataStream stream(bytes);
    quint32 count = 0;
    if (!stream.readElementCount(count))
        return {};
    QList<TimeValue> values;
    values.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        TimeValue v;
        stream >> v.DataVersion >> v.active >> v.elapsedTime >> v.observedValue >> v.weight >> v.calculatedValue;
        // One value cut short discards the whole series, so a caller gets all of its values or
        // none.
        if (stream.status() != QDataStream::Ok)
            return {};
        values.append(v);
    }
    return values;
}

bool TimeValue::holdsObservedValue(const QList<TimeValue>& values)
{
    return std::any_of(values.begin(), values.end(), [](const TimeValue& v) { return v.observedValue != kMissing; });
}

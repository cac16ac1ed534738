#pragma once

#include <QString>

// One weighted stream reach of a streamflow observation.
class Reach
{
public:
    Reach() = default;
    Reach(const QString& name, qint32 segment, qint32 reach, double weight)
        : name(name), segment(segment), reach(reach), weight(weight)
    {
    }
    virtual ~Reach() = default;

    QString name;
    qint32 segment = 0;
    qint32 reach = 0;
    double weight = 0.0;
};

// The segment and reach of one gage of the stream-gage output.
struct GageKey
{
    qint32 segment = 0;
    qint32 reach = 0;
};

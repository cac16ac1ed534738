#pragma once

#include <QDateTime>

class QXmlStreamReader;
class QXmlStreamWriter;

// One time step of a stress period: its length and where it lies on the model's time axis,
// as model time, as seconds and as calendar date-times. Every field but dataVersion is derived
// by StressPeriod::BuildTimeSteps.
class TimeStep
{
public:
    TimeStep();
    virtual ~TimeStep() = default;
    TimeStep(const TimeStep&) = default;
    TimeStep& operator=(const TimeStep&) = default;

    bool writeXML(QXmlStreamWriter& writer) const;
    bool readXML(QXmlStreamReader& reader, bool readNext);

    double dataVersion = 1.0;
    double Length = 0.0;
    double LengthInSeconds = 0.0;
    double startElapsedTime = 0.0;
    double endElapsedTime = 0.0;
    double startElapsedTimeInSeconds = 0.0;
    double endElapsedTimeInSeconds = 0.0;
    QDateTime startDt;
    QDateTime endDt;
};

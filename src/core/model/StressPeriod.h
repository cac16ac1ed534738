#pragma once

#include "core/model/TimeStep.h"

#include <QDateTime>
#include <QList>
#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

// One MODFLOW stress period with the MT3D transport-step settings of the same period and its
// place on the simulation's time axis. The elapsed times, date-times and time steps are derived
// (ModelTime::updatePeriodTimes); the rest is what the user sets.
class StressPeriod
{
public:
    StressPeriod();
    virtual ~StressPeriod() = default;
    StressPeriod(const StressPeriod&) = default;
    StressPeriod& operator=(const StressPeriod&) = default;

    // Length in model time of step i (from 0): PERLEN split by TSMULT into NSTP steps.
    double GetTimeStepLength(int i) const;
    // Replaces timeSteps by nTimeSteps steps that start where the period starts, each ending
    // where the next begins, in model time, seconds and date-time.
    void BuildTimeSteps(int timeUnit);

    bool writeXML(QXmlStreamWriter& writer) const;
    bool readXML(QXmlStreamReader& reader, bool readNext);

    double dataVersion = 1.0;
    QString m_id;
    bool isSteady = true;
    double Length = 0.0;
    qint32 nTimeSteps = 1;
    double TimeStepMultiplier = 1.0;
    double TransportStepSize = 0.0;
    double TransportMultipiler = 1.0;
    qint32 MaxNumberOfTransportSteps = 50000;
    double MaxTransportStepSize = 0.0;
    bool SSFlag = false;
    // PERLEN of the transport model's period when the transport file gave its own; 0: Length.
    double TransportLength = 0.0;
    double transportPeriodLength() const { return TransportLength > 0.0 ? TransportLength : Length; }
    // NSTP and TSMULT of the transport model's period where the transport file gave its own over a
    // flow model of one steady period (which the engine reads once for every step); 0: the flow's.
    qint32 TransportTimeSteps = 0;
    double TransportTimeStepMultiplier = 1.0;
    qint32 transportTimeSteps() const { return TransportTimeSteps > 0 ? TransportTimeSteps : nTimeSteps; }
    double transportTimeStepMultiplier() const
    {
        return TransportTimeSteps > 0 ? TransportTimeStepMultiplier : TimeStepMultiplier;
    }
    double LengthInSeconds = 0.0;
    double startElapsedTime = 0.0;
    double endElapsedTime = 0.0;
    double startElapsedTimeInSeconds = 0.0;
    double endElapsedTimeInSeconds = 0.0;
    QDateTime startDt;
    QDateTime endDt;
    QList<TimeStep> timeSteps;
};

#pragma once

#include "core/observations/TimeValue.h"

#include <QChar>
#include <QList>
#include <QString>

class PestData;
class QTextStream;
class ZObservation;
struct ObservationPoint;

// One PEST observation: a value of a point at a model time, with its weight.
struct PestObservation
{
    const ObservationPoint* point = nullptr;
    double time = 0.0;
    double value = 0.0;
    double weight = 1.0;
};

// One kind of PEST observation (heads, drawdowns, streamflows, lake stages): which measured
// values become observations, in which order and under which names. The control file's data
// lines, the instruction files and the files that make the model's values ("modelrun.bat"'s
// programs read them) all take this one selection, so that PEST reads every observation's own
// model value.
class PestObservationData
{
public:
    explicit PestObservationData(PestData* owner) : owner(owner) {}
    virtual ~PestObservationData() = default;

    // Point by point in ascending id; numbered from 0 in this order.
    QList<PestObservation> Observations() const;
    int CountObservations() const;
    // The kind's lines of "* observation data"; false when there is none.
    bool WriteObservationData(QTextStream* log, QTextStream& out) const;
    // The instruction lines after "pif #", one per observation.
    void WriteInstructionRecords(QTextStream* log, QTextStream& out) const;
    // One line "<point name> <time>" per observation: the times at which reachprobe and
    // poolprobe take the model's values.
    void WriteTimeRecords(QTextStream& out) const;

    // The name of the observation of that number (from 0) in "pest.pst" and the instruction file.
    QString observationName(int number) const;
    // The points that take part, and the observations of one of them (the selection above).
    QList<const ObservationPoint*> TakingPartPoints() const;
    QList<PestObservation> PointObservations(const ObservationPoint& point, const QList<double>& times) const;
    // Candidate times of the kind: the output times of heads or drawdowns, or the ends of the
    // time steps.
    virtual QList<double> CandidateTimes() const = 0;
    virtual bool AtObservationTimes() const = 0;

protected:
    ZObservation* observationSet() const;
    virtual QString letter() const = 0;
    virtual QString groupName() const = 0;
    // Number of fields before the value in the lines of the kind's output file.
    virtual int fieldsBeforeValue() const = 0;
    virtual bool hasObservations() const = 0;
    // Whether the model has what the kind needs (the stream or lake package).
    virtual bool modelTakesPart() const { return true; }
    virtual bool pointTakesPart(const ObservationPoint& point) const = 0;
    virtual const QList<TimeValue>& series(const ObservationPoint& point) const = 0;
    // Whether a point's observations are taken in time order: the bore kinds' values come
    // back from tierblend sorted by time, one per time.
    virtual bool inTimeOrder() const { return false; }

    PestData* owner;
};

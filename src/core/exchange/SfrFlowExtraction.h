#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QTextStream;

// The flows out of named stream reaches, one CSV line per time step of the SFR listing the
// engine writes: "StressPeriod,TimeStep,TimeStepLength,Date," and the location names.
class SfrFlowExtraction
{
public:
    struct Location
    {
        QString name;
        int segment = 0;
        int reach = 0;
    };

    // What the model tells of its time: the length of a step (-1 when it does not exist) and
    // the end of a stress period (both 1-based).
    std::function<double(int period, int step)> stepLength;
    std::function<QDateTime(int period)> periodEnd;
    // Called with each line number of the listing; true stops the scan.
    std::function<bool(int line)> cancelled;

    // One location a line: name, segment, reach (comma, blank or tab separated; "#" comments).
    static QList<Location> readLocations(QTextStream& in);

    // Writes the header and the block lines; false when the scan was cancelled (the block in
    // progress is written all the same).
    bool extract(QTextStream& listing, const QList<Location>& locations, QTextStream& out) const;

private:
    void writeBlock(QTextStream& out, int period, int step, const QList<double>& flows) const;
};

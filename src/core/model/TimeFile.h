#pragma once

#include "core/model/StressPeriod.h"

#include <QList>
#include <QString>

class QIODevice;

// The stress-period table as a text file: the time file (first line "#TemporalDiscretization")
// that the time dialog writes and reads, and the earlier edition's time file (first line
// holding "KELVO_TIME_FILE"), which is only read.
class TimeFile
{
public:
    // A table row as the dialog shows it; real values stay the texts the user typed.
    struct Row {
        bool steady = true;
        QString length;
        int nTimeSteps = 1;
        QString timeStepMultiplier;
        QString transportStepSize;
        int maxTransportSteps = 50000;
        QString transportMultiplier;
        QString maxTransportStepSize;
        bool ssFlag = false;
        QString start;
        QString end;
    };

    enum Status { Ok, NotATimeFile, TooManyPeriods, UnknownTimeUnit };

    // More periods than a model may hold; a file that claims more is refused before anything
    // is allocated for it.
    static constexpr int kMaxPeriods = 100000;

    // The whole file, lines ending in CR LF.
    static QByteArray compose(const QList<Row>& rows, int timeUnit);

    // Reads either layout from the device. On Ok, periods and timeUnit (0 to 4) hold what the
    // file says; otherwise both are left as they were.
    static Status read(QIODevice& device, QList<StressPeriod>& periods, int& timeUnit);

    // The message for a refused file; empty for Ok.
    static QString message(Status status);

private:
    static Status readCurrent(QIODevice& device, QList<StressPeriod>& periods, int& timeUnit);
    static Status readLegacy(QIODevice& device, QList<StressPeriod>& periods, int& timeUnit);
};

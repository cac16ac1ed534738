#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The series of the engine's gage output files, where every stream gage (or every lake gage)
// writes into one file: per gage a header line, a DATA line naming the columns, and then one row
// per output time for each gage in turn. Lines are compared in lower case.
class GageOutputFile
{
public:
    struct Gage
    {
        int segment = 0;  // stream gages
        int reach = 0;
        int lake = 0;  // lake gages
        QList<QPair<double, double>> rows;  // (time, value)
    };

    // The column of a stream gage's rows: the flow at the reach's midpoint ("Midpt-Flow", what
    // the observations and PEST compare), or the flow out of the reach ("Flow", which the engine
    // writes for every output type but the unsaturated zone's).
    enum class StreamValue { MidpointFlow, Outflow };

    // Stream gages ("STREAM SEGMENT = s; REACH = r") with the column of `value`. False, after
    // "Incorrect data found in <path>" on the standard output, when the gage headers and the
    // column lines do not pair up; false without a word when the file cannot be opened.
    static bool readStreamGages(const QString& path, QList<Gage>& gages,
                                StreamValue value = StreamValue::MidpointFlow);
    // Lake gages ("GAGE No. g: Lake No. = l") with their "Stage(H)" column.
    static bool readLakeGages(const QString& path, QList<Gage>& gages);
};

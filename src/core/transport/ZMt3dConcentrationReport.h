#pragma once

#include "core/interaction/FileOffer.h"

#include <QString>
#include <QStringList>

class ProgressSteps;
class QTextStream;
class ZModflowData;

// The concentration summary of one species' concentration file: per output time of the file, the
// mobile water volume, dissolved mass and volume-weighted concentration of each layer and of the
// whole model, as the transport engine counts them (TransportPoreVolume) at the heads of the flow
// step that holds the time (the first head record at or after it).
//
// A layer without heads or concentrations at a time, or without its top or bottom array, gives
// "NA" lines that say why (counted from 0, dates as MM/dd/yyyy) and adds nothing; the total line
// follows only when the last layer was summed. Every output time of the file has its lines.
class ZMt3dConcentrationReport
{
public:
    // What a report came to: the concentration file's output times, how many of them have values,
    // and why the others (or a file without records) have none.
    struct Outcome
    {
        int times = 0;
        int timesWithValues = 0;
        QStringList reasons;

        bool succeeded() const { return timesWithValues > 0; }
        // How many times the report covers, or why it holds no values.
        QString message() const;
    };

    // Writes the report into reportFile with a progress display and offers it to open, saying how
    // many output times it covers. A report without values is a failure, said as an error and not
    // offered; nothing is offered without a name or when the file could not be opened either.
    static FileOffer concentrationReport(ZModflowData& model, const QString& concentrationFile, const QString& reportFile);
    // The report's lines.
    static Outcome write(ZModflowData& model, const QString& concentrationFile, QTextStream& out,
                         ProgressSteps* progress = nullptr);
};

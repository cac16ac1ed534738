#pragma once

#include "interaction/FileOffer.h"

#include <QString>

class ProgressSteps;
class QTextStream;
class ZModflowData;

// The concentration summary of one species' concentration file: per output time within the
// head file's times, the water volume, solute mass and volume-weighted concentration of each
// layer and of the whole model, from the heads of the flow run at the same dates and the
// layers' storage arrays (see LayerStorage).
//
// A layer without heads or concentrations at a time, or without its IBOUND, top or bottom array,
// gives "NA" lines (counted from 0, dates as MM/dd/yyyy) and adds nothing; the total line follows
// only when the last layer was summed. Without head records no time is reported.
class ZMt3dConcentrationReport
{
public:
    // Writes the report into reportFile with a progress display and offers it to open. Nothing
    // offered without a name or when it could not be opened.
    static FileOffer concentrationReport(ZModflowData& model, const QString& concentrationFile, const QString& reportFile);
    // The report's lines.
    static void write(ZModflowData& model, const QString& concentrationFile, QTextStream& out,
                      ProgressSteps* progress = nullptr);
};

#pragma once

#include <QList>
#include <QString>

class ModflowResultTime;
class ZModflowDiscretization;
class ZMt3dData;

// What a concentration file lacks of what its transport run should have written. The engine
// saves the concentrations at the end of every transport period (its own PERLEN) and at each
// output time TIMPRS within the simulation (NPRS above 0; with NPRS below 0 every -NPRS transport
// steps, which only the run knows). A run that stopped early (a solver that failed, a stop asked
// for) leaves a file of the times before its stop, or none.
class ConcentrationFileShortfall
{
public:
    // The output times a whole run saves, ascending, each once: those known before the run.
    static QList<double> expectedTimes(const ZMt3dData& transport, const ZModflowDiscretization& dis);
    // "Incomplete: the file holds 1 of the 20 output times ...": for a file that holds no time or
    // ends before the last expected one (with NPRS below 0 counting the times it holds, each an
    // output of the run). Empty when it reaches that time, when the run saves no file (SAVUCN
    // off) or the model has no periods.
    static QString note(const ZMt3dData& transport, const ZModflowDiscretization& dis,
                        const QList<ModflowResultTime>& index);
};

#pragma once

#include <QList>
#include <QSet>
#include <QString>

class ZModflowData;

// How much of a PRMS module's per-HRU data the project holds, from the stored block names alone:
// complete when every parameter of the module's list (its common ones and those of the module
// chosen in the settings) has values, partial when some have. Only a parameter's own blocks
// count, so a longer name that begins with its name never stands in for it.
class GsflowModuleMarks
{
public:
    enum class Level { Empty, Partial, Complete };
    enum class Process {
        Interception,
        SoilZone,
        Snow,
        SolarRadiation,
        Transpiration,
        PotentialET,
        Precipitation,
        Temperature,
        SurfaceRunoff
    };

    // Complete only when the chosen module also has the stations it needs (missingStations).
    static Level level(ZModflowData* model, Process process);
    // The same from the names of the lists the model stores (GsflowData::storedHRULists), taken
    // once for all the marks of a menu.
    static Level level(ZModflowData* model, Process process, const QSet<QString>& storedLists);
    // What the module chosen for the process lacks of the observation stations it reads, said
    // for the person with where to give them (empty when nothing): potet_pan stops the engine
    // without a pan evaporation station, the station-based temperature modules without a
    // temperature station.
    static QString missingStations(ZModflowData* model, Process process);
    // Whether the depression-storage file can be written: depression storage simulated and every
    // one of its parameters (the area one chosen by the area option among them) stored.
    static bool depressionDataComplete(ZModflowData* model);
    static bool depressionDataComplete(ZModflowData* model, const QSet<QString>& storedLists);
    static QList<Process> processes();

private:
    static QList<int> baseTypes(Process process);
    static QList<int> moduleTypes(ZModflowData* model, Process process);
    static int chosenModule(ZModflowData* model, Process process);
    // The PRMS name of the module chosen for the process ("temp_1sta"); empty for a process
    // without a choice.
    static QString chosenModuleName(ZModflowData* model, Process process);
    static bool stored(const QSet<QString>& storedLists, int dataType);
    static bool allStored(const QSet<QString>& storedLists, const QList<int>& dataTypes);
};

#pragma once

#include <QList>
#include <QSet>
#include <QString>

class GsflowSettings;
class ZObservation;

// How much of a PRMS module's per-HRU data the project holds, from the stored block names alone:
// complete when every parameter of the module's list (its common ones and those of the module
// chosen in the settings) has values, partial when some have. Only a parameter's own blocks
// count, so a longer name that begins with its name never stands in for it. The marks read the
// model's GSFLOW settings (the chosen modules; null: none is chosen), its observation points
// (the stations; null: none) and the names (upper case) of the HRU lists and tables it stores
// (GsflowData::storedHRULists).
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
    static Level level(const GsflowSettings* settings, ZObservation* stations, Process process,
                       const QSet<QString>& storedLists);
    // What the module chosen for the process lacks of the observation stations it reads, said
    // for the person with where to give them (empty when nothing): potet_pan stops the engine
    // without a pan evaporation station, the station-based temperature modules without a
    // temperature station.
    static QString missingStations(const GsflowSettings* settings, ZObservation* stations, Process process);
    // Whether the depression-storage file can be written: depression storage simulated and every
    // one of its parameters (the area one chosen by the area option among them) stored.
    static bool depressionDataComplete(const GsflowSettings* settings, const QSet<QString>& storedLists);
    static QList<Process> processes();

private:
    static QList<int> baseTypes(Process process);
    static QList<int> moduleTypes(const GsflowSettings* settings, Process process);
    static int chosenModule(const GsflowSettings* settings, Process process);
    // The PRMS name of the module chosen for the process ("temp_1sta"); empty for a process
    // without a choice.
    static QString chosenModuleName(const GsflowSettings* settings, Process process);
    static bool stored(const QSet<QString>& storedLists, int dataType);
    static bool allStored(const QSet<QString>& storedLists, const QList<int>& dataTypes);
};

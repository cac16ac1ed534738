#pragma once

class GsflowSettings;

// The defaults of the PRMS parameters stored per HRU: what an editor offers for an HRU without
// a stored value and what a file writer writes for it, from one table so that the modeller sees
// what the engine gets. They are the engine's own defaults; a stored value always wins.
class GsflowParameterDefaults
{
public:
    // The default of a parameter by its ModelDataType number, a temperature in the settings'
    // unit (Fahrenheit without settings); 0 for one the table does not hold.
    static double of(int modelDataType, const GsflowSettings* settings = nullptr);
    static bool holds(int modelDataType);
};

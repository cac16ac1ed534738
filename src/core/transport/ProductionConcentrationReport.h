#pragma once

#include "core/interaction/FileOffer.h"

#include <QString>

class ProgressSteps;
class QTextStream;
class ZModflowWELPackage;

// The production concentration summary of a well package for one species: at each output time
// of the species' concentration file within the budget file's "WELLS" records, per group of wells
// of one name (an unnamed well is named by its 0-based row and column, "4_6"), the rate the group
// extracts, the solute mass rate and their ratio. Injecting cells (budget value ≥ 0) count
// nothing; each cell counts once per group, however many of the group's wells it holds; a
// period without a well list of its own takes the list in force (its effective period).
class ProductionConcentrationReport
{
public:
    // The report of species number n (1-based place among the active species) into fileName.
    // Messages and false when the budget file or the species' file is missing (see
    // resultFilesExist) or the file could not be opened, else the written report offered to open.
    static FileOffer WriteProductionConcentrationReport(ZModflowWELPackage& wells, int species, const QString& fileName);
    // Whether the budget file and the species' concentration file the report reads exist; a
    // warning says which one does not.
    static bool resultFilesExist(ZModflowWELPackage& wells, int species);
    // The report's lines.
    static void write(ZModflowWELPackage& wells, const QString& concentrationFile, QTextStream& out,
                      ProgressSteps* progress = nullptr);
};

#include "model/PackageSinkSources.h"

#include "model/ConcentrationCells.h"

std::unique_ptr<ConcentrationCells> PackageSinkSources::concentrationCells(int)
{
    return nullptr;
}

/*
 * Returns null for any period, so by default no cells take part.
 */
#include "core/model/PackageSinkSources.h"

#include "core/model/ConcentrationCells.h"

std::unique_ptr<ConcentrationCells> PackageSinkSources::concentrationCells(int)
{
    return nullptr;
}

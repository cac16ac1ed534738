/*
 * Fills a new cell's concentration list with NoValue, MaximumSpecies entries long.
 */
#include "core/packages/lak/LAKCell.h"

LAKCell::LAKCell()
{
    for (int i = 0; i < MaximumSpecies; ++i)
        m_Concentrations.append(NoValue);
}

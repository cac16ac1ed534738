/*
 * Tells the owning discretization, if there is one, that a count changed.
 */
#include "core/model/GridCount.h"

#include "core/model/ZModflowDiscretization.h"

void GridCount::changed()
{
    if (m_owner)
        m_owner->gridCountChanged();
}

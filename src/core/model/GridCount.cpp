#include "model/GridCount.h"

#include "model/ZModflowDiscretization.h"

void GridCount::changed()
{
    if (m_owner)
        m_owner->gridCountChanged();
}

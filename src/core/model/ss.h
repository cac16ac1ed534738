#pragma once

#include "core/values/ModflowCell.h"

#include <QList>

// One sink or source of the transport model's sink/source mixing list.
struct ss
{
    int Layer = 0;  // 0-based
    int Row = 0;
    int Column = 0;
    int ITYPE = 0;  // MT3D source type: -1 specified concentration, 1 constant head, 2 well, ...
    int cellindex2D = 0;
    int cellindex3D = 0;
    // The concentrations: one per active species in their order, or, as the boundary cells keep
    // them, one per species slot (ModflowCell::MaximumSpecies values).
    QList<double> conc;

    // The concentration of the active species at `position` whose slot is `slot`: a list of every
    // slot is read by slot, a shorter one by position. A value the list lacks and the "not given"
    // mark ModflowCell::NoValue read as 0.
    double concentration(int position, int slot) const
    {
        const int at = conc.size() == ModflowCell::MaximumSpecies ? slot : position;
        const double value = conc.value(at, 0.0);
        return value == ModflowCell::NoValue ? 0.0 : value;
    }
};

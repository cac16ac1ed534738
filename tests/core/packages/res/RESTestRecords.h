/*
 * Builds field-by-field cell and reservoir records for tests, so that a test states the values it
 * cares about and leaves the other members as the default constructors set them.
 */
#pragma once

#include "core/packages/res/Reservoir.h"
#include "core/packages/res/ZModflowRESCell.h"

#include <QString>

// Reservoir cells and reservoirs of the reservoir package's tests.
inline ZModflowRESCell reservoirTestCell(int layer, int row, int column, int ires, double bres)
{
    ZModflowRESCell cell;
    cell.Layer = layer;
    cell.Row = row;
    cell.Column = column;
    cell.IRES = ires;
    cell.BRES = bres;
    return cell;
}

inline Reservoir namedTestReservoir(const QString& number, const QString& name)
{
    Reservoir reservoir;
    reservoir.ReservoirNumber = number;
    reservoir.ReservoirName = name;
    return reservoir;
}

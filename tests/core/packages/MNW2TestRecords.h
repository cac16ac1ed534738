#pragma once

#include "packages/MNW2Node.h"
#include "packages/MNW2Pumping.h"

// Nodes and pumping records of the multi-node well tests.
inline MNW2Pumping pumpingFrom(int period, double rate)
{
    MNW2Pumping p;
    p.Period = period;
    p.QDes = rate;
    return p;
}

inline MNW2Node nodeAt(int layer, int row, int column, double ztop = 0.0, double zbotm = 0.0)
{
    MNW2Node n;
    n.Layer = layer;
    n.Row = row;
    n.Column = column;
    n.Ztop = ztop;
    n.Zbotm = zbotm;
    return n;
}

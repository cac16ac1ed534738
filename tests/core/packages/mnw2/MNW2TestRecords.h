#pragma once

#include "core/packages/mnw2/MNW2Node.h"
#include "core/packages/mnw2/MNW2Pumping.h"
#include "core/packages/mnw2/MNW2Well.h"

// Nodes, pumping records and wells of the multi-node well tests.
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

// A well of nodes given by layer, row and column, ordered as listed.
inline MNW2Well byNodeWell(const QString& name, const QList<MNW2Node>& nodes, const QList<MNW2Pumping>& pumping)
{
    MNW2Well well;
    well.WellID = name;
    well.NodeType = MNW2Well::ByNode;
    well.Nodes = nodes;
    for (int i = 0; i < well.Nodes.size(); ++i)
        well.Nodes[i].Order = i + 1;
    well.Pumping = pumping;
    return well;
}

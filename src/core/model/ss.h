#pragma once

#include <QList>

// One sink or source of the transport model's sink/source mixing list.
struct ss
{
    int Layer = 0;  // 0-based
    int Row = 0;
    int Column = 0;
    int ITYPE = 0;  // 1 constant head, 2 well
    int cellindex2D = 0;
    int cellindex3D = 0;
    QList<double> conc;  // one per species slot
};

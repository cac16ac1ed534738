#pragma once

#include <QStringList>

// What the flow packages read of the model's transport settings: the species and whether the
// well package passes the injected fluid's density (auxiliary variable WELDENS).
class ZMt3dData
{
public:
    // Display names of the model's species, in species order.
    QStringList speciesNames;
    // Non-zero: the well file declares AUX WELDENS and every well line carries its density.
    int WELDENS = 0;

    // The mixing package's option "ConstantHead": specified-head cells are sources whose
    // concentrations come from the per-species arrays "MDT_MT3DSSM_CONSTANT_HEAD".
    bool ssmConstantHead = false;
    // Non-zero: the river file declares AUX RBDTHK (riverbed thickness) and AUX RIVDEN (river
    // water density), the drain file AUX DRNBELEV (drain bottom elevation), each value on every
    // cell line.
    int RBDTHK = 0;
    int RIVDEN = 0;
    int DRNBELEV = 0;
};

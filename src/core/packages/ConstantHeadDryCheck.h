#pragma once

#include <QString>

class QTextStream;
class ZModflowData;

// MODFLOW-2005's LPF and BCF find a constant-head cell of a convertible layer without saturated
// thickness as they compute the layer's conductances, in the first iteration of every time step,
// and stop ("CONSTANT-HEAD CELL WENT DRY -- SIMULATION ABORTED"). A constant-head cell keeps the
// head it is given: where that head leaves the cell dry, the run stops at that step.
class ConstantHeadDryCheck
{
public:
    // How the engine takes the saturated thickness of a layer's cells: not tested (a confined
    // layer, a THICKSTRT layer, a flow package other than LPF and BCF), the head no higher than
    // the cell's top (LPF's convertible layers, BCF type 3), or the head itself (BCF type 1).
    enum class Thickness { NotTested, HeadBelowTop, Head };
    static Thickness thicknessOf(ZModflowData* model, int layer);

    // Whether `head` leaves the cell of layer [column, row] without saturated thickness, in the
    // engine's single precision, and the text of its bottom (and top) for a message: "the cell's
    // bottom 97 (top 107) in convertible layer 2".
    static bool leavesDry(ZModflowData* model, Thickness thickness, int layer, int row, int column, double head);
    static QString bottomText(ZModflowData* model, Thickness thickness, int layer, int row, int column);

    // The basic file's constant-head cells (IBOUND below 0) of `layer` whose starting head leaves
    // them dry at the first step: the text of the first, empty when none does. `refused` where the
    // engine certainly stops: no CHD or FHB of the name file may give the cell another head.
    static QString startingHeadProblem(ZModflowData* model, int layer, bool& refused);
    // The same for the first `layers` layers, once the flow file's layer types are read: refused
    // at the line the stream read last, or said in a warning line of `log`.
    static void checkStartingHeads(QTextStream& in, ZModflowData* model, int layers, QTextStream& log);
};

#pragma once

#include "core/values/ModflowCell.h"
#include "core/packages/base/TabledRecord.h"

#include <QList>

class XDataStream;
class ZRIVParameter;

// One river reach in one model cell for one stress period: stage, riverbed conductance and
// bottom, the SEAWAT riverbed thickness and water density, the PEST parameter number and the
// concentration of each species slot. Several reaches in one cell are several records.
class ZModflowRIVCell final : public ModflowCell, public TabledRecord<ZModflowRIVCell>
{
public:
    ZModflowRIVCell();
    ZModflowRIVCell(int layer, int column, int row, double stage, double cond, double rbot, double thickness);
    ~ZModflowRIVCell() override = default;
    ZModflowRIVCell(const ZModflowRIVCell&) = default;
    ZModflowRIVCell& operator=(const ZModflowRIVCell&) = default;

    using Parameter = ZRIVParameter;  // the parameters of an imported file

    double Stage = 0.0;
    double Cond = 0.0;
    double Condfact = 1.0;  // multiplier of a list parameter's value
    double Rbot = 0.0;
    double RiverbedSedimentThickness = 0.0;
    double density = 0.0;
    int parameterNumber = 0;
    QList<double> conc;  // per species slot, NoValue where not given

    // The values by index (value(), setValue(), the data tools' fields, the shape values).
    struct Values
    {
        enum Value { Conductance, Stage, RiverbedBottom, Thickness, Density, ParameterNumber };
    };
    // The reach's fields; the conductance splits over refined cells.
    static const RecordFieldTable<ZModflowRIVCell>& fields();
    // A reach stays after an edit while its conductance is positive.
    bool kept() const { return Cond > 0.0; }
};

XDataStream& operator<<(XDataStream& s, const ZModflowRIVCell& cell);
XDataStream& operator>>(XDataStream& s, ZModflowRIVCell& cell);

#include "core/packages/riv/ZRIVParameter.h"

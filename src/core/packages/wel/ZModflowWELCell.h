#pragma once

#include "core/values/ModflowCell.h"
#include "core/packages/base/TabledRecord.h"

#include <QList>

class XDataStream;
class ZWELParameter;

// One well of a stress period: its rate, the density of the injected fluid and the injected
// fluid's concentration of each species slot. Several wells at one cell are its instances.
class ZModflowWELCell final : public ModflowCell, public TabledRecord<ZModflowWELCell>
{
public:
    ZModflowWELCell();
    // A well at a cell with a rate and a density.
    ZModflowWELCell(int layer, int row, int column, double rate, double fluidDensity);
    ~ZModflowWELCell() override = default;
    ZModflowWELCell(const ZModflowWELCell&) = default;
    ZModflowWELCell& operator=(const ZModflowWELCell&) = default;

    using Parameter = ZWELParameter;  // the parameters of an imported well file

    double Q = 0.0;            // positive injects, negative extracts
    double density = 0.0;      // density of the injected fluid
    int parameterNumber = 0;   // PEST parameter group, 0 none
    QList<double> conc;        // per species slot, NoValue where not given

    // The values by index (value(), setValue(), the data tools' fields, the shape values).
    struct Values
    {
        enum Value { Rate, Density, ParameterNumber };
    };
    // The well's fields; the rate splits over refined cells.
    static const RecordFieldTable<ZModflowWELCell>& fields();
    // A well stays after an edit unless its rate is 0.
    bool kept() const { return Q != 0.0; }
};

XDataStream& operator<<(XDataStream& s, const ZModflowWELCell& well);
XDataStream& operator>>(XDataStream& s, ZModflowWELCell& well);

// The parameter class named above, complete wherever the record is.
#include "core/packages/wel/ZWELParameter.h"

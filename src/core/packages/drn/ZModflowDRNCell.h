#pragma once

#include "core/values/ModflowCell.h"
#include "core/packages/base/TabledRecord.h"

#include <QList>

class XDataStream;
class ZDRNParameter;

// One drain in one model cell for one stress period: elevation, conductance, the SEAWAT drain
// bottom elevation and the PEST parameter number. A drain carries no concentrations.
class ZModflowDRNCell final : public ModflowCell, public TabledRecord<ZModflowDRNCell>
{
public:
    ZModflowDRNCell();
    ~ZModflowDRNCell() override = default;
    ZModflowDRNCell(const ZModflowDRNCell&) = default;
    ZModflowDRNCell& operator=(const ZModflowDRNCell&) = default;

    using Parameter = ZDRNParameter;  // the parameters of an imported file

    double Elevation = 0.0;
    double Cond = 0.0;
    double Condfact = 1.0;  // multiplier of a list parameter's value
    double DrainBottomElevation = 0.0;
    int parameterNumber = 0;

    // The values by index (value(), setValue(), the data tools' fields, the shape values).
    struct Values
    {
        enum Value { Conductance, Elevation, BottomElevation, ParameterNumber };
    };
    // The drain's fields; the conductance splits over refined cells.
    static const RecordFieldTable<ZModflowDRNCell>& fields();
    // A drain stays after an edit while its conductance is positive.
    bool kept() const { return Cond > 0.0; }
};

XDataStream& operator<<(XDataStream& s, const ZModflowDRNCell& cell);
XDataStream& operator>>(XDataStream& s, ZModflowDRNCell& cell);

#include "core/packages/drn/ZDRNParameter.h"

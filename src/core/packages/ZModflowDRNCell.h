#pragma once

#include "common/ModflowCell.h"
#include "packages/TabledRecord.h"

#include <QList>

class XDataStream;
class ZDRNParameter;

// One drain in one model cell for one stress period: elevation, conductance, the SEAWAT drain
// bottom elevation and the PEST parameter number. A drain carries no concentrations.
class ZModflowDRNCell : public ModflowCell, public TabledRecord<ZModflowDRNCell>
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

    // The drain's fields: values 0 Cond, 1 Elevation, 2 DrainBottomElevation, 3 parameterNumber;
    // the conductance splits over refined cells.
    static const RecordFieldTable<ZModflowDRNCell>& fields();
};

XDataStream& operator<<(XDataStream& s, const ZModflowDRNCell& cell);
XDataStream& operator>>(XDataStream& s, ZModflowDRNCell& cell);

#include "packages/ZDRNParameter.h"

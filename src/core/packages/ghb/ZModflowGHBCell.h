#pragma once

#include "core/values/ModflowCell.h"
#include "core/packages/base/TabledRecord.h"

#include <QList>

class XDataStream;
class ZGHBParameter;

// One general-head boundary entry of a stress period: the head on the external source, the
// conductance (and its factor where a parameter defined it), the SEAWAT elevation and density
// and the source fluid's concentration per species slot. Several entries at one cell are its
// instances.
class ZModflowGHBCell final : public ModflowCell, public TabledRecord<ZModflowGHBCell>
{
public:
    ZModflowGHBCell();
    ZModflowGHBCell(int layer, int column, int row, double head, double conductance, double elevation);
    ~ZModflowGHBCell() override = default;
    ZModflowGHBCell(const ZModflowGHBCell&) = default;
    ZModflowGHBCell& operator=(const ZModflowGHBCell&) = default;

    using Parameter = ZGHBParameter;  // the parameters of an imported GHB file

    double BHead = 0.0;
    double Cond = 0.0;
    double Condfact = 1.0;
    double ElevationOfGHB = 0.0;
    double density = 0.0;
    int parameterNumber = 0;  // PEST parameter number, 0 none
    QList<double> conc;       // per species slot, NoValue where not given

    // The values by index (value(), setValue(), the data tools' fields, the shape values).
    struct Values
    {
        enum Value { Conductance, Head, Elevation, Density, ParameterNumber };
    };
    // The entry's fields; the conductance splits over refined cells.
    static const RecordFieldTable<ZModflowGHBCell>& fields();
    // An entry stays after an edit while its conductance is positive.
    bool kept() const { return Cond > 0.0; }
};

XDataStream& operator<<(XDataStream& s, const ZModflowGHBCell& cell);
XDataStream& operator>>(XDataStream& s, ZModflowGHBCell& cell);

// The parameter class named above, complete wherever the record is.
#include "core/packages/ghb/ZGHBParameter.h"

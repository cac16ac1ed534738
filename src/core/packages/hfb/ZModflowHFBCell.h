#pragma once

#include "core/values/ModflowCell.h"
#include "core/packages/base/TabledRecord.h"

class XDataStream;
class ZHFBParameter;

// One horizontal flow barrier: a cell and the face of it on which a thin wall of low
// permeability stands, with the wall's hydraulic characteristic, the factor of the parameter it
// was imported from and its PEST parameter number. The barrier list holds for the whole run.
class ZModflowHFBCell : public ModflowCell, public TabledRecord<ZModflowHFBCell>
{
public:
    ZModflowHFBCell() = default;
    ~ZModflowHFBCell() override = default;
    ZModflowHFBCell(const ZModflowHFBCell&) = default;
    ZModflowHFBCell& operator=(const ZModflowHFBCell&) = default;

    using Parameter = ZHFBParameter;  // the parameters of an imported HFB6 file

    // The face codes of `direction`: none, then the faces toward column - 1, column + 1,
    // row - 1 and row + 1.
    enum Face { NoBarrier = 0, Left = 1, Right = 2, Back = 3, Front = 4 };

    double Hydchr = 0.0;
    double Factor = 1.0;  // of a parameter barrier; kept, never written to the input file
    int direction = NoBarrier;
    int parameterNumber = 0;

    // The values by index (value(), setValue(), the data tools' fields).
    struct Values
    {
        enum Value { HydraulicCharacteristic, ParameterNumber };
    };
    static const RecordFieldTable<ZModflowHFBCell>& fields();
    // A barrier stands on one of the four faces; "No Barrier" drops the record after an edit.
    bool kept() const { return onFace(); }
    bool onFace() const { return direction >= Left && direction <= Front; }
    // The neighbouring cell across the face (its 0-based row and column); the cell itself for
    // a record on no face.
    int neighbourRow() const { return Row + (direction == Back ? -1 : direction == Front ? 1 : 0); }
    int neighbourColumn() const { return Column + (direction == Left ? -1 : direction == Right ? 1 : 0); }
    // The face toward the cell at `row`, `column` (0-based); no face for a cell not beside it.
    void faceToward(int row, int column);
};

XDataStream& operator<<(XDataStream& s, const ZModflowHFBCell& cell);
XDataStream& operator>>(XDataStream& s, ZModflowHFBCell& cell);

#include "core/packages/hfb/ZHFBParameter.h"

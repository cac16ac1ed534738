#pragma once

#include "core/values/ModflowCell.h"
#include "core/packages/base/TabledRecord.h"

#include <QList>

class XDataStream;
class ZCHDParameter;

// One specified-head record of a stress period: the heads at the period's start and end, the
// factors of a parameter record and SEAWAT's density option and density. Several records at
// one cell are its instances; the input file averages them.
class ZModflowCHDCell final : public ModflowCell, public TabledRecord<ZModflowCHDCell>
{
public:
    ZModflowCHDCell();
    ~ZModflowCHDCell() override = default;
    ZModflowCHDCell(const ZModflowCHDCell&) = default;
    ZModflowCHDCell& operator=(const ZModflowCHDCell&) = default;

    using Parameter = ZCHDParameter;  // the parameters of an imported CHD file

    double Shead = 0.0;
    double Ehead = 0.0;
    double SheadFactor = 1.0;
    double EheadFactor = 1.0;
    double density = 0.0;           // CHDDEN
    int HeadConversionOption = 0;   // CHDDENSOPT, 0 to 3
    int parameterNumber = 0;        // 0 none
    double flag = 0.0;              // > 0: a specified-head cell that is drawn

    // The values by index (value(), setValue(), the data tools' fields, the shape values).
    struct Values
    {
        enum Value { StartHead, EndHead, Density, ParameterNumber };
    };
    // The record's fields; all are copied to refined cells.
    static const RecordFieldTable<ZModflowCHDCell>& fields();
    // A record stays after an edit while its flag is set.
    bool kept() const { return flag != 0.0; }
};

XDataStream& operator<<(XDataStream& s, const ZModflowCHDCell& cell);
XDataStream& operator>>(XDataStream& s, ZModflowCHDCell& cell);

// The parameter class named above, complete wherever the record is.
#include "core/packages/chd/ZCHDParameter.h"

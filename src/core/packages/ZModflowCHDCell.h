#pragma once

#include "common/ModflowCell.h"
#include "packages/ZModflowListPackageBase.h"

#include <QList>

class QXmlStreamAttributes;
class XDataStream;
class ZCHDParameter;

// One specified-head record of a stress period: the heads at the period's start and end, the
// factors of a parameter record and SEAWAT's density option and density. Several records at
// one cell are its instances; the input file averages them.
class ZModflowCHDCell : public ModflowCell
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

    // Values 0 Shead, 1 Ehead, 2 density, 3 parameterNumber; all are copied to refined cells.
    static int valueCount() { return 4; }
    double value(int index) const;
    void setValue(int index, double v);
    static ZModflowListPackageBase::ValueRefinement refinement(int index);
    // The version 1.0 stored form: one element whose attributes hold the fields.
    void readXmlAttributes(const QXmlStreamAttributes& attributes);
    QList<ZModflowListPackageBase::PropertyRow> propertyRows(int precision) const;
};

XDataStream& operator<<(XDataStream& s, const ZModflowCHDCell& cell);
XDataStream& operator>>(XDataStream& s, ZModflowCHDCell& cell);

// The parameter class named above, complete wherever the record is.
#include "packages/ZCHDParameter.h"

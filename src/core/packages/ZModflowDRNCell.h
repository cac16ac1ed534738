#pragma once

#include "common/ModflowCell.h"
#include "packages/ZModflowListPackageBase.h"

#include <QList>

class QXmlStreamAttributes;
class XDataStream;

// One drain in one model cell for one stress period: elevation, conductance, the SEAWAT drain
// bottom elevation and the PEST parameter number. A drain carries no concentrations.
class ZModflowDRNCell : public ModflowCell
{
public:
    ZModflowDRNCell();
    ~ZModflowDRNCell() override = default;
    ZModflowDRNCell(const ZModflowDRNCell&) = default;
    ZModflowDRNCell& operator=(const ZModflowDRNCell&) = default;

    double Elevation = 0.0;
    double Cond = 0.0;
    double Condfact = 1.0;  // multiplier of a list parameter's value
    double DrainBottomElevation = 0.0;
    int parameterNumber = 0;

    // Values 0 Cond, 1 Elevation, 2 DrainBottomElevation, 3 parameterNumber; the conductance
    // splits over refined cells.
    static int valueCount() { return 4; }
    double value(int index) const;
    void setValue(int index, double v);
    static ZModflowListPackageBase::ValueRefinement refinement(int index);
    // The version 1.0 stored form.
    void readXmlAttributes(const QXmlStreamAttributes& attributes);
    QList<ZModflowListPackageBase::PropertyRow> propertyRows(int precision) const;
};

XDataStream& operator<<(XDataStream& s, const ZModflowDRNCell& cell);
XDataStream& operator>>(XDataStream& s, ZModflowDRNCell& cell);

#pragma once

#include "core/values/ModflowCell.h"
#include "core/packages/base/TabledRecord.h"

#include <QList>

class XDataStream;
class ZDRTParameter;

// One drain of the drain-return package in one model cell for one stress period: the drain's
// elevation, conductance, SEAWAT bottom elevation and PEST parameter number, as a drain has them,
// and the recipient cell that receives a proportion of what the drain removes, with the
// concentration per species slot.
class ZModflowDRTCell final : public ModflowCell, public TabledRecord<ZModflowDRTCell>
{
public:
    ZModflowDRTCell();
    ZModflowDRTCell(int layer, int column, int row, double elevation, double cond);
    ~ZModflowDRTCell() override = default;
    ZModflowDRTCell(const ZModflowDRTCell&) = default;
    ZModflowDRTCell& operator=(const ZModflowDRTCell&) = default;

    using Parameter = ZDRTParameter;  // the parameters of an imported file

    bool IsReturnFlowOn = false;
    double Elevation = 0.0;
    double Cond = 0.0;
    double Condfact = 1.0;  // multiplier of a list parameter's value
    double DrainBottomElevation = 0.0;
    int ColumnReturn = 0;  // the recipient cell, 0-based
    int RowReturn = 0;
    int LayerReturn = 0;
    double ReturnFlowProportion = 0.0;
    int parameterNumber = 0;
    QList<double> conc;  // per species slot, NoValue where not given

    // The values by index (value(), setValue(), the data tools' fields, the highlight choice).
    struct Values
    {
        enum Value {
            Conductance,
            Elevation,
            BottomElevation,
            ParameterNumber,
            ColumnReturn,  // the recipient's column, row and layer counted from 1
            RowReturn,
            LayerReturn,
            ReturnFlowProportion
        };
    };
    // A polygon's or polyline vertex's values: the conductance per unit area or length, the
    // elevation (picks the layer), the recipient's column, row and layer (0-based), its
    // proportion, the parameter number, the bottom elevation, a polygon's return-flow switch (a
    // polyline keeps it as its first property) and the concentrations.
    struct ShapeValue
    {
        enum Index { Conductance, Elevation, ColumnReturn, RowReturn, LayerReturn, Proportion, ParameterNumber,
                     BottomElevation, ReturnFlow, Concentrations };
    };
    static const RecordFieldTable<ZModflowDRTCell>& fields();
    // The version 1.0 stored form: the table's fields and the return-flow switch.
    void readXmlAttributes(const QXmlStreamAttributes& attributes);
    // A drain stays after an edit while its conductance is positive.
    bool kept() const { return Cond > 0.0; }
};

XDataStream& operator<<(XDataStream& s, const ZModflowDRTCell& cell);
XDataStream& operator>>(XDataStream& s, ZModflowDRTCell& cell);

// The parameter class named above, complete wherever the record is.
#include "core/packages/drt/ZDRTParameter.h"

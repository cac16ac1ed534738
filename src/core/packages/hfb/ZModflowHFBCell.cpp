#include "core/packages/hfb/ZHFBParameter.h"
#include "core/packages/hfb/ZModflowHFBCell.h"

#include "core/values/XDataStream.h"
#include "core/packages/list/ListPackagePest.h"
#include "core/packages/base/RecordFieldTable.h"

#include <limits>

void ZModflowHFBCell::faceToward(int row, int column)
{
    if (row == Row)
        direction = column == Column - 1 ? Left : column == Column + 1 ? Right : NoBarrier;
    else if (column == Column)
        direction = row == Row - 1 ? Back : row == Row + 1 ? Front : NoBarrier;
    else
        direction = NoBarrier;
}

namespace {

// The second cell of an HFB6 line (IROW2 ICOL2) stands for the face. Read in that order from a
// line whose cells are side by side, the row keeps the column of the face read so far and the
// column the row.
int neighbourRowNumber(const ZModflowHFBCell& c)
{
    return c.neighbourRow() + 1;
}
int neighbourColumnNumber(const ZModflowHFBCell& c)
{
    return c.neighbourColumn() + 1;
}
void readNeighbourRow(ZModflowHFBCell& c, double row)
{
    c.faceToward(int(row) - 1, c.neighbourColumn());
}
void readNeighbourColumn(ZModflowHFBCell& c, double column)
{
    c.faceToward(c.neighbourRow(), int(column) - 1);
}

}  // namespace

// The stored form writes the keyed fields in the table's order: Hydchr, Factor, direction,
// parameterNumber. A barrier line after the layer and the first cell: IROW2 ICOL2 Hydchr.
const RecordFieldTable<ZModflowHFBCell>& ZModflowHFBCell::fields()
{
    using Field = RecordField<ZModflowHFBCell>;
    static const RecordFieldTable<ZModflowHFBCell> table(
        "ZModflowHFBCell", 'G',
        {Field("Hydchr", &ZModflowHFBCell::Hydchr)
             .value(Values::HydraulicCharacteristic).setting().variable("hydr").range(1e-20)
             .entry(0.0, "Hydraulic characteristic must be >= 0.").pest().listColumn(2, "Hydchr").row(1)
             .cellFileColumn(1, "Hydchr").shapefile("Hydchr", 1),
         Field::listed(0, "IROW2", neighbourRowNumber, readNeighbourRow),
         Field::listed(1, "ICOL2", neighbourColumnNumber, readNeighbourColumn),
         Field("Factor", &ZModflowHFBCell::Factor).shapefile("Factor", 2),
         Field("direction", &ZModflowHFBCell::direction)
             .row(0).cellFileColumn(0, "direction").shapefile("direction", 0),
         Field("parameterNumber", &ZModflowHFBCell::parameterNumber)
             .value(Values::ParameterNumber).setting()
             .variable("pn").range(0, ListPackagePest::kParameterLimit).row(2)
             .cellFileColumn(2, "parameterNumber").shapefile("pn", 3)});
    return table;
}

XDataStream& operator<<(XDataStream& s, const ZModflowHFBCell& c)
{
    s << c.DataVersion << c.name << c.m_id << qint32(c.Layer) << qint32(c.Column) << qint32(c.Row)
      << qint32(c.cellindex2D) << qint32(c.cellindex3D) << c.Hydchr << c.Factor << qint32(c.direction)
      << qint32(c.parameterNumber);
    return s;
}

XDataStream& operator>>(XDataStream& s, ZModflowHFBCell& c)
{
    qint32 layer = 0, column = 0, row = 0, index2D = 0, index3D = 0, direction = 0, parameter = 0;
    s >> c.DataVersion >> c.name >> c.m_id >> layer >> column >> row >> index2D >> index3D >> c.Hydchr >> c.Factor
        >> direction >> parameter;
    c.Layer = layer;
    c.Column = column;
    c.Row = row;
    c.cellindex2D = index2D;
    c.cellindex3D = index3D;
    c.direction = direction;
    c.parameterNumber = parameter;
    return s;
}

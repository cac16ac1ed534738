/*
 * Describes a drain with return flow to the shared list-package tools and stores it in a binary
 * stream. The static table binds members to names, columns and limits; for the recipient cell and
 * the returned proportion it also names small functions that turn them into list text and back.
 * These functions share the switch IsReturnFlowOn, which has no list column of its own: a
 * recipient layer above 0 stands for it. Recipient coordinates are held from 0 and listed from 1.
 * The stream operators mirror each other with two blocks of numbers around the switch and the
 * concentrations at the end.
 */
#include "core/packages/drt/ZModflowDRTCell.h"

#include "core/values/XDataStream.h"
#include "core/packages/list/CellConcentrations.h"
#include "core/packages/list/CellNumberBlock.h"
#include "core/packages/list/ListPackagePest.h"
#include "core/packages/base/RecordFieldTable.h"

#include <limits>

ZModflowDRTCell::ZModflowDRTCell() : conc(CellConcentrations::none())
{
    DataVersion = 2.0;
}

// The order is layer, column, row, while the package's record functions take layer, row, column.
// The three are plain ints, so swapped arguments compile without complaint. Delegating to the
// default constructor sets DataVersion and the empty concentrations; the return flow members keep
// their defaults.
ZModflowDRTCell::ZModflowDRTCell(int layer, int column, int row, double elevation, double cond) : ZModflowDRTCell()
{
    Layer = layer;
    Column = column;
    Row = row;
    Elevation = elevation;
    Cond = cond;
}

namespace {

// The return flow's rows name a drain that returns nothing (the interface's first name of them).
int returnFlowName(const ZModflowDRTCell& c)
{
    return c.IsReturnFlowOn ? -1 : 0;
}

// The recipient as a RETURNFLOW line gives it: counted from 1, "0 0 0 0" for a drain that
// returns nothing. A recipient layer of 0 read from a line switches the return flow off.
template <int ZModflowDRTCell::*coordinate>
QString recipientText(const ZModflowDRTCell& c)
{
    // Adding 1 keeps the two cases apart: a recipient column held as 0 is listed as "1", so "0" is
    // left to mean no return flow.
    return c.IsReturnFlowOn ? QString::number(c.*coordinate + 1) : QStringLiteral("0");
}
// Sets the switch that readRecipient and readProportion test, so the layer, list column 2, has to
// be read before columns 3 to 5 of the same line.
void readRecipientLayer(ZModflowDRTCell& c, double value)
{
    // The value is cut to a whole number first: 3 switches the return flow on with LayerReturn 2,
    // while 0 or 0.9 switches it off and leaves LayerReturn at -1.
    c.IsReturnFlowOn = int(value) > 0;
    c.LayerReturn = int(value) - 1;
}
template <int ZModflowDRTCell::*coordinate>
void readRecipient(ZModflowDRTCell& c, double value)
{
    // Without return flow the line's zeros are placeholders; taking them would turn the row and
    // column into -1, so the members keep what they had.
    if (c.IsReturnFlowOn)
        c.*coordinate = int(value) - 1;
}
QString proportionText(const ZModflowDRTCell& c)
{
    return c.IsReturnFlowOn ? ZModflowUtility::formatReal(c.ReturnFlowProportion) : QStringLiteral("0");
}
void readProportion(ZModflowDRTCell& c, double value)
{
    // As with the coordinates, the 0 of a drain without return flow is not taken over, and the
    // proportion held before stays.
    if (c.IsReturnFlowOn)
        c.ReturnFlowProportion = value;
}

}  // namespace

const RecordFieldTable<ZModflowDRTCell>& ZModflowDRTCell::fields()
{
    using Field = RecordField<ZModflowDRTCell>;
    using Refinement = Field::Refinement;
    using Import = Field::ImportRule;
    constexpr double largest = std::numeric_limits<double>::max();
    // The calls' numbers, not the order of the entries, give the positions: a list line runs
    // Elevation, Cond, LayR, RowR, ColR, Rfprop (0 to 5), although the recipient's column is
    // entered here before its row and layer. A cell file has the bottom elevation and parameter
    // number after these, at 6 and 7. Data tool values and shape values are numbered by two
    // separate enumerations, so an index of one must not be used for the other. The last three
    // entries bind no member and build their text in a function.
    static const RecordFieldTable<ZModflowDRTCell> table(
        "ZModflowDRTCell", 'G',
        {Field("Cond", &ZModflowDRTCell::Cond)
             .value(Values::Conductance, Refinement::Split).setting()
             .variable("cond").range(1e-20).imported(Import::PositiveOrLowest)
             .entry(0.0, "Hydraulic Conductance must be >= 0.").pest().listColumn(1, "Cond").row(0)
             .cellFileColumn(1, "Conductance").shapefile("Cond", 2).shapeValue(ShapeValue::Conductance),
         Field("Elevation", &ZModflowDRTCell::Elevation)
             .value(Values::Elevation).setting().variable("elevation")
             .entry(-largest, "Elevation must be a numeric value.").listColumn(0, "Elevation").row(1)
             .cellFileColumn(0, "DrainElevation").shapefile("Elevation", 0).shapeValue(ShapeValue::Elevation),
         Field("Condfact", &ZModflowDRTCell::Condfact).shapefile("Condfact", 1),
         Field("DrainBottomElevation", &ZModflowDRTCell::DrainBottomElevation)
             .value(Values::BottomElevation).setting()
             .entry(-largest, "Bottom elevation must be a numeric value.")
             .variable("drainbottomelevation")
             .auxiliary(0, "DRTBELEV", &ZMt3dData::DRTBELEV).row(2).cellFileColumn(6, "DrainBottomElevation")
             .shapefile("DbElev", 3).shapeValue(ShapeValue::BottomElevation),
         Field("parameterNumber", &ZModflowDRTCell::parameterNumber)
             .value(Values::ParameterNumber).setting().variable("pn")
             .range(0, ListPackagePest::kParameterLimit).imported(Import::ClampedWhole).row(3)
             .cellFileColumn(7, "ParameterNumber").shapefile("pn", 4).shapeValue(ShapeValue::ParameterNumber),
         Field("ColumnReturn", &ZModflowDRTCell::ColumnReturn)
             .counted().value(Values::ColumnReturn).variable("Column Return")
             .listColumn(4, "ColR").listedFrom(1)
             .listForm(recipientText<&ZModflowDRTCell::ColumnReturn>, readRecipient<&ZModflowDRTCell::ColumnReturn>)
             .cellFileColumn(4, "ColumnReturn").shapefile("ColumnRtn", 7).shapeValue(ShapeValue::ColumnReturn),
         Field("RowReturn", &ZModflowDRTCell::RowReturn)
             .counted().value(Values::RowReturn).variable("Row Return")
             .listColumn(3, "RowR").listedFrom(1)
             .listForm(recipientText<&ZModflowDRTCell::RowReturn>, readRecipient<&ZModflowDRTCell::RowReturn>)
             .cellFileColumn(3, "RowReturn").shapefile("RowRtn", 6).shapeValue(ShapeValue::RowReturn),
         Field("LayerReturn", &ZModflowDRTCell::LayerReturn)
             .counted().value(Values::LayerReturn).variable("Layer Return")
             .listColumn(2, "LayR").listedFrom(1)
             .listForm(recipientText<&ZModflowDRTCell::LayerReturn>, readRecipientLayer)
             .cellFileColumn(2, "LayerReturn").shapefile("LayerRtn", 5).shapeValue(ShapeValue::LayerReturn),
         Field("ReturnFlowProportion", &ZModflowDRTCell::ReturnFlowProportion)
             .value(Values::ReturnFlowProportion).variable("returnflowproportion")
             .range(0.0, 1.0).listColumn(5, "Rfprop").listedFrom(1).listForm(proportionText, readProportion)
             .cellFileColumn(5, "ReturnFlowProportion").shapefile("RtnProp", 8)
             .shapeValue(ShapeValue::Proportion),
         Field::shown(nullptr, 4,
                      [](const ZModflowDRTCell& c, int) {
                          // Shown as layer, row, column counted from 1: members 0, 4 and 9 give
                          // "[1, 5, 10]". The precision is left unused, as these are whole
                          // numbers.
                          return QStringLiteral("[%1, %2, %3]").arg(c.LayerReturn + 1).arg(c.RowReturn + 1).arg(c.ColumnReturn + 1);
                      })
             .rowKey("returnFlow").rowName(returnFlowName),
         Field::shown(nullptr, 5,
                      [](const ZModflowDRTCell& c, int precision) {
                          return QString::number(c.ReturnFlowProportion, 'G', precision);
                      })
             .rowKey("ReturnFlowProportion").rowName(returnFlowName),
         Field::shown(nullptr, 6,
                      [](const ZModflowDRTCell& c, int precision) { return CellConcentrations::text(c.conc, 'G', precision); })
             .widget(Field::Widget::Concentrations).shapeValue(ShapeValue::Concentrations)});
    return table;
}

void ZModflowDRTCell::readXmlAttributes(const QXmlStreamAttributes& attributes)
{
    TabledRecord::readXmlAttributes(attributes);
    // The switch has no entry in the field table, so the table's reading above does not reach it.
    RecordXml::read(attributes, "IsReturnFlowOn", IsReturnFlowOn);
}

namespace {

// The place, elevation, conductance and its factor (one block), the return-flow switch, then the
// recipient, its proportion, the bottom elevation and the parameter number (a second block).
constexpr int kDrainNumbersBytes = CellNumberBlock::kPlaceBytes + 3 * 8;
// Three ints, two doubles and one int make 32 bytes. The writer sends the whole array, so its puts
// have to fill it exactly; a missing one would send uninitialised bytes.
constexpr int kReturnNumbersBytes = 3 * 4 + 2 * 8 + 4;

}  // namespace

XDataStream& operator<<(XDataStream& s, const ZModflowDRTCell& c)
{
    s << c.DataVersion << c.name << c.m_id;
    char drain[kDrainNumbersBytes];
    StreamBlock block = CellNumberBlock::startWriting(s, drain, c);
    for (double v : {c.Elevation, c.Cond, c.Condfact})
        block.put(v);
    s.writeRawData(drain, kDrainNumbersBytes);
    // The switch goes through the stream's own operator between the two blocks, which is why the
    // numbers cannot be one block.
    s << c.IsReturnFlowOn;
    char recipient[kReturnNumbersBytes];
    // writeRawData does not convert byte order, so the block has to be told the stream's order to
    // match the values written with the operators.
    StreamBlock returned(recipient, s.byteOrder() == QDataStream::BigEndian);
    // Column, row, layer is the stored order, the reverse of the list line's. The reader has to
    // take them alike, as a swap between equal widths would not show.
    for (int v : {c.ColumnReturn, c.RowReturn, c.LayerReturn})
        returned.put(qint32(v));
    returned.put(c.ReturnFlowProportion);
    returned.put(c.DrainBottomElevation);
    returned.put(qint32(c.parameterNumber));
    s.writeRawData(recipient, kReturnNumbersBytes);
    CellConcentrations::write(s, c.conc);
    return s;
}

XDataStream& operator>>(XDataStream& s, ZModflowDRTCell& c)
{
    s >> c.DataVersion >> c.name >> c.m_id;
    char drain[kDrainNumbersBytes];
    std::optional<StreamBlock> block = CellNumberBlock::startReading(s, drain, kDrainNumbersBytes, c);
    if (!block) {
        // A record that could not be read in full must not keep concentrations the cell held
        // before; the same is done where the second block fails.
        c.conc.clear();
        return s;
    }
    c.Elevation = block->takeDouble();
    c.Cond = block->takeDouble();
    c.Condfact = block->takeDouble();
    s >> c.IsReturnFlowOn;
    char recipient[kReturnNumbersBytes];
    // By now the place, the drain's own values and the switch are set, so a failure here leaves
    // the recipient, proportion, bottom elevation and parameter number as they were.
    std::optional<StreamBlock> returned = CellNumberBlock::readNumbers(s, recipient, kReturnNumbersBytes);
    if (!returned) {
        c.conc.clear();
        return s;
    }
    c.ColumnReturn = returned->takeInt();
    c.RowReturn = returned->takeInt();
    c.LayerReturn = returned->takeInt();
    c.ReturnFlowProportion = returned->takeDouble();
    c.DrainBottomElevation = returned->takeDouble();
    c.parameterNumber = returned->takeInt();
    CellConcentrations::read(s, c.conc);
    return s;
}

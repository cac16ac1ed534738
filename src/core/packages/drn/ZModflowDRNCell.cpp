/*
 * Describes a drain to the shared list-package tools and stores it in a binary stream. One static
 * table binds the numeric members to their value indexes, names, column positions, limits and
 * import rules, so that generic code can handle a drain without naming its members. The two stream
 * operators form a pair: the writer sends value by value, the reader takes the strings and then
 * one block of numbers, so a change of order or width has to be made in both.
 */
#include "core/packages/drn/ZModflowDRNCell.h"

#include "core/values/XDataStream.h"
#include "core/packages/list/CellNumberBlock.h"
#include "core/packages/list/ListPackagePest.h"
#include "core/packages/base/RecordFieldTable.h"

#include <limits>

ZModflowDRNCell::ZModflowDRNCell()
{
    DataVersion = 2.0;
}

const RecordFieldTable<ZModflowDRNCell>& ZModflowDRNCell::fields()
{
    using Field = RecordField<ZModflowDRNCell>;
    using Refinement = Field::Refinement;
    using Import = Field::ImportRule;
    // Negated below, this is the lowest finite double, so elevations under zero pass the entry
    // limit; numeric_limits::min() would be the smallest positive normal value instead.
    constexpr double largest = std::numeric_limits<double>::max();
    // The order of the entries is not a file's column order, the numbers in the calls are: a list
    // line has Elevation in column 0 and Cond in 1, a shapefile has Elevation 0, Condfact 1 and
    // Cond 2.
    static const RecordFieldTable<ZModflowDRNCell> table(
        "ZModflowDRNCell", 'G',
        {Field("Cond", &ZModflowDRNCell::Cond)
             .value(Values::Conductance, Refinement::Split).setting().variable("cond")
             .range(1e-20).imported(Import::PositiveOrLowest).entry(0.0, "Hydraulic Conductance must be >= 0.")
             .pest().listColumn(1, "Cond").row(0).cellFileColumn(1, "Conductance").shapefile("Cond", 2).shapeValue(Values::Conductance),
         Field("Elevation", &ZModflowDRNCell::Elevation)
             .value(Values::Elevation).setting().variable("elevation")
             .entry(-largest, "Elevation must be a numeric value.").listColumn(0, "Elevation").row(1)
             .cellFileColumn(0, "DrainElevation").shapefile("Elevation", 0).shapeValue(Values::Elevation),
         Field("Condfact", &ZModflowDRNCell::Condfact).shapefile("Condfact", 1),
         Field("DrainBottomElevation", &ZModflowDRNCell::DrainBottomElevation).cellFileColumn(2, "DrainBottomElevation")
             .value(Values::BottomElevation).setting()
             .variable("drainbottomelevation")
             .entry(-largest, "Bottom elevation must be a numeric value.")
             .auxiliary(0, "DRNBELEV", &ZMt3dData::DRNBELEV).row(2).shapefile("DbElev", 3).shapeValue(Values::BottomElevation),
         Field("parameterNumber", &ZModflowDRNCell::parameterNumber)
             .value(Values::ParameterNumber).setting().variable("pn")
             .range(0, ListPackagePest::kParameterLimit).imported(Import::ClampedWhole).row(3)
             .cellFileColumn(3, "ParameterNumber").shapefile("pn", 4).shapeValue(Values::ParameterNumber)});
    return table;
}

namespace {

// The place, elevation, conductance and its factor, bottom elevation and parameter number follow
// the strings, read as one block.
constexpr int kDrnNumbersBytes = CellNumberBlock::kPlaceBytes + 4 * 8 + 4;

}  // namespace

XDataStream& operator<<(XDataStream& s, const ZModflowDRNCell& c)
{
    // The casts to qint32 fix the whole numbers at 4 bytes, the width the block reader counts on.
    s << c.DataVersion << c.name << c.m_id << qint32(c.Layer) << qint32(c.Column) << qint32(c.Row)
      << qint32(c.cellindex2D) << qint32(c.cellindex3D) << c.Elevation << c.Cond << c.Condfact
      << c.DrainBottomElevation << qint32(c.parameterNumber);
    return s;
}

XDataStream& operator>>(XDataStream& s, ZModflowDRNCell& c)
{
    s >> c.DataVersion >> c.name >> c.m_id;
    char numbers[kDrnNumbersBytes];
    std::optional<StreamBlock> block = CellNumberBlock::startReading(s, numbers, kDrnNumbersBytes, c);
    if (!block)
        return s;
    // The place numbers are already consumed here. The four doubles and one int that remain are
    // the 36 bytes kDrnNumbersBytes adds to the place; two doubles taken in the wrong order would
    // go unnoticed, as their widths are equal.
    c.Elevation = block->takeDouble();
    c.Cond = block->takeDouble();
    c.Condfact = block->takeDouble();
    c.DrainBottomElevation = block->takeDouble();
    c.parameterNumber = block->takeInt();
    return s;
}

/*
 * Describes one general-head boundary entry to the generic list code and stores it in binary
 * streams. A single static field table ties the members to their setting, input-file column,
 * property row, cell-file column and shapefile field. The two stream operators do not use that
 * table: they carry the version, name and id, then one fixed-size block of numbers, then the
 * concentrations. The reader must take the values in the order the writer puts them.
 */
#include "core/packages/ghb/ZModflowGHBCell.h"

#include "core/values/XDataStream.h"
#include "core/packages/list/CellConcentrations.h"
#include "core/packages/list/CellNumberBlock.h"
#include "core/packages/list/ListPackagePest.h"
#include "core/packages/base/RecordFieldTable.h"

#include <limits>

ZModflowGHBCell::ZModflowGHBCell() : conc(CellConcentrations::none())
{
    // The stream operators carry this value with the entry, so reading replaces it by the stored
    // one.
    DataVersion = 2.0;
}

// The column comes before the row here, while newRecord() and place() of the package take the row
// first; all are plain integers, so a swap compiles without a word.
ZModflowGHBCell::ZModflowGHBCell(int layer, int column, int row, double head, double conductance, double elevation)
    : ZModflowGHBCell()
{
    Layer = layer;
    Column = column;
    Row = row;
    BHead = head;
    Cond = conductance;
    ElevationOfGHB = elevation;
}

// The column orders differ by purpose: an input line holds BHead then Cond, the property rows
// start with Cond, and the shapefile puts Condfact between the two. Changing one position leaves
// the others as they are.
const RecordFieldTable<ZModflowGHBCell>& ZModflowGHBCell::fields()
{
    using Field = RecordField<ZModflowGHBCell>;
    using Refinement = Field::Refinement;
    // Head and elevation may be negative, so their lower limit is the negated maximum; the type's
    // min() would be the smallest positive number instead.
    constexpr double largest = std::numeric_limits<double>::max();
    static const RecordFieldTable<ZModflowGHBCell> table(
        "ZModflowGHBCell", 'G',
        {Field("BHead", &ZModflowGHBCell::BHead)
             .value(Values::Head).setting()
             .variable("head")
             .entry(-largest, "Hydraulic Head must be a numeric value.").listColumn(0, "Bhead").row(1)
             .cellFileColumn(0, "Head").shapefile("GHBHead", 0).shapeValue(Values::Head),
         Field("Cond", &ZModflowGHBCell::Cond)
             .value(Values::Conductance, Refinement::Split).setting().variable("cond").range(1e-20)
             .entry(0.0, "Hydraulic Conductance must be >= 0.").pest().listColumn(1, "Cond").row(0).cellFileColumn(1, "Conductance")
             .shapefile("Cond", 2).shapeValue(Values::Conductance),
         Field("Condfact", &ZModflowGHBCell::Condfact).shapefile("Condfact", 1),
         Field("ElevationOfGHB", &ZModflowGHBCell::ElevationOfGHB)
             .value(Values::Elevation).setting().variable("elevation")
             .entry(-largest, "GHB Elevation must be a numeric value.").auxiliary(0, "GHBELEV", &ZMt3dData::GHBELEV).row(3)
             .cellFileColumn(2, "GHBElevation").shapefile("GHBElev", 3).shapeValue(Values::Elevation),
         Field("density", &ZModflowGHBCell::density)
             .value(Values::Density).setting().variable("density").range(1e-20)
             .entry(0.0, "Density of GHB Water must be >= 0.").auxiliary(1, "GHBDENS", &ZMt3dData::GHBDENS).row(4)
             .cellFileColumn(3, "Density").shapefile("Density", 4).shapeValue(Values::Density),
         Field("parameterNumber", &ZModflowGHBCell::parameterNumber)
             .value(Values::ParameterNumber).setting().variable("pn").range(0, ListPackagePest::kParameterLimit)
             .row(2).cellFileColumn(4, "ParameterNumber").shapefile("pn", 5).shapeValue(Values::ParameterNumber),
         Field::shown(nullptr, 5,
                      [](const ZModflowGHBCell& c, int precision) { return CellConcentrations::text(c.conc, 'G', precision); })
             .widget(Field::Widget::Concentrations).shapeValue(Values::ParameterNumber + 1)});
    return table;
}

namespace {

// The place, head, conductance and its factor, elevation, density and parameter number: one block.
constexpr int kGhbNumbersBytes = CellNumberBlock::kPlaceBytes + 5 * 8 + 4;

}  // namespace

XDataStream& operator<<(XDataStream& s, const ZModflowGHBCell& c)
{
    s << c.DataVersion << c.name << c.m_id;
    // The size counts the place, five doubles and one 4-byte integer, so 44 bytes follow the
    // place. A value added to the block needs its bytes added to the constant and a matching take
    // in the reader.
    char numbers[kGhbNumbersBytes];
    StreamBlock block = CellNumberBlock::startWriting(s, numbers, c);
    for (double v : {c.BHead, c.Cond, c.Condfact, c.ElevationOfGHB, c.density})
        block.put(v);
    // The cast fixes the width at the 4 bytes the block size counts, whatever the platform's int
    // is.
    block.put(qint32(c.parameterNumber));
    s.writeRawData(numbers, kGhbNumbersBytes);
    CellConcentrations::write(s, c.conc);
    return s;
}

XDataStream& operator>>(XDataStream& s, ZModflowGHBCell& c)
{
    s >> c.DataVersion >> c.name >> c.m_id;
    char numbers[kGhbNumbersBytes];
    std::optional<StreamBlock> block = CellNumberBlock::startReading(s, numbers, kGhbNumbersBytes, c);
    // Without a complete block nothing more is taken from the stream: the concentrations are
    // emptied and the five doubles and the parameter number are not assigned here.
    if (!block) {
        c.conc.clear();
        return s;
    }
    // Each take moves on through the block, so these lines must keep the writer's order: head,
    // conductance, factor, elevation, density, parameter number.
    c.BHead = block->takeDouble();
    c.Cond = block->takeDouble();
    c.Condfact = block->takeDouble();
    c.ElevationOfGHB = block->takeDouble();
    c.density = block->takeDouble();
    c.parameterNumber = block->takeInt();
    CellConcentrations::read(s, c.conc);
    return s;
}

/*
 * Builds river cells, describes their fields in one shared table and moves them to and from a
 * binary stream. Both constructors start from the same defaults, and the stream code takes the
 * current version from such a fresh cell. Writing and reading go through the same sequence:
 * version and strings, a fixed-size block of numbers, the concentrations, then the other auxiliary
 * values. The stream holds no field names, so a change of order or type on one side must be made
 * on the other, and cells already stored must remain readable.
 */
#include "core/packages/riv/ZModflowRIVCell.h"

#include "core/values/XDataStream.h"
#include "core/packages/list/CellConcentrations.h"
#include "core/packages/list/CellNumberBlock.h"
#include "core/packages/list/OtherAuxiliary.h"
#include "core/packages/list/ListPackagePest.h"
#include "core/packages/base/RecordFieldTable.h"

#include <limits>

// Concentrations start from the value none() supplies, and the version set here is the one
// operator>> compares stored cells against.
ZModflowRIVCell::ZModflowRIVCell() : conc(CellConcentrations::none())
{
    DataVersion = 2.0;
}

// Delegates first, so the version and the concentrations are set before the arguments are stored.
// Members without an argument, such as Condfact, density and parameterNumber, keep their defaults.
// The column comes before the row in the argument order.
ZModflowRIVCell::ZModflowRIVCell(int layer, int column, int row, double stage, double cond, double rbot,
                                     double thickness)
    : ZModflowRIVCell()
{
    Layer = layer;
    Column = column;
    Row = row;
    Stage = stage;
    Cond = cond;
    Rbot = rbot;
    RiverbedSedimentThickness = thickness;
}

const RecordFieldTable<ZModflowRIVCell>& ZModflowRIVCell::fields()
{
    using Field = RecordField<ZModflowRIVCell>;
    using Refinement = Field::Refinement;
    // Negated, this is the lowest finite double, so a stage or bottom elevation below zero is
    // accepted on entry. numeric_limits min() would not do, as it is the smallest positive value.
    constexpr double largest = std::numeric_limits<double>::max();
    // Built on the first call and shared from then on. The positions given to the calls differ by
    // purpose, so the order of the entries does not show them: Cond is third here but has list
    // column 1, row 0 and shapefile position 2. Condfact has a shapefile column and nothing else.
    static const RecordFieldTable<ZModflowRIVCell> table(
        "ZModflowRiverCell", 'G',
        {Field("Stage", &ZModflowRIVCell::Stage)
             .value(Values::Stage).setting().variable("stage")
             .entry(-largest, "River Stage must be a numeric value.").listColumn(0, "Stage").row(1).cellFileColumn(0, "Stage")
             .shapefile("Stage", 0).shapeValue(Values::Stage),
         Field("Rbot", &ZModflowRIVCell::Rbot)
             .value(Values::RiverbedBottom).setting()
             .variable("RBelevation")
             .entry(-largest, "Elevation of the Riverbed Bottom must be a numeric value.").listColumn(2, "Rbot").row(2)
             .cellFileColumn(2, "RiverbedBottomElevation")
             .shapefile("Rbot", 3).shapeValue(Values::RiverbedBottom),
         Field("Cond", &ZModflowRIVCell::Cond)
             .value(Values::Conductance, Refinement::Split).setting().variable("cond").range(1e-20)
             .entry(0.0, "Hydraulic Conductance must be >= 0.").pest().listColumn(1, "Cond").row(0).cellFileColumn(1, "Conductance")
             .shapefile("Cond", 2).shapeValue(Values::Conductance),
         Field("Condfact", &ZModflowRIVCell::Condfact).shapefile("Condfact", 1),
         Field("density", &ZModflowRIVCell::density)
             .value(Values::Density).setting().variable("density").range(1e-20)
             .entry(0.0, "Density of River Water must be >= 0.").auxiliary(1, "RIVDEN", &ZMt3dData::RIVDEN).row(5)
             .cellFileColumn(4, "WaterDensity").shapefile("density", 5).shapeValue(Values::Density),
         Field("RiverbedSedimentThickness", &ZModflowRIVCell::RiverbedSedimentThickness)
             .value(Values::Thickness).setting()
             .variable("RBthickness").range(1e-20)
             .entry(0.0, "Thickness of Riverbed Sediments must be >= 0.")
             .auxiliary(0, "RBDTHK", &ZMt3dData::RBDTHK).row(4).cellFileColumn(3, "RiverbedSedimentThickness")
             .shapefile("RbThick", 4).shapeValue(Values::Thickness),
         Field("parameterNumber", &ZModflowRIVCell::parameterNumber)
             .value(Values::ParameterNumber).setting().variable("pn").range(0, ListPackagePest::kParameterLimit)
             .row(3).cellFileColumn(5, "ParameterNumber").shapefile("pn", 6).shapeValue(Values::ParameterNumber),
         Field::shown(nullptr, 6,
                      [](const ZModflowRIVCell& c, int precision) { return CellConcentrations::text(c.conc, 'G', precision); })
             .widget(Field::Widget::Concentrations).shapeValue(Values::ParameterNumber + 1)});
    return table;
}

// The place, Stage, Rbot, Cond, Condfact, density, thickness and the parameter number follow the
// strings as one block.
constexpr int kRiverNumbersBytes = CellNumberBlock::kPlaceBytes + 6 * 8 + 4;

XDataStream& operator<<(XDataStream& s, const ZModflowRIVCell& c)
{
    // The version written depends on whether the cell has other auxiliary values, so it can differ
    // from DataVersion; the reader needs it first to know what follows.
    s << OtherAuxiliary::versionToWrite(c.DataVersion, c.otherAuxiliary) << c.name << c.m_id;
    // Sized for the place, six doubles and one 32-bit integer: 6 * 8 + 4 = 52 bytes after the
    // place. A number added below needs its bytes added to the constant too.
    char numbers[kRiverNumbersBytes];
    StreamBlock block = CellNumberBlock::startWriting(s, numbers, c);
    // This order is the stored format. operator>> takes the values back one by one in the same
    // sequence, and swapping two doubles would go unnoticed because their sizes match.
    for (double v : {c.Stage, c.Rbot, c.Cond, c.Condfact, c.density, c.RiverbedSedimentThickness})
        block.put(v);
    // The cast fixes the width at the 4 bytes counted in the block size, whatever type the member
    // has.
    block.put(qint32(c.parameterNumber));
    s.writeRawData(numbers, kRiverNumbersBytes);
    CellConcentrations::write(s, c.conc);
    OtherAuxiliary::write(s, c.otherAuxiliary);
    return s;
}

XDataStream& operator>>(XDataStream& s, ZModflowRIVCell& c)
{
    s >> c.DataVersion >> c.name >> c.m_id;
    char numbers[kRiverNumbersBytes];
    // The whole block is fetched in one step, which also handles the cell's place, so the values
    // below are taken from memory and not from the stream.
    std::optional<StreamBlock> block = CellNumberBlock::startReading(s, numbers, kRiverNumbersBytes, c);
    if (!block) {
        // Without a block the numbers are not assigned and the rest is not read. The
        // concentrations are cleared so that a reused cell does not keep those of its previous
        // content.
        c.conc.clear();
        return s;
    }
    c.Stage = block->takeDouble();
    c.Rbot = block->takeDouble();
    c.Cond = block->takeDouble();
    c.Condfact = block->takeDouble();
    c.density = block->takeDouble();
    c.RiverbedSedimentThickness = block->takeDouble();
    c.parameterNumber = block->takeInt();
    CellConcentrations::read(s, c.conc);
    // Taken from a default cell so that the version is stated in the constructor alone; being
    // static, it costs one construction for all the cells read.
    static const double ownVersion = ZModflowRIVCell().DataVersion;
    // Comes last, as in writing. It receives both the version read from the stream and the current
    // one, since the stored version bears on whether these values follow.
    OtherAuxiliary::read(s, c.DataVersion, ownVersion, c.otherAuxiliary);
    return s;
}

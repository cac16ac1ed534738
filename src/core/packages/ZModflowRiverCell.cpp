/*
 * Describes one river boundary cell to the rest of the program through a table of its fields and
 * stores it in binary form through a pair of stream operators. The table ties the fields to their
 * settings, entry checks, list and file columns and shapefile attributes, so code that uses it
 * needs no river-specific branches. The two operators must go through the same sequence: version,
 * name and id, the block of numbers, the concentrations, then the other auxiliary values. Both
 * depend on the version set by the default constructor.
 */
#include "core/packages/ZModflowRiverCell.h"

#include "core/values/XDataStream.h"
#include "core/packages/CellConcentrations.h"
#include "core/packages/CellNumberBlock.h"
#include "core/packages/OtherAuxiliary.h"
#include "core/packages/ListPackagePest.h"
#include "core/packages/RecordFieldTable.h"

#include <limits>

ZModflowRiverCell::ZModflowRiverCell() : conc(CellConcentrations::none())
{
    // The stream reader takes this value from a default cell as the current version, so it has to
    // change together with the stored layout.
    DataVersion = 2.0;
}

// Delegating to the default constructor sets the version and the empty concentrations first.
// Condfact, density and parameterNumber are not arguments and keep what that constructor leaves.
ZModflowRiverCell::ZModflowRiverCell(int layer, int column, int row, double stage, double cond, double rbot,
                                     double thickness)
    : ZModflowRiverCell()
{
    Layer = layer;
    Column = column;
    Row = row;
    Stage = stage;
    Cond = cond;
    Rbot = rbot;
    RiverbedSedimentThickness = thickness;
}

const RecordFieldTable<ZModflowRiverCell>& ZModflowRiverCell::fields()
{
    using Field = RecordField<ZModflowRiverCell>;
    using Refinement = Field::Refinement;
    // Negated, this is the lowest finite double, so as an entry limit it lets negative stages and
    // elevations through. numeric_limits::min() would not serve, being the smallest positive
    // normal value.
    constexpr double largest = std::numeric_limits<double>::max();
    // Built on the first call and shared from then on. The positions are given explicitly and do
    // not follow the order here: Rbot stands second in the table but has list column 2, row 2 and
    // shapefile position 3.
    static const RecordFieldTable<ZModflowRiverCell> table(
        "ZModflowRiverCell", 'G',
        {Field("Stage", &ZModflowRiverCell::Stage)
             .value(Values::Stage).setting().variable("stage")
             .entry(-largest, "River Stage must be a numeric value.").listColumn(0, "Stage").row(1).cellFileColumn(0, "Stage")
             .shapefile("Stage", 0).shapeValue(Values::Stage),
         Field("Rbot", &ZModflowRiverCell::Rbot)
             .value(Values::RiverbedBottom).setting()
             .variable("RBelevation")
             .entry(-largest, "Elevation of the Riverbed Bottom must be a numeric value.").listColumn(2, "Rbot").row(2)
             .cellFileColumn(2, "RiverbedBottomElevation")
             .shapefile("Rbot", 3).shapeValue(Values::RiverbedBottom),
         Field("Cond", &ZModflowRiverCell::Cond)
             .value(Values::Conductance, Refinement::Split).setting().variable("cond").range(1e-20)
             .entry(0.0, "Hydraulic Conductance must be >= 0.").pest().listColumn(1, "Cond").row(0).cellFileColumn(1, "Conductance")
             .shapefile("Cond", 2).shapeValue(Values::Conductance),
         Field("Condfact", &ZModflowRiverCell::Condfact).shapefile("Condfact", 1),
         Field("density", &ZModflowRiverCell::density)
             .value(Values::Density).setting().variable("density").range(1e-20)
             .entry(0.0, "Density of River Water must be >= 0.").auxiliary(1, "RIVDEN", &ZMt3dData::RIVDEN).row(5)
             .cellFileColumn(4, "WaterDensity").shapefile("density", 5).shapeValue(Values::Density),
         Field("RiverbedSedimentThickness", &ZModflowRiverCell::RiverbedSedimentThickness)
             .value(Values::Thickness).setting()
             .variable("RBthickness").range(1e-20)
             .entry(0.0, "Thickness of Riverbed Sediments must be >= 0.")
             .auxiliary(0, "RBDTHK", &ZMt3dData::RBDTHK).row(4).cellFileColumn(3, "RiverbedSedimentThickness")
             .shapefile("RbThick", 4).shapeValue(Values::Thickness),
         Field("parameterNumber", &ZModflowRiverCell::parameterNumber)
             .value(Values::ParameterNumber).setting().variable("pn").range(0, ListPackagePest::kParameterLimit)
             .row(3).cellFileColumn(5, "ParameterNumber").shapefile("pn", 6).shapeValue(Values::ParameterNumber),
         Field::shown(nullptr, 6,
                      [](const ZModflowRiverCell& c, int precision) { return CellConcentrations::text(c.conc, 'G', precision); })
             .widget(Field::Widget::Concentrations).shapeValue(Values::ParameterNumber + 1)});
    return table;
}

// The place, Stage, Rbot, Cond, Condfact, density, thickness and the parameter number follow the
// strings as one block.
constexpr int kRiverNumbersBytes = CellNumberBlock::kPlaceBytes + 6 * 8 + 4;

XDataStream& operator<<(XDataStream& s, const ZModflowRiverCell& c)
{
    // The version goes first because the reader needs it when it comes to the auxiliary values at
    // the end.
    s << OtherAuxiliary::versionToWrite(c.DataVersion, c.otherAuxiliary) << c.name << c.m_id;
    char numbers[kRiverNumbersBytes];
    StreamBlock block = CellNumberBlock::startWriting(s, numbers, c);
    // Six doubles of 8 bytes, the 6 * 8 in kRiverNumbersBytes. A value added here needs a larger
    // constant and a matching take in the reader.
    for (double v : {c.Stage, c.Rbot, c.Cond, c.Condfact, c.density, c.RiverbedSedimentThickness})
        block.put(v);
    // The cast fixes the width at the 4 bytes that the block size counts for it.
    block.put(qint32(c.parameterNumber));
    s.writeRawData(numbers, kRiverNumbersBytes);
    CellConcentrations::write(s, c.conc);
    OtherAuxiliary::write(s, c.otherAuxiliary);
    return s;
}

XDataStream& operator>>(XDataStream& s, ZModflowRiverCell& c)
{
    s >> c.DataVersion >> c.name >> c.m_id;
    char numbers[kRiverNumbersBytes];
    std::optional<StreamBlock> block = CellNumberBlock::startReading(s, numbers, kRiverNumbersBytes, c);
    // Without a number block nothing further is taken from the stream. The concentrations are
    // cleared so that a reused cell does not keep those of its earlier content.
    if (!block) {
        c.conc.clear();
        return s;
    }
    // The takes repeat the order of the puts in the writer. All six are doubles, so a swapped pair
    // would compile and silently exchange two values.
    c.Stage = block->takeDouble();
    c.Rbot = block->takeDouble();
    c.Cond = block->takeDouble();
    c.Condfact = block->takeDouble();
    c.density = block->takeDouble();
    c.RiverbedSedimentThickness = block->takeDouble();
    c.parameterNumber = block->takeInt();
    CellConcentrations::read(s, c.conc);
    // c.DataVersion now holds the version of the stored data, so the current one comes from a
    // default cell, created once.
    static const double ownVersion = ZModflowRiverCell().DataVersion;
    OtherAuxiliary::read(s, c.DataVersion, ownVersion, c.otherAuxiliary);
    return s;
}

/*
 * Describes one well record to the list-package code and streams it in binary form. The field
 * table names each value together with its text format, limits, list column, auxiliary name and
 * shape value, so other code can handle a well without naming its members. The two stream
 * operators mirror each other: version, name and id, then one fixed-size block of numbers, then
 * the concentrations and the other auxiliary values. A change to the order or size on one side
 * needs the same change on the other.
 */
#include "core/packages/wel/ZModflowWELCell.h"

#include "core/values/XDataStream.h"
#include "core/packages/list/CellConcentrations.h"
#include "core/packages/list/OtherAuxiliary.h"
#include "core/packages/list/CellNumberBlock.h"
#include "core/packages/list/ListPackagePest.h"
#include "core/packages/base/RecordFieldTable.h"

#include <limits>

ZModflowWELCell::ZModflowWELCell() : conc(CellConcentrations::none())
{
    DataVersion = 2.0;
}

ZModflowWELCell::ZModflowWELCell(int layer, int row, int column, double rate, double fluidDensity) : ZModflowWELCell()
{
    Layer = layer;
    Row = row;
    Column = column;
    Q = rate;
    density = fluidDensity;
}

const RecordFieldTable<ZModflowWELCell>& ZModflowWELCell::fields()
{
    using Field = RecordField<ZModflowWELCell>;
    using Refinement = Field::Refinement;
    // Built on the first call and shared from then on. Shape values follow the Values enum: rate
    // 0, density 1, parameter number 2, and the concentrations take the next index, 2 + 1 = 3.
    static const RecordFieldTable<ZModflowWELCell> table(
        "ZModflowWell", 'g',
        {Field::shown(nullptr, 0, [](const ZModflowWELCell& w, int) { return w.name; })
             .widget(Field::Widget::Name),
         Field("Q", &ZModflowWELCell::Q)
             .value(Values::Rate, Refinement::Split).setting()
             .variable("Q")
             .entry(-std::numeric_limits<double>::max(), "Injection rate must be a numeric value.").pest().listColumn(0, "Q").row(1)
             .cellFileColumn(0, "Q").shapefile("Q", 0).shapeValue(Values::Rate),
         Field("density", &ZModflowWELCell::density)
             .value(Values::Density).setting()
             .variable("Density").range(1e-20)
             .entry(0.0, "Fluid density must be >= 0.").auxiliary(0, "WELDENS", &ZMt3dData::WELDENS).row(3)
             .cellFileColumn(1, "Density")
             .shapefile("Density", 1).shapeValue(Values::Density),
         Field("parameterNumber", &ZModflowWELCell::parameterNumber)
             .value(Values::ParameterNumber).setting().variable("PN")
             .range(0, ListPackagePest::kParameterLimit)
             .row(2).cellFileColumn(2, "ParameterNumber").shapefile("pn", 2).shapeValue(Values::ParameterNumber),
         Field::shown(nullptr, 4,
                      [](const ZModflowWELCell& w, int precision) { return CellConcentrations::text(w.conc, 'g', precision); })
             .widget(Field::Widget::Concentrations).shapeValue(Values::ParameterNumber + 1)});
    return table;
}

namespace {

// The place, rate, density and parameter number: one block.
constexpr int kWellNumbersBytes = CellNumberBlock::kPlaceBytes + 2 * 8 + 4;

}  // namespace

XDataStream& operator<<(XDataStream& s, const ZModflowWELCell& w)
{
    s << OtherAuxiliary::versionToWrite(w.DataVersion, w.otherAuxiliary) << w.name << w.m_id;
    char numbers[kWellNumbersBytes];
    StreamBlock block = CellNumberBlock::startWriting(s, numbers, w);
    // The puts must fill the block exactly: after the place come two doubles and one 32-bit
    // integer, 2 * 8 + 4 = 20 bytes, as kWellNumbersBytes counts them.
    block.put(w.Q);
    block.put(w.density);
    block.put(qint32(w.parameterNumber));
    s.writeRawData(numbers, kWellNumbersBytes);
    CellConcentrations::write(s, w.conc);
    OtherAuxiliary::write(s, w.otherAuxiliary);
    return s;
}

XDataStream& operator>>(XDataStream& s, ZModflowWELCell& w)
{
    s >> w.DataVersion >> w.name >> w.m_id;
    char numbers[kWellNumbersBytes];
    std::optional<StreamBlock> block = CellNumberBlock::startReading(s, numbers, kWellNumbersBytes, w);
    // Without a block the rate, density and parameter number keep what the record held before; the
    // concentrations are emptied.
    if (!block) {
        w.conc.clear();
        return s;
    }
    w.Q = block->takeDouble();
    w.density = block->takeDouble();
    w.parameterNumber = block->takeInt();
    CellConcentrations::read(s, w.conc);
    // The stored version has by now replaced the record's own, so the current one is taken from a
    // fresh record, once.
    static const double ownVersion = ZModflowWELCell().DataVersion;
    OtherAuxiliary::read(s, w.DataVersion, ownVersion, w.otherAuxiliary);
    return s;
}

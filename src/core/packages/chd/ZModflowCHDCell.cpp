/*
 * Describes one specified-head record to the shared list-package code and streams it. The table in
 * fields() ties the members to their names, value indexes, entry limits, list, auxiliary and
 * cell-file columns and shape positions. The two stream operators do not use that table but name
 * the members themselves, so a new stored member has to be entered in the table and in both
 * operators.
 */
#include "core/packages/chd/ZModflowCHDCell.h"

#include "core/values/XDataStream.h"
#include "core/packages/base/RecordFieldTable.h"

#include <limits>
#include <vector>

ZModflowCHDCell::ZModflowCHDCell()
{
    DataVersion = 2.0;
}

const RecordFieldTable<ZModflowCHDCell>& ZModflowCHDCell::fields()
{
    using Field = RecordField<ZModflowCHDCell>;
    // Negated, this is the lowest finite double, so as a lower bound it admits negative heads;
    // min() would be the smallest positive number instead.
    constexpr double largest = std::numeric_limits<double>::max();
    // The density means something only where the option says the specified value is used.
    const Field::RowText densityText = [](const ZModflowCHDCell& c, int precision) {
        // A density of 1025 shows as 1025 with option 1 and as N/A with options 0, 2 and 3, though
        // the record keeps the number either way.
        return c.HeadConversionOption == 1 ? QString::number(c.density, 'g', precision) : QStringLiteral("N/A");
    };
    // Built on the first call and shared by later ones. The density lambda captures nothing, so it
    // stays usable after this function has returned.
    static const RecordFieldTable<ZModflowCHDCell> table(
        "ZModflowCHDCell", 'g',
        {Field("flag", &ZModflowCHDCell::flag)
             .entry(-largest, "Flag must be a numeric value.").row(0, 12).shapeValue(0),
         Field("Shead", &ZModflowCHDCell::Shead)
             .value(Values::StartHead).setting().variable("shead")
             .entry(-largest, "Start Head must be a numeric value.").listColumn(0, "Shead").row(1)
             .cellFileColumn(0, "Shead").shapeValue(1),
         Field("Ehead", &ZModflowCHDCell::Ehead)
             .value(Values::EndHead).setting().variable("ehead")
             .entry(-largest, "End Head must be a numeric value.").listColumn(1, "Ehead").row(2)
             .cellFileColumn(1, "Ehead").shapeValue(2),
         Field("SheadFactor", &ZModflowCHDCell::SheadFactor),
         Field("EheadFactor", &ZModflowCHDCell::EheadFactor),
         Field("density", &ZModflowCHDCell::density)
             .value(Values::Density).setting().variable("density")
             .range(1e-20).entry(0.0, "The value for CHDDEN must be >= 0.").auxiliary(1, "CHDDEN").row(4, densityText)
             .cellFileColumn(3, "density").shapeValue(3),
         Field("HeadConversionOption", &ZModflowCHDCell::HeadConversionOption)
             .auxiliary(0, "CHDDENSOPT").row(3)
             .cellFileColumn(2, "HeadConversionOption").shapeValue(4),
         Field("parameterNumber", &ZModflowCHDCell::parameterNumber).value(Values::ParameterNumber).setting()});
    return table;
}

XDataStream& operator<<(XDataStream& s, const ZModflowCHDCell& c)
{
    // Order and width of these items are the stored layout, and operator>> has to mirror them: an
    // item moved on one side alone shifts everything read after it. The qint32 casts fix the
    // integer width whatever type the member has.
    return s << c.DataVersion << c.name << c.m_id << qint32(c.Layer) << qint32(c.Column) << qint32(c.Row)
             << qint32(c.cellindex2D) << qint32(c.cellindex3D) << c.flag << c.Shead << c.Ehead << c.SheadFactor
             << c.EheadFactor << c.density << qint32(c.HeadConversionOption) << qint32(c.parameterNumber);
}

XDataStream& operator>>(XDataStream& s, ZModflowCHDCell& c)
{
    // Integers are read into qint32 locals, matching the width operator<< writes, and are assigned
    // to the members afterwards.
    qint32 layer = 0, column = 0, row = 0, index2D = 0, index3D = 0, option = 0, parameter = 0;
    s >> c.DataVersion >> c.name >> c.m_id >> layer >> column >> row >> index2D >> index3D >> c.flag >> c.Shead
        >> c.Ehead >> c.SheadFactor >> c.EheadFactor >> c.density >> option >> parameter;
    c.Layer = layer;
    c.Column = column;
    c.Row = row;
    c.cellindex2D = index2D;
    c.cellindex3D = index3D;
    c.HeadConversionOption = option;
    c.parameterNumber = parameter;
    return s;
}

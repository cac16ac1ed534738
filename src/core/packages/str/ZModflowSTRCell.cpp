/*
 * Describes the fields of a stream reach in one table and routes indexed access, XML storage and
 * the reading of reach lines through it. The table is built on the first call of fields() and
 * shared by all cells, so it holds rules and member pointers but no cell's values. Cell indices
 * are handled outside it where a reach line is read, and equality names its members one by one. A
 * new stored field therefore needs both a table entry and a term in operator==.
 */
#include "core/packages/str/ZModflowSTRCell.h"

#include "core/packages/list/CellConcentrations.h"
#include "core/packages/base/RecordFieldTable.h"
#include "core/packages/str/ZModflowSTRPackage.h"

#include <QVector>

#include <limits>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

// Every species slot exists from the start and holds NoValue, so a slot that was never given can
// be told from a concentration of 0. The other constructor delegates here to get the same slots.
ZModflowSTRCell::ZModflowSTRCell() : conc(QVector<double>(MaximumSpecies, NoValue).toList()) {}

// The arguments run layer, column, row, whereas a reach line gives layer, row, column. All are
// plain ints, so the compiler does not notice a swap.
ZModflowSTRCell::ZModflowSTRCell(int layer, int column, int row) : ZModflowSTRCell()
{
    Layer = layer;
    Column = column;
    Row = row;
}

// Reals are compared exactly, without a tolerance: a value that differs in its last bit makes two
// reaches unequal.
bool ZModflowSTRCell::operator==(const ZModflowSTRCell& o) const
{
    return m_id == o.m_id && name == o.name && DataVersion == o.DataVersion && Column == o.Column && Row == o.Row
           && Layer == o.Layer && cellindex3D == o.cellindex3D && cellindex2D == o.cellindex2D && segment == o.segment
           && reach == o.reach && inflow == o.inflow && stage == o.stage && condfact == o.condfact
           && sBottom == o.sBottom && sTop == o.sTop && Cond == o.Cond && width == o.width && slope == o.slope
           && rough == o.rough && parameterNumber == o.parameterNumber && conc == o.conc;
}

// The index is a Field enumerator, matched by the value() mark of an entry and not by its place in
// the table: Stage is 1, though its entry is the fourth. Segment and reach carry no such mark.
double ZModflowSTRCell::fieldValue(int field) const
{
    return fields().value(*this, field);
}

void ZModflowSTRCell::setFieldValue(int field, double value)
{
    fields().setValue(*this, field, value);
}

// In the order of the stored attributes; the file columns, rows and values are numbered.
const RecordFieldTable<ZModflowSTRCell>& ZModflowSTRCell::fields()
{
    using Field = RecordField<ZModflowSTRCell>;
    using Entry = RecordEntryRule;
    // Its negative is the lower bound for entries that accept any finite number. The min() of a
    // double would not do, being the smallest positive normal value, which shuts out zero and
    // negatives.
    constexpr double largest = std::numeric_limits<double>::max();
    // A segment's inflow is written for its first reach only; the others' rows say it does not
    // apply (the interface's name of it).
    const Field::RowName inflowName = [](const ZModflowSTRCell& r) { return r.startsItsSegment() ? -1 : 0; };
    // Each entry's numbers are separate orders, so moving an entry changes the stored attribute
    // order but not its row or columns. The streambed bottom, for instance, precedes the top in
    // the reach line (5 and 6) and the shapefile (4 and 5), but follows it in the property rows (6
    // and 5). Width, slope and roughness count their list columns from 0 again because they stand
    // on a list line of their own.
    static const RecordFieldTable<ZModflowSTRCell> table(
        "ZModflowSTRPackage", 'G',
        {Field("segment", &ZModflowSTRCell::segment)
             .row(0).setting().listColumn(0, "Seg").cellFileColumn(0, "Segment").shapefile("segment", 0)
             .entry(Entry::whole(0, 10000, "Segment Number must be >= 0 and <= 10000"))
             .shapeEntry(Entry::whole(1, std::numeric_limits<int>::max(), "Segment Number must be >= 1.")),
         Field("reach", &ZModflowSTRCell::reach)
             .row(2).setting().listColumn(1, "Reach").cellFileColumn(1, "Reach").shapefile("reach", 1)
             .entry(Entry::whole(1, std::numeric_limits<int>::max(), "Reach Number must be >= 1.")),
         Field("inflow", &ZModflowSTRCell::inflow)
             .setting().value(Inflow).variable("inflow").row(1).rowName(inflowName)
             .listColumn(2, "Flow").cellFileColumn(2, "SegmentInflow").shapefile("inflow", 2)
             .entry(Entry(0.0, "Inflow to Segment must be >= 0 or equal to -1.").orWhole(-1)),
         Field("stage", &ZModflowSTRCell::stage)
             .setting().value(Stage).variable("stage").row(3).listColumn(3, "Stage")
             .cellFileColumn(3, "Stage").shapefile("stage", 3).shapeValue(kVertexStage)
             .entry(-largest, "Stream Stage must be a numeric value."),
         Field("condfact", &ZModflowSTRCell::condfact).shapefile("Condfact", 6),
         Field("sBottom", &ZModflowSTRCell::sBottom)
             .setting().value(StreambedBottom).variable("streambedbottom").row(6)
             .listColumn(5, "Sbot").cellFileColumn(5, "StreambedBottomElevation").shapefile("sBottom", 4)
             .shapeValue(kVertexStreambedBottom).entry(-largest, "Elevation of the Streambed Bottom must be a numeric value."),
         Field("sTop", &ZModflowSTRCell::sTop)
             .setting().value(StreambedTop).variable("streambedtop").row(5)
             .listColumn(6, "Stop").cellFileColumn(6, "StreambedTopElevation").shapefile("sTop", 5)
             .shapeValue(kVertexStreambedTop).entry(-largest, "Elevation of the Streambed Top must be a numeric value."),
         Field("Cond", &ZModflowSTRCell::Cond)
             .setting().value(Conductance)
             .variable("cond").row(4).range(1e-20).pest().listColumn(4, "Cond")
             .cellFileColumn(4, "Conductance").shapefile("Cond", 7).shapeValue(kVertexConductancePerLength)
             .entry(0.0, "Streambed Hydraulic Conductance must be >= 0."),
         Field("width", &ZModflowSTRCell::width)
             .setting().value(Width).variable("width").row(7).range(1e-20)
             .listColumn(0, "Width").onListLine(1).listedFrom(1)
             .cellFileColumn(7, "Width").shapefile("width", 8).shapeValue(kVertexWidth)
             .entry(Entry::above(0.0, "Stream Width must be > 0.")),
         Field("slope", &ZModflowSTRCell::slope)
             .setting().value(Slope).variable("slope").row(8)
             .listColumn(1, "Slope").onListLine(1).listedFrom(1)
             .cellFileColumn(8, "Slope").shapefile("slope", 9).shapeValue(kVertexSlope)
             .entry(-largest, "Stream Slope must be a numeric value."),
         Field("rough", &ZModflowSTRCell::rough)
             .setting().value(Roughness)
             .variable("rough").row(9)
             .listColumn(2, "Rough").onListLine(1).listedFrom(1)
             .cellFileColumn(9, "Roughness").shapefile("rough", 10).shapeValue(kVertexRoughness)
             .entry(Entry::above(0.0, "Manning's Roughness Coefficient must be > 0.")),
         Field("parameterNumber", &ZModflowSTRCell::parameterNumber)
             .setting().value(ParameterNumber).variable("pn").row(10)
             .range(0, ZModflowSTRPackage::kParameterNumberLimit)
             .cellFileColumn(10, "ParameterNumber").shapefile("pn", 11).shapeValue(kVertexParameterNumber),
         Field::shown(nullptr, 11,
                      [](const ZModflowSTRCell& r, int precision) { return CellConcentrations::text(r.conc, 'G', precision); })
             .widget(Field::Widget::Concentrations)});
    // The table is static, so the reference, and pointers to its fields, stay valid after the
    // call.
    return table;
}

void ZModflowSTRCell::readReachValues(const QList<double>& values)
{
    // File indices start at 1 and the cell's at 0: a line beginning 1 5 7 gives layer 0, row 4,
    // column 6. A missing value reads as 0 and so becomes index -1, which is why the import has to
    // check the count first.
    Layer = int(values.value(0)) - 1;
    Row = int(values.value(1)) - 1;
    Column = int(values.value(2)) - 1;
    // The seven list columns follow the three indices: segment comes from value 3, conductance
    // from value 7 and streambed top from value 9. The fields without a column on this line, such
    // as width and the conductance factor, are not part of these ten values.
    const QList<const RecordField<ZModflowSTRCell>*> columns = fields().listColumnFields();
    for (int i = 0; i < columns.size(); ++i)
        columns.at(i)->set(*this, values.value(3 + i));
}

// The fields have to be written directly after the start tag, since the stream writer takes
// attributes only until other content follows.
void ZModflowSTRCell::writeXML(QXmlStreamWriter& w) const
{
    w.writeStartElement(QStringLiteral("Cell"));
    fields().writeXml(w, *this);
    w.writeEndElement();
}

// Only the attributes are taken and the reader is not advanced, so moving past the element is left
// to the caller.
void ZModflowSTRCell::readXML(QXmlStreamReader& reader)
{
    fields().readXml(reader.attributes(), *this);
}

/*
 * Describes one reservoir cell to the generic tools and converts it to and from storage. A single
 * field table drives the data tools, the shapefile, the cell file and the property rows, and
 * readXML takes the keyed values of a version 1.0 cell through it. The stream operators bypass
 * that table and move the fixed-size numbers as one raw block, so reading and writing must agree
 * on field order, byte order and block size. A failed read is reported through the stream's
 * status.
 */
#include "core/packages/res/ZModflowRESCell.h"

#include "core/values/RecordXml.h"
#include "core/values/XDataStream.h"
#include "core/packages/list/CellConcentrations.h"
#include "core/packages/list/CellRecordXml.h"
#include "core/packages/base/RecordFieldTable.h"
#include "core/packages/base/StreamBlock.h"

#include <QXmlStreamAttributes>

#include <limits>

ZModflowRESCell::ZModflowRESCell() : conc(CellConcentrations::none())
{
    DataVersion = 2.0;
}

// The values in the order of ZModflowRESPackage::Variable; "Connected to" (row 5) is the
// package's, as it follows the package's connection option. The cell file's columns are the
// whole record's, place included.
const RecordFieldTable<ZModflowRESCell>& ZModflowRESCell::fields()
{
    using Field = RecordField<ZModflowRESCell>;
    // Negated, this is the lowest finite double, where min() would be the smallest positive one;
    // it lets the elevation be negative, while conductivity and thickness start at 0.0.
    constexpr double largest = std::numeric_limits<double>::max();
    // Built once, on the first call. Value index, property row and cell file column are separate
    // numberings: IRESL is value 4 and file column 1 without a row, parameterNumber is value 5,
    // row 4 and file column 7.
    static const RecordFieldTable<ZModflowRESCell> table(
        "ZModflowRESPackage", 'G',
        {Field("IRES", &ZModflowRESCell::IRES)
             .setting().value(0).variable("reservoir number").row(0)
             .shapefile("IRES", 0).cellFileColumn(0, "ReservoirNumber"),
         Field("BRES", &ZModflowRESCell::BRES)
             .setting().value(1).variable("elevation")
             .entry(-largest, "Land surface elevation must be a numeric value.").row(1).shapefile("BRES", 1)
             .cellFileColumn(4, "Elevation"),
         Field("HCRES", &ZModflowRESCell::HCRES)
             .setting().value(2).variable("vertical K")
             .entry(0.0, "Vertical hydraulic conductivity must be >= 0.").row(2).shapefile("HCRES", 2)
             .cellFileColumn(5, "RBVerticalK"),
         Field("RBTHCK", &ZModflowRESCell::RBTHCK)
             .setting().value(3).variable("bedthickness")
             .entry(0.0, "Thickness must be >= 0.").row(3).shapefile("RBTHCK", 3)
             .cellFileColumn(6, "RBThickness"),
         Field("IRESL", &ZModflowRESCell::IRESL).setting().value(4).variable("IRESL").shapefile("IRESL", 4)
             .cellFileColumn(1, "IRESL"),
         Field("parameterNumber", &ZModflowRESCell::parameterNumber)
             .setting().value(5).variable("pn").row(4).shapefile("pn", 5)
             .cellFileColumn(7, "ParameterNumber"),
         // Whether IRESL follows the land surface (the polygon's value after the six).
         Field("AutoLayerNumber", &ZModflowRESCell::AutoLayerNumber),
         // The cell file gives the reservoir's number and layer before the cell's place.
         Field(nullptr, &ZModflowRESCell::Row).counted().cellFileColumn(2, "Row"),
         Field(nullptr, &ZModflowRESCell::Column).counted().cellFileColumn(3, "Column"),
         Field::shown(nullptr, 6,
                      [](const ZModflowRESCell& c, int precision) { return CellConcentrations::text(c.conc, 'G', precision); })
             .widget(Field::Widget::Concentrations)});
    return table;
}

void ZModflowRESCell::readXML(const QXmlStreamAttributes& a)
{
    CellRecordXml::readPlace(a, *this);
    fields().readKeyedFields(a, *this);
    // The table's entry for conc is for display only, so the list is read by its own name here.
    RecordXml::read(a, "conc", conc);
}

namespace {

// Layer, column, row, the two cell indices and IRES; then BRES, HCRES, RBTHCK and IRESL: one
// block before the one-byte Auto flag.
constexpr int kPlaceBytes = 6 * 4 + 3 * 8 + 4;

}  // namespace

XDataStream& operator<<(XDataStream& s, const ZModflowRESCell& c)
{
    s << c.DataVersion << c.name << c.m_id;
    char numbers[kPlaceBytes];
    StreamBlock block(numbers, s.byteOrder() == QDataStream::BigEndian);
    for (int v : {c.Layer, c.Column, c.Row, c.cellindex2D, c.cellindex3D, int(c.IRES)})
        block.put(qint32(v));
    for (double v : {c.BRES, c.HCRES, c.RBTHCK})
        block.put(v);
    block.put(c.IRESL);
    // Six integers (24 bytes), three doubles (24) and IRESL (4) make 52 bytes; a field added to
    // the block needs kPlaceBytes and operator>> changed with it.
    s.writeRawData(numbers, kPlaceBytes);
    s << c.AutoLayerNumber << c.parameterNumber;
    CellConcentrations::write(s, c.conc);
    return s;
}

XDataStream& operator>>(XDataStream& s, ZModflowRESCell& c)
{
    s >> c.DataVersion >> c.name >> c.m_id;
    // Emptied before the early returns, so a cell that fails to decode keeps no concentrations
    // from earlier use.
    c.conc.clear();
    if (s.status() != QDataStream::Ok)
        return s;
    char numbers[kPlaceBytes];
    // readRawData reports a short read only by its result, so the status that callers check is set
    // by hand.
    if (s.readRawData(numbers, kPlaceBytes) != kPlaceBytes) {
        s.setStatus(QDataStream::ReadPastEnd);
        return s;
    }
    StreamBlock block(numbers, s.byteOrder() == QDataStream::BigEndian);
    c.Layer = block.takeInt();
    c.Column = block.takeInt();
    c.Row = block.takeInt();
    c.cellindex2D = block.takeInt();
    c.cellindex3D = block.takeInt();
    c.IRES = block.takeInt();
    c.BRES = block.takeDouble();
    c.HCRES = block.takeDouble();
    c.RBTHCK = block.takeDouble();
    c.IRESL = block.takeInt();
    s >> c.AutoLayerNumber >> c.parameterNumber;
    if (s.status() == QDataStream::Ok)
        CellConcentrations::read(s, c.conc);
    return s;
}

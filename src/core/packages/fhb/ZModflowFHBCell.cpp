/*
 * Turns one boundary cell into its stored forms and back, and describes its fields for the
 * property table and the input lists. There are two readers: readXML takes an element's attributes
 * through the field table, and the stream operator takes the binary record, whose layout depends
 * on the version at its head. Both pass the face through faceCode, so a cell they have read holds
 * a face from 0 to 7. The grid indices are derived values, which placeInGrid computes anew for the
 * present grid.
 */
#include "core/packages/fhb/ZModflowFHBCell.h"

#include "core/values/GuidKey.h"
#include "core/values/RecordXml.h"
#include "core/values/XDataStream.h"
#include "core/packages/list/CellConcentrations.h"
#include "core/packages/base/RecordFieldTable.h"

#include <QMap>
#include <QXmlStreamAttributes>

namespace {

// The property rows name the boundary type (none, then the types by their codes) and the face.
int boundaryTypeName(const ZModflowFHBCell& cell)
{
    const int type = cell.mBDType;
    return type == ZModflowFHBCell::SpecifiedHead || type == ZModflowFHBCell::SpecifiedFlow ? type : 0;
}

int faceName(const ZModflowFHBCell& cell)
{
    return cell.direction >= 0 && cell.direction <= ZModflowFHBCell::kLateralFaces ? cell.direction : -1;
}

// A face outside the codes shows nothing.
QString noFaceText(const ZModflowFHBCell&, int)
{
    return QString();
}

}  // namespace

// Each construction makes a new key, whereas the defaulted copy carries the key along, so a copy
// that needs concentrations of its own must be given another key.
ZModflowFHBCell::ZModflowFHBCell() : FHBCellID(createGuidKey()), conc(CellConcentrations::none())
{
    DataVersion = kRecordVersion;
}

ZModflowFHBCell::ZModflowFHBCell(int layer, int column, int row, int boundaryType) : ZModflowFHBCell()
{
    Layer = layer;
    Column = column;
    Row = row;
    mBDType = boundaryType;
}

const RecordFieldTable<ZModflowFHBCell>& ZModflowFHBCell::fields()
{
    using Field = RecordField<ZModflowFHBCell>;
    static const RecordFieldTable<ZModflowFHBCell> table(
        "ZModflowFHBPackage", 'G',
        {Field("mBDType", &ZModflowFHBCell::mBDType).setting().row(0).rowName(boundaryTypeName),
         Field("direction", &ZModflowFHBCell::direction).setting().row(1, noFaceText).rowName(faceName)
             .listColumn(0, "IAUX").alsoOnListLine(HeadList).listCoded(iauxOf, faceCode),
         Field("parameterNumber", &ZModflowFHBCell::parameterNumber),
         // One series of the cell: flow rates in the flow list, heads in the head list.
         Field("var", &ZModflowFHBCell::var).listColumn(1, "FLWRAT(NBDTIM)"),
         Field(nullptr, &ZModflowFHBCell::var).listColumn(1, "SBHED(NBDTIM)").onListLine(HeadList),
         // The series' property-table row, which the package fills as the boundary's type says.
         Field::shown(nullptr, -1, nullptr).rowKey(kFlowSeriesKey),
         Field::shown(nullptr, -1, nullptr).rowKey(kHeadSeriesKey),
         // The concentrations the dialogs edit (the period data keeps them); no property row.
         Field::shown(nullptr, -1, nullptr).widget(Field::Widget::Concentrations)});
    return table;
}

// Brings any integer into 0 to 7: -1 becomes 7, 3 stays 3 and 8 becomes 0. iauxOf turns the 7 back
// into -1.
int ZModflowFHBCell::faceCode(int stored)
{
    if (stored < 0)
        return kLateralFaces;
    return stored > kLateralFaces ? 0 : stored;
}

void ZModflowFHBCell::placeInGrid(int ncol, int nrow)
{
    // Places count from zero: in a grid of 10 columns and 5 rows, layer 1, row 2, column 3 gives 2
    // * 10 + 3 = 23 and 1 * 50 + 23 = 73.
    cellindex2D = Row * ncol + Column;
    cellindex3D = Layer * ncol * nrow + cellindex2D;
}

int ZModflowFHBCell::iauxOf(int face)
{
    return face == kLateralFaces ? -1 : face;
}

void ZModflowFHBCell::readXML(const QXmlStreamAttributes& attributes)
{
    fields().readXml(attributes, *this);
    // The key has no entry in the field table, so it is read on its own.
    RecordXml::read(attributes, "FHBCellID", FHBCellID);
    DataVersion = kRecordVersion;
    direction = faceCode(direction);
}

XDataStream& operator<<(XDataStream& s, const ZModflowFHBCell& c)
{
    // The constant is written and not the cell's DataVersion, because the layout below is the
    // current one whatever version the cell was read from.
    s << ZModflowFHBCell::kRecordVersion << c.name << c.m_id;
    for (int v : {c.Layer, c.Column, c.Row, c.cellindex2D, c.cellindex3D, int(c.direction), int(c.mBDType),
                  int(c.parameterNumber)})
        s << qint32(v);
    CellConcentrations::writeValues(s, c.var);
    CellConcentrations::write(s, c.conc);
    s << c.FHBCellID;
    return s;
}

XDataStream& operator>>(XDataStream& s, ZModflowFHBCell& c)
{
    s >> c.DataVersion >> c.name >> c.m_id;
    qint32 values[8] = {};
    for (qint32& v : values)
        s >> v;
    c.Layer = values[0];
    c.Column = values[1];
    c.Row = values[2];
    c.cellindex2D = values[3];
    c.cellindex3D = values[4];
    c.direction = ZModflowFHBCell::faceCode(values[5]);
    c.mBDType = values[6];
    c.parameterNumber = values[7];
    c.var.clear();
    c.conc.clear();
    if (s.status() != QDataStream::Ok)
        return s;
    CellConcentrations::readValues(s, c.var);
    CellConcentrations::read(s, c.conc);
    while (c.conc.size() < ModflowCell::MaximumSpecies)
        c.conc.append(ModflowCell::NoValue);
    // The map has to be taken off the stream although nothing uses it; otherwise the next record
    // would be read from its middle.
    if (c.DataVersion == 2.0) {
        QMap<QString, QList<double>> dropped;
        s >> dropped;
    }
    // An older record leaves the key the object already had, so read into a newly constructed
    // cell.
    if (c.DataVersion >= ZModflowFHBCell::kRecordVersion)
        s >> c.FHBCellID;
    return s;
}

#include "packages/ZModflowGHBCell.h"

#include "common/XDataStream.h"
#include "common/RecordXml.h"
#include "packages/CellConcentrations.h"
#include "packages/CellRecordXml.h"
#include "packages/StreamBlock.h"

#include <QCoreApplication>
#include <QStringList>
#include <QXmlStreamAttributes>

namespace {

QString ghbCellText(const char* text)
{
    return QCoreApplication::translate("ZModflowGHBCell", text);
}

}  // namespace

ZModflowGHBCell::ZModflowGHBCell() : conc(CellConcentrations::none())
{
    DataVersion = 2.0;
}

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

double ZModflowGHBCell::value(int index) const
{
    switch (index) {
    case 1:
        return BHead;
    case 2:
        return ElevationOfGHB;
    case 3:
        return density;
    case 4:
        return parameterNumber;
    default:
        return Cond;
    }
}

void ZModflowGHBCell::setValue(int index, double v)
{
    switch (index) {
    case 1:
        BHead = v;
        break;
    case 2:
        ElevationOfGHB = v;
        break;
    case 3:
        density = v;
        break;
    case 4:
        parameterNumber = int(v);
        break;
    default:
        Cond = v;
    }
}

ZModflowListPackageBase::ValueRefinement ZModflowGHBCell::refinement(int index)
{
    return ZModflowListPackageBase::splitFirstValue(index);
}

void ZModflowGHBCell::readXmlAttributes(const QXmlStreamAttributes& a)
{
    CellRecordXml::readPlace(a, *this);
    RecordXml::read(a, "BHead", BHead);
    RecordXml::read(a, "Cond", Cond);
    RecordXml::read(a, "Condfact", Condfact);
    RecordXml::read(a, "ElevationOfGHB", ElevationOfGHB);
    RecordXml::read(a, "density", density);
    RecordXml::read(a, "parameterNumber", parameterNumber);
    CellRecordXml::readConcentrations(a, conc);
}

QList<ZModflowListPackageBase::PropertyRow> ZModflowGHBCell::propertyRows(int precision) const
{
    return {
        {ghbCellText("Hydraulic Conductance [L^2/T]"), QString::number(Cond, 'G', precision), {}},
        {ghbCellText("Hydraulic Head on external source [L]"), QString::number(BHead, 'G', precision), {}},
        {ghbCellText("Parameter Number (PEST) [-]"), QString::number(double(parameterNumber), 'G', 12), {}},
        {ghbCellText("GHB Elevation (SEAWAT) [L]"), QString::number(ElevationOfGHB, 'G', precision), {}},
        {ghbCellText("Water Density at GHB (SEAWAT) [M/L^3]"), QString::number(density, 'G', precision), {}},
        {ghbCellText("Concentration (MT3D/SEAWAT) [M/L^3]"), CellConcentrations::text(conc, 'G', precision),
         ghbCellText("Concentration of the source fluid")},
    };
}

namespace {

// Layer, column, row, the two cell indices, head, conductance and its factor, elevation, density
// and parameter number: one block.
constexpr int kGhbNumbersBytes = 5 * 4 + 5 * 8 + 4;

}  // namespace

XDataStream& operator<<(XDataStream& s, const ZModflowGHBCell& c)
{
    s << c.DataVersion << c.name << c.m_id;
    char numbers[kGhbNumbersBytes];
    StreamBlock block(numbers, s.byteOrder() == QDataStream::BigEndian);
    for (int v : {c.Layer, c.Column, c.Row, c.cellindex2D, c.cellindex3D})
        block.put(qint32(v));
    for (double v : {c.BHead, c.Cond, c.Condfact, c.ElevationOfGHB, c.density})
        block.put(v);
    block.put(qint32(c.parameterNumber));
    s.writeRawData(numbers, kGhbNumbersBytes);
    CellConcentrations::write(s, c.conc);
    return s;
}

XDataStream& operator>>(XDataStream& s, ZModflowGHBCell& c)
{
    s >> c.DataVersion >> c.name >> c.m_id;
    c.conc.clear();
    if (s.status() != QDataStream::Ok)
        return s;
    char numbers[kGhbNumbersBytes];
    if (s.readRawData(numbers, kGhbNumbersBytes) != kGhbNumbersBytes) {
        s.setStatus(QDataStream::ReadPastEnd);
        return s;
    }
    StreamBlock block(numbers, s.byteOrder() == QDataStream::BigEndian);
    c.Layer = block.takeInt();
    c.Column = block.takeInt();
    c.Row = block.takeInt();
    c.cellindex2D = block.takeInt();
    c.cellindex3D = block.takeInt();
    c.BHead = block.takeDouble();
    c.Cond = block.takeDouble();
    c.Condfact = block.takeDouble();
    c.ElevationOfGHB = block.takeDouble();
    c.density = block.takeDouble();
    c.parameterNumber = block.takeInt();
    CellConcentrations::read(s, c.conc);
    return s;
}

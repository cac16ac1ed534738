#include "packages/ZModflowGHBCell.h"

#include "common/XDataStream.h"
#include "common/RecordXml.h"
#include "packages/CellConcentrations.h"
#include "packages/CellRecordXml.h"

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

XDataStream& operator<<(XDataStream& s, const ZModflowGHBCell& c)
{
    s << c.DataVersion << c.name << c.m_id << qint32(c.Layer) << qint32(c.Column) << qint32(c.Row)
      << qint32(c.cellindex2D) << qint32(c.cellindex3D) << c.BHead << c.Cond << c.Condfact << c.ElevationOfGHB
      << c.density << qint32(c.parameterNumber);
    CellConcentrations::write(s, c.conc);
    return s;
}

XDataStream& operator>>(XDataStream& s, ZModflowGHBCell& c)
{
    qint32 layer = 0, column = 0, row = 0, index2D = 0, index3D = 0, parameter = 0;
    s >> c.DataVersion >> c.name >> c.m_id >> layer >> column >> row >> index2D >> index3D >> c.BHead >> c.Cond
        >> c.Condfact >> c.ElevationOfGHB >> c.density >> parameter;
    c.Layer = layer;
    c.Column = column;
    c.Row = row;
    c.cellindex2D = index2D;
    c.cellindex3D = index3D;
    c.parameterNumber = parameter;
    CellConcentrations::read(s, c.conc);
    return s;
}

#include "packages/ZModflowDRNCell.h"

#include "common/XDataStream.h"
#include "common/RecordXml.h"
#include "packages/CellRecordXml.h"

#include <QCoreApplication>
#include <QXmlStreamAttributes>

namespace {

QString drainCellText(const char* text)
{
    return QCoreApplication::translate("ZModflowDRNCell", text);
}

}  // namespace

ZModflowDRNCell::ZModflowDRNCell()
{
    DataVersion = 2.0;
}

double ZModflowDRNCell::value(int index) const
{
    switch (index) {
    case 0: return Cond;
    case 1: return Elevation;
    case 2: return DrainBottomElevation;
    case 3: return parameterNumber;
    default: return 0.0;
    }
}

void ZModflowDRNCell::setValue(int index, double v)
{
    switch (index) {
    case 0: Cond = v; break;
    case 1: Elevation = v; break;
    case 2: DrainBottomElevation = v; break;
    case 3: parameterNumber = int(v); break;
    default: break;
    }
}

ZModflowListPackageBase::ValueRefinement ZModflowDRNCell::refinement(int index)
{
    return ZModflowListPackageBase::splitFirstValue(index);
}

void ZModflowDRNCell::readXmlAttributes(const QXmlStreamAttributes& a)
{
    CellRecordXml::readPlace(a, *this);
    RecordXml::read(a, "Elevation", Elevation);
    RecordXml::read(a, "Cond", Cond);
    RecordXml::read(a, "Condfact", Condfact);
    RecordXml::read(a, "DrainBottomElevation", DrainBottomElevation);
    RecordXml::read(a, "parameterNumber", parameterNumber);
}

QList<ZModflowListPackageBase::PropertyRow> ZModflowDRNCell::propertyRows(int precision) const
{
    return {
        {drainCellText("Hydraulic Conductance [L^2/T]"), QString::number(Cond, 'G', precision), {}},
        {drainCellText("Elevation [L]"), QString::number(Elevation, 'G', precision), {}},
        {drainCellText("Bottom Elevation (SEAWAT) [L]"), QString::number(DrainBottomElevation, 'G', precision), {}},
        {drainCellText("Parameter Number (PEST) [-]"), QString::number(parameterNumber), {}},
    };
}

XDataStream& operator<<(XDataStream& s, const ZModflowDRNCell& c)
{
    s << c.DataVersion << c.name << c.m_id << qint32(c.Layer) << qint32(c.Column) << qint32(c.Row)
      << qint32(c.cellindex2D) << qint32(c.cellindex3D) << c.Elevation << c.Cond << c.Condfact
      << c.DrainBottomElevation << qint32(c.parameterNumber);
    return s;
}

XDataStream& operator>>(XDataStream& s, ZModflowDRNCell& c)
{
    qint32 layer = 0, column = 0, row = 0, index2D = 0, index3D = 0, parameter = 0;
    s >> c.DataVersion >> c.name >> c.m_id >> layer >> column >> row >> index2D >> index3D >> c.Elevation >> c.Cond
        >> c.Condfact >> c.DrainBottomElevation >> parameter;
    c.Layer = layer;
    c.Column = column;
    c.Row = row;
    c.cellindex2D = index2D;
    c.cellindex3D = index3D;
    c.parameterNumber = parameter;
    return s;
}

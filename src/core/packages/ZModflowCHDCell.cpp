#include "packages/ZModflowCHDCell.h"

#include "common/XDataStream.h"
#include "common/RecordXml.h"

#include <QCoreApplication>
#include <QXmlStreamAttributes>

namespace {

QString chdCellText(const char* text)
{
    return QCoreApplication::translate("ZModflowCHDCell", text);
}

}  // namespace

ZModflowCHDCell::ZModflowCHDCell()
{
    DataVersion = 2.0;
}

double ZModflowCHDCell::value(int index) const
{
    switch (index) {
    case 0:
        return Shead;
    case 1:
        return Ehead;
    case 2:
        return density;
    case 3:
        return parameterNumber;
    default:
        return 0.0;
    }
}

void ZModflowCHDCell::setValue(int index, double v)
{
    switch (index) {
    case 0:
        Shead = v;
        break;
    case 1:
        Ehead = v;
        break;
    case 2:
        density = v;
        break;
    case 3:
        parameterNumber = int(v);
        break;
    default:
        break;
    }
}

ZModflowListPackageBase::ValueRefinement ZModflowCHDCell::refinement(int)
{
    return ZModflowListPackageBase::ValueRefinement::Copy;
}

void ZModflowCHDCell::readXmlAttributes(const QXmlStreamAttributes& a)
{
    RecordXml::read(a, "m_id", m_id);
    RecordXml::read(a, "name", name);
    RecordXml::read(a, "DataVersion", DataVersion);
    RecordXml::read(a, "Column", Column);
    RecordXml::read(a, "Row", Row);
    RecordXml::read(a, "Layer", Layer);
    RecordXml::read(a, "cellindex3D", cellindex3D);
    RecordXml::read(a, "cellindex2D", cellindex2D);
    RecordXml::read(a, "Shead", Shead);
    RecordXml::read(a, "Ehead", Ehead);
    RecordXml::read(a, "SheadFactor", SheadFactor);
    RecordXml::read(a, "EheadFactor", EheadFactor);
    RecordXml::read(a, "density", density);
    RecordXml::read(a, "HeadConversionOption", HeadConversionOption);
    RecordXml::read(a, "parameterNumber", parameterNumber);
    RecordXml::read(a, "flag", flag);
}

QList<ZModflowListPackageBase::PropertyRow> ZModflowCHDCell::propertyRows(int precision) const
{
    const QString densityText =
        HeadConversionOption == 1 ? QString::number(density, 'g', precision) : QStringLiteral("N/A");
    return {
        {chdCellText("Flag [-]"), QString::number(flag, 'g', 12), {}},
        {chdCellText("Start Head [L]"), QString::number(Shead, 'g', precision), {}},
        {chdCellText("End Head [L]"), QString::number(Ehead, 'g', precision), {}},
        {chdCellText("Head Conversion Option (SEAWAT) [-]"), QString::number(HeadConversionOption), {}},
        {chdCellText("Water Density (SEAWAT) [M/L^3]"), densityText, {}},
    };
}

XDataStream& operator<<(XDataStream& s, const ZModflowCHDCell& c)
{
    return s << c.DataVersion << c.name << c.m_id << qint32(c.Layer) << qint32(c.Column) << qint32(c.Row)
             << qint32(c.cellindex2D) << qint32(c.cellindex3D) << c.flag << c.Shead << c.Ehead << c.SheadFactor
             << c.EheadFactor << c.density << qint32(c.HeadConversionOption) << qint32(c.parameterNumber);
}

XDataStream& operator>>(XDataStream& s, ZModflowCHDCell& c)
{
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

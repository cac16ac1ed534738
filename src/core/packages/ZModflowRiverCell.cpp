#include "packages/ZModflowRiverCell.h"

#include "common/XDataStream.h"
#include "model/RecordXml.h"
#include "packages/CellConcentrations.h"

#include <QCoreApplication>
#include <QStringList>
#include <QXmlStreamAttributes>

namespace {

QString riverCellText(const char* text)
{
    return QCoreApplication::translate("ZModflowRiverCell", text);
}

}  // namespace

ZModflowRiverCell::ZModflowRiverCell() : conc(CellConcentrations::none())
{
    DataVersion = 2.0;
}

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

double ZModflowRiverCell::value(int index) const
{
    switch (index) {
    case 0: return Cond;
    case 1: return Stage;
    case 2: return Rbot;
    case 3: return RiverbedSedimentThickness;
    case 4: return density;
    case 5: return parameterNumber;
    default: return 0.0;
    }
}

void ZModflowRiverCell::setValue(int index, double v)
{
    switch (index) {
    case 0: Cond = v; break;
    case 1: Stage = v; break;
    case 2: Rbot = v; break;
    case 3: RiverbedSedimentThickness = v; break;
    case 4: density = v; break;
    case 5: parameterNumber = int(v); break;
    default: break;
    }
}

ZModflowListPackageBase::ValueRefinement ZModflowRiverCell::refinement(int index)
{
    return index == 0 ? ZModflowListPackageBase::ValueRefinement::Split : ZModflowListPackageBase::ValueRefinement::Copy;
}

void ZModflowRiverCell::readXmlAttributes(const QXmlStreamAttributes& a)
{
    RecordXml::read(a, "DataVersion", DataVersion);
    RecordXml::read(a, "name", name);
    RecordXml::read(a, "m_id", m_id);
    RecordXml::read(a, "Layer", Layer);
    RecordXml::read(a, "Column", Column);
    RecordXml::read(a, "Row", Row);
    RecordXml::read(a, "cellindex2D", cellindex2D);
    RecordXml::read(a, "cellindex3D", cellindex3D);
    RecordXml::read(a, "Stage", Stage);
    RecordXml::read(a, "Rbot", Rbot);
    RecordXml::read(a, "Cond", Cond);
    RecordXml::read(a, "Condfact", Condfact);
    RecordXml::read(a, "density", density);
    RecordXml::read(a, "RiverbedSedimentThickness", RiverbedSedimentThickness);
    RecordXml::read(a, "parameterNumber", parameterNumber);
    RecordXml::read(a, "conc", conc);
    while (conc.size() < MaximumSpecies)
        conc.append(NoValue);
}

QList<ZModflowListPackageBase::PropertyRow> ZModflowRiverCell::propertyRows(int precision) const
{
    QStringList concentrations;
    for (double c : conc)
        concentrations << QString::number(c == NoValue ? 0.0 : c, 'g', precision);
    return {
        {riverCellText("River Stage [L]"), QString::number(Stage, 'g', precision), {}},
        {riverCellText("Hydraulic Conductance [L^2/T]"), QString::number(Cond, 'g', precision), {}},
        {riverCellText("Elevation of the Riverbed Bottom [L]"), QString::number(Rbot, 'g', precision), {}},
        {riverCellText("Thickness of Riverbed Sediments (SEAWAT) [L]"),
         QString::number(RiverbedSedimentThickness, 'g', precision), {}},
        {riverCellText("River Water Density (SEAWAT) [M/L^3]"), QString::number(density, 'g', precision), {}},
        {riverCellText("Parameter Number (PEST) [-]"), QString::number(parameterNumber), {}},
        {riverCellText("Concentration (MT3D/SEAWAT) [M/L^3]"), concentrations.join(QStringLiteral(", ")), {}},
    };
}

XDataStream& operator<<(XDataStream& s, const ZModflowRiverCell& c)
{
    s << c.DataVersion << c.name << c.m_id << qint32(c.Layer) << qint32(c.Column) << qint32(c.Row)
      << qint32(c.cellindex2D) << qint32(c.cellindex3D) << c.Stage << c.Rbot << c.Cond << c.Condfact << c.density
      << c.RiverbedSedimentThickness << qint32(c.parameterNumber);
    CellConcentrations::write(s, c.conc);
    return s;
}

XDataStream& operator>>(XDataStream& s, ZModflowRiverCell& c)
{
    qint32 layer = 0, column = 0, row = 0, index2D = 0, index3D = 0, parameter = 0;
    s >> c.DataVersion >> c.name >> c.m_id >> layer >> column >> row >> index2D >> index3D >> c.Stage >> c.Rbot
        >> c.Cond >> c.Condfact >> c.density >> c.RiverbedSedimentThickness >> parameter;
    c.Layer = layer;
    c.Column = column;
    c.Row = row;
    c.cellindex2D = index2D;
    c.cellindex3D = index3D;
    c.parameterNumber = parameter;
    c.conc.clear();
    if (s.status() == QDataStream::Ok)
        CellConcentrations::read(s, c.conc);
    return s;
}

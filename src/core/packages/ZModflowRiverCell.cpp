#include "packages/ZModflowRiverCell.h"

#include "common/XDataStream.h"
#include "common/RecordXml.h"
#include "packages/CellConcentrations.h"
#include "packages/CellRecordXml.h"
#include "packages/StreamBlock.h"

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
    return ZModflowListPackageBase::splitFirstValue(index);
}

void ZModflowRiverCell::readXmlAttributes(const QXmlStreamAttributes& a)
{
    CellRecordXml::readPlace(a, *this);
    RecordXml::read(a, "Stage", Stage);
    RecordXml::read(a, "Rbot", Rbot);
    RecordXml::read(a, "Cond", Cond);
    RecordXml::read(a, "Condfact", Condfact);
    RecordXml::read(a, "density", density);
    RecordXml::read(a, "RiverbedSedimentThickness", RiverbedSedimentThickness);
    RecordXml::read(a, "parameterNumber", parameterNumber);
    CellRecordXml::readConcentrations(a, conc);
}

QList<ZModflowListPackageBase::PropertyRow> ZModflowRiverCell::propertyRows(int precision) const
{
    return {
        {riverCellText("Hydraulic Conductance [L^2/T]"), QString::number(Cond, 'G', precision), {}},
        {riverCellText("Stage [L]"), QString::number(Stage, 'G', precision), {}},
        {riverCellText("Riverbed Bottom Elevation [L]"), QString::number(Rbot, 'G', precision), {}},
        {riverCellText("Parameter Number (PEST) [-]"), QString::number(parameterNumber), {}},
        {riverCellText("Thickness of Riverbed Sediments (SEAWAT) [L]"),
         QString::number(RiverbedSedimentThickness, 'G', precision), {}},
        {riverCellText("River Water Density (SEAWAT) [M/L^3]"), QString::number(density, 'G', precision), {}},
        {riverCellText("Concentration (MT3D/SEAWAT) [M/L^3]"), CellConcentrations::text(conc, 'G', precision),
         riverCellText("Concentration of the source fluid")},
    };
}

// Layer, Column, Row, the two indices, Stage, Rbot, Cond, Condfact, density, thickness and the
// parameter number follow the strings as one block.
constexpr int kRiverNumbersBytes = 5 * 4 + 6 * 8 + 4;

XDataStream& operator<<(XDataStream& s, const ZModflowRiverCell& c)
{
    s << c.DataVersion << c.name << c.m_id;
    char numbers[kRiverNumbersBytes];
    StreamBlock block(numbers, s.byteOrder() == QDataStream::BigEndian);
    for (int v : {c.Layer, c.Column, c.Row, c.cellindex2D, c.cellindex3D})
        block.put(qint32(v));
    for (double v : {c.Stage, c.Rbot, c.Cond, c.Condfact, c.density, c.RiverbedSedimentThickness})
        block.put(v);
    block.put(qint32(c.parameterNumber));
    s.writeRawData(numbers, kRiverNumbersBytes);
    CellConcentrations::write(s, c.conc);
    return s;
}

XDataStream& operator>>(XDataStream& s, ZModflowRiverCell& c)
{
    s >> c.DataVersion >> c.name >> c.m_id;
    c.conc.clear();
    char numbers[kRiverNumbersBytes];
    if (s.status() != QDataStream::Ok)
        return s;
    if (s.readRawData(numbers, kRiverNumbersBytes) != kRiverNumbersBytes) {
        s.setStatus(QDataStream::ReadPastEnd);
        return s;
    }
    StreamBlock block(numbers, s.byteOrder() == QDataStream::BigEndian);
    c.Layer = block.takeInt();
    c.Column = block.takeInt();
    c.Row = block.takeInt();
    c.cellindex2D = block.takeInt();
    c.cellindex3D = block.takeInt();
    c.Stage = block.takeDouble();
    c.Rbot = block.takeDouble();
    c.Cond = block.takeDouble();
    c.Condfact = block.takeDouble();
    c.density = block.takeDouble();
    c.RiverbedSedimentThickness = block.takeDouble();
    c.parameterNumber = block.takeInt();
    CellConcentrations::read(s, c.conc);
    return s;
}

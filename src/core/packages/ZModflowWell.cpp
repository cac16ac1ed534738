#include "packages/ZModflowWell.h"

#include "common/XDataStream.h"
#include "common/RecordXml.h"
#include "packages/CellConcentrations.h"
#include "packages/StreamBlock.h"

#include <QCoreApplication>
#include <QStringList>
#include <QXmlStreamAttributes>

namespace {

QString wellText(const char* text)
{
    return QCoreApplication::translate("ZModflowWell", text);
}

}  // namespace

ZModflowWell::ZModflowWell() : conc(CellConcentrations::none())
{
    DataVersion = 2.0;
}

ZModflowWell::ZModflowWell(int layer, int row, int column, double rate, double fluidDensity) : ZModflowWell()
{
    Layer = layer;
    Row = row;
    Column = column;
    Q = rate;
    density = fluidDensity;
}

double ZModflowWell::value(int index) const
{
    switch (index) {
    case 0:
        return Q;
    case 1:
        return density;
    case 2:
        return parameterNumber;
    default:
        return 0.0;
    }
}

void ZModflowWell::setValue(int index, double v)
{
    if (index == 0)
        Q = v;
    else if (index == 1)
        density = v;
    else if (index == 2)
        parameterNumber = int(v);
}

ZModflowListPackageBase::ValueRefinement ZModflowWell::refinement(int index)
{
    return index == 0 ? ZModflowListPackageBase::ValueRefinement::Split : ZModflowListPackageBase::ValueRefinement::Copy;
}

void ZModflowWell::readXmlAttributes(const QXmlStreamAttributes& a)
{
    RecordXml::read(a, "m_id", m_id);
    RecordXml::read(a, "name", name);
    RecordXml::read(a, "DataVersion", DataVersion);
    RecordXml::read(a, "Column", Column);
    RecordXml::read(a, "Row", Row);
    RecordXml::read(a, "Layer", Layer);
    RecordXml::read(a, "cellindex3D", cellindex3D);
    RecordXml::read(a, "cellindex2D", cellindex2D);
    RecordXml::read(a, "Q", Q);
    RecordXml::read(a, "density", density);
    RecordXml::read(a, "parameterNumber", parameterNumber);
    RecordXml::read(a, "conc", conc);
    while (conc.size() < MaximumSpecies)
        conc.append(NoValue);
}

QList<ZModflowListPackageBase::PropertyRow> ZModflowWell::propertyRows(int precision) const
{
    QStringList concentrations;
    for (double c : conc)
        concentrations << QStringLiteral("%1").arg(c == NoValue ? 0.0 : c, 0, 'g', precision);
    return {
        {wellText("Well Name"), name, {}},
        {wellText("Flow Rate [L^3/T]"), QString::number(Q, 'g', precision), {}},
        {wellText("Parameter Number (PEST) [-]"), QString::number(parameterNumber), {}},
        {wellText("Fluid Density (SEAWAT) [M/L^3]"), QString::number(density, 'g', precision),
         wellText("Density of the injection fluid")},
        {wellText("Concentration (MT3D/SEAWAT) [M/L^3]"), concentrations.join(QStringLiteral(", ")),
         wellText("Concentration of the injection fluid")},
    };
}

namespace {

// Layer, column, row, the two cell indices, rate, density and parameter number: one block.
constexpr int kWellNumbersBytes = 5 * 4 + 2 * 8 + 4;

}  // namespace

XDataStream& operator<<(XDataStream& s, const ZModflowWell& w)
{
    s << w.DataVersion << w.name << w.m_id;
    char numbers[kWellNumbersBytes];
    StreamBlock block(numbers, s.byteOrder() == QDataStream::BigEndian);
    for (int v : {w.Layer, w.Column, w.Row, w.cellindex2D, w.cellindex3D})
        block.put(qint32(v));
    block.put(w.Q);
    block.put(w.density);
    block.put(qint32(w.parameterNumber));
    s.writeRawData(numbers, kWellNumbersBytes);
    CellConcentrations::write(s, w.conc);
    return s;
}

XDataStream& operator>>(XDataStream& s, ZModflowWell& w)
{
    s >> w.DataVersion >> w.name >> w.m_id;
    w.conc.clear();
    if (s.status() != QDataStream::Ok)
        return s;
    char numbers[kWellNumbersBytes];
    if (s.readRawData(numbers, kWellNumbersBytes) != kWellNumbersBytes) {
        s.setStatus(QDataStream::ReadPastEnd);
        return s;
    }
    StreamBlock block(numbers, s.byteOrder() == QDataStream::BigEndian);
    w.Layer = block.takeInt();
    w.Column = block.takeInt();
    w.Row = block.takeInt();
    w.cellindex2D = block.takeInt();
    w.cellindex3D = block.takeInt();
    w.Q = block.takeDouble();
    w.density = block.takeDouble();
    w.parameterNumber = block.takeInt();
    CellConcentrations::read(s, w.conc);
    return s;
}

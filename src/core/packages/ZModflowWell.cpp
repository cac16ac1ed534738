#include "packages/ZModflowWell.h"

#include "common/XDataStream.h"
#include "common/RecordXml.h"
#include "packages/CellConcentrations.h"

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

XDataStream& operator<<(XDataStream& s, const ZModflowWell& w)
{
    s << w.DataVersion << w.name << w.m_id << qint32(w.Layer) << qint32(w.Column) << qint32(w.Row)
      << qint32(w.cellindex2D) << qint32(w.cellindex3D) << w.Q << w.density << qint32(w.parameterNumber);
    CellConcentrations::write(s, w.conc);
    return s;
}

XDataStream& operator>>(XDataStream& s, ZModflowWell& w)
{
    qint32 layer = 0, column = 0, row = 0, index2D = 0, index3D = 0, parameter = 0;
    s >> w.DataVersion >> w.name >> w.m_id >> layer >> column >> row >> index2D >> index3D >> w.Q >> w.density
        >> parameter;
    w.Layer = layer;
    w.Column = column;
    w.Row = row;
    w.cellindex2D = index2D;
    w.cellindex3D = index3D;
    w.parameterNumber = parameter;
    w.conc.clear();
    if (s.status() == QDataStream::Ok)
        CellConcentrations::read(s, w.conc);
    return s;
}

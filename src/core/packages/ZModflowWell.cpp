#include "packages/ZModflowWell.h"

#include "common/XDataStream.h"
#include "model/RecordXml.h"

#include <QCoreApplication>
#include <QtEndian>
#include <QStringList>
#include <QXmlStreamAttributes>

#include <cstring>

namespace {

// Shared by every new well until one of them changes its own (records read from the stream
// replace it at once, so their decoding allocates one list each).
const QList<double>& noConcentrations()
{
    static const QList<double> none = QVector<double>(ModflowCell::MaximumSpecies, ModflowCell::NoValue).toList();
    return none;
}

QString wellText(const char* text)
{
    return QCoreApplication::translate("ZModflowWell", text);
}

}  // namespace

ZModflowWell::ZModflowWell() : conc(noConcentrations())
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
      << qint32(w.cellindex2D) << qint32(w.cellindex3D) << w.Q << w.density << qint32(w.parameterNumber)
      << qint32(w.conc.size());
    // The concentrations in one block, each as the stream writes a double.
    QByteArray block(w.conc.size() * int(sizeof(double)), Qt::Uninitialized);
    char* p = block.data();
    const bool big = s.byteOrder() == QDataStream::BigEndian;
    for (double c : w.conc) {
        quint64 bits = 0;
        std::memcpy(&bits, &c, sizeof bits);
        if (big)
            qToBigEndian(bits, p);
        else
            qToLittleEndian(bits, p);
        p += sizeof bits;
    }
    s.writeRawData(block.constData(), block.size());
    return s;
}

XDataStream& operator>>(XDataStream& s, ZModflowWell& w)
{
    qint32 layer = 0, column = 0, row = 0, index2D = 0, index3D = 0, parameter = 0, count = 0;
    s >> w.DataVersion >> w.name >> w.m_id >> layer >> column >> row >> index2D >> index3D >> w.Q >> w.density
        >> parameter >> count;
    w.Layer = layer;
    w.Column = column;
    w.Row = row;
    w.cellindex2D = index2D;
    w.cellindex3D = index3D;
    w.parameterNumber = parameter;
    w.conc.clear();
    if (s.status() != QDataStream::Ok)
        return s;
    if (count < 0 || qint64(count) * 8 > s.device()->bytesAvailable()) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    QByteArray block(count * int(sizeof(double)), Qt::Uninitialized);
    if (s.readRawData(block.data(), block.size()) != block.size()) {
        s.setStatus(QDataStream::ReadPastEnd);
        return s;
    }
    w.conc.reserve(count);
    const char* p = block.constData();
    const bool big = s.byteOrder() == QDataStream::BigEndian;
    for (qint32 i = 0; i < count; ++i, p += sizeof(double)) {
        const quint64 bits = big ? qFromBigEndian<quint64>(p) : qFromLittleEndian<quint64>(p);
        double c = 0.0;
        std::memcpy(&c, &bits, sizeof c);
        w.conc.append(c);
    }
    return s;
}

#include "packages/ZModflowSTRCell.h"

#include "common/RecordXml.h"
#include "packages/CellRecordXml.h"
#include "packages/PackageFileSteps.h"

#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

ZModflowSTRCell::ZModflowSTRCell() : conc(QVector<double>(MaximumSpecies, NoValue).toList()) {}

ZModflowSTRCell::ZModflowSTRCell(int layer, int column, int row) : ZModflowSTRCell()
{
    Layer = layer;
    Column = column;
    Row = row;
}

bool ZModflowSTRCell::operator==(const ZModflowSTRCell& o) const
{
    return m_id == o.m_id && name == o.name && DataVersion == o.DataVersion && Column == o.Column && Row == o.Row
           && Layer == o.Layer && cellindex3D == o.cellindex3D && cellindex2D == o.cellindex2D && segment == o.segment
           && reach == o.reach && inflow == o.inflow && stage == o.stage && condfact == o.condfact
           && sBottom == o.sBottom && sTop == o.sTop && Cond == o.Cond && width == o.width && slope == o.slope
           && rough == o.rough && parameterNumber == o.parameterNumber && conc == o.conc;
}

double ZModflowSTRCell::fieldValue(int field) const
{
    switch (field) {
    case Inflow: return inflow;
    case Stage: return stage;
    case Conductance: return Cond;
    case StreambedTop: return sTop;
    case StreambedBottom: return sBottom;
    case Width: return width;
    case Slope: return slope;
    case Roughness: return rough;
    case ParameterNumber: return parameterNumber;
    default: return 0.0;
    }
}

void ZModflowSTRCell::setFieldValue(int field, double value)
{
    switch (field) {
    case Inflow: inflow = value; break;
    case Stage: stage = value; break;
    case Conductance: Cond = value; break;
    case StreambedTop: sTop = value; break;
    case StreambedBottom: sBottom = value; break;
    case Width: width = value; break;
    case Slope: slope = value; break;
    case Roughness: rough = value; break;
    case ParameterNumber: parameterNumber = int(value); break;
    default: break;
    }
}

int ZModflowSTRCell::wholeNumber(const QString& field)
{
    bool ok = false;
    const int value = field.trimmed().toInt(&ok);
    return ok ? value : 0;
}

void ZModflowSTRCell::readReachFields(const QStringList& f)
{
    Layer = wholeNumber(f.value(0)) - 1;
    Row = wholeNumber(f.value(1)) - 1;
    Column = wholeNumber(f.value(2)) - 1;
    segment = wholeNumber(f.value(3));
    reach = wholeNumber(f.value(4));
    inflow = PackageFileSteps::fieldReal(f.value(5));
    stage = PackageFileSteps::fieldReal(f.value(6));
    Cond = PackageFileSteps::fieldReal(f.value(7));
    sBottom = PackageFileSteps::fieldReal(f.value(8));
    sTop = PackageFileSteps::fieldReal(f.value(9));
}

void ZModflowSTRCell::writeXML(QXmlStreamWriter& w) const
{
    w.writeStartElement(QStringLiteral("Cell"));
    RecordXml::write(w, "DataVersion", DataVersion);
    RecordXml::write(w, "name", name);
    RecordXml::write(w, "m_id", m_id);
    RecordXml::write(w, "Layer", Layer);
    RecordXml::write(w, "Column", Column);
    RecordXml::write(w, "Row", Row);
    RecordXml::write(w, "cellindex2D", cellindex2D);
    RecordXml::write(w, "cellindex3D", cellindex3D);
    RecordXml::write(w, "segment", segment);
    RecordXml::write(w, "reach", reach);
    RecordXml::write(w, "inflow", inflow);
    RecordXml::write(w, "stage", stage);
    RecordXml::write(w, "condfact", condfact);
    RecordXml::write(w, "sBottom", sBottom);
    RecordXml::write(w, "sTop", sTop);
    RecordXml::write(w, "Cond", Cond);
    RecordXml::write(w, "width", width);
    RecordXml::write(w, "slope", slope);
    RecordXml::write(w, "rough", rough);
    RecordXml::write(w, "parameterNumber", parameterNumber);
    RecordXml::write(w, "conc", conc);
    w.writeEndElement();
}

void ZModflowSTRCell::readXML(QXmlStreamReader& reader)
{
    const QXmlStreamAttributes a = reader.attributes();
    CellRecordXml::readPlace(a, *this);
    RecordXml::read(a, "segment", segment);
    RecordXml::read(a, "reach", reach);
    RecordXml::read(a, "inflow", inflow);
    RecordXml::read(a, "stage", stage);
    RecordXml::read(a, "condfact", condfact);
    RecordXml::read(a, "sBottom", sBottom);
    RecordXml::read(a, "sTop", sTop);
    RecordXml::read(a, "Cond", Cond);
    RecordXml::read(a, "width", width);
    RecordXml::read(a, "slope", slope);
    RecordXml::read(a, "rough", rough);
    RecordXml::read(a, "parameterNumber", parameterNumber);
    CellRecordXml::readConcentrations(a, conc);
}

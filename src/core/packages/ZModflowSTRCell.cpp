#include "packages/ZModflowSTRCell.h"

#include "common/RecordXml.h"
#include "packages/CellRecordXml.h"
#include "packages/CellConcentrations.h"
#include "packages/PackageFileSteps.h"
#include "packages/RecordFieldTable.h"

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
    return fields().value(*this, field);
}

void ZModflowSTRCell::setFieldValue(int field, double value)
{
    fields().setValue(*this, field, value);
}

const RecordFieldTable<ZModflowSTRCell>& ZModflowSTRCell::fields()
{
    using Field = RecordField<ZModflowSTRCell>;
    // A segment's inflow is written for its first reach only.
    const Field::RowText inflowText = [](const ZModflowSTRCell& r, int precision) {
        return r.reach == 1 ? QString::number(r.inflow, 'G', precision) : QStringLiteral("N/A");
    };
    static const RecordFieldTable<ZModflowSTRCell> table(
        "ZModflowSTRPackage", 'G',
        {Field("segment", &ZModflowSTRCell::segment).label("Segment Number [-]").row(0),
         Field("inflow", &ZModflowSTRCell::inflow)
             .label("Segment Inflow [L^3/T]").value(Inflow).variable("inflow", "Inflow to this Segment [L^3/T]")
             .row(1, inflowText).tip("Segment Inflow may only be assigned to \nthe first reach of a segment."),
         Field("reach", &ZModflowSTRCell::reach).label("Reach Number [-]").row(2),
         Field("stage", &ZModflowSTRCell::stage).label("Stream Stage [L]").value(Stage).variable("stage").row(3),
         Field("Cond", &ZModflowSTRCell::Cond)
             .label("Streambed Hydraulic Conductance [L^2/T]").value(Conductance)
             .variable("cond", "Streambed Conductance [L^2/T]").row(4),
         Field("sTop", &ZModflowSTRCell::sTop)
             .label("Elevation of Streambed Top [L]").value(StreambedTop).variable("streambedtop").row(5),
         Field("sBottom", &ZModflowSTRCell::sBottom)
             .label("Elevation of Streambed Bottom [L]").value(StreambedBottom).variable("streambedbottom").row(6),
         Field("width", &ZModflowSTRCell::width)
             .label("Width of the Stream Channel [L]").value(Width).variable("width").row(7),
         Field("slope", &ZModflowSTRCell::slope)
             .label("Slope of the Stream Channel [-]").value(Slope).variable("slope").row(8),
         Field("rough", &ZModflowSTRCell::rough)
             .label("Manning's Roughness Coefficient [T/L^(1/3)]").value(Roughness).variable("rough").row(9),
         Field("parameterNumber", &ZModflowSTRCell::parameterNumber)
             .label("Parameter Number (PEST) [-]").value(ParameterNumber).variable("pn").row(10),
         Field::shown("Concentration (MT3D/SEAWAT) [M/L^3]", 11,
                      [](const ZModflowSTRCell& r, int precision) { return CellConcentrations::text(r.conc, 'G', precision); },
                      "Concentration of the source fluid")});
    return table;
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

/*
 * Moves the shared head of a cell record, its identity and place in the grid, between XML
 * attributes and a ModflowCell. readPlace and writePlace use the same attribute names, so a name
 * changed in one must change in the other.
 */
#include "packages/CellRecordXml.h"

#include "common/ModflowCell.h"
#include "common/RecordXml.h"

#include <QXmlStreamAttributes>
#include <QXmlStreamWriter>

namespace CellRecordXml {

void readPlace(const QXmlStreamAttributes& a, ModflowCell& cell)
{
    RecordXml::read(a, "DataVersion", cell.DataVersion);
    RecordXml::read(a, "name", cell.name);
    RecordXml::read(a, "m_id", cell.m_id);
    RecordXml::read(a, "Layer", cell.Layer);
    RecordXml::read(a, "Column", cell.Column);
    RecordXml::read(a, "Row", cell.Row);
    RecordXml::read(a, "cellindex2D", cell.cellindex2D);
    RecordXml::read(a, "cellindex3D", cell.cellindex3D);
}

void writePlace(QXmlStreamWriter& w, const ModflowCell& cell)
{
    RecordXml::write(w, "DataVersion", cell.DataVersion);
    RecordXml::write(w, "name", cell.name);
    RecordXml::write(w, "m_id", cell.m_id);
    RecordXml::write(w, "Layer", cell.Layer);
    RecordXml::write(w, "Column", cell.Column);
    RecordXml::write(w, "Row", cell.Row);
    RecordXml::write(w, "cellindex2D", cell.cellindex2D);
    RecordXml::write(w, "cellindex3D", cell.cellindex3D);
}

// Pads a short list with NoValue, so at least MaximumSpecies slots can be indexed afterwards; 3
// stored values stay in slots 0 to 2. A longer list is not cut.
void readConcentrations(const QXmlStreamAttributes& a, QList<double>& conc)
{
    RecordXml::read(a, "conc", conc);
    while (conc.size() < ModflowCell::MaximumSpecies)
        conc.append(ModflowCell::NoValue);
}

}  // namespace CellRecordXml

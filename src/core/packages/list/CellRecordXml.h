#pragma once

#include <QList>

class ModflowCell;
class QXmlStreamAttributes;
class QXmlStreamWriter;

// The version 1.0 stored form (XML attributes) of what the boundary records share: the record's
// identity and place, and the per-species concentrations.
namespace CellRecordXml {

// DataVersion, name, m_id, Layer, Column, Row, cellindex2D and cellindex3D.
void readPlace(const QXmlStreamAttributes& attributes, ModflowCell& cell);
void writePlace(QXmlStreamWriter& writer, const ModflowCell& cell);
// The "conc" list, padded with NoValue to every species slot.
void readConcentrations(const QXmlStreamAttributes& attributes, QList<double>& conc);

}  // namespace CellRecordXml

/*
 * Maps the place fields of a cell record to XML attributes through one table that both directions
 * share, and reads the concentration list beside it.
 */
#include "core/packages/list/CellRecordXml.h"

#include "core/values/ModflowCell.h"
#include "core/values/RecordXml.h"
#include "core/values/SettingTable.h"

#include <QXmlStreamAttributes>
#include <QXmlStreamWriter>

namespace {

// The record's identity and place, in written order.
const SettingTable<ModflowCell>& placeSettings()
{
    // Built once, on the first call; reading and writing use the same names because both go
    // through it.
    static const SettingTable<ModflowCell> table{
        {"DataVersion", &ModflowCell::DataVersion},
        {"name", &ModflowCell::name},
        {"m_id", &ModflowCell::m_id},
        {"Layer", &ModflowCell::Layer},
        {"Column", &ModflowCell::Column},
        {"Row", &ModflowCell::Row},
        {"cellindex2D", &ModflowCell::cellindex2D},
        {"cellindex3D", &ModflowCell::cellindex3D},
    };
    return table;
}

}  // namespace

namespace CellRecordXml {

void readPlace(const QXmlStreamAttributes& a, ModflowCell& cell)
{
    placeSettings().read(a, cell);
}

void writePlace(QXmlStreamWriter& w, const ModflowCell& cell)
{
    placeSettings().write(w, cell);
}

void readConcentrations(const QXmlStreamAttributes& a, QList<double>& conc)
{
    // A stored list shorter than MaximumSpecies is filled up at its end; a longer one keeps its
    // extra values.
    RecordXml::read(a, "conc", conc);
    while (conc.size() < ModflowCell::MaximumSpecies)
        conc.append(ModflowCell::NoValue);
}

}  // namespace CellRecordXml

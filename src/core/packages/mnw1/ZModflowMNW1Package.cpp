/*
 * Keeps an MNW1 package's wells, settings and nodes in step between memory, the stored project and
 * the views. Wells and settings form one document for the whole package, while nodes are stored
 * per stress period and point to their well only through WellGUID. LoadData therefore refreshes
 * the wells before the base class loads the nodes, and SaveData writes both. Edits of the well
 * list have to be followed through the nodes of all periods, which RemoveCellsOfWells does. The
 * display and property methods work on the nodes of the loaded period.
 */
#include "core/packages/mnw1/ZModflowMNW1Package.h"

#include "core/app/XEnum.h"
#include "core/values/RecordXml.h"
#include "core/values/SettingTable.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/packages/list/ListConcentrationCells.h"
#include "core/packages/base/PackageFileSteps.h"
#include "core/project/StoredFileNames.h"

#include <QMap>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// The settings of the stored document in written order; the well count follows them, then the
// wells.
const SettingTable<ZModflowMNW1Package>& mnw1Settings()
{
    // Reading and writing share this table, so a key changed here no longer matches documents
    // already stored. The keys BYNODE and QSUM also appear in the name check registered below and
    // in enterOutputFiles.
    static const SettingTable<ZModflowMNW1Package> table{
        {"DataVersion", &ZModflowMNW1Package::DataVersion},
        {"lossType", &ZModflowMNW1Package::lossType},
        {"kspref", &ZModflowMNW1Package::kspref},
        {"exponent", &ZModflowMNW1Package::exponent},
        {"IsBynodeChecked", &ZModflowMNW1Package::IsBynodeChecked},
        {"IsQsumChecked", &ZModflowMNW1Package::IsQsumChecked},
        {"BYNODE", &ZModflowMNW1Package::BYNODE},
        {"QSUM", &ZModflowMNW1Package::QSUM},
    };
    return table;
}

const char* const kWellCount = "numberofElements";

// The output files' names of the stored settings, which the open check holds to the rule of a
// file name as the engine reads their FILE: records, and the wells' site labels, of which the
// engine makes the per-well files' names.
[[maybe_unused]] const bool kMnw1OutputNamesRead = StoredFileNames::add(
    ZModflowMNW1Package::kSettingsRow,
    StoredFileNames::attributes(
        {{"BYNODE", "the BYNODE file of MNW1", nullptr, nullptr, StoredFileNames::Line::Mnw1FileRecord},
         {"QSUM", "the QSUM file of MNW1", nullptr, nullptr, StoredFileNames::Line::Mnw1FileRecord},
         {"WellName", "the site label of an MNW1 well", nullptr, nullptr, StoredFileNames::Line::Mnw1SiteLabel}}));

// Appends the 1-based values of a node list, each only where it differs from the one before.
void appendChangingValues(QString& name, const QVector<ZModflowMNW1Cell>& nodes, int ZModflowMNW1Cell::*member)
{
    // The numbers are joined without a separator: zero-based layers 0, 1, 1, 2 append "123", the
    // repeated layer being left out. Only neighbours are compared, so 0, 1, 0 appends "121".
    for (int i = 0; i < nodes.size(); ++i)
        if (i == 0 || nodes.at(i).*member != nodes.at(i - 1).*member)
            name += QString::number(nodes.at(i).*member + 1);
}

}  // namespace

ZModflowMNW1Package::ZModflowMNW1Package(const PackageParts& parts, ZItemLink* item) : ZModflowListPackage(parts, item)
{
    Identity identity;
    identity.kind = PackageKind::MNW1;
    setIdentity(identity);
    setColor0(QColor(200, 0, 0));    // pumping
    setColor1(QColor(100, 100, 100));  // inactive
    setColor2(QColor(0, 0, 200));    // injection
    setCellDataVersion(1.0);
    // A package that was never loaded already has a well, which newRecord needs to give a node its
    // key.
    wells.append(ZModflowMNW1Well());
}

ZModflowMNW1Package::~ZModflowMNW1Package()
{
    packageSet().forgetPackage(this);
}

// ---- Settings and wells ----

QList<ZModflowMNW1Well> ZModflowMNW1Package::ReadSettingsAndWells(bool& found)
{
    QList<ZModflowMNW1Well> stored;
    found = PackageFileSteps::readSettingsDocument(*this, [&](QXmlStreamReader& reader) {
        const QXmlStreamAttributes attributes = reader.attributes();
        mnw1Settings().read(attributes, *this);
        const int count = fromBase64Value(attributes.value(QLatin1String(kWellCount)).toString(), 0);
        // The stored count is only an upper bound; the loop also stops where the document ends.
        for (int i = 0; i < count && !reader.atEnd(); ++i) {
            ZModflowMNW1Well well;
            well.readXML(reader);
            // A well that was cut off by a parse error is dropped, while the complete wells before
            // it are kept.
            if (reader.hasError())
                break;
            stored.append(well);
        }
    });
    return stored;
}

bool ZModflowMNW1Package::SaveSettingsAndWells()
{
    return PackageFileSteps::writeSettingsRecord(*this, [this](QXmlStreamWriter& writer) {
        mnw1Settings().write(writer, *this);
        // The count is read back from the element's attributes, and an XML writer accepts
        // attributes only before child content, so it has to precede the wells.
        RecordXml::write(writer, kWellCount, wells.size());
        for (const ZModflowMNW1Well& well : qAsConst(wells))
            well.writeXML(writer);
    });
}

// The pointer leads into the wells list itself: edits through it change the stored well, and it
// must not be kept across an append to the list or its replacement.
ZModflowMNW1Well* ZModflowMNW1Package::GetWellByGUID(const QString& key)
{
    for (ZModflowMNW1Well& well : wells)
        if (well.GUID == key)
            return &well;
    return nullptr;
}

QString ZModflowMNW1Package::enterOutputFiles(const QString& byNode, const QString& qsum)
{
    // Both names are checked before either is assigned, so a refused QSUM name leaves BYNODE as it
    // was too.
    for (const auto& [key, name] : {std::pair<const char*, QString>{"BYNODE", byNode}, {"QSUM", qsum}})
        if (const QString problem = StoredFileNames::entryProblem(kSettingsRow, key, name); !problem.isEmpty())
            return QStringLiteral("The %1 file \"%2\" is not taken: %3.").arg(QLatin1String(key), name, problem);
    BYNODE = byNode;
    QSUM = qsum;
    return QString();
}

// The import asks this for each node's SITE label and clears a refused one, so that the node
// counts as unlabelled.
QString ZModflowMNW1Package::siteLabelProblem(const QString& label)
{
    return StoredFileNames::entryProblem(kSettingsRow, "WellName", label);
}

QString ZModflowMNW1Package::MakeWellName(const QVector<ZModflowMNW1Cell>& nodes)
{
    // An unlabelled well of one node gets no generated name; the import calls it "SingleNodeWell"
    // instead. With two nodes in zero-based layers 0 and 1, row 4, column 9, the result is
    // "W_12_5_10".
    if (nodes.size() < 2)
        return QString();
    QString name = QStringLiteral("W_");
    appendChangingValues(name, nodes, &ZModflowMNW1Cell::Layer);
    name += QLatin1Char('_');
    appendChangingValues(name, nodes, &ZModflowMNW1Cell::Row);
    name += QLatin1Char('_');
    appendChangingValues(name, nodes, &ZModflowMNW1Cell::Column);
    return name;
}

void ZModflowMNW1Package::RemoveCellsOfWells(const QStringList& keys)
{
    if (keys.isEmpty())
        return;
    const auto ofRemovedWell = [&keys](const ZModflowMNW1Cell& node) { return keys.contains(node.WellGUID); };
    // The loaded period too: storing it later would bring the nodes back without a well.
    m_Cells.erase(std::remove_if(m_Cells.begin(), m_Cells.end(), ofRemovedWell), m_Cells.end());
    const int nper = grid().GetNumberOfStressPeriods();
    for (int period = 0; period < nper; ++period) {
        bool found = false;
        RecordList nodes = LoadCells(period, found);
        if (!found)
            continue;
        const int before = nodes.size();
        nodes.erase(std::remove_if(nodes.begin(), nodes.end(), ofRemovedWell), nodes.end());
        // Periods that lose no node are not rewritten. One that loses all its nodes is saved with
        // an empty list.
        if (nodes.size() != before)
            SaveCells(period, nodes, true);
    }
}

// ---- Loading and storing ----

bool ZModflowMNW1Package::LoadData(int period, int layer, int species, bool force, bool withPolygons)
{
    // Loading the same period again without force keeps the wells and settings in memory,
    // including unsaved edits; a change of period replaces them with the stored ones.
    if (period != loadedPeriod() || force) {
        bool found = false;
        QList<ZModflowMNW1Well> stored = ReadSettingsAndWells(found);
        if (stored.isEmpty())
            stored.append(ZModflowMNW1Well());
        wells = stored;
    }
    return ZModflowListPackage::LoadData(period, layer, species, force, withPolygons);
}

bool ZModflowMNW1Package::SaveData(int period, int layer, int species)
{
    if (period < 0)
        return false;
    // The result is held rather than tested at once, so the nodes are still saved when the
    // settings fail; success needs both.
    const bool settingsSaved = SaveSettingsAndWells();
    return ZModflowListPackage::SaveData(period, layer, species) && settingsSaved;
}

void ZModflowMNW1Package::ClearCurrentData()
{
    ZModflowListPackage::ClearCurrentData();
    m_CurrentCellInstances.clear();
    m_RowSectionCells.clear();
    // An entry left here would make wellKeyOf return an earlier import's key instead of appending
    // a well. The wells themselves stay.
    wellKeysByName.clear();
}

void ZModflowMNW1Package::clearData()
{
    ZModflowListPackage::clearData();
    ClearCurrentData();
    wells = {ZModflowMNW1Well()};
}

ZModflowMNW1Cell ZModflowMNW1Package::newRecord(int layer, int row, int column) const
{
    // The constructor takes the column before the row, while place takes the row first. All are
    // int, so a swap would compile unnoticed.
    ZModflowMNW1Cell node(layer, column, row);
    place(node, layer, row, column);
    if (!wells.isEmpty())
        node.WellGUID = wells.constFirst().GUID;
    return node;
}

void ZModflowMNW1Package::prepareCurrentCellEdit()
{
    if (wells.isEmpty())
        wells.append(ZModflowMNW1Well());
}

// The column holds the node's own wellname, not the WellName looked up through its key.
QList<ZModflowMNW1Package::ShapefileField> ZModflowMNW1Package::shapefileFields() const
{
    return {{QByteArrayLiteral("WellName"), false, {}, [](const ZModflowMNW1Cell& node) { return node.wellname; }}};
}

// ---- What the map and the property table show ----

void ZModflowMNW1Package::RefreshDisplayCells(int)
{
    // Several nodes may share a cell, and their rates are added with their signs: -100 and 30 show
    // as -70. A cell's first access starts its sum at 0, and the map yields the cells in index
    // order.
    QMap<int, double> rates;
    for (const ZModflowMNW1Cell& node : qAsConst(m_Cells))
        rates[grid().GetCellIndex3D(node.Column, node.Row, node.Layer)] += node.Q;
    m_displayCells.clear();
    for (auto rate = rates.constBegin(); rate != rates.constEnd(); ++rate) {
        ModflowCell shown;
        grid().GetColumnRowLayer(shown.Column, shown.Row, shown.Layer, rate.key());
        shown.values[0] = rate.value();
        m_displayCells.append(shown);
    }
}

QList<ZModflowListPackageBase::PropertyRow> ZModflowMNW1Package::CellInfoRows(int index3D)
{
    QList<PropertyRow> rows = cellInfoRows(index3D);
    const PropertyRow loss = PropertyRow::namedValueRow("lossType", lossType);
    const PropertyRow power = PropertyRow::fieldRow("exponent", QString::number(exponent, 'G', displayPrecision()));
    int column = 0, row = 0, layer = 0;
    grid().GetColumnRowLayer(column, row, layer, index3D);
    const RecordList here = CellInstances(layer, row, column);
    int instance = -1;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).kind != PropertyRow::Instance)
            continue;
        // Counts the instance rows from 0 to pick the matching node of here, which relies on both
        // lists having the same order. The rows inserted below shift the later ones, and the loop
        // reads the size anew on each pass.
        ++instance;
        // After the instance's first row, its well's name.
        rows.insert(i + 2, loss);
        rows.insert(i + 3, power);
        // Rate limits given as rates are the fields of the rates.
        if (!here.value(instance).UseQCutPercentage)
            for (int j = i + 1; j < rows.size() && rows.at(j).kind == PropertyRow::Member; ++j) {
                // With UseQCutPercentage off, a row keyed "Qfrcmn" becomes "QfrcmnD", the field
                // nodeLine writes after "QCUT:". The scan ends at the first row that is not a
                // Member, so it stays within this instance.
                if (qstrcmp(rows.at(j).fieldKey, "Qfrcmn") == 0)
                    rows[j].fieldKey = "QfrcmnD";
                else if (qstrcmp(rows.at(j).fieldKey, "Qfrcmx") == 0)
                    rows[j].fieldKey = "QfrcmxD";
            }
    }
    return rows;
}

QList<ss> ZModflowMNW1Package::GetSinkSourceCells(ZModflowPackage*, int period)
{
    // Pumping and injection both count: rates of -50 and 50 pass, and only an exact 0 is left out.
    return concentrationSources(period, [](const ZModflowMNW1Cell& node) { return node.Q != 0.0; });
}

std::unique_ptr<ConcentrationCells> ZModflowMNW1Package::concentrationCells(int period)
{
    return listConcentrationCells(*this, period);
}

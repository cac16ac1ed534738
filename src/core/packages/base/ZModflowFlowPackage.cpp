/*
 * Keeps a boundary package's cell list of a stress period in rows of the model's data table, and
 * runs the edit cycle around them. A reader takes the header first, because the version it sets
 * decides which layout is decoded next; a writer replaces header and chunks inside a
 * CellRowsTransaction. The tools for one of several arrays lend it to m_currentValues, call an
 * inherited operation and empty the member again. StartEdit either backs up stored data or makes
 * defaults, and FinishEdit saves, restores or removes them, with m_madeForEdit and
 * m_settingsMadeForEdit carrying the case from one to the other.
 */
#include "core/packages/base/ZModflowFlowPackage.h"

#include "core/exchange/ArrayExchangeFormats.h"
#include "core/app/AppGlobals.h"
#include "core/storage/StoredBlob.h"
#include "core/storage/StoredBlobReader.h"
#include "core/storage/ZDatabase.h"
#include "core/tree/ZItemLink.h"
#include "core/values/Base64ValueCodec.h"
#include "core/values/Utf8XmlDocument.h"
#include "core/interaction/UserInteraction.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelNotices.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModelSessionLink.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackageDisplay.h"
#include "core/model/ModelDataStore.h"
#include "core/project/ProjectChangeKept.h"

#include <QDateTime>
#include <QHash>
#include <QVector>
#include <QXmlStreamWriter>

#include <cfloat>
#include <utility>
#include <cmath>

namespace {

// Packages of one model share this table; their rows are told apart by names that begin with the
// package's key.
const QString kCellListTable = QStringLiteral("ModelData");

// The session whose change mark a step that changes nothing keeps as it was; none without a model.
ProjectSession* projectSessionOf(const ZModflowPackage& package)
{
    const ModelSessionLink* link = package.sessionLink();
    return link ? link->session() : nullptr;
}

}  // namespace

ZModflowFlowPackage::ZModflowFlowPackage(const PackageParts& parts, ZItemLink* item)
    : ZModflowPackage(parts, item, 0.0, true, -DBL_MAX, DBL_MAX, 1)
{
    setPeriodDependent(true);
    // The boundary packages' imports take no subgrid; a format that combines values enables
    // the operation.
    importAreaEnabled = false;
    importOperationEnabled = false;
}

ZModflowFlowPackage::~ZModflowFlowPackage() = default;

// Drops the drawn shapes as well as the loaded values. StartEdit calls it where no settings row
// exists, so stored shapes are not at stake there.
void ZModflowFlowPackage::InitializeData()
{
    polylines.clear();
    polygons.clear();
    UnloadData();
}

void ZModflowFlowPackage::ChangePeriod(int layer, int species, int oldPeriod, int newPeriod)
{
    // Storing has to come before loading, which brings in the new period's data. A package that is
    // not under edit is loaded without being written.
    if (packageSet().editingData == this)
        SaveData(oldPeriod, layer, species);
    LoadData(newPeriod, layer, species, true, true);
}

// ---- Shape values ----

void ZModflowFlowPackage::ApplyFeatureList(const QList<cell>& records, int valueIndex)
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (!grid().GetModelSize(ncol, nrow, nlay))
        return;
    const int size = ncol * nrow;
    // A cell without a record keeps the marker. On a grid of 3 columns and 2 rows the list has 6
    // entries, so a record with index 7 is skipped; of two records in one cell the later one wins.
    m_currentValues = QVector<double>(size, kNoValue).toList();
    for (const cell& record : records) {
        if (valueIndex >= 0 && valueIndex < record.values.size() && record.index >= 0 && record.index < size)
            m_currentValues[record.index] = record.values.at(valueIndex);
    }
}

void ZModflowFlowPackage::ApplyPolygonData(int code)
{
    int local = -1;
    // Without a polygon at the picked vertex, or without a discretization to intersect it with,
    // nothing is changed.
    const ZPolygon2D* polygon = GetPolygonByVertex(pickedVertex(), local, true);
    if (polygon && grid().discretization)
        ApplyPolygonIntersections(code, ZModflowShapeCells(*grid().discretization).GetCellsInPolygon(*polygon), -1);
}

void ZModflowFlowPackage::ApplyAllPolygonData(int code, const ZModflowShapeCells::Progress& progress)
{
    if (grid().discretization)
        ApplyPolygonIntersections(
            code, ZModflowShapeCells(*grid().discretization).GetCellsInPolygons(polygons, progress), -1);
}

void ZModflowFlowPackage::ApplyPolylineData(bool replace)
{
    const int picked = display().pickedPolylineVertex();
    if (picked < 0 || !grid().discretization)
        return;
    // Receives the vertex's position within the polyline that is found; a position past its end is
    // treated like no pick.
    int local = -1;
    const ZBaseline2D* polyline = GetPolylineByVertex(picked, local, true);
    if (polyline && local < polyline->vertices.size())
        ApplyPolylineIntersections(replace,
                                   ZModflowShapeCells(*grid().discretization).GetCellsAlongPolyline(*polyline), -1);
}

void ZModflowFlowPackage::ApplyAllPolylineData(bool replace, const ZModflowShapeCells::Progress&)
{
    if (grid().discretization)
        ApplyPolylineIntersections(replace,
                                   ZModflowShapeCells(*grid().discretization).GetCellsAlongPolylines(polylines), -1);
}

// Sums and counts per cell in the first pass and divides in the second. Say cell 4 gets 2 and 5
// from shape A: the sum is 7, the count 2, the mean 3.5, or 3 with integerValues. If a record of
// shape B with 10 follows, sum and count restart and the result is 10. The order of the records
// therefore matters: a further record of A after B would replace B's value again.
void ZModflowFlowPackage::CellsToArray(const QList<cell>& records, int valueIndex, QList<double>& values,
                                       bool integerValues)
{
    QHash<int, int> counts;
    QHash<int, QString> shapeOfCell;
    for (const cell& record : records) {
        const int i = record.index;
        // The order of the tests matters: by the time constFirst is reached, valueIndex is known
        // to lie inside the record's values, so the list cannot be empty.
        if (record.values.size() < shapeValueCount() || i < 0 || i >= values.size() || valueIndex < 0
            || valueIndex >= record.values.size() || record.values.constFirst() == kNoValue)
            continue;
        const double v = record.values.at(valueIndex);
        const auto count = counts.find(i);
        // Compared with the shape that wrote the cell last, not with every shape that has touched
        // it.
        if (count != counts.end() && shapeOfCell.value(i) == record.id) {
            values[i] += v;
            ++count.value();
        } else {
            values[i] = v;
            counts.insert(i, 1);
            shapeOfCell.insert(i, record.id);
        }
    }
    // Only cells that took a record are in counts; the others keep what the caller passed in, and
    // no count is zero.
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        const double mean = values.at(it.key()) / it.value();
        values[it.key()] = integerValues ? std::trunc(mean) : mean;
    }
}

// ---- The data tools on one of several arrays ----

ZObjectData::FilterFormatList ZModflowFlowPackage::getExportFormats()
{
    const bool named = !kindExportFormats().isEmpty() || !kindRecordFileFormats().isEmpty();
    return named ? ZModflowPackage::getExportFormats() : getImportFormats();
}

ZObjectData::FilterFormatList ZModflowFlowPackage::layerArrayImportFormats()
{
    const auto format = &ArrayExchangeFormats::forImport;
    FilterFormatList formats{format(ExchangeFormat::Matrix2D), format(ExchangeFormat::ModflowArray2D)};
    // A Surfer grid describes its nodes by extent and number, with no width per column or row, so
    // it is offered where the spacing is uniform.
    if (grid().discretization && grid().discretization->IsUniformGrid())
        formats << format(ExchangeFormat::SurferGrid);
    formats << format(ExchangeFormat::PointCsv) << format(ExchangeFormat::AsciiRaster);
    if (inGeographicProject())
        formats << format(ExchangeFormat::Shapefile);
    return formats;
}

// The map's keys are positions in the getVariables list, and its values are the codes of
// getImportFormats. Both are asked at each call, so a derived package that changes either list
// needs no change here.
QMap<int, QList<int>> ZModflowFlowPackage::everyFieldTakesEveryImportFormat()
{
    QList<int> codes;
    for (const auto& format : getImportFormats())
        codes << format.code;
    QMap<int, QList<int>> fields;
    const int count = getVariables(0, 0, 0).size();
    for (int field = 0; field < count; ++field)
        fields.insert(field, codes);
    return fields;
}

bool ZModflowFlowPackage::applySourceToArray(QList<double>& array, const QString& name, const QString& sourceKey,
                                             int sourceLayer, int sourcePeriod, int sourceSpecies, int code, int mode,
                                             const QString& area, int destinationPeriod)
{
    // The inherited operations work on m_currentValues, so the caller's array stands in for it
    // during the call.
    m_currentValues = array;
    bool applied = false;
    if (mode == 0) {
        applied = ApplySourceDataCurrentLayer(sourceKey, sourceLayer, sourcePeriod, sourceSpecies, code, area);
        array = m_currentValues;
    } else {
        applied = ApplySourceDataAllLayers(sourceKey, name, sourceLayer, sourcePeriod, sourceSpecies, code, area,
                                           destinationPeriod);
        // The operation worked on stored rows, so the caller's array is out of date and is read
        // again. A missing row, or one whose length is not columns times rows, becomes a full
        // layer of zeros: the caller gets n values either way.
        const int n = grid().GetNumberOfColumns() * grid().GetNumberOfRows();
        const int layer = grid().currentLayer;
        if (!ModelDataStore::readDoubleList(modelId(), QStringLiteral("ModelData"), name, layer, -1, -1, array)
            || array.size() != n)
            ZModflowUtility::fillDoubleList(array, n, 0.0);
    }
    // Emptied so that the borrowed array is not later taken for values of the package itself.
    m_currentValues.clear();
    return applied;
}

void ZModflowFlowPackage::modifyArray(QList<double>& array, const QString& name, int field, int code,
                                      const QString& area, double value, double minimum, double maximum, int layer,
                                      int period, bool allLayers)
{
    m_currentValues = array;
    // The qualified name bypasses virtual dispatch. A derived package may call modifyArray from
    // its own ModifyData, and a plain call would lead back into that override without end.
    ZModflowFlowPackage::ModifyData(name, field, code, area, value, minimum, maximum, layer, period, -1, allLayers,
                                    false);
    array = m_currentValues;
    m_currentValues.clear();
}

bool ZModflowFlowPackage::exportArray(const QList<double>& array, const QString& name, const QString& fileName,
                                      int format, const QList<double>& parameters)
{
    // The array is lent for reading and is not copied back, unlike in modifyArray.
    m_currentValues = array;
    const bool exported = ExportData(fileName, format, name, parameters);
    m_currentValues.clear();
    return exported;
}

// ---- Cell-list rows ----

QString ZModflowFlowPackage::cellsHeaderName() const
{
    return key() + QStringLiteral("_cellsXML");
}

QString ZModflowFlowPackage::cellsChunkName(int chunk) const
{
    // For the key WEL, chunk 2 is named WEL_cellsBin_2. Numbers start at 0 and have no leading
    // zeros, which the sorting in decodeCellChunks relies on.
    return key() + QStringLiteral("_cellsBin_") + QString::number(chunk);
}

QString ZModflowFlowPackage::cellsSingleRowName() const
{
    // In upper case this differs from the chunk prefix only by the missing final underscore:
    // WEL_CELLSBIN against WEL_CELLSBIN_. That underscore keeps the chunk queries from matching
    // this row.
    return key() + QStringLiteral("_cellsBIN");
}

QByteArray ZModflowFlowPackage::readCellsHeaderDocument(int period) const
{
    // One query (a list load is read before each period's use, so its fixed cost counts).
    QByteArray document;
    // Without a row the callback does not run and the document stays empty, which ReadCellsHeader
    // reports as not found.
    ModelDataStore::visitStoredBytes(modelId(), kCellListTable, cellsHeaderName(), -1, period, -1,
                                     [&](const unsigned char* bytes, int length) {
                                         document = StoredBlob::uncompress(bytes, length);
                                     });
    return document;
}

// Besides returning the count it sets the package's cell data version, by which
// readCellsAfterHeader and visitCellsAfterHeader choose the layout. It must therefore run for the
// same period before either of them. Without a header the version stays as it was.
int ZModflowFlowPackage::ReadCellsHeader(int period, bool& found)
{
    found = false;
    const QByteArray document = readCellsHeaderDocument(period);
    if (document.isEmpty())
        return 0;
    QXmlStreamReader reader(document);
    if (!reader.readNextStartElement())
        return 0;
    const QXmlStreamAttributes attributes = reader.attributes();
    setCellDataVersion(fromBase64Value(attributes.value(QLatin1String(kCellsVersionKey)).toString(), 1.0));
    // Set once a root element has been read, so a row whose text yields no element counts as no
    // header.
    found = true;
    return fromBase64Value(attributes.value(QLatin1String(kCellCountKey)).toString(), 0);
}

// Writes the version the package holds at that moment, so writeCells sets the current version
// before calling this. An empty list gets a header too, with count 0: the period then reads as a
// stored list without cells, not as one without a list.
bool ZModflowFlowPackage::writeCellsHeader(int period, int count)
{
    Utf8XmlDocument document;
    QXmlStreamWriter& writer = document.writer();
    writer.writeStartElement(QStringLiteral("Cells"));
    Utf8XmlDocument::writeAttribute(writer, QLatin1String(kCellsVersionKey), toBase64Value(cellDataVersion()));
    Utf8XmlDocument::writeAttribute(writer, QLatin1String(kCellCountKey), toBase64Value(count));
    writer.writeEndElement();
    return writeCellsRow(period, cellsHeaderName(), document.bytes());
}

bool ZModflowFlowPackage::writeCellsRow(int period, const QString& name, const QByteArray& bytes)
{
    // Layer -1 and species -1 are part of the row's identity. The chunk condition, the deletes and
    // the reads use the same pair, so they have to change together.
    return ModelDataStore::writeByteArray(modelId(), kCellListTable, name, -1, period, -1, bytes);
}

bool ZModflowFlowPackage::readCellsRow(int period, const QString& name, QByteArray& bytes) const
{
    return ModelDataStore::readByteArray(modelId(), kCellListTable, name, -1, period, -1, bytes);
}

bool ZModflowFlowPackage::decodeCellsRow(int period, const QString& name,
                                         const std::function<bool(XDataStream&)>& decode) const
{
    // The visitor has no way to return the decoder's result, so it is kept here; found tells
    // separately whether there was a row at all.
    bool decoded = false;
    const bool found = ModelDataStore::visitStoredBytes(
        modelId(), kCellListTable, name, -1, period, -1,
        [&](const unsigned char* bytes, int length) { decoded = decodeStoredCells(bytes, length, decode); });
    return found && decoded;
}

bool ZModflowFlowPackage::decodeStoredCells(const unsigned char* bytes, int length,
                                            const std::function<bool(XDataStream&)>& decode)
{
    // A row of usual size is inflated whole and its records read straight from memory (a
    // device call per value costs more than the inflating); a very large one, as older
    // projects stored, is inflated as it is read so that it is never held whole.
    constexpr quint64 kWholeRowLimit = 64u << 20;
    // The limit is 64 times 1048576, or 67108864 bytes of inflated data; a row claiming exactly
    // that is still inflated whole. The length is tested first because the claimed size is read
    // from the row's leading bytes. A row shorter than 4 bytes goes to the reader below.
    if (length >= 4 && StoredBlob::claimedSize(bytes) <= kWholeRowLimit) {
        const QByteArray inflated = StoredBlob::uncompress(bytes, length);
        // A row that inflates to another size than it claims is damaged, and no record of it is
        // decoded. The cast cannot overflow below the limit.
        if (inflated.size() != int(StoredBlob::claimedSize(bytes)))
            return false;
        XDataStream stream(inflated.constData(), inflated.size());
        return decode(stream);
    }
    StoredBlobReader device(bytes, length);
    if (!device.open(QIODevice::ReadOnly))
        return false;
    XDataStream stream(&device);
    // Decoding the records is not enough here: the device must also finish without error, and it
    // is asked after the last record is read.
    return decode(stream) && device.finish();
}

namespace {

// The chunk rows of one period: names beginning with the prefix, compared literally ("_" in a
// LIKE pattern would match any letter).
const QString kChunkCondition = QStringLiteral(
    "ModelID = ? AND substr(upper(Name), 1, ?) = ? AND Period = ? AND Layer = -1 AND Species = -1");

// The order follows the question marks of kChunkCondition: model, prefix length, prefix, period.
// For the key WEL the prefix has 13 characters, so the first 13 letters of a row's name are
// compared with WEL_CELLSBIN_.
QVariantList chunkValues(const QString& modelId, const QString& prefix, int period)
{
    const QString upper = prefix.toUpper();
    return {modelId, upper.size(), upper, period};
}

}  // namespace

int ZModflowFlowPackage::countCellChunks(int period) const
{
    const QString path = ModelDataStore::workingDatabasePath();
    if (path.isEmpty())
        return 0;
    ZDatabase db(path);
    const QList<QStringList> rows =
        db.selectRows(QStringLiteral("SELECT COUNT(*) FROM ModelData WHERE ") + kChunkCondition, 1,
                      chunkValues(modelId(), key() + QStringLiteral("_cellsBin_"), period));
    // An empty result reads as 0, the same answer as without a project.
    return rows.isEmpty() ? 0 : rows.constFirst().value(0).toInt();
}

// Every chunk row of the period in one query, in the order of their numbers, with their number
// (a period of a few thousand cells spent more in its queries than in decoding them). A missing
// number is a damaged list, as is a chunk that does not decode.
bool ZModflowFlowPackage::decodeCellChunks(int period, const std::function<void(int chunks)>& started,
                                           const std::function<bool(XDataStream&)>& decode) const
{
    const QString path = ModelDataStore::workingDatabasePath();
    if (path.isEmpty())
        return true;  // no project: no chunks
    const QString prefix = key() + QStringLiteral("_cellsBin_");
    ZDatabase db(path);
    // The chunks' row ids in chunk order first, then each chunk's bytes alone: ordering the rows
    // with their bytes would copy every chunk through SQLite's sorter (and its temporary file).
    QStringList rowIds;
    bool numbered = true;
    // Sorting by length before name puts chunk 9 ahead of chunk 10, which a plain text sort would
    // reverse. The NULL stands in the place of the bytes, so none are read in this pass.
    const bool listed = db.visitStoredRows(
        QStringLiteral("SELECT rowid, Name, NULL FROM ModelData WHERE ") + kChunkCondition
            + QStringLiteral(" ORDER BY length(Name), Name"),
        chunkValues(modelId(), prefix, period), 2, [&](const QStringList& texts, const unsigned char*, int) {
            bool number = false;
            // A row's number must equal the number of rows listed before it: 0, 1, 3 fails at the
            // third row, where 2 is expected, and a repeated number fails too. The flag is needed
            // because toInt gives 0 for text that is no number, which would pass as chunk 0.
            numbered = numbered && texts.at(1).mid(prefix.size()).toInt(&number) == rowIds.size() && number;
            rowIds.append(texts.at(0));
        });
    if (!listed || !numbered)
        return false;
    // Not called for a period without chunks; the loop below then does nothing and the empty list
    // reads as a success.
    if (!rowIds.isEmpty())
        started(rowIds.size());
    const QString select = QStringLiteral("SELECT Data FROM ModelData WHERE rowid = ?");
    for (const QString& rowId : qAsConst(rowIds)) {
        bool found = false, intact = false;
        // The query also succeeds when it matches no row, so found is checked beside read.
        const bool read = db.visitStoredRows(select, {rowId.toLongLong()}, 0,
                                             [&](const QStringList&, const unsigned char* bytes, int length) {
                                                 found = true;
                                                 intact = decodeStoredCells(bytes, length, decode);
                                             });
        if (!read || !found || !intact)
            return false;
    }
    return true;
}

bool ZModflowFlowPackage::deleteCellChunks(int period)
{
    const QString prefix = (key() + QStringLiteral("_cellsBin_")).toUpper();
    // The SQL condition and the callback state the same test, once for the database and once for a
    // row's fields; a change to one must be made in the other.
    return ModelDataStore::deleteRowsWhere(
        modelId(), QStringLiteral("ModelData"), kChunkCondition, chunkValues(modelId(), prefix, period),
        [&](const QString& name, int layer, int rowPeriod, int species) {
            return rowPeriod == period && layer == -1 && species == -1
                   && ModelDataStore::upperAsSqlite(name).startsWith(prefix);
        });
}

// Leaves the header row alone, as its name ends in _cellsXML and matches neither delete. That is
// why writeCells can write the new header before it calls this.
bool ZModflowFlowPackage::deleteCellRows(int period)
{
    if (!deleteCellChunks(period))
        return false;
    const QString single = cellsSingleRowName().toUpper();
    return ModelDataStore::deleteRowsWhere(
        modelId(), QStringLiteral("ModelData"),
        QStringLiteral("ModelID = ? AND upper(Name) = ? AND Period = ? AND Layer = -1 AND Species = -1"),
        {modelId(), single, period}, [&](const QString& name, int layer, int rowPeriod, int species) {
            return rowPeriod == period && layer == -1 && species == -1 && ModelDataStore::upperAsSqlite(name) == single;
        });
}

// Ends in one of three states: a batch of its own, a savepoint inside a batch already running, or
// neither when there is no project.
ZModflowFlowPackage::CellRowsTransaction::CellRowsTransaction()
{
    const QString path = ModelDataStore::workingDatabasePath();
    if (path.isEmpty())
        return;
    m_batch = std::make_unique<ZDatabase::Batch>(path);
    if (m_batch->isOpen())
        return;
    // Another batch is running: its connection is shared, so a savepoint nests in it.
    m_batch.reset();
    // Releasing a nested savepoint passes its rows on to the outer transaction, so they become
    // permanent when the outer batch commits.
    m_savepoint = ZDatabase(path).execute(QStringLiteral("SAVEPOINT gv_cell_rows;"));
}

ZModflowFlowPackage::CellRowsTransaction::~CellRowsTransaction()
{
    // A batch of its own is left to its own destructor; the statements below serve the savepoint
    // case.
    if (m_done || !m_savepoint)
        return;
    ZDatabase db(ModelDataStore::workingDatabasePath());
    // In SQLite, ROLLBACK TO undoes the changes but leaves the savepoint on the stack. The RELEASE
    // after it takes it off, so that the outer batch goes on as if this write had not begun.
    db.execute(QStringLiteral("ROLLBACK TO SAVEPOINT gv_cell_rows;"));
    db.execute(QStringLiteral("RELEASE SAVEPOINT gv_cell_rows;"));
}

bool ZModflowFlowPackage::CellRowsTransaction::commit()
{
    m_done = true;
    if (m_batch)
        return m_batch->commit();
    if (m_savepoint)
        return ZDatabase(ModelDataStore::workingDatabasePath()).execute(QStringLiteral("RELEASE SAVEPOINT gv_cell_rows;"));
    return true;
}

// ---- Edit cycle ----

bool ZModflowFlowPackage::StartEdit()
{
    {
        // The inner braces end this scope before the base's StartEdit runs.
        WaitScope wait;
        setModified(false);
        m_madeForEdit = false;
        if (settingsStored()) {
            BackupData();
        } else {
            // Rows of a package never stored as a whole are data to keep. Without any, the
            // package starts from defaults, which are no change until edited: left so, the
            // package made for this edit goes with its end, and nobody is asked.
            const bool holdsRows = ModelDataStore::modelDataExistsById(modelId(), key() + QStringLiteral("_"), -1, -1,
                                                                       -1, ModelDataStore::NameMatch::Prefix);
            {
                // Storing the defaults may set a period's status, which counts as a change.
                const ProjectChangeKept unchanged(projectSessionOf(*this));
                // The search for existing rows has to come before this call, because storing
                // defaults may itself create rows under the package's key.
                InitializeData();
                setModified(false);
            }
            if (holdsRows) {
                // Marked as modified, the package gets the question at the edit's end even if
                // nothing is touched. Keeping it writes the settings row, so the next edit takes
                // the backup branch.
                setModified(true);
                markProjectChanged();
            } else {
                m_madeForEdit = true;
                // Taken after the defaults are made; it stays empty for a package whose defaults
                // store no settings. FinishEdit compares against it.
                m_settingsMadeForEdit = storedSettings();
            }
        }
        // Has to follow the branches above, since InitializeData unloads what was loaded.
        LoadData(grid().currentStressPeriod, grid().currentLayer, grid().currentSpeciesIndex, true, true);
        DrawPolylines();
        DrawPolygons();
        emit modelNotices().editDataLoaded();
    }
    return ZObjectData::StartEdit();
}

// An empty text means there is nothing to ask.
QString ZModflowFlowPackage::finishEditQuestion() const
{
    if (!isModified())
        return QString();
    return QStringLiteral("Save the changes to %1 of the model '%2'?")
        .arg(m_qsDisplayName, modelServices().modelName());
}

void ZModflowFlowPackage::saveEditedData()
{
    setModifiedDateTime(QDateTime::currentDateTimeUtc());
    // Stores the period on screen; ChangePeriod has already stored those left earlier in the edit.
    SaveData(grid().currentStressPeriod, grid().currentLayer, grid().currentSpeciesIndex);
    SetBasicSettingsXML();
    setStatus(DataChanged);
    markModelDataChanged(getType());
    markProjectChanged();
    setModified(false);
}

void ZModflowFlowPackage::discardEditedData()
{
    // The stored rows must be back before LoadData reads them. Period -1 marks none as loaded, so
    // the discarded values do not pass for those of the current period.
    RestoreBackup();
    setLoadedPeriod(-1);
    LoadData(grid().currentStressPeriod, grid().currentLayer, grid().currentSpeciesIndex, true, true);
    setModified(false);
    if (cellDataChangedMark())
        emit modelNotices().arrayChanged(key());
}

// The settings row is the sign that a package was stored as a whole; cell rows alone do not count.
bool ZModflowFlowPackage::settingsStored() const
{
    return ModelDataStore::modelDataExistsById(modelId(), key() + QStringLiteral("_BasicSettingsXML"), -1, -1, -1);
}

QByteArray ZModflowFlowPackage::storedSettings() const
{
    QByteArray settings;
    // A failed read gives the same empty document as a missing row, so comparisons do not see
    // leftover bytes.
    if (!ModelDataStore::readByteArrayGlobal(modelId(), QStringLiteral("ModelData"),
                                                      key() + QStringLiteral("_BasicSettingsXML"), settings))
        settings.clear();
    return settings;
}

bool ZModflowFlowPackage::FinishEdit(EditEnd end)
{
    // Read and reset in one step, so the mark cannot reach the next edit whichever branch is
    // taken.
    const bool madeForEdit = std::exchange(m_madeForEdit, false);
    // A modified package is saved or restored. An unmodified one made for this edit is removed,
    // provided its stored settings are byte for byte those noted at the start; if they differ,
    // something was stored meanwhile and the rows stay. An unmodified package that was stored
    // before is left as it is.
    if (isModified()) {
        if (end == EditEnd::Keep)
            saveEditedData();
        else
            discardEditedData();
    } else if (madeForEdit && storedSettings() == std::exchange(m_settingsMadeForEdit, QByteArray())) {
        // The package goes with the edit's end (its tree item too): so do the rows its defaults
        // were stored in (an areal package stores its settings with them), which would
        // otherwise read as data to keep at the next edit, and the package as one the next run
        // takes.
        const ProjectChangeKept unchanged(projectSessionOf(*this));
        clearData();
        setModified(false);
    }
    // Comes after the branches above, because discarding restores from this backup.
    DeleteBackup();
    emit modelNotices().gridChanged();
    display().hideShapes();
    // Saving reads the loaded values, so they are dropped after it.
    if (arealData)
        UnloadData();
    return ZObjectData::FinishEdit(end);
}

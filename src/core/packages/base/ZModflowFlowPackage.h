#pragma once

#include "core/storage/ZDatabase.h"
#include "core/model/ModelDataStore.h"
#include "core/values/Base64ValueCodec.h"
#include "core/values/XDataStream.h"
#include "core/model/PackageLayerData.h"
#include "core/model/PackageShapes.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/cell.h"
#include "platform/ProcessHeap.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>

// Base of the boundary packages whose data are given per stress period (WEL, RIV, DRN, ...).
// It stores a package's cell list of a period in ModelData rows (layer -1, the period, species
// -1): a header row key + "_cellsXML" with the format version and the number of cells, and the
// cells in stream form, in chunks key + "_cellsBin_<n>" of at most kCellsPerChunk cells.
// Older layouts still read: version 1.0 keeps the cells as XML children of the header, 2.0 in
// one row key + "_cellsBIN". It also runs the edit cycle: backup on StartEdit, the question before
// FinishEdit, restore when the person discards.
class ZModflowFlowPackage : public ZModflowPackage, public PackageShapes, public PackageLayerData
{
    Q_OBJECT

public:
    ZModflowFlowPackage(const PackageParts& parts, ZItemLink* item);
    ~ZModflowFlowPackage() override;

    // A boundary package: its shapes make its cell records.
    bool makesCellRecords() const override { return true; }

    static constexpr int kCellsPerChunk = 200000;
    static constexpr double kCurrentCellDataVersion = 2.1;
    static constexpr double kNoValue = -999999999.0;

    void InitializeData() override;
    // Stores the left period while edited and loads the new one; no working files are dropped.
    void ChangePeriod(int layer, int species, int oldPeriod, int newPeriod) override;

    // The whole grid layer at the no-value marker, then each record's value at valueIndex
    // (the marker included) in its cell. Nothing is stored.
    void ApplyFeatureList(const QList<cell>& records, int valueIndex) override;
    // As the base operations, with the value index -1: the intersection operations of the
    // boundary packages take it as "all values of each record".
    void ApplyPolygonData(int code) override;
    void ApplyAllPolygonData(int code, const ZModflowShapeCells::Progress& progress = {}) override;
    void ApplyPolylineData(bool replace) override;
    void ApplyAllPolylineData(bool replace, const ZModflowShapeCells::Progress& progress = {}) override;

    // Cell records into an array of values: the records of one shape in a cell give their
    // mean, a record of another shape replaces what was there. Records with fewer values than
    // shapeValueCount, a cell outside values, a missing value at valueIndex or the no-value
    // marker as first value are skipped. integerValues truncates the means toward zero.
    virtual void CellsToArray(const QList<cell>& records, int valueIndex, QList<double>& values,
                              bool integerValues);
    // Reads the header row of a period: CellDataVersion (1.0 when the row lacks it) is set and
    // the number of stored cells returned; 0 and found false without a header row.
    virtual int ReadCellsHeader(int period, bool& found);
    // Called by derived packages with a note for their own use; nothing in the base.
    virtual void CellListHook(const QString& /*text*/) {}

    // A boundary kind whose row names neither record files nor array export formats offers what
    // it imports.
    FilterFormatList getExportFormats() override;
    bool StartEdit() override;
    QString finishEditQuestion() const override;
    bool FinishEdit(EditEnd end) override;

    // Set by the areal packages (RCH, EVT, ...): their loaded data are dropped when an edit ends.
    bool arealData = false;

    // ---- Cell lists of a period ----
    // List is a QList or QVector of a record class with XDataStream operators. writeCells stores
    // the list in the current layout (header and chunks, the old rows deleted first) in one
    // transaction; with setPeriodStatus the period is then marked as holding used data. False
    // when any row failed: the period keeps what it had.
    template <class List>
    bool writeCells(int period, const List& cells, bool setPeriodStatus);
    // Reads the stored list of a period in the layout its header names. fromXml reads one cell
    // of a version 1.0 list from its element (positioned on the element's start); without it
    // such a list reads as empty. finish, when given, completes each cell just after it is read
    // (while it is still in cache). False when the period has no header or a row does not decode.
    template <class List>
    bool readCells(int period, List& cells,
                   const std::function<bool(QXmlStreamReader&, typename List::value_type&)>& fromXml = {},
                   const std::function<void(typename List::value_type&)>& finish = {});
    // The same for a caller that has just read the period's header (count: its number of cells),
    // so that the header row is not read a second time.
    template <class List>
    bool readCellsAfterHeader(int period, int count, List& cells,
                              const std::function<bool(QXmlStreamReader&, typename List::value_type&)>& fromXml,
                              const std::function<void(typename List::value_type&)>& finish);
    // The same records one at a time, for a reader that needs each once (a file writer): each is
    // decoded into one record, a copy of a default record first, completed by finish and handed
    // to use, so that no list of the period is made. False as readCellsAfterHeader; use may then
    // have seen the records before the damage.
    template <class Record>
    bool visitCellsAfterHeader(int period, int count, const std::function<bool(QXmlStreamReader&, Record&)>& fromXml,
                               const std::function<void(Record&)>& finish, const std::function<void(const Record&)>& use);
    // The version 1.0 layout, which packages whose records keep their XML form (MNW1) still
    // write: the header row holds one element per cell, written by toXml. Rows of the other
    // layouts are deleted in the same transaction.
    template <class List>
    bool writeCellsXml(int period, const List& cells, bool setPeriodStatus,
                       const std::function<void(QXmlStreamWriter&, const typename List::value_type&)>& toXml);
    // The cells of a version 1.0 header document (as many as the header counts), each completed
    // by finish when given.
    template <class List>
    bool readCellsXml(int period, int count, List& cells,
                      const std::function<bool(QXmlStreamReader&, typename List::value_type&)>& fromXml,
                      const std::function<void(typename List::value_type&)>& finish = {}) const;

    // The stored rows of a period's cell list (the header's number of cells and version come
    // from CellDataVersion and count).
    QString cellsHeaderName() const;
    QString cellsChunkName(int chunk) const;
    QString cellsSingleRowName() const;
    // Packages whose header row carries more than the version and the count write their own.
    virtual bool writeCellsHeader(int period, int count);
    // Chunk rows of the period (names compared literally, not as a pattern).
    int countCellChunks(int period) const;
    bool deleteCellChunks(int period);
    // The chunk rows and the single row of the older layout.
    bool deleteCellRows(int period);
    // The rows of one stored list are written in one transaction: nothing of a failed write is
    // kept, and the period keeps its earlier rows. Inside a running batch the write is a
    // savepoint of the batch's transaction.
    class CellRowsTransaction
    {
    public:
        CellRowsTransaction();
        ~CellRowsTransaction();  // rolls back what was not committed
        CellRowsTransaction(const CellRowsTransaction&) = delete;
        CellRowsTransaction& operator=(const CellRowsTransaction&) = delete;
        bool commit();

    private:
        std::unique_ptr<ZDatabase::Batch> m_batch;
        bool m_savepoint = false;
        bool m_done = false;
    };
    bool writeCellsRow(int period, const QString& name, const QByteArray& bytes);
    bool readCellsRow(int period, const QString& name, QByteArray& bytes) const;
    // Hands `decode` a stream over the row's bytes, inflated as they are read (never held
    // whole); false without the row, when its bytes cannot be inflated or `decode` fails.
    bool decodeCellsRow(int period, const QString& name, const std::function<bool(XDataStream&)>& decode) const;
    static bool decodeStoredCells(const unsigned char* bytes, int length, const std::function<bool(XDataStream&)>& decode);
    // The period's chunk rows decoded in order; started is told their number before the first.
    bool decodeCellChunks(int period, const std::function<void(int chunks)>& started,
                          const std::function<bool(XDataStream&)>& decode) const;
    // The header document of the period; empty without one.
    QByteArray readCellsHeaderDocument(int period) const;

protected:
    // The attributes of a period's "Cells" document before its cells.
    static constexpr const char* kCellsVersionKey = "CellDataVersion";
    static constexpr const char* kCellCountKey = "numberofElements";

    // The data tools on one of several arrays of the layer held (named by its row): the array is
    // lent to currentValues for the base's operation. Mode 0: into the layer held; mode 1: into every layer's stored row, after which the array
    // is read again from the current layer's row (zeros when it is missing or not of the grid).
    bool applySourceToArray(QList<double>& array, const QString& name, const QString& sourceKey, int sourceLayer,
                            int sourcePeriod, int sourceSpecies, int code, int mode, const QString& area,
                            int destinationPeriod);
    void modifyArray(QList<double>& array, const QString& name, int field, int code, const QString& area,
                     double value, double minimum, double maximum, int layer, int period, bool allLayers);
    bool exportArray(const QList<double>& array, const QString& name, const QString& fileName, int format,
                     const QList<double>& parameters);

    // The data tools' import formats of a package of layer arrays: the 2-D matrix and array, the
    // SURFER grid on a uniform grid, CSV points, the ASCII raster and a geographic project's
    // shapefile (the export's are the kind's row). Every field (getVariables) takes every import
    // format.
    FilterFormatList layerArrayImportFormats();
    QMap<int, QList<int>> everyFieldTakesEveryImportFormat();

    // A request in its shape role bound to the picked polygon (the one holding pickedVertex) or
    // polyline vertex, for packages whose edit requests carry a role, the shape and the vertex;
    // none without a pick.
    template <class Request>
    std::optional<Request> pickedPolygonRequest()
    {
        int local = -1;
        ZPolygon2D* polygon = GetPolygonByVertex(pickedVertex(), local, true);
        if (!polygon || local < 0 || local >= polygon->points.size())
            return std::nullopt;
        Request request;
        request.role = Request::Polygon;
        request.polygon = polygon;
        return request;
    }
    template <class Request>
    std::optional<Request> pickedVertexRequest()
    {
        int local = -1;
        ZBaseline2D* polyline = GetPolylineByVertex(pickedVertex(), local, true);
        if (!polyline || local < 0 || local >= polyline->vertices.size())
            return std::nullopt;
        Request request;
        request.role = Request::Vertex;
        request.polyline = polyline;
        request.vertex = local;
        return request;
    }
    // The values of such a request's polygon or polyline vertex; null when the vertex is gone.
    template <class Request>
    static QList<double>* shapeValuesOf(const Request& request)
    {
        if (request.role == Request::Polygon && request.polygon)
            return &request.polygon->values;
        if (request.role == Request::Vertex && request.polyline && request.vertex >= 0
            && request.vertex < request.polyline->vertices.size())
            return &request.polyline->vertices[request.vertex].values;
        return nullptr;
    }

    void saveEditedData();
    void discardEditedData();
    bool settingsStored() const;
    // The stored settings document; empty when there is none.
    QByteArray storedSettings() const;

    // The edit started from the defaults of a package never stored: one that ends with nothing
    // changed and the settings as the start stored them (an areal package stores them with its
    // defaults) leaves no rows behind either.
    bool m_madeForEdit = false;
    QByteArray m_settingsMadeForEdit;
};

template <class List>
bool ZModflowFlowPackage::writeCells(int period, const List& cells, bool setPeriodStatus)
{
    const double previousVersion = cellDataVersion();
    setCellDataVersion(kCurrentCellDataVersion);
    CellRowsTransaction transaction;
    bool written = writeCellsHeader(period, cells.size()) && deleteCellRows(period);
    // Chunks run to hundreds of megabytes: one buffer, sized from the first cell, serves every
    // chunk, so that its memory is taken (and touched) once rather than grown and copied.
    QByteArray bytes;
    if (!cells.isEmpty()) {
        XDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << cells.constFirst();
        const qint64 expected = 4 + qint64(bytes.size()) * std::min(kCellsPerChunk, cells.size()) * 9 / 8;
        bytes.reserve(int(std::min<qint64>(expected, std::numeric_limits<int>::max() / 2)));
    }
    for (int first = 0, chunk = 0; written && first < cells.size(); first += kCellsPerChunk, ++chunk) {
        bytes.resize(0);  // keeps the reserved room
        XDataStream stream(&bytes, QIODevice::WriteOnly);
        // In place of the list form of cells.mid(...), which would copy every record first.
        const int end = std::min(first + kCellsPerChunk, cells.size());
        stream << quint32(end - first);
        for (int i = first; i < end; ++i)
            stream << cells.at(i);
        written = writeCellsRow(period, cellsChunkName(chunk), bytes);
    }
    if (!written || !transaction.commit()) {
        setCellDataVersion(previousVersion);
        return false;
    }
    if (setPeriodStatus)
        SetPeriodStatus(period, 1, 1);
    return true;
}

template <class List>
bool ZModflowFlowPackage::readCells(int period, List& cells,
                                    const std::function<bool(QXmlStreamReader&, typename List::value_type&)>& fromXml,
                                    const std::function<void(typename List::value_type&)>& finish)
{
    cells.clear();
    bool found = false;
    const ZDatabase::ReadScope rows(ModelDataStore::workingDatabasePath());  // header and chunks
    const int count = ReadCellsHeader(period, found);
    return found && readCellsAfterHeader(period, count, cells, fromXml, finish);
}

template <class List>
bool ZModflowFlowPackage::readCellsAfterHeader(int period, int count, List& cells,
                                               const std::function<bool(QXmlStreamReader&, typename List::value_type&)>& fromXml,
                                               const std::function<void(typename List::value_type&)>& finish)
{
    cells.clear();
    // Each record is read in its place at the end of cells (the list form would build a second
    // list and copy every record over), straight from the row's bytes as they are inflated; a
    // chunk that does not decode leaves nothing of itself.
    // Every record starts as a copy of one default record (fields older data lack keep their
    // defaults) rather than from a temporary built and destroyed per record.
    // Room is made for the stored total at once (see below): a reserve of each chunk's own count
    // would copy every record before it. A chunk past the room grows it geometrically.
    const typename List::value_type fresh;
    int room = 0;
    auto decode = [&cells, &fresh, &finish, &room](XDataStream& stream) {
        const int before = cells.size();
        quint32 count = 0;
        if (!stream.readElementCount(count))
            return false;
        if (before + qint64(count) > room) {
            room = int(std::min<qint64>(std::max<qint64>(before + qint64(count), 2 * qint64(room)),
                                        std::numeric_limits<int>::max()));
            cells.reserve(room);
        }
        for (quint32 i = 0; i < count; ++i) {
            cells.append(fresh);
            auto& cell = cells.last();
            stream >> cell;
            if (stream.status() != QDataStream::Ok) {
                cells.erase(cells.begin() + before, cells.end());
                return false;
            }
            if (finish)
                finish(cell);
        }
        return true;
    };
    if (qFuzzyCompare(cellDataVersion(), 1.0))
        return !fromXml || readCellsXml(period, count, cells, fromXml, finish);
    if (qFuzzyCompare(cellDataVersion(), 2.0))
        return decodeCellsRow(period, cellsSingleRowName(), decode);
    // The stored total, though no more than the chunk rows can hold: a damaged header cannot
    // claim the memory.
    const auto reserveStored = [&](int chunks) {
        room = int(std::min<qint64>(std::max(count, 0), qint64(chunks) * kCellsPerChunk));
        cells.reserve(room);
        // A list of a million records is a new mapping of hundreds of megabytes: faulted in 4 KB
        // at a time, its first touch cost as much as the decoding.
        if constexpr (std::is_same<List, QVector<typename List::value_type>>::value) {
            if (room > 0)
                ProcessHeap::adviseLargeBlock(cells.data(), sizeof(typename List::value_type) * size_t(room));
        }
    };
    return decodeCellChunks(period, reserveStored, decode);
}

template <class Record>
bool ZModflowFlowPackage::visitCellsAfterHeader(int period, int count,
                                                const std::function<bool(QXmlStreamReader&, Record&)>& fromXml,
                                                const std::function<void(Record&)>& finish,
                                                const std::function<void(const Record&)>& use)
{
    if (qFuzzyCompare(cellDataVersion(), 1.0)) {
        QVector<Record> cells;
        if (fromXml && !readCellsXml(period, count, cells, fromXml, finish))
            return false;
        for (const Record& cell : qAsConst(cells))
            use(cell);
        return true;
    }
    const Record fresh;
    Record cell;
    auto decode = [&](XDataStream& stream) {
        quint32 stored = 0;
        if (!stream.readElementCount(stored))
            return false;
        for (quint32 i = 0; i < stored; ++i) {
            cell = fresh;
            stream >> cell;
            if (stream.status() != QDataStream::Ok)
                return false;
            finish(cell);
            use(cell);
        }
        return true;
    };
    if (qFuzzyCompare(cellDataVersion(), 2.0))
        return decodeCellsRow(period, cellsSingleRowName(), decode);
    return decodeCellChunks(period, [](int) {}, decode);
}

template <class List>
bool ZModflowFlowPackage::readCellsXml(int period, int count, List& cells,
                                       const std::function<bool(QXmlStreamReader&, typename List::value_type&)>& fromXml,
                                       const std::function<void(typename List::value_type&)>& finish) const
{
    QXmlStreamReader reader(readCellsHeaderDocument(period));
    reader.readNextStartElement();  // "Cells"
    while (cells.size() < count && reader.readNextStartElement()) {
        typename List::value_type element;
        if (!fromXml(reader, element))
            return false;
        if (finish)
            finish(element);
        cells.append(element);
    }
    return !reader.hasError();
}

template <class List>
bool ZModflowFlowPackage::writeCellsXml(int period, const List& cells, bool setPeriodStatus,
                                        const std::function<void(QXmlStreamWriter&, const typename List::value_type&)>& toXml)
{
    if (setPeriodStatus)
        SetPeriodStatus(period, 1, 1);
    setCellDataVersion(1.0);
    QByteArray document;
    QXmlStreamWriter writer(&document);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("Cells"));
    writer.writeAttribute(QLatin1String(kCellsVersionKey), toBase64Value(cellDataVersion()));
    writer.writeAttribute(QLatin1String(kCellCountKey), toBase64Value(cells.size()));
    for (const auto& cell : cells)
        toXml(writer, cell);
    writer.writeEndElement();
    writer.writeEndDocument();
    CellRowsTransaction transaction;
    return deleteCellRows(period) && writeCellsRow(period, cellsHeaderName(), document) && transaction.commit();
}

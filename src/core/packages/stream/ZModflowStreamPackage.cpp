/*
 * Carries the file, storage and display steps that do not depend on the reach type, while the
 * templates in the header and the derived packages supply the reach-specific parts as callbacks.
 * Imports go through readReachFile or readReachLayer, which turn exceptions into a message and
 * false so that the caller can leave its reaches alone, and end in takeImportedReaches. Settings,
 * period cells and polylines are stored under the package's key plus a suffix. Edits and imports
 * finish by rebuilding the display cells before the tree item is updated.
 */
#include "core/packages/stream/ZModflowStreamPackage.h"

#include "core/app/XEnum.h"
#include "core/formats/ModflowInputReader.h"
#include "core/interaction/UserInteraction.h"
#include "core/packages/list/ListDataTools.h"
#include "core/tree/ZItemLink.h"
#include "core/values/ModflowCell.h"
#include "core/values/RecordXml.h"
#include "core/shapes/ShapefileExport.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelNotices.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ZModflowShapeRows.h"
#include "core/values/SettingsDocument.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Together with key() and the suffixes used below, this locates the stored documents; changing it
// would leave existing ones unfound.
const QString kStreamDocuments = QStringLiteral("ModelData");
// Written on export only; an import reads past the version line without comparing it.
const QString kReachFileVersion = QStringLiteral("1.0");

// Reads the header lines and the version line after them; false when no header line names one
// of the markers.
bool readReachFileHeader(ModflowInputReader& lines, const QStringList& markers)
{
    bool marked = false;
    while (!lines.atEnd()) {
        const QString line = lines.nextOrEmpty();
        const QString upper = line.toUpper();
        // The line is put in capitals, so the markers must be too. The test comes before the
        // break, so a marker on the version line itself also counts.
        marked = marked || std::any_of(markers.cbegin(), markers.cend(), [&](const QString& m) { return upper.contains(m); });
        if (!ListDataTools::isCellFileHeaderLine(line))
            break;  // the version line
    }
    return marked;
}

}  // namespace

ZModflowStreamPackage::ZModflowStreamPackage(const PackageParts& parts, ZItemLink* item, const Identity& identity)
    : ZModflowFlowPackage(parts, item)
{
    setKindIdentity(identity.kind);
    setAllColors(identity.colour);
    m_fOpacity = 90;
    setShapeValueCount(identity.shapeValueCount);
    setPeriodDependent(true);
}

QStringList ZModflowStreamPackage::lineItems(const QString& line)
{
    // Empty parts are dropped, so "1,,2 3" gives three items. Nothing between two commas does not
    // hold a position, and later items move up.
    static const QRegularExpression separators(QStringLiteral("[,\\s]"));
    return line.split(separators, Qt::SkipEmptyParts);
}

ZModflowStreamPackage::~ZModflowStreamPackage()
{
    // Set first, so that storage calls made during the rest of the teardown are already refused.
    m_Destroying = true;
    // Clears the model's pointer to this package, which would otherwise dangle.
    if (packageSet().editingData == this)
        packageSet().editingData = nullptr;
    packageSet().forgetPackage(this);
}

void ZModflowStreamPackage::refreshView()
{
    // The display cells are rebuilt first so that the tree item's update finds the new ones. A
    // package without a tree item only rebuilds its cells.
    RefreshDisplayCells(grid().currentStressPeriod);
    if (item())
        item()->updateObject(false);
}

bool ZModflowStreamPackage::readReachFile(const QString& fileName, const QStringList& markers, int fieldCount,
                                          const std::function<void(const ReachRecord&)>& readRecord)
{
    QFile file(fileName);
    if (!ListDataTools::openForReading(file))
        return false;
    // A field that cannot be read throws from deep inside the callbacks. Catching it here gives
    // false, and importReachFile then drops its partial list and keeps the old reaches.
    try {
        QTextStream in(&file);
        ModflowInputReader lines(in, file.fileName());
        if (!readReachFileHeader(lines, markers)) {
            UserInteraction::error(tr("The file does not contain stream data."));
            return false;
        }
        // The header reader has stopped after the version line, so the next line holds the count
        // as its first field.
        const int count = ModflowInputReader::dataFileIntegerAt(
            in, ListDataTools::cellFileFields(lines.nextOrEmpty()).value(0), QStringLiteral("the reach count"));
        // The loop counts records, not lines: readRecord may take further lines through
        // record.lines. Reaching the end of the file before the count is met ends the loop without
        // an error.
        for (int i = 0; i < count && !lines.atEnd(); ++i) {
            const QString line = lines.nextOrEmpty();
            const ReachRecord record{in, lines, ListDataTools::cellFileFields(line)};
            if (!line.trimmed().startsWith(QLatin1Char('#')) && record.fields.size() >= fieldCount)
                readRecord(record);
        }
    } catch (...) {
        UserInteraction::warning(ListDataTools::failureText(std::current_exception()));
        return false;
    }
    return true;
}

void ZModflowStreamPackage::readReachPlace(const ReachRecord& record, ModflowCell& reach) const
{
    // File numbers start at 1 and the model's at 0, so "3 5 12" becomes layer 2, row 4, column 11.
    // A 0 in the file becomes -1, which liesInGrid rejects.
    reach.Layer = ModflowInputReader::dataFileIntegerAt(record.in, record.fields.value(0), QStringLiteral("the layer")) - 1;
    reach.Row = ModflowInputReader::dataFileIntegerAt(record.in, record.fields.value(1), QStringLiteral("the row")) - 1;
    reach.Column =
        ModflowInputReader::dataFileIntegerAt(record.in, record.fields.value(2), QStringLiteral("the column")) - 1;
}

bool ZModflowStreamPackage::liesInGrid(const ModflowCell& reach) const
{
    // Starting from 0 means no reach fits if the grid gives no size.
    int ncol = 0, nrow = 0, nlay = 0;
    grid().GetModelSize(ncol, nrow, nlay);
    return reach.Layer >= 0 && reach.Layer < nlay && reach.Row >= 0 && reach.Row < nrow && reach.Column >= 0
           && reach.Column < ncol;
}

void ZModflowStreamPackage::takeImportedReaches(bool changed)
{
    // An import that changed nothing is still redrawn but does not mark the package modified.
    if (changed)
        setModifiedFlags();
    refreshView();
}

bool ZModflowStreamPackage::exportReachFile(const QString& fileName, const QString& marker, int count,
                                            const std::function<void(QTextStream&, int)>& writeReach)
{
    QFile file(fileName);
    if (!ListDataTools::openForWriting(file))
        return false;
    try {
        QTextStream out(&file);
        // These three lines match what readReachFile expects: the marker must be found in the
        // header, the version line ends it, and the count leads the third line.
        out << marker << " -- Exported from Gravale\r\n"
            << kReachFileVersion << " -- file version\r\n"
            << count << " -- number of stream cell instances\r\n";
        for (int i = 0; i < count; ++i)
            writeReach(out, i);
        // Text may still sit in the stream's buffer, so a full disk can show up only here. Both
        // the stream and the file are flushed before success is reported.
        out.flush();
        return out.status() == QTextStream::Ok && file.flush();
    } catch (...) {
        UserInteraction::warning(ListDataTools::failureText(std::current_exception()));
    }
    return false;
}

bool ZModflowStreamPackage::readReachLayer(const QString& fileName, int format, const QString& area,
                                           QList<double>& cellValues)
{
    const int cells = grid().GetNumberOfColumns() * grid().GetNumberOfRows();
    // Stays false when the read throws, so values from a broken read are never reported as whole.
    bool read = false;
    try {
        const ListDataTools::LayerValues result = ListDataTools::readLayerValues(*this, fileName, format, area, cells);
        read = result == ListDataTools::LayerValues::Read;
    } catch (...) {
        UserInteraction::warning(ListDataTools::failureText(std::current_exception()));
    }
    // The layer read is the reaches' alone: the package's loaded layer is not this file's.
    cellValues = m_currentValues;
    // Runs after a failed read too, so no partial layer stays behind in the package.
    m_currentValues.clear();
    // The size must be exactly one value per cell of a layer, since importReachValues looks values
    // up by cellindex2D.
    return read && cellValues.size() == cells;
}

void ZModflowStreamPackage::readSettingsOnce(const std::function<bool(QXmlStreamReader&)>& read)
{
    QByteArray bytes;
    // The loaded flag is tested first, so data already in memory are not overwritten by the stored
    // document.
    if (isDataLoaded() || !readSettingsDocument(bytes))
        return;
    QXmlStreamReader reader(bytes);
    // When the read answers false, the package stays unloaded and the next call tries again.
    setDataLoaded(read(reader));
}

bool ZModflowStreamPackage::periodHasData(int period) const
{
    // A period without a status entry counts as having no data, and both flags must be above 0.
    const auto it = periodDataStatus().constFind(period);
    return it != periodDataStatus().constEnd() && it->ExistenceFlag > 0 && it->UseFlag > 0;
}

QList<int> ZModflowStreamPackage::periodsWithData() const
{
    QList<int> periods;
    for (int p = 0; p < grid().GetNumberOfStressPeriods(); ++p)
        if (periodHasData(p))
            periods.append(p);
    return periods;
}

bool ZModflowStreamPackage::storePolylines(int layer, int period)
{
    return ZModflowUtility::savePolylinesToDBXML(modelId(), kStreamDocuments, key() + QStringLiteral("_polylinesXML"),
                                                 layer, period, -1, polylines);
}

void ZModflowStreamPackage::loadPolylines(int layer, int period, int shownPeriod, bool force)
{
    // The comparison uses shownPeriod, not period: polylines shared by all periods are stored
    // under -1, but the period on view is what was remembered. Forcing a read replaces the
    // polylines in memory with the stored ones.
    if (!force && shapesLayer() == layer && shapesPeriod() == shownPeriod)
        return;
    ZModflowUtility::getPolylinesFromDBXML(modelId(), kStreamDocuments, key() + QStringLiteral("_polylinesXML"), layer,
                                           period, -1, polylines, shapeValueCount());
    setShapesLayer(layer);
    setShapesPeriod(shownPeriod);
}

void ZModflowStreamPackage::updateCellIndices(ModflowCell& reach) const
{
    const int columns = grid().GetNumberOfColumns();
    const int rows = grid().GetNumberOfRows();
    // With 20 columns and 10 rows, layer 1, row 2, column 7 gives 2 * 20 + 7 = 47 in the layer and
    // 47 + 1 * 200 = 247 in the grid. Call this again whenever the layer, row or column changes.
    reach.cellindex2D = reach.Row * columns + reach.Column;
    reach.cellindex3D = reach.cellindex2D + reach.Layer * columns * rows;
}

void ZModflowStreamPackage::forEachResetCell(int scope, const std::function<void(int, int, int)>& fill) const
{
    const ModelGrid* modelGrid = &grid();
    // Any scope other than 1 means the current layer alone. On 3 layers of 10 by 20 cells, fill
    // runs 600 times for the whole grid and 200 times otherwise.
    const bool wholeGrid = scope == 1;
    const int firstLayer = wholeGrid ? 0 : modelGrid->currentLayer;
    const int lastLayer = wholeGrid ? modelGrid->GetNumberOfLayers() - 1 : modelGrid->currentLayer;
    for (int layer = firstLayer; layer <= lastLayer; ++layer)
        for (int row = 0; row < modelGrid->GetNumberOfRows(); ++row)
            for (int column = 0; column < modelGrid->GetNumberOfColumns(); ++column)
                fill(layer, row, column);
}

void ZModflowStreamPackage::afterReachEdit(int layer, int row, int column)
{
    const ModelGrid* modelGrid = &grid();
    RefreshDisplayCells(modelGrid->currentStressPeriod);
    // Storing comes before the layer test, so an edit on a layer that is not on view is saved as
    // well.
    storeSettings();
    if (layer != modelGrid->currentLayer)
        return;
    if (item())
        item()->updateObject(false);
    if (row == modelGrid->currentRow && column == modelGrid->currentColumn)
        showCurrentCell();
}

void ZModflowStreamPackage::showCurrentCell()
{
    emit modelNotices().cellDataChanged(grid().GetCurrentCellIndex3D());
}

bool ZModflowStreamPackage::writeSettingsDocument(const QByteArray& bytes)
{
    return ModelDataStore::writeByteArrayGlobal(modelId(), kStreamDocuments, key() + QStringLiteral("_SettingsXML"),
                                                 bytes);
}

bool ZModflowStreamPackage::readSettingsDocument(QByteArray& bytes) const
{
    return ModelDataStore::readByteArrayGlobal(modelId(), kStreamDocuments, key() + QStringLiteral("_SettingsXML"),
                                                bytes);
}

bool ZModflowStreamPackage::writePeriodDocument(int period, const char* versionName, bool markPeriod,
                                                const std::function<void(QXmlStreamWriter&)>& writeContent)
{
    // Marking the period lets periodHasData and periodsWithData report it from now on.
    if (markPeriod)
        SetPeriodStatus(period, 1, 1);
    const QByteArray bytes = SettingsDocument::write(QStringLiteral("Data"), [&](QXmlStreamWriter& w) {
        // The version is an attribute of "Data", so it has to be written before writeContent adds
        // any child element.
        RecordXml::write(w, versionName, cellDataVersion());
        writeContent(w);
    });
    return ModelDataStore::writeByteArray(modelId(), kStreamDocuments, key() + QStringLiteral("_cellsXML"), -1, period,
                                           -1, bytes);
}

bool ZModflowStreamPackage::readPeriodDocument(int period, QByteArray& bytes) const
{
    // The period is tested first, so a negative one never reaches the store.
    return period >= 0 && ModelDataStore::readByteArray(modelId(), kStreamDocuments,
                                                        key() + QStringLiteral("_cellsXML"), -1, period, -1, bytes);
}

void ZModflowStreamPackage::ExportToShapefile(const QString& fileName)
{
    ExportReachesToShapefile(fileName);
}

void ZModflowStreamPackage::editedCell(CellEditPlace place, int& layer, int& row, int& column) const
{
    // For any other place the arguments keep the caller's values, so a section window's edit stays
    // on the cell it named.
    if ((place != CellEditPlace::CurrentCell && place != CellEditPlace::Reset))
        return;
    const ModelGrid* modelGrid = &grid();
    layer = modelGrid->currentLayer;
    row = modelGrid->currentRow;
    column = modelGrid->currentColumn;
}

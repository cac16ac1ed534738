// The model's per-layer working files: a flat copy of each layer of a stored array in the
// model's binary folder, through which single cells are read and written without decoding the
// stored blob, and the in-memory tops and bottoms of models of moderate size.
#include "core/model/ZModflowData.h"
#include "core/app/Preferences.h"

#include "core/model/PackageRefinement.h"
#include "core/app/ApplicationInfo.h"
#include "core/app/XEnum.h"
#include "core/files/FileFunctions.h"
#include "core/files/FolderHandle.h"
#include "core/files/ProjectPaths.h"
#include "core/values/QListSlots.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ModelDataStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

const QString kTable = QStringLiteral("ModelData");
const QString kCellTop = QStringLiteral("MDT_CellTop");
const QString kCellBottom = QStringLiteral("MDT_CellBottom");
const QString kIbound = QStringLiteral("MDT_IBOUND");
constexpr double kMissingLayerValue = 0.0;  // what a layer file without a stored row holds

QSet<ZModflowData*>& liveModels()
{
    static QSet<ZModflowData*> models;
    return models;
}

bool isAnyKey(const QString& typeKey, const QString (&names)[3])
{
    return std::any_of(std::begin(names), std::end(names),
                       [&typeKey](const QString& name) { return typeKey.compare(name, Qt::CaseInsensitive) == 0; });
}

// The transient sandboxes keep a row per stress period.
bool isPeriodArray(const QString& typeKey)
{
    static const QString names[3] = {modelDataTypeName(XEnum::MDT_TransientSandBox1),
                                     modelDataTypeName(XEnum::MDT_TransientSandBox2),
                                     modelDataTypeName(XEnum::MDT_TransientSandBox3)};
    return isAnyKey(typeKey, names);
}

// The GSFLOW grids are stored once, without a layer; every layer's file holds them.
bool isLayerlessArray(const QString& typeKey)
{
    static const QString names[3] = {modelDataTypeName(XEnum::MDT_GSFLOW_HRUIDXGRID),
                                     modelDataTypeName(XEnum::MDT_GSFLOW_HRULAYERGRID),
                                     modelDataTypeName(XEnum::MDT_GSFLOW_SurfaceElevation)};
    return isAnyKey(typeKey, names);
}

QByteArray layerBytes(const QList<double>& values, int count, double fill)
{
    QByteArray bytes(count * int(sizeof(double)), Qt::Uninitialized);
    char* out = bytes.data();
    for (int i = 0; i < count; ++i) {
        const double value = i < values.size() ? values.at(i) : fill;
        std::memcpy(out + i * sizeof(double), &value, sizeof(double));
    }
    return bytes;
}

}  // namespace

void ZModflowData::registerLiveModel(ZModflowData* model, bool live)
{
    if (live)
        liveModels().insert(model);
    else
        liveModels().remove(model);
}

ZModflowData* ZModflowData::liveModelWithId(const QString& modelId)
{
    for (ZModflowData* model : liveModels())
        if (!modelId.isEmpty() && model->m_id == modelId)
            return model;
    return nullptr;
}

QString ZModflowData::GetBinaryFolderPath(bool create) const
{
    return GetBinaryFolder(create) + QLatin1Char('/');
}

bool ZModflowData::workingFolderInside() const
{
    return ProjectPaths::liesInside(projectFolderPath(), GetBinaryFolder(false));
}

// Only a file of the model's own is read: what a link or a second name leads to would become the
// model's values, and be stored in the project when the edit ends.
bool ZModflowData::hasOwnLayerFile(const QString& path) const
{
    if (!workingFolderInside())
        return false;
    const QFileInfo file(path);
    const FolderHandle::Entry entry = FolderHandle(file.path(), projectFolderPath()).entry(file.fileName());
    return entry.kind == FolderHandle::Kind::File && entry.names == 1;
}

// Told once per model: a cell edit asks for every cell it sets. A "binary" folder that is a link
// is replaced by a folder of the model's own before a file is written (GetBinaryFolder).
bool ZModflowData::workingFilesMayBeWritten() const
{
    if (m_id.isEmpty() || projectFolderPath().isEmpty())
        return false;
    if (ProjectPaths::liesInside(projectFolderPath(), GetModelFolder(false)))
        return true;
    if (!workingFolderOutsideTold)
        workingFolderOutsideTold = !ModelFolderMayBeWritten();
    return false;
}

QString ZModflowData::layerFileName(const QString& typeKey, int layer) const
{
    return QStringLiteral("%1_Layer%2.bin").arg(typeKey).arg(layer + 1);
}

int ZModflowData::cellCacheLimit() const
{
    return Preferences::orDefaults(m_sessionLink.preferences()).cellCacheThreshold;
}

bool ZModflowData::belowCacheLimit() const
{
    if (!m_grid.discretization)
        return false;
    const qint64 cells = qint64(m_grid.discretization->NCOL) * m_grid.discretization->NROW * m_grid.discretization->NLAY;
    return cells < cellCacheLimit();
}

QList<double>* ZModflowData::elevationCache(const QString& typeKey) const
{
    if (ZKeptLayerFiles::sameKey(typeKey, kCellTop))
        return &m_cellTopCache;
    if (ZKeptLayerFiles::sameKey(typeKey, kCellBottom))
        return &m_cellBottomCache;
    return nullptr;
}

bool ZModflowData::storedLayerValues(const QString& typeKey, int layer, QList<double>& values) const
{
    if (isLayerlessArray(typeKey))
        return ModelDataStore::readDoubleList(m_id, kTable, typeKey, -1, -1, -1, values);
    const int period = isPeriodArray(typeKey) ? m_grid.currentStressPeriod : -1;
    return ModelDataStore::readDoubleList(m_id, kTable, typeKey, layer, period, -1, values);
}

bool ZModflowData::decodedStoredValue(const QString& typeKey, int layer, int index2D, double& value) const
{
    const StoredRowsRead& last = lastStoredRows;
    if (last.typeKey != typeKey || last.period != (isPeriodArray(typeKey) ? m_grid.currentStressPeriod : -1))
        return false;
    const auto row = last.layers.constFind(isLayerlessArray(typeKey) ? -1 : layer);
    if (row == last.layers.cend() || !row->decoded)
        return false;
    value = row->exists && index2D >= 0 && index2D < row->values.size() ? row->values.at(index2D) : kMissingLayerValue;
    return true;
}

ZModflowData::StoredRowsRead& ZModflowData::storedRowsRead(const QString& typeKey, int period) const
{
    StoredRowsRead& last = lastStoredRows;
    if (last.typeKey != typeKey || last.period != period)
        last = StoredRowsRead{typeKey, period, ModelDataStore::modelDataExists(m_id, kTable, typeKey), {}};
    return last;
}

const ZModflowData::StoredRow* ZModflowData::decodedStoredRow(const QString& typeKey, int layer) const
{
    StoredRowsRead& last = storedRowsRead(typeKey, isPeriodArray(typeKey) ? m_grid.currentStressPeriod : -1);
    if (!last.arrayExists)
        return nullptr;
    const int rowLayer = isLayerlessArray(typeKey) ? -1 : layer;
    StoredRow& row = last.layers[rowLayer];
    if (!row.decoded) {
        row.exists = storedLayerValues(typeKey, layer, row.values);
        row.decoded = true;
    }
    return &row;
}

// Cell for cell what GetCellValue gives: the current layer's IBOUND edit buffer, the tops and
// bottoms kept whole (through GetCellValue itself), the layer's kept file, a row decoded before,
// the layer's file, else its stored row.
void ZModflowData::GetLayerCellValues(int layer, const QString& arrayName, std::vector<double>& values) const
{
    const int perLayer = m_grid.discretization ? m_grid.discretization->NCOL * m_grid.discretization->NROW : 0;
    values.assign(size_t(std::max(perLayer, 0)), kNotAvailable);
    if (perLayer <= 0 || layer < 0 || layer >= m_grid.discretization->NLAY)
        return;
    if (elevationCache(arrayName) && belowCacheLimit()) {
        for (int i = 0; i < perLayer; ++i)
            values[size_t(i)] = GetCellValue(layer * perLayer + i, arrayName);
        return;
    }
    if (layer == m_grid.currentLayer && m_grid.currentLayerIBOUND.size() == perLayer
        && arrayName.compare(kIbound, Qt::CaseInsensitive) == 0) {
        std::copy(m_grid.currentLayerIBOUND.cbegin(), m_grid.currentLayerIBOUND.cend(), values.begin());
        return;
    }
    double value = kNotAvailable;
    bool kept = false;
    layerFiles.read(arrayName, layer, 0, value, kept);
    if (!kept) {
        const bool decodedBefore = decodedStoredValue(arrayName, layer, 0, value);
        const QString path = GetBinaryFolderPath(false) + layerFileName(arrayName, layer);
        if (decodedBefore || !hasOwnLayerFile(path)) {
            const StoredRow* row = decodedStoredRow(arrayName, layer);
            if (!row)
                return;
            const int count = row->exists ? std::min(perLayer, row->values.size()) : 0;
            std::copy(row->values.cbegin(), row->values.cbegin() + count, values.begin());
            std::fill(values.begin() + count, values.end(), kMissingLayerValue);
            return;
        }
        layerFiles.setLimit(cellCacheLimit());
        if (!layerFiles.keep(arrayName, layer, path, projectFolderPath()))
            return;
    }
    for (int i = 0; i < perLayer; ++i)
        if (layerFiles.read(arrayName, layer, i, value, kept))
            values[size_t(i)] = value;
}

// One cell of a layer as the file made from the stored rows would read it (see
// CreateLayerBinaryFile), without making the file.
double ZModflowData::storedLayerValue(const QString& typeKey, int layer, int index2D) const
{
    if (layer < 0 || layer >= m_grid.GetNumberOfLayers())
        return kNotAvailable;
    const int rowLayer = isLayerlessArray(typeKey) ? -1 : layer;
    const int period = isPeriodArray(typeKey) ? m_grid.currentStressPeriod : -1;
    StoredRowsRead& last = storedRowsRead(typeKey, period);
    if (!last.arrayExists)
        return kNotAvailable;
    if (!last.layers.contains(rowLayer)) {
        last.layers.insert(rowLayer, StoredRow{});
        return ModelDataStore::readDoubleValue(m_id, kTable, typeKey, index2D, rowLayer, period, -1, kMissingLayerValue);
    }
    StoredRow& row = last.layers[rowLayer];
    if (!row.decoded) {
        row.exists = ModelDataStore::readDoubleList(m_id, kTable, typeKey, rowLayer, period, -1, row.values);
        row.decoded = true;
    }
    double value = kMissingLayerValue;
    decodedStoredValue(typeKey, layer, index2D, value);
    return value;
}

// Every layer as its working file reads: the file where there is one, else the stored row; a
// layer without a row, or the rest of a short one, reads as the file made from it would
// (kMissingLayerValue), so that positions match the 3-D index in every layer. An array without
// any row leaves the cache empty.
void ZModflowData::fillElevationCache(const QString& typeKey, QList<double>& cache) const
{
    cache.clear();
    if (!ModelDataStore::modelDataExists(m_id, kTable, typeKey))
        return;
    const int perLayer = m_grid.discretization->NCOL * m_grid.discretization->NROW;
    cache.reserve(perLayer * m_grid.discretization->NLAY);
    const QString folder = GetBinaryFolderPath(false);
    const bool inside = workingFolderInside();
    for (int layer = 0; layer < m_grid.discretization->NLAY; ++layer) {
        QList<double> values;
        QFile file(folder + layerFileName(typeKey, layer));
        if (inside && openOwnFile(file, QIODevice::ReadOnly, projectFolderPath())) {
            const QByteArray bytes = file.read(qint64(perLayer) * qint64(sizeof(double)));
            const int count = bytes.size() / int(sizeof(double));
            for (int i = 0; i < count; ++i) {
                double value;
                std::memcpy(&value, bytes.constData() + i * sizeof(double), sizeof(double));
                values.append(value);
            }
            values.reserve(perLayer);
            while (values.size() < perLayer)  // beyond the end of an older, smaller file
                values.append(kNotAvailable);
        } else {
            storedLayerValues(typeKey, layer, values);
            while (values.size() < perLayer)
                values.append(kMissingLayerValue);
        }
        cache.append(values.mid(0, perLayer));
    }
}

void ZModflowData::keepStoredElevations(const QString& typeKey, const QList<QList<double>>& layers) const
{
    QList<double>* cache = elevationCache(typeKey);
    if (!cache || !belowCacheLimit() || layers.size() != m_grid.discretization->NLAY)
        return;
    const int perLayer = m_grid.discretization->NCOL * m_grid.discretization->NROW;
    if (std::any_of(layers.cbegin(), layers.cend(), [&](const QList<double>& layer) { return layer.size() != perLayer; }))
        return;
    // Without the folder no layer's file opens, and fillElevationCache takes every stored row.
    if (QFileInfo::exists(GetBinaryFolder(false)))
        return;
    cache->clear();
    cache->reserve(perLayer * m_grid.discretization->NLAY);
    for (const QList<double>& layer : layers)
        cache->append(layer);
}

double ZModflowData::cellValueNotKept(int index3D, const QString& arrayName) const
{
    const int perLayer = m_grid.discretization ? m_grid.discretization->NCOL * m_grid.discretization->NROW : 0;
    if (perLayer <= 0 || index3D < 0)
        return kNotAvailable;
    const int layer = index3D / perLayer;
    const int index2D = index3D % perLayer;
    if (layer >= m_grid.discretization->NLAY)
        return kNotAvailable;
    if (QList<double>* cache = elevationCache(arrayName); cache && belowCacheLimit()) {
        if (cache->size() != perLayer * m_grid.discretization->NLAY)
            fillElevationCache(arrayName, *cache);
        if (index3D < cache->size())
            return cache->at(index3D);
    }
    if (layer == m_grid.currentLayer && m_grid.currentLayerIBOUND.size() == perLayer
        && arrayName.compare(kIbound, Qt::CaseInsensitive) == 0)
        return m_grid.currentLayerIBOUND[index2D];
    return readLayerFileValue(arrayName, layer, index2D);
}

void ZModflowData::gridSizeChanged()
{
    const ZModflowDiscretization* dis = m_grid.discretization;
    const bool sized = dis && dis->NCOL > 0 && dis->NROW > 0;
    layerFiles.setGrid(sized ? qint64(dis->NCOL) * dis->NROW : 0, sized ? int(dis->NLAY) : 0);
}

double ZModflowData::readLayerFileValue(const QString& typeKey, int layer, int index2D) const
{
    double value = kNotAvailable;
    bool kept = false;
    if (layerFiles.read(typeKey, layer, index2D, value, kept) || kept)
        return value;
    // A row decoded since no file was there, and none has been written since.
    if (decodedStoredValue(typeKey, layer, index2D, value))
        return value;
    const QString path = GetBinaryFolderPath(false) + layerFileName(typeKey, layer);
    // Without a file the one value is read from the stored row: making the layer's file to show
    // a cell would decode and write the whole layer.
    if (!hasOwnLayerFile(path))
        return storedLayerValue(typeKey, layer, index2D);
    // The application's cell-cache limit bounds the values kept of the files as it bounds the
    // tops and bottoms kept.
    layerFiles.setLimit(cellCacheLimit());
    if (!layerFiles.keep(typeKey, layer, path, projectFolderPath()))
        return kNotAvailable;
    layerFiles.read(typeKey, layer, index2D, value, kept);
    return value;
}

bool ZModflowData::SetCellValue(int index2D, int layer, double value, const QString& typeKey)
{
    if (!m_grid.discretization || index2D < 0 || layer < 0)
        return false;
    const int perLayer = m_grid.discretization->NCOL * m_grid.discretization->NROW;
    if (!workingFilesMayBeWritten())
        return false;
    const QString path = GetBinaryFolderPath(true) + layerFileName(typeKey, layer);
    // A working file is the program's own: one that is not (a link, a file with other names, a
    // pipe) is made anew rather than written through.
    QFile file(path);
    if (!openOwnFile(file, QIODevice::ReadWrite, projectFolderPath()) &&
        (!CreateLayerBinaryFile(typeKey, false, layer, kMissingLayerValue) ||
         !openOwnFile(file, QIODevice::ReadWrite, projectFolderPath())))
        return false;
    const qint64 offset = qint64(index2D) * qint64(sizeof(double));
    if (offset < file.size()) {
        if (!file.seek(offset))
            return false;
        if (file.write(reinterpret_cast<const char*>(&value), sizeof value) != qint64(sizeof value))
            return false;
        layerFiles.write(typeKey, layer, index2D, value);
        for (ZModflowData* model : modelsSharingLayerFiles())
            model->dropLayerCopies(typeKey, layer);
    }
    // The cache is filled from the files, so one filled before or after this write both hold
    // the new value.
    if (QList<double>* cache = elevationCache(typeKey); cache && belowCacheLimit()) {
        const int total = perLayer * m_grid.discretization->NLAY;
        if (cache->size() != total)
            fillElevationCache(typeKey, *cache);
        const qint64 i = qint64(perLayer) * layer + index2D;
        if (i < cache->size())
            (*cache)[int(i)] = value;
    }
    return true;
}

bool ZModflowData::CreateLayerBinaryFile(const QString& typeKey, bool /*force*/, int layer, double defaultValue)
{
    if (layer < 0 || layer >= m_grid.GetNumberOfLayers())
        return false;
    // A data type that was never stored gets no file, whatever the default.
    if (!ModelDataStore::modelDataExists(m_id, kTable, typeKey))
        return false;
    QList<double> values;
    storedLayerValues(typeKey, layer, values);  // none without a row: all defaults
    const int perLayer = m_grid.discretization->NCOL * m_grid.discretization->NROW;
    return writeLayerFile(typeKey, layer, layerBytes(values, perLayer, defaultValue));
}

bool ZModflowData::CreateLayerBinaryFiles(const QString& typeKey, bool force, double defaultValue)
{
    bool all = true;
    for (int layer = 0; layer < m_grid.GetNumberOfLayers(); ++layer)
        all = CreateLayerBinaryFile(typeKey, force, layer, defaultValue) && all;
    return all;
}

bool ZModflowData::WriteLayerBinaryFile(const QString& typeKey, int layer, const QList<double>& values)
{
    if (layer < 0)
        return false;
    // Doubles side by side in the list are the file's bytes, written without a copy.
    if (qListValuesSideBySide<double> && !values.isEmpty())
        return writeLayerFile(typeKey, layer,
                              QByteArray::fromRawData(reinterpret_cast<const char*>(&values.constFirst()),
                                                      values.size() * int(sizeof(double))));
    return writeLayerFile(typeKey, layer, layerBytes(values, values.size(), 0.0));
}

// The owner's write permission bit decides, not access(): the program may run with rights that
// ignore it, and would write into a file the person marked read-only.
bool ZModflowData::ownerMayWrite(const QString& path) const
{
    if (QFile::permissions(path) & QFileDevice::WriteOwner)
        return true;
    if (!unwritableFilesTold.contains(path)) {
        unwritableFilesTold.insert(path);
        UserInteraction::warning(QStringLiteral("The temporary file\n\n%1\n\nis not writable: its values were left "
                                                "as they were.")
                                     .arg(QDir::toNativeSeparators(path)));
    }
    return false;
}

QStringList ZModflowData::unwritableWorkingFiles() const
{
    QStringList paths;
    if (m_id.isEmpty() || projectFolderPath().isEmpty() || !workingFolderInside())
        return paths;
    const QDir folder(GetBinaryFolder(false));
    const QFileInfoList files =
        folder.entryInfoList({QStringLiteral("*_Layer*.bin")}, QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
    for (const QFileInfo& file : files)
        if (!(file.permissions() & QFileDevice::WriteOwner) && hasOwnLayerFile(file.filePath()))
            paths.append(file.filePath());
    return paths;
}

QString ZModflowData::unwritableFilesQuestion(const QStringList& paths)
{
    if (paths.size() == 1)
        return QStringLiteral("The following temporary file is not writable. \n\n%1.\n\nDo you want to make it writable?")
            .arg(QDir::toNativeSeparators(paths.first()));
    QStringList shown;
    for (const QString& path : paths)
        shown.append(QDir::toNativeSeparators(path));
    return QStringLiteral("The following temporary files are not writable. \n\n%1\n\nDo you want to make them writable?")
        .arg(shown.join(QLatin1Char('\n')));
}

bool ZModflowData::answerUnwritableFiles(const QStringList& paths, bool makeWritable)
{
    const QString folder = QDir::cleanPath(GetBinaryFolder(false));
    bool all = true;
    for (const QString& path : paths) {
        // Only a working file of the model's own: a name handed in from elsewhere changes nothing.
        if (QDir::cleanPath(QFileInfo(path).path()) != folder || !hasOwnLayerFile(path)) {
            all = false;
            continue;
        }
        if (!makeWritable) {
            unwritableFilesTold.insert(path);
            continue;
        }
        const QFile::Permissions permissions = QFile::permissions(path);
        if (!QFile::setPermissions(path, permissions | QFileDevice::WriteOwner | QFileDevice::WriteUser)) {
            UserInteraction::error(QStringLiteral("%1 does not have the permission to make \nthe file writable.")
                                       .arg(ApplicationInfo::applicationName()));
            all = false;
            continue;
        }
        unwritableFilesTold.remove(path);
    }
    return all;
}

bool ZModflowData::writeLayerFile(const QString& typeKey, int layer, const QByteArray& bytes)
{
    // Without a project folder the model folder would be a folder at the root.
    if (m_id.isEmpty() || projectFolderPath().isEmpty() || !workingFilesMayBeWritten())
        return false;
    // The file's values take the place of the stored rows read so far.
    if (lastStoredRows.typeKey.compare(typeKey, Qt::CaseInsensitive) == 0)
        lastStoredRows = StoredRowsRead{};
    const QString path = GetBinaryFolderPath(true) + layerFileName(typeKey, layer);
    dropLayerCopiesEverywhere(typeKey, layer);
    // Only a file of the model's own is kept from being changed: anything else at the name (a
    // link, a file with other names, a pipe) is replaced by the new file, never written into.
    QFile own(path);
    const bool ownFile = openOwnFile(own, QIODevice::ReadOnly, projectFolderPath());
    own.close();
    if (ownFile && !ownerMayWrite(path))
        return false;
    QFile file(path);
    if (!openAtOwnName(file, QIODevice::WriteOnly, projectFolderPath()))
        return false;
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    if (!written) {
        removeOwnFile(path, projectFolderPath());
        return false;
    }
    // A digest recorded for this key described the file just replaced. None is recorded for the
    // new one: every write rewrites its file whatever it held, the working files go when the edit
    // ends, and nothing compares a digest, so hashing each file would only cost the edit time.
    m_binaryFileChecksums.remove(typeKey);
    if (QList<double>* cache = elevationCache(typeKey))
        cache->clear();
    QStringList& keys = layerFileKeys[typeKey.toUpper()];
    if (!keys.contains(typeKey))
        keys.append(typeKey);
    return true;
}

void ZModflowData::DeleteLayerBinaryFiles(const QString& typeKey)
{
    dropLayerCopiesEverywhere(typeKey, -1);
    layerFileKeys.remove(typeKey.toUpper());
    if (m_id.isEmpty() || projectFolderPath().isEmpty())
        return;
    // The layer number follows the key's underscore, so the files of "MDT_S" are not those of
    // "MDT_Ss", "MDT_Sy" or "MDT_S_PN".
    removeMatchingFiles(GetBinaryFolder(false), {typeKey + QStringLiteral("_Layer*.bin")}, {}, projectFolderPath());
}

void ZModflowData::DeleteAllLayerBinaryFiles()
{
    dropLayerCopiesEverywhere(QString(), -1);
    layerFileKeys.clear();
    if (m_id.isEmpty() || projectFolderPath().isEmpty())
        return;
    removeMatchingFiles(GetBinaryFolder(false), {QStringLiteral("*.bin")}, {}, projectFolderPath());
}

void ZModflowData::forgetLayerFiles(const QString& typeKey, int layer)
{
    if (layer < 0) {
        DeleteLayerBinaryFiles(typeKey);
        return;
    }
    layerFiles.forget(typeKey, layer);
    if (!m_id.isEmpty() && !projectFolderPath().isEmpty())
        removeOwnFile(GetBinaryFolderPath(false) + layerFileName(typeKey, layer), projectFolderPath());
}

// Other live models of this id in this project folder read the same files: what they keep of a
// file this one changes is theirs to forget.
QList<ZModflowData*> ZModflowData::modelsSharingLayerFiles() const
{
    QList<ZModflowData*> sharing;
    if (m_id.isEmpty())
        return sharing;
    for (ZModflowData* model : liveModels())
        if (model != this && model->m_id == m_id && model->projectFolderPath() == projectFolderPath())
            sharing.append(model);
    return sharing;
}

void ZModflowData::dropLayerCopies(const QString& typeKey, int layer) const
{
    if (typeKey.isEmpty())
        layerFiles.forgetAll();
    else if (layer < 0)
        layerFiles.forgetKey(typeKey);
    else
        layerFiles.forget(typeKey, layer);
    if (typeKey.isEmpty() || typeKey.compare(kCellTop, Qt::CaseInsensitive) == 0)
        m_cellTopCache.clear();
    if (typeKey.isEmpty() || typeKey.compare(kCellBottom, Qt::CaseInsensitive) == 0)
        m_cellBottomCache.clear();
}

void ZModflowData::dropLayerCopiesEverywhere(const QString& typeKey, int layer) const
{
    dropLayerCopies(typeKey, layer);
    for (ZModflowData* model : modelsSharingLayerFiles())
        model->dropLayerCopies(typeKey, layer);
}

void ZModflowData::ArrayRowsChanged(const QString& modelId, const QString& name, int layer, bool prefix)
{
    for (ZModflowData* model : liveModels())
        if (model->m_id == modelId)
            model->rowsChanged(name.toUpper(), layer, prefix);
}

// Files and caches made from rows that changed are dropped; the next read makes them again.
void ZModflowData::rowsChanged(const QString& name, int layer, bool prefix)
{
    auto matches = [&](const QString& upperKey) { return prefix ? upperKey.startsWith(name) : upperKey == name; };
    if (matches(lastStoredRows.typeKey.toUpper()))
        lastStoredRows = StoredRowsRead{};
    if (matches(kCellTop.toUpper()))
        m_cellTopCache.clear();
    if (matches(kCellBottom.toUpper()))
        m_cellBottomCache.clear();
    QList<QPair<QString, int>> dropped;
    for (auto it = layerFileKeys.cbegin(); it != layerFileKeys.cend(); ++it) {
        if (!matches(it.key()))
            continue;
        for (const QString& key : it.value())
            dropped.append({key, prefix ? -1 : layer});
    }
    for (const auto& [key, droppedLayer] : dropped)
        forgetLayerFiles(key, isLayerlessArray(key) ? -1 : droppedLayer);
}

void ZModflowData::RefineCellTopsBottomsInPlane(const QList<int>& columnCounts, const QList<int>& rowCounts)
{
    const std::unique_ptr<ZModflowPackage> elevation = makeCellArray(XEnum::MDT_CellTop);
    PackageRefinement* refinement = elevation ? elevation->refinement() : nullptr;
    if (!refinement)
        return;
    for (int layer = 0; layer < m_grid.GetNumberOfLayers(); ++layer) {
        for (const QString& name : {kCellTop, kCellBottom}) {
            ModelDataStore::readDoubleList(m_id, kTable, name, layer, -1, -1, elevation->currentValuesToEdit());
            if (elevation->currentValues().isEmpty())
                continue;
            refinement->RefineLoadedLayerInPlane(columnCounts, rowCounts);
            ModelDataStore::writeDoubleList(m_id, kTable, name, layer, -1, -1, elevation->currentValues());
        }
    }
}

void ZModflowData::RefineCellTopsBottomsLayers(const QList<int>& layerCounts)
{
    int k = 0;
    for (int count : layerCounts)
        k += count;
    --k;
    // From the bottom up, so that no layer is overwritten before it was split.
    for (int n = qMin(m_grid.GetNumberOfLayers(), layerCounts.size()) - 1; n >= 0; --n) {
        const int parts = layerCounts.at(n);
        QList<double> top, bottom;
        ModelDataStore::readDoubleList(m_id, kTable, kCellTop, n, -1, -1, top);
        ModelDataStore::readDoubleList(m_id, kTable, kCellBottom, n, -1, -1, bottom);
        // A layer whose elevations are missing or unequal is left out, but its new layers keep
        // their numbers, so that the layers below and above stay where they belong.
        if (top.isEmpty() || top.size() != bottom.size()) {
            k -= parts;
            continue;
        }
        for (int s = 0; s < parts; ++s, --k) {
            QList<double> subTop, subBottom;
            for (int i = 0; i < top.size(); ++i) {
                const double d = (top.at(i) - bottom.at(i)) / parts;
                subTop.append(s == parts - 1 ? top.at(i) : bottom.at(i) + (s + 1) * d);
                subBottom.append(bottom.at(i) + s * d);
            }
            ModelDataStore::writeDoubleList(m_id, kTable, kCellTop, k, -1, -1, subTop);
            ModelDataStore::writeDoubleList(m_id, kTable, kCellBottom, k, -1, -1, subBottom);
        }
    }
}

// The package's rows in the project database: period status, period copies and deletions, the
// backup taken while the package is edited, clearing, the build status of its input file and
// the import entry.
#include "core/model/ZModflowPackage.h"

#include "core/model/ModelGrid.h"
#include "core/model/ModelNotices.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModflowRunSettings.h"
#include "core/model/ZFDModel.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/ModelDataStore.h"
#include "core/model/PackageInputImport.h"
#include "core/model/PackageLayerData.h"
#include "core/app/AppGlobals.h"
#include "core/app/XEnum.h"
#include "core/storage/ZDatabase.h"
#include "core/values/GuidKey.h"

#include <QFileInfo>
#include <QTextStream>

#include <limits>

namespace {

const QString kTable = QStringLiteral("ModelData");
const QString kBackupTable = QStringLiteral("ModelDataBackup");
const QString kByteArray = QStringLiteral("ByteArray");
const QString kColumns = QStringLiteral("ModelDataID, ModelID, DataType, Name, Period, Layer, Species, Data");

// The rows of one package: the name is the key, or begins with the key and "_". Compared
// literally: as a LIKE pattern the key's "_" would match any letter and "MDT_VK" would also take
// the rows of "MDT_VKCB", "MDT_S" those of "MDT_SS" and "MDT_SY". Rows of another stored array
// whose key begins with the package's key and "_" are left out: the PEST parameter numbers of a
// property array ("MDT_HK_PN" beside "MDT_HK") are an array object of their own.
struct RowSelection {
    QString condition;
    QVariantList values;
    QString upperKey;
    QStringList separateKeys;
    // The condition said of one row of the model, as stored (ModelDataStore::deleteRowsWhere).
    bool takes(const QString& name) const;
};

bool nameIsKey(const QString& name, const QString& upperKey)
{
    return name == upperKey || (name.startsWith(upperKey) && name.size() > upperKey.size()
                                && name.at(upperKey.size()) == QLatin1Char('_'));
}

bool RowSelection::takes(const QString& name) const
{
    if (!nameIsKey(name, upperKey))
        return false;
    for (const QString& other : separateKeys)
        if (nameIsKey(name, other))
            return false;
    return true;
}

QStringList separateArraysUnder(const QString& upperKey)
{
    QStringList keys;
    for (int type = XEnum::MDT_HK_PN; type <= XEnum::MDT_VCONT_PN; ++type) {
        const QString name = modelDataTypeName(type).toUpper();
        if (!name.isEmpty() && name.startsWith(upperKey + QLatin1Char('_')))
            keys << name;
    }
    return keys;
}

RowSelection packageRows(const QString& modelId, const QString& key)
{
    const QString nameIsKey = QStringLiteral("(Name = ? OR substr(Name, 1, ?) = ?)");
    auto keyValues = [](const QString& upper) {
        const QString withSeparator = upper + QLatin1Char('_');
        return QVariantList{upper, withSeparator.size(), withSeparator};
    };
    const QString upper = key.toUpper();
    RowSelection rows;
    rows.condition = QStringLiteral("ModelID = ? AND DataType = 'ByteArray' AND ") + nameIsKey;
    rows.values = QVariantList{modelId} + keyValues(upper);
    rows.upperKey = upper;
    rows.separateKeys = separateArraysUnder(upper);
    for (const QString& other : qAsConst(rows.separateKeys)) {
        rows.condition += QStringLiteral(" AND NOT ") + nameIsKey;
        rows.values += keyValues(other);
    }
    return rows;
}

// The package's rows of one period (every period: kAnyPeriod) deleted from ModelData.
constexpr int kAnyPeriod = std::numeric_limits<int>::min();

bool deletePackageRows(const QString& modelId, const QString& key, int period)
{
    const RowSelection rows = packageRows(modelId, key);
    const bool anyPeriod = period == kAnyPeriod;
    return ModelDataStore::deleteRowsWhere(
        modelId, kTable, rows.condition + (anyPeriod ? QString() : QStringLiteral(" AND Period = ?")),
        anyPeriod ? rows.values : QVariantList(rows.values) << period,
        [&](const QString& name, int, int rowPeriod, int) { return (anyPeriod || rowPeriod == period) && rows.takes(name); });
}

// The transient sandbox type whose key is name in any letter case (rows carry it in upper case),
// else -1.
int transientTypeOf(const QString& name)
{
    for (int type = XEnum::MDT_TransientSandBox1; type <= XEnum::MDT_TransientSandBox3; ++type)
        if (name.compare(modelDataTypeName(type), Qt::CaseInsensitive) == 0)
            return type;
    return -1;
}

// A copy of one row under a new key, moved to another period.
bool copyRowToPeriod(ZDatabase& db, const QString& rowKey, int period)
{
    return db.execute(QStringLiteral("INSERT OR REPLACE INTO ModelData (%1) SELECT %2, ModelID, DataType, Name, ?, "
                                     "Layer, Species, Data FROM ModelData WHERE ModelDataID = ?")
                          .arg(kColumns, QLatin1String(ModelDataStore::kNewRowKeySql)),
                      QVariantList{createGuidKey(), period, rowKey});
}

}  // namespace

// The working files of the transient sandboxes hold the current stress period's rows.
void ZModflowPackage::dropPeriodWorkingFiles(int type, int period)
{
    const bool transient = type >= XEnum::MDT_TransientSandBox1 && type <= XEnum::MDT_TransientSandBox3;
    if (transient && period == grid().currentStressPeriod)
        dropLayerFiles(modelDataTypeName(type));
}

void ZModflowPackage::UpdateBinaryFile(int layer)
{
    if (PackageLayerData* data = layerData())
        data->SaveData(grid().currentStressPeriod, layer, grid().currentSpeciesIndex);
    ZModflowUtility::writeLayerBinaryFile(engineFiles(), layer, m_key, m_currentValues);
    emit modelNotices().cellDataChanged(-1);
    if (getType() == XEnum::MDT_IBOUND && grid().discretization)
        grid().discretization->ResetCachedValues();
}

void ZModflowPackage::setModifiedFlags()
{
    m_modified = true;
    m_bChanged = true;
    m_services->markModelChanged();
    markProjectChanged();
}

void ZModflowPackage::announceCellDataChanged()
{
    emit modelNotices().arrayChanged(m_key);
    m_cellDataChangedMark = true;
}

void ZModflowPackage::SetPeriodStatus(int period, int existence, int use)
{
    putPeriodStatus(period, existence, use);
    m_modified = true;
    markProjectChanged();
}

void ZModflowPackage::putPeriodStatus(int period, int existence, int use)
{
    const auto previous = m_periodDataStatus.constFind(period);
    StatusNote note;
    note.dataVersion = 1;
    note.ExistenceFlag = static_cast<qint16>(existence);
    note.UseFlag = static_cast<qint16>(use);
    note.notes = previous != m_periodDataStatus.constEnd() ? previous->notes : QString();
    m_periodDataStatus.insert(period, note);
}

int ZModflowPackage::GetEffectivePeriod(int period)
{
    for (int p = period; p >= -1; --p) {
        const auto it = m_periodDataStatus.constFind(p);
        if (it != m_periodDataStatus.constEnd() && it->ExistenceFlag > 0 && it->UseFlag > 0)
            return p;
    }
    return -2;
}

bool ZModflowPackage::HasPeriodData(int period)
{
    const auto it = m_periodDataStatus.constFind(period);
    return it != m_periodDataStatus.constEnd() && it->ExistenceFlag == 1;
}

bool ZModflowPackage::CopyPeriodData(int from, int to)
{
    // Onto itself the copy would first delete what it copies.
    if (from == to)
        return true;
    const QString path = ModelDataStore::workingDatabasePath();
    if (path.isEmpty())
        return false;
    m_modified = true;
    const bool hadStatus = m_periodDataStatus.contains(to);
    const StatusNote previous = m_periodDataStatus.value(to);
    // The deletion and the copies are one transaction: a copy failing part-way leaves the target
    // period as it was, not emptied or half filled.
    ZDatabase::Batch batch(path);
    const bool ownTransaction = batch.isOpen();
    bool result = DeletePeriodData(to);
    if (result) {
        ZDatabase db(path);
        const RowSelection selection = packageRows(modelId(), m_key);
        const QList<QStringList> rows =
            db.selectRows(QStringLiteral("SELECT ModelDataID FROM ModelData WHERE ") + selection.condition
                              + QStringLiteral(" AND Period = ?"),
                          1, QVariantList(selection.values) << from);
        for (const QStringList& row : rows)
            result = result && copyRowToPeriod(db, row.value(0), to);
    }
    if (ownTransaction)
        result = result && batch.commit();
    if (m_modified)
        markProjectChanged();
    dropPeriodWorkingFiles(getType(), to);
    if (result) {
        SetPeriodStatus(to, 1, hadStatus ? previous.UseFlag : 0);
    } else if (ownTransaction) {
        // Rolled back: the target keeps its rows, so it keeps its status too.
        if (hadStatus)
            m_periodDataStatus.insert(to, previous);
        else
            m_periodDataStatus.remove(to);
    }
    if (m_modified && m_notifyCellDataChanged)
        announceCellDataChanged();
    return result;
}

bool ZModflowPackage::CopyPeriodDataItem(int from, int to, const QString& name, bool notify)
{
    if (from == to)
        return true;
    const QString path = ModelDataStore::workingDatabasePath();
    if (path.isEmpty())
        return false;
    ZDatabase db(path);
    // Two rows for one name, layer, period and species would leave the readers guessing: the
    // target's rows of that name go first, as CopyPeriodData does for the whole package.
    bool result = db.execute(
        QStringLiteral("DELETE FROM ModelData WHERE ModelID = ? AND DataType = ? AND Name = ? AND Period = ?"),
        QVariantList{modelId(), kByteArray, name, to});
    const QList<QStringList> rows = db.selectRows(
        QStringLiteral("SELECT ModelDataID FROM ModelData WHERE ModelID = ? AND DataType = ? AND Name = ? AND Period = ?"),
        1, QVariantList{modelId(), kByteArray, name, from});
    for (const QStringList& row : rows) {
        const bool copied = copyRowToPeriod(db, row.value(0), to);
        m_modified = m_modified || copied;
        result = result && copied;
    }
    if (m_modified)
        markProjectChanged();
    dropPeriodWorkingFiles(transientTypeOf(name), to);
    if (m_modified && notify)
        announceCellDataChanged();
    return result;
}

bool ZModflowPackage::DeletePeriodData(int period)
{
    m_modified = true;
    if (!deletePackageRows(modelId(), m_key, period))
        return false;
    SetPeriodStatus(period, 0, 0);
    dropPeriodWorkingFiles(getType(), period);
    if (m_notifyCellDataChanged)
        announceCellDataChanged();
    return true;
}

bool ZModflowPackage::RemovePeriodData(int period)
{
    return DeletePeriodData(period);
}

namespace {

const QString kImportBackupTable = QStringLiteral("ModelDataImportBackup");

// The package's rows copied into a backup table of the working database, and back.
bool copyRowsToBackup(const QString& table, const QString& modelId, const QString& key)
{
    const QString path = ModelDataStore::workingDatabasePath();
    if (path.isEmpty())
        return false;
    ZDatabase db(path);
    if (!db.tableExists(table) && !db.createModelDataTable(table))
        return false;
    const RowSelection rows = packageRows(modelId, key);
    return db.execute(QStringLiteral("INSERT OR REPLACE INTO %2 (%1) SELECT %1 FROM ModelData WHERE ")
                              .arg(kColumns, table)
                          + rows.condition,
                      rows.values);
}

bool restoreRowsFromBackup(const QString& table, const QString& modelId, const QString& key)
{
    const QString path = ModelDataStore::workingDatabasePath();
    if (path.isEmpty())
        return false;
    if (!ZDatabase(path).tableExists(table))
        return true;
    ZDatabase::Batch batch(path);
    if (!deletePackageRows(modelId, key, kAnyPeriod))
        return false;
    ZDatabase db(path);
    const RowSelection rows = packageRows(modelId, key);
    if (!db.execute(QStringLiteral("INSERT OR REPLACE INTO ModelData (%1) SELECT %1 FROM %2 WHERE ")
                            .arg(kColumns, table)
                        + rows.condition,
                    rows.values))
        return false;
    return !batch.isOpen() || batch.commit();
}

bool deleteBackupRowsIn(const QString& table, const QString& modelId, const QString& key)
{
    const QString path = ModelDataStore::workingDatabasePath();
    if (path.isEmpty())
        return false;
    ZDatabase db(path);
    if (!db.tableExists(table))
        return true;
    const RowSelection rows = packageRows(modelId, key);
    return db.execute(QStringLiteral("DELETE FROM %1 WHERE ").arg(table) + rows.condition, rows.values);
}

bool deleteBackupRows(const QString& modelId, const QString& key)
{
    return deleteBackupRowsIn(kBackupTable, modelId, key);
}

}  // namespace

bool ZModflowPackage::BackupData()
{
    m_periodDataStatusBackup = m_periodDataStatus;
    return copyRowsToBackup(kBackupTable, modelId(), m_key);
}

bool ZModflowPackage::RestoreBackup()
{
    m_periodDataStatus = m_periodDataStatusBackup;
    forgetStoredDocument(true);
    if (!restoreRowsFromBackup(kBackupTable, modelId(), m_key))
        return false;
    // The working files were made from the rows just replaced.
    dropLayerFiles(m_key);
    return true;
}

bool ZModflowPackage::BackupBeforeImport()
{
    m_periodDataStatusBeforeImport = m_periodDataStatus;
    deleteBackupRowsIn(kImportBackupTable, modelId(), m_key);
    return copyRowsToBackup(kImportBackupTable, modelId(), m_key);
}

bool ZModflowPackage::RestoreImportBackup()
{
    m_periodDataStatus = m_periodDataStatusBeforeImport;
    forgetStoredDocument(true);
    const bool restored = restoreRowsFromBackup(kImportBackupTable, modelId(), m_key);
    dropLayerFiles(m_key);
    deleteBackupRowsIn(kImportBackupTable, modelId(), m_key);
    return restored;
}

bool ZModflowPackage::DeleteImportBackup()
{
    return deleteBackupRowsIn(kImportBackupTable, modelId(), m_key);
}

bool ZModflowPackage::DeleteBackup()
{
    return deleteBackupRows(modelId(), m_key);
}

bool deleteBackupByType(const QString& modelId, int dataType)
{
    return deleteBackupRows(modelId, modelDataTypeName(dataType));
}

void ZModflowPackage::clearData()
{
    m_currentValues.clear();
    m_periodDataStatus.clear();
    ClearPolygonsAndPolylines();
    const int periods = grid().GetNumberOfStressPeriods();
    for (int i = 0; i < periods; ++i)
        SetPeriodStatus(i, 0, 0);
    if (!ModelDataStore::workingDatabasePath().isEmpty()) {
        deletePackageRows(modelId(), m_key, kAnyPeriod);
        forgetStoredDocument(false);
    }
    dropLayerFiles(m_key);
    m_loadedPeriod = m_loadedLayer = m_loadedSpecies = -2;
    m_shapesLayer = m_shapesPeriod = -2;
}

int ZModflowPackage::UpdateBuildStatus()
{
    const QString folder = modelFolder();
    const QFileInfo file(folder + QLatin1Char('/') + m_qsOutputFileName);
    if (folder.isEmpty() || m_qsOutputFileName.isEmpty() || !file.exists()) {
        m_status = FileMissing;
        return m_status;
    }
    switch (m_status) {
    case 1:
        // Input files are not synced: after a power cut a new file may stand at its name with its
        // time but none of its bytes. Every file a build writes holds at least its header line.
        if (file.size() == 0 || file.lastModified().toUTC() != m_buildDateTime.toUTC())
            m_status = FileOutOfDate;
        break;
    case 2:
    case 3:
    case 4:
    case 6:
        break;
    default:
        m_status = FileOutOfDate;
    }
    return m_status;
}

bool ZModflowPackage::inputChangedAfter(const QDateTime& written) const
{
    return m_status != FileBuilt || m_buildDateTime > written;
}

bool ZModflowPackage::ImportModflowFile(QTextStream& log, const QString& fileName, int version, bool keepData)
{
    if (!keepData)
        clearData();
    const int form = version < 0 ? runSettings().ModflowVersion : version;
    m_keepDataOnImport = keepData;
    // A package imported on its own, outside a model's import, checks its own parameters' names.
    const bool ownParameterNames = beginOwnParameterNames();
    bool result = false;
    if (PackageInputImport* input = inputImport()) {
        if (form == 0)
            result = input->ImportModflow1996File(log, fileName);
        else if (form == 1)
            result = input->ImportModflow2000File(log, fileName);
    }
    if (ownParameterNames)
        endOwnParameterNames();
    if ((form == 0 || form == 1) && result) {
        m_modified = true;
        SetBasicSettingsXML();
    }
    UnloadData();
    return result;
}

void ZModflowPackage::ChangeLayer(int period, int species, int oldLayer, int newLayer)
{
    storeEditedData(period, oldLayer, species);
    if (PackageLayerData* data = layerData())
        data->LoadData(period, newLayer, species, true, true);
}

void ZModflowPackage::ChangePeriod(int layer, int species, int oldPeriod, int newPeriod)
{
    storeEditedData(oldPeriod, layer, species);
    if (PackageLayerData* data = layerData())
        data->LoadData(newPeriod, layer, species, true, true);
}

// The edited layer is stored before another is shown: a changed one changes the project.
void ZModflowPackage::storeEditedData(int period, int layer, int species)
{
    if (packageSet().editingData != this)
        return;
    if (m_modified)
        markProjectChanged();
    if (PackageLayerData* data = layerData())
        data->SaveData(period, layer, species);
}

void ZModflowPackage::UpdatePolylineBounds()
{
    ZShapeCollection::UpdatePolylineBounds();
    const bool none = m_PolylineXmin > m_PolylineXmax;
    constexpr double kLargest = std::numeric_limits<double>::max();
    m_x1 = none ? kLargest : m_PolylineXmin;
    m_y1 = none ? kLargest : m_PolylineYmin;
    m_x2 = none ? -kLargest : m_PolylineXmax;
    m_y2 = none ? -kLargest : m_PolylineYmax;
}

/*
 * Stores and finds a model's arrays and documents as blobs in the working project database. Each
 * read or write refuses an unknown table or an empty path, opens the database for that one call
 * and finds the row through rowKey by model, data type, name, layer, period and species. The list
 * functions add only the encoding to the byte array functions, and the Global ones pass -1 for all
 * three indexes. Names are upper-cased on the way in, so code that queries these rows directly
 * must do the same.
 */
#include "model/ZModflowUtility.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "app/ZDatabase.h"
#include "app/ZObjectData.h"
#include "common/GuidKey.h"
#include "common/XDataStream.h"

#include <QVariantList>

namespace {

// InitializeData in ZModflowAquiferProperty.cpp spells this text inside its own SQL, so the two
// must change together.
const QString kByteArray = QStringLiteral("ByteArray");

// Table names enter the SQL text, so only the program's own array tables are accepted.
bool isArrayTable(const QString& table)
{
    return table == QLatin1String("ModelData") || table == QLatin1String("ModelDataBackup");
}

}  // namespace

QString ZModflowUtility::workingDatabasePath()
{
    const ZObjectData::Environment& env = ZObjectData::environment();
    // A path function set in the environment wins over the application data. With neither, the
    // path is empty and the functions below return false.
    if (env.projectPath)
        return env.projectPath();
    return gAppData ? gAppData->projectPath : QString();
}

namespace {

QString rowKey(ZDatabase& db, const QString& modelId, const QString& table, const QString& name,
    int layer, int period, int species)
{
    // Only the table name is spliced into the text, so callers check it with isArrayTable first.
    // They also pass the name already upper-cased. An empty answer means that no such row exists.
    return db.selectString(QStringLiteral("SELECT ModelDataID FROM %1 WHERE ModelID = ? AND DataType = ? "
                                          "AND Name = ? AND Layer = ? AND Period = ? AND Species = ?")
                               .arg(table),
        QVariantList{modelId, kByteArray, name, layer, period, species});
}

}  // namespace

namespace ZModflowUtility {

bool readByteArray(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species, QByteArray& out)
{
    // Cleared first, so that the early returns below leave no bytes of an earlier read behind.
    out.clear();
    const QString path = ZModflowUtility::workingDatabasePath();
    if (!isArrayTable(table) || path.isEmpty())
        return false;
    ZDatabase db(path);
    const QString key = rowKey(db, modelId, table, name.toUpper(), layer, period, species);
    if (key.isEmpty())
        return false;
    return db.readModelData(table, key, out);
}

bool modelDataExists(const QString& modelId, const QString& table, const QString& name)
{
    const QString path = workingDatabasePath();
    if (!isArrayTable(table) || path.isEmpty())
        return false;
    ZDatabase db(path);
    // Unlike rowKey, this does not compare DataType, so a row of any type counts, and one hit is
    // enough.
    return !db.selectString(QStringLiteral("SELECT ModelDataID FROM %1 WHERE ModelID = ? AND Name = ? LIMIT 1").arg(table),
                            QVariantList{modelId, name.toUpper()})
                .isEmpty();
}

bool modelDataExistsForLayer(const QString& modelId, const QString& table, const QString& name, int layer)
{
    const QString path = workingDatabasePath();
    if (!isArrayTable(table) || path.isEmpty())
        return false;
    ZDatabase db(path);
    return !db.selectString(
                  QStringLiteral("SELECT ModelDataID FROM %1 WHERE ModelID = ? AND Name = ? AND Layer = ? LIMIT 1").arg(table),
                  QVariantList{modelId, name.toUpper(), layer})
                .isEmpty();
}

bool modelDataExistsForPeriod(const QString& modelId, const QString& table, const QString& name, int period)
{
    const QString path = workingDatabasePath();
    if (!isArrayTable(table) || path.isEmpty())
        return false;
    ZDatabase db(path);
    return !db.selectString(
                  QStringLiteral("SELECT ModelDataID FROM %1 WHERE ModelID = ? AND Name = ? AND Period = ? LIMIT 1").arg(table),
                  QVariantList{modelId, name.toUpper(), period})
                .isEmpty();
}

bool readByteArrayGlobal(const QString& modelId, const QString& table, const QString& name, QByteArray& out)
{
    return readByteArray(modelId, table, name, -1, -1, -1, out);
}

bool writeByteArray(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species, const QByteArray& data)
{
    const QString path = ZModflowUtility::workingDatabasePath();
    if (!isArrayTable(table) || path.isEmpty())
        return false;
    ZDatabase db(path);
    const QString upperName = name.toUpper();
    // An existing row keeps its ModelDataID, so a second write of the same combination replaces
    // the blob under the same key. A new key is made only when the lookup finds nothing.
    QString key = rowKey(db, modelId, table, upperName, layer, period, species);
    if (key.isEmpty())
        key = createGuidKey();
    return db.replaceModelData(table, modelId, key, kByteArray, upperName, layer, period, species, data);
}

bool writeByteArrayGlobal(const QString& modelId, const QString& table, const QString& name,
    const QByteArray& data)
{
    return writeByteArray(modelId, table, name, -1, -1, -1, data);
}

QByteArray encodeDoubleList(const QList<double>& values)
{
    // decodeDoubleList reads with the same stream class; changing the format on one side makes
    // stored lists unreadable.
    QByteArray bytes;
    XDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << values;
    return bytes;
}

QList<double> decodeDoubleList(const QByteArray& bytes)
{
    XDataStream stream(bytes);
    QList<double> values;
    stream >> values;
    return values;
}

bool readDoubleList(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species, QList<double>& out)
{
    out.clear();
    QByteArray bytes;
    if (!readByteArray(modelId, table, name, layer, period, species, bytes))
        return false;
    // True says only that the row was read. A caller that needs a full grid compares the size
    // itself, as LoadData does with cellCount.
    out = decodeDoubleList(bytes);
    return true;
}

bool writeDoubleList(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species, const QList<double>& values)
{
    return writeByteArray(modelId, table, name, layer, period, species, encodeDoubleList(values));
}

}  // namespace ZModflowUtility

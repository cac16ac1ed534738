#include "observations/ObservationSeriesRows.h"

#include "app/ZDatabase.h"
#include "model/ZModflowUtility.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

const QString kSeriesTable = QStringLiteral("ModelData");

// The rows' names are stored upper-cased by the array storage.
QString storedPrefix(const QString& key, const QString& pointId, const QString& speciesId)
{
    QString prefix = key + QStringLiteral("_Bin_") + pointId + QLatin1Char('_');
    if (!speciesId.isEmpty())
        prefix += speciesId + QLatin1Char('_');
    return prefix.toUpper();
}

}  // namespace

ObservationSeriesRows::ObservationSeriesRows(const QString& modelId, const QString& key, const QString& pointId,
                                             const QString& speciesId)
    : m_modelId(modelId), m_prefix(storedPrefix(key, pointId, speciesId))
{
}

QString ObservationSeriesRows::chunkName(int chunk) const
{
    return m_prefix + QString::number(chunk);
}

QList<ObservationSeriesRows::StoredChunk> ObservationSeriesRows::storedChunks(bool everySpecies) const
{
    QList<StoredChunk> chunks;
    const QString path = ZModflowUtility::workingDatabasePath();
    if (path.isEmpty())
        return chunks;
    ZDatabase db(path);
    const QList<QStringList> rows = db.selectRows(
        QStringLiteral("SELECT Name FROM ModelData WHERE ModelID = ? AND DataType = 'ByteArray' AND Period = -1 "
                       "AND Layer = -1 AND Species = -1 AND substr(Name, 1, ?) = ?"),
        1, QVariantList{m_modelId, m_prefix.size(), m_prefix});
    static const QRegularExpression ownChunk(QStringLiteral("^\\d+$"));
    static const QRegularExpression speciesChunk(QStringLiteral("^.+_(\\d+)$"));
    for (const QStringList& row : rows) {
        const QString name = row.value(0);
        const QString rest = name.mid(m_prefix.size());
        if (ownChunk.match(rest).hasMatch()) {
            chunks.append({rest.toInt(), name});
        } else if (everySpecies) {
            const QRegularExpressionMatch m = speciesChunk.match(rest);
            if (m.hasMatch())
                chunks.append({m.captured(1).toInt(), name});
        }
    }
    std::sort(chunks.begin(), chunks.end(), [](const StoredChunk& a, const StoredChunk& b) {
        return a.chunk < b.chunk || (a.chunk == b.chunk && a.name < b.name);
    });
    return chunks;
}

QList<TimeValue> ObservationSeriesRows::read() const
{
    QList<TimeValue> values;
    for (const StoredChunk& chunk : storedChunks(false)) {
        QByteArray bytes;
        if (ZModflowUtility::readByteArray(m_modelId, kSeriesTable, chunk.name, -1, -1, -1, bytes))
            values.append(TimeValue::decodeSeries(bytes));
    }
    return values;
}

bool ObservationSeriesRows::deleteRows(const QList<StoredChunk>& rows) const
{
    const QString path = ZModflowUtility::workingDatabasePath();
    if (path.isEmpty())
        return false;
    ZDatabase db(path);
    for (const StoredChunk& row : rows)
        if (!db.execute(QStringLiteral("DELETE FROM ModelData WHERE ModelID = ? AND DataType = 'ByteArray' AND "
                                       "Name = ? AND Period = -1 AND Layer = -1 AND Species = -1"),
                        QVariantList{m_modelId, row.name}))
            return false;
    return true;
}

bool ObservationSeriesRows::write(const QList<TimeValue>& values) const
{
    const QString path = ZModflowUtility::workingDatabasePath();
    if (path.isEmpty())
        return false;
    // Inside a batch that is already open (a project save) the rows go into its transaction.
    ZDatabase::Batch batch(path);
    if (!deleteRows(storedChunks(false)))
        return false;
    for (int first = 0, chunk = 0; first < values.size(); first += kChunkSize, ++chunk) {
        const QByteArray bytes = TimeValue::encodeSeries(values.mid(first, kChunkSize));
        if (!ZModflowUtility::writeByteArray(m_modelId, kSeriesTable, chunkName(chunk), -1, -1, -1, bytes))
            return false;
    }
    return !batch.isOpen() || batch.commit();
}

bool ObservationSeriesRows::remove(bool everySpecies) const
{
    return deleteRows(storedChunks(everySpecies));
}

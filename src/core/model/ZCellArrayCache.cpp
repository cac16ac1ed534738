/*
 * Serves layer arrays from memory as long as the database file's path, change counter and size
 * stay the same. Each look-up first compares that state and drops everything on a difference, then
 * reads the array from the database if it is not held.
 */
#include "model/ZCellArrayCache.h"

#include "model/ZModflowUtility.h"

#include <QFile>

namespace {

// The header's change counter and the file size: what moves with every committed write.
QByteArray fileState(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(24))
        return QByteArray();
    const QByteArray counter = file.read(4);
    // A file too short to hold the counter counts as unreadable, which an empty result signals.
    if (counter.size() != 4)
        return QByteArray();
    return counter + QByteArray::number(file.size());
}

}  // namespace

bool ZCellArrayCache::checkDatabase(const QString& path)
{
    const QByteArray state = fileState(path);
    if (state.isEmpty() || path != m_path || state != m_fileState) {
        m_arrays.clear();
        m_path = path;
        m_fileState = state;
    }
    return !state.isEmpty();
}

bool ZCellArrayCache::layerArray(const QString& modelId, const QString& name, int layer, int count,
    QList<double>& out)
{
    const bool keep = checkDatabase(ZModflowUtility::workingDatabasePath());
    const QString key = name.toUpper() + QLatin1Char('#') + QString::number(layer);
    auto it = m_arrays.find(key);
    if (it == m_arrays.end()) {
        // At 16 entries the whole cache is emptied rather than one entry picked for removal.
        if (m_arrays.size() >= kMaxArrays)
            m_arrays.clear();
        Entry entry;
        // A failed read is stored too, so asking again for an absent array does not query the
        // database until the file changes.
        entry.usable = ZModflowUtility::readDoubleList(modelId, QStringLiteral("ModelData"), name, layer, -1, -1, entry.values);
        it = m_arrays.insert(key, entry);
    }
    // The count is not part of the key, so it is tested on every call, including hits.
    const bool found = it->usable && it->values.size() == count;
    out = found ? it->values : QList<double>();
    if (!keep)
        m_arrays.clear();
    return found;
}

void ZCellArrayCache::clear()
{
    m_arrays.clear();
    m_fileState.clear();
}

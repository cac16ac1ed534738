#include "core/model/KeptLayerArrays.h"

#include "core/storage/StoredBlob.h"
#include "core/storage/ZDatabase.h"
#include "core/model/ModelDataStore.h"

#include <QDateTime>
#include <QFileInfo>
#include <QtEndian>

#include <cstring>
#include <set>

namespace {

// A stored list of doubles (a big-endian count, then big-endian doubles); null unless it holds
// exactly `count` values.
std::shared_ptr<const KeptLayerArrays::Values> decodeDoubles(const QByteArray& bytes, int count)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    if (count < 0 || bytes.size() < 4 || qFromBigEndian<quint32>(data) != quint32(count)
        || bytes.size() < 4 + 8 * qint64(count))
        return nullptr;
    auto values = std::make_shared<KeptLayerArrays::Values>(size_t(count));
    for (int i = 0; i < count; ++i) {
        const quint64 bits = qFromBigEndian<quint64>(data + 4 + 8 * qint64(i));
        std::memcpy(&(*values)[size_t(i)], &bits, sizeof(double));
    }
    return values;
}

qint64 sizeOf(const std::shared_ptr<const KeptLayerArrays::Values>& values)
{
    return values ? qint64(values->size()) : 0;
}

}  // namespace

bool KeptLayerArrays::refresh(const QString& modelId, const QStringList& names, int firstLayer, int lastLayer,
                              int count)
{
    const QString path = ModelDataStore::workingDatabasePath();
    const QFileInfo file(path);
    Asked asked;
    asked.question = QStringList{modelId, names.join(QLatin1Char('\n')), QString::number(firstLayer),
                                 QString::number(lastLayer), QString::number(count), path}
                         .join(QLatin1Char('\t'));
    asked.writeCount = ZDatabase::writeCount();
    asked.fileSize = file.exists() ? file.size() : -1;
    asked.fileTime = file.exists() ? file.lastModified().toMSecsSinceEpoch() : 0;
    if (m_lastAsked.read && asked == m_lastAsked)
        return true;
    m_lastAsked = Asked();
    m_unkept.clear();
    std::set<Key> seen;
    const bool read = ModelDataStore::visitStoredLayerRows(
        modelId, QStringLiteral("ModelData"), names, firstLayer, lastLayer,
        [&](const QString& name, int layer, const unsigned char* bytes, int length) {
            const Key key(name.toUpper(), layer);
            if (!seen.insert(key).second)
                return;  // the first row of a name and layer is the one every reader takes
            const auto kept = m_kept.find(key);
            if (kept != m_kept.end() && kept->second.stored.size() == length
                && std::memcmp(kept->second.stored.constData(), bytes, size_t(length)) == 0
                && sizeOf(kept->second.values) == count)
                return;
            if (kept != m_kept.end())
                forget(kept);
            Kept fresh{QByteArray(reinterpret_cast<const char*>(bytes), length),
                       decodeDoubles(StoredBlob::uncompress(bytes, length), count)};
            if (m_keptValues + sizeOf(fresh.values) <= m_limit)
                keep(key, std::move(fresh));
            else
                m_unkept[key] = fresh.values;
        });
    if (read && ZDatabase::writeCount() == asked.writeCount) {
        m_lastAsked = asked;
        m_lastAsked.read = true;
    }
    // Rows that are gone take their kept arrays with them.
    for (const QString& name : names) {
        for (int layer = firstLayer; layer <= lastLayer; ++layer) {
            const Key key(name.toUpper(), layer);
            const auto kept = m_kept.find(key);
            if (kept != m_kept.end() && (!read || !seen.count(key)))
                forget(kept);
        }
    }
    return read;
}

std::shared_ptr<const KeptLayerArrays::Values> KeptLayerArrays::values(const QString& name, int layer) const
{
    const Key key(name.toUpper(), layer);
    const auto kept = m_kept.find(key);
    if (kept != m_kept.end())
        return kept->second.values;
    const auto unkept = m_unkept.find(key);
    return unkept != m_unkept.end() ? unkept->second : nullptr;
}

void KeptLayerArrays::clear()
{
    m_lastAsked = Asked();
    m_kept.clear();
    m_unkept.clear();
    m_keptValues = 0;
}

void KeptLayerArrays::forget(std::map<Key, Kept>::iterator kept)
{
    m_keptValues -= sizeOf(kept->second.values);
    m_kept.erase(kept);
}

void KeptLayerArrays::keep(const Key& key, Kept kept)
{
    m_keptValues += sizeOf(kept.values);
    m_kept[key] = std::move(kept);
}

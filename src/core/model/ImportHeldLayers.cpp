/*
 * Keeps stored layer arrays by name and layer up to a total number of values, and falls back to
 * the stored row for the others. The running total must follow each insertion, replacement and
 * removal, or the limit would no longer hold.
 */
#include "core/model/ImportHeldLayers.h"

#include "core/model/ModelDataStore.h"

namespace {

const QString kTable = QStringLiteral("ModelData");

}  // namespace

void ImportHeldLayers::hold(const QString& name, int layer, const QList<double>& values)
{
    const QPair<QString, int> key(name, layer);
    const auto held = m_layers.constFind(key);
    const qint64 replaced = held == m_layers.cend() ? 0 : held->size();
    // The layer's old list is taken off first. With a limit of 100, 90 held and 40 of them this
    // layer's, 60 new values would make 110: the layer is dropped and 50 remain.
    if (m_values - replaced + values.size() > m_mostValues) {
        // The row is read instead; an older list of the layer no longer is its row.
        m_values -= replaced;
        m_layers.remove(key);
        return;
    }
    m_values += values.size() - replaced;
    m_layers.insert(key, values);
}

bool ImportHeldLayers::read(const QString& modelId, const QString& name, int layer, QList<double>& values) const
{
    const auto held = m_layers.constFind(qMakePair(name, layer));
    if (held != m_layers.cend()) {
        values = *held;
        return true;
    }
    return ModelDataStore::readDoubleList(modelId, kTable, name, layer, -1, -1, values);
}

bool ImportHeldLayers::holds(const QString& name, int layer) const
{
    return m_layers.contains(qMakePair(name, layer));
}

void ImportHeldLayers::release()
{
    m_layers.clear();
    m_values = 0;
}

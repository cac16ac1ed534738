#include "core/model/ZKeptLayerFiles.h"

#include "core/files/FolderHandle.h"
#include "platform/ProcessHeap.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file's bytes read into values, at most `bytes` of them; the number read, -1 on an error.
qint64 readWhole(int descriptor, char* into, qint64 bytes)
{
    qint64 done = 0;
    while (done < bytes) {
        const ssize_t got = ::pread(descriptor, into + done, size_t(bytes - done), off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;  // shortened since it was measured
        done += got;
    }
    return done;
}

}  // namespace

// A layer of a large page or more lies in a block of large pages of its own: cells read at random
// from layers of millions of values otherwise miss the address translation cache at nearly every
// load, and the loads of a loop no longer overlap. Not a block of the heap: one the heap hands
// back after earlier work freed large blocks lies in 4 KB pages already, whatever it is advised.
// A block of its own also goes back to the system when its layer is forgotten.
ZKeptLayerFiles::Values ZKeptLayerFiles::allocateValues(size_t count)
{
    const size_t bytes = std::max<size_t>(count * sizeof(double), 1);
    if (bytes >= ProcessHeap::kLargePageBytes) {
        if (void* block = ProcessHeap::mapLargePageBlock(bytes))
            return Values(static_cast<double*>(block), FreeValues(bytes));
    }
    return Values(static_cast<double*>(std::malloc(bytes)));
}

void ZKeptLayerFiles::FreeValues::operator()(double* values) const
{
    if (mappedBytes > 0)
        ProcessHeap::unmapLargePageBlock(values, mappedBytes);
    else
        std::free(values);
}

size_t ZKeptLayerFiles::KeyHash::operator()(const QString& key) const
{
    return qHash(key);
}

const ZKeptLayerFiles::Layer* ZKeptLayerFiles::findKey(const QString& key, int layer) const
{
    const auto it = m_layers.find(key);
    if (it == m_layers.end())
        return nullptr;
    setLast(key, &it->second);
    return inLastLayers(layer);
}

void ZKeptLayerFiles::setLast(const QString& key, const Layers* layers) const
{
    m_lastKey = key;
    m_lastKeyLayers = layers;
    m_lastLayers = layers ? layers->data() : nullptr;
    m_lastLayerCount = layers ? unsigned(layers->size()) : 0;
    refreshFast();
}

void ZKeptLayerFiles::refreshFast() const
{
    const unsigned count = std::min(m_lastLayerCount, m_gridLayers);
    m_fastLayers.assign(count, FastLayer{});
    for (unsigned layer = 0; layer < count; ++layer) {
        const Layer& copy = m_lastLayers[layer];
        if (!copy.values)
            continue;
        const quint64 first = quint64(layer) * m_cellsPerLayer;
        m_fastLayers[layer].origin = quintptr(copy.values.get()) - quintptr(first * sizeof(double));
        m_fastLayers[layer].end = unsigned(first + quint64(std::min<qint64>(copy.count, m_cellsPerLayer)));
    }
    m_fastLayerCount = count;
}

void ZKeptLayerFiles::setGrid(qint64 cellsPerLayer, qint64 layers)
{
    // The fast path reads grids of two cells a layer or more whose every cell has an int index;
    // others (none at all among them) are left to the callers' slow paths.
    const bool readable = cellsPerLayer >= 2 && layers > 0 && cellsPerLayer <= std::numeric_limits<int>::max();
    m_cellsPerLayer = readable ? unsigned(cellsPerLayer) : 0;
    m_gridLayers = readable ? unsigned(std::min<qint64>(layers, (qint64(1) << 31) / cellsPerLayer)) : 0;
    m_layerReciprocal = readable ? reciprocal(m_cellsPerLayer) : 0;
    refreshFast();
}

ZKeptLayerFiles::Layer* ZKeptLayerFiles::findMutable(const QString& key, int layer)
{
    const auto it = m_layers.find(key);
    if (it == m_layers.end() || layer < 0 || layer >= int(it->second.size()))
        return nullptr;
    Layer& copy = it->second[size_t(layer)];
    return copy.values ? &copy : nullptr;
}

void ZKeptLayerFiles::release(Layer& copy)
{
    m_keptValues -= copy.count;
    copy = Layer{};
    const std::less<const Layer*> before;
    if (!before(&copy, m_lastLayers) && before(&copy, m_lastLayers + m_lastLayerCount))
        refreshFast();  // one of the last key's layers
}

void ZKeptLayerFiles::makeRoomFor(qint64 values)
{
    while (!m_order.empty() && m_keptValues + values > m_limit) {
        const auto [key, layer] = m_order.front();
        m_order.pop_front();
        if (Layer* copy = findMutable(key, layer))
            release(*copy);
    }
}

bool ZKeptLayerFiles::keep(const QString& key, int layer, const QString& path, const QString& within)
{
    if (layer < 0)
        return false;
    forget(key, layer);
    const QFileInfo file(path);
    const int descriptor = FolderHandle(file.path(), within).openFile(file.fileName(), O_RDONLY, true);
    if (descriptor < 0)
        return false;
    struct stat status {};
    Layer copy;
    qint64 bytes = -1;
    if (::fstat(descriptor, &status) == 0) {
        const qint64 count = qint64(status.st_size) / qint64(sizeof(double));
        makeRoomFor(count);  // before the new copy is made, so that old and new are not held at once
        copy.values = allocateValues(size_t(count));
        if (copy.values)
            bytes = readWhole(descriptor, reinterpret_cast<char*>(copy.values.get()), count * qint64(sizeof(double)));
    }
    ::close(descriptor);
    if (bytes < 0)
        return false;
    copy.count = bytes / qint64(sizeof(double));
    Layers& layers = m_layers[key];
    if (int(layers.size()) <= layer) {
        layers.resize(size_t(layer) + 1);
        if (&layers == m_lastKeyLayers)
            setLast(m_lastKey, &layers);  // the fast path reads the layers where they are now
    }
    layers[size_t(layer)] = std::move(copy);
    m_keptValues += layers[size_t(layer)].count;
    refreshFast();
    m_order.erase(std::remove(m_order.begin(), m_order.end(), std::make_pair(key, layer)), m_order.end());
    m_order.emplace_back(key, layer);
    return true;
}

void ZKeptLayerFiles::write(const QString& key, int layer, qint64 index, double value)
{
    Layer* copy = findMutable(key, layer);
    if (copy && index >= 0 && index < copy->count)
        copy->values[size_t(index)] = value;
}

void ZKeptLayerFiles::forget(const QString& key, int layer)
{
    if (Layer* copy = findMutable(key, layer))
        release(*copy);
}

void ZKeptLayerFiles::forgetKey(const QString& key)
{
    clearLast();  // before the layers it reads go
    for (auto it = m_layers.begin(); it != m_layers.end();) {
        if (it->first.compare(key, Qt::CaseInsensitive) == 0) {
            for (Layer& copy : it->second)
                release(copy);
            it = m_layers.erase(it);
        } else {
            ++it;
        }
    }
}

void ZKeptLayerFiles::forgetAll()
{
    m_layers.clear();
    m_order.clear();
    m_keptValues = 0;
    clearLast();
}

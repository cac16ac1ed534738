/*
 * Keeps one read-only descriptor for each opened key and layer and serves single values from it
 * with pread, which needs no seek and moves no file position. open() fills a slot, find() looks it
 * up for read(), and the close methods empty it. A one-entry cache remembers the layer list of the
 * last key found; the methods that erase map entries reset it, since it would otherwise point at a
 * destroyed list.
 */
#include "model/ZLayerFileHandles.h"

#include <QFile>
#include <QHash>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ZLayerFileHandles::~ZLayerFileHandles()
{
    closeAll();
}

size_t ZLayerFileHandles::KeyHash::operator()(const QString& key) const
{
    return qHash(key);
}

const ZLayerFileHandles::Handle* ZLayerFileHandles::find(const QString& key, int layer) const
{
    if (!m_lastLayers || key != m_lastKey) {
        const auto it = m_files.find(key);
        if (it == m_files.end())
            return nullptr;
        m_lastKey = key;
        // The pointer survives later insertions: an unordered_map does not move its elements when
        // it rehashes, so only erasing the entry ends it.
        m_lastLayers = &it->second;
    }
    if (layer < 0 || layer >= int(m_lastLayers->size()))
        return nullptr;
    const Handle& handle = (*m_lastLayers)[size_t(layer)];
    return handle.descriptor >= 0 ? &handle : nullptr;
}

bool ZLayerFileHandles::read(const QString& key, int layer, qint64 index, double& value, bool& open) const
{
    const Handle* handle = find(key, layer);
    open = handle != nullptr;
    if (!handle)
        return false;
    const qint64 offset = index * qint64(sizeof(double));
    // The size is the one taken when the file was opened. With 80 bytes, index 9 starts at 72 and
    // is read, while index 10 starts at 80 and is refused.
    if (index < 0 || offset >= handle->size)
        return false;
    double read = 0.0;
    if (::pread(handle->descriptor, &read, sizeof read, offset) != ssize_t(sizeof read))
        return false;
    value = read;
    return true;
}

bool ZLayerFileHandles::open(const QString& key, int layer, const QString& path)
{
    if (layer < 0)
        return false;
    close(key, layer);
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        ::close(descriptor);
        return false;
    }
    Layers& layers = m_files[key];
    if (int(layers.size()) <= layer)
        layers.resize(size_t(layer) + 1);
    layers[size_t(layer)] = Handle{descriptor, qint64(status.st_size)};
    return true;
}

void ZLayerFileHandles::close(const QString& key, int layer)
{
    const auto it = m_files.find(key);
    if (it == m_files.end() || layer < 0 || layer >= int(it->second.size()))
        return;
    Handle& handle = it->second[size_t(layer)];
    if (handle.descriptor >= 0)
        ::close(handle.descriptor);
    // The slot stays in the list with descriptor -1, so the other layers keep their positions.
    handle = Handle{};
}

void ZLayerFileHandles::closeHandles(Layers& layers)
{
    for (Handle& handle : layers)
        if (handle.descriptor >= 0)
            ::close(handle.descriptor);
    layers.clear();
}

void ZLayerFileHandles::closeKey(const QString& key)
{
    for (auto it = m_files.begin(); it != m_files.end();) {
        if (it->first.compare(key, Qt::CaseInsensitive) == 0) {
            closeHandles(it->second);
            it = m_files.erase(it);
        } else {
            ++it;
        }
    }
    m_lastLayers = nullptr;
}

void ZLayerFileHandles::closeAll()
{
    for (auto& entry : m_files)
        closeHandles(entry.second);
    m_files.clear();
    m_lastLayers = nullptr;
}

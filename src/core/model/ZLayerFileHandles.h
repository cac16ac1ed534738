#pragma once

#include <QString>

#include <unordered_map>
#include <vector>

// Open read handles of a model's per-layer working files, by array key and layer, so that single
// cell reads cost one positioned read. Whoever rewrites, removes or renames a file closes its
// handle first; a write in place through another descriptor is seen at once.
class ZLayerFileHandles
{
public:
    ZLayerFileHandles() = default;
    ~ZLayerFileHandles();
    ZLayerFileHandles(const ZLayerFileHandles&) = delete;
    ZLayerFileHandles& operator=(const ZLayerFileHandles&) = delete;

    // The double number `index` of the open file of key and layer. False when no file of that
    // key and layer is open (open is then false: the caller opens it) or when the file ends
    // before that value.
    bool read(const QString& key, int layer, qint64 index, double& value, bool& open) const;
    // Opens path for reading as the file of key and layer; false when it cannot be opened.
    bool open(const QString& key, int layer, const QString& path);

    void close(const QString& key, int layer);
    // Every layer of the keys equal to key, ignoring case.
    void closeKey(const QString& key);
    void closeAll();

private:
    struct Handle {
        int descriptor = -1;
        qint64 size = 0;
    };
    struct KeyHash {
        size_t operator()(const QString& key) const;
    };
    using Layers = std::vector<Handle>;

    const Handle* find(const QString& key, int layer) const;
    static void closeHandles(Layers& layers);

    std::unordered_map<QString, Layers, KeyHash> m_files;
    // The key read last and its layers: runs of reads of one array skip the hash.
    mutable QString m_lastKey;
    mutable const Layers* m_lastLayers = nullptr;
};

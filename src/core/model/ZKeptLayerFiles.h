#pragma once

#include <QString>

#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

// The values of a model's per-layer working files, kept in memory by array key and layer from the
// first read of one of their cells, so that a single cell read is a load from memory. A kept
// layer is the program's own copy, not a mapping of the file: a file shortened, replaced or
// removed by someone else can neither fault a read nor change what the copy holds. Whoever
// rewrites, removes or renames a file forgets its copy first; whoever writes a cell into a file
// writes it into the copy too.
//
// At most `limit` values are kept; the layers kept longest make room for a new one, which is
// kept whatever its size.
class ZKeptLayerFiles
{
public:
    ZKeptLayerFiles() = default;
    ZKeptLayerFiles(const ZKeptLayerFiles&) = delete;
    ZKeptLayerFiles& operator=(const ZKeptLayerFiles&) = delete;

    // The double number `index` of the kept layer of key. False when that layer is not kept
    // (kept is then false: the caller keeps it) or when its file ended before that value.
    bool read(const QString& key, int layer, qint64 index, double& value, bool& kept) const
    {
        const Layer* copy = find(key, layer);
        kept = copy != nullptr;
        if (!copy || index < 0 || index >= copy->count)
            return false;
        value = copy->values[size_t(index)];
        return true;
    }
    // The cell `index3D` of the grid set last (setGrid), in its layer `layer`, when key is the
    // very string read last (shares its text); false when it is not or when read() would give
    // none. An identity test, one multiplication for the layer, two index tests and the loads,
    // for the callers' fast paths: a layer not kept ends where it begins, a negative index is a
    // layer beyond the grid, and the 3-D index itself finds the value in its layer's copy.
    bool cellValue(const QString& key, int index3D, unsigned& layer, double& value) const
    {
        if (!key.isSharedWith(m_lastKey))
            return false;
        const unsigned index = unsigned(index3D);
        layer = layerOf(index, m_layerReciprocal);
        if (layer >= m_fastLayerCount)
            return false;
        const FastLayer& fast = m_fastLayers[layer];
        if (index >= fast.end)
            return false;
        std::memcpy(&value, reinterpret_cast<const char*>(fast.origin + quintptr(index) * sizeof(double)), sizeof value);
        return true;
    }
    // The grid the 3-D indexes of cellValue count in: cells a layer and layers. Whoever changes
    // the grid's size sets it again; without a grid (0) cellValue gives nothing.
    void setGrid(qint64 cellsPerLayer, qint64 layers);
    unsigned cellsPerLayer() const { return m_cellsPerLayer; }

    // index / cellsPerLayer without a division, from reciprocal(cellsPerLayer): the high half of
    // the index's product with it, exact for every 32-bit index and cellsPerLayer >= 2. A
    // division by a number known only at run time costs more than the load it finds.
    static quint64 reciprocal(unsigned cellsPerLayer) { return std::numeric_limits<quint64>::max() / cellsPerLayer + 1; }
    static unsigned layerOf(unsigned index, quint64 reciprocal)
    {
        return unsigned((static_cast<unsigned __int128>(index) * reciprocal) >> 64);
    }
    // Reads the file at path whole and keeps its doubles as the layer of key (a trailing part of
    // a double is left out); false, and nothing kept, when it cannot be opened or read, or is not
    // a regular file of that one name (no link, no other name) in a folder inside `within`.
    bool keep(const QString& key, int layer, const QString& path, const QString& within = QString());
    // A value written into the layer's file at `index`: a kept copy that reaches that far takes it.
    void write(const QString& key, int layer, qint64 index, double value);

    void forget(const QString& key, int layer);
    // Every layer of the keys equal to key, ignoring case.
    void forgetKey(const QString& key);
    void forgetAll();

    void setLimit(qint64 values) { m_limit = values; }

    // Whether two keys are the same text, decided inline: the same shared text, or texts of one
    // length and the same characters. Cell reads compare keys once a cell, and a call into the
    // string library for each costs more than the cell's load from memory.
    static bool sameKey(const QString& a, const QString& b) { return a.isSharedWith(b) || (a.size() == b.size() && a == b); }
    qint64 keptValues() const { return m_keptValues; }

private:
    struct FreeValues {
        FreeValues() : mappedBytes(0) {}
        explicit FreeValues(size_t mapped) : mappedBytes(mapped) {}
        void operator()(double* values) const;
        // The bytes asked of a block of large pages of its own; 0 for a block of the heap.
        size_t mappedBytes;
    };
    using Values = std::unique_ptr<double[], FreeValues>;
    static Values allocateValues(size_t count);
    struct Layer {
        Values values;
        qint64 count = 0;
    };
    struct KeyHash {
        size_t operator()(const QString& key) const;
    };
    using Layers = std::vector<Layer>;

    const Layer* find(const QString& key, int layer) const
    {
        if (!m_lastKeyLayers || !sameKey(key, m_lastKey))
            return findKey(key, layer);
        if (!key.isSharedWith(m_lastKey))
            m_lastKey = key;  // the next read of this string takes the fast path
        return inLastLayers(layer);
    }
    const Layer* inLastLayers(int layer) const
    {
        if (unsigned(layer) >= m_lastLayerCount)
            return nullptr;
        const Layer& copy = m_lastLayers[unsigned(layer)];
        return copy.values ? &copy : nullptr;
    }
    // The key read last becomes key, with its layers (null: none).
    void setLast(const QString& key, const Layers* layers) const;
    void clearLast() const { setLast(QString(), nullptr); }
    const Layer* findKey(const QString& key, int layer) const;
    Layer* findMutable(const QString& key, int layer);
    void release(Layer& copy);
    void makeRoomFor(qint64 values);

    std::unordered_map<QString, Layers, KeyHash> m_layers;
    // The layers in the order they were kept, the oldest first (entries of forgotten layers
    // are passed over).
    std::deque<std::pair<QString, int>> m_order;
    qint64 m_keptValues = 0;
    qint64 m_limit = 0;
    // The key read last and its layers, and those layers' values and number as the fast path
    // reads them: runs of reads of one array skip the hash. Kept in step whenever that key's
    // layers are resized or erased.
    mutable QString m_lastKey;
    mutable const Layers* m_lastKeyLayers = nullptr;
    mutable const Layer* m_lastLayers = nullptr;
    mutable unsigned m_lastLayerCount = 0;
    // The grid of cellValue: its cells a layer, the layers its indexes reach and the reciprocal
    // of the cells a layer. The last key's layers among them as cellValue reads them: where 3-D
    // index 0 would lie in the layer's copy (the copy's address less the layer's first index,
    // as a number) and the 3-D index its values end at. Made again whenever the last key, its
    // layers or the grid change (refreshFast).
    struct FastLayer {
        quintptr origin = 0;
        unsigned end = 0;
    };
    void refreshFast() const;
    unsigned m_cellsPerLayer = 0;
    unsigned m_gridLayers = 0;
    quint64 m_layerReciprocal = 0;
    mutable std::vector<FastLayer> m_fastLayers;
    mutable unsigned m_fastLayerCount = 0;
};

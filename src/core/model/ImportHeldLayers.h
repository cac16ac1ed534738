#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

// The layer arrays of the model's "ModelData" rows that an import has just stored and its checks
// read again (IBOUND, the tops and bottoms), held from their storing to the end of the import's
// basic files: the checks take the values the import holds rather than the rows inflated again,
// bit for bit the values the rows give (a row keeps each double's own bytes). A layer not held
// is read from its row. The lists share the import's own; once its lists are gone they hold at
// most kMostHeldValues values (or the count given), past which nothing more is held.
class ImportHeldLayers
{
public:
    // Three arrays of a grid of 4 million cells: the memory (96 MB) a large import's own
    // arrays take anyway.
    static constexpr qint64 kMostHeldValues = 12 * 1000 * 1000;

    explicit ImportHeldLayers(qint64 mostValues = kMostHeldValues) : m_mostValues(mostValues) {}

    // Holds the values just stored as the layer's row of that name.
    void hold(const QString& name, int layer, const QList<double>& values);
    // The layer's values, held or else read from the model's row; false when neither has them.
    bool read(const QString& modelId, const QString& name, int layer, QList<double>& values) const;
    bool holds(const QString& name, int layer) const;
    void release();

private:
    QHash<QPair<QString, int>, QList<double>> m_layers;
    qint64 m_mostValues;
    qint64 m_values = 0;
};

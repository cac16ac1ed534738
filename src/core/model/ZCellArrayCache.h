#pragma once

#include <QHash>
#include <QList>
#include <QString>

// Per-layer cell arrays of one model (tops, bottoms, IBOUND ...) as read from the project
// database, kept only while the database file is unchanged. SQLite moves the file change counter
// in the header (bytes 24 to 27) with every committed write, whoever makes it, so a write through
// any connection empties the cache before the next look-up.
class ZCellArrayCache
{
public:
    // The stored array of that name and layer (period and species -1) in out (a shared copy);
    // false when there is no such array or it does not hold `count` values.
    bool layerArray(const QString& modelId, const QString& name, int layer, int count, QList<double>& out);
    void clear();

private:
    struct Entry
    {
        bool usable = false;
        QList<double> values;
    };

    // Empties the cache when the file is another one or has changed; false when the file's state
    // cannot be read (nothing is then kept).
    bool checkDatabase(const QString& path);

    static constexpr int kMaxArrays = 16;
    QString m_path;
    QByteArray m_fileState;
    QHash<QString, Entry> m_arrays;
};

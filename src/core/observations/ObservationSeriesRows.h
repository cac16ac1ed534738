#pragma once

#include "core/model/ChunkedRows.h"
#include "core/observations/TimeValue.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

// The stored rows of one series of an observation point in the project's ModelData table:
// "<key>_Bin_<point id>_<chunk>" without a species, "<key>_Bin_<point id>_<species id>_<chunk>"
// with one. Rows are found by their literal names (never by a pattern), so the series of one
// species, or the series without species, never reach the rows of another.
class ObservationSeriesRows
{
public:
    static constexpr int kChunkSize = ChunkedRows::kChunkSize;  // values per row

    ObservationSeriesRows(const QString& modelId, const QString& key, const QString& pointId,
                          const QString& speciesId);

    // Every point's series of a key without species, read in one query: by point id as the rows
    // name it (upper case), the chunks of each in chunk order.
    static QHash<QString, QList<TimeValue>> readEveryPoint(const QString& modelId, const QString& key);
    // The points (ids as the rows name them) with rows of a key without species.
    static QSet<QString> pointsWithRows(const QString& modelId, const QString& key);

    QString chunkName(int chunk) const;
    QList<TimeValue> read() const;
    // Replaces the stored chunks by those of values in one transaction; false, with the stored
    // rows as they were, when a row cannot be written.
    bool write(const QList<TimeValue>& values) const;
    // Deletes the series' rows; with everySpecies the rows of every species of the point as well.
    bool remove(bool everySpecies) const;

private:
    // The stored rows of the series (with everySpecies also those of any species), by chunk number.
    QList<ChunkedRows::StoredChunk> storedChunks(bool everySpecies) const;

    ChunkedRows m_rows;  // "<key>_Bin_<point id>_" (and "<species id>_"), as stored (upper case)
};

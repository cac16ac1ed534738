/*
 * Stores and reads a point's time series as numbered chunks through ChunkedRows, with the row
 * naming kept in two helpers. seriesPrefix builds the fixed front of a row name, and
 * splitPointChunk takes the rest apart again. The static functions scan the rows of a key across
 * points, while an instance is bound to one series by the prefix its constructor gives to m_rows.
 * TimeValue turns the values into bytes and back.
 */
#include "core/observations/ObservationSeriesRows.h"

#include <QMap>
#include <QRegularExpression>

#include <algorithm>

namespace {

QString seriesPrefix(const QString& key, const QString& pointId, const QString& speciesId)
{
    QString prefix = key + QStringLiteral("_Bin_") + pointId + QLatin1Char('_');
    if (!speciesId.isEmpty())
        prefix += speciesId + QLatin1Char('_');
    return prefix;
}

// "<point id>_<chunk>" split into the point id and the chunk number; false for another row.
bool splitPointChunk(const QString& rest, QString* pointId, int* chunk)
{
    // Cutting at the last '_' lets a point id contain underscores itself: "A_B_3" gives "A_B" and
    // 3. A missing id ("_3") or a missing number ("A_") is refused.
    const int cut = rest.lastIndexOf(QLatin1Char('_'));
    if (cut <= 0 || cut == rest.size() - 1)
        return false;
    const QStringRef digits = rest.midRef(cut + 1);
    if (!std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c >= '0' && c <= '9'; }))
        return false;
    *pointId = rest.left(cut);
    *chunk = digits.toInt();
    return true;
}

}  // namespace

QHash<QString, QList<TimeValue>> ObservationSeriesRows::readEveryPoint(const QString& modelId, const QString& key)
{
    // The inner QMap sorts by chunk number, so chunk 10 follows chunk 2 whatever order the rows
    // arrive in.
    QHash<QString, QMap<int, QByteArray>> chunks;
    // With empty ids the prefix for a key K is "K_Bin__"; chopping one '_' leaves "K_Bin_", so the
    // rest handed to the visitor starts at the point id.
    ChunkedRows(modelId, seriesPrefix(key, QString(), QString()).chopped(1)).visitEveryRow(
        [&](const QString& rest, const QByteArray& bytes) {
            QString pointId;
            int chunk = 0;
            if (splitPointChunk(rest, &pointId, &chunk))
                chunks[pointId].insert(chunk, bytes);
        });
    QHash<QString, QList<TimeValue>> series;
    for (auto point = chunks.cbegin(); point != chunks.cend(); ++point) {
        QList<TimeValue>& values = series[point.key()];
        for (const QByteArray& bytes : point.value())
            values.append(TimeValue::decodeSeries(bytes));
    }
    return series;
}

QSet<QString> ObservationSeriesRows::pointsWithRows(const QString& modelId, const QString& key)
{
    const QString prefix = seriesPrefix(key, QString(), QString()).chopped(1);
    const auto chunkOf = [](const QString& rest) {
        QString pointId;
        int chunk = -1;
        return splitPointChunk(rest, &pointId, &chunk) ? chunk : -1;
    };
    QSet<QString> points;
    for (const ChunkedRows::StoredChunk& row : ChunkedRows(modelId, prefix).stored(chunkOf)) {
        QString pointId;
        int chunk = -1;
        if (splitPointChunk(row.name.mid(prefix.size()), &pointId, &chunk))
            points.insert(pointId);
    }
    return points;
}

ObservationSeriesRows::ObservationSeriesRows(const QString& modelId, const QString& key, const QString& pointId,
                                             const QString& speciesId)
    : m_rows(modelId, seriesPrefix(key, pointId, speciesId))
{
}

QString ObservationSeriesRows::chunkName(int chunk) const
{
    return m_rows.chunkName(chunk);
}

QList<ChunkedRows::StoredChunk> ObservationSeriesRows::storedChunks(bool everySpecies) const
{
    if (!everySpecies)
        return m_rows.stored();
    // A rest of "7" is chunk 7 of the series itself and "S_2" is chunk 2 of a species S; -1 marks
    // a name of neither form.
    return m_rows.stored([](const QString& rest) {
        static const QRegularExpression ownChunk(QStringLiteral("^\\d+$"));
        static const QRegularExpression speciesChunk(QStringLiteral("^.+_(\\d+)$"));
        if (ownChunk.match(rest).hasMatch())
            return rest.toInt();
        const QRegularExpressionMatch m = speciesChunk.match(rest);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    });
}

QList<TimeValue> ObservationSeriesRows::read() const
{
    QList<TimeValue> values;
    for (const QByteArray& bytes : m_rows.read())
        values.append(TimeValue::decodeSeries(bytes));
    return values;
}

bool ObservationSeriesRows::write(const QList<TimeValue>& values) const
{
    QList<QByteArray> chunks;
    // mid() cuts the last chunk short: 2 * kChunkSize + 1 values make three chunks, the last with
    // one value. An empty series makes none.
    for (int first = 0; first < values.size(); first += kChunkSize)
        chunks.append(TimeValue::encodeSeries(values.mid(first, kChunkSize)));
    return m_rows.replace(chunks);
}

bool ObservationSeriesRows::remove(bool everySpecies) const
{
    return m_rows.remove(storedChunks(everySpecies));
}

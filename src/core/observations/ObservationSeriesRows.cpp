#include "observations/ObservationSeriesRows.h"

#include <QRegularExpression>

namespace {

QString seriesPrefix(const QString& key, const QString& pointId, const QString& speciesId)
{
    QString prefix = key + QStringLiteral("_Bin_") + pointId + QLatin1Char('_');
    if (!speciesId.isEmpty())
        prefix += speciesId + QLatin1Char('_');
    return prefix;
}

}  // namespace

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
    for (int first = 0; first < values.size(); first += kChunkSize)
        chunks.append(TimeValue::encodeSeries(values.mid(first, kChunkSize)));
    return m_rows.replace(chunks);
}

bool ObservationSeriesRows::remove(bool everySpecies) const
{
    return m_rows.remove(storedChunks(everySpecies));
}

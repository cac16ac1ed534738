/*
 * Keeps the four record sets of an instance in the model's database and fills three of them from
 * MODPATH's output files. Sets are stored as numbered chunks by saveChunks and read back by
 * loadChunks. For the outputs, ReadResults runs three readers: each picks its values from a line
 * into OutputValues, recordFromOutput turns them into a cell, coordinates and times, and
 * takeStartingIdentity adds the key and colour of the starting particle with the same number.
 * Particles must therefore be loaded, with the numbers they had when the run's input was written,
 * before outputs are read. A refused number leaves a reader as a ModflowReadError, which
 * ReadResults catches; a direct caller has to handle it.
 */
#include "core/modpath/ZModflowPathline.h"

#include "core/model/ZFDModel.h"
#include "core/values/GuidKey.h"
#include "core/interaction/UserInteraction.h"
#include "core/values/ValueTypeStreams.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/packages/base/ZModflowFlowPackage.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTextStream>

#include <cmath>
#include <limits>

namespace {

const QString kPathlineTable = QStringLiteral("ModelData");

// The values of an output line: separated by one comma or white space, empty parts dropped.
QStringList valuesOf(const QString& line)
{
    // Each comma or blank splits on its own, so "1, 2" gives "1", an empty part and "2", and the
    // empty part is dropped. An empty field between two commas disappears too, which moves the
    // later values one place to the left.
    static const QRegularExpression separator(QStringLiteral("[,\\s]"));
    return line.split(separator, Qt::SkipEmptyParts);
}

// A whole-number value (a particle, cell or status number, a count); anything else is refused,
// naming the line.
int intAt(const ModflowInputReader& reader, const QStringList& values, int i, const char* what)
{
    return reader.integer(values.value(i), QLatin1String(what));
}

// A value that is no number reads as 0; NaN and infinity read as NaN, and the record holding them
// is passed over.
double realAt(const QStringList& values, int i)
{
    // A position past the end of the list gives an empty text and so reads as 0 as well. The
    // callers check the number of values first, so that a short line is not taken for zeros.
    const double value = values.value(i).toDouble();
    return std::isfinite(value) ? value : std::numeric_limits<double>::quiet_NaN();
}

// An output line (empty at the end); a line longer than the input reader's longest is refused, so
// a file without line ends is never read whole.
QString outputLine(ModflowInputReader& reader)
{
    QString line;
    reader.next(line);
    return line;
}

ZPoint3D localAt(const QStringList& values, int first)
{
    return ZPoint3D(realAt(values, first), realAt(values, first + 1), realAt(values, first + 2));
}

void skipLines(ModflowInputReader& reader, int count)
{
    // The end of the file stops the loop, so a count larger than the file, such as a group count
    // read from it, does no harm. A count of 0 or less skips nothing.
    for (int i = 0; i < count && !reader.stream().atEnd(); ++i)
        outputLine(reader);
}

// The rows of a set: "<set>_bin_<id>_<chunk>".
QString chunkPrefix(const QString& setName, const QString& id)
{
    // The closing underscore keeps ids apart that begin alike: "Particles_bin_AB1_" does not match
    // the rows of an instance AB12, which begin "Particles_bin_AB12_".
    return QStringLiteral("%1_bin_%2_").arg(setName, id);
}

// The time marks of one starting particle share its m_id, so under that key only the last would
// survive loading; each gets a new key instead. The other particle sets hold one record per m_id.
QString keyOfLoaded(const QString& setName, const Particle& particle)
{
    return setName == QLatin1String("TimeMarks") ? createGuidKey() : particle.m_id;
}

// A pathline without vertices has no key; loadChunks passes over records with an empty key.
QString keyOfLoaded(const QString&, const Pathline& pathline)
{
    return pathline.vertices.isEmpty() ? QString() : pathline.vertices.first().m_id;
}

// Replaces the set's rows by chunks of the records in key order, all in one transaction.
template <class Record>
bool saveChunks(const QString& modelId, const QString& prefix, const QMap<QString, Record>& records)
{
    // Opened before the old rows are deleted, so that the deletion and the new rows take effect
    // together. Each early return below leaves without the commit, and the old rows stay.
    ZModflowFlowPackage::CellRowsTransaction transaction;
    if (!ModelDataStore::deleteModelDataByPrefix(modelId, kPathlineTable, prefix))
        return false;
    QList<Record> chunk;
    int chunkNumber = 0;
    // Emptying the chunk and raising the number here keeps the row numbers free of gaps, which
    // loadChunks relies on. 45000 records give rows 0 and 1 with 20000 each and row 2 with 5000;
    // exactly 40000 leave nothing for the write after the loop. An empty set writes no row, so its
    // old rows just go.
    const auto writeChunk = [&] {
        QByteArray bytes;
        XDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << chunk;
        chunk.clear();
        return ModelDataStore::writeByteArrayGlobal(modelId, kPathlineTable, prefix + QString::number(chunkNumber++), bytes);
    };
    for (const Record& record : records) {
        chunk.append(record);
        if (chunk.size() == ZModflowPathline::ChunkSize && !writeChunk())
            return false;
    }
    if (!chunk.isEmpty() && !writeChunk())
        return false;
    return transaction.commit();
}

template <class Record>
bool loadChunks(const QString& modelId, const QString& setName, const QString& prefix, QMap<QString, Record>& records)
{
    // The number of rows stands for the highest chunk number plus one, as saveChunks counts from 0
    // without gaps. With no rows the function returns before clearing the map, so the caller's
    // records stay.
    const int count = ModelDataStore::countModelDataByPrefix(modelId, kPathlineTable, prefix);
    if (count <= 0)
        return false;
    UserInteraction::current().statusNote(setName);
    records.clear();
    for (int k = 0; k < count; ++k) {
        QByteArray bytes;
        // A row that cannot be read is passed over and the rest still load, so a true result means
        // that stored rows were found, not that each was read.
        if (!ModelDataStore::readByteArrayGlobal(modelId, kPathlineTable, prefix + QString::number(k), bytes))
            continue;
        XDataStream stream(bytes);
        QList<Record> chunk;
        stream >> chunk;
        for (const Record& record : chunk) {
            const QString key = keyOfLoaded(setName, record);
            if (!key.isEmpty())
                records.insert(key, record);
        }
    }
    return true;
}

}  // namespace

// ---- Stored record sets ----

bool ZModflowPathline::SaveParticleMap(const QString& setName, const QMap<QString, Particle>& particles)
{
    return model && saveChunks(modelObject()->m_id, chunkPrefix(setName, m_id), particles);
}

bool ZModflowPathline::SavePathlines(const QMap<QString, Pathline>& pathlines)
{
    return model && saveChunks(modelObject()->m_id, chunkPrefix(QStringLiteral("Pathlines"), m_id), pathlines);
}

bool ZModflowPathline::LoadParticleMap(const QString& setName, QMap<QString, Particle>& particles)
{
    return model && loadChunks(modelObject()->m_id, setName, chunkPrefix(setName, m_id), particles);
}

bool ZModflowPathline::LoadPathlines()
{
    const QString setName = QStringLiteral("Pathlines");
    return model && loadChunks(modelObject()->m_id, setName, chunkPrefix(setName, m_id), Pathlines);
}

// The call stands to the left of "&& stored" so that a set is still written after an earlier one
// failed. Each set has a transaction of its own: a false result can mean that some sets are new in
// the database and others old.
bool ZModflowPathline::storeRecordSets()
{
    bool stored = SavePathlines(Pathlines);
    stored = SaveParticleMap(QStringLiteral("Particles"), Particles) && stored;
    stored = SaveParticleMap(QStringLiteral("TimeMarks"), TimeMarks) && stored;
    stored = SaveParticleMap(QStringLiteral("EndPoints"), EndPoints) && stored;
    return stored;
}

// The results are not needed: a set without stored rows leaves its map alone, which keeps records
// that readXML took from an older document.
void ZModflowPathline::loadRecordSets()
{
    LoadPathlines();
    LoadParticleMap(QStringLiteral("Particles"), Particles);
    LoadParticleMap(QStringLiteral("TimeMarks"), TimeMarks);
    LoadParticleMap(QStringLiteral("EndPoints"), EndPoints);
}

// ---- MODPATH 7 outputs ----

namespace {

// The key of the first starting particle, in key order, of each particle number.
QHash<int, QString> startingKeys(const QMap<QString, Particle>& particles)
{
    QHash<int, QString> keys;
    for (auto it = particles.cbegin(); it != particles.cend(); ++it)
        if (!keys.contains(it->particleID))
            keys.insert(it->particleID, it.key());
    return keys;
}

// An output file of the instance opened for reading; null when it is missing.
std::unique_ptr<QFile> openOutput(const QString& path)
{
    // Any failure to open gives null, not just a missing file. The readers then leave their set
    // empty and no refusal is reported.
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Text))
        return nullptr;
    return file;
}

}  // namespace

QStringList ZModflowPathline::outputFiles() const
{
    QStringList paths;
    for (const char* suffix : {".pathline", ".endpoint", ".timeseries"})
        paths << instanceFilePath(QLatin1String(suffix));
    return paths;
}

void ZModflowPathline::dropResults()
{
    for (const QString& path : outputFiles())
        QFile::remove(path);
    // The files are removed in any case, but the changed flag goes up only when a set held
    // records. That flag makes writeXML replace the stored rows; without it the dropped records
    // would come back at the next load.
    if (Pathlines.isEmpty() && EndPoints.isEmpty() && TimeMarks.isEmpty())
        return;
    Pathlines.clear();
    EndPoints.clear();
    TimeMarks.clear();
    m_bChanged = true;
}

QStringList ZModflowPathline::ReadResults()
{
    QStringList refusals;
    // A refusal can come in the middle of a file, when part of the set is already filled, so the
    // set is cleared to leave no partial result. The other files are still read: a bad pathline
    // file does not cost the end points.
    const auto read = [&](void (ZModflowPathline::*reader)(), auto& set) {
        try {
            (this->*reader)();
        } catch (const ModflowReadError& error) {
            set.clear();
            refusals << error.message();
        }
    };
    read(&ZModflowPathline::ReadPathlineFile, Pathlines);
    read(&ZModflowPathline::ReadEndPointFile, EndPoints);
    read(&ZModflowPathline::ReadTimeSeriesFile, TimeMarks);
    return refusals;
}

// All checks come before the first assignment, so a refused record is left as it was passed in.
// This is also where the NaN values from realAt are stopped. Valid cell numbers run from 1 to
// columns x rows x layers, for example 1 to 100 in a grid of 10 x 5 x 2; the product is formed in
// 64 bits so that a large grid cannot overflow it.
bool ZModflowPathline::recordFromOutput(const OutputValues& v, Particle& record) const
{
    if (!model || !grid()->discretization)
        return false;
    if (!std::isfinite(v.trackingTime) || !std::isfinite(v.globalZ) || !std::isfinite(v.local.x) ||
        !std::isfinite(v.local.y) || !std::isfinite(v.local.z))
        return false;
    int columns = 0, rows = 0, layers = 0;
    grid()->GetModelSize(columns, rows, layers);
    // A cell outside the grid would give indices that no cell look-up may see.
    if (v.cellNumber < 1 || qint64(v.cellNumber) > qint64(columns) * rows * layers)
        return false;
    ZModflowDiscretization* dis = grid()->discretization;
    int column = 0, row = 0, layer = 0;
    // MODPATH counts cells from 1 and the grid look-up from 0, so cell 1 is passed as 0.
    grid()->GetColumnRowLayer(column, row, layer, v.cellNumber - 1);
    record.cell = ZCell3D(column, row, layer);
    record.particleID = v.particleNumber;
    record.local = v.local;
    record.trackingTime = v.trackingTime;
    record.status = v.status;
    record.trackingDirection = trackingDirection;
    // Tracking time grows in either direction, while model time falls when tracking backward: with
    // a reference time of 100, a tracking time of 30 means 130 forward and 70 backward.
    record.elapsedTime = trackingDirection == 0 ? ReferenceTime + v.trackingTime : ReferenceTime - v.trackingTime;
    ZPoint2D gridPoint;
    if (dis->GetLocalPoint(column, row, v.local.x, v.local.y, gridPoint))
        record.gridcoord = gridPoint;
    // x and y are worked out from the cell and the local position; z is the value from the file.
    const ZPoint2D modelPoint = dis->GetPointInCell(column, row, v.local.x, v.local.y);
    record.global = ZPoint3D(modelPoint.x, modelPoint.y, v.globalZ);
    return true;
}

// The record keeps its own key, colour, tag and release time when no starting particle fits. The
// key is what the sets are ordered by, so this must run before a record is stored.
void ZModflowPathline::takeStartingIdentity(Particle& record, const QString& startingKey) const
{
    const auto start = Particles.constFind(startingKey);
    if (startingKey.isEmpty() || start == Particles.cend())
        return;
    record.color = start->color;
    record.m_id = start->m_id;
    record.releaseElapsedTime = start->releaseElapsedTime;
    record.tag = start->tag;
}

// After three heading lines the file consists of blocks: a line with the particle number as third
// value and the number of points as fourth, then one line per point. "1 1 7 120" announces 120
// points of particle 7.
void ZModflowPathline::ReadPathlineFile()
{
    Pathlines.clear();
    auto file = openOutput(instanceFilePath(QStringLiteral(".pathline")));
    if (!file)
        return;
    const QHash<int, QString> starts = startingKeys(Particles);
    QTextStream in(file.get());
    ModflowInputReader reader(in);
    skipLines(reader, 3);
    while (!in.atEnd()) {
        const QStringList header = valuesOf(outputLine(reader));
        if (header.size() < 4)
            continue;
        const int particleNumber = intAt(reader, header, 2, "the particle number");
        const int pointCount = intAt(reader, header, 3, "the number of points");
        const QString startingKey = starts.value(particleNumber);
        // A short or refused line still counts as one of the announced points, which keeps the
        // loop in step with the next block's heading.
        for (int i = 0; i < pointCount && !in.atEnd(); ++i) {
            const QStringList values = valuesOf(outputLine(reader));
            if (values.size() < 11)
                continue;
            OutputValues v;
            v.cellNumber = intAt(reader, values, 0, "the cell number");
            v.particleNumber = particleNumber;
            v.trackingTime = realAt(values, 4);
            v.local = localAt(values, 5);
            v.globalZ = realAt(values, 3);
            Particle point;
            if (!recordFromOutput(v, point))
                continue;
            takeStartingIdentity(point, startingKey);
            // The z that MODPATH worked out for the block's first point becomes the z of the
            // starting point. The test for the key matters because operator[] on a QMap would
            // insert an empty particle under an unknown one.
            if (i == 0 && Particles.contains(startingKey))
                Particles[startingKey].global.z = v.globalZ;
            // A particle's track may come in several blocks; later points join the pathline
            // already begun under the same key.
            auto pathline = Pathlines.find(point.m_id);
            if (pathline != Pathlines.end()) {
                pathline->vertices.append(point);
                continue;
            }
            Pathline fresh;
            fresh.particleID = particleNumber;
            fresh.vertices.append(point);
            Pathlines.insert(point.m_id, fresh);
        }
    }
    // Done once at the end, when the pathlines have all their vertices.
    for (Pathline& pathline : Pathlines)
        pathline.updateBounds();
}

// The length of a line is checked before parse sees it, so minimumValues must be larger than the
// highest position parse reads: 26 for position 23 in the end-point file, 14 for position 12 in
// the time series. A refusal thrown by parse ends the loop and goes on to the caller.
void ZModflowPathline::readPointRecords(ModflowInputReader& reader, int minimumValues,
                                        const std::function<OutputValues(const QStringList&)>& parse,
                                        const std::function<void(const Particle&)>& store) const
{
    const QHash<int, QString> starts = startingKeys(Particles);
    while (!reader.stream().atEnd()) {
        const QStringList values = valuesOf(outputLine(reader));
        if (values.size() < minimumValues)
            continue;
        const OutputValues v = parse(values);
        Particle record;
        if (!recordFromOutput(v, record))
            continue;
        takeStartingIdentity(record, starts.value(v.particleNumber));
        store(record);
    }
}

void ZModflowPathline::ReadEndPointFile()
{
    EndPoints.clear();
    auto file = openOutput(instanceFilePath(QStringLiteral(".endpoint")));
    if (!file)
        return;
    QTextStream in(file.get());
    ModflowInputReader reader(in);
    skipLines(reader, 3);
    // The heading's length depends on this count: with one group it is 3 + 1 + 1 + 1 = 6 lines,
    // and the records start on the seventh.
    const int groupCount = intAt(reader, valuesOf(outputLine(reader)), 0, "the number of particle groups");
    skipLines(reader, groupCount);  // the group names, then "END HEADER"
    skipLines(reader, 1);
    // An end-point line holds the start and the end of a track; the time, cell and position taken
    // here are those of the end.
    const auto parse = [&reader](const QStringList& values) {
        OutputValues v;
        v.particleNumber = intAt(reader, values, 2, "the particle number");
        v.status = intAt(reader, values, 3, "the status");
        v.trackingTime = realAt(values, 5);
        v.cellNumber = intAt(reader, values, 16, "the cell number");
        v.local = localAt(values, 18);
        v.globalZ = realAt(values, 23);
        return v;
    };
    // Stored under the starting particle's key, so a second record for the same particle would
    // replace the first.
    readPointRecords(reader, 26, parse, [this](const Particle& endPoint) { EndPoints.insert(endPoint.m_id, endPoint); });
}

void ZModflowPathline::ReadTimeSeriesFile()
{
    TimeMarks.clear();
    auto file = openOutput(instanceFilePath(QStringLiteral(".timeseries")));
    if (!file)
        return;
    QTextStream in(file.get());
    ModflowInputReader reader(in);
    skipLines(reader, 3);
    // No status is read from a time-series line, so the status of a mark stays 0.
    const auto parse = [&reader](const QStringList& values) {
        OutputValues v;
        v.trackingTime = realAt(values, 2);
        v.particleNumber = intAt(reader, values, 5, "the particle number");
        v.cellNumber = intAt(reader, values, 6, "the cell number");
        v.local = localAt(values, 7);
        v.globalZ = realAt(values, 12);
        return v;
    };
    // A starting particle has one mark per time point, all with its m_id, so each is stored under
    // a new key.
    readPointRecords(reader, 14, parse, [this](const Particle& mark) { TimeMarks.insert(createGuidKey(), mark); });
}

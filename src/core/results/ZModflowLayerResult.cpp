/*
 * Serves layer values at a date from an index of the file's records. The date-based requests first
 * call ScanFile, which walks the file again only when its stamp changed, then turn the date into a
 * simulation time and look up the layer's records on either side of it. A single record is
 * returned as read, two are interpolated cell by cell. Index entries count periods, steps and
 * layers from 1, callers from 0. Sections, all-layer arrays and ranges are built on
 * GetLayerValues.
 */
#include "core/results/ZModflowLayerResult.h"

#include "core/values/ValueFunctions.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/results/ModflowLayerRecordFile.h"

#include <algorithm>

ZModflowLayerResult::ZModflowLayerResult(const ModelGrid* grid)
    : m_grid(grid)
{
}

ZModflowLayerResult::~ZModflowLayerResult() = default;

void ZModflowLayerResult::setFilePath(const QString& path)
{
    if (path == m_path)
        return;
    m_path = path;
    clearIndex();
}

void ZModflowLayerResult::clearIndex()
{
    // Resetting the stamp together with the index makes the next ScanFile walk the file even if it
    // has not changed; messages stay until that walk replaces them.
    m_index.clear();
    m_indexed = ResultFileStamp();
    m_sharedFile.reset();  // the file may be another one now
}

void ZModflowLayerResult::clearData()
{
    std::vector<float>().swap(m_allLayers);
}

// Without a grid the sizes are -1, so a check such as layer >= layers() turns down every index
// from 0 up.
int ZModflowLayerResult::columns() const { return m_grid ? m_grid->GetNumberOfColumns() : -1; }
int ZModflowLayerResult::rows() const { return m_grid ? m_grid->GetNumberOfRows() : -1; }
int ZModflowLayerResult::layers() const { return m_grid ? m_grid->GetNumberOfLayers() : -1; }

bool ZModflowLayerResult::ScanFile()
{
    // Taken before the walk: a file still growing while it is walked is walked again next time.
    const ResultFileStamp now = ResultFileStamp::of(m_path);
    if (!now.exists()) {
        clearIndex();
        return false;
    }
    if (now.unchangedSince(m_indexed))
        return true;
    // The old entries go before the walk because the callback appends, and a walk that fails must
    // not leave them behind.
    clearIndex();
    ModflowLayerRecordFile file(m_path, columns(), rows(), recordLayout());
    const bool opened = file.scan([this](qint64 offset, const ModflowLayerRecordFile::Header& header) {
        if (indexesRecord(header))
            m_index.append(ModflowResultTime(offset, header.period, header.step, header.layer, header.totalTime));
    });
    m_messages = file.messages();
    if (!opened)
        return false;
    // Stored only after a successful walk, so a file that could not be opened is tried again at
    // the next request.
    m_indexed = now;
    return true;
}

// The file can be rewritten between scan and read, so the header at the stored offset is compared
// again before values are taken.
bool ZModflowLayerResult::recordStillIndexed(ModflowLayerRecordFile& file, const ModflowResultTime& entry)
{
    ModflowLayerRecordFile::Header header;
    return file.readHeader(entry.offset, header) && header.period == entry.period && header.step == entry.step
           && header.layer == entry.layer && header.ncol == columns() && header.nrow == rows();
}

ZModflowLayerResult::ReadScope::ReadScope(ZModflowLayerResult* result) : m_result(result)
{
    if (m_result)
        ++m_result->m_readScopes;
}

ZModflowLayerResult::ReadScope::~ReadScope()
{
    // Scopes may nest: only the count falling to 0 closes the file. The result must outlive the
    // scope, whose destructor writes to it.
    if (m_result && --m_result->m_readScopes == 0)
        m_result->m_sharedFile.reset();
}

// Outside a scope the file lands in the caller's own pointer and closes when the caller returns;
// inside one it is opened on first use and stays in m_sharedFile. The reference dies with that
// pointer, so it must not be held across ScanFile, clearIndex or setFilePath.
ModflowLayerRecordFile& ZModflowLayerResult::readingFile(std::unique_ptr<ModflowLayerRecordFile>& own)
{
    std::unique_ptr<ModflowLayerRecordFile>& kept = m_readScopes == 0 ? own : m_sharedFile;
    if (!kept)
        kept = std::make_unique<ModflowLayerRecordFile>(m_path, columns(), rows(), recordLayout());
    return *kept;
}

// Positions come from the current index and are good only until the next scan or clearIndex; this
// method does not scan by itself.
std::unique_ptr<float[]> ZModflowLayerResult::ReadRecord(int position)
{
    if (position < 0 || position >= m_index.size())
        return nullptr;
    std::unique_ptr<ModflowLayerRecordFile> own;
    ModflowLayerRecordFile& file = readingFile(own);
    if (!recordStillIndexed(file, m_index.at(position)))
        return nullptr;
    std::unique_ptr<float[]> values(new float[static_cast<size_t>(file.cellsPerLayer())]);  // filled by the read
    const bool read = file.readValues(m_index.at(position).offset, values.get());
    keepMessages(file.messages());
    return read ? std::move(values) : nullptr;
}

double ZModflowLayerResult::ReadCellValue(int position, int cell)
{
    if (position < 0 || position >= m_index.size())
        return kNoValue;
    std::unique_ptr<ModflowLayerRecordFile> own;
    ModflowLayerRecordFile& file = readingFile(own);
    float value = 0.0f;
    if (!recordStillIndexed(file, m_index.at(position)) || !file.readValue(m_index.at(position).offset, cell, value))
        return kNoValue;
    return value;
}

// Both ends of the simulated period count as inside. On false t is left untouched, so callers must
// test the result before using it.
bool ZModflowLayerResult::simulationTime(const QDateTime& date, double& t) const
{
    const ZModflowDiscretization* dis = m_grid ? m_grid->discretization : nullptr;
    if (!dis || !date.isValid() || date < dis->GetStartDateTime() || date > dis->GetEndDateTime())
        return false;
    t = dis->GetSimulationTime(date);
    return true;
}

// Finds the last record strictly before t and the first at or after it, relying on time order in
// the file. For records at 10, 20 and 30, t = 20 gives 10 and 20, t = 5 only a later one, t = 35
// only an earlier one. The layer counts from 1 here.
ZModflowLayerResult::Bracket ZModflowLayerResult::bracket(int layer, double t) const
{
    Bracket pair;
    for (int i = m_index.size() - 1; i >= 0 && pair.earlier < 0; --i)
        if (m_index.at(i).layer == layer && m_index.at(i).time < t)
            pair.earlier = i;
    for (int i = 0; i < m_index.size() && pair.later < 0; ++i)
        if (m_index.at(i).layer == layer && m_index.at(i).time >= t)
            pair.later = i;
    return pair;
}

// Needs both records. Since earlier < t <= later, the divisor is positive and the result lies
// above 0 and up to 1: t = 15 between 10 and 20 gives 0.5.
double ZModflowLayerResult::weight(const Bracket& pair, double t) const
{
    const double t0 = m_index.at(pair.earlier).time;
    const double t1 = m_index.at(pair.later).time;
    return (t - t0) / (t1 - t0);
}

// Call only for a pair with exactly one record: without a later one, earlier is used as an index
// unchecked.
bool ZModflowLayerResult::standsAlone(const Bracket& pair, const QDateTime& date) const
{
    if (pair.later >= 0)
        return true;  // the first record stands for the dates before it
    const ZModflowDiscretization* dis = m_grid ? m_grid->discretization : nullptr;
    return dis && m_index.at(pair.earlier).coversLaterDate(*dis, date);
}

// Spares reading the earlier record when t falls on the later one. It also keeps that record's
// marked cells marked, which blending would fill from the earlier record.
bool ZModflowLayerResult::isLaterAlone(const Bracket& pair, double t) const
{
    return isAlmostEqual(weight(pair, t), 1.0, 1e-4, 0.0, 2);
}

std::unique_ptr<float[]> ZModflowLayerResult::GetLayerValues(const QDateTime& date, int layer)
{
    ScanFile();
    double t = 0.0;
    if (m_index.isEmpty() || !simulationTime(date, t) || layer < 0 || layer >= layers())
        return nullptr;
    const Bracket pair = bracket(layer + 1, t);
    if (pair.earlier < 0 && pair.later < 0)
        return nullptr;
    // The missing side is -1, so the larger of the two positions is the record that exists.
    if (pair.earlier < 0 || pair.later < 0)
        return standsAlone(pair, date) ? ReadRecord(std::max(pair.earlier, pair.later)) : nullptr;
    if (isLaterAlone(pair, t))
        return ReadRecord(pair.later);
    const double w = weight(pair, t);
    const std::unique_ptr<float[]> before = ReadRecord(pair.earlier);
    const std::unique_ptr<float[]> after = ReadRecord(pair.later);
    if (!before && !after)
        return nullptr;
    const int cells = columns() * rows();
    auto values = std::make_unique<float[]>(static_cast<size_t>(cells));
    for (int i = 0; i < cells; ++i) {
        // Markers must stay out of the blend, as mixing one with a real value gives a number that
        // looks valid. With w = 0.5, 4 and 8 give 6, while 4 and a marker give 4.
        const bool hasBefore = before && !isNoData(before[i], 1e-4);
        const bool hasAfter = after && !isNoData(after[i], 1e-4);
        if (hasBefore && hasAfter)
            values[i] = static_cast<float>(before[i] + w * (after[i] - before[i]));
        else if (hasBefore)
            values[i] = before[i];
        else if (hasAfter)
            values[i] = after[i];
        else
            values[i] = static_cast<float>(emptyCellValue());
    }
    return values;
}

bool ZModflowLayerResult::outlyingRecordTime(const QDateTime& date, int layer, double& time)
{
    ScanFile();
    double t = 0.0;
    if (m_index.isEmpty() || !simulationTime(date, t) || layer < 0 || layer >= layers())
        return false;
    const Bracket pair = bracket(layer + 1, t);
    if ((pair.earlier < 0) == (pair.later < 0) || !standsAlone(pair, date))
        return false;
    time = m_index.at(std::max(pair.earlier, pair.later)).time;
    return !isAlmostEqual(time, t, 1e-4, 0.0, 2);
}

std::unique_ptr<float[]> ZModflowLayerResult::GetRecord(int layer, int period, int step)
{
    if (!ScanFile())
        return nullptr;
    for (int i = 0; i < m_index.size(); ++i) {
        const ModflowResultTime& entry = m_index.at(i);
        if (entry.layer == layer + 1 && entry.period == period + 1 && entry.step == step + 1)
            return ReadRecord(i);
    }
    return nullptr;
}

// An invalid row or empty index gives null, but a date outside the simulated period gives a
// section filled with missingLayerValue, since GetLayerValues returns null for each layer.
std::unique_ptr<float[]> ZModflowLayerResult::GetRowSection(const QDateTime& date, int row)
{
    ScanFile();
    const int ncol = columns();
    const int nlay = layers();
    if (m_index.isEmpty() || row < 0 || row >= rows())
        return nullptr;
    auto section = std::make_unique<float[]>(static_cast<size_t>(ncol) * nlay);
    std::fill(section.get(), section.get() + static_cast<size_t>(ncol) * nlay, static_cast<float>(missingLayerValue()));
    for (int k = 0; k < nlay; ++k)
        if (const std::unique_ptr<float[]> layer = GetLayerValues(date, k))
            std::copy(layer.get() + row * ncol, layer.get() + row * ncol + ncol, section.get() + k * ncol);
    return section;
}

std::unique_ptr<float[]> ZModflowLayerResult::GetColumnSection(const QDateTime& date, int column)
{
    ScanFile();
    const int ncol = columns();
    const int nrow = rows();
    const int nlay = layers();
    if (m_index.isEmpty() || column < 0 || column >= ncol)
        return nullptr;
    auto section = std::make_unique<float[]>(static_cast<size_t>(nrow) * nlay);
    std::fill(section.get(), section.get() + static_cast<size_t>(nrow) * nlay, static_cast<float>(missingLayerValue()));
    for (int k = 0; k < nlay; ++k)
        if (const std::unique_ptr<float[]> layer = GetLayerValues(date, k))
            for (int r = 0; r < nrow; ++r)
                section[k * nrow + r] = layer[column + r * ncol];
    return section;
}

// The first valid value replaces the range of an earlier date; later ones only widen it. If no
// valid value comes, the old range stays.
void ZModflowLayerResult::widenRange(double value, bool& first)
{
    if (first) {
        minimum = maximum = value;
        first = false;
        return;
    }
    minimum = std::min(minimum, value);
    maximum = std::max(maximum, value);
}

void ZModflowLayerResult::UpdateValueRange(const QDateTime& date)
{
    ScanFile();
    double t = 0.0;
    if (m_index.isEmpty() || !simulationTime(date, t))
        return;
    const std::unique_ptr<float[]> values = GetLayerValues(date, m_grid->currentLayer);
    if (!values)
        return;
    bool first = true;
    const int cells = columns() * rows();
    for (int i = 0; i < cells; ++i)
        if (!isNoData(values[i], 1e-5))
            widenRange(values[i], first);
}

const float* ZModflowLayerResult::GetAllLayers(const QDateTime& date)
{
    ScanFile();
    double t = 0.0;
    if (m_index.isEmpty() || !simulationTime(date, t))
        return nullptr;
    const size_t cells = static_cast<size_t>(columns()) * rows();
    const int nlay = layers();
    m_allLayers.assign(cells * nlay, static_cast<float>(missingLayerValue()));
    bool first = true;
    for (int k = 0; k < nlay; ++k) {
        const std::unique_ptr<float[]> layer = GetLayerValues(date, k);
        if (!layer)
            continue;
        std::copy(layer.get(), layer.get() + cells, m_allLayers.begin() + k * cells);
        for (size_t i = 0; i < cells; ++i)
            if (!isNoData(layer[i], 1e-4))
                widenRange(layer[i], first);
    }
    return m_allLayers.data();
}

// Follows the same choices as GetLayerValues for a single cell, so a change to one belongs in the
// other, or maps and cell values would disagree.
double ZModflowLayerResult::GetCellValue(const QDateTime& date, int layer, int cell)
{
    ScanFile();
    double t = 0.0;
    if (m_index.isEmpty() || !simulationTime(date, t) || layer < 0 || layer >= layers())
        return kNoValue;
    const Bracket pair = bracket(layer + 1, t);
    if (pair.earlier < 0 && pair.later < 0)
        return kNoValue;
    if (pair.earlier < 0 || pair.later < 0)
        return standsAlone(pair, date) ? ReadCellValue(std::max(pair.earlier, pair.later), cell) : kNoValue;
    if (isLaterAlone(pair, t))
        return ReadCellValue(pair.later, cell);
    const double before = ReadCellValue(pair.earlier, cell);
    const double after = ReadCellValue(pair.later, cell);
    // A failed read gives kNoValue, which isNoData need not recognise as a marker of the kind.
    const auto valid = [this](double v) { return v != kNoValue && !isNoData(v, 1e-4); };
    if (valid(before) && valid(after))
        return before + weight(pair, t) * (after - before);
    if (valid(before))
        return before;
    if (valid(after))
        return after;
    return emptyCellValue();
}

double ZModflowLayerResult::GetPointValue(const float* values, const GridPointPlacement& point) const
{
    const double dry = emptyCellValue();
    const int ncol = columns();
    const int nrow = rows();
    const bool placed = point.a1 >= 0 && point.a2 >= 0 && point.a3 >= 0 && point.a4 >= 0;
    if (!values || !placed || point.col < 0 || point.row < 0 || point.col >= ncol || point.row >= nrow)
        return dry;
    const double own = values[point.col + point.row * ncol];
    if (isNoData(own, 1e-5))
        return dry;
    if (!point.DoSpatialInterpolation)
        return own;
    // Picks the upper left of the four cells whose centres surround the point; local.y grows
    // towards smaller row numbers. In column 4, row 7, local (0.7, 0.2) gives columns 4 and 5 and
    // rows 7 and 8.
    const int c0 = point.local.x > 0.5 ? point.col : point.col - 1;
    const int r0 = point.local.y > 0.5 ? point.row - 1 : point.row;
    const struct {
        int column;
        int row;
        float weight;
    } corners[4] = {{c0, r0, point.a1}, {c0 + 1, r0, point.a2}, {c0 + 1, r0 + 1, point.a3}, {c0, r0 + 1, point.a4}};
    float weights = 0.0f;
    float sum = 0.0f;
    for (const auto& corner : corners) {
        if (corner.column < 0 || corner.row < 0 || corner.column >= ncol || corner.row >= nrow)
            continue;
        const float value = values[corner.column + corner.row * ncol];
        if (isNoData(value, 1e-4))
            continue;
        weights += corner.weight;
        sum += corner.weight * value;
    }
    // Dividing by the weights used makes up for skipped corners: 0.4, 0.3 and 0.1 with values 10,
    // 20 and 10 give 11 / 0.8 = 13.75. If the remaining weights add up to 0, there is nothing to
    // divide by.
    return weights > 0.0f ? double(sum / weights) : dry;
}

bool ZModflowLayerResult::recordSpan(int& firstPeriod, int& lastPeriod, int& lastStep) const
{
    if (m_index.isEmpty())
        return false;
    firstPeriod = m_index.first().period;
    lastPeriod = m_index.first().period;
    lastStep = m_index.first().step;
    for (const ModflowResultTime& entry : m_index) {
        firstPeriod = std::min(firstPeriod, entry.period);
        // Period decides first, step only within the same period: after period 2 step 5, period 3
        // step 1 is later, so lastStep can fall.
        if (entry.period > lastPeriod || (entry.period == lastPeriod && entry.step > lastStep)) {
            lastPeriod = entry.period;
            lastStep = entry.step;
        }
    }
    return true;
}

QString ZModflowLayerResult::recordSpanText() const
{
    int first = 0, last = 0, step = 0;
    if (!recordSpan(first, last, step) || !m_grid)
        return QString();
    return ModflowResultTime::spanText(m_path, first, last, m_grid->discretization->NPER);
}

void ZModflowLayerResult::keepMessages(const QStringList& messages)
{
    for (const QString& message : messages)
        if (!m_messages.contains(message))
            m_messages.append(message);
}

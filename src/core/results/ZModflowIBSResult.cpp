/*
 * Reads one labelled array from a binary layer file and serves it by date as plan layers, sections
 * and a value range. ScanFile has to run first, with the label used afterwards: it fills m_index,
 * which GetLayerValues searches for the records around the date. Values are not kept, so
 * ReadRecord goes back to the file at each call. The sections and UpdateValueRange are built on
 * GetLayerValues and share its interpolation and its handling of dates.
 */
#include "core/results/ZModflowIBSResult.h"

#include "core/values/ValueFunctions.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelResultHooks.h"
#include "core/model/ModflowRunSettings.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/results/ModflowLayerRecordFile.h"
#include "core/results/ZModflowHeadResult.h"

#include <algorithm>

namespace {

bool labelMatches(const QString& label, const QByteArray& text)
{
    // The label is searched for the record's text, not the reverse, so blanks in front of the
    // label do not prevent a match.
    return label.contains(QString::fromLatin1(text), Qt::CaseInsensitive);
}

}  // namespace

ZModflowIBSResult::ZModflowIBSResult(const ModelGrid* grid, const ModflowRunSettings* runSettings,
                                     ModelResultHooks* results, const QString& path)
    : m_grid(grid), m_runSettings(runSettings), m_results(results), m_path(path)
{
}

ZModflowIBSResult::~ZModflowIBSResult() = default;

int ZModflowIBSResult::columns() const { return m_grid ? m_grid->GetNumberOfColumns() : -1; }
int ZModflowIBSResult::rows() const { return m_grid ? m_grid->GetNumberOfRows() : -1; }
int ZModflowIBSResult::layers() const { return m_grid ? m_grid->GetNumberOfLayers() : -1; }

bool ZModflowIBSResult::ScanFile(const QString& label)
{
    m_index.clear();
    ModflowLayerRecordFile file(m_path, columns(), rows());
    const bool opened = file.scan([&](qint64, const ModflowLayerRecordFile::Header& header) {
        // Entries stay in file order, which GetLayerValues relies on being ascending in time, and
        // keep the header's 1-based layer.
        if (labelMatches(label, header.text))
            m_index.append(ModflowResultTime(0, header.period, header.step, header.layer, header.totalTime));
    });
    // Replaces the messages of earlier calls, whereas ReadRecord adds to them.
    m_messages = file.messages();
    return opened;
}

std::unique_ptr<float[]> ZModflowIBSResult::zeros() const
{
    // Without a grid both counts are -1 and their plain product would be 1; clamping each one
    // first gives 0 cells.
    const int cells = std::max(0, columns()) * std::max(0, rows());
    return std::make_unique<float[]>(static_cast<size_t>(cells));  // value-initialised: zeros
}

std::unique_ptr<float[]> ZModflowIBSResult::ReadRecord(const QString& label, int period, int step, int layer)
{
    std::unique_ptr<float[]> values = zeros();
    ModflowLayerRecordFile file(m_path, columns(), rows());
    qint64 last = -1;
    file.scan([&](qint64 offset, const ModflowLayerRecordFile::Header& header) {
        // The scan runs on after a match, so of several records with the same key the last one in
        // the file wins.
        if (header.period == period && header.step == step && header.layer == layer && labelMatches(label, header.text))
            last = offset;
    });
    // A failed read gives fresh zeros, so that no partly filled array is handed out.
    if (last >= 0 && !file.readValues(last, values.get()))
        values = zeros();
    keepMessages(file.messages());
    return values;
}

bool ZModflowIBSResult::simulationTime(const QDateTime& date, double& t) const
{
    const ZModflowDiscretization* dis = m_grid ? m_grid->discretization : nullptr;
    // Both ends of the simulated period count as inside; t is left untouched when the answer is
    // false.
    if (!dis || !date.isValid() || date < dis->GetStartDateTime() || date > dis->GetEndDateTime())
        return false;
    t = dis->GetSimulationTime(date);
    return true;
}

bool ZModflowIBSResult::isNoData(double value, double tolerance) const
{
    return isAlmostEqual(value, m_runSettings->HNOFLOW, tolerance, 0.0, 2)
           || isAlmostEqual(value, m_runSettings->HDRY, tolerance, 0.0, 2);
}

std::unique_ptr<float[]> ZModflowIBSResult::GetLayerValues(const QString& label, const QDateTime& date, int layer)
{
    double t = 0.0;
    if (m_index.isEmpty() || !simulationTime(date, t) || layer < 0 || layer >= layers())
        return nullptr;
    int earlier = -1, later = -1;
    // The two searches split at t: the last record strictly before it and the first at or after
    // it. A record exactly at t is therefore the later one.
    for (int i = m_index.size() - 1; i >= 0 && earlier < 0; --i)
        if (m_index.at(i).layer == layer + 1 && m_index.at(i).time < t)
            earlier = i;
    for (int i = 0; i < m_index.size() && later < 0; ++i)
        if (m_index.at(i).layer == layer + 1 && m_index.at(i).time >= t)
            later = i;
    if (earlier < 0 && later < 0)
        return zeros();
    const auto read = [&](int position) {
        const ModflowResultTime& entry = m_index.at(position);
        return ReadRecord(label, entry.period, entry.step, entry.layer);
    };
    if (later < 0 && !m_index.at(earlier).coversLaterDate(*m_grid->discretization, date))
        return nullptr;
    // One of the two is -1 here, so the larger is the position that exists, and its values are
    // returned without interpolation.
    if (earlier < 0 || later < 0)
        return read(std::max(earlier, later));
    const double t0 = m_index.at(earlier).time;
    // The divisor is positive because t0 < t <= the later time. With records at 10 and 20, t = 15
    // gives w = 0.5, so values 2 and 4 become 3; t = 20 gives w = 1, the later record's value.
    const double w = (t - t0) / (m_index.at(later).time - t0);
    std::unique_ptr<float[]> before = read(earlier);
    const std::unique_ptr<float[]> after = read(later);
    const int cells = columns() * rows();
    for (int i = 0; i < cells; ++i) {
        // Markers must not be blended into real values. A cell with a value in just one record
        // takes that value, and a cell with none becomes HDRY.
        const bool hasBefore = !isNoData(before[i], 1e-4);
        const bool hasAfter = !isNoData(after[i], 1e-4);
        if (hasBefore && hasAfter)
            before[i] = static_cast<float>(before[i] + w * (after[i] - before[i]));
        else if (hasAfter)
            before[i] = after[i];
        else if (!hasBefore)
            before[i] = static_cast<float>(m_runSettings->HDRY);
    }
    return before;
}

std::unique_ptr<float[]> ZModflowIBSResult::GetColumnSection(const QString& label, const QDateTime& date, int column)
{
    const int ncol = columns(), nrow = rows(), nlay = layers();
    // Without a grid the column count is -1, so every index is turned away here, before the counts
    // are used as a size.
    if (m_index.isEmpty() || column < 0 || column >= ncol)
        return nullptr;
    auto section = std::make_unique<float[]>(static_cast<size_t>(nrow) * nlay);
    // The section starts as zeros and a null layer is skipped, so a date outside the simulated
    // period gives a section of zeros, not null.
    for (int k = 0; k < nlay; ++k)
        if (const std::unique_ptr<float[]> layer = GetLayerValues(label, date, k))
            for (int r = 0; r < nrow; ++r)
                section[k * nrow + r] = layer[column + r * ncol];
    // Layers are stored row by row: with 10 columns, column 3 of row 2 is read from 3 + 2 * 10 =
    // 23.
    return section;
}

std::unique_ptr<float[]> ZModflowIBSResult::GetRowSection(const QString& label, const QDateTime& date, int row)
{
    const int ncol = columns(), nrow = rows(), nlay = layers();
    if (m_index.isEmpty() || row < 0 || row >= nrow)
        return nullptr;
    auto section = std::make_unique<float[]>(static_cast<size_t>(ncol) * nlay);
    // A row lies contiguously in its layer, so it is copied as one block.
    for (int k = 0; k < nlay; ++k)
        if (const std::unique_ptr<float[]> layer = GetLayerValues(label, date, k))
            std::copy(layer.get() + row * ncol, layer.get() + row * ncol + ncol, section.get() + k * ncol);
    return section;
}

void ZModflowIBSResult::UpdateValueRange(const QString& label, const QDateTime& date)
{
    double t = 0.0;
    if (m_index.isEmpty() || !simulationTime(date, t))
        return;
    const int layer = m_grid->currentLayer;
    ModelResultHooks* results = m_results;
    ZModflowHeadResult* headReader = results->HasHeadResult() ? results->GetHeadResult() : nullptr;
    const std::unique_ptr<float[]> heads = headReader ? headReader->GetLayerValues(date, layer) : nullptr;
    const std::unique_ptr<float[]> values = GetLayerValues(label, date, layer);
    // The previous minimum and maximum remain on an early return, and also when the heads leave
    // out every cell.
    if (!values)
        return;
    bool first = true;
    const int cells = columns() * rows();
    for (int i = 0; i < cells; ++i) {
        if (heads && isNoData(heads[i], 1e-4))
            continue;
        // The first cell that counts seeds both limits, so the range of an earlier call does not
        // widen this one.
        if (first) {
            minimum = maximum = values[i];
            first = false;
        }
        minimum = std::min<double>(minimum, values[i]);
        maximum = std::max<double>(maximum, values[i]);
    }
}

void ZModflowIBSResult::keepMessages(const QStringList& messages)
{
    // Each ReadRecord scans the file again and can bring the same messages, so only new ones are
    // added.
    for (const QString& message : messages)
        if (!m_messages.contains(message))
            m_messages.append(message);
}

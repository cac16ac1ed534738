/*
 * Walks a budget file once into m_listing and answers requests from that listing, going back to
 * the file for the values of single records. Requests by period and step go through findListed,
 * requests by date through CountTermRecords and bracket, and both call refresh first, which walks
 * the file again when its stamp has changed. A refresh can empty m_listing and m_indexes and close
 * m_sharedFile, so pointers and references into them must not be kept across another request.
 * Maps, sections and the flow through a cell are built on these reads.
 */
#include "core/results/ZModflowFlowResult.h"

#include "core/values/ValueFunctions.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"

#include <algorithm>

#include <cmath>

namespace {

// All six labels are padded to 16 characters. labelMatches looks for the record's text inside the
// label, so a record text that carries its blanks would not be found in a shortened label.
const char* const kRightFace = "FLOW RIGHT FACE ";
const char* const kFrontFace = "FLOW FRONT FACE ";
const char* const kLowerFace = "FLOW LOWER FACE ";
const char* const kRightFaceCorrection = "     SWIADDTOFRF";
const char* const kFrontFaceCorrection = "     SWIADDTOFFF";
const char* const kLowerFaceCorrection = "     SWIADDTOFLF";

// The test runs one way: the label may be longer than the record's text, not shorter. A label made
// of several texts therefore matches the records of each of them.
bool labelMatches(const QString& label, const QByteArray& text)
{
    return label.contains(QString::fromLatin1(text), Qt::CaseInsensitive);
}

}  // namespace

ZModflowFlowResult::ZModflowFlowResult(const ModelGrid* grid, const QString& path)
    : m_grid(grid), m_path(path)
{
}

ZModflowFlowResult::~ZModflowFlowResult() = default;

// Setting the same path again keeps the listing and saves a walk.
void ZModflowFlowResult::setFilePath(const QString& path)
{
    if (path == m_path)
        return;
    m_path = path;
    clearListing();
}

// Drops everything derived from the last walk together, since offsets and indexes of one file mean
// nothing in another. m_messages stays until the next walk replaces it.
void ZModflowFlowResult::clearListing()
{
    m_listing.clear();
    m_indexes.clear();
    // A stamp of no file never counts as unchanged, and that is what makes the next refresh walk
    // the file.
    m_listed = ResultFileStamp();
    m_lastWalk = Walk::Missing;
    m_sharedFile.reset();  // the file may be another one now
}

// Without a grid the three sizes are -1, which also makes the range checks on layer, column and
// row fail for every index.
int ZModflowFlowResult::columns() const { return m_grid ? m_grid->GetNumberOfColumns() : -1; }
int ZModflowFlowResult::rows() const { return m_grid ? m_grid->GetNumberOfRows() : -1; }
int ZModflowFlowResult::layers() const { return m_grid ? m_grid->GetNumberOfLayers() : -1; }

// Every request passes through here, so an unchanged file costs one stamp and no walk. The result
// tells apart no file, a file that could not be opened or ended early, and a complete walk.
ZModflowFlowResult::Walk ZModflowFlowResult::refresh()
{
    // Taken before the walk: a file still growing while it is walked is walked again next time.
    const ResultFileStamp now = ResultFileStamp::of(m_path);
    if (!now.exists()) {
        clearListing();
        return m_lastWalk;
    }
    if (now.unchangedSince(m_listed))
        return m_lastWalk;
    clearListing();
    const ZModflowDiscretization* dis = m_grid ? m_grid->discretization : nullptr;
    ModflowBudgetFile file(m_path, columns(), rows(), layers());
    int number = 0;
    // m_listed is still the stamp of no file at this point, so a file that cannot be opened now is
    // tried again at the next request.
    if (!file.open()) {
        m_messages.clear();
        return m_lastWalk = Walk::Failed;
    }
    const bool complete = file.scan([&](const ModflowBudgetFile::Record& record) {
        // Records count periods and steps from 1, GetElapsedTime is passed both less one: period
        // 1, step 1 is asked for as 0, 0. Without a discretization the time is -1, and records can
        // then be reached by period and step but not by date.
        const double endOfStep = dis ? dis->GetElapsedTime(record.period - 1, record.step - 1, 1.0) : -1.0;
        m_listing.append({ModflowResultTime(record.offset, record.period, record.step, 0, endOfStep), ++number, record.text});
    });
    m_messages = file.messages();
    // Stored after an incomplete walk too: a damaged file keeps its partial listing and its Failed
    // result, and is not walked again until it changes.
    m_listed = now;
    return m_lastWalk = complete ? Walk::Complete : Walk::Failed;
}

// Takes the smallest and largest period over all records, whatever their term and order: periods
// 2, 5, 3 give 2 to 5.
QString ZModflowFlowResult::recordSpanText()
{
    refresh();
    if (m_listing.isEmpty() || !m_grid)
        return QString();
    int first = m_listing.first().entry.period, last = first;
    for (const Listed& listed : qAsConst(m_listing)) {
        first = std::min(first, listed.entry.period);
        last = std::max(last, listed.entry.period);
    }
    return ModflowResultTime::spanText(m_path, first, last, m_grid->discretization->NPER);
}

// Builds a label's index at its first use and keeps it, even when it is empty. It does not
// refresh, so the caller must do that first. The reference goes stale when clearListing empties
// the map.
const QList<ModflowResultTime>& ZModflowFlowResult::indexOf(const QString& label)
{
    const QString key = label.toUpper();
    auto found = m_indexes.find(key);
    if (found == m_indexes.end())
        found = m_indexes.insert(key, GetIndex(label));
    return found.value();
}

// Neither walks the file nor stores what it builds. A label that was not scanned is still
// answered, from the listing as it stands.
QList<ModflowResultTime> ZModflowFlowResult::GetIndex(const QString& label) const
{
    const auto found = m_indexes.constFind(label.toUpper());
    if (found != m_indexes.constEnd())
        return found.value();
    QList<ModflowResultTime> index;
    for (const Listed& listed : m_listing)
        if (labelMatches(label, listed.text))
            index.append(listed.entry);
    return index;
}

bool ZModflowFlowResult::ScanBudgetFile(const QString& label)
{
    // The refresh has to come first, as it may clear m_indexes. The index is built after a failed
    // walk too, so GetIndex can give the records before the damage.
    const Walk walk = refresh();
    indexOf(label);
    return walk == Walk::Complete;
}

bool ZModflowFlowResult::ScanFlowTerms()
{
    // A grid one column wide has no flow between columns, so the next direction is taken: 1 column
    // and 5 rows use the front face, 1 column and 1 row the lower face.
    const char* face = columns() >= 2 ? kRightFace : rows() > 1 ? kFrontFace : kLowerFace;
    // The result is left aside because the records found before a damaged one are enough here.
    ScanBudgetFile(face);
    // A file that reads to its end but holds no face flow (only boundary terms, say) has nothing
    // for flow vectors and flux maps.
    return !GetIndex(QString::fromLatin1(face)).isEmpty();
}

int ZModflowFlowResult::CountTermRecords(const QString& label)
{
    switch (refresh()) {
    case Walk::Missing: return 0;
    case Walk::Failed: return -1;
    case Walk::Complete: break;
    }
    return indexOf(label).size();
}

// Returns the first match in file order, so a second record of the same term, period and step is
// not reached. The pointer leads into m_listing and holds only until the next refresh that clears
// it.
const ZModflowFlowResult::Listed* ZModflowFlowResult::findListed(const QString& label, int period, int step)
{
    refresh();
    for (const Listed& listed : qAsConst(m_listing))
        if (listed.entry.period == period && listed.entry.step == step && labelMatches(label, listed.text))
            return &listed;
    return nullptr;
}

// Checks that the offset still holds the record that was listed, because the file may have been
// rewritten between the walk and this read. Period, step and text must all agree.
bool ZModflowFlowResult::reread(ModflowBudgetFile& file, const Listed& listed, ModflowBudgetFile::Record& record)
{
    const bool whole = file.readRecord(listed.entry.offset, listed.number, record) == ModflowBudgetFile::Status::Record;
    // Done before the result is judged, so that the messages of a failed read are kept as well.
    keepMessages(file.messages());
    return whole && record.period == listed.entry.period && record.step == listed.entry.step
           && record.text == listed.text;
}

// Only counts; the shared file is opened by the first read that needs it. Scopes may nest, and the
// result must outlive them because the destructor writes to it.
ZModflowFlowResult::ReadScope::ReadScope(ZModflowFlowResult* result) : m_result(result)
{
    if (m_result)
        ++m_result->m_readScopes;
}

ZModflowFlowResult::ReadScope::~ReadScope()
{
    // The null test comes first and guards the decrement. With two nested scopes the inner one
    // brings the count from 2 to 1 and leaves the file open.
    if (m_result && --m_result->m_readScopes == 0)
        m_result->m_sharedFile.reset();
}

// Outside a scope the caller's own pointer holds the file, so it closes when the caller returns.
// The reference is good only while that pointer, or m_sharedFile, keeps its file.
ModflowBudgetFile& ZModflowFlowResult::readingFile(std::unique_ptr<ModflowBudgetFile>& own)
{
    if (m_readScopes == 0) {
        own = std::make_unique<ModflowBudgetFile>(m_path, columns(), rows(), layers());
        return *own;
    }
    if (!m_sharedFile)
        m_sharedFile = std::make_unique<ModflowBudgetFile>(m_path, columns(), rows(), layers());
    // A shared file would otherwise still hold the messages of earlier reads, and each caller is
    // to collect those of its own read.
    m_sharedFile->clearMessages();
    return *m_sharedFile;
}

std::unique_ptr<float[]> ZModflowFlowResult::ReadTermRecord(const QString& label, int period, int step, bool& ok)
{
    ok = false;
    // Must come before readingFile: the refresh inside may close the shared file, which would
    // leave a reference taken earlier dangling.
    const Listed* listed = findListed(label, period, step);
    if (!listed)
        return nullptr;
    std::unique_ptr<ModflowBudgetFile> own;
    ModflowBudgetFile& file = readingFile(own);
    ModflowBudgetFile::Record record;
    if (!reread(file, *listed, record))
        return nullptr;
    std::unique_ptr<float[]> values(new float[static_cast<size_t>(file.cells())]);  // filled by the read
    ok = file.readArray(record, values.get());
    keepMessages(file.messages());
    // A failed read may have filled only part of the array, so the array is dropped and null
    // returned.
    return ok ? std::move(values) : nullptr;
}

// Follows the same steps as ReadTermRecord with an array of one layer, which spares the memory of
// the full 3-D array.
std::unique_ptr<float[]> ZModflowFlowResult::ReadTermLayer(const QString& label, int period, int step, int layer,
                                                           bool& ok)
{
    ok = false;
    const Listed* listed = findListed(label, period, step);
    if (!listed || layer < 0 || layer >= layers())
        return nullptr;
    std::unique_ptr<ModflowBudgetFile> own;
    ModflowBudgetFile& file = readingFile(own);
    ModflowBudgetFile::Record record;
    if (!reread(file, *listed, record))
        return nullptr;
    std::unique_ptr<float[]> values(new float[static_cast<size_t>(file.cellsPerLayer())]);  // filled by the read
    ok = file.readLayer(record, layer, values.get());
    keepMessages(file.messages());
    return ok ? std::move(values) : nullptr;
}

double ZModflowFlowResult::ReadTermCellValue(const QString& label, int period, int step, int cell)
{
    const Listed* listed = findListed(label, period, step);
    if (!listed)
        return kNoValue;
    std::unique_ptr<ModflowBudgetFile> own;
    ModflowBudgetFile& file = readingFile(own);
    ModflowBudgetFile::Record record;
    if (!reread(file, *listed, record))
        return kNoValue;
    return file.readCellValue(record, cell);
}

// Both ends of the simulated period are included. On false, t is left as it was.
bool ZModflowFlowResult::simulationTime(const QDateTime& date, double& t) const
{
    const ZModflowDiscretization* dis = m_grid ? m_grid->discretization : nullptr;
    if (!dis || !date.isValid() || date < dis->GetStartDateTime() || date > dis->GetEndDateTime())
        return false;
    t = dis->GetSimulationTime(date);
    return true;
}

// Finds the last entry before t and the first at or after it; -1 marks a missing side. With times
// 10, 20, 30, t = 25 gives entries 1 and 2 and weight 0.5, t = 5 only a later entry, t = 35 only
// an earlier one.
ZModflowFlowResult::Bracket ZModflowFlowResult::bracket(const QList<ModflowResultTime>& index, double t) const
{
    Bracket pair;
    for (int i = index.size() - 1; i >= 0 && pair.earlier < 0; --i)
        if (index.at(i).time < t)
            pair.earlier = i;
    for (int i = 0; i < index.size() && pair.later < 0; ++i)
        if (index.at(i).time >= t)
            pair.later = i;
    // The earlier time is strictly below t and the later one at least t, so the divisor is above 0
    // and the weight lies above 0 and up to 1. An exact hit, t = 20 between 10 and 20, gives 1.
    if (pair.earlier >= 0 && pair.later >= 0) {
        const double t0 = index.at(pair.earlier).time;
        pair.weight = (t - t0) / (index.at(pair.later).time - t0);
    }
    return pair;
}

std::unique_ptr<float[]> ZModflowFlowResult::GetTermAtDate(const QString& label, const QDateTime& date)
{
    return termAtDate(label, date, columns() * rows() * layers(), [&](const ModflowResultTime& entry) {
        bool ok = false;
        return ReadTermRecord(label, entry.period, entry.step, ok);
    });
}

// Holds the date logic shared by whole arrays and single layers; read decides how much of a record
// is fetched, and count must be the length of the arrays it returns.
std::unique_ptr<float[]> ZModflowFlowResult::termAtDate(const QString& label, const QDateTime& date, int count,
                                                        const EntryReader& read)
{
    double t = 0.0;
    if (!simulationTime(date, t))
        return nullptr;
    m_lastCount = CountTermRecords(label);
    // A walk that ended early counts as -1, so there are no values by date then, although the
    // records before the damage can still be read by period and step.
    if (m_lastCount <= 0)
        return nullptr;
    // Copied, not referenced: each read refreshes the listing and may clear m_indexes while the
    // entries are still in use.
    const QList<ModflowResultTime> index = indexOf(label);
    const Bracket pair = bracket(index, t);
    if (pair.earlier < 0 && pair.later < 0)
        return nullptr;
    // After the last saved step there is nothing to interpolate towards, so coversLaterDate
    // decides whether that step still stands for the date.
    if (pair.later < 0)
        return index.at(pair.earlier).coversLaterDate(*m_grid->discretization, date) ? read(index.at(pair.earlier))
                                                                                     : nullptr;
    // Dates before the first saved step take that step's values. A weight of nearly 1 means the
    // date falls on the later step, and the second read is saved.
    if (pair.earlier < 0 || isAlmostEqual(pair.weight, 1.0, 1e-4, 0.0, 2))
        return read(index.at(pair.later));
    std::unique_ptr<float[]> before = read(index.at(pair.earlier));
    std::unique_ptr<float[]> after = read(index.at(pair.later));
    // When one of the two reads fails, the other record is given as it is, without interpolation.
    if (!before || !after)
        return before ? std::move(before) : std::move(after);
    // The result is written over the earlier array. With weight 0.25, values 8 and 12 give 8 +
    // 0.25 * 4 = 9.
    for (int i = 0; i < count; ++i)
        before[i] = static_cast<float>(before[i] + pair.weight * (after[i] - before[i]));
    return before;
}

// Applies the rules of termAtDate to one cell, and must be kept in step with it so that a single
// value agrees with the map. It leaves m_lastCount alone.
double ZModflowFlowResult::GetCellValue(const QString& label, const QDateTime& date, int cell)
{
    double t = 0.0;
    if (!simulationTime(date, t) || CountTermRecords(label) <= 0)
        return kNoValue;
    const QList<ModflowResultTime> index = indexOf(label);
    const Bracket pair = bracket(index, t);
    if (pair.earlier < 0 && pair.later < 0)
        return kNoValue;
    // One record is enough here: the later one when it exists, else the last saved step, subject
    // to coversLaterDate.
    if (pair.earlier < 0 || pair.later < 0 || isAlmostEqual(pair.weight, 1.0, 1e-4, 0.0, 2)) {
        const ModflowResultTime& entry = index.at(pair.later >= 0 ? pair.later : pair.earlier);
        if (pair.later < 0 && !entry.coversLaterDate(*m_grid->discretization, date))
            return kNoValue;
        return ReadTermCellValue(label, entry.period, entry.step, cell);
    }
    const double before = ReadTermCellValue(label, index.at(pair.earlier).period, index.at(pair.earlier).step, cell);
    const double after = ReadTermCellValue(label, index.at(pair.later).period, index.at(pair.later).step, cell);
    // kNoValue is a real number, -1e20, and would spoil the interpolation, so both values are
    // tested first. With one missing the other is returned, and with both missing the result is
    // kNoValue.
    if (before != kNoValue && after != kNoValue)
        return before + pair.weight * (after - before);
    return before != kNoValue ? before : after;
}

std::unique_ptr<float[]> ZModflowFlowResult::GetLayerSlice(const float* values, int layer) const
{
    const int cells = columns() * rows();
    if (!values || layer < 0 || layer >= layers())
        return nullptr;
    auto slice = std::make_unique<float[]>(static_cast<size_t>(cells));
    // The layer is widened to size_t before it is multiplied, so the offset into a large grid is
    // not computed in int.
    std::copy(values + static_cast<size_t>(layer) * cells, values + static_cast<size_t>(layer + 1) * cells, slice.get());
    return slice;
}

// The column index runs fastest in the 3-D array, then the row, then the layer. With 4 columns and
// 3 rows, column 1, row 2, layer 1 is read at 1 + 4 * (2 + 3) = 21 and stored at 1 * 3 + 2 = 5.
std::unique_ptr<float[]> ZModflowFlowResult::GetColumnSlice(const float* values, int column) const
{
    const int ncol = columns(), nrow = rows(), nlay = layers();
    if (!values || column < 0 || column >= ncol)
        return nullptr;
    auto slice = std::make_unique<float[]>(static_cast<size_t>(nrow) * nlay);
    for (int l = 0; l < nlay; ++l)
        for (int r = 0; r < nrow; ++r)
            slice[l * nrow + r] = values[column + ncol * (r + nrow * l)];
    return slice;
}

// With 4 columns and 3 rows, row 2, column 3, layer 1 is read at 3 + 4 * (2 + 3) = 23 and stored
// at 1 * 4 + 3 = 7.
std::unique_ptr<float[]> ZModflowFlowResult::GetRowSlice(const float* values, int row) const
{
    const int ncol = columns(), nrow = rows(), nlay = layers();
    if (!values || row < 0 || row >= nrow)
        return nullptr;
    auto slice = std::make_unique<float[]>(static_cast<size_t>(ncol) * nlay);
    for (int l = 0; l < nlay; ++l)
        for (int c = 0; c < ncol; ++c)
            slice[l * ncol + c] = values[c + ncol * (row + nrow * l)];
    return slice;
}

// The key must match an entry exactly, including case.
bool ZModflowFlowResult::isArealType(const QString& typeKey)
{
    static const QStringList areal = {"MDT_ETContour",           "MDT_RCHContour",      "MDT_RiverLeakageContour",
                                      "MDT_StreamLeakageContour", "MDT_DrainFlowContour", "MDT_GHBFlowContour"};
    return areal.contains(typeKey);
}

bool ZModflowFlowResult::isAreal() const
{
    return isArealType(m_qsObjectType);
}

// Changes the values in place, and only for areal types. cellOf turns a position in the slice into
// grid column and row, since each kind of cut is laid out differently. m_grid needs no test:
// without a grid the date lookup fails and the slice is null.
void ZModflowFlowResult::divideByArea(float* values, int count,
                                      const std::function<void(int, int&, int&)>& cellOf) const
{
    if (!values || !isAreal() || !m_grid->discretization)
        return;
    for (int i = 0; i < count; ++i) {
        int column = 0, row = 0;
        cellOf(i, column, row);
        const double area = m_grid->discretization->GetCellArea(column, row);
        // A cell without area gets 0 instead of a division by zero.
        values[i] = area == 0.0 ? 0.0f : static_cast<float>(values[i] / area);
    }
}

std::unique_ptr<float[]> ZModflowFlowResult::GetLayerData(const char* label, const QDateTime& date, int layer)
{
    const int ncol = columns();
    std::unique_ptr<float[]> slice = termLayer(label, date, layer);
    // Position 6 in a layer 4 columns wide is column 2, row 1.
    divideByArea(slice.get(), ncol * rows(), [ncol](int i, int& c, int& r) {
        c = i % ncol;
        r = i / ncol;
    });
    return slice;
}

std::unique_ptr<float[]> ZModflowFlowResult::GetColumnData(const char* label, const QDateTime& date, int column)
{
    const int nrow = rows();
    // The full array is a temporary that lives until the cut has been copied out of it.
    std::unique_ptr<float[]> slice = GetColumnSlice(GetTermAtDate(label, date).get(), column);
    // The column is fixed, and the row repeats in each layer: with 3 rows, position 5 is row 2 of
    // layer 1.
    divideByArea(slice.get(), nrow * layers(), [nrow, column](int i, int& c, int& r) {
        c = column;
        r = i % nrow;
    });
    return slice;
}

std::unique_ptr<float[]> ZModflowFlowResult::GetRowData(const char* label, const QDateTime& date, int row)
{
    const int ncol = columns();
    std::unique_ptr<float[]> slice = GetRowSlice(GetTermAtDate(label, date).get(), row);
    divideByArea(slice.get(), ncol * layers(), [ncol, row](int i, int& c, int& r) {
        c = i % ncol;
        r = row;
    });
    return slice;
}

// Reads just the one layer from each record, then interpolates over a single layer's cells.
std::unique_ptr<float[]> ZModflowFlowResult::termLayer(const char* label, const QDateTime& date, int layer)
{
    const QString term = QString::fromLatin1(label);
    return termAtDate(term, date, columns() * rows(), [&](const ModflowResultTime& entry) {
        bool ok = false;
        return ReadTermLayer(term, entry.period, entry.step, layer, ok);
    });
}

// A vertical section needs cells from every layer, so the whole array is read at the date and then
// cut.
std::unique_ptr<float[]> ZModflowFlowResult::termColumn(const char* label, const QDateTime& date, int column)
{
    return GetColumnSlice(GetTermAtDate(label, date).get(), column);
}

std::unique_ptr<float[]> ZModflowFlowResult::termRow(const char* label, const QDateTime& date, int row)
{
    return GetRowSlice(GetTermAtDate(label, date).get(), row);
}

// The eighteen face-flow accessors.
std::unique_ptr<float[]> ZModflowFlowResult::GetFlowRightFace(const QDateTime& d, int i)
{
    // The face accessors return flows as stored in the file or interpolated, without the division
    // by area that GetLayerData may apply.
    return termLayer(kRightFace, d, i);
}

std::unique_ptr<float[]> ZModflowFlowResult::GetFlowRightFaceColumn(const QDateTime& d, int i)
{
    return termColumn(kRightFace, d, i);
}

std::unique_ptr<float[]> ZModflowFlowResult::GetFlowRightFaceRow(const QDateTime& d, int i)
{
    return termRow(kRightFace, d, i);
}

std::unique_ptr<float[]> ZModflowFlowResult::GetFlowFrontFace(const QDateTime& d, int i)
{
    return termLayer(kFrontFace, d, i);
}

std::unique_ptr<float[]> ZModflowFlowResult::GetFlowFrontFaceColumn(const QDateTime& d, int i)
{
    return termColumn(kFrontFace, d, i);
}

std::unique_ptr<float[]> ZModflowFlowResult::GetFlowFrontFaceRow(const QDateTime& d, int i)
{
    return termRow(kFrontFace, d, i);
}

std::unique_ptr<float[]> ZModflowFlowResult::GetFlowLowerFace(const QDateTime& d, int i)
{
    return termLayer(kLowerFace, d, i);
}

std::unique_ptr<float[]> ZModflowFlowResult::GetFlowLowerFaceColumn(const QDateTime& d, int i)
{
    return termColumn(kLowerFace, d, i);
}

std::unique_ptr<float[]> ZModflowFlowResult::GetFlowLowerFaceRow(const QDateTime& d, int i)
{
    return termRow(kLowerFace, d, i);
}

// The correction terms are records of their own. They are returned by themselves and not added to
// the face flow.
std::unique_ptr<float[]> ZModflowFlowResult::GetFlowRightFaceCorrection(const QDateTime& d, int i)
{
    return termLayer(kRightFaceCorrection, d, i);
}

std::unique_ptr<float[]> ZModflowFlowResult::GetFlowRightFaceCorrectionColumn(const QDateTime& d, int i)
{
    return termColumn(kRightFaceCorrection, d, i);
}

std::unique_ptr<float[]> ZModflowFlowResult::GetFlowRightFaceCorrectionRow(const QDateTime& d, int i)
{
    return termRow(kRightFaceCorrection, d, i);
}

std::unique_ptr<float[]> ZModflowFlowResult::GetFlowFrontFaceCorrection(const QDateTime& d, int i)
{
    return termLayer(kFrontFaceCorrection, d, i);
}

std::unique_ptr<float[]> ZModflowFlowResult::GetFlowFrontFaceCorrectionColumn(const QDateTime& d, int i)
{
    return termColumn(kFrontFaceCorrection, d, i);
}

std::unique_ptr<float[]> ZModflowFlowResult::GetFlowFrontFaceCorrectionRow(const QDateTime& d, int i)
{
    return termRow(kFrontFaceCorrection, d, i);
}

std::unique_ptr<float[]> ZModflowFlowResult::GetFlowLowerFaceCorrection(const QDateTime& d, int i)
{
    return termLayer(kLowerFaceCorrection, d, i);
}

std::unique_ptr<float[]> ZModflowFlowResult::GetFlowLowerFaceCorrectionColumn(const QDateTime& d, int i)
{
    return termColumn(kLowerFaceCorrection, d, i);
}

std::unique_ptr<float[]> ZModflowFlowResult::GetFlowLowerFaceCorrectionRow(const QDateTime& d, int i)
{
    return termRow(kLowerFaceCorrection, d, i);
}


// Averages the faces that have a value: 3 and 5 give 4, 3 and a missing one give 3. No usable
// face, or an empty list, gives 0, so that direction adds nothing to the magnitude.
double ZModflowFlowResult::meanFace(const char* label, const QDateTime& date, const QList<int>& cells)
{
    double sum = 0.0;
    int count = 0;
    for (int cell : cells) {
        const double value = GetCellValue(label, date, cell);
        if (value == kNoValue)
            continue;
        sum += value;
        ++count;
    }
    return count > 0 ? sum / count : 0.0;
}

double ZModflowFlowResult::GetFlowValue(int cell, const QDateTime& date, int kind)
{
    const int ncol = columns(), nrow = rows(), nlay = layers();
    if (ncol <= 0 || nrow <= 0 || nlay <= 0 || cell < 0 || cell >= ncol * nrow * nlay)
        return kNoValue;
    if (m_grid->GetCellValue(cell, QStringLiteral("MDT_IBOUND")) == 0.0)
        return 0.0;
    // The named term is returned with its sign, unlike the magnitudes below, and may be kNoValue.
    if (kind >= 3)
        return GetCellValue(m_flowTerm, date, cell);
    const int layerCells = ncol * nrow;
    // With 4 columns and 3 rows, cell 18 is in layer 18 / 12 = 1 with remainder 6, so column 2 and
    // row 1.
    const int l = cell / layerCells;
    const int c = cell % layerCells % ncol;
    const int r = cell % layerCells / ncol;
    double vertical = 0.0, x = 0.0, y = 0.0;
    if (kind == 0 || kind == 2) {
        QList<int> faces;
        // A cell's record holds the flow through its lower face, so its upper face is found at the
        // cell one layer up. The bottom layer's own lower face is the edge of the grid and is left
        // out.
        if (l > 0)
            faces << cell - layerCells;
        if (l < nlay - 1)
            faces << cell;
        vertical = meanFace(kLowerFace, date, faces);
    }
    if (kind == 1 || kind == 2) {
        QList<int> columnFaces, rowFaces;
        // The same holds sideways: the left face is the right face of the cell before, the back
        // face the front face of the cell one row back. Faces on the grid's edge are not asked
        // for.
        if (c >= 1)
            columnFaces << cell - 1;
        if (c < ncol - 1)
            columnFaces << cell;
        if (r >= 1)
            rowFaces << cell - ncol;
        if (r < nrow - 1)
            rowFaces << cell;
        x = meanFace(kRightFace, date, columnFaces);
        y = meanFace(kFrontFace, date, rowFaces);
    }
    // Means of 3, 0 and 4 give 5. A direction that was not requested is still 0, so kind 0 yields
    // the absolute vertical mean.
    return std::sqrt(x * x + y * y + vertical * vertical);
}

// Skips texts already kept, because a redraw can read the same damaged record many times.
void ZModflowFlowResult::keepMessages(const QStringList& messages)
{
    for (const QString& message : messages)
        if (!m_messages.contains(message))
            m_messages.append(message);
}

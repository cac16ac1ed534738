#include "core/results/ModflowBudgetFile.h"

#include "core/files/FileFunctions.h"
#include "core/results/ResultFileMessages.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <vector>

namespace {

constexpr qint64 kHeaderBytes = 36;
constexpr qint64 kCompactHeaderBytes = 52;
constexpr qint64 kNameBytes = 16;
constexpr qint64 kListBlockWords = 1 << 18;  // list words read at a time

qint32 int32At(const char* bytes, qint64 position)
{
    return qFromLittleEndian<qint32>(bytes + position);
}

// The product of the factors, or -1 when it exceeds limit (no factor is negative).
qint64 boundedProduct(std::initializer_list<qint64> factors, qint64 limit)
{
    qint64 product = 1;
    for (qint64 factor : factors) {
        if (factor != 0 && product > limit / factor)
            return -1;
        product *= factor;
    }
    return product <= limit ? product : -1;
}

}  // namespace

ModflowBudgetFile::ModflowBudgetFile(const QString& path, int ncol, int nrow, int nlay)
    : m_file(path), m_ncol(ncol), m_nrow(nrow), m_nlay(nlay)
{
}

bool ModflowBudgetFile::open()
{
    if (m_file.isOpen())
        return true;
    if (m_ncol <= 0 || m_nrow <= 0 || m_nlay <= 0)
        return false;
    // A pipe at the name (a model folder from someone else) would make every read wait.
    return openRegularFile(m_file);
}

ModflowBudgetFile::Status ModflowBudgetFile::readRecord(qint64 offset, int number, Record& record)
{
    if (!open())
        return Status::End;
    const QString file = m_file.fileName();
    const QString name = resultfile::recordNumbered(number, offset);
    const qint64 remaining = m_file.size() - offset;
    if (remaining <= 0)
        return Status::End;
    char bytes[kHeaderBytes];
    if (remaining < kHeaderBytes || !m_file.seek(offset) || m_file.read(bytes, kHeaderBytes) != kHeaderBytes) {
        note(resultfile::cutShort(file, name, remaining, kHeaderBytes));
        return Status::CutShort;
    }
    record = Record();
    record.offset = offset;
    record.step = int32At(bytes, 0);
    record.period = int32At(bytes, 4);
    record.text = QByteArray(bytes + 8, 16);
    record.ncol = int32At(bytes, 24);
    record.nrow = int32At(bytes, 28);
    record.nlay = int32At(bytes, 32);
    if (record.nlay == 0) {
        note(resultfile::invalidField(file, name, QStringLiteral("NLAY"), 0));
        return Status::Invalid;
    }
    if (record.ncol <= 0 || record.nrow <= 0) {
        note(resultfile::invalidGrid(file, name, record.ncol, record.nrow));
        return Status::Invalid;
    }
    if (record.nlay > 0) {
        const qint64 values = boundedProduct({4, record.ncol, record.nrow, record.nlay}, remaining);
        record.payload = offset + kHeaderBytes;
        record.size = values < 0 ? -1 : kHeaderBytes + values;
    } else {
        const Status compact = readCompactHeader(remaining, name, record);
        if (compact != Status::Record)
            return compact;
    }
    if (record.size < 0 || record.size > remaining) {
        note(resultfile::cutShort(file, name, remaining, record.size));
        return Status::CutShort;
    }
    const qint64 layers = std::abs(qint64(record.nlay));
    if (record.ncol != m_ncol || record.nrow != m_nrow || layers != m_nlay) {
        note(resultfile::otherGrid(file, name, record.ncol, record.nrow, layers, m_ncol, m_nrow, m_nlay));
        return Status::OtherGrid;
    }
    return Status::Record;
}

// Reads the second header and the list lengths of a compact record and sets its size (-1 when
// the size exceeds what remains of the file).
ModflowBudgetFile::Status ModflowBudgetFile::readCompactHeader(qint64 remaining, const QString& name, Record& record)
{
    const QString file = m_file.fileName();
    char bytes[4];
    if (remaining < kCompactHeaderBytes || m_file.read(bytes, 4) != 4) {
        note(resultfile::cutShort(file, name, remaining, kCompactHeaderBytes));
        return Status::CutShort;
    }
    record.method = int32At(bytes, 0);
    record.payload = record.offset + kCompactHeaderBytes;
    const qint64 layerCells = qint64(record.ncol) * record.nrow;  // at most 2^62
    const auto readCount = [&](qint64 at, qint32& count) {
        return m_file.seek(record.offset + at) && m_file.read(bytes, 4) == 4 && ((count = int32At(bytes, 0)), true);
    };
    switch (record.method) {
    case 1: {
        const qint64 values = boundedProduct({4, layerCells, std::abs(qint64(record.nlay))}, remaining);
        record.size = values < 0 ? -1 : kCompactHeaderBytes + values;
        return Status::Record;
    }
    case 3:
    case 4: {
        const qint64 values = boundedProduct({record.method == 3 ? 8 : 4, layerCells}, remaining);
        record.size = values < 0 ? -1 : kCompactHeaderBytes + values;
        return Status::Record;
    }
    case 2:
        if (remaining < kCompactHeaderBytes + 4 || !readCount(kCompactHeaderBytes, record.count)) {
            note(resultfile::cutShort(file, name, remaining, kCompactHeaderBytes + 4));
            return Status::CutShort;
        }
        if (record.count < 0) {
            note(resultfile::invalidField(file, name, QStringLiteral("NLIST"), record.count));
            return Status::Invalid;
        }
        record.payload = record.offset + kCompactHeaderBytes + 4;
        record.size = kCompactHeaderBytes + 4 + 8 * qint64(record.count);
        return Status::Record;
    case 5: {
        if (remaining < kCompactHeaderBytes + 4 || !readCount(kCompactHeaderBytes, record.values)) {
            note(resultfile::cutShort(file, name, remaining, kCompactHeaderBytes + 4));
            return Status::CutShort;
        }
        if (record.values < 1) {
            note(resultfile::invalidField(file, name, QStringLiteral("NVAL"), record.values));
            return Status::Invalid;
        }
        const qint64 countAt = kCompactHeaderBytes + 4 + kNameBytes * (record.values - 1);
        if (countAt + 4 > remaining || !readCount(countAt, record.count)) {
            note(resultfile::cutShort(file, name, remaining, countAt + 4));
            return Status::CutShort;
        }
        if (record.count < 0) {
            note(resultfile::invalidField(file, name, QStringLiteral("NLIST"), record.count));
            return Status::Invalid;
        }
        record.payload = record.offset + countAt + 4;
        const qint64 list = boundedProduct({4 + 4 * qint64(record.values), record.count}, remaining);
        record.size = list < 0 ? -1 : countAt + 4 + list;
        return Status::Record;
    }
    default:
        note(resultfile::invalidField(file, name, QStringLiteral("IMETH"), record.method));
        return Status::Invalid;
    }
}

bool ModflowBudgetFile::scan(const std::function<void(const Record&)>& visit)
{
    if (!open())
        return false;
    qint64 offset = 0;
    Record record;
    for (int number = 1;; ++number) {
        switch (readRecord(offset, number, record)) {
        case Status::Record:
            visit(record);
            break;
        case Status::OtherGrid:
            break;
        case Status::End:
        case Status::CutShort:
            return true;
        case Status::Invalid:
            return false;
        }
        offset += record.size;
    }
}

bool ModflowBudgetFile::readFloats(qint64 offset, qint64 count, float* values)
{
    const qint64 bytes = 4 * count;
    if (!open() || !m_file.seek(offset) || m_file.read(reinterpret_cast<char*>(values), bytes) != bytes) {
        note(resultfile::cutShort(m_file.fileName(), resultfile::recordAt(offset), m_file.size() - offset, bytes));
        return false;
    }
    qFromLittleEndian<float>(values, count, values);
    return true;
}

bool ModflowBudgetFile::readInts(qint64 offset, qint64 count, qint32* values)
{
    const qint64 bytes = 4 * count;
    if (!open() || !m_file.seek(offset) || m_file.read(reinterpret_cast<char*>(values), bytes) != bytes)
        return false;
    qFromLittleEndian<qint32>(values, count, values);
    return true;
}

bool ModflowBudgetFile::readList(const Record& record, const std::function<void(qint32, float)>& add)
{
    // An entry is ICELL and NVAL floats; only ICELL and the first float are used.
    const qint64 entryWords = 1 + qint64(record.values);
    const qint64 blockEntries = std::max<qint64>(1, kListBlockWords / entryWords);
    const qint64 wordsRead = entryWords <= kListBlockWords ? entryWords : 2;
    std::vector<qint32> block(static_cast<size_t>(std::min<qint64>(record.count, blockEntries) * wordsRead));
    for (qint64 first = 0; first < record.count; first += blockEntries) {
        const qint64 entries = std::min<qint64>(blockEntries, record.count - first);
        const qint64 start = record.payload + 4 * entryWords * first;
        if (wordsRead == entryWords) {
            if (!readInts(start, entries * entryWords, block.data()))
                return false;
        } else if (!readInts(start, 2, block.data())) {
            return false;
        }
        for (qint64 i = 0; i < entries; ++i) {
            const qint32 cell = block[static_cast<size_t>(i * wordsRead)];
            const qint32 bits = block[static_cast<size_t>(i * wordsRead + 1)];
            float value;
            static_assert(sizeof(value) == sizeof(bits), "float and qint32 differ in size");
            std::memcpy(&value, &bits, sizeof(value));
            add(cell, value);
        }
    }
    return true;
}

bool ModflowBudgetFile::readArray(const Record& record, float* values)
{
    const qint64 layerCells = cellsPerLayer();
    if (record.method == 0 || record.method == 1)
        return readFloats(record.payload, cells(), values);
    std::fill(values, values + cells(), 0.0f);
    switch (record.method) {
    case 4:
        return readFloats(record.payload, layerCells, values);
    case 3: {
        std::vector<qint32> layers(static_cast<size_t>(layerCells));
        std::vector<float> layerValues(static_cast<size_t>(layerCells));
        if (!readInts(record.payload, layerCells, layers.data())
            || !readFloats(record.payload + 4 * layerCells, layerCells, layerValues.data()))
            return false;
        for (qint64 i = 0; i < layerCells; ++i) {
            const qint32 layer = layers[static_cast<size_t>(i)];
            if (layer >= 1 && layer <= m_nlay)
                values[i + layerCells * (layer - 1)] += layerValues[static_cast<size_t>(i)];
        }
        return true;
    }
    case 2:
    case 5:
        return readList(record, [&](qint32 cell, float value) {
            if (cell >= 1 && cell <= cells())
                values[cell - 1] += value;
        });
    default:
        return false;
    }
}

bool ModflowBudgetFile::readLayer(const Record& record, int layer, float* values)
{
    const qint64 layerCells = cellsPerLayer();
    if (layer < 0 || layer >= m_nlay)
        return false;
    if (record.method == 0 || record.method == 1)
        return readFloats(record.payload + 4 * layerCells * layer, layerCells, values);
    if (record.method == 4 && layer > 0) {
        std::fill(values, values + layerCells, 0.0f);
        return true;
    }
    if (record.method == 4)
        return readFloats(record.payload, layerCells, values);
    // Methods 2, 3 and 5 may put a value into any layer: spread the whole record.
    std::vector<float> all(static_cast<size_t>(cells()));
    if (!readArray(record, all.data()))
        return false;
    std::copy(all.begin() + layerCells * layer, all.begin() + layerCells * (layer + 1), values);
    return true;
}

double ModflowBudgetFile::readCellValue(const Record& record, int cell)
{
    if (cell < 0 || cell >= cells())
        return kNoValue;
    const qint64 layerCells = cellsPerLayer();
    float value = 0.0f;
    switch (record.method) {
    case 0:
    case 1:
        return readFloats(record.payload + 4 * qint64(cell), 1, &value) ? value : kNoValue;
    case 4:
        if (cell >= layerCells)
            return 0.0;
        return readFloats(record.payload + 4 * qint64(cell), 1, &value) ? value : kNoValue;
    case 3: {
        // Only entry cell mod NCOL·NROW can name this cell, when its layer is the cell's.
        const qint64 position = cell % layerCells;
        qint32 layer = 0;
        if (!readInts(record.payload + 4 * position, 1, &layer)
            || !readFloats(record.payload + 4 * (layerCells + position), 1, &value))
            return kNoValue;
        return layer == cell / layerCells + 1 ? double(value) : kNoValue;
    }
    case 2:
    case 5: {
        double sum = 0.0;
        bool found = false;
        const bool read = readList(record, [&](qint32 listed, float listedValue) {
            if (listed == cell + 1) {
                sum += listedValue;
                found = true;
            }
        });
        return read && found ? sum : kNoValue;
    }
    default:
        return kNoValue;
    }
}

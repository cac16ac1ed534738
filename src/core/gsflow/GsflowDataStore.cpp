// The HRU value lists and tables of the project store: each list is cut into blocks of at most
// 200,000 entries, stored as the rows "<NAME>_BIN_0", "<NAME>_BIN_1" ... (upper case) of the model.
#include "core/gsflow/GsflowData.h"

#include "core/model/ZFDModel.h"
#include "core/values/XDataStream.h"
#include "core/model/ChunkedRows.h"

namespace {

const QString kBlockSeparator = QStringLiteral("_BIN_");

// Reads the id through hru.model without testing it, so callers check the pointer first. Reading,
// saving and the presence test share this key, so a change to it hides lists already stored.
ChunkedRows blockRows(const HruModel& hru, const QString& name)
{
    return ChunkedRows(hru.model->m_id, name + kBlockSeparator);
}

// One body serves both value lists and tables. List must stream in and out of XDataStream and
// append another list's entries to itself.
template <typename List>
bool readHruBlocks(const HruModel& hru, List& list, const QString& name)
{
    // Emptied before the checks, so a false return never leaves the caller with the entries of an
    // earlier read.
    list.clear();
    if (!hru.model)
        return false;
    const ChunkedRows rows = blockRows(hru, name);
    // No stored rows is reported as false, which keeps a list that was never saved apart from one
    // whose blocks read as empty.
    if (rows.stored().isEmpty())
        return false;
    for (const QByteArray& bytes : rows.read()) {
        List block;
        XDataStream stream(bytes);
        stream >> block;  // a damaged block reads as empty
        list.append(block);
    }
    return true;
}

template <typename List>
bool saveHruBlocks(const HruModel& hru, const List& list, const QString& name)
{
    if (!hru.model)
        return false;
    QList<QByteArray> blocks;
    // For 450,000 entries, first takes 0, 200,000 and 400,000, and mid() cuts the last block to
    // the 50,000 left. An empty list makes no block, so replace() is handed an empty list.
    for (int first = 0; first < list.size(); first += ChunkedRows::kChunkSize) {
        QByteArray bytes;
        {
            // The inner scope ends the stream before its bytes are put in the block list.
            XDataStream stream(&bytes, QIODevice::WriteOnly);
            stream << list.mid(first, ChunkedRows::kChunkSize);
        }
        blocks.append(bytes);
    }
    return blockRows(hru, name).replace(blocks);
}

}  // namespace

bool GsflowData::getHRUTableFromDB(const HruModel& hru, TableRows& rows, const QString& name)
{
    return readHruBlocks(hru, rows, name);
}

bool GsflowData::getHRUValuesFromDB(const HruModel& hru, ValueList& values, const QString& name)
{
    return readHruBlocks(hru, values, name);
}

bool GsflowData::saveHRUTableToDB(const HruModel& hru, const TableRows& rows, const QString& name)
{
    return saveHruBlocks(hru, rows, name);
}

bool GsflowData::saveHRUValuesToDB(const HruModel& hru, const ValueList& values, const QString& name)
{
    return saveHruBlocks(hru, values, name);
}

bool GsflowData::hasHRUData(const HruModel& hru, const QString& name)
{
    return hru.model && !blockRows(hru, name).stored().isEmpty();
}

QSet<QString> GsflowData::storedHRULists(const HruModel& hru)
{
    return hru.model ? ChunkedRows::listsWithChunks(hru.model->m_id, kBlockSeparator) : QSet<QString>();
}

// The HRU value lists and tables of the project store: each list is cut into blocks of at most
// 200,000 entries, stored as the rows "<NAME>_BIN_0", "<NAME>_BIN_1" ... (upper case) of the model.
#include "gsflow/GsflowData.h"

#include "model/ZFDModel.h"
#include "values/XDataStream.h"
#include "model/ChunkedRows.h"
#include "model/ModelParts.h"

namespace {

const QString kBlockSeparator = QStringLiteral("_BIN_");

ChunkedRows blockRows(const ZModflowData* model, const QString& name)
{
    return ChunkedRows(modelObjectOf(model)->m_id, name + kBlockSeparator);
}

template <typename List>
bool readHruBlocks(const ZModflowData* model, List& list, const QString& name)
{
    list.clear();
    if (!model)
        return false;
    const ChunkedRows rows = blockRows(model, name);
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
bool saveHruBlocks(const ZModflowData* model, const List& list, const QString& name)
{
    if (!model)
        return false;
    QList<QByteArray> blocks;
    for (int first = 0; first < list.size(); first += ChunkedRows::kChunkSize) {
        QByteArray bytes;
        {
            XDataStream stream(&bytes, QIODevice::WriteOnly);
            stream << list.mid(first, ChunkedRows::kChunkSize);
        }
        blocks.append(bytes);
    }
    return blockRows(model, name).replace(blocks);
}

}  // namespace

bool GsflowData::getHRUTableFromDB(ZModflowData* model, TableRows& rows, const QString& name)
{
    return readHruBlocks(model, rows, name);
}

bool GsflowData::getHRUValuesFromDB(ZModflowData* model, ValueList& values, const QString& name)
{
    return readHruBlocks(model, values, name);
}

bool GsflowData::saveHRUTableToDB(ZModflowData* model, const TableRows& rows, const QString& name)
{
    return saveHruBlocks(model, rows, name);
}

bool GsflowData::saveHRUValuesToDB(ZModflowData* model, const ValueList& values, const QString& name)
{
    return saveHruBlocks(model, values, name);
}

bool GsflowData::hasHRUData(ZModflowData* model, const QString& name)
{
    return model && !blockRows(model, name).stored().isEmpty();
}

QSet<QString> GsflowData::storedHRULists(ZModflowData* model)
{
    return model ? ChunkedRows::listsWithChunks(modelObjectOf(model)->m_id, kBlockSeparator) : QSet<QString>();
}

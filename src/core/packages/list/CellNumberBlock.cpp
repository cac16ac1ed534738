/*
 * Writes and reads the number block that opens with a cell's five place indices, in the byte order
 * of the stream it belongs to.
 */
#include "core/packages/list/CellNumberBlock.h"

#include "core/values/ModflowCell.h"
#include "core/values/XDataStream.h"

namespace CellNumberBlock {

StreamBlock startWriting(const XDataStream& s, char* data, const ModflowCell& cell)
{
    StreamBlock block(data, s.byteOrder() == QDataStream::BigEndian);
    for (int v : {cell.Layer, cell.Column, cell.Row, cell.cellindex2D, cell.cellindex3D})
        block.put(qint32(v));
    return block;
}

std::optional<StreamBlock> readNumbersFromDevice(XDataStream& s, char* data, int size)
{
    // A short read counts as a failure, so a partly filled buffer is never decoded.
    if (s.readRawData(data, size) != size) {
        s.setStatus(QDataStream::ReadPastEnd);
        return std::nullopt;
    }
    return StreamBlock(static_cast<const char*>(data), s.byteOrder() == QDataStream::BigEndian);
}

}  // namespace CellNumberBlock

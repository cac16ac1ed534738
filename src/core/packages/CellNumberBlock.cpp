#include "packages/CellNumberBlock.h"

#include "common/ModflowCell.h"
#include "common/XDataStream.h"

namespace CellNumberBlock {

StreamBlock startWriting(const XDataStream& s, char* data, const ModflowCell& cell)
{
    StreamBlock block(data, s.byteOrder() == QDataStream::BigEndian);
    for (int v : {cell.Layer, cell.Column, cell.Row, cell.cellindex2D, cell.cellindex3D})
        block.put(qint32(v));
    return block;
}

std::optional<StreamBlock> readNumbers(XDataStream& s, char* data, int size)
{
    if (s.status() != QDataStream::Ok)
        return std::nullopt;
    const bool big = s.byteOrder() == QDataStream::BigEndian;
    if (s.inMemory()) {
        // Read where the bytes lie.
        const char* stored = s.takeBytes(size);
        if (!stored)
            return std::nullopt;
        return StreamBlock(stored, big);
    }
    if (s.readRawData(data, size) != size) {
        s.setStatus(QDataStream::ReadPastEnd);
        return std::nullopt;
    }
    return StreamBlock(static_cast<const char*>(data), big);
}

std::optional<StreamBlock> startReading(XDataStream& s, char* data, int size, ModflowCell& cell)
{
    std::optional<StreamBlock> numbers = readNumbers(s, data, size);
    if (!numbers)
        return std::nullopt;
    StreamBlock& block = *numbers;
    cell.Layer = block.takeInt();
    cell.Column = block.takeInt();
    cell.Row = block.takeInt();
    cell.cellindex2D = block.takeInt();
    cell.cellindex3D = block.takeInt();
    return numbers;
}

}  // namespace CellNumberBlock

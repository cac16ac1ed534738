#pragma once

#include "core/values/ModflowCell.h"
#include "core/values/XDataStream.h"
#include "core/packages/base/StreamBlock.h"

#include <optional>

// The number block of a stored list record (GHB, river, well): after the record's strings, the
// cell's place (Layer, Column, Row, cellindex2D, cellindex3D) and then the record's own numbers,
// moved as one piece of `size` bytes.
namespace CellNumberBlock {

constexpr int kPlaceBytes = 5 * 4;

// A block over `data` holding the cell's place; the record puts its numbers after it and writes
// `data` with writeRawData.
StreamBlock startWriting(const XDataStream& s, char* data, const ModflowCell& cell);
// The part of readNumbers for a stream on a device.
std::optional<StreamBlock> readNumbersFromDevice(XDataStream& s, char* data, int size);

// Reads `size` bytes (into `data`, unless the stream lies in memory: there the block is read where
// the bytes lie) as a block of numbers in the stream's byte order. None when the stream failed
// before or holds fewer bytes (it is then marked as read past its end).
inline std::optional<StreamBlock> readNumbers(XDataStream& s, char* data, int size)
{
    if (s.status() != QDataStream::Ok)
        return std::nullopt;
    if (!s.inMemory())
        return readNumbersFromDevice(s, data, size);
    const char* stored = s.takeBytes(size);
    if (!stored)
        return std::nullopt;
    return StreamBlock(stored, s.byteOrder() == QDataStream::BigEndian);
}

// Reads `size` bytes as readNumbers does and the cell's place from them; the block then stands at
// the record's own numbers. None when the stream failed before or holds fewer bytes (it is then
// marked as read past its end).
inline std::optional<StreamBlock> startReading(XDataStream& s, char* data, int size, ModflowCell& cell)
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

#pragma once

#include "packages/StreamBlock.h"

#include <optional>

class ModflowCell;
class XDataStream;

// The number block of a stored list record (GHB, river, well): after the record's strings, the
// cell's place (Layer, Column, Row, cellindex2D, cellindex3D) and then the record's own numbers,
// moved as one piece of `size` bytes.
namespace CellNumberBlock {

constexpr int kPlaceBytes = 5 * 4;

// A block over `data` holding the cell's place; the record puts its numbers after it and writes
// `data` with writeRawData.
StreamBlock startWriting(const XDataStream& s, char* data, const ModflowCell& cell);
// Reads `size` bytes (into `data`, unless the stream lies in memory: there the block is read where
// the bytes lie) as a block of numbers in the stream's byte order. None when the stream failed
// before or holds fewer bytes (it is then marked as read past its end).
std::optional<StreamBlock> readNumbers(XDataStream& s, char* data, int size);
// Reads `size` bytes as readNumbers does and the cell's place from them; the block then stands at the
// record's own numbers. None when the stream failed before or holds fewer bytes (it is then
// marked as read past its end).
std::optional<StreamBlock> startReading(XDataStream& s, char* data, int size, ModflowCell& cell);

}  // namespace CellNumberBlock

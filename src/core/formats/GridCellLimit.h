#pragma once

#include <QString>
#include <QtGlobal>

// How many cells a model's grid may have, wherever a grid is made or read: the new-model
// dialog, a refinement, an import and the check of a project from elsewhere. A cell costs the
// program 8 bytes in every array of it (its tops, bottoms, IBOUND and ICBOUND at least, and a
// stored array of every layer takes 8 bytes a cell), and every cell of a layer a node and a centre
// in the model's and in the map's coordinates (UpdateGridPoints): 100 million cells in one layer
// take 3.2 GB in those four arrays and 6.4 GB in the points. So a grid has at most kMostCells
// cells, and what it takes of memory is at most half of what the machine has: past that it is
// refused with its bytes, before anything is allocated for it, rather than ending the program
// when an allocation fails. The new-model dialog makes at most 25 million cells a layer (5000 ×
// 5000), the import took at most 100 million a layer.
namespace GridCellLimit {

constexpr qint64 kMostCells = 100000000;

// The physical memory of this machine; 0 when it cannot be told.
quint64 physicalMemory();

// The bytes the program holds for a grid of these counts: its four arrays of every cell and the
// points of every cell of a layer.
double bytesHeld(qint64 layers, qint64 rows, qint64 columns);
// The most bytes a grid may take on a machine of that memory (half of it); 0 for unknown memory,
// which bounds nothing.
double mostBytes(quint64 memoryBytes);

// Whether a grid of these counts (each at least 0) has at most kMostCells cells and, where the
// memory is known (not 0), takes at most mostBytes of it.
bool fits(qint64 layers, qint64 rows, qint64 columns, quint64 memoryBytes);
// Why not: "has 268435456 cells, more than the 100000000 a model may have" or "takes about
// 9600000000 bytes (8.9 GiB) of memory, more than the 4000000000 bytes (3.7 GiB) a grid may take
// on this computer (half of its memory)"; empty when it fits.
QString problem(qint64 layers, qint64 rows, qint64 columns, quint64 memoryBytes);
// The refusal of such a grid: "The grid of NLAY 1, NROW 16384 and NCOL 16384 has 268435456 cells,
// more than the 100000000 a model may have."; empty when it fits.
QString refusal(qint64 layers, qint64 rows, qint64 columns, quint64 memoryBytes);

}  // namespace GridCellLimit

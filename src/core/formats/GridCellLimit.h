#pragma once

#include <QString>
#include <QtGlobal>

// How many cells a model's grid may have, wherever a grid is made or read: the new-model
// dialog, a refinement, an import and the check of a project from elsewhere, so that a project
// the program made always opens again. A cell costs the program 8 bytes in every array of it
// (its tops, bottoms, IBOUND and ICBOUND at least, and a stored array of every layer takes 8
// bytes a cell): 100 million cells take 3.2 GB in those four arrays and 800 MB a stored array of
// every layer. The new-model dialog makes at most 25 million cells a layer (5000 × 5000), the
// import took at most 100 million a layer.
namespace GridCellLimit {

constexpr qint64 kMostCells = 100000000;

// Whether a grid of these counts (each at least 0) has at most kMostCells cells.
bool fits(qint64 layers, qint64 rows, qint64 columns);
// Why a grid of these counts is refused, "The grid of NLAY 1, NROW 16384 and NCOL 16384 has
// 268435456 cells, more than the 100000000 a model may have."; empty when it fits.
QString refusal(qint64 layers, qint64 rows, qint64 columns);

}  // namespace GridCellLimit

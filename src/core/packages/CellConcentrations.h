#pragma once

#include <QList>

class XDataStream;

// The per-species concentrations that boundary records (wells, rivers) carry: one list of
// ModflowCell::MaximumSpecies NoValue entries shared by new records, and their stored form, a
// 32-bit count followed by the values as the stream writes doubles, moved as one block.
namespace CellConcentrations {

const QList<double>& none();
void write(XDataStream& s, const QList<double>& conc);
// Replaces conc by the stored values; a count beyond the remaining bytes marks the stream corrupt.
void read(XDataStream& s, QList<double>& conc);

}  // namespace CellConcentrations

#pragma once

#include <QList>
#include <QString>

class XDataStream;

// The per-species concentrations that boundary records (wells, rivers, general heads) carry: one list of
// ModflowCell::MaximumSpecies NoValue entries shared by new records, and their stored form, a
// 32-bit count followed by the values as the stream writes doubles, moved as one block.
namespace CellConcentrations {

const QList<double>& none();
void write(XDataStream& s, const QList<double>& conc);
// The values of a property-table row, ", " between them, NoValue shown as 0.
QString text(const QList<double>& conc, char format, int precision);
// Replaces conc by the stored values; a count beyond the remaining bytes marks the stream corrupt.
void read(XDataStream& s, QList<double>& conc);

}  // namespace CellConcentrations

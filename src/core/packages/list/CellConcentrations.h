#pragma once

#include <QList>
#include <QString>

class XDataStream;

// The per-species concentrations that boundary records (wells, rivers, general heads) carry: one list of
// ModflowCell::MaximumSpecies NoValue entries shared by new records, and their stored form, a
// 32-bit count followed by the values as the stream writes doubles, moved as one block.
namespace CellConcentrations {

const QList<double>& none();
// A record's species slots. The default list, none(), is stored as the count 0 alone (most
// records carry it, and its 100 values were most of a stored record); any other list is stored
// value by value. Rows stored before keep reading: their default lists, written in full, read
// as none() too.
void write(XDataStream& s, const QList<double>& conc);
// Replaces conc by the stored slots: none() for the count 0; a count beyond the remaining bytes
// marks the stream corrupt.
void read(XDataStream& s, QList<double>& conc);
// A plain list of values (not species slots) in the same form, every value written; an empty
// list stays empty.
void writeValues(XDataStream& s, const QList<double>& values);
void readValues(XDataStream& s, QList<double>& values);
// The values of a property-table row, ", " between them, NoValue shown as 0.
QString text(const QList<double>& conc, char format, int precision);

}  // namespace CellConcentrations

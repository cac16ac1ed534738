#pragma once

#include <QList>

class XDataStream;

// The per-species concentrations of a stored cell record: a 32-bit count, then the doubles as
// the stream writes them. Written and read as one block, which keeps records of a hundred
// species slots cheap to store.
namespace ConcentrationBlock {

void write(XDataStream& stream, const QList<double>& conc);
// Replaces conc; a count that the remaining bytes cannot hold marks the stream corrupt.
void read(XDataStream& stream, QList<double>& conc);

}  // namespace ConcentrationBlock

#pragma once

#include <QVector>

// Tells which gage each data line of a gage output file belongs to. Gages that share one output
// file have their headers written together, then one data line per gage and output time, round
// after round in header order; files of single gages joined one after another hold one block of
// headers each. A header read after data lines therefore starts a new block.
class GageRounds
{
public:
    // A gage header line; starts a new block when data lines came since the last header.
    void headerRead();
    // Adds a gage, known by the caller's id, to the current block.
    void addGage(int gage);

    enum class Placement { NoGage, Placed, OutOfStep };

    // Places the next data line, read at time, on the gage whose turn it is. OutOfStep when the
    // time differs from the time of the round's first line: the lines are not laid out as expected.
    Placement place(double time, int& gage);

private:
    QVector<int> m_block;
    int m_linesPlaced = 0;
    double m_roundTime = 0.0;
};

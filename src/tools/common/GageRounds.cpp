/*
 * Deals data lines to gages by counting those placed: with ids 4 and 7 in the block, the third
 * line has turn 2 % 2 = 0, so it goes to 4 and sets a new round time.
 */
#include "tools/common/GageRounds.h"

void GageRounds::headerRead()
{
    if (m_linesPlaced == 0)
        return;
    m_block.clear();
    m_linesPlaced = 0;
}

void GageRounds::addGage(int gage)
{
    m_block.append(gage);
}

GageRounds::Placement GageRounds::place(double time, int& gage)
{
    if (m_block.isEmpty())
        return Placement::NoGage;
    const int turn = m_linesPlaced % m_block.size();
    if (turn == 0)
        m_roundTime = time;
    else if (time != m_roundTime)
        return Placement::OutOfStep;
    gage = m_block[turn];
    ++m_linesPlaced;
    return Placement::Placed;
}

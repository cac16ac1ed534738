/*
 * Looks up vectors by cell through a binary search over ascending cell numbers, and converts to
 * and from the stored list and map. Positions are either absent, when the i-th cell owns the i-th
 * vector, or present for every cell; positionAt relies on that.
 */
#include "core/results/FlowVectorList.h"

#include <algorithm>

void FlowVectorList::clear()
{
    m_vectors.clear();
    m_cells.clear();
    m_positions.clear();
}

void FlowVectorList::reserve(int count)
{
    // A negative count would become a huge size_t, so it is taken as 0.
    m_vectors.reserve(size_t(std::max(count, 0)));
    m_cells.reserve(size_t(std::max(count, 0)));
}

int FlowVectorList::indexOf(int cell) const
{
    // Needs m_cells ascending. With cells 3, 7, 9 and no positions, cell 7 gives 1, while 8 lands
    // on 9 and gives -1.
    const auto found = std::lower_bound(m_cells.begin(), m_cells.end(), cell);
    if (found == m_cells.end() || *found != cell)
        return -1;
    const int position = positionAt(size_t(found - m_cells.begin()));
    return position >= 0 && position < size() ? position : -1;
}

const FlowVector* FlowVectorList::find(int cell) const
{
    const int position = indexOf(cell);
    // The pointer lasts only until the list is next changed.
    return position < 0 ? nullptr : &m_vectors[size_t(position)];
}

QList<FlowVector> FlowVectorList::storedVectors() const
{
    QList<FlowVector> list;
    list.reserve(size());
    for (const FlowVector& vector : m_vectors)
        list.append(vector);
    return list;
}

QMap<int, int> FlowVectorList::storedIndex() const
{
    QMap<int, int> map;
    for (size_t i = 0; i < m_cells.size(); ++i)
        map.insert(map.cend(), m_cells[i], positionAt(i));  // ascending keys
    return map;
}

void FlowVectorList::setStored(const QList<FlowVector>& vectors, const QMap<int, int>& index)
{
    clear();
    m_vectors.assign(vectors.begin(), vectors.end());
    m_cells.reserve(size_t(index.size()));
    bool ownPlaces = true;
    for (auto it = index.constBegin(); it != index.constEnd(); ++it) {
        // Compared before the push, when the size is still this cell's own place. {3→0, 7→1} keeps
        // no positions; {3→1, 7→0} keeps {1, 0}.
        ownPlaces = ownPlaces && it.value() == int(m_cells.size());
        m_cells.push_back(it.key());
    }
    if (ownPlaces)
        return;
    m_positions.reserve(m_cells.size());
    for (auto it = index.constBegin(); it != index.constEnd(); ++it)
        m_positions.push_back(it.value());
}

bool FlowVectorList::operator==(const FlowVectorList& other) const
{
    if (m_vectors != other.m_vectors || m_cells != other.m_cells)
        return false;
    // Compared through positionAt, so absent positions equal the same places written out.
    for (size_t i = 0; i < m_cells.size(); ++i)
        if (positionAt(i) != other.positionAt(i))
            return false;
    return true;
}

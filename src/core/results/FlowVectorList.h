#pragma once

#include "core/values/FlowVector.h"

#include <QList>
#include <QMap>

#include <vector>

// The vectors of one plan or section build in one contiguous array, in the order of their cells,
// with the cell of the plane each belongs to (its 2-D index in a plan view, its place in the
// section), ascending: a build's vector stands at the place of its cell in that list, so a build
// keeps no positions. The stored document keeps a list of vectors and a map from cell to
// position: that form is made only when the document is written, and read back into this one
// (positions kept only when a stored map names others than the cells' own places).
class FlowVectorList
{
public:
    using const_iterator = std::vector<FlowVector>::const_iterator;

    bool isEmpty() const { return m_vectors.empty(); }
    int size() const { return int(m_vectors.size()); }
    const FlowVector& at(int i) const { return m_vectors.at(size_t(i)); }
    FlowVector& operator[](int i) { return m_vectors.at(size_t(i)); }
    const FlowVector& first() const { return m_vectors.front(); }
    const_iterator begin() const { return m_vectors.begin(); }
    const_iterator end() const { return m_vectors.end(); }

    void clear();
    void reserve(int count);
    // A build's next vector, for a cell after every cell appended before. Inlined into the
    // build's loop, which then keeps its own values in registers.
    Q_ALWAYS_INLINE void append(int cell, const FlowVector& vector)
    {
        m_cells.push_back(cell);
        m_vectors.push_back(vector);
        if (!m_positions.empty())
            m_positions.push_back(size() - 1);
    }

    // The position of a cell's vector; -1 when the cell has none (or the stored index names a
    // position the list does not hold).
    int indexOf(int cell) const;
    bool contains(int cell) const { return indexOf(cell) >= 0; }
    // The cell's vector, or null.
    const FlowVector* find(int cell) const;

    // The stored form: the vectors as a list and the index as a map from cell to position.
    QList<FlowVector> storedVectors() const;
    QMap<int, int> storedIndex() const;
    void setStored(const QList<FlowVector>& vectors, const QMap<int, int>& index);

    bool operator==(const FlowVectorList& other) const;
    bool operator!=(const FlowVectorList& other) const { return !(*this == other); }

private:
    // The position the index gives the i-th cell.
    int positionAt(size_t i) const { return m_positions.empty() ? int(i) : m_positions[i]; }

    std::vector<FlowVector> m_vectors;
    std::vector<int> m_cells;      // ascending
    std::vector<int> m_positions;  // empty while every cell's vector stands at its own place
};

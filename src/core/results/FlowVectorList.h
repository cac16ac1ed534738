#pragma once

#include "common/FlowVector.h"

#include <QList>
#include <QMap>

#include <utility>
#include <vector>

// The vectors of one plan or section build in one contiguous array, in the order of their cells,
// with an index from a cell of the plane (its 2-D index in a plan view, its place in the section)
// to the position of its vector. The stored document keeps a list of vectors and a map from cell
// to position: that form is made only when the document is written, and read back into this one.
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
    // A build's next vector, for a cell after every cell appended before.
    void append(int cell, const FlowVector& vector);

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
    std::vector<FlowVector> m_vectors;
    std::vector<std::pair<int, int>> m_index;  // (cell, position), ascending by cell
};

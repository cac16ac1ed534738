#include "results/FlowVectorList.h"

#include <algorithm>

void FlowVectorList::clear()
{
    m_vectors.clear();
    m_index.clear();
}

void FlowVectorList::reserve(int count)
{
    m_vectors.reserve(size_t(std::max(count, 0)));
    m_index.reserve(size_t(std::max(count, 0)));
}

void FlowVectorList::append(int cell, const FlowVector& vector)
{
    m_index.emplace_back(cell, size());
    m_vectors.push_back(vector);
}

int FlowVectorList::indexOf(int cell) const
{
    const auto found = std::lower_bound(m_index.begin(), m_index.end(), cell,
                                        [](const std::pair<int, int>& entry, int key) { return entry.first < key; });
    if (found == m_index.end() || found->first != cell)
        return -1;
    return found->second >= 0 && found->second < size() ? found->second : -1;
}

const FlowVector* FlowVectorList::find(int cell) const
{
    const int position = indexOf(cell);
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
    for (const auto& entry : m_index)
        map.insert(map.cend(), entry.first, entry.second);  // ascending keys
    return map;
}

void FlowVectorList::setStored(const QList<FlowVector>& vectors, const QMap<int, int>& index)
{
    clear();
    m_vectors.assign(vectors.begin(), vectors.end());
    m_index.reserve(size_t(index.size()));
    for (auto it = index.constBegin(); it != index.constEnd(); ++it)
        m_index.emplace_back(it.key(), it.value());
}

bool FlowVectorList::operator==(const FlowVectorList& other) const
{
    return m_vectors == other.m_vectors && m_index == other.m_index;
}

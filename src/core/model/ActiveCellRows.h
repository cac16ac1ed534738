#pragma once

#include <vector>

class ModelGrid;

// Whether cells are active, as ModelGrid::IsActiveCell answers (IBOUND > 0), for a writer that
// asks for cell after cell: each layer's IBOUND is fetched whole on its first question and kept
// as one flag per cell while the object lives, so that a record's answer is a load from memory.
// The grid's IBOUND must not change meanwhile.
class ActiveCellRows
{
public:
    explicit ActiveCellRows(const ModelGrid& grid);

    bool isActive(int index3D) const
    {
        if (index3D < 0 || m_perLayer <= 0 || index3D / m_perLayer >= m_layers)
            return outsideLayers(index3D);
        const int layer = index3D / m_perLayer;
        if (m_rows[size_t(layer)].empty())
            fetch(layer);
        return m_rows[size_t(layer)][size_t(index3D - layer * m_perLayer)] != 0;
    }

private:
    void fetch(int layer) const;
    bool outsideLayers(int index3D) const;

    const ModelGrid& m_grid;
    int m_perLayer = 0;
    int m_layers = 0;
    mutable std::vector<std::vector<unsigned char>> m_rows;  // per layer: IBOUND > 0 per cell
};

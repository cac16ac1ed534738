#include "core/model/ActiveCellRows.h"

#include "core/app/XEnum.h"
#include "core/model/ModelGrid.h"

#include <QString>

ActiveCellRows::ActiveCellRows(const ModelGrid& grid) : m_grid(grid)
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (grid.GetModelSize(ncol, nrow, nlay) && ncol > 0 && nrow > 0 && nlay > 0) {
        m_perLayer = ncol * nrow;
        m_layers = nlay;
    }
    m_rows.resize(size_t(m_layers));
}

void ActiveCellRows::fetch(int layer) const
{
    std::vector<double> ibound;
    m_grid.GetLayerCellValues(layer, modelDataTypeName(XEnum::MDT_IBOUND), ibound);
    std::vector<unsigned char>& row = m_rows[size_t(layer)];
    row.resize(size_t(m_perLayer));
    for (int i = 0; i < m_perLayer; ++i)
        row[size_t(i)] = size_t(i) < ibound.size() && ibound[size_t(i)] > 0;
}

// A cell beyond the layers is the grid's to answer (it has no value there, and says so).
bool ActiveCellRows::outsideLayers(int index3D) const
{
    return m_grid.IsActiveCell(index3D);
}

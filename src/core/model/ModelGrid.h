#pragma once

#include "core/model/CellValueSource.h"

#include <QList>

#include <vector>

class ZModflowDiscretization;

// The model's grid as its cells are counted and numbered, the value and IBOUND state of a cell
// (the current layer's IBOUND edit buffers among them), and the cell, stress period, time step
// and species the person is at. A file that moves about the grid or counts its cells needs this
// and not the whole model object (the model's grid member; gridOf in ModelParts.h). It reads
// the cells' values from the source it is handed.
class ModelGrid
{
public:
    explicit ModelGrid(const CellValueSource& cells) : m_cells(cells) {}
    ModelGrid(const ModelGrid&) = delete;
    ModelGrid& operator=(const ModelGrid&) = delete;

    ZModflowDiscretization* discretization = nullptr;  // set by the discretization itself
    int currentLayer = 0;
    int currentRow = 0;
    int currentColumn = 0;
    int currentStressPeriod = 0;
    int currentTimeStep = 0;
    int currentSpeciesIndex = 0;
    // IBOUND and ICBOUND of the current layer while it is edited (empty otherwise): a cell of that
    // layer takes its IBOUND from here.
    QList<double> currentLayerIBOUND;
    QList<double> currentLayerICBOUND;

    // NCOL, NROW, NLAY and NPER of the discretization; -1 without one.
    int GetNumberOfColumns() const;
    int GetNumberOfRows() const;
    int GetNumberOfLayers() const;
    int GetNumberOfStressPeriods() const;
    // NCOL, NROW and NLAY; false, the outputs untouched, without a discretization.
    bool GetModelSize(int& ncol, int& nrow, int& nlay) const;

    // Cell indices, 0-based: 3-D column + (row + layer * NROW) * NCOL, 2-D column + row * NCOL.
    // They need the discretization.
    int GetCurrentCellIndex3D() const;
    int GetCellIndex3D(int column, int row, int layer) const;
    int GetCellIndex2D(int column, int row) const;
    int GetCurrentCellIndex2D() const;
    void GetColumnRowLayer(int& column, int& row, int& layer, int index3D) const;
    void GetColumnRow(int& column, int& row, int index2D) const;

    // The value of one cell (3-D index) of a stored array such as "MDT_IBOUND"; kNotAvailable
    // when no value can be had. The source reads it from the layer's working file or stored row.
    double GetCellValue(int index3D, const QString& arrayName) const { return m_cells.GetCellValue(index3D, arrayName); }
    static constexpr double kNotAvailable = CellValueSource::kNotAvailable;
    // GetCellValue of every cell of a layer, by 2-D index (NCOL x NROW values; none without a
    // discretization): for a caller that asks for many cells of a layer at once.
    void GetLayerCellValues(int layer, const QString& arrayName, std::vector<double>& values) const
    {
        m_cells.GetLayerCellValues(layer, arrayName, values);
    }
    // IBOUND of a 3-D cell: > 0 active, 0 inactive, < 0 fixed head.
    bool IsActiveCell(int index3D) const;
    bool IsInactiveCell(int index3D) const;
    bool IsFixedHeadCell(int index3D) const;

private:
    const CellValueSource& m_cells;
};

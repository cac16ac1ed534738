#pragma once

#include <QString>

#include <limits>
#include <vector>

// Where the grid reads the values of a stored array's cells (such as "MDT_IBOUND"): the model,
// from its layers' working files or stored rows. The grid is handed this and not the model.
class CellValueSource
{
public:
    // The value of one cell (3-D index); kNotAvailable when no value can be had.
    virtual double GetCellValue(int index3D, const QString& arrayName) const = 0;
    static constexpr double kNotAvailable = std::numeric_limits<double>::max();
    // GetCellValue of every cell of a layer, by 2-D index (NCOL x NROW values; none without a
    // discretization): for a caller that asks for many cells of a layer at once.
    virtual void GetLayerCellValues(int layer, const QString& arrayName, std::vector<double>& values) const = 0;

protected:
    CellValueSource() = default;
    ~CellValueSource() = default;
    CellValueSource(const CellValueSource&) = default;
    CellValueSource& operator=(const CellValueSource&) = default;
};

#pragma once

// Address of one grid cell, 0-based. The flat index of (column, row, layer) in a grid of
// `columns` x `rows` cells per layer is column + columns * (row + rows * layer).
class ZCell3D
{
public:
    ZCell3D() = default;
    ZCell3D(int columnValue, int rowValue, int layerValue)
        : column(columnValue), row(rowValue), layer(layerValue) {}
    virtual ~ZCell3D() = default;
    ZCell3D(const ZCell3D&) = default;
    ZCell3D& operator=(const ZCell3D&) = default;

    bool operator==(const ZCell3D& other) const
    {
        return column == other.column && row == other.row && layer == other.layer;
    }
    bool operator!=(const ZCell3D& other) const { return !(*this == other); }

    int column = 0;
    int row = 0;
    int layer = 0;
};

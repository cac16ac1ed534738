#pragma once

class ModelGrid;
class ZFDModel;

// The model whose HRU lists, tables and grid values are read and stored: its identity (its id
// names the stored rows; its length unit and grid azimuth turn cells into the HRUs' areas and
// aspects) and its grid (the cells of the HRU index grid, their places and sizes). Without a
// model nothing is read or stored.
struct HruModel
{
    const ZFDModel* model = nullptr;
    const ModelGrid* grid = nullptr;
};

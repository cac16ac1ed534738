#pragma once

// The data a package loads one layer, period and species at a time and stores back
// (ZModflowPackage::layerData): its cell array in currentValues, or its records and shapes of
// that layer and period. The solvers, the output control, the gages and the flow packages'
// settings (BCF, LPF, UPW, BAS) keep nothing so loaded and have none.
class PackageLayerData
{
public:
    virtual ~PackageLayerData() = default;

    // Forgets the loaded data.
    virtual void ClearCurrentData() = 0;
    // Stores the loaded data under the period, layer and species (-1: the whole of it).
    virtual bool SaveData(int period, int layer, int species) = 0;
    // Loads the data of one layer, period and species into currentValues (force: even when that
    // key is loaded already), with the polygons and polylines of that layer and period when
    // withShapes is set.
    virtual bool LoadData(int period, int layer, int species, bool force, bool withShapes) = 0;
};

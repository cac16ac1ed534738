#pragma once

class ZModflowPackage;

// The Data menu's Sum and Average of a package's array over the layers
// (ZModflowPackage::layerSums): the current period's layers summed (averaged) into the loaded
// current layer, which is stored at once. Nothing happens while no layer is loaded.
class PackageLayerSums
{
public:
    virtual ~PackageLayerSums() = default;

    // Whether the Data menu offers them for the package now; not by default.
    virtual bool allowsColumnCalculation() const { return false; }
    virtual void SumOverLayers();
    virtual void AverageOverLayers();

private:
    // The package whose layers these are: the role is always one of its package's bases.
    ZModflowPackage& summedPackage();
};

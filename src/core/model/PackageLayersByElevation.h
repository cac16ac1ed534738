#pragma once

// The Package menu's "Auto Layer" for a package whose features carry elevations
// (ZModflowPackage::layersByElevation): each feature moves to the layer that holds its
// elevation.
class PackageLayersByElevation
{
public:
    virtual ~PackageLayersByElevation() = default;

    // Every period, or only the current one.
    virtual void AutoLayer(bool allPeriods) = 0;
};

#pragma once

// The Layer Copy tool's step for a package whose data lie on layers
// (ZModflowPackage::layerCopy): the stored data of one layer of a period and species become
// another layer's.
class PackageLayerCopy
{
public:
    virtual ~PackageLayerCopy() = default;

    virtual bool CopyLayerData(int period, int species, int fromLayer, int toLayer) = 0;
};

#pragma once

#include <QList>

class ProgressSteps;
class ZModflowPackage;

// Grid refinement of a package's data (ZModflowPackage::refinement): each old column (row,
// layer) becomes counts[i] new ones. The model refines the packages of the kinds whose row says
// so, period by period, and the stored cell arrays.
class PackageRefinement
{
public:
    virtual ~PackageRefinement() = default;

    // Refines the loaded data; the new count is returned. The defaults keep the data and answer
    // the present count.
    virtual int RefineColumns(const QList<int>& counts);
    virtual int RefineRows(const QList<int>& counts);
    virtual int RefineLayers(const QList<int>& counts);
    // Resamples the loaded layer (currentValues, of the model's present NCOL x NROW) for a grid
    // whose columns and rows become counts[i] new ones each. The default keeps the data.
    virtual void RefineLoadedLayerInPlane(const QList<int>& /*columnCounts*/, const QList<int>& /*rowCounts*/) {}
    // Rewrites the stored layers of one period and species for the refined grid. Nothing by
    // default: only stored cell arrays keep layers of the grid's size.
    virtual void RefineGridData(const QList<int>& /*columnCounts*/, const QList<int>& /*rowCounts*/,
                                const QList<int>& /*layerCounts*/, ProgressSteps* /*progress*/, int /*period*/,
                                int /*species*/)
    {
    }
    // Loads every layer of the period for the default RefineGridPeriod; nothing (false) for a
    // package whose data are not kept by period.
    virtual bool LoadPeriodData(int /*period*/) { return false; }
    // Resamples the period's data for a refined grid when the period holds data (by default:
    // loaded, refined, stored and loaded again); the progress advances by one in any case.
    virtual void RefineGridPeriod(const QList<int>& columnCounts, const QList<int>& rowCounts,
                                  const QList<int>& layerCounts, int period, ProgressSteps* progress);

private:
    // The package whose data these are: the role is always one of its package's bases.
    ZModflowPackage& refinedPackage();
};

#pragma once

#include <QList>

class ZObservation;

// The observation set of a model as the model sees it: the model owns it (the observation tree
// item sets it) and tells it what changed the points' cells or their calculated values. The
// observation area implements it; `observations` gives the full type there.
class ZModflowObservationSet
{
public:
    virtual ~ZModflowObservationSet() = default;

    virtual ZObservation* observations() = 0;
    // The points follow a changed grid or georeference (their cells and weights), and a
    // refinement of the layers (one count of new layers per old layer).
    virtual void UpdatePointCells() = 0;
    virtual void RefineLayers(const QList<int>& subLayerCounts) = 0;
    // The calculated values are stale (after a run).
    virtual void InvalidateHeadValues() = 0;
    virtual void InvalidateDrawdownValues() = 0;
    virtual void InvalidateConcentrationValues() = 0;
    virtual void InvalidateStreamflowValues() = 0;
    virtual void InvalidateStageValues() = 0;
};

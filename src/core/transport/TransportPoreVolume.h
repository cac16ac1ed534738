#pragma once

#include <QList>

class ZModflowData;

// The water of one layer's mobile domain as the transport engine counts it in its mass budget
// ("TOTAL MASS IN AQUIFER"): each cell whose ICBUND is above 0 holds PRSITY · DELR · DELC · DH.
// DH is the layer's thickness DZ, but where the transport layer's LAYCON and the flow layer's type
// are both convertible it is the saturated thickness the flow engine writes to the link file,
// min(head, top) - bottom. A cell whose DH is not above 0, or whose head is HDRY or HNOFLO
// (relative tolerance 0.001), holds none. The sorbed and immobile phases are not counted.
class TransportPoreVolume
{
public:
    struct Sums
    {
        double volume = 0.0;
        double mass = 0.0;
    };

    TransportPoreVolume(const ZModflowData& model, int layer);

    // Whether the flow layer's top and bottom are stored with NCOL·NROW values; without them the
    // layer has no volume.
    bool complete() const { return m_complete; }
    // heads: NCOL·NROW values; concentrations: NCOL·NROW values or null (no mass).
    Sums sum(const QList<double>& heads, const float* concentrations = nullptr) const;

private:
    const ZModflowData& m_model;
    int m_layer;
    int m_cells = 0;
    bool m_complete = false;
    bool m_fromHeads = false;
    QList<double> m_icbund, m_porosity, m_thickness, m_tops, m_bottoms;
};

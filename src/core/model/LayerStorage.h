#pragma once

#include <QList>

class ZModflowData;

// The water one layer holds at given heads, from its stored IBOUND, top, bottom, specific
// yield and storage arrays: the water filling the pores of the saturated part (specific yield)
// and the water stored elastically (specific storage, or the storage coefficient over the cell
// thickness in a layer whose LAY_S is not 1), and with concentrations the solute mass of both.
//
// A cell counts when its IBOUND is not 0 and its head is neither HDRY nor HNOFLO (relative
// tolerance 0.001). A cell whose head lies above its top holds the whole cell confined, except
// in a convertible first layer, which keeps the water-table form.
class LayerStorage
{
public:
    struct Sums
    {
        double poreVolume = 0.0;     // Vy
        double storedVolume = 0.0;   // Vs
        double poreMass = 0.0;       // My
        double storedMass = 0.0;     // Ms
    };

    LayerStorage(const ZModflowData& model, int layer);

    // Whether IBOUND, top and bottom are stored with NCOL·NROW values; without them the layer
    // has no volume.
    bool complete() const { return m_complete; }
    // heads: NCOL·NROW values; concentrations: NCOL·NROW values or null (no masses).
    Sums sum(const QList<double>& heads, const float* concentrations = nullptr) const;

private:
    const ZModflowData& m_model;
    int m_layer;
    int m_cells = 0;
    bool m_complete = false;
    QList<double> m_ibound, m_tops, m_bottoms, m_sy, m_ss;
};

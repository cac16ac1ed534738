#include "core/model/LayerStorage.h"

#include "core/values/ValueFunctions.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"

#include <algorithm>

namespace {

// The layer's stored array when it has the layer's size; otherwise empty.
QList<double> storedLayerArray(const ZModflowData& model, const char* name, int layer, int size)
{
    QList<double> values;
    if (!ModelDataStore::readDoubleList(model.m_id, QStringLiteral("ModelData"), name, layer, -1, -1, values)
        || values.size() != size)
        values.clear();
    return values;
}

QList<double> storedLayerArrayOr(const ZModflowData& model, const char* name, int layer, int size, double fallback)
{
    QList<double> values = storedLayerArray(model, name, layer, size);
    return values.isEmpty() ? QVector<double>(size, fallback).toList() : values;
}

}  // namespace

LayerStorage::LayerStorage(const ZModflowData& model, int layer) : m_model(model), m_layer(layer)
{
    const ZModflowDiscretization* dis = model.grid().discretization;
    if (!dis)
        return;
    m_cells = dis->NCOL * dis->NROW;
    m_ibound = storedLayerArray(model, "MDT_IBOUND", layer, m_cells);
    m_tops = storedLayerArray(model, "MDT_CellTop", layer, m_cells);
    m_bottoms = storedLayerArray(model, "MDT_CellBottom", layer, m_cells);
    m_complete = m_cells > 0 && !m_ibound.isEmpty() && !m_tops.isEmpty() && !m_bottoms.isEmpty();
    if (!m_complete)
        return;
    m_sy = storedLayerArrayOr(model, "MDT_Sy", layer, m_cells, model.defaultValues().Sy);
    if (dis->layers.value(layer).LAY_S == 1) {
        m_ss = storedLayerArrayOr(model, "MDT_Ss", layer, m_cells, model.defaultValues().Ss);
        return;
    }
    m_ss = storedLayerArrayOr(model, "MDT_S", layer, m_cells, model.defaultValues().S);
    for (int i = 0; i < m_cells; ++i) {
        const double thickness = m_tops[i] - m_bottoms[i];
        m_ss[i] = thickness > 0 && m_ibound[i] != 0 ? m_ss[i] / thickness : 0.0;
    }
}

LayerStorage::Sums LayerStorage::sum(const QList<double>& heads, const float* concentrations) const
{
    Sums sums;
    if (!m_complete || heads.size() != m_cells)
        return sums;
    const ZModflowDiscretization& dis = *m_model.grid().discretization;
    const bool convertibleTop = m_layer == 0 && dis.layers.value(0).LAYTYP == 1;
    for (int i = 0; i < m_cells; ++i) {
        const double h = heads[i];
        if (m_ibound[i] == 0 || isAlmostEqual(h, m_model.runSettings().HDRY, 0.001, 0.0, 2)
            || isAlmostEqual(h, m_model.runSettings().HNOFLOW, 0.001, 0.0, 2))
            continue;
        const double t = m_tops[i], b = m_bottoms[i];
        const double area = dis.GetCellArea(i);
        double pore = 0.0, stored = 0.0;
        if (h > t && !convertibleTop) {
            const double volume = std::max(0.0, t - b) * area;
            pore = volume * m_sy[i];
            stored = volume * m_ss[i] * (h - (b + (t - b) / 2));
        } else {
            const double saturated = std::max(0.0, h - b);
            pore = saturated * area * m_sy[i];
            stored = 0.5 * m_ss[i] * area * saturated * saturated;
        }
        sums.poreVolume += pore;
        sums.storedVolume += stored;
        if (concentrations) {
            sums.poreMass += pore * concentrations[i];
            sums.storedMass += stored * concentrations[i];
        }
    }
    return sums;
}

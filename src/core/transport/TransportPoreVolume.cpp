#include "core/transport/TransportPoreVolume.h"

#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZMt3dData.h"
#include "core/transport/Mt3dBTNPackage.h"
#include "core/values/ValueFunctions.h"

#include <algorithm>

namespace {

// The model's stored row of the layer when it has NCOL·NROW values; otherwise empty.
QList<double> transportLayerRow(const ZModflowData& model, const QString& name, int layer, int size)
{
    QList<double> values;
    if (!model.readStoredReals(name, layer, -1, -1, values) || values.size() != size)
        values.clear();
    return values;
}

// LAYCON of the transport file: its own types where the import kept them, else the flow layer's.
int transportLayerType(const ZModflowData& model, int layer)
{
    QList<double> own;
    const QList<Layer>& layers = model.grid().discretization->layers;
    if (model.readStoredReals(QStringLiteral("MDT_MT3DBTN_LAYCON"), 0, -1, -1, own) && own.size() == layers.size())
        return int(own.at(layer));
    return layers.value(layer).LAYTYP;
}

}  // namespace

TransportPoreVolume::TransportPoreVolume(const ZModflowData& model, int layer) : m_model(model), m_layer(layer)
{
    const ZModflowDiscretization* dis = model.grid().discretization;
    const ZMt3dData* transport = model.GetMt3dData();
    if (!dis || !transport || !transport->btn || layer < 0 || layer >= dis->NLAY)
        return;
    m_cells = dis->NCOL * dis->NROW;
    m_tops = transportLayerRow(model, QStringLiteral("MDT_CellTop"), layer, m_cells);
    m_bottoms = transportLayerRow(model, QStringLiteral("MDT_CellBottom"), layer, m_cells);
    m_complete = m_cells > 0 && !m_tops.isEmpty() && !m_bottoms.isEmpty();
    if (!m_complete)
        return;
    m_icbund = transport->btn->layerICBUND(layer);
    m_porosity = transportLayerRow(model, QStringLiteral("MDT_Porosity"), layer, m_cells);
    if (m_porosity.isEmpty())
        m_porosity = QVector<double>(m_cells, model.defaultPorosity()).toList();
    m_thickness = transportLayerRow(model, QStringLiteral("MDT_MT3DBTN_DZ"), layer, m_cells);
    if (m_thickness.isEmpty())
        m_thickness = dis->GetLayerThickness(layer);
    m_fromHeads = transportLayerType(model, layer) != 0 && dis->layers.value(layer).LAYTYP != 0;
}

TransportPoreVolume::Sums TransportPoreVolume::sum(const QList<double>& heads, const float* concentrations) const
{
    Sums sums;
    if (!m_complete || heads.size() != m_cells || m_thickness.size() != m_cells)
        return sums;
    const ZModflowDiscretization& dis = *m_model.grid().discretization;
    for (int i = 0; i < m_cells; ++i) {
        const double h = heads[i];
        if (m_icbund[i] <= 0 || isAlmostEqual(h, m_model.runSettings().HDRY, 0.001, 0.0, 2)
            || isAlmostEqual(h, m_model.runSettings().HNOFLOW, 0.001, 0.0, 2))
            continue;
        const double saturated = m_fromHeads ? std::min(h, m_tops[i]) - m_bottoms[i] : m_thickness[i];
        if (!(saturated > 0.0))
            continue;
        const double volume = m_porosity[i] * dis.GetCellArea(i) * saturated;
        sums.volume += volume;
        if (concentrations)
            sums.mass += volume * concentrations[i];
    }
    return sums;
}

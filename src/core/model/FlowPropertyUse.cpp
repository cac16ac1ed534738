/*
 * Derives the set of property arrays a model reads from its flow package, its layer flags and
 * whether it is transient. The overload taking a grid gathers these three and passes them to the
 * other, which picks the rule set by package. Both rule sets ask, array by array, whether some
 * layer needs it, and ask for storage arrays only when the model is transient.
 */
#include "core/model/FlowPropertyUse.h"

#include "core/model/ModelGrid.h"
#include "core/model/ModflowRunSettings.h"
#include "core/model/ZModflowDiscretization.h"

#include <functional>

namespace {

bool anyLayer(const QList<Layer>& layers, int count, const std::function<bool(const Layer&)>& test)
{
    // The smaller of count and the list's size ends the scan, so a count of 0 or -1 gives false.
    for (int i = 0; i < count && i < layers.size(); ++i)
        if (test(layers.at(i)))
            return true;
    return false;
}

FlowPropertyUse layerPropertyFlow(const QList<Layer>& layers, bool transient)
{
    const int n = layers.size();
    FlowPropertyUse use;
    // HK holds here whatever the layer records say, even when there are none.
    use.HK = true;
    use.HANI = anyLayer(layers, n, [](const Layer& l) { return l.CHANI <= 0.0; });
    // The file carries VK or VANI for every layer, the bottom one and a lone one included.
    use.VANI = anyLayer(layers, n, [](const Layer& l) { return l.LAYVKA != 0; });
    use.VK = anyLayer(layers, n, [](const Layer& l) { return l.LAYVKA == 0; });
    use.Ss = transient;
    use.Sy = transient && anyLayer(layers, n, [](const Layer& l) { return l.LAYTYP != 0; });
    return use;
}

FlowPropertyUse blockCentredFlow(const QList<Layer>& layers, bool transient)
{
    const int n = layers.size();
    FlowPropertyUse use;
    // LAYTYP 1 or 3 needs HK whatever LAY_T says; for LAYTYP 0 or 2, LAY_T decides between HK (1)
    // and T (0).
    use.HK = anyLayer(layers, n, [](const Layer& l) { return l.LAYTYP == 1 || l.LAYTYP == 3 || l.LAY_T == 1; });
    use.T = anyLayer(layers, n, [](const Layer& l) { return (l.LAYTYP == 0 || l.LAYTYP == 2) && l.LAY_T == 0; });
    // The bottom layer has no leakance below it.
    use.VK = anyLayer(layers, n - 1, [](const Layer& l) { return l.LAY_VCONT != 0; });
    // With three layers the first two are tested; with one layer neither VK nor VCONT is used.
    use.VCONT = anyLayer(layers, n - 1, [](const Layer& l) { return l.LAY_VCONT == 0; });
    // LAYTYP 1 asks for Sy alone, while a LAYTYP 2 layer with LAY_S 0 asks for both S and Sy.
    use.Ss = transient && anyLayer(layers, n, [](const Layer& l) { return l.LAYTYP != 1 && l.LAY_S != 0; });
    use.S = transient && anyLayer(layers, n, [](const Layer& l) { return l.LAYTYP != 1 && l.LAY_S == 0; });
    use.Sy = transient && anyLayer(layers, n, [](const Layer& l) { return l.LAYTYP != 0; });
    return use;
}

}  // namespace

FlowPropertyUse FlowPropertyUse::of(int flowPackage, const QList<Layer>& layers, bool transient)
{
    switch (flowPackage) {
    case ModflowRunSettings::LpfFlowPackage:
    case ModflowRunSettings::UpwFlowPackage: return layerPropertyFlow(layers, transient);
    case ModflowRunSettings::BcfFlowPackage: return blockCentredFlow(layers, transient);
    default: return FlowPropertyUse();
    }
}

FlowPropertyUse FlowPropertyUse::of(const ModelGrid& grid, const ModflowRunSettings& settings)
{
    const ZModflowDiscretization* dis = grid.discretization;
    if (!dis)
        return FlowPropertyUse();
    // Records beyond NLAY must not count, and a negative NLAY becomes 0, because mid reads a
    // negative length as the whole rest of the list.
    const QList<Layer> layers = dis->layers.mid(0, qMax(0, int(dis->NLAY)));
    return of(settings.PrimaryFlowPackage, layers, dis->hasTransientPeriod());
}

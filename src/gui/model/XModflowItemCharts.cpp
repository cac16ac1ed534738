#include "model/XModflowItem.h"

#include "model/ModelItemOpeners.h"
#include "model/ModelParts.h"
#include "model/ZModflowObservationSet.h"

bool XModflowItem::ShowChart(const QString& kind, bool scatter)
{
    const auto& chart = ModelItemOpeners::installed().chart;
    if (!m_model || !observationSetOf(m_model) || !chart)
        return false;
    return chart(dialogWindow(), observationSetOf(m_model)->observations(), kind, scatter);
}

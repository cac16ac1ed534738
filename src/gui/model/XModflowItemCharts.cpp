/*
 * Passes the model's observations to the installed chart opener and returns its answer, or false
 * when the model, observation set or opener is missing.
 */
#include "gui/model/XModflowItem.h"

#include "gui/model/ModelItemOpeners.h"
#include "core/model/ModelParts.h"
#include "core/model/ZModflowObservationSet.h"

bool XModflowItem::ShowChart(const QString& kind, bool scatter)
{
    const auto& chart = ModelItemOpeners::installed().chart;
    if (!m_model || !observationSetOf(m_model) || !chart)
        return false;
    return chart(dialogWindow(), observationSetOf(m_model)->observations(), kind, scatter);
}

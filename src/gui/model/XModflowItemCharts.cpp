#include "widgets/DialogParent.h"
#include "model/XModflowItem.h"

#include "model/ModelItemOpeners.h"
#include "model/ZModflowData.h"
#include "model/ZModflowObservationSet.h"

bool XModflowItem::ShowChart(const QString& kind, bool scatter)
{
    const auto& chart = ModelItemOpeners::installed().chart;
    if (!m_model || !m_model->observationSet || !chart)
        return false;
    return chart(dialogParent(), m_model->observationSet->observations(), kind, scatter);
}

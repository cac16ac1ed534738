#include "common/DialogParent.h"
#include "model/XModflowItem.h"

#include "charts/ObservationCharts.h"
#include "model/ZModflowData.h"
#include "model/ZModflowObservationSet.h"

bool XModflowItem::ShowChart(const QString& kind, bool scatter)
{
    if (!m_model || !m_model->observationSet)
        return false;
    return ObservationCharts::show(dialogParent(), m_model->observationSet->observations(),
                                   kind, scatter);
}

#include "app/InterfaceGlobals.h"
#include "model/XModflowItem.h"

#include "app/GAppData.h"
#include "charts/ObservationCharts.h"
#include "model/ZModflowData.h"
#include "model/ZModflowObservationSet.h"

bool XModflowItem::ShowChart(const QString& kind, bool scatter)
{
    if (!m_model || !m_model->observationSet)
        return false;
    return ObservationCharts::show(gAppData ? gAppData->mainWidget() : nullptr, m_model->observationSet->observations(),
                                   kind, scatter);
}

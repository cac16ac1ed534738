#include "model/XModflowFolder.h"

#include "model/XModflowItem.h"
#include "model/ZModflowData.h"
#include "model/ZModflowDiscretization.h"

void XModflowFolder::SaveModelTimes()
{
    m_savedModelTimes.clear();
    for (XModflowItem* item : GetModelItems()) {
        if (const ZModflowData* model = item->model())
            m_savedModelTimes.append(
                {model->m_id, model->m_currentDateTime, model->currentStressPeriod, model->currentTimeStep});
    }
}

bool XModflowFolder::SetModelDateTime(XModflowItem* item, const QDateTime& when)
{
    ZModflowData* model = item ? item->model() : nullptr;
    if (!model || !model->discretization || !when.isValid())
        return false;
    int period = 0;
    int step = 0;
    model->discretization->FindTimeStep(when, period, step);
    if (period < 0 || step < 0)
        return false;
    model->m_currentDateTime = when;
    model->currentStressPeriod = period;
    model->currentTimeStep = step;
    return true;
}

void XModflowFolder::SetAllModelsDateTime(const QDateTime& when)
{
    for (XModflowItem* item : GetModelItems())
        SetModelDateTime(item, when);
}

void XModflowFolder::RestoreModelTimes()
{
    // Models are matched by id: one removed or added meanwhile takes nothing that is not its own.
    for (XModflowItem* item : GetModelItems()) {
        ZModflowData* model = item->model();
        if (!model)
            continue;
        for (const SavedModelTime& saved : m_savedModelTimes) {
            if (saved.modelId != model->m_id)
                continue;
            model->m_currentDateTime = saved.when;
            model->currentStressPeriod = saved.period;
            model->currentTimeStep = saved.step;
        }
    }
    m_savedModelTimes.clear();
}

#include "model/XModflowFolder.h"

#include "model/ZFDModel.h"
#include "model/ModelGrid.h"
#include "model/ModelParts.h"
#include "model/XModflowItem.h"
#include "model/ZModflowDiscretization.h"

void XModflowFolder::SaveModelTimes()
{
    m_savedModelTimes.clear();
    for (XModflowItem* item : GetModelItems()) {
        if (const ZModflowData* model = item->model()) {
            const ZFDModel* object = modelObjectOf(model);
            const ModelGrid* grid = gridOf(model);
            m_savedModelTimes.append(
                {object->m_id, object->m_currentDateTime, grid->currentStressPeriod, grid->currentTimeStep});
        }
    }
}

bool XModflowFolder::SetModelDateTime(XModflowItem* item, const QDateTime& when)
{
    ZModflowData* model = item ? item->model() : nullptr;
    ModelGrid* grid = gridOf(model);
    if (!grid || !grid->discretization || !when.isValid())
        return false;
    int period = 0;
    int step = 0;
    grid->discretization->FindTimeStep(when, period, step);
    if (period < 0 || step < 0)
        return false;
    modelObjectOf(model)->m_currentDateTime = when;
    grid->currentStressPeriod = period;
    grid->currentTimeStep = step;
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
        ZFDModel* object = modelObjectOf(model);
        ModelGrid* grid = gridOf(model);
        for (const SavedModelTime& saved : m_savedModelTimes) {
            if (saved.modelId != object->m_id)
                continue;
            object->m_currentDateTime = saved.when;
            grid->currentStressPeriod = saved.period;
            grid->currentTimeStep = saved.step;
        }
    }
    m_savedModelTimes.clear();
}

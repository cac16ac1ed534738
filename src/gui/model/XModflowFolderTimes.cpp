/*
 * Moves the date/time of the folder's models together and puts it back afterwards. SaveModelTimes
 * fills m_savedModelTimes, SetAllModelsDateTime passes one date/time to SetModelDateTime for each
 * model, and RestoreModelTimes writes the saved values back and empties the list. Saving has to
 * come first, because restoring from an empty list changes nothing.
 */
#include "gui/model/XModflowFolder.h"

#include "core/model/ZFDModel.h"
#include "core/model/ModelGrid.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowDiscretization.h"

void XModflowFolder::SaveModelTimes()
{
    // A second save replaces the first, so only the latest state can be restored.
    m_savedModelTimes.clear();
    for (XModflowItem* item : GetModelItems()) {
        const ZFDModel* object = item->modelObject();
        const ModelGrid* grid = item->modelGrid();
        if (object && grid)
            m_savedModelTimes.append(
                {object->m_id, object->m_currentDateTime, grid->currentStressPeriod, grid->currentTimeStep});
    }
}

bool XModflowFolder::SetModelDateTime(XModflowItem* item, const QDateTime& when)
{
    ModelGrid* grid = item ? item->modelGrid() : nullptr;
    if (!grid || !grid->discretization || !when.isValid())
        return false;
    int period = 0;
    int step = 0;
    grid->discretization->FindTimeStep(when, period, step);
    // Tested before anything is written, so the date/time, stress period and time step change
    // together or not at all.
    if (period < 0 || step < 0)
        return false;
    item->modelObject()->m_currentDateTime = when;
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
        ZFDModel* object = item->modelObject();
        ModelGrid* grid = item->modelGrid();
        if (!object || !grid)
            continue;
        for (const SavedModelTime& saved : m_savedModelTimes) {
            if (saved.modelId != object->m_id)
                continue;
            object->m_currentDateTime = saved.when;
            grid->currentStressPeriod = saved.period;
            grid->currentTimeStep = saved.step;
        }
    }
    // Emptied so that a later restore without a new save leaves the models alone.
    m_savedModelTimes.clear();
}


/*
 * Tracks the active model item and passes the four cursor values through to that model's grid,
 * which is their only storage. Each setter emits its signal only when the stored value really
 * changed, so a listener that sets the same value back doesn't start a loop. The session's active
 * id is updated before activeModelChanged goes out, so slots already read the new one.
 */
#include "core/project/ProjectSession.h"
#include "gui/model/ModelSelection.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ZFDModel.h"

ModelSelection::ModelSelection() = default;

ModelSelection::~ModelSelection() = default;

ZModflowData* ModelSelection::activeData() const { return m_active ? m_active->model() : nullptr; }

ZModflowPackage* ModelSelection::editedPackage() const
{
    ModelPackageSet* packages = m_active ? m_active->modelPackages() : nullptr;
    return packages ? packages->editedPackage() : nullptr;
}

void ModelSelection::setActiveModel(XModflowItem* item)
{
    // An item without a model or session leaves the stored id as it is. For the item already
    // active the id is still rewritten, though setActive then emits nothing.
    if (ProjectSession* session = item && item->model() ? item->session() : nullptr)
        session->activeModelId = item->modelObject()->m_id;
    setActive(item);
}

void ModelSelection::clear() { setActive(nullptr); }

void ModelSelection::forget(const XModflowItem* item)
{
    // A null item is never active, so the dereference below is reached only with a real one.
    if (!isActive(item))
        return;
    if (ProjectSession* session = item->session())
        session->activeModelId.clear();
    setActive(nullptr);
}

void ModelSelection::setActive(XModflowItem* item)
{
    if (item == m_active)
        return;
    // Stored before the signal, so a slot that asks activeModel() gets the new item.
    m_active = item;
    emit activeModelChanged(item);
}

namespace {

ModelGrid* modelGridOf(const XModflowItem* item) { return item ? item->modelGrid() : nullptr; }

int cursorValue(const ModelGrid* grid, int ModelGrid::*member) { return grid ? grid->*member : 0; }

}  // namespace

int ModelSelection::period() const { return cursorValue(modelGridOf(m_active), &ModelGrid::currentStressPeriod); }
int ModelSelection::timeStep() const { return cursorValue(modelGridOf(m_active), &ModelGrid::currentTimeStep); }
int ModelSelection::layer() const { return cursorValue(modelGridOf(m_active), &ModelGrid::currentLayer); }
int ModelSelection::species() const { return cursorValue(modelGridOf(m_active), &ModelGrid::currentSpeciesIndex); }

bool ModelSelection::setCursor(int ModelGrid::*member, int value)
{
    ModelGrid* grid = modelGridOf(m_active);
    if (!grid || grid->*member == value)
        return false;
    grid->*member = value;
    return true;
}

void ModelSelection::setPeriod(int period)
{
    if (setCursor(&ModelGrid::currentStressPeriod, period))
        emit periodChanged(period);
}

void ModelSelection::setTimeStep(int step)
{
    if (setCursor(&ModelGrid::currentTimeStep, step))
        emit timeStepChanged(step);
}

void ModelSelection::setLayer(int layer)
{
    if (setCursor(&ModelGrid::currentLayer, layer))
        emit layerChanged(layer);
}

void ModelSelection::setSpecies(int species)
{
    if (setCursor(&ModelGrid::currentSpeciesIndex, species))
        emit speciesChanged(species);
}


#include "project/ProjectSession.h"
#include "model/ModelSelection.h"
#include "model/XModflowItem.h"
#include "model/ZModflowData.h"

ModelSelection::ModelSelection() = default;

ModelSelection::~ModelSelection() = default;

ZModflowData* ModelSelection::activeData() const { return m_active ? m_active->model() : nullptr; }

ZModflowPackage* ModelSelection::editedPackage() const
{
    ZModflowData* model = activeData();
    return model ? model->packageSet.editedPackage() : nullptr;
}

void ModelSelection::setActiveModel(XModflowItem* item)
{
    if (ProjectSession* session = item && item->model() ? item->session() : nullptr)
        session->activeModelId = item->model()->m_id;
    setActive(item);
}

void ModelSelection::clear() { setActive(nullptr); }

void ModelSelection::forget(const XModflowItem* item)
{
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
    m_active = item;
    emit activeModelChanged(item);
}

namespace {

int cursorValue(const ZModflowData* model, int ModelGrid::*member) { return model ? model->grid.*member : 0; }

}  // namespace

int ModelSelection::period() const { return cursorValue(activeData(), &ModelGrid::currentStressPeriod); }
int ModelSelection::timeStep() const { return cursorValue(activeData(), &ModelGrid::currentTimeStep); }
int ModelSelection::layer() const { return cursorValue(activeData(), &ModelGrid::currentLayer); }
int ModelSelection::species() const { return cursorValue(activeData(), &ModelGrid::currentSpeciesIndex); }

bool ModelSelection::setCursor(int ModelGrid::*member, int value)
{
    ZModflowData* model = activeData();
    if (!model || model->grid.*member == value)
        return false;
    model->grid.*member = value;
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

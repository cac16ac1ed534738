/*
 * Swaps the model's tick in the constructor and puts the held one back in the destructor, so
 * nested scopes unwind in reverse order.
 */
#include "core/model/ProgressTickScope.h"

#include "core/model/ZModflowData.h"

ProgressTickScope::ProgressTickScope(ZModflowData* model, ProgressTick* tick) : m_model(model)
{
    if (!m_model)
        return;
    m_held = m_model->operationTick();
    if (tick)
        m_model->setOperationTick(tick);
}

ProgressTickScope::~ProgressTickScope()
{
    if (m_model)
        m_model->setOperationTick(m_held);
}

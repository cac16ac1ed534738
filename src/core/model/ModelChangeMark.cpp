#include "model/ModelChangeMark.h"

#include "model/ModelParts.h"
#include "model/ModelSessionLink.h"
#include "model/ZFDModel.h"

ModelChangeMark ModelChangeMark::of(ZModflowData* model)
{
    return model ? ModelChangeMark(modelObjectOf(model), sessionOf(model)) : ModelChangeMark();
}

void ModelChangeMark::raise() const
{
    if (m_model)
        m_model->m_bChanged = true;
    if (m_session)
        m_session->markProjectChanged();
}

#include "core/model/ModelChangeMark.h"

#include "core/model/ModelParts.h"
#include "core/model/ModelSessionLink.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ZFDModel.h"

ModelChangeMark ModelChangeMark::of(ZModflowData* model)
{
    return model ? ModelChangeMark(modelObjectOf(model), sessionOf(model)) : ModelChangeMark();
}

ModelChangeMark ModelChangeMark::of(const ZModflowPackage& package)
{
    return ModelChangeMark(package.modelObject(), package.sessionLink());
}

void ModelChangeMark::raise() const
{
    if (m_model)
        m_model->m_bChanged = true;
    if (m_session)
        m_session->markProjectChanged();
}

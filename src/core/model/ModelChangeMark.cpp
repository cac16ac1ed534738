#include "core/model/ModelChangeMark.h"

#include "core/model/ModelParts.h"
#include "core/model/ModelSessionLink.h"
#include "core/model/PackageModelServices.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ZFDModel.h"

ModelChangeMark ModelChangeMark::of(ZModflowData* model)
{
    return model ? ModelChangeMark(modelObjectOf(model), sessionOf(model)) : ModelChangeMark();
}

ModelChangeMark ModelChangeMark::of(const ZModflowPackage& package)
{
    ModelChangeMark mark(nullptr, package.sessionLink());
    mark.m_services = &package.modelServices();
    return mark;
}

void ModelChangeMark::raise() const
{
    if (m_model)
        m_model->m_bChanged = true;
    if (m_services)
        m_services->markModelChanged();
    if (m_session)
        m_session->markProjectChanged();
}

#include "model/ModelChangeMark.h"

#include "model/ModelSessionLink.h"
#include "model/ZFDModel.h"

void ModelChangeMark::raise() const
{
    if (m_model)
        m_model->m_bChanged = true;
    if (m_session)
        m_session->markProjectChanged();
}

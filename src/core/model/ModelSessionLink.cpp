#include "model/ModelSessionLink.h"

#include "app/Preferences.h"
#include "project/ProjectSession.h"

void ModelSessionLink::markProjectChanged()
{
    if (m_session)
        m_session->markChanged();
}

bool ModelSessionLink::isGeographicProject() const
{
    return m_session && m_session->coordinateSystemId == 0;
}

int ModelSessionLink::displayPrecision() const
{
    return Preferences::orDefaults(m_preferences).displayPrecision;
}

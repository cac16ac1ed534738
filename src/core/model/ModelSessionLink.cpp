/*
 * Answers a model's questions from session and preferences pointers that may be null and are not
 * deleted here.
 */
#include "core/model/ModelSessionLink.h"

#include "core/app/Preferences.h"
#include "core/project/ProjectSession.h"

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

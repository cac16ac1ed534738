#include "app/ShellObjects.h"

#include "app/GAppData.h"
#include "app/InterfaceGlobals.h"

ProjectSession* shellSession() { return gAppData ? &gAppData->session() : nullptr; }

Preferences* shellPreferences() { return gAppData ? &gAppData->preferences() : nullptr; }

int shellDisplayPrecision()
{
    const Preferences* preferences = shellPreferences();
    return preferences ? preferences->displayPrecision : 8;
}

void markProjectChanged()
{
    if (ProjectSession* session = shellSession())
        session->markChanged();
}

bool isProjectChanged()
{
    const ProjectSession* session = shellSession();
    return session && session->isChanged();
}

void setProjectChanged(bool changed)
{
    if (ProjectSession* session = shellSession())
        session->setChanged(changed);
}

#include "tree/WindowUpdateHold.h"

#include "app/GAppData.h"
#include "app/InterfaceGlobals.h"

WindowUpdateHold::WindowUpdateHold()
{
    QWidget* window = gAppData ? gAppData->mainWidget() : nullptr;
    if (!window || !window->updatesEnabled())
        return;
    window->setUpdatesEnabled(false);
    m_window = window;
}

WindowUpdateHold::~WindowUpdateHold()
{
    if (m_window)
        m_window->setUpdatesEnabled(true);
}

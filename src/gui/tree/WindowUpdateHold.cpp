/*
 * Stops a window's painting for one scope; an inner hold leaves m_window null and restores
 * nothing.
 */
#include "gui/tree/WindowUpdateHold.h"

WindowUpdateHold::WindowUpdateHold(QWidget* window)
{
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

#include "tree/WindowUpdateHold.h"

#include "widgets/DialogParent.h"

WindowUpdateHold::WindowUpdateHold()
{
    QWidget* window = dialogParent();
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

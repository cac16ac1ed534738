#include "app/GAppData.h"

#include "common/XCanvas3D.h"
#include "menus/ToolMenu.h"
#include "view/XInteractorStyleTrackball.h"

#include <QAction>

void GAppData::updateInteractorStyle()
{
    if (!canvas || !canvas->m_trackballStyle)
        return;
    // The navigation style is the only map style so far; it is active unless another tool is.
    ToolMenu* menu = ToolMenu::instance();
    if (!menu || menu->panAction->isChecked())
        canvas->m_trackballStyle->Update();
}

#include "app/GAppData.h"

#include "common/XCanvas3D.h"
#include "menus/ToolMenu.h"
#include "view/XInteractorStyleRubberBandZoom.h"
#include "view/XInteractorStyleTrackball.h"

#include <QAction>

void GAppData::updateInteractorStyle()
{
    if (!canvas)
        return;
    ToolMenu* menu = ToolMenu::instance();
    if (!menu || menu->panAction->isChecked())
        canvas->m_trackballStyle->Update();
    else
        canvas->m_zoomStyle->Update();
}

#include "app/GAppData.h"

#include "app/XToolMenu.h"
#include "common/XCanvas3D.h"

#include <QAction>

void GAppData::updateInteractorStyle()
{
    if (!canvas)
        return;
    XToolMenu* menu = XToolMenu::instance();
    canvas->updateInteractorStyle(!menu || menu->panAction->isChecked());
}

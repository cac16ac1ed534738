/*
 * Reads the current tool from the checked state of the registered menu's actions, and answers
 * false while no menu is registered or the asked action is not built.
 */
#include "app/XToolMenu.h"

#include "app/InterfaceGlobals.h"

#include <QAction>

namespace {

// The member pointer lets one null-checked test serve all four tools.
bool checked(QAction* XToolMenu::*member)
{
    XToolMenu* menu = XToolMenu::instance();
    return menu && (menu->*member) && (menu->*member)->isChecked();
}

}  // namespace

XToolMenu* XToolMenu::instance() { return qobject_cast<XToolMenu*>(toolMenuPointer); }

bool XToolMenu::isCellByCellChecked() { return checked(&XToolMenu::cellByCellAction); }
bool XToolMenu::isPolylineChecked() { return checked(&XToolMenu::polylineAction); }
bool XToolMenu::isPolygonChecked() { return checked(&XToolMenu::polygonAction); }
bool XToolMenu::isPinChecked() { return checked(&XToolMenu::pinAction); }

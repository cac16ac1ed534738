/*
 * Casts the global menu pointer to this type, giving null if it doesn't fit.
 */
#include "widgets/XDiscretizationMenu.h"

#include "app/InterfaceGlobals.h"

XDiscretizationMenu* XDiscretizationMenu::instance()
{
    return qobject_cast<XDiscretizationMenu*>(discretizationMenuPointer);
}

/*
 * The context menu is built anew on each call, with the two visibility actions left out when the
 * folder has no children.
 */
#include "gui/model/XPackageFolder.h"

#include "gui/tree/XObjectList.h"

#include <QIcon>
#include <QMenu>

void XPackageFolder::showContextMenu()
{
    QMenu menu(treeWidget());
    if (childCount() > 0) {
        menu.addAction(QIcon(":/images/show.png"), "Show All Items", this, &XItem::showAllObjects);
        menu.addAction(QIcon(":/images/hide.png"), "Hide All Items", this, &XItem::hideAllObjects);
    }
    XObjectList::execMenu(menu);
}

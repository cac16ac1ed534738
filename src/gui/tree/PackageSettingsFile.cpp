#include "tree/PackageSettingsFile.h"

#include "model/ZModflowPackage.h"
#include "tree/XItem.h"
#include "tree/ZItemLink.h"

QString packageSettingsFile(const ZModflowPackage* package)
{
    if (!package)
        return QString();
    if (const XItem* item = XItem::of(package->m_pItem))
        return item->settingsFilePath();
    ZModelTreeLink* modelItem = package->modelTreeItem();
    const XItem* shown = modelItem ? XItem::of(modelItem->itemLink()) : nullptr;
    return shown ? shown->settingsFilePath() : QString();
}

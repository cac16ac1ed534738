/*
 * The item is looked up in two steps, the package's own link before the model's, and a null
 * package ends the lookup early.
 */
#include "gui/tree/PackageSettingsFile.h"

#include "core/model/ZModflowPackage.h"
#include "gui/tree/XItem.h"
#include "core/tree/ZItemLink.h"

QString packageSettingsFile(const ZModflowPackage* package)
{
    if (!package)
        return QString();
    if (const XItem* item = XItem::of(package->m_pItem))
        return item->settingsFilePath();
    const XItem* shown = XItem::of(package->modelServices().modelItemLink());
    return shown ? shown->settingsFilePath() : QString();
}

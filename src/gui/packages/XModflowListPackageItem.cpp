#include "packages/XModflowListPackageItem.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "common/VObject.h"
#include "model/ZModflowPackageDisplay.h"
#include "model/XModflowItem.h"
#include "packages/ZModflowListPackageBase.h"

void XModflowListPackageItem::bindListPackage(ZModflowListPackageBase* package, bool opened)
{
    if (!package)
        return;
    package->item = this;
    adoptPackage(package);
    auto* visual = dynamic_cast<VObject*>(&package->display());
    if (!visual || !visual->Update(false)) {
        releasePackage();
        delete package;
        return;
    }
    m_pVisual = visual;
    if (!opened || isVisibleInTree())
        visual->Show(false);
    m_pSettingTable = makeSettingTable(gAppData ? gAppData->settingDock : nullptr);
    if (modelItem())
        m_pPropertyTable = modelItem()->propertyTable();
    if (opened)
        setDisabled(!package->Active);
    else
        setOnUpwards(true);
}

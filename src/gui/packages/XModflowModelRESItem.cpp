#include "packages/XModflowModelRESItem.h"

#include "app/GAppData.h"
#include "common/VObject.h"
#include "model/XModflowItem.h"
#include "model/ZModflowData.h"
#include "model/ZModflowPackageDisplay.h"
#include "packages/XModflowModelRESSettingTable.h"
#include "packages/ZModflowRESPackage.h"

#include <QCoreApplication>

namespace {

QString reservoirCaption()
{
    return QCoreApplication::translate("XModflowPackageItem", "Reservoir");
}

}  // namespace

XModflowModelRESItem::XModflowModelRESItem(XModflowItem* modelItem, XItem* parent)
    : XModflowPackageItem(modelItem, parent, reservoirCaption())
{
    ZModflowData* model = modelItem ? modelItem->model() : nullptr;
    if (parent && model)
        bindPackage(dynamic_cast<ZModflowRESPackage*>(model->GetRESPackage()), false);
}

XModflowModelRESItem::XModflowModelRESItem(XModflowItem* modelItem, XItem* parent, const QString&)
    : XModflowPackageItem(modelItem, parent, reservoirCaption())
{
    ZModflowData* model = modelItem ? modelItem->model() : nullptr;
    if (!parent || !model)
        return;
    auto* reservoirs = new ZModflowRESPackage(model, this);
    reservoirs->readXML();
    reservoirs->LoadData(-1, -1, -1, true, false);
    bindPackage(reservoirs, true);
}

void XModflowModelRESItem::bindPackage(ZModflowRESPackage* package, bool opened)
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
        visual->Show(!opened);
    m_pSettingTable = new XModflowModelRESSettingTable(gAppData ? gAppData->settingDock : nullptr, this);
    if (modelItem())
        m_pPropertyTable = modelItem()->propertyTable();
    if (opened)
        setDisabled(!package->Active);
    else
        setOnUpwards(true);
}

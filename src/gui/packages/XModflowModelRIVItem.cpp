#include "packages/XModflowModelRIVItem.h"

#include "model/XModflowItem.h"
#include "model/ZModflowData.h"
#include "packages/XModflowModelRIVSettingTable.h"
#include "packages/ZModflowRIVPackage.h"

#include <QCoreApplication>

XModflowModelRIVItem::XModflowModelRIVItem(XModflowItem* modelItem, XItem* parent)
    : XModflowListPackageItem(modelItem, parent, QCoreApplication::translate("XModflowPackageItem", "River"))
{
    ZModflowData* model = modelItem ? modelItem->model() : nullptr;
    if (model)
        bindListPackage(dynamic_cast<ZModflowRIVPackage*>(model->GetRIVPackage()), false);
}

XModflowModelRIVItem::XModflowModelRIVItem(XModflowItem* modelItem, XItem* parent, const QString&)
    : XModflowListPackageItem(modelItem, parent, QCoreApplication::translate("XModflowPackageItem", "River"))
{
    ZModflowData* model = modelItem ? modelItem->model() : nullptr;
    if (!model)
        return;
    auto* package = new ZModflowRIVPackage(model, this);
    package->readXML();
    bindListPackage(package, true);
}

XModflowModelRIVItem::~XModflowModelRIVItem() = default;

XPropertyTableWidget* XModflowModelRIVItem::makeSettingTable(QWidget* parent)
{
    return new XModflowModelRIVSettingTable(parent, this);
}

#include "packages/XModflowModelDRNItem.h"

#include "model/XModflowItem.h"
#include "model/ZModflowData.h"
#include "packages/XModflowModelDRNSettingTable.h"
#include "packages/ZModflowDRNPackage.h"

#include <QCoreApplication>

XModflowModelDRNItem::XModflowModelDRNItem(XModflowItem* modelItem, XItem* parent)
    : XModflowListPackageItem(modelItem, parent, QCoreApplication::translate("XModflowPackageItem", "Drain"))
{
    ZModflowData* model = modelItem ? modelItem->model() : nullptr;
    if (model)
        bindListPackage(dynamic_cast<ZModflowDRNPackage*>(model->GetDRNPackage()), false);
}

XModflowModelDRNItem::XModflowModelDRNItem(XModflowItem* modelItem, XItem* parent, const QString&)
    : XModflowListPackageItem(modelItem, parent, QCoreApplication::translate("XModflowPackageItem", "Drain"))
{
    ZModflowData* model = modelItem ? modelItem->model() : nullptr;
    if (!model)
        return;
    auto* package = new ZModflowDRNPackage(model, this);
    package->readXML();
    bindListPackage(package, true);
}

XModflowModelDRNItem::~XModflowModelDRNItem() = default;

XPropertyTableWidget* XModflowModelDRNItem::makeSettingTable(QWidget* parent)
{
    return new XModflowModelDRNSettingTable(parent, this);
}

#include "packages/XModflowModelWellItem.h"

#include "model/XModflowItem.h"
#include "model/ZModflowData.h"
#include "packages/XModflowModelWellSettingTable.h"
#include "packages/ZModflowWELPackage.h"

#include <QCoreApplication>

namespace {

QString wellCaption()
{
    return QCoreApplication::translate("XModflowPackageItem", "Well");
}

ZModflowData* modelOf(XModflowItem* modelItem)
{
    return modelItem ? modelItem->model() : nullptr;
}

}  // namespace

XModflowModelWellItem::XModflowModelWellItem(XModflowItem* modelItem, XItem* parent)
    : XModflowListPackageItem(modelItem, parent, wellCaption())
{
    ZModflowData* model = modelOf(modelItem);
    if (model)
        bindListPackage(dynamic_cast<ZModflowWELPackage*>(model->GetWELPackage()), false);
}

XModflowModelWellItem::XModflowModelWellItem(XModflowItem* modelItem, XItem* parent, const QString&)
    : XModflowListPackageItem(modelItem, parent, wellCaption())
{
    ZModflowData* model = modelOf(modelItem);
    if (!model)
        return;
    auto* wells = new ZModflowWELPackage(model, this);
    wells->readXML();
    bindListPackage(wells, true);
}

XModflowModelWellItem::~XModflowModelWellItem() = default;

XPropertyTableWidget* XModflowModelWellItem::makeSettingTable(QWidget* parent)
{
    return new XModflowModelWellSettingTable(parent, this);
}

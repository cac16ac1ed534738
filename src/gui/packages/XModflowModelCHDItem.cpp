#include "packages/XModflowModelCHDItem.h"

#include "model/XModflowItem.h"
#include "model/ZModflowData.h"
#include "packages/XModflowModelCHDSettingTable.h"
#include "packages/ZModflowCHDPackage.h"

#include <QCoreApplication>

namespace {

QString chdCaption()
{
    return QCoreApplication::translate("XModflowPackageItem", "Time-Variant Specified Head");
}

ZModflowData* modelOfItem(XModflowItem* modelItem)
{
    return modelItem ? modelItem->model() : nullptr;
}

}  // namespace

XModflowModelCHDItem::XModflowModelCHDItem(XModflowItem* modelItem, XItem* parent)
    : XModflowListPackageItem(modelItem, parent, chdCaption())
{
    ZModflowData* model = modelOfItem(modelItem);
    if (model)
        bindListPackage(dynamic_cast<ZModflowCHDPackage*>(model->GetCHDPackage()), false);
}

XModflowModelCHDItem::XModflowModelCHDItem(XModflowItem* modelItem, XItem* parent, const QString&)
    : XModflowListPackageItem(modelItem, parent, chdCaption())
{
    ZModflowData* model = modelOfItem(modelItem);
    if (!model)
        return;
    auto* heads = new ZModflowCHDPackage(model, this);
    heads->readXML();
    bindListPackage(heads, true);
}

XModflowModelCHDItem::~XModflowModelCHDItem() = default;

XPropertyTableWidget* XModflowModelCHDItem::makeSettingTable(QWidget* parent)
{
    return new XModflowModelCHDSettingTable(parent, this);
}

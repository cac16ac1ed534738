#include "packages/XModflowModelGHBItem.h"

#include "model/XModflowItem.h"
#include "model/ZModflowData.h"
#include "packages/XModflowModelGHBSettingTable.h"
#include "packages/ZModflowGHBPackage.h"

#include <QCoreApplication>

namespace {

QString ghbCaption()
{
    return QCoreApplication::translate("XModflowPackageItem", "General-Head Boundary");
}

ZModflowData* ghbModelOf(XModflowItem* modelItem)
{
    return modelItem ? modelItem->model() : nullptr;
}

}  // namespace

XModflowModelGHBItem::XModflowModelGHBItem(XModflowItem* modelItem, XItem* parent)
    : XModflowListPackageItem(modelItem, parent, ghbCaption())
{
    ZModflowData* model = ghbModelOf(modelItem);
    if (model)
        bindListPackage(dynamic_cast<ZModflowGHBPackage*>(model->GetGHBPackage()), false);
}

XModflowModelGHBItem::XModflowModelGHBItem(XModflowItem* modelItem, XItem* parent, const QString&)
    : XModflowListPackageItem(modelItem, parent, ghbCaption())
{
    ZModflowData* model = ghbModelOf(modelItem);
    if (!model)
        return;
    auto* ghb = new ZModflowGHBPackage(model, this);
    ghb->readXML();
    bindListPackage(ghb, true);
}

XModflowModelGHBItem::~XModflowModelGHBItem() = default;

XPropertyTableWidget* XModflowModelGHBItem::makeSettingTable(QWidget* parent)
{
    return new XModflowModelGHBSettingTable(parent, this);
}

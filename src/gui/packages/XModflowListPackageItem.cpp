#include "packages/XModflowListPackageItem.h"

#include "canvas/VObject.h"
#include "model/ZModflowPackageDisplay.h"
#include "model/PackageKindSeenTable.h"
#include "model/XModflowItem.h"
#include "packages/PackageInterfaces.h"
#include "packages/ZModflowListPackageBase.h"
#include "model/ModelPackageSet.h"

#include <QCoreApplication>

namespace {

QString captionOf(PackageKind kind)
{
    const QByteArray caption = PackageKindSeenTable::of(kind).treeCaption.toLatin1();
    return QCoreApplication::translate("XModflowPackageItem", caption.constData());
}

}  // namespace

XModflowListPackageItem::XModflowListPackageItem(XModflowItem* modelItem, XItem* parent,
                                                 PackageKind kind)
    : XModflowPackageItem(modelItem, parent, captionOf(kind)), m_kind(kind)
{
}

void XModflowListPackageItem::bindModelPackage()
{
    ZModflowData* model = modelItem() ? modelItem()->model() : nullptr;
    if (model)
        bindListPackage(modelPackages()->packageAs<ZModflowListPackageBase>(m_kind), false);
}

void XModflowListPackageItem::bindListPackage(ZModflowListPackageBase* package, bool opened)
{
    attachPackage(package, opened, false, [this]() -> XPropertyTableWidget* {
        const PackageInterfaces::SettingTableFactory& table = PackageInterfaces::of(m_kind).settingTable;
        return table ? table(settingDock(), this) : nullptr;
    });
}

/*
 * Gives a list package's tree item its caption, package and setting table, each looked up by the
 * item's kind. Packages taken from the model and packages read from a project both end in
 * bindListPackage, which hands attachPackage a callback for the table.
 */
#include "gui/packages/list/XModflowListPackageItem.h"

#include "gui/canvas/VObject.h"
#include "core/model/ZModflowPackageDisplay.h"
#include "gui/model/PackageKindSeenTable.h"
#include "gui/model/XModflowItem.h"
#include "gui/packages/base/PackageInterfaces.h"
#include "core/packages/list/ZModflowListPackageBase.h"
#include "core/model/ModelPackageSet.h"

#include <QCoreApplication>

namespace {

// Takes the kind as an argument because the caption goes to the base constructor, before m_kind is
// set.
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
    // Without a model item or a model nothing is bound.
    ZModflowData* model = modelItem() ? modelItem()->model() : nullptr;
    if (model)
        bindListPackage(modelPackages()->packageAs<ZModflowListPackageBase>(m_kind), false);
}

void XModflowListPackageItem::bindListPackage(ZModflowListPackageBase* package, bool opened)
{
    attachPackage(package, opened, false, [this]() -> XPropertyTableWidget* {
        const PackageInterfaces::SettingTableFactory& table = PackageInterfaces::of(m_kind).settingTable;
        // A kind without a table factory gets no table.
        return table ? table(settingDock(), this) : nullptr;
    });
}

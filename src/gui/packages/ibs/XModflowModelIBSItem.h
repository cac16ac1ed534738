/*
 * Binds the shared package tree item to the interbed storage package; the two constructors differ
 * in whether the base also gets the package's settings reader.
 */
#pragma once

#include "gui/packages/base/XModflowKindPackageItem.h"
#include "core/packages/ibs/ZModflowIBSPackage.h"

// The interbed storage package "Interbed Storage" under the model's packages.
class XModflowModelIBSItem
    : public XModflowKindPackageItem<ZModflowIBSPackage, PackageKind::IBS>
{
    Q_OBJECT

public:
    XModflowModelIBSItem(XModflowItem* modelItem, XItem* parent) : XModflowKindPackageItem(modelItem, parent) {}
    // The string's content is not read: its presence selects this overload.
    XModflowModelIBSItem(XModflowItem* modelItem, XItem* parent, const QString&)
        : XModflowKindPackageItem(modelItem, parent, &ZModflowIBSPackage::ReadSettings)
    {
    }

    QString getClassName() const override { return QStringLiteral("XModflowModelIBSItem"); }
};

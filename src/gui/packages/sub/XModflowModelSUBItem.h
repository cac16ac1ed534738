/*
 * Binds the subsidence package, its kind and its settings table to the shared package item
 * template, which leaves the constructors and the class name to define here.
 */
#pragma once

#include "gui/packages/base/XModflowKindPackageItem.h"
#include "gui/packages/sub/XModflowModelSUBSettingTable.h"
#include "core/packages/sub/ZModflowSUBPackage.h"

// The subsidence package "Subsidence and Compaction" under the model's packages.
class XModflowModelSUBItem
    : public XModflowKindPackageItem<ZModflowSUBPackage, PackageKind::SUB,
                                     XModflowModelSUBSettingTable>
{
    Q_OBJECT

public:
    XModflowModelSUBItem(XModflowItem* modelItem, XItem* parent) : XModflowKindPackageItem(modelItem, parent) {}
    // The string's value is ignored; its presence selects the overload that hands LoadSettingsXML
    // to the base.
    XModflowModelSUBItem(XModflowItem* modelItem, XItem* parent, const QString&)
        : XModflowKindPackageItem(modelItem, parent, &ZModflowSUBPackage::LoadSettingsXML)
    {
    }

    QString getClassName() const override { return QStringLiteral("XModflowModelSUBItem"); }
};

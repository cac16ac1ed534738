/*
 * Binds the shared package item template to the seawater package, its kind and its settings table,
 * leaving only the constructors and the class name to write here.
 */
#pragma once

#include "gui/packages/base/XModflowKindPackageItem.h"
#include "gui/packages/swi2/XModflowModelSWI2SettingTable.h"
#include "core/packages/swi2/ZModflowSWI2Package.h"

// The seawater-intrusion package "Seawater Intrusion" under the model's packages.
class XModflowModelSWI2Item
    : public XModflowKindPackageItem<ZModflowSWI2Package, PackageKind::SWI2,
                                     XModflowModelSWI2SettingTable>
{
    Q_OBJECT

public:
    XModflowModelSWI2Item(XModflowItem* modelItem, XItem* parent) : XModflowKindPackageItem(modelItem, parent) {}
    // The unnamed string only selects this overload and is not read; the base receives
    // LoadSettingsXML instead.
    XModflowModelSWI2Item(XModflowItem* modelItem, XItem* parent, const QString&)
        : XModflowKindPackageItem(modelItem, parent, &ZModflowSWI2Package::LoadSettingsXML)
    {
    }

    QString getClassName() const override { return QStringLiteral("XModflowModelSWI2Item"); }
};

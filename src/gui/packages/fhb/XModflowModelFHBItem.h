#pragma once

#include "gui/packages/base/XModflowKindPackageItem.h"
#include "core/packages/fhb/ZModflowFHBPackage.h"

// The flow-and-head boundary package "Flow and Head Boundary" under the model's packages, drawn
// cell by cell (specified flows in the first colour, specified heads in the third).
class XModflowModelFHBItem
    : public XModflowKindPackageItem<ZModflowFHBPackage, PackageKind::FHB>
{
    Q_OBJECT

public:
    XModflowModelFHBItem(XModflowItem* modelItem, XItem* parent) : XModflowKindPackageItem(modelItem, parent) {}
    XModflowModelFHBItem(XModflowItem* modelItem, XItem* parent, const QString&)
        : XModflowKindPackageItem(modelItem, parent, &ZModflowFHBPackage::ReadSettingsXML)
    {
    }

    QString getClassName() const override { return QStringLiteral("XModflowModelFHBItem"); }
};

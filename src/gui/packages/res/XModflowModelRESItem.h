#pragma once

#include "gui/model/XModflowPackageItem.h"

class ZModflowRESPackage;

// The node "Reservoir" of a model's packages: the reservoir package, its display and its setting
// table. Without a display that can be built the item drops the package and stays empty.
class XModflowModelRESItem : public XModflowPackageItem
{
    Q_OBJECT

public:
    // For a model that holds its reservoir package already (made by the MODFLOW menu).
    XModflowModelRESItem(XModflowItem* modelItem, XItem* parent);
    // For a project being opened: a new reservoir package that reads its stored settings and cells.
    XModflowModelRESItem(XModflowItem* modelItem, XItem* parent, const QString& storedName);
    // The Properties page is the model item's: it stays with the model item.
    ~XModflowModelRESItem() override { m_pPropertyTable = nullptr; }

    QString getClassName() const override { return QStringLiteral("XModflowModelRESItem"); }

private:
    // opened: read from a project (shown only when ticked in the tree, greyed while inactive).
    void bindPackage(ZModflowRESPackage* package, bool opened);
};

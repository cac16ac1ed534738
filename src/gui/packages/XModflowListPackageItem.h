#pragma once

#include "model/XModflowPackageItem.h"

class ZModflowListPackageBase;

// The tree item of a list package: it binds the package, its record-by-record display and its
// setting table. Without a display that can be built the item drops the package and stays empty.
class XModflowListPackageItem : public XModflowPackageItem
{
    Q_OBJECT

public:
    using XModflowPackageItem::XModflowPackageItem;
    // The Properties page is the model item's: it stays with the model item.
    ~XModflowListPackageItem() override { m_pPropertyTable = nullptr; }

protected:
    // opened: the package was read from a project (shown only when ticked in the tree, greyed
    // while inactive); otherwise it is new and the item ticks itself and its ancestors.
    void bindListPackage(ZModflowListPackageBase* package, bool opened);
    // The package's setting table, made once the package is bound.
    virtual XPropertyTableWidget* makeSettingTable(QWidget* parent) = 0;
};

#pragma once

#include "gui/model/XModflowPackageItem.h"

class ZModflowLAKPackage;

// The node "Lake" of a model's packages: the lake package, its cell drawing and its setting table.
// Without a drawing that can be built the item drops the package and stays empty.
class XModflowModelLAKItem : public XModflowPackageItem
{
    Q_OBJECT

public:
    // For a model that holds its lake package already (made by the MODFLOW menu or an import).
    XModflowModelLAKItem(XModflowItem* modelItem, XItem* parent);
    // For a project being opened: a new lake package that reads its stored settings.
    XModflowModelLAKItem(XModflowItem* modelItem, XItem* parent, const QString& storedName);
    // The Properties page is the model item's: it stays with the model item.
    ~XModflowModelLAKItem() override { m_pPropertyTable = nullptr; }

    QString getClassName() const override { return QStringLiteral("XModflowModelLAKItem"); }

private:
    void bindPackage(ZModflowLAKPackage* package, bool opened);
};

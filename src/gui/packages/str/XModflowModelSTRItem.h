#pragma once

#include "gui/model/XModflowPackageItem.h"

class ZModflowPackage;

// The node "Stream (STR)" of a model's packages: the stream package, its display and its setting
// table. Without a display that can be built the item drops the package and stays empty.
class XModflowModelSTRItem : public XModflowPackageItem
{
    Q_OBJECT

public:
    // For a model that holds its stream package already (made by the MODFLOW menu or an import).
    XModflowModelSTRItem(XModflowItem* modelItem, XItem* parent);
    // For a project being opened: a new stream package that reads its stored settings.
    XModflowModelSTRItem(XModflowItem* modelItem, XItem* parent, const QString& storedName);
    // The Properties page is the model item's: it stays with the model item.
    ~XModflowModelSTRItem() override { m_pPropertyTable = nullptr; }

    QString getClassName() const override { return QStringLiteral("XModflowModelSTRItem"); }

private:
    // opened: read from a project (shown only when ticked in the tree, greyed while inactive).
    void bindPackage(ZModflowPackage* package, bool opened);
};

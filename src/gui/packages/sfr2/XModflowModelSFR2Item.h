#pragma once

#include "gui/model/XModflowPackageItem.h"

class ZModflowSFR2Package;

// The node "Streamflow-Routing (SFR2)" of a model's packages: the streamflow-routing package, its
// display and its setting table. Without a display that can be built the item drops the package
// and stays empty.
class XModflowModelSFR2Item : public XModflowPackageItem
{
    Q_OBJECT

public:
    // For a model that holds its SFR2 package already (made by the MODFLOW menu or an import).
    XModflowModelSFR2Item(XModflowItem* modelItem, XItem* parent);
    // For a project being opened: a new SFR2 package that reads its stored settings and reaches.
    XModflowModelSFR2Item(XModflowItem* modelItem, XItem* parent, const QString& storedName);
    // The Properties page is the model item's: it stays with the model item.
    ~XModflowModelSFR2Item() override { m_pPropertyTable = nullptr; }

    QString getClassName() const override { return QStringLiteral("XModflowModelSFR2Item"); }

private:
    // opened: read from a project (shown only when ticked in the tree, greyed while inactive).
    void bindPackage(ZModflowSFR2Package* package, bool opened);
};

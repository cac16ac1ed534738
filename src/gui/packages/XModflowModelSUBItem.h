#pragma once

#include "model/XModflowPackageItem.h"

class ZModflowSUBPackage;

// The subsidence package "Subsidence and Compaction" under the model's packages.
class XModflowModelSUBItem : public XModflowPackageItem
{
    Q_OBJECT

public:
    // For a model's tree or the MODFLOW menu: takes the model's package, or makes one.
    XModflowModelSUBItem(XModflowItem* modelItem, XItem* parent);
    // For a loaded project: a new package that reads its stored settings.
    XModflowModelSUBItem(XModflowItem* modelItem, XItem* parent, const QString& storedName);
    // The property table is the model item's: it stays.
    ~XModflowModelSUBItem() override { m_pPropertyTable = nullptr; }

    QString getClassName() const override { return QStringLiteral("XModflowModelSUBItem"); }

private:
    void bindPackage(ZModflowSUBPackage* package, bool opened);
};

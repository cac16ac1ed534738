#pragma once

#include "model/XModflowPackageItem.h"

class ZModflowSWI2Package;

// The seawater-intrusion package "Seawater Intrusion" under the model's packages.
class XModflowModelSWI2Item : public XModflowPackageItem
{
    Q_OBJECT

public:
    // For a model's tree or the MODFLOW menu: takes the model's package, or makes one.
    XModflowModelSWI2Item(XModflowItem* modelItem, XItem* parent);
    // For a loaded project: a new package that reads its stored settings.
    XModflowModelSWI2Item(XModflowItem* modelItem, XItem* parent, const QString& storedName);
    // The property table is the model item's: it stays.
    ~XModflowModelSWI2Item() override { m_pPropertyTable = nullptr; }

    QString getClassName() const override { return QStringLiteral("XModflowModelSWI2Item"); }

private:
    void bindPackage(ZModflowSWI2Package* package, bool opened);
};

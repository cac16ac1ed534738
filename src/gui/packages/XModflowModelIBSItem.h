#pragma once

#include "model/XModflowPackageItem.h"

class ZModflowIBSPackage;

// The interbed storage package "Interbed Storage" under the model's packages, drawn as cell
// values, with its setting table.
class XModflowModelIBSItem : public XModflowPackageItem
{
    Q_OBJECT

public:
    // For a model's tree or the MODFLOW menu: takes the model's package, or makes one.
    XModflowModelIBSItem(XModflowItem* modelItem, XItem* parent);
    // For a loaded project: a new package that reads its stored settings.
    XModflowModelIBSItem(XModflowItem* modelItem, XItem* parent, const QString& storedName);
    // The property table is the model item's: it stays.
    ~XModflowModelIBSItem() override { m_pPropertyTable = nullptr; }

    QString getClassName() const override { return QStringLiteral("XModflowModelIBSItem"); }

private:
    void bindPackage(ZModflowIBSPackage* package, bool opened);
};

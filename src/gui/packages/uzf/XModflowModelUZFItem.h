#pragma once

#include "gui/model/XModflowPackageItem.h"

class ZModflowUZFPackage;

// The unsaturated-zone flow package "Unsaturadted-Zone Flow" under the model's packages, drawn as
// cells, with its setting table.
class XModflowModelUZFItem : public XModflowPackageItem
{
    Q_OBJECT

public:
    // For a model's tree or the MODFLOW menu: takes the model's package, or makes one.
    XModflowModelUZFItem(XModflowItem* modelItem, XItem* parent);
    // For a loaded project: a new package that reads its stored settings.
    XModflowModelUZFItem(XModflowItem* modelItem, XItem* parent, const QString& storedName);
    // The property table is the model item's: it stays.
    ~XModflowModelUZFItem() override { m_pPropertyTable = nullptr; }

    QString getClassName() const override { return QStringLiteral("XModflowModelUZFItem"); }

private:
    void bindPackage(ZModflowUZFPackage* package, bool opened);
};

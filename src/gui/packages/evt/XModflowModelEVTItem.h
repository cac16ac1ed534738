#pragma once

#include "gui/model/XModflowPackageItem.h"

class ZModflowEVTPackage;

// The evapotranspiration package "Evapotranspiration" under the model's packages, drawn as cells, with its
// setting table.
class XModflowModelEVTItem : public XModflowPackageItem
{
    Q_OBJECT

public:
    // For a model's tree or the MODFLOW menu: takes the model's package, or makes one.
    XModflowModelEVTItem(XModflowItem* modelItem, XItem* parent);
    // For a loaded project: a new package that reads its stored settings.
    XModflowModelEVTItem(XModflowItem* modelItem, XItem* parent, const QString& storedName);
    // The property table is the model item's: it stays.
    ~XModflowModelEVTItem() override { m_pPropertyTable = nullptr; }

    QString getClassName() const override { return QStringLiteral("XModflowModelEVTItem"); }

private:
    void bindPackage(ZModflowEVTPackage* package, bool opened);
};

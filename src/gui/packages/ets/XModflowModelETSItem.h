#pragma once

#include "gui/model/XModflowPackageItem.h"

class ZModflowETSPackage;

// The evapotranspiration-segments package "Evapotranspiration Segment" under the model's packages, drawn as cells, with its
// setting table.
class XModflowModelETSItem : public XModflowPackageItem
{
    Q_OBJECT

public:
    // For a model's tree or the MODFLOW menu: takes the model's package, or makes one.
    XModflowModelETSItem(XModflowItem* modelItem, XItem* parent);
    // For a loaded project: a new package that reads its stored settings.
    XModflowModelETSItem(XModflowItem* modelItem, XItem* parent, const QString& storedName);
    // The property table is the model item's: it stays.
    ~XModflowModelETSItem() override { m_pPropertyTable = nullptr; }

    QString getClassName() const override { return QStringLiteral("XModflowModelETSItem"); }

private:
    void bindPackage(ZModflowETSPackage* package, bool opened);
};

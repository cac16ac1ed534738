#pragma once

#include "gui/model/XModflowModelChildItem.h"

// The model's "Packages" folder: package items are added by the package commands, so its menu
// only shows or hides them.
class XPackageFolder : public XModflowModelChildItem
{
    Q_OBJECT

public:
    using XModflowModelChildItem::XModflowModelChildItem;

    QString getClassName() const override { return QStringLiteral("XPackageFolder"); }
    void showContextMenu() override;
};

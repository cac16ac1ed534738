#pragma once

#include "gui/model/XModflowModelChildItem.h"

// The model's "Input Data" folder (grid, "Packages", observation points); it has no menu.
class XInputDataFolder : public XModflowModelChildItem
{
    Q_OBJECT

public:
    using XModflowModelChildItem::XModflowModelChildItem;

    QString getClassName() const override { return QStringLiteral("XInputDataFolder"); }
    void showContextMenu() override {}
};

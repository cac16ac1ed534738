#pragma once

#include "gui/model/XModflowModelChildItem.h"

// The model's "MODPATH" folder: each "Add..." adds one particle-tracking instance.
class XFlowPathFolder : public XModflowModelChildItem
{
    Q_OBJECT

public:
    using XModflowModelChildItem::XModflowModelChildItem;

    QString getClassName() const override { return QStringLiteral("XFlowPathFolder"); }
    void AddXItem() override;
};

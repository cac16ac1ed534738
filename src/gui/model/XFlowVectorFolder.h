#pragma once

#include "model/XModflowModelChildItem.h"

// The model's "Flow Vectors" folder: each "Add..." adds one flow-vector display.
class XFlowVectorFolder : public XModflowModelChildItem
{
    Q_OBJECT

public:
    using XModflowModelChildItem::XModflowModelChildItem;

    QString getClassName() const override { return QStringLiteral("XFlowVectorFolder"); }
    void AddXItem() override;
};

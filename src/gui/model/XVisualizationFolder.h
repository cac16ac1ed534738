#pragma once

#include "gui/model/XModflowModelChildItem.h"

// The model's "Visualization" folder, which holds the four map folders; it has no menu.
class XVisualizationFolder : public XModflowModelChildItem
{
    Q_OBJECT

public:
    using XModflowModelChildItem::XModflowModelChildItem;

    QString getClassName() const override { return QStringLiteral("XVisualizationFolder"); }
    void showContextMenu() override {}
};

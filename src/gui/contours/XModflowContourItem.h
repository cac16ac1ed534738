#pragma once

#include "tree/XItem.h"

// The tree item of a contour map. It tells the map's visual what must be rebuilt: the lines and
// labels (line refresh) and the colour bands (fill refresh); whoever changes what a map shows
// sets them, and the item clears them after a rebuild.
class XModflowContourItem : public XItem
{
public:
    XModflowContourItem(XItem* parent, const QString& text) : XItem(parent, text) {}
    XModflowContourItem(QTreeWidget* tree, const QString& text) : XItem(tree, text) {}

    QString getClassName() const override { return QStringLiteral("XModflowContourItem"); }

    bool lineRefresh = true;
    bool fillRefresh = true;
};

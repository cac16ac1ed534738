#pragma once

#include "gui/tree/XItem.h"

class XShapeItem;

// A legend row below a shapefile layer: the single symbol (kind 0), one unique value (kind 1) or
// one class (kind 2, at its index); its check box shows or hides the features of that entry.
// The owner arms the row once it is built, so that setting the first check state only records
// the flag.
class XShapeSymbolCheckListItem : public XItem
{
    Q_OBJECT

public:
    XShapeSymbolCheckListItem(int kind, int index, XShapeItem* owner, const QString& text);
    ~XShapeSymbolCheckListItem() override;

    QString getClassName() const override { return QStringLiteral("XShapeSymbolCheckListItem"); }
    void showSettings() override;
    void setVisible(bool on, bool render) override;

    XShapeItem* shapeOwner;
    int kind;
    int index;
    bool armed = false;
};

#pragma once

#include "tree/XItem.h"

class XModflowItem;
class ZModflowData;

// One of the fixed folders under a model item ("Input Data", "Packages", "Visualization" and
// the four visualization folders). It knows its model item and model, and shows the model's
// tables while it is current.
class XModflowModelChildItem : public XItem
{
    Q_OBJECT

public:
    XModflowModelChildItem(XModflowItem* modelItem, XItem* parent, const QString& caption);

    QString getClassName() const override { return QStringLiteral("XModflowModelChildItem"); }
    void showSettings() override;

    XModflowItem* modelItem() const { return m_modelItem; }
    ZModflowData* model() const;

private:
    XModflowItem* m_modelItem;
};

#pragma once

#include "gui/model/ModelChildItemKinds.h"
#include "gui/tree/XItem.h"

class XModflowItem;
class ZModflowData;

// One of the fixed folders under a model item ("Input Data", "Packages", "Visualization" and
// the four visualization folders). It knows its model item and model, shows the model's tables
// while it is current, empties itself without touching its sub-folders and offers the menu of
// the folders that add items.
class XModflowModelChildItem : public XItem
{
    Q_OBJECT

public:
    XModflowModelChildItem(XModflowItem* modelItem, XItem* parent, const QString& caption);

    QString getClassName() const override { return QStringLiteral("XModflowModelChildItem"); }
    void removeAllChildren() override;
    void showContextMenu() override;
    void showSettings() override;

    XModflowItem* modelItem() const { return m_modelItem; }
    ZModflowData* model() const;

protected:
    // A new last child made by `create`, under the wait cursor until it is drawn: when
    // complete, the folder opens on it and shows its tables; an incomplete one is deleted at
    // once. False when none was kept.
    bool addNewItem(const ModelChildItemFactory& create, const ModelChildItemRequest& request);

private:
    XModflowItem* m_modelItem;
};

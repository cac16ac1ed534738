#include "model/XModflowModelChildItem.h"

#include "model/XModflowItem.h"

XModflowModelChildItem::XModflowModelChildItem(XModflowItem* modelItem, XItem* parent, const QString& caption)
    : XItem(parent, caption), m_modelItem(modelItem)
{
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
}

ZModflowData* XModflowModelChildItem::model() const
{
    return m_modelItem ? m_modelItem->model() : nullptr;
}

void XModflowModelChildItem::showSettings()
{
    if (m_modelItem)
        m_modelItem->showSettings();
}

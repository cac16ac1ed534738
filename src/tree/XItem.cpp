/*
 * Both constructors give column 0 its text and an unchecked box; only the one taking a parent item
 * records an owner.
 */
#include "tree/XItem.h"

XItem::XItem(XItem* parent, const QString& text)
    : QTreeWidgetItem(static_cast<QTreeWidgetItem*>(parent), 0), m_pOwner(parent)
{
    setText(0, text);
    setCheckState(0, Qt::Unchecked);
}

XItem::XItem(QTreeWidget* tree, const QString& text) : QTreeWidgetItem(tree, 0)
{
    setText(0, text);
    setCheckState(0, Qt::Unchecked);
}

XItem::~XItem() = default;

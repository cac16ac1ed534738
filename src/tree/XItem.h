#pragma once

#include <QObject>
#include <QTreeWidgetItem>

class ZObjectData;

// Entry of the table of contents that joins a tree entry (with its check box) and the data
// object it shows. This holds what the data objects and the project commands use of an item;
// visuals, tables and legends come with the object tree.
class XItem : public QObject, public QTreeWidgetItem
{
    Q_OBJECT

public:
    XItem(XItem* parent, const QString& text);
    XItem(QTreeWidget* tree, const QString& text);
    ~XItem() override;

    virtual bool isExpanded() const { return QTreeWidgetItem::isExpanded(); }
    virtual bool isOn() const { return checkState(0) == Qt::Checked; }
    void setOn(bool on) { setCheckState(0, on ? Qt::Checked : Qt::Unchecked); }

    // The item's data object; owned by the subclass that creates it.
    ZObjectData* getData() const { return m_pData; }
    void setDataObject(ZObjectData* data) { m_pData = data; }

    XItem* owner() const { return m_pOwner; }

public slots:
    // Brings the item's display up to date with its data object; an item without a visual has
    // nothing to redraw, items with visuals override it.
    virtual void updateObject(bool) {}

private:
    ZObjectData* m_pData = nullptr;
    XItem* m_pOwner = nullptr;
};

/*
 * Creates, loads and lists caption items and passes them what they share: the model time and each
 * other's edges for alignment. New and stored captions take separate paths, and both end as
 * children that captionItems collects again on each call, so no second list has to be kept in step
 * with the tree.
 */
#include "gui/maps/XCaptionFolder.h"

#include "gui/canvas/MapView.h"
#include "gui/maps/XCaptionItem.h"
#include "core/maps/ZCaptionData.h"
#include "gui/tree/XObjectList.h"

#include <vtkRenderer.h>

#include <cmath>

XCaptionFolder::XCaptionFolder(XObjectList* tree, const QString& text) : XFolder(tree, text)
{
    typeName = QStringLiteral("Caption");
    m_stateSlot = 4;
}

void XCaptionFolder::setVisible(bool on, bool)
{
    XFolder::setVisible(on, true);
}

void XCaptionFolder::showContextMenu() { showFolderMenu(tr("Add Caption...")); }

QList<XCaptionItem*> XCaptionFolder::captionItems() const
{
    QList<XCaptionItem*> items;
    for (int i = 0; i < childCount(); ++i)
        if (auto* item = dynamic_cast<XCaptionItem*>(XItem::fromTreeItem(child(i))))
            items << item;
    return items;
}

void XCaptionFolder::AddXItem()
{
    auto* item = new XCaptionItem(this, QStringLiteral("Caption"));
    // A caption that did not get created is deleted before the tree selects it or the folder is
    // switched on.
    if (!item->isCreated()) {
        delete item;
        return;
    }
    setOnUpwards(true);
    setOn(true);
    setExpanded(true);
    if (auto* tree = qobject_cast<XObjectList*>(treeWidget())) {
        tree->setCurrentItem(item);
        tree->ClickedItem(item, 0);
    }
    item->m_objectId = item->getData()->m_id;
}

void XCaptionFolder::loadItem(const QString& key)
{
    auto* item = new XCaptionItem(this, key, QStringLiteral("Caption"));
    adoptNewChild(item, isExpanded());
}

void XCaptionFolder::SetDateTime(const QDateTime& dateTime)
{
    m_dateTime = dateTime;
    for (XCaptionItem* item : captionItems()) {
        item->setDateTime(dateTime);
        item->updateObject(true);
    }
}

// Edges are compared in viewport fractions, so the pixel tolerance is divided by the viewport's
// height for top and bottom edges and by its width for left and right ones. In a viewport 1000
// pixels wide, 5 pixels become 0.005, and a left edge at 0.203 snaps to one at 0.200. When nothing
// matches, value stays untouched.
bool XCaptionFolder::SnapEdge(int edge, XItem* except, double& value, double tolerancePixels)
{
    markProjectChanged();
    if (!mapView() || !mapView()->mainRenderer())
        return false;
    const int* size = mapView()->mainRenderer()->GetSize();
    const double width = size[0];
    const double height = size[1];
    if (width <= 0 || height <= 0)
        return false;
    const bool vertical = edge == TopEdge || edge == BottomEdge;
    const double tolerance = tolerancePixels / (vertical ? height : width);
    for (XCaptionItem* item : captionItems()) {
        const ZCaptionData* c = item->captionData();
        if (item == except || !c || !item->isVisibleInTree())
            continue;
        double other = 0;
        switch (edge) {
        // p2 holds the frame's size, not its opposite corner, so the top and right edges are sums.
        case TopEdge: other = c->p1.y + c->p2.y; break;
        case RightEdge: other = c->p1.x + c->p2.x; break;
        case BottomEdge: other = c->p1.y; break;
        case LeftEdge: other = c->p1.x; break;
        default: return false;
        }
        if (tolerance > std::fabs(value - other)) {
            value = other;
            return true;
        }
    }
    return false;
}

/*
 * Ties a saved view's record to its drawing, its settings table and the map's camera. A new view
 * fills the record from the map window or a polygon, a stored one reads it by key; both then build
 * the drawing from it, and add the table only if the drawing could be created. The vertex menu
 * edits the record first and then has the item updated. Zooming back uses the outline, not the
 * stored zoom scale.
 */
#include "gui/tree/XViewItem.h"

#include "gui/widgets/FileChoices.h"
#include "gui/canvas/MapView.h"
#include "core/shapes/ShapefileExport.h"
#include "core/tree/ItemNaming.h"
#include "gui/tree/VView.h"
#include "gui/tree/XObjectList.h"
#include "gui/tree/XViewFolder.h"
#include "gui/tree/XViewSettingTable.h"
#include "core/tree/ZViewData.h"

#include <QMenu>

#include <vtkCamera.h>
#include <vtkInteractorObserver.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <algorithm>

XViewItem::XViewItem(XViewFolder* folder, const QString& text) : XItem(folder, text), m_pFolder(folder)
{
    createNew(nullptr);
}

XViewItem::XViewItem(XViewFolder* folder, const ZComplexPolygon2D& outline, const QString& text)
    : XItem(folder, text), m_pFolder(folder)
{
    createNew(&outline);
}

void XViewItem::createNew(const ZComplexPolygon2D* outline)
{
    m_pViewData = new ZViewData(this);
    // Runs for a polygon too, because it also supplies the zoom scale; the polygon then replaces
    // the outline.
    captureCurrentView(*m_pViewData);
    m_pData = m_pViewData;
    // The name is numbered against the folder's children before the drawing is made and the tree
    // text is set.
    m_pViewData->m_qsDisplayName = numberedChildName(m_pViewData->m_qsDisplayName, m_pFolder->getChildNames(false));
    if (outline)
        m_pViewData->setFromPolygon(*outline);
    m_pView = new VView(this, m_pViewData);
    m_pVisual = m_pView;
    setText(0, m_pViewData->m_qsDisplayName);
    // When this fails the item keeps its record and name but has no settings table.
    if (!m_pView->Create())
        return;
    m_bCreated = true;
    m_pViewData->m_bVisible = true;  // the actors go in below, not through showObject
    setOn(true);
    m_pSettingTable = new XViewSettingTable(this, settingDock());
    m_pView->AddToMainRenderer(true);
}

// The outline from the view window inset by one twentieth on each side; the zoom scale the main
// camera's.
void XViewItem::captureCurrentView(ZViewData& view) const
{
    view.outline = ZComplexPolygon2D();
    if (mapView() && mapView()->mainRenderer() && mapView()->mainRenderer()->GetActiveCamera())
        view.zoomScale = mapView()->mainRenderer()->GetActiveCamera()->GetParallelScale();
    // Without a window or renderer the outline stays empty, and ZoomTo then does nothing.
    if (!mapView() || !mapView()->renderWindow() || !mapView()->mainRenderer())
        return;
    const int* size = mapView()->renderWindow()->GetSize();
    const int w = size[0], h = size[1];
    // In a window of 800 by 600 pixels the insets are 40 and 30, so the corners lie at x 40 and
    // 759 and at y 30 and 569.
    const int ex = w / 20, ey = h / 20;
    // The outline is kept in map coordinates, so the world position is converted here and ZoomTo
    // converts it back with mapToView.
    auto corner = [this](int x, int y) {
        double world[4];
        vtkInteractorObserver::ComputeDisplayToWorld(mapView()->mainRenderer(), x, y, 0, world);
        return mapView()->viewToMap(ZPoint2D(world[0], world[1]));
    };
    // Display y grows upwards, so the corners run clockwise from the lower left.
    view.setFromCorners(corner(ex, ey), corner(ex, h - ey - 1), corner(w - ex - 1, h - ey - 1),
                   corner(w - ex - 1, ey));
}

XViewItem::XViewItem(XViewFolder* folder, const QString& key, const QString& text)
    : XItem(folder, text), m_pFolder(folder)
{
    markProjectChanged();
    m_pViewData = new ZViewData(this);
    m_pData = m_pViewData;
    // Set before readXML, which is given no argument to find the record by.
    m_pViewData->m_qsStorageKey = key;
    m_pViewData->readXML();
    m_pView = new VView(this, m_pViewData);
    m_pVisual = m_pView;
    setText(0, m_pViewData->m_qsDisplayName);
    if (!m_pView->Create())
        return;
    m_bCreated = true;
    // The stored check state was applied before the visual existed: show it now when due.
    if (m_pViewData->m_bVisible && isVisibleInTree())
        m_pView->AddToMainRenderer(true);
    else
        m_pViewData->m_bVisible = false;
    // The table fills its cells from the record, so it can only be made after the record has been
    // read.
    m_pSettingTable = new XViewSettingTable(this, settingDock());
}

// Takes things down in the order of their dependence: the tables use the item's record, and the
// drawing was built on it, so the record goes last.
XViewItem::~XViewItem()
{
    m_bDestroying = true;
    deleteTables();
    if (m_pView)
        m_pView->Hide(false);
    delete m_pView;
    delete m_pViewData;
}

void XViewItem::ZoomTo()
{
    if (!mapView() || !mapView()->mainRenderer() || m_pViewData->outline.points.isEmpty())
        return;
    mapView()->updateViewScaleFactors();
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    bool first = true;
    // Finds the bounding box in view coordinates; the first point sets all four limits, so the
    // zeros above never count as points.
    for (ZPoint2D p : m_pViewData->outline.points) {
        p = mapView()->mapToView(p);
        xmin = first ? p.x : std::min(xmin, p.x);
        xmax = first ? p.x : std::max(xmax, p.x);
        ymin = first ? p.y : std::min(ymin, p.y);
        ymax = first ? p.y : std::max(ymax, p.y);
        first = false;
    }
    const double sx = std::abs(xmax - xmin) / mapView()->worldWidthPerScale();
    const double sy = std::abs(ymax - ymin) / mapView()->worldHeightPerScale();
    // The larger demand wins and leaves a margin. A box of 180 by 60, with 2 and 1.5 world units
    // per unit of scale, gives 90 and 40, so the scale is 100 and the width takes up 180 of 200
    // units.
    const double scale = std::max(sx, sy) / 0.9;
    vtkCamera* camera = mapView()->mainRenderer()->GetActiveCamera();
    const double cx = (xmin + xmax) / 2, cy = (ymin + ymax) / 2;
    double position[3], focal[3];
    camera->GetPosition(position);
    camera->GetFocalPoint(focal);
    // Focal point and position get the same x and y and keep their depths, so the camera looks
    // straight along z at the centre.
    camera->SetFocalPoint(cx, cy, focal[2]);
    camera->SetPosition(cx, cy, position[2]);
    // An outline with no extent, such as a single point, gives 0 and keeps the present zoom.
    if (scale > 0)
        camera->SetParallelScale(scale);
    mapView()->mainRenderer()->ResetCameraClippingRange();
    if (mapView()->renderWindow())
        mapView()->renderWindow()->Render();
    mapView()->setBaseMapRefresh(false);
}

void XViewItem::exportToShapefile()
{
    const QString fileName = FileChoices::saveShapefile();
    if (fileName.isEmpty())
        return;
    QList<NamedShape> shapes;
    // Each ring becomes a shape of its own under the same name: a view with three rings writes
    // three shapes.
    for (const QList<ZPoint2D>& ring : m_pViewData->toPolygons())
        shapes.append({m_pViewData->m_qsDisplayName, ring});
    writeNamedShapesToShapefile(fileName, shapes, true, isGeographicProject());
}

void XViewItem::showContextMenu()
{
    QMenu menu(treeWidget());
    menu.addAction(QIcon(":/images/goto.png"), "Zoom to", this, &XViewItem::ZoomTo);
    menu.addSeparator();
    menu.addAction("Export to Shapefile", this, &XViewItem::exportToShapefile);
    menu.addSeparator();
    addRemoveAndMoveActions(menu);
    XObjectList::execMenu(menu);
}

void XViewItem::showPickMenu(const QString& pickedId)
{
    if (pickedId.trimmed().isEmpty())
        return;
    // Kept in a member, because the menu's actions take no argument and read it when they run.
    m_pickedPoint = pickedId.trimmed().toInt();
    QMenu menu;
    const int part = m_pViewData->partOfPoint(m_pickedPoint);
    // The index counts through the whole outline, not within the part. Point 4 in a part of eight
    // points can be removed; point 3 cannot, nor can a point in a part of seven.
    if (part >= 0 && m_pViewData->partPointCount(part) > 7 && m_pickedPoint % 2 == 0)
        menu.addAction(QIcon(":/images/delete.png"), "Remove vertex", this, &XViewItem::removeVertex);
    // The last remaining polygon is not offered for removal.
    if (m_pViewData->outline.partStarts.size() > 1) {
        menu.addSeparator();
        menu.addAction("Remove polygon", this, &XViewItem::removePart);
    }
    if (!menu.actions().isEmpty())
        XObjectList::execMenu(menu);
}

void XViewItem::removeVertex()
{
    m_pViewData->removeVertexAt(m_pickedPoint);
    updateObject(true);
}

void XViewItem::removePart()
{
    m_pViewData->removePart(m_pViewData->partOfPoint(m_pickedPoint));
    updateObject(true);
}

void XViewItem::FeaturePicked(const QString& id, int)
{
    if (auto* tree = qobject_cast<XObjectList*>(treeWidget())) {
        tree->setCurrentItem(this);
        tree->ClickedItem(this, 0);
    }
    // Set last, because showSettings drops the highlight and an id set before the click was
    // handled could be lost.
    if (mapView())
        mapView()->highlightId = id;
}

void XViewItem::showSettings()
{
    dropHighlight(true);
    // A view that is not visible in the tree shows the default tables instead of its own.
    if (isVisibleInTree())
        showOwnTables();
    else
        showDefaultTables();
}

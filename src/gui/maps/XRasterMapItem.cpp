/*
 * Brings a picture into the project as a data object with a visual and a setting table, and lets
 * it be picked and zoomed to. A new item asks for a file, loads it and then builds the visual; a
 * stored one reads its data by key and builds the visual from that. Either can stop early, and
 * m_bCreated is set only once the actors are built. Corners are kept in map coordinates, so
 * display positions are converted on the way in and corners are converted to view coordinates for
 * zooming.
 */
#include "gui/maps/XRasterMapItem.h"

#include "core/app/Preferences.h"
#include "gui/app/LastFolder.h"
#include "gui/canvas/MapView.h"
#include "core/interaction/UserInteraction.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/maps/VRasterMap.h"
#include "gui/maps/XRasterMapSettingTable.h"
#include "core/maps/ZRasterMapData.h"
#include "gui/app/XToolMenu.h"
#include "gui/tree/XObjectList.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include <vtkCamera.h>
#include <vtkInteractorObserver.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <algorithm>
#include <cmath>

namespace {

ZPoint2D rasterDisplayToMap(const MapView& view, vtkRenderer* renderer, double x, double y)
{
    double world[4] = {0, 0, 0, 1};
    vtkInteractorObserver::ComputeDisplayToWorld(renderer, x, y, 0, world);
    // World coordinates come back in homogeneous form, so x and y are divided by the fourth value,
    // unless that is 0.
    if (world[3] != 0.0) {
        world[0] /= world[3];
        world[1] /= world[3];
    }
    return view.viewToMap(ZPoint2D(world[0], world[1]));
}

double currentCameraScale(const MapView* view)
{
    // Without a view, renderer or camera the scale is 1.0, so an item can still be made. For a
    // parallel projection VTK's scale is half the height of the view in world units.
    if (!view || !view->mainRenderer() || !view->mainRenderer()->GetActiveCamera())
        return 1.0;
    return view->mainRenderer()->GetActiveCamera()->GetParallelScale();
}

}  // namespace

QList<ZPoint2D> XRasterMapItem::defaultCorners() const
{
    // With no window to measure, a unit square is used, in the same corner order as below.
    if (!mapView() || !mapView()->mainRenderer() || !mapView()->renderWindow())
        return {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const int* size = mapView()->renderWindow()->GetSize();
    const int w = size[0], h = size[1];
    // Display y counts up from the bottom, so (f, g) is the lower left. A window of 1000 by 600
    // gives f = 50 and g = 30, and the corners run from 50 to 949 across and from 30 to 569 up.
    const int f = w / 20, g = h / 20;
    vtkRenderer* r = mapView()->mainRenderer();
    const MapView& view = *mapView();
    return {rasterDisplayToMap(view, r, f, g), rasterDisplayToMap(view, r, f, h - g - 1),
            rasterDisplayToMap(view, r, w - f - 1, h - g - 1), rasterDisplayToMap(view, r, w - f - 1, g)};
}

XRasterMapItem::XRasterMapItem(XItem* parent, const QString& text) : XItem(parent, text)
{
    const QString fileName = UserInteraction::current().openFileName(
        tr("Open File"), tr("Images (*.png *.jpg *.bmp *.tif *.tiff)"));
    // After a cancelled choice m_raster is still null and isLoaded() is false; the caller has to
    // delete the item.
    if (fileName.isEmpty())
        return;
    m_raster = new ZRasterMapData(this, defaultCorners(), currentCameraScale(mapView()));
    m_pData = m_raster;
    if (!loadPicture(fileName))
        return;
    createVisualAndShow();
}

XRasterMapItem::XRasterMapItem(XItem* parent, const QString& key, const QString& text) : XItem(parent, text)
{
    markProjectChanged();
    m_raster = new ZRasterMapData(this, defaultCorners(), currentCameraScale(mapView()));
    m_pData = m_raster;
    m_raster->m_qsStorageKey = key;
    // The key must be in place before the read. The visual is built afterwards, from the data that
    // was read.
    m_raster->readXML();
    m_rasterVisual = new VRasterMap(this, m_raster);
    m_pVisual = m_rasterVisual;
    setText(0, m_raster->m_qsDisplayName);
    if (!m_rasterVisual->BuildRasterActors(true))
        return;
    m_bCreated = true;
    if (m_raster->m_bVisible && isVisibleInTree())
        m_rasterVisual->AddToMainRenderer(true);
    m_pSettingTable = new XRasterMapSettingTable(this, settingDock());
}

XRasterMapItem::~XRasterMapItem()
{
    m_bDestroying = true;
    // Tables go first, as they work on the item's data, then the visual, which was given the
    // raster, and the raster last. An item whose constructor stopped early has null pointers here,
    // which delete accepts.
    deleteTables();
    delete m_rasterVisual;
    m_pVisual = nullptr;
    delete m_raster;
    m_pData = nullptr;
}

bool XRasterMapItem::loadPicture(const QString& fileName)
{
    // The folder is remembered before loading, so it is kept even if the picture is refused.
    LastFolder(settingsFilePath()).remember(QFileInfo(fileName).absolutePath());
    const bool geographic = isGeographicProject();
    QString refusal;
    if (!m_raster->loadPicture(fileName, preferences().imageSizeLimit, geographic, &refusal, picturePixelsOfTheOthers())) {
        // A reason given by the loader is shown as it is; the general text is used only when there
        // is none.
        UserInteraction::warning(refusal.isEmpty() ? tr("Failed to load the selected file.") : refusal);
        return false;
    }
    return true;
}

void XRasterMapItem::createVisualAndShow()
{
    m_rasterVisual = new VRasterMap(this, m_raster);
    m_pVisual = m_rasterVisual;
    setText(0, m_raster->m_qsDisplayName);
    if (!m_rasterVisual->BuildRasterActors(true))
        return;
    m_bCreated = true;
    setOn(true);
    m_pSettingTable = new XRasterMapSettingTable(this, settingDock());
    // A picture added under a switched-off folder is drawn when the folder is switched on, which
    // shows only what is not drawn yet.
    m_raster->m_bVisible = isVisibleInTree();
    if (m_raster->m_bVisible)
        m_rasterVisual->AddToMainRenderer(true);
}

void XRasterMapItem::showSettings()
{
    if (session()) {
        mapView()->lastPickedVisual = nullptr;
        mapView()->lastPickedId.clear();
    }
    dropHighlight(true);
    if (isVisibleInTree()) {
        showOwnTables();
    } else {
        showDefaultTables();
    }
    if (XToolMenu* tools = toolMenu())
        tools->disableModpathTool();
}

void XRasterMapItem::FeaturePicked(const QString& id, int)
{
    if (auto* tree = qobject_cast<XObjectList*>(treeWidget())) {
        tree->setCurrentItem(this);
        tree->ClickedItem(this, 0);
    }
    if (session()) {
        // Recorded after the click, because showSettings() clears both fields; in the other order,
        // a click that shows the settings would lose the pick.
        mapView()->lastPickedVisual = m_rasterVisual;
        mapView()->lastPickedId = id;
    }
}

void XRasterMapItem::showContextMenu()
{
    QMenu menu(treeWidget());
    menu.addAction(QIcon(":/images/goto.png"), tr("Zoom to"), this, &XRasterMapItem::ZoomTo);
    menu.addSeparator();
    addRemoveAndMoveActions(menu);
    XObjectList::execMenu(menu);
}

void XRasterMapItem::ZoomTo()
{
    if (!mapView() || !mapView()->canvas() || !m_raster || m_raster->polygons.points.isEmpty())
        return;
    mapView()->updateViewScaleFactors();
    // A copy is converted, so the raster's own corners stay in map coordinates.
    QList<ZPoint2D> points = m_raster->polygons.points;
    for (ZPoint2D& p : points)
        p = mapView()->mapToView(p);
    // Starting from the first point is possible because an empty list was turned away above.
    double xmin = points[0].x, xmax = xmin, ymin = points[0].y, ymax = ymin;
    for (const ZPoint2D& p : points) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    const double sx = std::abs(xmax - xmin) / mapView()->worldWidthPerScale();
    const double sy = std::abs(ymax - ymin) / mapView()->worldHeightPerScale();
    // The larger of the two scales fits both width and height. Dividing by 0.9 leaves a margin:
    // with sx = 90 and sy = 60 the scale is 100, and the picture takes up nine tenths of the
    // view's width.
    mapView()->canvas()->AnimateCamera((xmin + xmax) / 2, (ymin + ymax) / 2, std::max(sx, sy) / 0.9, 1, 1000);
    mapView()->setBaseMapRefresh(0);
}

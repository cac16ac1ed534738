#include "gui/maps/VOSM.h"


#include "core/maps/ZTileCache.h"
#include "core/geometry/MapCoordinates.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/VtkFunctions.h"
#include "gui/maps/OSMTile.h"
#include "gui/maps/VOSMTile.h"
#include "core/maps/ZOSM.h"
#include "gui/tree/XItem.h"
#include "core/project/BusyScope.h"
#include "gui/tree/XObjectList.h"

#include <QCoreApplication>
#include <QSet>

#include <vtkActor.h>
#include <vtkPropCollection.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <cmath>

namespace {

const QString kTileDatum = QStringLiteral("WGE");

// Whether the network answered the online check of the shell whose tree holds the layer.
bool online(const XItem* item)
{
    return item && item->isOnline();
}

void trimSharedTileCache(bool online)
{
    if (online)
        if (ZTileCache* cache = ZTileCache::shared())
            cache->trim(true);
}

}  // namespace

VOSM::VOSM(XItem* item, ZOSM* layer) : VObject(item, layer, XItem::viewOf(item)), m_layer(layer)
{
    m_layer->visual = this;
    connect(m_layer, &ZOSM::tileDownloaded, this, &VOSM::CreateVObject, Qt::DirectConnection);
}

VOSM::~VOSM()
{
    destroying = true;
    DeleteAllTiles();
    loading = false;
    if (m_layer && m_layer->visual == this)
        m_layer->visual = nullptr;
}

bool VOSM::layerSwitchedOn() const
{
    return m_layer && m_layer->m_bVisible;
}

bool VOSM::Update(bool)
{
    stop = true;
    trimSharedTileCache(online(m_pItem));
    return UpdateTiles();
}

bool VOSM::UpdateTiles()
{
    if (!m_pItem || !m_pItem->isOn())
        return true;
    BusyScope busy(session());
    try {
        stop = false;
        if (viewWindow() && viewRenderer()) {
            double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            MapView::getRendererExtent(viewWindow(), viewRenderer(), x0, y0, x1, y1);
            m_layer->updateZoomLevel(viewWindow()->GetSize()[0], x1 - x0);
        }
        LoadVisibleTiles();
    } catch (...) {
    }
    return true;
}

bool VOSM::viewBounds(double& west, double& south, double& east, double& north) const
{
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    if (!viewWindow() || !viewRenderer())
        return false;
    m_mapView->getViewExtent(xmin, ymin, xmax, ymax, true, true, 0.2);
    return mercatorToGeodetic(xmax, ymax, kTileDatum, &north, &east, kTileDatum) == 0 &&
           mercatorToGeodetic(xmin, ymin, kTileDatum, &south, &west, kTileDatum) == 0;
}

void VOSM::LoadVisibleTiles()
{
    if ((m_mapView && m_mapView->isClosing()) || destroying)
        return;
    const int z = m_layer->currentZoom;
    if (z < m_layer->minZoom || z > m_layer->maxZoom)
        return;
    if (m_layer->m_fOpacity < 100)
        RemoveStaleTiles();
    BusyScope busy(session());
    double west = 0, south = 0, east = 0, north = 0;
    if (!viewBounds(west, south, east, north))
        return;
    const int W = m_layer->lonToTileX(west, z);
    const int E = m_layer->lonToTileX(east, z);
    const int N = m_layer->latToTileY(north, z);
    const int S = m_layer->latToTileY(south, z);
    const int r0 = N + (S - N) / 2;
    const int c0 = W + (E - W) / 2;

    loading = true;
    XItem* folder = m_pItem ? XItem::fromTreeItem(m_pItem->QTreeWidgetItem::parent()) : nullptr;
    QTreeWidget* tree = m_pItem ? m_pItem->treeWidget() : nullptr;
    const bool folderBlocked = folder ? folder->blockSignals(true) : false;
    const bool treeBlocked = tree ? tree->blockSignals(true) : false;
    if (folder)
        folder->setDisabled(true);

    m_visited.clear();
    QSet<QPair<int, int>> visited;
    bool stopped = false;
    for (int n = 0; !stopped; ++n) {
        bool counted = false;
        for (int row = r0 - n; row <= r0 + n && !stopped; ++row) {
            for (int column = c0 - n; column <= c0 + n; ++column) {
                QCoreApplication::processEvents();
                if (stop) {
                    stopped = true;
                    break;
                }
                if (visited.contains({column, row}) || column < W || column > E || row < N || row > S)
                    continue;
                visited.insert({column, row});
                counted = true;
                m_visited << ZOSM::tileKey(column, row, z);
                ShowTile(column, row, z);
            }
        }
        if (!counted)
            break;
    }

    loading = false;
    if (!(m_mapView && m_mapView->isClosing()) && !destroying && m_layer->pendingTiles().isEmpty()) {
        RemoveTiles(false);
        RemoveStaleTiles();
    }
    if (folder) {
        folder->setDisabled(false);
        folder->blockSignals(folderBlocked);
    }
    if (tree)
        tree->blockSignals(treeBlocked);
}

void VOSM::ShowTile(int x, int y, int zoom)
{
    if (stop || destroying)
        return;
    const QString key = ZOSM::tileKey(x, y, zoom);
    VOSMTile* tile = m_tiles.value(key, nullptr);
    if (!tile) {
        m_layer->requestTile(m_layer->buildTileUrl(x, y, zoom), x, y, zoom);
        return;
    }
    if (!tile->actor || (viewRenderer() && viewRenderer()->HasViewProp(tile->actor)))
        return;
    m_props1->AddItem(tile->actor);
    if (layerSwitchedOn())
        AddActor(tile->actor, viewRenderer(), viewWindow(), true);
}

void VOSM::CreateVObject(const QString& key)
{
    try {
        int x = 0, y = 0, zoom = 0;
        ZOSM::decodeTileKey(key, x, y, zoom);
        QImage* image = m_layer->memoryTile(key);
        if (stop || destroying || zoom != m_layer->currentZoom || !image || m_tiles.contains(key))
            return;
        auto* record = new OSMTile(x, y, zoom, key, m_layer);
        imageToVtkImage(*image, record->image, false, QColor(), 0);
        auto* tile = new VOSMTile(record);
        tile->BuildActor(mapView());
        m_props1->AddItem(tile->actor);
        if (layerSwitchedOn())
            AddActor(tile->actor, viewRenderer(), viewWindow(), true);
        m_tiles.insert(key, tile);
    } catch (...) {
    }
}

void VOSM::hideTile(VOSMTile* tile)
{
    if (!tile->actor)
        return;
    RemoveActor(canvasPickMap(), tile->actor, viewRenderer(), viewWindow(), false);
    m_props1->RemoveItem(tile->actor);
}

void VOSM::RemoveStaleTiles()
{
    BusyScope busy(session());
    double west = 0, south = 0, east = 0, north = 0;
    if (!viewBounds(west, south, east, north))
        return;
    const QRectF view(west, north, std::abs(east - west), std::abs(north - south));
    for (const QString& key : m_tiles.keys()) {
        int x = 0, y = 0, zoom = 0;
        ZOSM::decodeTileKey(key, x, y, zoom);
        if (zoom == m_layer->currentZoom && m_layer->tileIntersects(x, y, zoom, view))
            continue;
        VOSMTile* tile = m_tiles.value(key);
        hideTile(tile);
        if (m_tiles.size() > KeepLimit) {
            m_tiles.remove(key);
            delete tile;
        }
    }
    if (viewRenderer()) {
        viewRenderer()->ResetCameraClippingRange();
        VObject::render(viewRenderer(), viewWindow());
    }
}

void VOSM::RemoveTiles(bool all)
{
    for (const QString& key : m_tiles.keys()) {
        int x = 0, y = 0, zoom = 0;
        ZOSM::decodeTileKey(key, x, y, zoom);
        if (!all && zoom == m_layer->currentZoom)
            continue;
        VOSMTile* tile = m_tiles.value(key);
        hideTile(tile);
        if (all || m_tiles.size() > KeepLimit) {
            m_tiles.remove(key);
            delete tile;
        }
    }
    if (viewRenderer()) {
        viewRenderer()->ResetCameraClippingRange();
        VObject::render(viewRenderer(), viewWindow());
    }
}

void VOSM::DeleteAllTiles()
{
    for (VOSMTile* tile : m_tiles) {
        hideTile(tile);
        delete tile;
    }
    m_tiles.clear();
}

void VOSM::StopLoading()
{
    stop = true;
    trimSharedTileCache(online(m_pItem));
}

/*
 * Ties one shapefile to the tree, the map and its tables. Both constructors fill a ZShapeData,
 * from a chosen file or from the project, and hand over to createVisualAndTables, which builds the
 * drawing, the two tables and the legend children. From then on the data object is the shared
 * state: changes are written there, then updateObject redraws the map and UpdateLegend rebuilds
 * the children from it. showFeatureMenu stores the feature under the menu in m_menuRecord, and
 * CreateView and CreateSimplyPolygon turn that record into rings thinned to suit the current zoom.
 */
#include "gui/maps/XShapeItem.h"

#include "gui/app/LastFolder.h"
#include "core/geometry/Douglas_Peucker.h"
#include "gui/canvas/MapView.h"
#include "core/interaction/UserInteraction.h"
#include "gui/canvas/VtkFunctions.h"
#include "gui/canvas/XCanvas3D.h"
#include "core/geometry/ZComplexPolygon2D.h"
#include "gui/app/XToolMenu.h"
#include "gui/maps/ShapeLayerKinds.h"
#include "gui/maps/VShapefile.h"
#include "gui/maps/XShapeFolder.h"
#include "gui/maps/XShapeSettingTable.h"
#include "gui/maps/XShapeSymbolCheckListItem.h"
#include "gui/maps/XShapefilePropertyTable.h"
#include "gui/model/ModelSelection.h"
#include "core/model/ZModflowPackage.h"
#include "core/shapes/ProjectionFile.h"
#include "core/shapes/ShapefileCompanions.h"
#include "core/shapes/ZPolygon2D.h"
#include "core/shapes/ZShapeData.h"
#include "core/shapes/ZSymbolData.h"
#include "gui/tree/XObjectList.h"
#include "gui/tree/XViewFolder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QSignalBlocker>

#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

XViewFolder* viewFolderOf(const QTreeWidget* entryTree)
{
    const auto* tree = qobject_cast<const XObjectList*>(entryTree);
    return tree ? dynamic_cast<XViewFolder*>(tree->folderOfType(QStringLiteral("View"))) : nullptr;
}

}  // namespace

// The file dialog runs inside the constructor. After a cancelled dialog or a refused file the item
// exists without data, drawing or tables, so the creator has to check isCreated() and delete it.
XShapeItem::XShapeItem(XShapeFolder* folder) : XItem(folder, QStringLiteral("custom shapefile")), m_folder(folder)
{
    markProjectChanged();
    const QString path = UserInteraction::current().openFileName(tr("Open File"), tr("Shapefiles (*.shp)"));
    if (path.simplified().isEmpty() || !acceptFileChoice(path))
        return;
    const QFileInfo info(path);
    folder->m_defaultFolder = info.absolutePath();
    m_shape = new ZShapeData(this);
    m_pData = m_shape;
    m_shape->m_projectOnLoad = 1;
    m_shape->ApproximationTolerance = 5;
    m_shape->m_qsDisplayName = info.completeBaseName();
    m_shape->m_qsDescription = info.absoluteFilePath();
    m_shape->loadShapefile(path);
    createVisualAndTables(true);
}

XShapeItem::XShapeItem(XShapeFolder* folder, const QString& key, const QString& text)
    : XItem(folder, text), m_folder(folder)
{
    markProjectChanged();
    m_shape = new ZShapeData(this);
    m_pData = m_shape;
    // readXML takes no argument, so the key has to be in the data object before the call.
    m_shape->m_qsStorageKey = key;
    m_shape->m_showLoadProgress = false;
    m_shape->readXML();
    m_shape->m_showLoadProgress = true;
    createVisualAndTables(false);
}

XShapeItem::~XShapeItem()
{
    m_bDestroying = true;
    if (mapView())
        clearHighlightOf(*mapView(), this, false);
    // The setting table reads the layer through a plain pointer, even when it paints, and the
    // drawing was built on the same data, so both are deleted before m_shape.
    deleteTables();
    delete m_visual;
    m_pVisual = nullptr;
    delete m_shape;
    m_pData = nullptr;
}

// Checks the files beside the ".shp" before anything is loaded. A missing ".dbf" refuses the file.
// The ".prj" is looked at only in a session whose coordinateSystemId is 0: if it is missing, the
// user is warned and the layer is still accepted, but one that yields no transformation to the map
// refuses the file.
bool XShapeItem::acceptFileChoice(const QString& path)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    const QString base = info.completeBaseName();
    LastFolder(settingsFilePath()).remember(folder);
    const std::string mainPath = QFile::encodeName(info.absoluteFilePath()).toStdString();
    if (findShapefileCompanion(mainPath, "dbf").empty()) {
        UserInteraction::error(QStringLiteral("Could not find the required file '%1.dbf' in '%2'").arg(base, folder));
        return false;
    }
    const ProjectSession* context = session();
    if (!context || context->coordinateSystemId != 0)
        return true;
    const std::string projection = findShapefileCompanion(mainPath, "prj");
    if (projection.empty()) {
        UserInteraction::warning(QStringLiteral("The selected shapefile misses spatial reference information.\n"
                                                "The shapefile can be drawn, but cannot be projected."));
        return true;
    }
    if (!ProjectionFile::transformationToMap(QFile::decodeName(projection.c_str()))) {
        UserInteraction::error(QStringLiteral("The selected shapefile does not have valid spatial reference information."));
        return false;
    }
    return true;
}

// Needs m_shape to be filled. If Create fails, the item gets no tables or legend children and
// m_bCreated is not set; the drawing object is still held and goes with the destructor.
void XShapeItem::createVisualAndTables(bool fresh)
{
    m_visual = new VShapefile(this, m_shape);
    m_pVisual = m_visual;
    setText(0, m_shape->m_qsDisplayName);
    if (!m_visual->Create())
        return;
    m_bCreated = true;
    if (fresh) {
        m_shape->m_bVisible = true;
        setOn(true);
    }
    m_pSettingTable = new XShapeSettingTable(this, settingDock());
    m_pPropertyTable = new XShapefilePropertyTable(this, propertyDock());
    UpdateLegend();
    if (fresh) {
        setExpanded(true);
        return;
    }
    // The stored layer's check box came back with its data, before it had a drawing: the
    // drawing goes on the map now, or when the item is next shown.
    if (m_shape->m_bVisible && isVisibleInTree())
        m_visual->AddToMainRenderer(false);
    else
        m_shape->m_bVisible = false;
    if (m_shape->m_LogoData.isOn)
        CreateOnMapLegend();
}

VObject* XShapeItem::getVisual() const { return m_visual; }

void XShapeItem::editTransformation()
{
    if (transformationEditor() && m_shape)
        transformationEditor()(m_shape, dialogWindow(), settingsFilePath());
}

// One function shared by all layers, returned by reference so that it can be assigned. It is empty
// until then, which is why editTransformation tests it first.
std::function<void(ZShapeData*, QWidget*, const QString&)>& XShapeItem::transformationEditor()
{
    static std::function<void(ZShapeData*, QWidget*, const QString&)> editor;
    return editor;
}

void XShapeItem::updateObject(bool)
{
    if (m_bDestroying || !m_visual || !m_shape || !mapView())
        return;
    if (m_shape->m_bVisible && mapView()->canvas())
        m_visual->RemoveFromRenderer(mapView()->canvas()->m_propToObject, mapView()->mainRenderer(), mapView()->renderWindow(),
                                     false);
    const bool render = mapView()->viewReady;
    // Update stands first in the condition so that it runs for a hidden layer too. The other
    // branch renders once, so that a drawing just removed also leaves the screen.
    if (m_visual->Update(true) && m_shape->m_bVisible)
        m_visual->AddToRenderer(mapView()->mainRenderer(), mapView()->renderWindow(), render);
    else if (render && mapView()->renderWindow())
        mapView()->renderWindow()->Render();
}

QImage XShapeItem::legendSwatch(const QColor& colour, int shapeType)
{
    QImage image(17, 15, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (isPointShapeType(shapeType) || isPolygonShapeType(shapeType)) {
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(colour);
        painter.drawPolygon(QPolygon({QPoint(1, 1), QPoint(14, 1), QPoint(14, 14), QPoint(1, 14)}));
    } else if (isPolylineShapeType(shapeType)) {
        painter.setPen(QPen(colour, 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(0, 7, 14, 7);
    }
    return image;
}

void XShapeItem::UpdateLegend()
{
    if (!m_shape)
        return;
    // Deleting children and setting text, check state and icon would make the tree emit change
    // signals as if the user had edited it, so the tree is silent for the whole rebuild.
    const QSignalBlocker blocker(treeWidget());
    for (QTreeWidgetItem* child : takeChildren())
        delete child;
    const ZSymbolData& s = *m_shape->m_symbolData;
    struct Entry {
        int kind;
        int index;
        QString text;
        bool on;
        QColor colour;
    };
    QList<Entry> entries;
    if (s.showType == 1) {
        // The stored count and the lists may disagree, so the shortest wins: a count of 5 with 5
        // values and 4 colours gives 4 entries. A missing plot flag reads as 0, which is off.
        const int count = std::min({int(s.numberOfUniqueValues), s.uniqueValues.size(), s.uniqueColors.size()});
        for (int u = 0; u < count; ++u)
            entries.append({1, u, s.uniqueValues[u].simplified(), s.uniquePlotFlags.value(u) >= 1, s.uniqueColors[u]});
    } else if (s.showType == 2) {
        // The count here is one of class bounds, not of classes: bounds 0, 10 and 20 give the two
        // entries "0 to 10" and "10 to 20", and fewer than two bounds give none. A missing colour
        // becomes an invalid QColor instead of shortening the list.
        const int count = std::min(int(s.numberOfClasses), s.classValues.size());
        for (int j = 0; j + 1 < count; ++j)
            entries.append({2, j, " " + s.classValues[j].simplified() + " to " + s.classValues[j + 1].simplified(),
                            s.classPlotFlags.value(j) >= 1, s.classColors.value(j)});
    } else {
        entries.append({0, 0, s.singleSymbolLabel, s.SingleSymbolPlotFlag >= 1, m_shape->ColorFill});
    }
    QList<XShapeSymbolCheckListItem*> children;
    for (const Entry& e : entries) {
        auto* child = new XShapeSymbolCheckListItem(e.kind, e.index, this, e.text);
        child->setOn(e.on);
        child->setIcon(0, QIcon(QPixmap::fromImage(legendSwatch(e.colour, m_shape->shapeType))));
        children << child;
    }
    for (XShapeSymbolCheckListItem* child : children)
        child->armed = true;
}

void XShapeItem::showContextMenu()
{
    QMenu menu(treeWidget());
    menu.addAction(QIcon(":/images/show.png"), "Show All Items", this, &XShapeItem::showAllShapeTypes);
    menu.addAction(QIcon(":/images/hide.png"), "Hide All Items", this, &XShapeItem::hideAllShapeTypes);
    menu.addSeparator();
    menu.addAction(QIcon(":/images/goto.png"), "Zoom to Shapefile ", this, &XShapeItem::ZoomToShapefile);
    menu.addSeparator();
    addRemoveAndMoveActions(menu);
    XObjectList::execMenu(menu);
}

// Writes only the flags of the symbology in use; those of the other two kinds keep their values.
void XShapeItem::setAllPlotFlags(int value)
{
    ZSymbolData& s = *m_shape->m_symbolData;
    if (s.showType == 1)
        s.uniquePlotFlags.fill(value);
    else if (s.showType == 2)
        s.classPlotFlags.fill(value);
    else
        s.SingleSymbolPlotFlag = value;
}

void XShapeItem::showAllShapeTypes()
{
    if (!m_shape)
        return;
    setAllPlotFlags(1);
    updateObject(true);
    UpdateLegend();
    UpdateOnMapLegend();
}

void XShapeItem::hideAllShapeTypes()
{
    if (!m_shape)
        return;
    setAllPlotFlags(0);
    updateObject(true);
    if (mapView())
        clearHighlightOf(*mapView(), this, true);
    UpdateLegend();
    UpdateOnMapLegend();
}

void XShapeItem::ZoomToShapefile()
{
    if (!m_shape || !mapView() || !mapView()->canvas())
        return;
    markProjectChanged();
    mapView()->updateViewScaleFactors();
    // All four corners are converted, because under a rotating transformation two opposite corners
    // would no longer bound the layer.
    const ZPoint2D corners[4] = {mapView()->mapToView(ZPoint2D(m_shape->m_x1, m_shape->m_y1)),
                                 mapView()->mapToView(ZPoint2D(m_shape->m_x2, m_shape->m_y1)),
                                 mapView()->mapToView(ZPoint2D(m_shape->m_x2, m_shape->m_y2)),
                                 mapView()->mapToView(ZPoint2D(m_shape->m_x1, m_shape->m_y2))};
    double minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const ZPoint2D& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    // The larger ratio decides, so that both width and height fit, and 1.1 adds a ten percent
    // margin. An extent of 200 by 50 with 2 and 1 world units per scale gives ratios 100 and 50,
    // hence a scale of 110.
    const double scale = 1.1 * std::max((maxX - minX) / mapView()->worldWidthPerScale(),
                                        (maxY - minY) / mapView()->worldHeightPerScale());
    mapView()->canvas()->AnimateCamera((minX + maxX) / 2, (minY + maxY) / 2, scale, 50, 1000);
    mapView()->setBaseMapRefresh(0);
}

void XShapeItem::FeaturePicked(const QString& featureIndex, int)
{
    if (!mapView())
        return;
    // Kept in the item as well as in the view, because another item can take over the view's
    // highlight; showSettings uses it to claim the highlight back for the same feature.
    m_pickedFeatureId = featureIndex;
    if (auto* table = dynamic_cast<XShapefilePropertyTable*>(m_pPropertyTable))
        table->ShowRecord(featureIndex.toInt());
    mapView()->highlightOwner = this;
    mapView()->highlightId = featureIndex;
    removeHighlight(*mapView(), true);
}

void XShapeItem::showSettings()
{
    if (isVisibleInTree()) {
        showOwnTables();
        if (mapView() && mapView()->highlightOwner != static_cast<QObject*>(this)) {
            mapView()->highlightOwner = this;
            mapView()->highlightId = m_pickedFeatureId;
            removeHighlight(*mapView(), true);
        }
    } else {
        if (mapView())
            clearHighlight(*mapView());
        showDefaultTables();
    }
    if (XToolMenu* tools = toolMenu())
        tools->disableModpathTool();
}

// The static_cast is unchecked, so the shape type has to be tested before it. A null record gives
// false, so callers need no test of their own.
bool XShapeItem::menuRecordIsPolygon() const
{
    return m_menuRecord && isPolygonShapeType(m_menuRecord->shapeType) && m_menuRecord->geometry &&
           static_cast<const ShapePoly*>(m_menuRecord->geometry)->numPoints > 0;
}

bool XShapeItem::polygonInputOpen() const
{
    const XToolMenu* tools = toolMenu();
    const ModelSelection* selection = modelSelection();
    return selection && selection->activeModel() && selection->editedPackage() && tools && tools->polygonAction->isEnabled();
}

void XShapeItem::showFeatureMenu(const QString& featureIndex)
{
    // An empty index has to stop here, because toInt would turn it into 0 and offer the first
    // record.
    if (featureIndex.trimmed().isEmpty() || !viewFolderOf(treeWidget()) || !m_shape)
        return;
    const int index = featureIndex.trimmed().toInt();
    // Points into the layer's own record list and is not owned. An index outside the list stores
    // null, so that the slots cannot use a record left from an earlier menu.
    m_menuRecord = index >= 0 && index < m_shape->m_shapes.size() ? m_shape->m_shapes[index] : nullptr;
    if (!menuRecordIsPolygon())
        return;
    QMenu menu(mapView() ? mapView()->canvasWidget() : nullptr);
    menu.addAction("Create View", this, &XShapeItem::CreateView);
    if (polygonInputOpen())
        menu.addAction("Create Polygon", this, &XShapeItem::CreateSimplyPolygon);
    XObjectList::execMenu(menu);
}

// Measured along the window diagonal: a view 5000 units across it in an 800 by 600 window has 1000
// pixels, so 5 units per pixel, and an ApproximationTolerance of 5 gives 5 * 5 / 25 = 1 unit.
// Zooming in lowers the result; without a view, window or layer it is 0.
double XShapeItem::conversionTolerance() const
{
    if (!mapView() || !mapView()->renderWindow() || !m_shape)
        return 0;
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    mapView()->getViewExtent(xmin, ymin, xmax, ymax, true, false, 0);
    const int* size = mapView()->renderWindow()->GetSize();
    const double pixels = std::hypot(double(size[0]), double(size[1]));
    if (!(pixels > 0))
        return 0;
    return std::hypot(xmax - xmin, ymax - ymin) / pixels * m_shape->ApproximationTolerance / 25.0;
}

QList<QList<ZPoint2D>> XShapeItem::simplifiedRings(const ShapeRecord& record, double tolerance)
{
    QList<QList<ZPoint2D>> rings;
    if (!isPolygonShapeType(record.shapeType) || !record.geometry)
        return rings;
    const ShapePoly& poly = *static_cast<const ShapePoly*>(record.geometry);
    for (int part = 0; part < poly.numParts; ++part) {
        // A ring runs from its own start index up to the start of the next ring, or to the end of
        // the points. Starts 0 and 5 with 9 points give the ranges 0 to 4 and 5 to 8.
        const int start = poly.parts[part];
        const int end = part + 1 < poly.numParts ? poly.parts[part + 1] : poly.numPoints;
        if (end - start <= 2)
            continue;
        // Shapefile rings repeat their first point at the end; that last point is left out, so a
        // square stored as 5 points gives 4.
        const int n = end - start - 1;
        QList<ZPoint2D> all;
        std::vector<double> x, y;
        for (int k = start; k < start + n; ++k) {
            all << ZPoint2D(poly.points[k].x, poly.points[k].y);
            x.push_back(poly.points[k].x);
            y.push_back(poly.points[k].y);
        }
        if (n > 30) {
            std::vector<int> keep(size_t(n), 0);
            Douglas_Peucker().simplify(x.data(), y.data(), n, keep.data(), tolerance);
            QList<ZPoint2D> kept;
            for (int k = 0; k < n; ++k)
                if (keep[size_t(k)])
                    kept << all[k];
            // A coarse tolerance can leave fewer than 3 points, which enclose no area; the full
            // ring is used then.
            if (kept.size() >= 3)
                all = kept;
        }
        rings << all;
    }
    return rings;
}

ZComplexPolygon2D XShapeItem::menuRecordOutline() const
{
    ZComplexPolygon2D outline;
    if (!menuRecordIsPolygon())
        return outline;
    for (const QList<ZPoint2D>& ring : simplifiedRings(*m_menuRecord, conversionTolerance())) {
        // Recorded before the points are appended, so it is the index of the ring's first point:
        // rings of 4 and 6 points give starts 0 and 4.
        outline.partStarts << outline.points.size();
        outline.points << ring;
    }
    return outline;
}

QList<ZPolygon2D> XShapeItem::menuRecordPolygons() const
{
    QList<ZPolygon2D> polygons;
    if (!menuRecordIsPolygon())
        return polygons;
    // Every ring becomes a polygon of its own, a hole too, whereas menuRecordOutline keeps the
    // rings together as parts of one outline.
    for (const QList<ZPoint2D>& ring : simplifiedRings(*m_menuRecord, conversionTolerance())) {
        ZPolygon2D polygon;
        polygon.points = ring;
        polygon.UpdateBoundingBox();
        polygons << polygon;
    }
    return polygons;
}

void XShapeItem::CreateView()
{
    XViewFolder* views = viewFolderOf(treeWidget());
    // Tested again because the slot is public and m_menuRecord may be null when it is called
    // without the menu.
    if (!views || !menuRecordIsPolygon())
        return;
    views->createViewFromPolygon(menuRecordOutline());
}

void XShapeItem::CreateSimplyPolygon()
{
    if (!viewFolderOf(treeWidget()) || !menuRecordIsPolygon())
        return;
    ZModflowPackage* package = modelSelection() ? modelSelection()->editedPackage() : nullptr;
    if (package)
        package->AddPolygons(menuRecordPolygons());
}

/*
 * Turns drawn polygons and polylines into cell records through ZModflowShapeCells and combines
 * their values into the package's loaded layer. The apply methods choose the shapes and end in the
 * virtual ApplyPolygonIntersections or ApplyPolylineIntersections, where a package can put its own
 * handling. The defaults there edit currentValues in place and then run storeAppliedValues, which
 * writes the layer, brings the grid's buffers along and sets the modified flags. Storing uses the
 * grid's current layer and stress period, so the loaded values have to belong to them. The add
 * methods size a new shape from the map view and give it to the package.
 */
#include "core/model/PackageShapes.h"

#include "core/app/Preferences.h"
#include "core/geometry/PlaneRotation.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelNotices.h"
#include "core/model/ShapeValueApplication.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelSessionLink.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ZModflowPackageDisplay.h"
#include "core/shapes/ShapeValues.h"
#include "core/tree/ZItemLink.h"

#include <cmath>

namespace {

const QString kAppliedRowsTable = QStringLiteral("ModelData");

ZModflowDiscretization* discretizationOf(const ZModflowPackage& package)
{
    return package.grid().discretization;
}

// Each value truncated toward zero, as the IBOUND and ICBOUND buffers keep them; nothing when the
// sizes differ.
bool copyTruncated(const QList<double>& from, QList<double>& to)
{
    // The target must already have the source's size, since it is filled by index and never
    // resized; on a mismatch the caller skips its redraw too.
    if (to.size() != from.size())
        return false;
    // trunc drops the fraction toward zero: 2.9 gives 2 and -1.7 gives -1, where floor would give
    // -2.
    for (int i = 0; i < from.size(); ++i)
        to[i] = std::trunc(from.at(i));
    return true;
}

void redrawGrid(const ZModflowPackage& package, bool showData)
{
    emit package.modelNotices().gridChanged();
    if (showData)
        emit package.modelNotices().cellDataChanged(-1);
}

// With "Auto Adjust" on, a new top is the bottom of the layer above and a new bottom the top
// of the layer below.
void adjustNeighbourElevation(ZModflowPackage& package, int type)
{
    // Without a session link there are no preferences to ask, and the neighbouring layer stays as
    // it is.
    const Preferences* preferences = package.sessionLink() ? package.sessionLink()->preferences() : nullptr;
    if (!preferences || !preferences->autoAdjustLayerElevation)
        return;
    const int layer = package.grid().currentLayer;
    QString neighbour;
    int neighbourLayer = -1;
    // With layer 2 loaded, type 6 leads to MDT_CellBottom of layer 1 and type 7 to MDT_CellTop of
    // layer 3, if the grid has one. The top of layer 0 and the bottom of the last layer have no
    // neighbour, so the name stays empty and nothing is written.
    if (type == 6 && layer > 0) {
        neighbour = QStringLiteral("MDT_CellBottom");
        neighbourLayer = layer - 1;
    } else if (type == 7 && layer < package.grid().GetNumberOfLayers() - 1) {
        neighbour = QStringLiteral("MDT_CellTop");
        neighbourLayer = layer + 1;
    }
    if (neighbour.isEmpty())
        return;
    // The neighbour takes the whole list, not just the cells the shape covered, so the two layers
    // share one surface afterwards.
    ModelDataStore::writeDoubleList(package.modelId(), kAppliedRowsTable, neighbour, neighbourLayer, -1, -1,
                                     package.currentValues());
    package.remakeLayerFile(neighbour, neighbourLayer, package.defaultValue());
}

// Stores the changed layer (a period-dependent package its row of the current period, any
// other through UpdateBinaryFile), updates what depends on it and marks the changes.
void storeAppliedValues(ZModflowPackage& package)
{
    ModelGrid& grid = package.grid();
    // An integer array keeps integers: a mean of 1 and 2 is stored as 1. IBOUND and ICBOUND
    // round their own arrays after a replacement; their edit buffers truncate below.
    const int type = package.getType();
    // Truncating comes before the write below, so the stored layer and currentValues hold the same
    // integers.
    if (!package.isRealValued() && type != 4 && type != 5)
        for (double& value : package.currentValuesToEdit())
            value = std::trunc(value);
    // A two-dimensional package has a single set of values: its file is written as layer 0
    // whatever layer is current, and its period row carries -1 as the layer.
    const int layer = package.isTwoDimensional() ? 0 : grid.currentLayer;
    if (package.isPeriodDependent())
        ModelDataStore::writeDoubleList(package.modelId(), kAppliedRowsTable, package.key(),
                                        package.isTwoDimensional() ? -1 : layer, grid.currentStressPeriod, -1,
                                        package.currentValues());
    else
        package.UpdateBinaryFile(layer);
    if (type == 4) {  // IBOUND and ICBOUND: the edit buffers of the current layer follow
        if (copyTruncated(package.currentValues(), grid.currentLayerIBOUND))
            redrawGrid(package, false);
    } else if (type == 5) {
        if (copyTruncated(package.currentValues(), grid.currentLayerICBOUND))
            redrawGrid(package, true);
    } else if (type == 6 || type == 7) {
        // The neighbour is written before the redraw signals go out, so a listener that rereads
        // elevations finds both layers changed.
        adjustNeighbourElevation(package, type);
        redrawGrid(package, true);
    }
    package.setModifiedFlags();
}

// Applying needs a model with a grid and a loaded layer; an empty layer is never stored.
bool canApply(const ZModflowPackage& package)
{
    // The apply methods dereference the grid's discretization right after this test, so it has to
    // come first.
    return discretizationOf(package) && !package.currentValues().isEmpty();
}

}  // namespace

ZModflowPackage& PackageShapes::shapesPackage()
{
    // PackageShapes does not derive from ZModflowPackage, so only a dynamic_cast can cross from
    // one base to the other. The reference form throws std::bad_cast if the object is not a
    // package.
    return dynamic_cast<ZModflowPackage&>(*this);
}

void PackageShapes::ApplyPolygonData(int code)
{
    ZModflowPackage& package = shapesPackage();
    int local = -1;
    const ZPolygon2D* polygon = package.GetPolygonByVertex(package.pickedVertex(), local, true);
    if (!polygon || !canApply(package))
        return;
    // The call goes through the virtual method, so a package that overrides it receives these
    // records as well. The last argument selects the shapes' first value.
    ApplyPolygonIntersections(code, ZModflowShapeCells(*package.grid().discretization).GetCellsInPolygon(*polygon), 0);
}

void PackageShapes::ApplyAllPolygonData(int code, const ZModflowShapeCells::Progress& progress)
{
    ZModflowPackage& package = shapesPackage();
    if (canApply(package))
        ApplyPolygonIntersections(
            code, ZModflowShapeCells(*package.grid().discretization).GetCellsInPolygons(package.polygons, progress), 0);
}

void PackageShapes::ApplyPolylineData(bool replace)
{
    ZModflowPackage& package = shapesPackage();
    // The polyline vertex the map view picked last (the right-click that opened the menu).
    const int picked = package.display().pickedPolylineVertex();
    // A negative index means that no polyline vertex was picked.
    if (picked < 0)
        return;
    int local = -1;
    const ZBaseline2D* polyline = package.GetPolylineByVertex(picked, local, true);
    // local has to index a vertex of the polyline it came with; an index past the end counts as no
    // pick.
    if (!polyline || local >= polyline->vertices.size() || !canApply(package))
        return;
    ApplyPolylineIntersections(replace,
                               ZModflowShapeCells(*package.grid().discretization).GetCellsAlongPolyline(*polyline), 0);
}

void PackageShapes::ApplyAllPolylineData(bool replace, const ZModflowShapeCells::Progress&)
{
    ZModflowPackage& package = shapesPackage();
    if (canApply(package))
        ApplyPolylineIntersections(
            replace, ZModflowShapeCells(*package.grid().discretization).GetCellsAlongPolylines(package.polylines), 0);
}

void PackageShapes::applyToLoadedLayer(ZModflowPackage& package, int code, const QList<cell>& records, int valueIndex)
{
    if (!canApply(package))
        return;
    // The records are combined into the loaded list itself, and only then is that list stored, so
    // the two calls cannot be swapped.
    ShapeValueApplication::applyPolygonRecords(code, records, valueIndex, package.currentValuesToEdit());
    storeAppliedValues(package);
}

void PackageShapes::ApplyPolygonIntersections(int code, const QList<cell>& records, int valueIndex)
{
    applyToLoadedLayer(shapesPackage(), code, records, valueIndex);
}

void PackageShapes::ApplyPolylineIntersections(bool, const QList<cell>& records, int valueIndex)
{
    ZModflowPackage& package = shapesPackage();
    // Tested here as well as in the callers, because this method is public and can be entered with
    // prepared records.
    if (!canApply(package))
        return;
    ShapeValueApplication::applyPolylineRecords(records, valueIndex, package.isRealValued(),
                                                package.currentValuesToEdit());
    storeAppliedValues(package);
}

void PackageShapes::ApplyFeatureList(const QList<cell>& records, int valueIndex)
{
    // Operation code 0 is the replacing one: the cells take the record values without combining
    // them with their own.
    ApplyPolygonIntersections(0, records, valueIndex);
}

void PackageShapes::AddPolygon()
{
    ZModflowPackage& package = shapesPackage();
    double xmin, ymin, xmax, ymax;
    if (!package.display().viewExtent(xmin, ymin, xmax, ymax))
        return;
    // Dividing by 1.1 leaves a margin around the shape: a view from 0 to 110 gives a half width of
    // 50 about the centre 55, so the shape reaches from 5 to 105.
    const double hw = (xmax - xmin) / 1.1 / 2;
    const double hh = (ymax - ymin) / 1.1 / 2;
    const double cx = (xmin + xmax) / 2;
    const double cy = (ymin + ymax) / 2;
    const PlaneRotation& rotation = package.mapRotation();
    // The extent is in view coordinates while shapes are kept in map coordinates, which differ
    // when the map is rotated.
    const auto viewToMap = [&rotation](const ZPoint2D& p) { return rotation.viewToMap(p); };
    ZPolygon2D polygon(QRectF(cx - hw, cy + hh, 2 * hw, 2 * hh), ShapeValues::noValue, package.shapeValueCount(),
                       viewToMap);
    package.AddPolygons({polygon});
}

void PackageShapes::AddPolyline()
{
    ZModflowPackage& package = shapesPackage();
    ZPoint2D click;
    double xmin, ymin, xmax, ymax;
    // Both the click, for the height, and the extent, for the width, are needed; if either is
    // missing no polyline is added.
    if (!package.display().lastEventWorldPoint(click) || !package.display().viewExtent(xmin, ymin, xmax, ymax))
        return;
    const double cx = (xmin + xmax) / 2;
    const double hw = (xmax - xmin) / 1.1 / 2;
    ZBaseline2D polyline(package.shapeValueCount());
    // Three vertices at the click's height, for a view from 0 to 110 at x = 5, 55 and 105. Each is
    // converted on its own, so the line looks horizontal on the screen even over a rotated map.
    for (double x : {cx - hw, cx, cx + hw}) {
        const ZPoint2D p = package.mapRotation().viewToMap(ZPoint2D(x, click.y));
        polyline.AppendVertex(p.x, p.y);
    }
    // The box is updated after the last vertex, so that it covers all three.
    polyline.UpdateBoundingBox();
    // Counted before the append: with two polylines present the new one gets priority 3.
    polyline.priority = package.polylines.size() + 1;
    package.polylines.append(polyline);
    package.setModifiedFlags();
    package.EmitPolylineChanged();
}

void PackageShapes::ExportToShapefile(const QString& fileName)
{
    shapesPackage().ExportCellsToShapefile(fileName);
}

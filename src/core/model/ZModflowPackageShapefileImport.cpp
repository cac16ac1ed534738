/*
 * Brings shapefile attributes into a package's cell array and sends other import requests to the
 * method for their format. ImportShapefile picks one attribute column and fills m_currentValues
 * from the shapes: polygons are mapped to grid cells, while points and line vertices feed an
 * inverse-distance interpolation. It then merges that result into the earlier array, limited to
 * the requested subgrid and area, and stores it through ModelDataStore. Both m_currentValues and
 * polygons serve as scratch space on the way, so their earlier contents are set aside first.
 */
#include "core/model/ZModflowPackage.h"

#include "core/geometry/Douglas_Peucker.h"
#include "core/interaction/UserInteraction.h"
#include "core/values/ValueFunctions.h"
#include "core/geometry/inverseDistance.h"
#include "core/exchange/ArrayExchangeWriting.h"
#include "core/model/ArrayDataExchange.h"
#include "core/model/DataImportRequest.h"
#include "core/model/ImportTargetArea.h"
#include "core/model/ModelNotices.h"
#include "core/model/ShapeValueApplication.h"
#include "core/model/ModelGrid.h"
#include "core/model/PackageShapes.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/shapes/ShapeValues.h"
#include "core/shapes/ZShapeData.h"

#include <QVector>

#include <cmath>


namespace {

bool isKnownShapeType(int type)
{
    // Null shapes and multipatches fall to the default, so a file of those types is refused before
    // the package's data is touched.
    switch (type) {
    case kShapePoint: case kShapePolyLine: case kShapePolygon: case kShapeMultiPoint:
    case kShapePointZ: case kShapePolyLineZ: case kShapePolygonZ: case kShapeMultiPointZ:
    case kShapePointM: case kShapePolyLineM: case kShapePolygonM: case kShapeMultiPointM:
        return true;
    default:
        return false;
    }
}

// Counter-clockwise by the shoelace sum over the ring closed on its first point.
bool runsCounterClockwise(const QList<ZPoint2D>& ring)
{
    // The sum is twice the enclosed area, positive for clockwise rings. The square (0,0), (1,0),
    // (1,1), (0,1) gives -2 and so runs counter-clockwise. A repeated closing point adds nothing.
    double sum = 0.0;
    for (int i = 0; i < ring.size(); ++i) {
        const ZPoint2D& a = ring.at(i);
        const ZPoint2D& b = ring.at((i + 1) % ring.size());
        sum += (b.x - a.x) * (b.y + a.y);
    }
    return sum < 0.0;
}

QList<ZPoint2D> ringPoints(const ShapePoly& poly, int part, double tolerance)
{
    const int first = poly.parts[part];
    // The last part has no successor to mark its end, so it runs to numPoints. The clamps below
    // turn a start beyond the end into an empty ring instead of a negative count.
    const int end = part + 1 < poly.numParts ? poly.parts[part + 1] : poly.numPoints;
    const int count = std::max(0, std::min(end, poly.numPoints) - first);
    std::vector<int> keep(static_cast<size_t>(count), 1);
    // Rings of up to 499 points keep every vertex; longer ones are thinned with the given
    // tolerance.
    if (count > 499) {
        std::vector<double> x(static_cast<size_t>(count)), y(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            x[size_t(i)] = poly.points[first + i].x;
            y[size_t(i)] = poly.points[first + i].y;
        }
        // Cleared so that only the vertices the simplifier marks are copied into the ring.
        std::fill(keep.begin(), keep.end(), 0);
        Douglas_Peucker().simplify(x.data(), y.data(), count, keep.data(), tolerance);
    }
    QList<ZPoint2D> ring;
    for (int i = 0; i < count; ++i)
        if (keep[size_t(i)])
            ring.append(ZPoint2D(poly.points[first + i].x, poly.points[first + i].y));
    return ring;
}

// A dBASE field name fills at most 11 bytes, without a terminating zero when it fills them all.
QStringList fieldNames(const ZShapeData& data)
{
    QStringList fields;
    for (int f = 0; f < data.NumberOfFields; ++f)
        fields << QString::fromLatin1(data.m_fieldDescriptors.at(f).name,
                                      int(qstrnlen(data.m_fieldDescriptors.at(f).name, 11)));
    return fields;
}

}  // namespace

QStringList ZModflowPackage::shapefileColumns(const QString& fileName)
{
    ZShapeData data;
    return data.loadShapefile(fileName) ? fieldNames(data) : QStringList();
}

// Returns false without changing the package when the discretization, variable, file, shape type
// or column is unsuitable. Later on, the return value is that of the final database write, by
// which time m_currentValues and m_modified have already changed.
bool ZModflowPackage::ImportShapefile(const DataImportRequest& request, const QString& arrayKey)
{
    const ModelGrid* modelGrid = &grid();
    ZModflowDiscretization* dis = modelGrid->discretization;
    if (!dis || request.variable < 0 || request.variable >= m_shapeValueCount)
        return false;
    ZShapeData data;
    if (!data.loadShapefile(request.fileName))
        return false;
    if (!isKnownShapeType(data.shapeType)) {
        UserInteraction::error(tr("The shapefile does not contain points, polygons, or polylines."));
        return false;
    }
    const QStringList fields = fieldNames(data);
    // With no column chosen the first field is used. The name must match exactly, including letter
    // case.
    const QString chosen = m_shapefileColumn.isEmpty() ? fields.value(0) : m_shapefileColumn;
    const int field = fields.indexOf(chosen);
    if (chosen.isEmpty() || field < 0)
        return false;
    // Leaves value untouched when the attribute is not an acceptable number, so the caller's
    // initial value stands.
    auto attribute = [&](int record, double& value) {
        const QString text = data.GetAttributeText(field, record).simplified();
        if (!isValidDouble(text, -1e30, 1e30))
            return false;
        value = text.toDouble();
        return true;
    };

    WaitScope wait;
    const int ncol = dis->NCOL, nrow = dis->NROW, count = ncol * nrow;
    const QList<double> old = m_currentValues;
    // Every cell starts as noValue; cells still holding it at the merge below were not reached by
    // a shape and keep their old value.
    ZModflowUtility::fillDoubleList(m_currentValues, count, ShapeValues::noValue);
    const ShapeFamily family = shapeFamily(data.shapeType);
    const QList<ShapeRecord*>& shapes = data.m_shapes;

    // Polylines and polygons share the Poly family, so the last digit tells them apart: polygon
    // types are 5, 15 and 25, polyline types 3, 13 and 23.
    if (family == ShapeFamily::Poly && data.shapeType % 10 == 5) {
        // The file's rings take the place of the package's own polygons during the cell search. A
        // return added before they are put back would lose the drawn ones.
        const QList<ZPolygon2D> own = polygons;
        polygons.clear();
        const double tolerance = dis->GetReferenceLength(false) / 100.0;
        for (int record = 0; record < shapes.size(); ++record) {
            const ShapeRecord* shape = shapes.at(record);
            // The family of each record is checked, not just that of the file, because the cast
            // below depends on it.
            if (!shape || !shape->geometry || shapeFamily(shape->shapeType) != ShapeFamily::Poly)
                continue;
            const auto& poly = *static_cast<const ShapePoly*>(shape->geometry);
            double value = ShapeValues::noValue;
            const bool hasValue = attribute(record, value);
            for (int part = 0; part < poly.numParts; ++part) {
                const QList<ZPoint2D> ring = ringPoints(poly, part, tolerance);
                if (ring.size() < 3)
                    continue;
                ZPolygon2D polygon;
                polygon.points = ring;
                // In shapefiles outer rings run clockwise and holes counter-clockwise, so
                // direction alone tells them apart. Each part becomes a polygon of its own.
                polygon.isHole = runsCounterClockwise(ring);
                polygon.priority = polygon.isHole ? 1 : 2;
                ZModflowUtility::fillDoubleList(polygon.values, m_shapeValueCount, ShapeValues::noValue);
                // A ring whose record has no usable number is still added, with all its values
                // left at noValue.
                if (hasValue)
                    polygon.values[request.variable] = value;
                polygon.UpdateBoundingBox();
                polygons << polygon;
            }
        }
        const QList<cell> records = ZModflowShapeCells(*dis).GetCellsInPolygons(polygons, request.progress);
        // Either branch has to leave its results in m_currentValues, which is where the merge
        // below looks for them.
        if (PackageShapes* role = this->shapes())
            role->ApplyFeatureList(records, request.variable);
        else
            PackageShapes::applyToLoadedLayer(*this, ShapeValueApplication::Replace, records, request.variable);
        polygons = own;
    } else {
        QVector<double> px, py, pv;
        for (int record = 0; record < shapes.size(); ++record) {
            const ShapeRecord* shape = shapes.at(record);
            double value = 0.0;
            if (!shape || !shape->geometry || !attribute(record, value))
                continue;
            if (shapeFamily(shape->shapeType) == ShapeFamily::Point) {
                const auto& point = *static_cast<const ShapePoint*>(shape->geometry);
                px << point.x;
                py << point.y;
                pv << value;
            } else if (const ShapeXY* points = shapePoints(*shape)) {
                // Each vertex of a line or multipoint becomes a data point carrying the record's
                // value, so densely drawn lines supply more points.
                for (int i = 0; i < shapePointCount(*shape); ++i) {
                    px << points[i].x;
                    py << points[i].y;
                    pv << value;
                }
            }
        }
        if (pv.isEmpty()) {
            // The array was already overwritten with noValue, so the old one is put back before
            // giving up. The wait state ends before the message is shown.
            m_currentValues = old;
            wait.end();
            UserInteraction::error(tr("The selected file does not contain valid data.\n"));
            return false;
        }
        // Interpolating logarithms gives geometric averages: 1 and 100 at equal weight yield 10,
        // not 50.5. Values of zero or less have no logarithm and take request.replacement, which
        // must itself be positive.
        if (request.logValues)
            for (double& v : pv)
                v = std::log(v > 0 ? v : request.replacement);
        const inverseDistance interpolator(pv.size(), px.constData(), py.constData(), pv.constData());
        QVector<int> cells;
        QVector<double> qx, qy;
        // Request rows and columns count from 1 and are clamped to the grid, so a range wholly
        // outside it leaves nothing to estimate.
        for (int row = std::max(request.firstRow, 1); row <= std::min(request.lastRow, nrow); ++row)
            for (int column = std::max(request.firstColumn, 1); column <= std::min(request.lastColumn, ncol);
                 ++column) {
                double x = 0.0, y = 0.0;
                if (!ImportTargetArea::cellCentre(*dis, (column - 1) + (row - 1) * dis->NCOL, x, y))
                    continue;
                // Cells are numbered row by row from 0: row 2, column 3 in a grid of 10 columns is
                // cell 12. The list stays parallel to qx and qy, as skipped cells enter none of
                // the three.
                cells << (column - 1) + (row - 1) * ncol;
                qx << x;
                qy << y;
            }
        QVector<double> estimates(cells.size(), 0.0);
        interpolator.interpolate(cells.size(), qx.constData(), qy.constData(), estimates.data(), request.radius,
                                 request.neighbours);
        for (int i = 0; i < cells.size(); ++i)
            m_currentValues[cells.at(i)] = request.logValues ? std::exp(estimates.at(i)) : estimates.at(i);
    }

    // Built after the package's own polygons are back, so the area refers to those and not to the
    // shapefile's rings.
    const ImportTargetArea target(request.area, polygons, dis);
    QList<double> combined = old;
    // An earlier array of another size cannot be matched cell by cell, so the merge starts from
    // zeros.
    if (combined.size() != count)
        ZModflowUtility::fillDoubleList(combined, count, 0.0);
    for (int i = 0; i < count && i < m_currentValues.size(); ++i) {
        const int row = i / ncol, column = i % ncol;
        const double value = m_currentValues.at(i);
        // The loop counts from 0 and the request from 1, hence the subtraction: cell 12 with 10
        // columns is row 1, column 2 here and row 2, column 3 in the request.
        const bool inSubgrid = row >= request.firstRow - 1 && row <= request.lastRow - 1
                               && column >= request.firstColumn - 1 && column <= request.lastColumn - 1;
        // A cell changes only if it lies in the subgrid and target area, received a value, and the
        // operation is in the known range; otherwise the old value stays.
        if (inSubgrid && !isAlmostEqual(value, ShapeValues::noValue, 1e-5, 0.0, 2) && target.containsCell(i)
            && request.manipulation >= ShapeValueApplication::Replace
            && request.manipulation <= ShapeValueApplication::Power)
            combined[i] = ShapeValueApplication::combine(request.manipulation, combined.at(i), value);
    }
    m_currentValues = combined;
    m_modified = true;
    // -1 is the stored key for a dimension the array does not have.
    const int layer = m_twoDimensional ? -1 : modelGrid->currentLayer;
    const int period = m_periodDependent ? modelGrid->currentStressPeriod : -1;
    const int species = m_speciesDependent ? modelGrid->currentSpeciesIndex : -1;
    // Integer arrays drop the fraction toward zero, after the combination: 2.9 becomes 2 and -2.9
    // becomes -2.
    if (!m_realValued)
        for (double& value : m_currentValues)
            value = std::trunc(value);
    return ModelDataStore::writeDoubleList(modelId(), QStringLiteral("ModelData"), arrayKey, layer, period, species,
                                            m_currentValues);
}

// Created on first use and owned by the package, so the returned pointer must not be deleted or
// outlive it.
PackageDataExchange* ZModflowPackage::dataExchange()
{
    if (!m_arrayExchange)
        m_arrayExchange = std::make_unique<ArrayDataExchange>(this);
    return m_arrayExchange.get();
}

// Shapefiles are tested first, then scattered data; every other format is read as a whole array.
bool ZModflowPackage::importIntoLoadedArray(const DataImportRequest& request, const QString& arrayName)
{
    if (request.format == ArrayExchange::Shapefile)
        return ImportShapefile(request, arrayName);
    if (request.isScattered())
        return importScatteredData(request, arrayName);
    return ImportArrayFile(request.fileName, request.format, arrayName, request.manipulation, request.firstRow,
                           request.firstColumn, request.lastRow, request.lastColumn, request.area);
}

void ZModflowPackage::keepImportSubgrid(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    startRow = firstRow;
    startColumn = firstColumn;
    endRow = lastRow;
    endColumn = lastColumn;
}

void ZModflowPackage::showImportedData(bool atCurrentCell) const
{
    const ModelGrid& modelGrid = grid();
    // -1 is sent in place of a cell index when the change is not tied to the current cell.
    emit modelNotices().cellDataChanged(
        atCurrentCell ? modelGrid.GetCellIndex3D(modelGrid.currentColumn, modelGrid.currentRow, modelGrid.currentLayer) : -1);
}
